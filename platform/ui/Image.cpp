/*
 * Builds the vertices of a picture in a node's rectangle. `Fill` picks the uv rectangle from the
 * sprite or the texture and hands over to one filler: a custom mesh comes first, whatever the
 * type, and otherwise the type decides. The fillers append to the mesh they are given.
 * `OpaqueArea` tells separately which part surely hides what lies below, and shares the rim
 * computation with the sliced filler so that both agree on where the middle is.
 */
#include "platform/ui/Image.h"

#include "platform/render/Mesh.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/RectTransform.h"

#include <glm/gtc/packing.hpp>

namespace Platform {

DEFINE_COMPONENT(Image)

namespace {

Vec2 Lerp(const Rect& rect, Vec2 share) {
    return rect.position + rect.size * share;
}

/// Adds a vertex at a point of `area`, with the uv at the same place of `uv`.
uint32_t AddAt(UiMesh& mesh, Vec2 point, const Rect& area, const Rect& uv, Color color) {
    // An empty area would divide by zero, so its points take the low corner of the uv.
    const Vec2 share = area.IsEmpty() ? Vec2(0) : (point - area.position) / area.size;
    return mesh.AddVertex(point, Lerp(uv, share), color, share);
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> value) {
    if (value == sprite)
        return;
    sprite = std::move(value);
    SetVerticesDirty();
}

void Image::SetTexture(std::shared_ptr<Texture> value, Platform::Rect uv) {
    texture = std::move(value);
    uvRect = uv;
    SetVerticesDirty();
}

void Image::SetFillAmount(float value) {
    value = std::clamp(value, 0.f, 1.f);
    if (std::exchange(fillAmount, value) != value)
        SetColorsDirty();
}

void Image::SetType(ImageType value) {
    if (std::exchange(type, value) != value)
        SetColorsDirty();
}

Vec2 Image::PreferredSize() const {
    if (sprite)
        return sprite->Size();
    // Only the part of the texture within the uv counts: a texture 256 pixels wide with a uv width
    // of 0.5 gives 128.
    if (texture)
        return Vec2(texture->Size()) * uvRect.size;
    return Vec2(-1);
}

void Image::SetNativeSize() {
    const Vec2 size = PreferredSize();
    // A negative size means neither sprite nor texture, and the rectangle then stays as it is.
    if (size.x >= 0)
        Rect().SetSize(size);
}

const Texture* Image::MainTexture() const {
    return sprite ? sprite->GetTexture().get() : texture.get();
}

Platform::Rect Image::DrawnArea() const {
    const Platform::Rect area = Rect().GetRect();
    const Vec2 own = PreferredSize();
    if (!preserveAspect || own.x <= 0 || own.y <= 0 || area.IsEmpty())
        return area;
    // The smaller ratio makes the picture fit both ways: a 50 by 50 picture in a 200 by 100 area
    // scales by 2, not 4, and is centred as 100 by 100.
    const float scale = std::min(area.size.x / own.x, area.size.y / own.y);
    const Vec2 size = own * scale;
    return {area.Center() - size / 2.f, size};
}

void Image::Fill(UiMesh& mesh) const {
    const Platform::Rect uv = sprite ? sprite->Uv() : uvRect;
    if (customMesh)
        return FillCustom(mesh, Rect().GetRect(), uv);
    switch (type) {
    case ImageType::Simple: return FillSimple(mesh, DrawnArea(), uv);
    case ImageType::Sliced: return FillSliced(mesh, Rect().GetRect(), uv);
    case ImageType::Filled:
        if (fillMethod == FillMethod::Radial)
            return FillRadial(mesh, preserveAspect ? DrawnArea() : Rect().GetRect(), uv);
        return FillLinear(mesh, preserveAspect ? DrawnArea() : Rect().GetRect(), uv);
    }
}

void Image::FillSimple(UiMesh& mesh, const Platform::Rect& area, const Platform::Rect& uv) const {
    mesh.AddRect(area, uv, color, area);
}

// Needs a sprite; both callers get here only with a border that is not zero, which only a sprite
// can give.
std::pair<Vec2, Vec2> Image::SlicedRims(const Platform::Rect& area) const {
    const Vec4 border = sprite->Border();
    // A rectangle too small for the rim shrinks the rim, evenly on both sides.
    const Vec2 low(border.x, border.y), high(border.z, border.w);
    // Borders of 30 and 30 in a width of 40 shrink by 40 / 60 to 20 each. The two axes shrink
    // apart from each other, and the tiny lower bound avoids a division by zero where an axis has
    // no border.
    const Vec2 shrink = glm::min(Vec2(1), area.size / glm::max(low + high, Vec2(1e-6f)));
    return {low * shrink, high * shrink};
}

std::optional<Platform::Rect> Image::OpaqueArea() const {
    // With neither a sprite nor a texture, it is drawn in white.
    const bool opaque = sprite ? sprite->Region().opaqueInside : !texture;
    // Another material or mesh may leave gaps that cannot be known here, and a colour with alpha
    // below 1 lets through what is beneath.
    if (!opaque || material || customMesh || color.a < 1)
        return std::nullopt;
    const Platform::Rect area = Rect().GetRect();
    const bool bordered = sprite && sprite->Border() != Vec4(0);
    // Drawn simple, a bordered sprite stretches its rim along with the rest, so `SlicedRims` would
    // not tell where the inside begins. A filled image may cover just a share of its rectangle.
    if (area.IsEmpty() || (type == ImageType::Simple && (bordered || preserveAspect)) ||
        (type == ImageType::Sliced && !fillCenter) || type == ImageType::Filled)
        return std::nullopt;
    if (!bordered)
        return area;
    const auto [low, high] = SlicedRims(area);
    const Platform::Rect middle = Platform::Rect::FromCorners(area.Min() + low, area.Max() - high);
    // Where the rims had to shrink they meet, and no middle is left.
    return middle.IsEmpty() ? std::nullopt : std::optional(middle);
}

void Image::FillSliced(UiMesh& mesh, const Platform::Rect& area, const Platform::Rect& uv) const {
    const Vec4 border = sprite ? sprite->Border() : Vec4(0);
    if (border == Vec4(0) || area.IsEmpty())
        return FillSimple(mesh, area, uv);
    const auto [low, high] = SlicedRims(area);
    // The uv cuts use the full border even where the rim on screen was shrunk, so the rim is
    // squeezed rather than cropped. With a sprite 100 wide over a uv width of 0.5, a border of 20
    // takes 0.1 of uv.
    const Vec2 uvPerUnit = uv.size / sprite->Size();
    const std::array<Vec2, 4> places{area.Min(), area.Min() + low, area.Max() - high, area.Max()};
    const std::array<Vec2, 4> uvs{uv.Min(), uv.Min() + Vec2(border.x, border.y) * uvPerUnit,
                                  uv.Max() - Vec2(border.z, border.w) * uvPerUnit, uv.Max()};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter)
                continue;
            const Platform::Rect piece =
                Platform::Rect::FromCorners({places[x].x, places[y].y}, {places[x + 1].x, places[y + 1].y});
            const Platform::Rect pieceUv =
                Platform::Rect::FromCorners({uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y});
            mesh.AddRect(piece, pieceUv, color, area);
        }
}

