/// Draws what one camera sees, or the overlay. There must be a GL context.
#pragma once

#include "platform/base/Lifetime.h"
#include "platform/render/ShadowMap.h"

#include <utility>

namespace Platform {

class ViewPainter {
public:
    /// `again` is for a camera that a hook of its own draws once more, elsewhere, from inside its drawing.
    void Paint(const Camera& camera, std::span<const Ref<IDrawable>> drawables, bool again = false);
    void PaintOverlay(std::span<const Ref<IDrawable>> drawables);
    /// Whether a target of a quality that no longer holds was let go since the last call.
    bool TakeLetGo() { return std::exchange(letTargetGo, false); }

private:
    /// Returns the box around them.
    Bounds CollectMeshes(const View& view);
    void CollectDrawables(const View& view, std::span<const Ref<IDrawable>> drawables);
    void DrawInto(RenderTexture& target, const Rect& viewport, const Camera& camera);

    MeshQueue queue;
    ShadowMap shadowMap;
    std::shared_ptr<Material> defaultMaterial;
    bool letTargetGo = false;
};

}  // namespace Platform
