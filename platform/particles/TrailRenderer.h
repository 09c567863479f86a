/// A ribbon that a moving node leaves behind it, as a jet or a fast boat does: points are dropped as the node goes and
/// fade away after `time` seconds. It faces the camera, and is drawn in one draw call.
///
///     Trail:
///       TrailRenderer: {time: 1.5, widthCurve: [[0, 1], [1, 0]], colorGradient: [[0, "#FFFFFF"], [1, "#FFFFFF00"]]}
#pragma once

#include "platform/base/Curve.h"
#include "platform/particles/ParticleValues.h"
#include "platform/render/Geometry.h"
#include "platform/render/Material.h"
#include "platform/render/View.h"
#include "platform/scene/Component.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Platform {

struct TrailPoint {
    /// In the world.
    Vec3 position{};
    /// Scaled seconds, as `Time::Now`.
    float birth = 0;
};

class TrailRenderer : public Component, public IDrawable {
public:
    /// Forgets the ribbon; a new one starts where the node is.
    void Clear();
    /// Oldest first. While it emits, the node's own position follows them as the head.
    std::span<const TrailPoint> Points() const { return points; }
    /// The ribbon's width and colour at a point of that age.
    float WidthAt(float age) const;
    Color ColorAt(float age) const;

    std::optional<DrawOrder> OrderIn(const View& view) const override;
    void Draw(const View& view) override;

    /// Seconds that a point of the ribbon lives.
    float time = 1;
    /// Over a point's life from 0 to 1, times `widthMultiplier`; empty is 1.
    Curve widthCurve;
    float widthMultiplier = 1;
    /// Over a point's life from 0 to 1.
    Gradient colorGradient;
    /// A new point is dropped once the node is this far from the last.
    float minVertexDistance = 0.1f;
    /// Off drops no new points; those there are fade as before.
    bool emitting = true;
    /// Null stands for the plain unlit one, which blends by alpha. Its texture runs along the ribbon from head to tail.
    std::shared_ptr<Material> material;
    /// Replaces the material's.
    std::optional<Blend> blend;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    COMPONENT(TrailRenderer, Component, time, widthCurve, widthMultiplier, colorGradient, minVertexDistance, emitting,
              material, blend)

    /// The points to draw, the head included.
    std::span<const TrailPoint> Ribbon();
    void MeasureBounds();

    std::vector<TrailPoint> points;
    Bounds worldBounds;

    std::vector<TrailPoint> ribbon;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    Geometry geometry;
};

}  // namespace Platform
