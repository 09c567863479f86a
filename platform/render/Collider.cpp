/*
 * Finds where rays enter boxes and spheres. Enabled colliders are in a roster of the current
 * stage, and `Raycast` and `RaycastAll` both walk it through `VisitHits`, which filters by layer
 * and distance; they differ in what they do with a hit. The ray's direction must have length 1, as
 * the sphere's arithmetic relies on it.
 */
#include "platform/render/Collider.h"

#include "platform/scene/ComponentType.h"

namespace Platform {
namespace {

template <class Visitor>
void VisitHits(const Ray& ray, float maxDistance, LayerMask layers, Visitor visit) {
    for (Collider* const collider : Stage::Current().Get<Roster<Collider>>().Members()) {
        if (!HasLayer(layers, collider->Owner().layer))
            continue;
        const std::optional<float> distance = collider->Intersect(ray);
        if (distance && *distance <= maxDistance)
            visit(RayHit{collider, *distance, ray.At(*distance)});
    }
}

}  // namespace

void Collider::OnEnable() {
    Stage::Current().Get<Roster<Collider>>().Add(*this, place);
}

void Collider::OnDisable() {
    Stage::Current().Get<Roster<Collider>>().Remove(place);
}

DEFINE_COMPONENT(BoxCollider)

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    // In the node's turned but unscaled space distances stay as they are, and a box may be flat.
    const Quat unturn = glm::conjugate(Owner().Rotation());
    const Vec3 origin = unturn * (ray.origin - Owner().ToWorld(center));
    const Vec3 direction = unturn * ray.direction;
    // Half the size along each axis. A mirroring scale is negative, hence the absolute value.
    const Vec3 reach = glm::abs(size * Owner().WorldScale()) * 0.5f;

    // The stretch of the ray inside the box starts as the whole line, and each axis cuts it down
    // to the part between its two faces.
    float enter = -Physics::anyDistance;
    float leave = Physics::anyDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them, and dividing would give infinity or
        // NaN. It either misses or is not limited by this axis.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > reach[axis])
                return std::nullopt;
            continue;
        }
        // The ray leaves by the face on the side it heads for and enters by the opposite one. With
        // a reach of 1, an origin of -3 and a direction of 1 it enters at 2 and leaves at 4.
        const float farSide = std::copysign(reach[axis], direction[axis]);
        enter = std::max(enter, (-farSide - origin[axis]) / direction[axis]);
        leave = std::min(leave, (farSide - origin[axis]) / direction[axis]);
    }
    // A negative entry means that the ray starts inside or that the box is behind it. Equal values
    // still hit, as a flat box needs.
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

Bounds BoxCollider::WorldBounds() const {
    const Vec3 reach = glm::abs(size) * 0.5f;
    return Bounds{center - reach, center + reach}.Transformed(Owner().WorldMatrix());
}

DEFINE_COMPONENT(SphereCollider)

std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
    const Vec3 toCenter = Owner().ToWorld(center) - ray.origin;
    const float nearest = glm::dot(toCenter, ray.direction);
    const Vec3 miss = toCenter - ray.direction * nearest;
    const float reach = WorldRadius();
    // By Pythagoras: with the centre 5 ahead and 3 aside and a radius of 5, this is 25 - 9 = 16,
    // so the ray enters at 5 - 4 = 1.
    const float halfChordSquared = reach * reach - glm::dot(miss, miss);
    if (halfChordSquared < 0)
        return std::nullopt;
    const float enter = nearest - std::sqrt(halfChordSquared);
    return enter >= 0 ? std::optional(enter) : std::nullopt;
}

Bounds SphereCollider::WorldBounds() const {
    const Vec3 middle = Owner().ToWorld(center);
    return {middle - WorldRadius(), middle + WorldRadius()};
}

float SphereCollider::WorldRadius() const {
    const Vec3 scale = glm::abs(Owner().WorldScale());
    return radius * std::max({scale.x, scale.y, scale.z});
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RayHit> nearest;
    VisitHits(ray, maxDistance, layers, [&](const RayHit& hit) {
        if (!nearest || hit.distance < nearest->distance)
            nearest = hit;
    });
    return nearest;
}

void Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers, std::vector<RayHit>& hits) {
    hits.clear();
    VisitHits(ray, maxDistance, layers, [&](const RayHit& hit) { hits.push_back(hit); });
    // The sort is not stable, so hits at equal distances come in no particular order.
    std::ranges::sort(hits, {}, &RayHit::distance);
}

}  // namespace Platform
