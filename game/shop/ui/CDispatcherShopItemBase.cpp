/*
 * Works out how long a dispatcher runs and moves the shop's cards between shown, hidden and
 * rearranged. The countdown keeps the running state it last saw, so that an animated Set pops it
 * on a change alone. A card's visibility goes from ShouldBeVisible through Fade into a scale
 * tween, whose callback then switches the canvas. Slide, scale and opening fade-in each have their
 * own tween handle. Construct and then Init have to come first, because the other methods use the
 * managers and the canvas group without checking them.
 */
#include "game/shop/ui/CDispatcherShopItemBase.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "engine/core/CExtension.h"
#include "game/core/resources/CResources.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/shop/ui/ShopUiText.h"
#include "game/ui/effects/CUnfold.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "game/ui/widgets/CUiCountdown.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/protocol/ITimeProvider.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::TextOrEmpty;
using ServerData::EDispatcher;

DEFINE_COMPONENT(CDispatcherShopCountdown)
DEFINE_COMPONENT(CDispatcherDurationBubble)
DEFINE_COMPONENT(CDispatcherShopItemBase)

namespace {

constexpr Vec3 shown{1, 1, 1};
constexpr Vec3 hidden{0, 0, 1};

}  // namespace

// With an expiration of 1000 and a completion of 1200 the result is 1200. The test below is
// strict, so the dispatcher still runs at 1199 and has stopped at 1200.
int64_t DispatcherRunsUntil(const CPlayerDataDispatcherDecorator& dispatcher) {
    return std::max<int64_t>(dispatcher.Data().ExpirationTime.LocalValue, dispatcher.Data().CompletionTime.LocalValue);
}

bool IsDispatcherRunning(const CPlayerDataDispatcherDecorator* dispatcher, int64_t now) {
    return dispatcher && now < DispatcherRunsUntil(*dispatcher);
}

// --- countdown

void CDispatcherShopCountdown::Init(EDispatcher id) {
    dispatcherId = id;
    timeText->Init([](int64_t secondsLeft) { return OrvelEngine::SOrvelTimeSpan(secondsLeft).GetTime(); }, {}, {});
}

void CDispatcherShopCountdown::Set(bool animate) {
    const CPlayerDataDispatcherDecorator* record = dispatchers->GetDispatcher(dispatcherId);
    // The new state is stored before Show, which reads it. isRunning starts as false, so the first
    // Set on a dispatcher that already runs counts as a change too.
    const bool wasRunning = std::exchange(isRunning, IsDispatcherRunning(record, dispatchers->Now()));
    Show();
    if (animate && wasRunning != isRunning)
        PopOut();
}

void CDispatcherShopCountdown::Show() {
    OrvelEngine::CExtension::SetEnableCanvas(*canvasGroup, isRunning);
    if (const CPlayerDataDispatcherDecorator* record = isRunning ? dispatchers->GetDispatcher(dispatcherId) : nullptr) {
        timeText->SetTargetTime(DispatcherRunsUntil(*record));
        timeText->SetEnabled(true);
    } else {
        timeText->SetEnabled(false);
        timeText->SetText(std::string());
    }
}

void CDispatcherShopCountdown::SetActive(bool state) {
    if (!state)
        timeText->SetEnabled(false);
}

void CDispatcherShopCountdown::PopOut() {
    Node& node = Owner();
    Tweens::Kill(node);
    if (isRunning) {
        node.SetLocalScale(hidden);
        Tweens::Scale(node, shown, 0.5f).SetEase(Ease::OutBack);
        return;
    }
    // Show has already switched the canvas off for a stopped dispatcher. It goes on again so that
    // the shrinking can be seen, and off once the tween completes.
    OrvelEngine::CExtension::SetEnableCanvas(*canvasGroup, true);
    node.SetLocalScale(shown);
    Tweens::Scale(node, hidden, 0.5f).SetEase(Ease::InBack).OnComplete(Unowned([this] {
        OrvelEngine::CExtension::SetEnableCanvas(*canvasGroup, false);
    }));
}

void CDispatcherShopCountdown::AnimateBounce() {
    Tweens::Complete(Owner());
    Tweens::PunchScale(Owner(), Vec3(0.2f), 0.4f, Punch{.vibrato = 0, .elasticity = 0.4f});
}

// --- duration bubble

void CDispatcherDurationBubble::ShowDuration(bool state) {
    Owner().SetLocalScale(state ? shown : Vec3(1, 0, 1));
}

