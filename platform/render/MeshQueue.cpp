/*
 * Gathers what one pass draws and joins neighbours that agree into single calls. `Begin` comes
 * first, as `Add` and `Draw` use the view it stores by address; then come the adds, then `Draw`.
 * Items point to materials, meshes and node matrices without owning them, so these must stay in
 * place until `Draw` is done. Only adjacent items are joined, so the sort decides how many calls
 * remain.
 */
#include "platform/render/MeshQueue.h"

#include "platform/base/Log.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/gl/GlDevice.h"
#include "platform/scene/Node.h"

namespace Platform {

void MeshQueue::Begin(const View& seenFrom, const Quality& drawnAt) {
    view = &seenFrom;
    quality = &drawnAt;
    items.clear();
}

void MeshQueue::Add(const MeshRenderer& renderer, const Material& material, const ShaderValues* values) {
    const Vec3 center = renderer.WorldBounds().Center();
    // A higher bias keeps the near mesh for longer: with a far distance of 50 and a bias of 2, the
    // far one appears beyond 100. A maximum level above 0 shows it at any distance.
    const bool isFar =
        renderer.farMesh && (quality->maximumLodLevel > 0 ||
                             glm::distance(center, view->position) > renderer.farDistance * quality->lodBias);
    const Mesh& shown = isFar ? *renderer.farMesh : *renderer.mesh;
    Item& item = items.emplace_back(Item{
        .transparent = material.IsTransparent(),
        .order = material.order,
        .distance = DistanceAhead(center),
        .sequence = items.size(),
        .material = &material,
        .values = values,
        .tint = renderer.tint.ToVector(),
        .materialNumber = material.Number(),
    });
    // The transform stays null here, and that is how `DrawTogether` later tells a batch from
    // instances. The count comes from the mesh shown, the start from its range in the batch.
    if (renderer.IsBatched()) {
        item.mesh = renderer.batch.get();
        item.firstIndex = (isFar ? renderer.farRange : renderer.nearRange).firstIndex;
        item.indexCount = shown.TriangleCount() * 3;
    } else {
        item.mesh = &shown;
        item.transform = &renderer.Owner().WorldMatrix();
        // Part of the call key, so that mirrored and unmirrored copies, whose windings differ,
        // never end up in one instanced call.
        item.mirrored = Mirrors(*item.transform);
    }
    item.meshNumber = item.mesh->Number();
}

void MeshQueue::Add(IDrawable& drawable, DrawOrder order) {
    // Without a camera all distances are 0, so drawables of equal order go in the sequence in
    // which they were added.
    const float distance = view->camera ? DistanceAhead(order.position) : 0;
    items.push_back({.order = order.order, .distance = distance, .sequence = items.size(), .drawable = &drawable});
}

void MeshQueue::Draw() {
    std::ranges::sort(items, &GoesBefore);
    for (auto first = items.begin(); first != items.end();) {
        const auto last =
            std::find_if(first, items.end(), [&](const Item& item) { return item.CallKey() != first->CallKey(); });
        Log::Guard([&] { first->drawable ? first->drawable->Draw(*view) : DrawTogether({first, last}); });
        first = last;
    }
}

// Opaque comes before transparent, then the lower order. Opaque items are grouped before distance
// counts: bricks at 5 and 9 and a tree at 7 are drawn as both bricks together and the tree before
// or after them. Transparent ones must keep their distance order, so they are joined only where
// they happen to be neighbours. The sequence settles ties, as the sort itself is not stable.
bool MeshQueue::GoesBefore(const Item& a, const Item& b) {
    if (a.transparent != b.transparent || a.order != b.order)
        return std::pair(a.transparent, a.order) < std::pair(b.transparent, b.order);
    // Only meshes are opaque: a drawable counts as transparent.
    if (!a.transparent && a.GroupKey() != b.GroupKey())
        return a.GroupKey() < b.GroupKey();
    // Opaque things go from near to far, so that what they hide is not shaded.
    if (a.distance != b.distance)
        return a.transparent ? a.distance > b.distance : a.distance < b.distance;
    return a.sequence < b.sequence;
}

float MeshQueue::DistanceAhead(Vec3 point) const {
    // Measured along the view direction, so a point 4 ahead and 3 to the side counts as 4 and not
    // 5, and one behind is negative.
    const float distance = glm::dot(point - view->position, view->forward);
    return std::isnan(distance) ? 0 : distance;  // NaN would break the sort
}

// The run must not be empty, and its items must share a `CallKey`, since the first one's mesh,
// material and values stand for all.
void MeshQueue::DrawTogether(std::span<const Item> run) {
    const Item& first = run.front();
    const DrawCall call{.geometry = first.mesh->GetGeometry(), .material = *first.material, .values = first.values};
    if (first.transform) {
        transforms.clear();
        tints.clear();
        for (const Item& item : run) {
            transforms.push_back(*item.transform);
            tints.push_back(item.tint);
        }
        GlDevice::Current()->DrawInstances(call, transforms, tints);
    } else {
        // Members of a batch need not lie next to each other in it, so their indices are copied
        // into one list: ranges of 36 from 0 and from 72 become a single call of 72 indices.
        indices.clear();
        for (const Item& item : run) {
            const std::span<const uint32_t> part = item.mesh->Indices().subspan(item.firstIndex, item.indexCount);
            indices.insert(indices.end(), part.begin(), part.end());
        }
        GlDevice::Current()->DrawIndices(call, indices, first.tint);
    }
}

}  // namespace Platform
