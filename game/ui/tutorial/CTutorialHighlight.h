/// The tutorial's highlight: it dims the whole screen but a frame around one element, and lets touches through only
/// inside that frame and the rectangles that a step adds. While it fades, it takes every touch. One lives in the base
/// scene; while it shows, the player counts as being in the tutorial.
///
///     highlight.ShowAt(&button, {16, 16}, {0, 0}, 0.3f, 0.3f);
#pragma once

#include "game/core/scene/CMenuStartupQueue.h"
#include "platform/scene/Container.h"
#include "platform/scene/Node.h"
#include "platform/ui/Graphic.h"

#include <vector>

namespace Platform {
class CanvasGroup;
class GraphicRaycaster;
class RectTransform;
}  // namespace Platform

namespace Brinmoor {

class CTutorialHighlight : public Platform::Component,
                           public Platform::IInitializable,
                           public Platform::IRaycastFilter,
                           public IStartupQueueHighlight {
public:
    void Initialize() override;

    /// The frame goes around `rect`, grown by `sizeOffset` but never past the screen's edges (a frame that reaches
    /// them keeps to them, the target still inside it); it fades in `blendTime` after `showGraphicDelay`. A null
    /// rect takes every touch until the highlight is hidden.
    void ShowAt(Platform::RectTransform* rect, Platform::Vec2 sizeOffset, Platform::Vec2 positionOffset,
                float showGraphicDelay, float blendTime);
    /// Nothing when it is not shown.
    void Disable(float blendTime);
    /// One more place that lets touches through, until the next `ShowAt`.
    void AddAdditionalTargetRect(Platform::RectTransform& rect) { additionalValidTargets.emplace_back(&rect); }
    void SetActiveOverlayRects(bool state);

    bool IsActive() const override { return IsEnabled(); }
    /// What the frame goes around; null while it takes every touch.
    const Platform::RectTransform* Target() const { return target.Get(); }
    /// The frame itself, as it is drawn.
    const Platform::RectTransform& Frame() const { return Platform::RectTransform::Of(*highlightRect); }
    float Alpha() const;
    /// True takes the touch, false lets it through to what lies below.
    bool IsRaycastLocationValid(Platform::Vec2 localPoint) const override;

private:
    void OnLateUpdate() override;
    void SizeFrame(const Platform::RectTransform* rect, Platform::Vec2 sizeOffset);
    void RecalculatePos(Platform::Vec2 offset);
    /// Shrinks the frame, centred where it stands, to what of it lies on the screen.
    void FitOnScreen();
    static bool Inside(const Platform::RectTransform& rect, Platform::Vec3 worldPoint);

    Platform::Ref<Platform::Node> highlightRect;
    Platform::Ref<Platform::Node> gradientRect;
    Platform::OptionalRef<Platform::Node> highlightRectTop;
    Platform::OptionalRef<Platform::Node> highlightRectRight;
    Platform::OptionalRef<Platform::Node> highlightRectBottom;
    Platform::OptionalRef<Platform::Node> highlightRectLeft;
    bool blockRays = false;
    bool blockAllRays = false;
    COMPONENT(CTutorialHighlight, Platform::Component, highlightRect, gradientRect, highlightRectTop,
              highlightRectRight, highlightRectBottom, highlightRectLeft, blockRays, blockAllRays)

    Platform::Ref<Platform::RectTransform> target;
    std::vector<Platform::Ref<Platform::RectTransform>> additionalValidTargets;
    Platform::Ref<Platform::RectTransform> targetRect;
    Platform::Vec2 positionOffset{0};
    /// The target's size with the step's margin, before it is fitted to the screen.
    Platform::Vec2 frameSize{0};
    Platform::CanvasGroup* canvasGroup = nullptr;
    Platform::GraphicRaycaster* raycaster = nullptr;
    bool isInited = false;
};

}  // namespace Brinmoor
