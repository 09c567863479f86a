/// What the player's progress asks of the screens: the level's reward sounds, which core plays, and the XP bar's gains
/// and the new region's load, which the HUD brings. The managers are made before the HUD, whose main menu attaches
/// itself when it starts; until then a gain is only in the player data, which the XP bar reads when it starts, and a
/// new region starts the game again from the connection screen.
#pragma once

#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/ports/CScreenPort.h"

namespace Brinmoor {

class CAudioController;
class CBaseGame;

/// The HUD's part of the progress.
class IProgressHud {
public:
    /// The XP bar animates the gain.
    virtual void AddExp(int gain, CParticleSource source) = 0;
    virtual void LoadNewRegion() = 0;

protected:
    ~IProgressHud() = default;
};

class CProgressScreens final : public IProgressScreens, public CScreenPort<IProgressHud> {
public:
    /// Without the audio controller the rewards play no sound.
    CProgressScreens(CBaseGame& game, CAudioController* audioController);

    void AddExp(int gain, CParticleSource source) override;
    void PlayLevelRewardSound(ServerData::ECurrency currency) override;
    void LoadNewRegion() override;

private:
    CBaseGame& game;
    CAudioController* audio = nullptr;
};

}  // namespace Brinmoor
