/// The offerwall's card in the shop's coins tab: a tap opens the advert partner's wall of tasks that pay gold, and
/// while the remote configuration runs a bonus window the card shows the bonus multiplier and the time it has left.
#pragma once

#include "platform/base/Math.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <string>

namespace Platform {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Platform

namespace ServerData {
class ITimeProvider;
}

namespace Brinmoor {

class CPlayerDataOfferwallManager;
class CRemoteConfigQuenta;
class CUiCountdown;

class COfferwallShopItem final : public Platform::Component {
public:
    void Construct(CPlayerDataOfferwallManager& offerwall, const ServerData::ITimeProvider& clock,
                   const CRemoteConfigQuenta* remoteConfigQuenta);

    void Init();
    /// The tab opens or closes; the card shows exactly while the offerwall is available.
    void SetActive(bool state);
    void AnimateFadeIn(int index, bool show);
    float GetWidth() const;
    bool IsFadingIn() const { return fadeInTween.IsActive(); }

    /// The bonus's seconds left by the server's clock, or -1 outside its window.
    int64_t BonusTimeLeft() const;
    /// The multiplier as the badge writes it: 150 gives "1.5x".
    static std::string FormatMultiplier(int multiplierTimes100);

    void OnButton();

private:
    void SetBonus();
    int RemoteInt(int key, int fallback) const;

    Platform::Ref<Platform::Button> button;
    Platform::Ref<Platform::CanvasGroup> bonusCG;
    Platform::Ref<Platform::Text> bonusMultiplier;
    Platform::Ref<CUiCountdown> bonusCountdown;
    COMPONENT(COfferwallShopItem, Platform::Component, button, bonusCG, bonusMultiplier, bonusCountdown)

    CPlayerDataOfferwallManager* offerwallManager = nullptr;
    const ServerData::ITimeProvider* serverTime = nullptr;
    const CRemoteConfigQuenta* remoteConfig = nullptr;
    Platform::RectTransform* rectTransform = nullptr;
    Platform::CanvasGroup* canvasGroup = nullptr;
    Platform::Sequence fadeInTween;
    Platform::Vec2 restPosition{};
    bool isActive = false;
};

}  // namespace Brinmoor