void CDispatcherDurationBubble::AnimatePopout(int direction) {
    if (direction == 0)
        return;
    Node& node = Owner();
    Tweens::Kill(node);
    if (direction > 0) {
        ShowDuration(false);
        node.SetLocalScale(hidden);
        Unfold(node, true, 0.4f, 0.2f);
        return;
    }
    ShowDuration(true);
    Unfold(node, false, 0.4f, 0.2f);
}

// Takes 0.8 s. The width shrinks over the first 0.4 s, the height from 0.2 s on, and the callback
// comes at 0.4 s, when both are zero and a change of text goes unseen. Then the height is back by
// 0.6 s and the width by 0.8 s.
void CDispatcherDurationBubble::AnimateChange(Action atMidpoint) {
    Node& node = Owner();
    Tweens::Complete(node);
    Sequence(node)
        .Append(ScaleAxis(node, 0, 0, 0.4f).SetEase(Ease::InBack))
        .Insert(0.2f, ScaleAxis(node, 1, 0, 0.2f).SetEase(Ease::InBack))
        .InsertCallback(0.4f, std::move(atMidpoint))
        .Insert(0.4f, ScaleAxis(node, 0, 1, 0.4f).SetEase(Ease::OutBack))
        .Insert(0.4f, ScaleAxis(node, 1, 1, 0.2f).SetEase(Ease::OutBack));
}

// --- card base

void CDispatcherShopItemBase::Construct(CPlayerDataDispatchersManager& dispatchersManager,
                                        CPlayerDataCurrencyManager& currencyManager,
                                        CPlayerDataAdsManager& adsDataManager,
                                        CPlayerDataProgressManager& progressManager,
                                        CMenuManagerGlobal& menuManagerGlobal, const ServerData::ITimeProvider& clock,
                                        CHintArrowController* hintArrowController, CAdsManagerFacade* adsManager) {
    dispatchers = &dispatchersManager;
    currencies = &currencyManager;
    adsData = &adsDataManager;
    progress = &progressManager;
    menus = &menuManagerGlobal;
    serverTime = &clock;
    hintArrows = hintArrowController;
    ads = adsManager;
}

void CDispatcherShopItemBase::Init() {
    canvasGroup = &Owner().Require<CanvasGroup>();
}

void CDispatcherShopItemBase::SetActive(bool state) {
    isActive = state;
    // Completing a running fade-in puts the card in its place and gives it its taps back.
    if (!state)
        fadeInTween.Complete();
}

void CDispatcherShopItemBase::Set(bool) {
    SetAppearance();
}

bool CDispatcherShopItemBase::ShouldBeVisible() const {
    return true;
}

bool CDispatcherShopItemBase::SetVisible(bool, bool) {
    const bool visible = ShouldBeVisible();
    EnableCanvas(visible);
    return visible;
}

// Does not look at the collection. The cards that override this test for their own dispatchers and
// come here on a match.
bool CDispatcherShopItemBase::DoPulseIfInCollection(std::span<const EDispatcher>) {
    DoPulse();
    if (hintArrows)
        for (Node* target : GetHintArrowTarget())
            hintArrows->ShowAt(*target, EArrowDirection::Down);
    return true;
}

std::vector<Node*> CDispatcherShopItemBase::GetHintArrowTarget() {
    return {&Owner()};
}

void CDispatcherShopItemBase::AnimateFadeIn(int index) {
    OnFadeInDelayStart();
    Platform::RectTransform& rect = RectTransform();
    // Place and alpha are read before the tween changes them, as they are what it returns to. The
    // wait grows by 0.025 s per index, so index 4 starts after 0.1 s, 100 units above its place.
    const Vec2 rest = rect.AnchoredPosition();
    const float alpha = canvasGroup->Alpha();
    // Until it has come to rest the card takes no taps.
    canvasGroup->SetInteractable(false);
    canvasGroup->SetBlocksRaycasts(false);
    fadeInTween = Sequence(Owner())
                      .AppendInterval(float(index) * 0.025f)
                      .AppendCallback(Unowned([this, &rect, rest] {
                          OnFadeInDelayEnd();
                          rect.SetAnchoredPosition(rest + Vec2(0, 100));
                          canvasGroup->SetAlpha(0);
                      }))
                      .Append(Tweens::MoveAnchored(rect, rest, 0.2f))
                      .Join(Tweens::FadeTo(*canvasGroup, alpha, 0.2f));
    fadeInTween.OnComplete(Unowned([this] {
        // Alpha is back at its starting value, so a card that was hidden before the fade-in ends
        // hidden again, and a visible one takes taps again.
        EnableCanvas(canvasGroup->Alpha() > 0);
        fadeInTween = {};
    }));
}

