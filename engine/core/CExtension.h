/// Small conveniences for nodes, components, flags and canvases.
#pragma once

#include "engine/Namespace.h"
#include "platform/scene/Node.h"

namespace Platform {
class Canvas;
class CanvasGroup;
class CanvasScaler;
}  // namespace Platform

namespace OrvelEngine::CExtension {

/// Leaves the node untouched when its own flag is in that state already.
inline void SetActiveObject(Node& node, bool state) {
    if (node.IsActiveSelf() != state)
        node.SetActive(state);
}

inline void SetActiveBehaviour(Component& component, bool state) {
    if (component.IsEnabled() != state)
        component.SetEnabled(state);
}

/// Shows the group and lets it take taps, or hides it and lets taps through.
void SetEnableCanvas(CanvasGroup& group, bool state);

/// The canvas that draws the nearest one at or above the component's node. Null when there is none.
Canvas* GetRootCanvas(const Component& component);
/// The nearest at or above the component's node, or null.
CanvasScaler* GetRootCanvasScaler(const Component& component);
/// The screen's size over the reference resolution of `GetRootCanvasScaler`, each way. Throws when there is no scaler.
Vec2 GetRootCanvasScalerFactor(const Component& component);

constexpr int ToInt(bool flag) {
    return flag ? 1 : 0;
}

constexpr float ToFloat(bool flag) {
    return flag ? 1.0f : 0.0f;
}

}  // namespace OrvelEngine::CExtension
