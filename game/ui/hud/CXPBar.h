/// The player's level and the experience within it, at the top left of the HUD. Gains count up smoothly, level by
/// level; crossing into a new level asks for its level-up menu and blocks touches until that menu is on screen. At
/// start it opens in turn the menus of levels that the player reached elsewhere and has not seen.
#pragma once

#include "game/core/camera/CInputLock.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/ui/hud/CXPBarProgress.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace Platform {
class Button;
class Slider;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CAudioController;
class CParticlesManager;
class CPlainTextHintBubble;
class CPlayerDataProgressManager;
class CUiInputBlocker;
class ILevelUpMenus;

class CXPBar : public Platform::Component {
public:
    /// Shows the player's level and experience, and starts on the levels not seen yet. The status bar calls it.
    /// Without the particles, gains count up at once.
    void Init(ILevelUpMenus& levelUpMenus, CUiInputBlocker& inputBlocker, CPlayerDataProgressManager& progressManager,
              CParticlesManager* particlesManager = nullptr);

    /// The progress manager's gain of `amount` experience, already in the player data.
    void AddExp(int amount, CParticleSource particleSource = {});

    const CXPBarProgress& Progress() const { return bar; }
    /// Without the hint bubble a tap on the bar shows nothing.
    void Construct(CAudioController* audioController, CPlainTextHintBubble* bubble) {
        audio = audioController;
        hintBubble = bubble;
    }
    /// What a tap shows: the experience within the level shown, over what that level needs.
    std::string HintText() const;
    void OnClick();

private:
    void OnDestroy() override;
    void Set();
    void OpenLevelUpMenu(int level);
    /// Holds the "levelUp" lock while the bar is on its way into a new level, unless `forceUnlock`.
    void LockInputAtNewLevel(bool forceUnlock);
    Platform::Routine CountUp();
    Platform::Routine ShowUnseenLevels();
    Platform::Routine WaitUntilLevelSeen();
    void OnStarArrived();
    void EmitStars(int amount, const CParticleSource& source);

    Platform::Ref<Platform::Text> levelText;
    Platform::Ref<Platform::Slider> barFill;
    /// How long the count-up may run after the last gain.
    float increaseDuration = 1.5f;
    COMPONENT(CXPBar, Component, levelText, barFill, increaseDuration)

    ILevelUpMenus* levelUps = nullptr;
    CUiInputBlocker* blocker = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CXPBarProgress bar{&CXPBar::Need};
    Platform::RoutineHandle counting;
    float lastParticleTime = 0;
    CInputLock levelUpInputLock{"levelUp"};
    CParticlesManager* particles = nullptr;
    CAudioController* audio = nullptr;
    CPlainTextHintBubble* hintBubble = nullptr;
    Platform::Button* button = nullptr;
    /// The stars of the gains so far have begun to arrive.
    bool starsArriving = true;
    Platform::Tween pulseTween;

    static int Need(int level);
};

}  // namespace Brinmoor
