/// The sun's shadows for one camera. The map covers only the ground that the camera sees, which keeps it sharp, and
/// draws only what can cast a shadow into that part of it and is large enough for its shadow to show.
#pragma once

#include "platform/render/MeshQueue.h"

#include <memory>
#include <vector>

namespace Platform {

class Light;
class RenderTexture;

class ShadowMap {
public:
    /// Draws the map, and tells the shaders about it. `receivers` surrounds the meshes in view. Leaves the target
    /// changed. A map of another size than the quality's goes at once, also when nothing is drawn into it, as with no
    /// sun or at a quality without shadows; returns whether one went.
    bool Update(const View& view, const Bounds& receivers, const Light* sun, const Quality& quality);

private:
    /// Whether a box, in the sun's space, reaches into the view's outline as the sun sees it.
    bool ReachesView(const Bounds& sunBox) const;
    void DrawCasters(const View& view, const Mat4& toSun, const Mat4& sunViewProjection, float texel,
                     const Quality& quality);

    std::shared_ptr<RenderTexture> map;
    MeshQueue casters;
    /// The corners of the shadowed part of the view in the sun's space; its outline as the sun sees it, anticlockwise,
    /// and each side's outward normal. Kept from drawing to drawing, as their memory is.
    std::vector<Vec3> corners;
    std::vector<Vec2> outline;
    std::vector<Vec2> normals;
};

}  // namespace Platform
