/*
 * Switches canvas groups and looks upwards from a component for its canvas and scaler. The scaler
 * lookup may give null, which only the factor turns into an exception.
 */
#include "engine/core/CExtension.h"

#include "platform/input/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"

namespace OrvelEngine::CExtension {

void SetEnableCanvas(CanvasGroup& group, bool state) {
    group.SetAlpha(state ? 1.0f : 0.0f);
    group.SetInteractable(state);
    group.SetBlocksRaycasts(state);
}

Canvas* GetRootCanvas(const Component& component) {
    Canvas* const nearest = component.Owner().GetInParents<Canvas>();
    return nearest ? &nearest->Root() : nullptr;
}

CanvasScaler* GetRootCanvasScaler(const Component& component) {
    return component.Owner().GetInParents<CanvasScaler>();
}

Vec2 GetRootCanvasScalerFactor(const Component& component) {
    const CanvasScaler* const scaler = GetRootCanvasScaler(component);
    if (!scaler)
        ThrowNullRef(TypeName<CanvasScaler>());
    // Divided each way separately: a screen of 1920 by 1080 over a reference of 1280 by 720 gives
    // 1.5 and 1.5.
    return Vec2(Screen::Current().Size()) / scaler->referenceResolution;
}

}  // namespace OrvelEngine::CExtension
