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
#include <limits>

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
    return canvasGroup ? canvasGroup->Alpha() : 0;
}

void CHintBubbleBase::Init() {
    canvasGroup = &Owner().Require<Platform::CanvasGroup>();
    canvas = Owner().Get<Platform::Canvas>();
    graphicRaycaster = Owner().Get<Platform::GraphicRaycaster>();
    contentFitter = childContentHolder->Get<Platform::ContentSizeFitter>();
    layoutGroup = childContentHolder->Get<Platform::HorizontalLayout>();
    canvasGroup->SetAlpha(0);
    SetActive(false);
    Listen();
    for (Platform::RectTransform* rect : {&Content(), &Pin()}) {
        rect->SetPivot(Platform::Vec2(0));
        rect->SetAnchors(Platform::Vec2(0), Platform::Vec2(0));
    }
}

void CHintBubbleBase::Dispose() {
    listening.Stop();
}

void CHintBubbleBase::Listen() {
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

void CHintBubbleBase::ShowAt(Platform::Vec3 worldPosition, float offset, bool showPinOnTop, SHintKeepClear keepClear) {
    SetActive(true);
    const float alpha = canvasGroup->Alpha();
    if (alpha <= 0) {
        ShowUp(worldPosition, offset, showPinOnTop, keepClear);
        return;
    }
    // The old bubble fades out first, quicker the fainter it already is.
    Platform::Tweens::Kill(*canvasGroup);
    Platform::Tweens::FadeTo(*canvasGroup, 0, alpha * fadeInSeconds)
        .Unscaled()
        .OnComplete({this, [this, worldPosition, offset, showPinOnTop, keepClear = std::move(keepClear)] {
                         ShowUp(worldPosition, offset, showPinOnTop, keepClear);
                     }});
}

void CHintBubbleBase::ShowUp(Platform::Vec3 worldPosition, float offset, bool showPinOnTop,
                             const SHintKeepClear& keepClear) {
    const Platform::Vec2 origin = Platform::RectTransform::Of(Owner()).GetRect().position;
    const auto local = [&](Platform::Vec2 world) {
        return Platform::Vec2(Owner().ToLocal(Platform::Vec3(world, 0))) - origin;
    };
    const Platform::Vec2 point = Platform::Vec2(Owner().ToLocal(worldPosition)) - origin;
    const float slide = local(Platform::Vec2(worldPosition) + Platform::Vec2(keepClear.slide, 0)).x - point.x;
    std::vector<Platform::Rect> areas;
    for (const Platform::Rect& area : keepClear.areas) {
        const Platform::Vec2 min = local(area.Min());
        const Platform::Vec2 max = local(area.Max());
        areas.push_back(Platform::Rect::FromCorners(glm::min(min, max), glm::max(min, max)));
    }
    Place(point, offset, showPinOnTop, slide, areas);
    Platform::Tweens::Kill(*canvasGroup);
    Platform::Tweens::FadeTo(*canvasGroup, 1, fadeInSeconds).Unscaled();
}

void CHintBubbleBase::Place(Platform::Vec2 point, float offset, bool showPinOnTop, float slide,
                            const std::vector<Platform::Rect>& areas) {
    Platform::RectTransform& body = Content();
    Platform::RectTransform& pin = Pin();
    const float reach = pin.Size().y - pinOverlap;
    Platform::Layout::ForceRebuild(body);
    const Platform::Vec2 size = body.Size();
    const Platform::Vec2 window = Platform::RectTransform::Of(Owner()).Size();
    const float bodyY = ClampLow(point.y + offset + reach, margin, window.y - margin - size.y);
    const auto covers = [&](float x) {
        const Platform::Rect placed{{x - clearance, bodyY - clearance}, size + Platform::Vec2(2 * clearance)};
        return std::ranges::any_of(areas, [&](const Platform::Rect& area) { return placed.Overlaps(area); });
    };
    const auto pinFor = [&](float x) {
        return size.x < 2 * pinInset ? x + size.x / 2 : std::clamp(point.x, x + pinInset, x + size.x - pinInset);
    };
    // Centred over the point where that leaves the areas in sight; else beside the nearest area, as near the point
    // as the pin's room along its target allows.
    float bodyX = ClampLow(point.x - size.x / 2, margin, window.x - margin - size.x);
    if (covers(bodyX)) {
        float bestShift = std::numeric_limits<float>::max();
        for (const Platform::Rect& area : areas)
            for (const float x : {area.Max().x + clearance, area.Min().x - clearance - size.x}) {
                const float shift = std::abs(pinFor(x) - point.x);
                if (x >= margin && x + size.x <= window.x - margin && !covers(x) && shift <= slide &&
                    shift < bestShift) {
                    bodyX = x;
                    bestShift = shift;
                }
            }
    }
    const float pinX = ClampLow(pinFor(bodyX), pinMargin, window.x - pinMargin) - pin.Size().x / 2;
    const float pinY = showPinOnTop ? bodyY + size.y + reach : bodyY - reach;
    body.SetAnchoredPosition({bodyX, bodyY});
    pin.SetAnchoredPosition({pinX, pinY});
    pinArrow->SetLocalScale(showPinOnTop ? Platform::Vec3(1, -1, 1) : Platform::Vec3(1));
}

void CHintBubbleBase::Hide() {
    if (!IsEnabled())
        return;
    Platform::Tweens::Kill(*canvasGroup);
    Platform::Tweens::FadeTo(*canvasGroup, 0, canvasGroup->Alpha() * fadeInSeconds)
        .Unscaled()
        .OnComplete({this, [this] { SetActive(false); }});
}

void CHintBubbleBase::OnClick(EInputKeyState state) {
    if (state == EInputKeyState::Down)
        Hide();
}

}  // namespace Brinmoor
