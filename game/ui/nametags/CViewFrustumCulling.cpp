/*
 * Reports which tags' spheres come into or leave the camera's view, translating between the
 * callers' lasting ids and the culling group's packed slots. The vector ids maps slot to id and
 * slotOf maps id to slot, and the two must change together. A release only marks its slot with -1;
 * UpdateCullingGroup closes such gaps later. Ids must therefore not be negative, and none may be
 * added after Dispose, which destroys the group.
 */
#include "game/ui/nametags/CViewFrustumCulling.h"

#include "engine/base/CDebug.h"

#include <fmt/format.h>

namespace Brinmoor {

CViewFrustumCulling::CViewFrustumCulling(Platform::Camera& camera, std::function<void(int, bool)> onChange)
    : group(std::make_unique<Platform::CullingGroup>(camera)), changed(std::move(onChange)) {
    ids.reserve(InitialSize);
    // The callback holds `this`, so the object must stay at its address as long as the group can
    // report changes.
    group->Changed.Add(group.get(), [this](int slot, bool visible) { OnChanged(slot, visible); });
}

void CViewFrustumCulling::SpawnCollider(int id, Platform::Vec3 position, float radius) {
    if (slotOf.contains(id)) {
        ReplaceCollider(id, position, radius);
        return;
    }
    // A new sphere takes the slot at the end, even while freed slots wait to be closed up.
    const int slot = static_cast<int>(ids.size());
    ids.push_back(id);
    slotOf[id] = slot;
    group->SetCount(slot + 1);
    group->Sphere(slot) = {position, radius};
}

void CViewFrustumCulling::ReplaceCollider(int id, Platform::Vec3 position, float radius) {
    const auto found = slotOf.find(id);
    if (found == slotOf.end()) {
        OrvelEngine::CDebug::LogError(fmt::format("View frustum culling internal error - unknown collider id {0}", id));
        return;
    }
    group->Sphere(found->second) = {position, radius};
}

void CViewFrustumCulling::ReleaseCollider(int id) {
    const auto found = slotOf.find(id);
    if (found == slotOf.end())
        return;
    // The other slots keep their numbers, so the entries in slotOf stay right until the gaps are
    // closed.
    ids[static_cast<size_t>(found->second)] = -1;
    // Far away and tiny, so that the freed slot reports nothing until it is closed up.
    group->Sphere(found->second) = {Platform::Vec3(1e9f), 0};
    slotOf.erase(found);
    gaps = true;
}

bool CViewFrustumCulling::IsVisible(int id) const {
    const auto found = slotOf.find(id);
    return found != slotOf.end() && group->IsVisible(found->second);
}

void CViewFrustumCulling::UpdateCullingGroup() {
    // Dispose leaves the gaps flag as it was, so the group has to be tested too.
    if (!gaps || !group)
        return;
    // Moves live entries down in order: ids {7, -1, 9} become {7, 9}, with 9 going from slot 2 to
    // slot 1 and a count of 2. As kept never passes slot, no unread entry is overwritten.
    int kept = 0;
    for (int slot = 0; slot < static_cast<int>(ids.size()); ++slot) {
        const int id = ids[static_cast<size_t>(slot)];
        if (id < 0)
            continue;
        if (slot != kept) {
            group->Move(slot, kept);
            ids[static_cast<size_t>(kept)] = id;
            slotOf[id] = kept;
        }
        ++kept;
    }
    ids.resize(static_cast<size_t>(kept));
    group->SetCount(kept);
    gaps = false;
}

void CViewFrustumCulling::Release() {
    ids.clear();
    slotOf.clear();
    gaps = false;
    // The group itself stays, so colliders can be spawned again after Release, unlike after
    // Dispose.
    if (group)
        group->SetCount(0);
}

void CViewFrustumCulling::Dispose() {
    group.reset();
    ids.clear();
    slotOf.clear();
}

void CViewFrustumCulling::OnChanged(int slot, bool visible) {
    // A change for a slot past the end, or for a freed slot with id -1 below, has no tag to tell
    // and is dropped.
    if (slot < 0 || slot >= static_cast<int>(ids.size()))
        return;
    const int id = ids[static_cast<size_t>(slot)];
    if (id >= 0 && changed)
        changed(id, visible);
}

}  // namespace Brinmoor
