/// What the player's progress asks of the screens, answered by the HUD. The managers are made before the HUD, so the
/// base installer makes this first and the main menu attaches itself when it starts; until then the gains are only in
/// the player data, which the XP bar reads when it starts.
#pragma once

#include "game/core/model/CPlayerDataProgress.h"

namespace Brinmoor {

class CAudioController;
class CMainMenu;

class CHudProgressScreens final : public IProgressScreens {
public:
    /// Without the audio controller the rewards play no sound.
    explicit CHudProgressScreens(CAudioController* audioController);
    void Attach(CMainMenu& hud);

    void AddExp(int gain, CParticleSource source) override;
    void PlayLevelRewardSound(ServerData::ECurrency currency) override;
    void LoadNewRegion() override;

private:
    Platform::Ref<CMainMenu> mainMenu;
    CAudioController* audio = nullptr;
};

}  // namespace Brinmoor
