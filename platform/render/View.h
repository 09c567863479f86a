/// What is being drawn from where, and the way for the UI, particles and trails to take part in it.
#pragma once

#include "platform/base/Math.h"

#include <array>
#include <optional>

namespace Platform {

class Camera;

/// Bit n stands for layer n.
using LayerMask = int32_t;
inline constexpr LayerMask allLayers = -1;
inline constexpr int layerCount = 32;

constexpr bool HasLayer(LayerMask mask, int layer) {
    return (static_cast<uint32_t>(mask) >> (layer & (layerCount - 1))) & 1;
}

/// The part of space that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    // Both may say yes for what lies just off a corner.
    bool Touches(const Bounds& bounds) const;
    bool Touches(Vec3 center, float radius) const;

private:
    std::array<Vec4, 6> planes;
};

struct View {
    /// The overlay of a screen of that size: its world is the screen, in pixels.
    explicit View(Vec2 screenSize);
    explicit View(const Camera& camera);

    /// Whether the camera shows the layer, and the box is in view and within the layer's cull distance. Never so in
    /// the overlay.
    bool Sees(int layer, const Bounds& worldBounds) const;

    /// Null for the overlay, which is drawn onto the screen after all cameras.
    const Camera* camera = nullptr;
    Mat4 viewProjection;
    Frustum frustum;
    /// In pixels.
    Vec2 size;
    // The camera's pose in the world, for what turns to face it.
    Vec3 position{};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
};

/// A place among the transparent things of a view, which follow the opaque ones: by `order`, then from far to near,
/// then in the order in which they were added.
struct DrawOrder {
    int order = 0;
    Vec3 position{};
};

/// Something that draws its own geometry, once it is given to `Rendering::Add`. Frames are drawn on demand and there
/// may be many views or none, so no state may depend on these calls. They must leave the scene as it is.
class IDrawable {
public:
    virtual ~IDrawable() = default;

    /// Asked for each camera and for the overlay. Nothing means that it does not show there.
    virtual std::optional<DrawOrder> OrderIn(const View& view) const = 0;
    /// Calls `Graphics::Draw`.
    virtual void Draw(const View& view) = 0;
};

}  // namespace Platform
