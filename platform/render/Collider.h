/// Shapes that rays can hit. Nothing else collides.
#pragma once

#include "platform/render/Roster.h"
#include "platform/render/View.h"
#include "platform/scene/Component.h"

#include <limits>
#include <optional>
#include <vector>

namespace Platform {

/// It follows its node's pose and scale, and is on its node's layer.
class Collider : public Component {
public:
    /// How far along the ray it is entered. A ray that starts inside does not hit.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;
    virtual Bounds WorldBounds() const = 0;

    Vec3 center{};

private:
    void OnEnable() override;
    void OnDisable() override;

    COMPONENT(Collider, Component, center)

    RosterPlace place;
};

class BoxCollider : public Collider {
public:
    std::optional<float> Intersect(const Ray& ray) const override;
    Bounds WorldBounds() const override;

    Vec3 size{1};

private:
    COMPONENT(BoxCollider, Collider, size)
};

/// It stays round: the largest of the node's scales counts.
class SphereCollider : public Collider {
public:
    std::optional<float> Intersect(const Ray& ray) const override;
    Bounds WorldBounds() const override;

    float radius = 0.5f;

private:
    float WorldRadius() const;

    COMPONENT(SphereCollider, Collider, radius)
};

struct RayHit {
    Collider* collider;
    float distance;
    Vec3 point;
};

namespace Physics {

inline constexpr float anyDistance = std::numeric_limits<float>::infinity();

/// The nearest hit among the enabled colliders on those layers.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = anyDistance, LayerMask layers = allLayers);
/// Replaces the contents of `hits` by all of them, the nearest first.
void RaycastAll(const Ray& ray, float maxDistance, LayerMask layers, std::vector<RayHit>& hits);

}  // namespace Physics
}  // namespace Platform