void CDispatcherShopItemBase::SetPlacement(int index, float x, bool animate) {
    positionIndex = index;
    moveTween.Kill();
    const Platform::RectTransform& rect = RectTransform();
    // The local position places the pivot, not the left edge: a card 200 wide with its pivot at
    // 0.5 goes to 400 for an `x` of 300.
    const Vec3 target(rect.Size().x * rect.Pivot().x + x, 0, 0);
    if (!animate) {
        Owner().SetLocalPosition(target);
        return;
    }
    // Wait and slide take 0.6 s together, as long as the delay in AnimateFade, so a delayed card
    // that starts with them scales in after the others have moved.
    moveTween = Sequence(Owner()).AppendInterval(0.3f).Append(Tweens::MoveLocal(Owner(), target, 0.3f));
    moveTween.OnComplete(Unowned([this] { moveTween = {}; }));
}

float CDispatcherShopItemBase::GetWidth() {
    return RectTransform().Size().x;
}

void CDispatcherShopItemBase::Fade(bool show, bool animate, bool withDelay, Action onComplete) {
    if (isFaded == show)
        return;
    // The flag flips when the fade starts, not when it ends, so a card that is still scaling out
    // already counts as gone for IsFaded.
    isFaded = show;
    scaleTween.Kill();
    if (animate) {
        AnimateFade(show, withDelay, std::move(onComplete));
        return;
    }
    Owner().SetLocalScale(show ? shown : hidden);
    if (onComplete)
        onComplete();
}

void CDispatcherShopItemBase::AnimateFade(bool show, bool withDelay, Action onComplete) {
    Node& node = Owner();
    if (show)
        node.SetLocalScale(hidden);
    // The canvas is on for both directions, or the scaling would not be seen. Switching it off
    // after a fade-out is left to the callback.
    EnableCanvas(true);
    scaleTween = Sequence(node)
                     .AppendCallback(Unowned([&node, show] { node.SetLocalScale(show ? hidden : shown); }))
                     .AppendInterval(withDelay && show ? 0.6f : 0)
                     .Append(Tweens::Scale(node, show ? shown : hidden, 0.3f));
    scaleTween.OnComplete(Unowned([this, onComplete = std::move(onComplete)] {
        // The handle is cleared before the callback, which may start the next fade, as
        // SwapAppearance does, and whose new handle must not be wiped.
        scaleTween = {};
        if (onComplete)
            onComplete();
    }));
}

bool CDispatcherShopItemBase::FadeByVisibility(bool animate, bool withDelay) {
    const bool visible = ShouldBeVisible();
    Fade(visible, animate, withDelay, Unowned([this, visible] { EnableCanvas(visible); }));
    // Fade does nothing when the state has not changed, so without animation the canvas is set
    // here in any case.
    if (!animate)
        EnableCanvas(visible);
    return visible;
}

// The card takes its new appearance after the 0.3 s of scaling out, and its fields describe the
// old offer until then. The card has to be shown at the start, since Fade otherwise drops the
// callback.
void CDispatcherShopItemBase::SwapAppearance() {
    Fade(false, true, false, Unowned([this] {
             SetAppearance();
             Fade(true, true, false, {});
         }));
}

void CDispatcherShopItemBase::SetBackgrounds(bool active) {
    if (background1)
        background1->SetColor(active ? activeColor1 : inactiveColor1);
    for (const Ref<Image>& image : background2)
        image->SetColor(active ? activeColor2 : inactiveColor2);
}

// Without a config the title becomes empty and the sprite stays as it was.
void CDispatcherShopItemBase::SetTitleAndSprite(EDispatcher id, Image* visual) {
    const CResources* resources = CResources::Instance();
    const auto config = resources ? resources->Dispatchers().GetConfig(id) : nullptr;
    title->SetText(config ? TextOrEmpty(config->Name(), {}) : std::string());
    if (visual && config)
        visual->SetSprite(config->Sprite());
}

void CDispatcherShopItemBase::EnableCanvas(bool state) {
    OrvelEngine::CExtension::SetEnableCanvas(*canvasGroup, state);
}

int64_t CDispatcherShopItemBase::Now() const {
    return serverTime->GetTime();
}

}  // namespace Brinmoor
