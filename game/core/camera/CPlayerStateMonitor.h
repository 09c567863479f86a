/// Tells the start-up pop-up queue whether the player is free to be interrupted: no advert has just ended, no scripted
/// camera move runs, and nothing holds the HUD's input.
#pragma once

namespace Brinmoor {

class CCameraEffectController;
class CUiInputBlocker;

/// When the last advert ended, in real seconds since start-up; the adverts' facade implements it.
class IAdvertFinishTime {
public:
    virtual ~IAdvertFinishTime() = default;
    virtual float LastAdFinishTime() const = 0;
};

class CPlayerStateMonitor {
public:
    /// `mainMenuBlocker` is the main menu's input blocker.
    void Construct(IAdvertFinishTime* adsManager, CCameraEffectController* cameraEffectController,
                   CUiInputBlocker* mainMenuBlocker) {
        ads = adsManager;
        effects = cameraEffectController;
        blocker = mainMenuBlocker;
    }

    bool IsPlayerFree() const;

private:
    IAdvertFinishTime* ads = nullptr;
    CCameraEffectController* effects = nullptr;
    CUiInputBlocker* blocker = nullptr;
};

}  // namespace Brinmoor
