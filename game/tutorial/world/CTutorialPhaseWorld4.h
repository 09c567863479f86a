/// The world tutorial's last phase: the commentator congratulates the player and points at the button that leads
/// from the map into the city, where the city's tutorial goes on with the same state. It writes no state. A load that
/// starts during the dialogue ends it; the map's next load at this state begins it again. A load elsewhere than the
/// city while the pointer shows takes the pointer along, and the map's next load shows it again without the dialogue.
#pragma once

#include "game/tutorial/world/CTutorialPhaseWorld.h"

namespace Brinmoor {

class CTutorialPhaseWorld4 final : public CTutorialPhaseWorld {
public:
    using CTutorialPhaseWorld::CTutorialPhaseWorld;
    void Dispose() override;

    /// State `GoToCity`; a call while the step runs does nothing.
    void GoToCity();

private:
    void BringMaterialsMenu();
    void ShowSecondText();
    void PointAtCity();
    void OnLoadingStart(EGameMode mode);

    bool phaseStarted = false;
    /// The dialogue has ended at the highlight on the way into the city.
    bool pointing = false;
    /// The dialogue has been heard to its end on this phase: the pointer comes without it.
    bool dialogueHeard = false;
    Platform::Action levelUpClosed;
    std::unique_ptr<CHold> levelUpHold;
};

}  // namespace Brinmoor
