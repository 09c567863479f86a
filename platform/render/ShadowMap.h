/// The sun's shadows for one camera. The map covers only the ground that the camera sees, which keeps it sharp.
#pragma once

#include "platform/render/MeshQueue.h"

#include <memory>

namespace Platform {

class Light;
class RenderTexture;

class ShadowMap {
public:
    /// Draws the map, and tells the shaders about it. `receivers` surrounds the meshes in view. Leaves the target
    /// changed.
    void Update(const View& view, const Bounds& receivers, const Light* sun, const Quality& quality);

private:
    void DrawCasters(const View& view, const Mat4& sunViewProjection, const Quality& quality);

    std::shared_ptr<RenderTexture> map;
    MeshQueue casters;
};

}  // namespace Platform
