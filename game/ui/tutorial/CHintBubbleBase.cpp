/*
 * Shows one bubble by moving it while it is invisible and then fading it in: `ShowAt` first fades
 * out a bubble still on screen, `ShowUp` turns the world point into window units, and
 * `ClampToWindow` places body and pin. The fades share the canvas group's alpha, so each one kills
 * the one before it. `Init` must run before any showing or hiding, since it finds the canvas group
 * and sets the anchors that the positions rely on.
 */
#include "game/ui/tutorial/CHintBubbleBase.h"

#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

#include <algorithm>

namespace Brinmoor {

DEFINE_COMPONENT(CHintBubbleBase)

namespace {

/// The lower bound wins when the range is empty, so that a body larger than the window sits at the margin.
float ClampLow(float value, float low, float high) {
    return value <= low ? low : std::min(value, high);
}

}  // namespace

Platform::RectTransform& CHintBubbleBase::Content() const {
    return Platform::RectTransform::Of(*childContentHolder);
}

Platform::RectTransform& CHintBubbleBase::Pin() const {
    return Platform::RectTransform::Of(*pinArrow);
}

float CHintBubbleBase::Alpha() const {
    // Before `Init` has found the canvas group, the bubble counts as invisible.
    return canvasGroup ? canvasGroup->Alpha() : 0;
}

void CHintBubbleBase::Init() {
    canvasGroup = &Owner().Require<Platform::CanvasGroup>();
    canvas = Owner().Get<Platform::Canvas>();
    graphicRaycaster = Owner().Get<Platform::GraphicRaycaster>();
    contentFitter = childContentHolder->Get<Platform::ContentSizeFitter>();
    layoutGroup = childContentHolder->Get<Platform::HorizontalLayout>();
    canvasGroup->SetAlpha(0);
    // This needs the canvas group found above. The raycaster, fitter and layout are optional, and
    // `SetActive` passes over those that are missing.
    SetActive(false);
    Listen();
    for (Platform::RectTransform* rect : {&Content(), &Pin()}) {
        // With pivot and anchors at zero, an anchored position is the distance from the window's
        // bottom-left corner to the element's own, which is what `ClampToWindow` calculates with.
        rect->SetPivot(Platform::Vec2(0));
        rect->SetAnchors(Platform::Vec2(0), Platform::Vec2(0));
    }
}

void CHintBubbleBase::Dispose() {
    listening.Stop();
}

void CHintBubbleBase::Listen() {
    // The listener is added once and stays until `Dispose`, also while the bubble is hidden.
    if (!inputController || listening.IsOn())
        return;
    for (const EInputKey key : {EInputKey::LeftMouseButton, EInputKey::Escape})
        inputController->AddKeyListener(listening, key, {this, &CHintBubbleBase::OnClick});
}

void CHintBubbleBase::SetActive(bool state) {
    canvasGroup->SetInteractable(state);
    canvasGroup->SetBlocksRaycasts(state);
    if (graphicRaycaster)
        graphicRaycaster->SetEnabled(state);
    if (contentFitter)
        contentFitter->SetEnabled(state);
    if (layoutGroup)
        layoutGroup->SetEnabled(state);
}

void CHintBubbleBase::ShowAt(Platform::Vec3 worldPosition, float offset, bool showPinOnTop) {
    // The size fitter and the layout must be on before `ClampToWindow` measures the body.
    SetActive(true);
    const float alpha = canvasGroup->Alpha();
    if (alpha <= 0) {
        ShowUp(worldPosition, offset, showPinOnTop);
        return;
    }
    // The old bubble fades out first, quicker the fainter it already is.
    Platform::Tweens::Kill(*canvasGroup);
    // At alpha 0.5 this takes 0.1 s, half of `fadeInSeconds`. The bubble moves only when it has
    // faded out, so it is not seen to jump.
    Platform::Tweens::FadeTo(*canvasGroup, 0, alpha * fadeInSeconds)
        .Unscaled()
        .OnComplete(
            {this, [this, worldPosition, offset, showPinOnTop] { ShowUp(worldPosition, offset, showPinOnTop); }});
}

void CHintBubbleBase::ShowUp(Platform::Vec3 worldPosition, float offset, bool showPinOnTop) {
    // The point in the bubble's own units, from its bottom-left corner, where the body's corner goes.
    const Platform::RectTransform& window = Platform::RectTransform::Of(Owner());
    // `ToLocal` measures from the pivot and the rectangle's position is its bottom-left corner
    // seen from there. In a 1000 x 600 window with a centred pivot that corner is (-500, -300), so
    // local (0, 0) becomes (500, 300). The value is provisional: `ClampToWindow` reads it back as
    // the point to explain.
    Content().SetAnchoredPosition(Platform::Vec2(Owner().ToLocal(worldPosition)) - window.GetRect().position);
    ClampToWindow(offset, showPinOnTop);
    Platform::Tweens::Kill(*canvasGroup);
    Platform::Tweens::FadeTo(*canvasGroup, 1, fadeInSeconds).Unscaled();
}

void CHintBubbleBase::ClampToWindow(float offset, bool showPinOnTop) {
    Platform::RectTransform& body = Content();
    Platform::RectTransform& pin = Pin();
    // The length of pin that shows outside the body.
    const float reach = pin.Size().y - pinOverlap;
    // The size is read just below, and without a rebuild it could still be that of the earlier
    // content.
    Platform::Layout::ForceRebuild(body);
    const Platform::Vec2 size = body.Size();
    const Platform::Vec2 point = body.AnchoredPosition();
    const Platform::Vec2 window = Platform::RectTransform::Of(Owner()).Size();
    // For a 200 x 100 body in a 1000 x 600 window, point (500, 300), offset 20 and reach 30, the
    // body's corner goes to (400, 350) and a pin below it to y 320. With the point at x 950 the
    // body stops at 760 and the pin at 920.
    const float bodyX = ClampLow(point.x - size.x / 2, margin, window.x - margin - size.x);
    const float bodyY = ClampLow(point.y + offset + reach, margin, window.y - margin - size.y);
    const float pinX = ClampLow(point.x, pinMargin, window.x - pinMargin);
    const float pinY = showPinOnTop ? bodyY + size.y + reach : bodyY - reach;
    body.SetAnchoredPosition({bodyX, bodyY});
    pin.SetAnchoredPosition({pinX, pinY});
    // The flip turns the pin about its bottom edge, so it hangs down from `pinY`. With the body's
    // top at 450 and a pin 34 high, `pinY` is 480 and the pin ends at 446, 4 units inside the
    // body.
    pinArrow->SetLocalScale(showPinOnTop ? Platform::Vec3(1, -1, 1) : Platform::Vec3(1));
}

void CHintBubbleBase::Hide() {
    if (!IsEnabled())
        return;
    Platform::Tweens::Kill(*canvasGroup);
    // The bubble stays active until the fade ends, so it can still block touches until then.
    Platform::Tweens::FadeTo(*canvasGroup, 0, canvasGroup->Alpha() * fadeInSeconds)
        .Unscaled()
        .OnComplete({this, [this] { SetActive(false); }});
}

void CHintBubbleBase::OnClick(EInputKeyState state) {
    // Only the press counts; the release that follows it is ignored.
    if (state == EInputKeyState::Down)
        Hide();
}

}  // namespace Brinmoor
