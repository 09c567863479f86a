/// The base of the cards of the shop's dispatchers tab, and the two small widgets that some of them embed: the
/// countdown of a dispatcher's remaining time and the bubble that names a duration. The base gives every card its part
/// in the tab's layout (visibility, slot, refresh, pulse) and its animations: the staggered fade-in on opening, the
/// slide to a new slot and the scale fade in and out.
#pragma once

#include "game/shop/ui/CShopMenuItemBase.h"
#include "platform/base/Math.h"
#include "serverdata/config/ids/Dispatchers.h"

#include <span>
#include <vector>

namespace Platform {
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform

namespace ServerData {
class ITimeProvider;
}

namespace Brinmoor {

class CAdsManagerFacade;
class CHintArrowController;
class CMenuManagerGlobal;
class CPlayerDataAdsManager;
class CPlayerDataCurrencyManager;
class CPlayerDataDispatcherDecorator;
class CPlayerDataDispatchersManager;
class CPlayerDataProgressManager;
class CUiCountdown;

/// A dispatcher on the player's books whose time has not run out, or whose last trip is still under way: it
/// runs until the later of the two.
bool IsDispatcherRunning(const CPlayerDataDispatcherDecorator* dispatcher, int64_t now);
int64_t DispatcherRunsUntil(const CPlayerDataDispatcherDecorator& dispatcher);

/// How long a card's dispatcher still has, on the card.
class CDispatcherShopCountdown final : public Platform::Component {
public:
    void Construct(CPlayerDataDispatchersManager& dispatchersManager) { dispatchers = &dispatchersManager; }
    void Init(ServerData::EDispatcher id);
    /// Shows or hides it by whether the dispatcher runs; animated, it pops in or out when that changed.
    void Set(bool animate);
    void SetActive(bool state);
    /// A kick that tells that time was added.
    void AnimateBounce();
    bool IsRunning() const { return isRunning; }

private:
    void Show();
    void PopOut();

    Platform::Ref<CUiCountdown> timeText;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    COMPONENT(CDispatcherShopCountdown, Platform::Component, timeText, canvasGroup)

    CPlayerDataDispatchersManager* dispatchers = nullptr;
    ServerData::EDispatcher dispatcherId = ServerData::EDispatcher::None;
    bool isRunning = false;
};

/// A bubble with a duration, which folds away and opens again when its text changes.
class CDispatcherDurationBubble final : public Platform::Component {
public:
    void ShowDuration(bool state);
    /// +1 opens it, -1 folds it away, 0 does nothing.
    void AnimatePopout(int direction);
    /// Folds it, calls `atMidpoint` (which changes the text) and opens it again.
    void AnimateChange(Platform::Action atMidpoint);
    Platform::Text& Text() const { return *text; }

private:
    Platform::Ref<Platform::Text> text;
    COMPONENT(CDispatcherDurationBubble, Platform::Component, text)
};

class CDispatcherShopItemBase : public CShopMenuItemBase {
public:
    void Construct(CPlayerDataDispatchersManager& dispatchersManager, CPlayerDataCurrencyManager& currencyManager,
                   CPlayerDataAdsManager& adsDataManager, CPlayerDataProgressManager& progressManager,
                   CMenuManagerGlobal& menuManagerGlobal, const ServerData::ITimeProvider& clock,
                   CHintArrowController* hintArrowController, CAdsManagerFacade* adsManager);

    /// The tab opens or closes.
    virtual void SetActive(bool state);
    /// Once, before anything else.
    virtual void Init();
    virtual bool ShouldBeVisible() const;
    /// Shows or hides the card, and says whether it takes a slot.
    virtual bool SetVisible(bool animate, bool withDelay);
    /// Refreshes what the card shows; in the base, its appearance at once.
    virtual void Set(bool animate);
    /// Pulses, with hint arrows, when the card sells one of `dispatchers`.
    virtual bool DoPulseIfInCollection(std::span<const ServerData::EDispatcher> dispatchers);
    virtual std::vector<Platform::Node*> GetHintArrowTarget();
    virtual void OnFadeInDelayStart() {}
    virtual void OnFadeInDelayEnd() {}
    virtual void SetAppearance() {}
    /// Removes the listeners; the scene is going.
    virtual void Dispose() {}

    /// The `index`th visible card falls into place a little after the one before it.
    void AnimateFadeIn(int index);
    /// Moves the card's left edge to `x`, at once or after a short wait.
    void SetPlacement(int index, float x, bool animate);
    float GetWidth();
    int PositionIndex() const { return positionIndex; }
    /// Shown at full size.
    bool IsFaded() const { return isFaded; }

protected:
    /// Does nothing, and does not call back, when the card already is as asked.
    void Fade(bool show, bool animate, bool withDelay, Platform::Action onComplete);
    /// Scales the card in or out by `ShouldBeVisible`, its canvas following; says whether it is visible.
    bool FadeByVisibility(bool animate, bool withDelay);
    /// Scales out, takes the appearance of what is on sale now, and scales back in.
    void SwapAppearance();
    void SetBackgrounds(bool active);
    void SetTitleAndSprite(ServerData::EDispatcher id, Platform::Image* visual);
    /// The card's whole canvas: seen, tapped and blocking together.
    void EnableCanvas(bool state);
    int64_t Now() const;

    Platform::Ref<Platform::Text> title;
    Platform::OptionalRef<Platform::Image> background1;
    std::vector<Platform::Ref<Platform::Image>> background2;
    Platform::Color inactiveColor1 = Platform::Color::white;
    Platform::Color inactiveColor2 = Platform::Color::white;
    Platform::Color activeColor1 = Platform::Color::white;
    Platform::Color activeColor2 = Platform::Color::white;
    COMPONENT(CDispatcherShopItemBase, CShopMenuItemBase, title, background1, background2, inactiveColor1,
              inactiveColor2, activeColor1, activeColor2)

protected:
    CPlayerDataDispatchersManager* dispatchers = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CPlayerDataAdsManager* adsData = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CMenuManagerGlobal* menus = nullptr;
    const ServerData::ITimeProvider* serverTime = nullptr;
    CHintArrowController* hintArrows = nullptr;
    CAdsManagerFacade* ads = nullptr;
    Platform::CanvasGroup* canvasGroup = nullptr;
    bool isActive = false;

private:
    void AnimateFade(bool show, bool withDelay, Platform::Action onComplete);

    Platform::Tween moveTween;
    Platform::Tween scaleTween;
    Platform::Tween fadeInTween;
    bool isFaded = true;
    int positionIndex = -1;
};

}  // namespace Brinmoor
