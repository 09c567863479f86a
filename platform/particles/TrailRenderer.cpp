/*
 * Leaves a ribbon of timed points behind a node and draws it facing the viewer. OnLateUpdate drops
 * the points that have expired, adds one when the node has gone far enough, and measures the box
 * that OrderIn culls and sorts by. Draw joins the points and the node's present position into
 * quads. Points stay in order of birth, and their width and colour are worked out from their age
 * when needed.
 */
#include "platform/particles/TrailRenderer.h"

#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Rendering.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace Platform {

DEFINE_COMPONENT(TrailRenderer)

void TrailRenderer::OnEnable() {
    Rendering::Current().Add(this);
    // Starting afresh keeps the ribbon from stretching across whatever way the node went while
    // disabled.
    Clear();
}

void TrailRenderer::OnDisable() {
    Rendering::Current().Remove(*this);
}

void TrailRenderer::Clear() {
    points.clear();
    if (IsActiveAndEnabled() && emitting)
        points.push_back({Owner().Position(), Time::Now()});
    MeasureBounds();
}

void TrailRenderer::OnLateUpdate() {
    const float now = Time::Now();
    // Births ascend, so everything before the first point still young enough has expired. With a
    // time of 1.5, ages of 1.8 and 1.4 lose only the first; with a time of 0 all go.
    const auto expired =
        std::ranges::find_if(points, [&](const TrailPoint& point) { return now - point.birth < time; });
    points.erase(points.begin(), expired);
    const Vec3 position = Owner().Position();
    // The test for empty comes first because back() needs a point; it also gives a node at rest a
    // new start once its last point has expired.
    if (emitting && (points.empty() || glm::distance(points.back().position, position) >= minVertexDistance))
        points.push_back({position, now});
    MeasureBounds();
}

float TrailRenderer::WidthAt(float age) const {
    // A time of 0 counts as the end of life, which avoids dividing by it.
    const float share = time > 0 ? std::clamp(age / time, 0.0f, 1.0f) : 1;
    return widthMultiplier * (widthCurve.IsEmpty() ? 1 : widthCurve.Evaluate(share));
}

Color TrailRenderer::ColorAt(float age) const {
    return colorGradient.Evaluate(time > 0 ? std::clamp(age / time, 0.0f, 1.0f) : 1);
}

std::span<const TrailPoint> TrailRenderer::Ribbon() {
    ribbon.assign(points.begin(), points.end());
    // The head joins only this copy, so the stored points keep their spacing. It is left out where
    // the last point already lies, as it would add a piece of no length.
    if (emitting && !ribbon.empty() && ribbon.back().position != Owner().Position())
        ribbon.push_back({Owner().Position(), Time::Now()});
    return ribbon;
}

void TrailRenderer::MeasureBounds() {
    worldBounds = {};
    float widest = 0;
    for (const TrailPoint& point : points) {
        worldBounds.Encapsulate(point.position);
        widest = std::max(widest, WidthAt(Time::Now() - point.birth));
    }
    if (worldBounds.IsEmpty())
        return;
    // Covers the stretch from the last point to the node, which Ribbon adds but the points lack.
    worldBounds.Encapsulate(Owner().Position());
    // Draw moves each edge out by half the width in a direction that depends on the view, so the
    // box grows on all sides.
    worldBounds.min -= Vec3(widest * 0.5f);
    worldBounds.max += Vec3(widest * 0.5f);
}

std::optional<DrawOrder> TrailRenderer::OrderIn(const View& view) const {
    if (!view.camera || points.empty() || !IsActiveAndEnabled() || !view.Sees(Owner().layer, worldBounds))
        return std::nullopt;
    return DrawOrder{.order = material ? material->order : 0, .position = worldBounds.Center()};
}

void TrailRenderer::Draw(const View& view) {
    const std::span<const TrailPoint> line = Ribbon();
    if (line.size() < 2)
        return;
    const float now = Time::Now();
    vertices.clear();
    indices.clear();
    for (size_t i = 0; i < line.size(); ++i) {
        // Across the way the ribbon runs here, and across the line of sight, so that it shows its face.
        const Vec3 along = line[std::min(i + 1, line.size() - 1)].position - line[i > 0 ? i - 1 : 0].position;
        Vec3 across = glm::cross(along, view.position - line[i].position);
        const float length = glm::length(across);
        // The cross product vanishes where neighbours coincide or the ribbon runs straight at the
        // viewer; dividing by it would spoil the vertices.
        across = length > 1e-6f ? across / length : view.right;
        const float age = now - line[i].birth;
        const Vec3 half = across * (WidthAt(age) * 0.5f);
        const uint32_t color = ColorAt(age).Packed();
        // Follows age instead of distance, so a texture is stretched longer where the node moved
        // faster.
        const float u = time > 0 ? std::clamp(age / time, 0.0f, 1.0f) : 1;
        vertices.push_back({line[i].position - half, -view.forward, color, {u, 0}});
        vertices.push_back({line[i].position + half, -view.forward, color, {u, 1}});
        if (i > 0) {
            // Each point owns two vertices, and each after the first closes a quad with the one
            // before. For i = 2 the quad uses vertices 2 to 5, as triangles 2, 3, 5 and 2, 5, 4.
            const auto first = static_cast<uint32_t>(2 * (i - 1));
            for (const uint32_t corner : {0u, 1u, 3u, 0u, 3u, 2u})
                indices.push_back(first + corner);
        }
    }
    geometry.Set(vertices, indices);
    Graphics::Draw({.geometry = geometry, .material = material ? *material : *Material::Plain(), .blend = blend});
}

}  // namespace Platform
