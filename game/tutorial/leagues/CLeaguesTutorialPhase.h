/// The leagues tutorial's steps, from the league menu's opening: the last league's card framed with the first text,
/// the list sliding back to the start, the menu's own part framed with the second text, then the help page. The
/// menu's opening within the last hour before the lock leaves the tutorial for another connection.
#pragma once

#include "game/tutorial/base/CTutorialPhaseBase.h"
#include "game/tutorial/leagues/CTutorialControllerLeagues.h"
#include "platform/scene/Routine.h"

namespace OrvelEngine {
class CMenuBase;
}

namespace Brinmoor {

class CLeagueMenu;
class CLeagueTiersContent;

class CLeaguesTutorialPhase final : public CTutorialPhaseBase<CTutorialControllerLeagues> {
public:
    /// How long before the lock the tutorial no longer starts.
    static constexpr int64_t lastHourSeconds = 3600;
    /// How much of the list slides back each second.
    static constexpr float scrollBackSpeed = 1.5f;

    using CTutorialPhaseBase::CTutorialPhaseBase;

    void BindToStart();
    void Dispose() override;

private:
    void OnLeagueMenuOpened(OrvelEngine::CMenuBase& menu);
    void OnLastLeagueRect(Platform::RectTransform& rect);
    void OnFirstContinue();
    Platform::Routine ScrollBack();
    void OnSecondContinue();
    void AddLock();
    void RemoveLock();

    CLeagueTiersContent* tiers = nullptr;
    Platform::RoutineHandle scrollBack;
    bool locked = false;
};

}  // namespace Brinmoor
