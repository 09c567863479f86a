#include "game/ui/tutorial/CTutorialHighlight.h"

#include "game/core/base/CObjectList.h"
#include "game/core/scene/CMenuStartupQueue.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

#include <cmath>

namespace Brinmoor {

DEFINE_COMPONENT(CTutorialHighlight)

SCENE_OBJECT(Base, CTutorialHighlight, IStartupQueueHighlight);

namespace {

float Round3(float value) {
    return std::round(value * 1000) / 1000;
}

/// How far a frame that reaches the screen's edge keeps from it, so that its rim shows whole.
constexpr float screenMargin = 8;

}  // namespace

void CTutorialHighlight::Initialize() {
    Platform::RectTransform& frame = Platform::RectTransform::Of(*highlightRect);
    frame.SetAnchors(Platform::Vec2(0.5f), Platform::Vec2(0.5f));
    frame.SetPivot(Platform::Vec2(0.5f));
    raycaster = Owner().Get<Platform::GraphicRaycaster>();
    canvasGroup = &Owner().Require<Platform::CanvasGroup>();
    canvasGroup->SetAlpha(0);
    canvasGroup->SetBlocksRaycasts(false);
    if (raycaster)
        raycaster->SetEnabled(false);
    SetEnabled(false);
    isInited = true;
}

float CTutorialHighlight::Alpha() const {
    return canvasGroup ? canvasGroup->Alpha() : 0;
}

void CTutorialHighlight::ShowAt(Platform::RectTransform* rect, Platform::Vec2 sizeOffset, Platform::Vec2 offset,
                                float showGraphicDelay, float blendTime) {
    additionalValidTargets.clear();
    Platform::Tweens::Kill(*canvasGroup);
    const Platform::Ref<Platform::RectTransform> shown =
        rect ? Platform::Ref<Platform::RectTransform>(rect) : Platform::Ref<Platform::RectTransform>();
    Platform::Tweens::FadeTo(*canvasGroup, 0, blendTime * canvasGroup->Alpha())
        .OnComplete({this, [this, shown, sizeOffset, offset, showGraphicDelay, blendTime] {
                         positionOffset = offset;
                         Platform::Tweens::FadeTo(*canvasGroup, 1, blendTime).SetDelay(showGraphicDelay);
                         SizeFrame(shown.Get(), sizeOffset);
                         targetRect = shown;
                         RecalculatePos(positionOffset);
                         SetEnabled(true);
                     }});
    // From here on the overlay takes the touches outside the target, also while it fades.
    SetActiveOverlayRects(true);
    target = shown;
    blockRays = true;
    blockAllRays = false;
    canvasGroup->SetInteractable(true);
    canvasGroup->SetBlocksRaycasts(true);
    if (raycaster)
        raycaster->SetEnabled(true);
}

void CTutorialHighlight::Disable(float blendTime) {
    // A highlight still waiting to show is cancelled too, else it would come up later and take every touch.
    if (canvasGroup->Alpha() <= 0 && !Platform::Tweens::IsTweening(*canvasGroup))
        return;
    Platform::Tweens::Kill(*canvasGroup);
    Platform::Tweens::FadeTo(*canvasGroup, 0, blendTime);
    if (raycaster)
        raycaster->SetEnabled(false);
    targetRect = {};
    SetEnabled(false);
    canvasGroup->SetInteractable(false);
    canvasGroup->SetBlocksRaycasts(false);
}

void CTutorialHighlight::SetActiveOverlayRects(bool state) {
    highlightRect->SetActive(state);
}

void CTutorialHighlight::SizeFrame(const Platform::RectTransform* rect, Platform::Vec2 sizeOffset) {
    const Platform::Vec2 size = rect ? rect->Size() + sizeOffset : Platform::Vec2(0);
    frameSize = Platform::Vec2(Round3(size.x), Round3(size.y));
    Platform::RectTransform::Of(*gradientRect).SetSizeDelta(frameSize);
    Platform::RectTransform::Of(*highlightRect).SetSizeDelta(frameSize);
}

void CTutorialHighlight::OnLateUpdate() {
    if (canvasGroup->Alpha() > 0 && targetRect)
        RecalculatePos(positionOffset);
}

void CTutorialHighlight::RecalculatePos(Platform::Vec2 offset) {
    if (!targetRect)
        return;
    const Platform::RectTransform& rect = *targetRect;
    const Platform::Vec2 centre = (Platform::Vec2(0.5f) - rect.Pivot()) * rect.Size();
    highlightRect->SetPosition(rect.Owner().ToWorld(Platform::Vec3(centre, 0)));
    // The offset is in units of the reference resolution, which are the canvas's own.
    Platform::RectTransform& frame = Platform::RectTransform::Of(*highlightRect);
    frame.SetAnchoredPosition(frame.AnchoredPosition() + offset);
    FitOnScreen();
}

void CTutorialHighlight::FitOnScreen() {
    // The steps' margins are those of a wide screen: on a narrower one, or beside the screen's edge, a frame grown by
    // its whole margin would run off the screen, its rim unseen.
    Platform::RectTransform& frame = Platform::RectTransform::Of(*highlightRect);
    const Platform::Rect screen = Platform::RectTransform::Of(Owner()).GetRect();
    const Platform::Rect inner = Platform::Rect::FromCorners(screen.Min() + Platform::Vec2(screenMargin),
                                                             screen.Max() - Platform::Vec2(screenMargin));
    const Platform::Vec2 centre(Owner().ToLocal(frame.Owner().Position()));
    const Platform::Rect wanted{centre - frameSize * 0.5f, frameSize};
    const Platform::Rect fitted = wanted.Intersection(inner);
    // A target off the screen keeps its frame as it is: there is nothing on the screen to fit it to.
    const Platform::Rect shown = fitted.IsEmpty() ? wanted : fitted;
    frame.SetSizeDelta(shown.size);
    Platform::RectTransform::Of(*gradientRect).SetSizeDelta(shown.size);
    highlightRect->SetPosition(Owner().ToWorld(Platform::Vec3(shown.Center(), 0)));
}

bool CTutorialHighlight::Inside(const Platform::RectTransform& rect, Platform::Vec3 worldPoint) {
    const Platform::Vec3 local = rect.Owner().ToLocal(worldPoint);
    return rect.GetRect().Contains(Platform::Vec2(local));
}

bool CTutorialHighlight::IsRaycastLocationValid(Platform::Vec2 localPoint) const {
    if (!isInited)
        return false;
    if (blockAllRays || canvasGroup->Alpha() < 1)
        return true;
    if (!blockRays)
        return false;
    if (!target)
        return true;
    const Platform::Vec3 world = Owner().ToWorld(Platform::Vec3(localPoint, 0));
    for (auto rect = additionalValidTargets.rbegin(); rect != additionalValidTargets.rend(); ++rect)
        if (*rect && Inside(**rect, world))
            return false;
    return !Inside(*target, world);
}

}  // namespace Brinmoor
