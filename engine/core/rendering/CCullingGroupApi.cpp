/*
 * Keeps two maps in step, owner to slot and slot to owner, over the sphere table of a culling
 * group. Registration appends at the end and removal moves the last sphere into the gap, so the
 * slots in use run from 0 to `Count() - 1`. Visibility changes arrive by slot and are passed to
 * its owner. `Init` must come before the first registration, which writes to the culling group.
 */
#include "engine/core/rendering/CCullingGroupApi.h"

#include "engine/base/CDebug.h"
#include "platform/scene/ComponentType.h"

namespace OrvelEngine {

void CCullingGroupApi::Init(Platform::Camera& camera) {
    cullingGroup = std::make_unique<Platform::CullingGroup>(camera);
    cullingGroup->Changed.Add(this, &CCullingGroupApi::StateChanged);
}

void CCullingGroupApi::RegisterCullingGroup(IIHaveCullingGroup& owner) {
    if (Count() >= MAX_SPHERES_COUNT) {
        CDebug::LogError("No free culling groups indexes left");
        return;
    }
    if (db.contains(&owner))
        return;
    // The count before insertion is the first free slot: with owners in 0 to 2, the new one gets
    // 3.
    const int index = Count();
    db[&owner] = {index, &owner};
    dbByIndexes[index] = &owner;
    cullingGroup->SetCount(Count());
    cullingGroup->Sphere(index) = {owner.Position(), owner.Radius()};
}

void CCullingGroupApi::UnregisterCullingGroup(IIHaveCullingGroup& owner) {
    const auto found = db.find(&owner);
    if (found == db.end())
        return;
    // The last sphere fills the gap, so that the tested ones stay those of registered owners.
    const int freed = found->second.index;
    // Taken after `erase` it would be one too low. With five owners and slot 1 freed, the sphere
    // in slot 4 moves to 1.
    const int last = Count() - 1;
    db.erase(found);
    dbByIndexes.erase(freed);
    if (freed != last) {
        IIHaveCullingGroup* const moved = dbByIndexes.at(last);
        cullingGroup->Move(last, freed);
        dbByIndexes.erase(last);
        dbByIndexes[freed] = moved;
        db[moved].index = freed;
    }
    cullingGroup->SetCount(Count());
}

bool CCullingGroupApi::IsVisible(const IIHaveCullingGroup& owner) const {
    const auto found = db.find(&owner);
    return found != db.end() && cullingGroup->IsVisible(found->second.index);
}

void CCullingGroupApi::StateChanged(int index, bool visible) {
    if (const auto found = dbByIndexes.find(index); found != dbByIndexes.end())
        found->second->OnStateChange(visible);
}

// Only the centre is refreshed; the radius stays as read at registration.
void CCullingGroupApi::OnLateUpdate() {
    for (const auto& [owner, record] : db)
        if (owner->UpdatePosition())
            cullingGroup->Sphere(record.index).center = owner->Position();
}

DEFINE_COMPONENT(CCullingGroupApi)

}  // namespace OrvelEngine