void Image::FillLinear(UiMesh& mesh, const Platform::Rect& area, const Platform::Rect& uv) const {
    if (fillAmount <= 0)
        return;
    const int axis = fillMethod == FillMethod::Vertical ? 1 : 0;
    // Area and uv are cut by the same shares, so the picture is uncovered rather than squeezed. A
    // horizontal fill of 0.25 covers shares 0 to 0.25 from the left, or 0.75 to 1 with origin 1.
    Vec2 from(0), to(1);
    if (fillOrigin == 1)
        from[axis] = 1 - fillAmount;
    else
        to[axis] = fillAmount;
    const Platform::Rect part = Platform::Rect::FromCorners(Lerp(area, from), Lerp(area, to));
    const Platform::Rect partUv = Platform::Rect::FromCorners(Lerp(uv, from), Lerp(uv, to));
    mesh.AddRect(part, partUv, color, area);
}

// Draws a fan of triangles from the centre to points on the rectangle's edge: the start, each
// corner that the sweep passes, and the end. Without the corner points a triangle would cut
// straight across a corner.
void Image::FillRadial(UiMesh& mesh, const Platform::Rect& area, const Platform::Rect& uv) const {
    if (fillAmount <= 0 || area.IsEmpty())
        return;
    if (fillAmount >= 1)
        return FillSimple(mesh, area, uv);
    // Angles in degrees, clockwise from straight up.
    const Vec2 center = area.Center();
    const Vec2 half = area.size / 2.f;
    const auto boundary = [&](float degrees) {
        const Vec2 direction(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
        // The ray stops at whichever side it meets first. A direction parallel to a pair of sides
        // never meets them, which the huge number stands for.
        const float reach = std::min(std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e30f,
                                     std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e30f);
        return center + direction * reach;
    };
    // The angle to the top right corner, from which symmetry gives the others: a square has 45,
    // 135, 225 and 315.
    const float corner = glm::degrees(std::atan2(half.x, half.y));
    const std::array<float, 4> corners{corner, 180 - corner, 180 + corner, 360 - corner};
    const float start = 90.f * static_cast<float>(std::clamp(fillOrigin, 0, 3));
    const float sweep = 360 * fillAmount * (fillClockwise ? 1.f : -1.f);

    const uint32_t middle = AddAt(mesh, center, area, uv, color);
    uint32_t previous = AddAt(mesh, boundary(start), area, uv, color);
    // The corners that the sweep passes, in the order in which it passes them.
    std::array<float, 5> passed{};
    size_t count = 0;
    // A sweep can run past a full circle's angle, so the corners are tried on two turns. Clockwise
    // from 270 with half filled, it ends at 450 and passes 315 and 405, the latter being 45 on the
    // second turn. Counterclockwise the turns are shifted by -360 and 0, since angles fall from
    // the start.
    for (int turn = 0; turn < 2; ++turn)
        for (const float each : corners) {
            const float angle =
                fillClockwise ? each + 360.f * static_cast<float>(turn) : each - 360.f * static_cast<float>(1 - turn);
            const float along = (angle - start) * (fillClockwise ? 1.f : -1.f);
            if (along > 0 && along < std::abs(sweep) && count < passed.size())
                passed[count++] = angle;
        }
    // The fan joins neighbours, so the corners must follow the direction of the sweep;
    // counterclockwise they were found in rising order within a turn.
    std::sort(passed.begin(), passed.begin() + static_cast<ptrdiff_t>(count),
              [&](float a, float b) { return fillClockwise ? a < b : a > b; });
    // The extra last round, with `i` equal to `count`, closes the fan at the end of the sweep.
    for (size_t i = 0; i <= count; ++i) {
        const float angle = i < count ? passed[i] : start + sweep;
        const uint32_t next = AddAt(mesh, boundary(angle), area, uv, color);
        mesh.AddTriangle(middle, previous, next);
        previous = next;
    }
}

void Image::FillCustom(UiMesh& mesh, const Platform::Rect& area, const Platform::Rect& uv) const {
    const Bounds& bounds = customMesh->GetBounds();
    if (bounds.IsEmpty())
        return;
    // A mesh that is flat along an axis has no extent there; the lower bound keeps the division
    // finite.
    const Vec2 low(bounds.min), extent = glm::max(Vec2(bounds.max) - low, Vec2(1e-6f));
    // The mesh may already hold vertices, so the custom indices are moved up by their number.
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vertex& vertex : customMesh->Vertices()) {
        const Vec2 share = (Vec2(vertex.position) - low) / extent;
        const Color tint = Color::FromVector(glm::unpackUnorm4x8(vertex.color)) * color;
        mesh.AddVertex(Lerp(area, share), Lerp(uv, vertex.uv), tint, share);
    }
    for (const uint32_t index : customMesh->Indices())
        mesh.indices.push_back(first + index);
}

}  // namespace Platform
