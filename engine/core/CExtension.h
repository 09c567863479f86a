/// Small conveniences for nodes, components and flags.
#pragma once

#include "engine/Namespace.h"
#include "platform/scene/Node.h"

namespace OrvelEngine::CExtension {

// TODO(ui): SetEnableCanvas, GetRootCanvas, GetRootCanvasScaler and GetRootCanvasScalerFactor, once canvases exist.

/// Leaves the node untouched when its own flag is in that state already.
inline void SetActiveObject(Node& node, bool state) {
    if (node.IsActiveSelf() != state)
        node.SetActive(state);
}

inline void SetActiveBehaviour(Component& component, bool state) {
    if (component.IsEnabled() != state)
        component.SetEnabled(state);
}

constexpr int ToInt(bool flag) {
    return flag ? 1 : 0;
}

constexpr float ToFloat(bool flag) {
    return flag ? 1.0f : 0.0f;
}

}  // namespace OrvelEngine::CExtension
