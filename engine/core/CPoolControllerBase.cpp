/*
 * Keeps inactive copies of templates ready and hands them out by pool id. The controller maps each
 * id to a `CResourcesPool`. Taking a copy removes it from the front of that pool's free queue, and
 * the controller's `Get` then tells the copy's poolables. Giving it back finds the pool by the
 * copy's id, tells the poolables, queues the copy at the back and switches it off.
 * `CReturnToPoolAfterTime` is a poolable that starts a countdown when taken and returns its object
 * through the same controller.
 */
#include "engine/core/CPoolControllerBase.h"

#include "engine/core/CConfigOrvel.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

namespace OrvelEngine {

// Pooled objects

void CPoolIdBase::Init() {
    // The list is gathered once per call, so a poolable added below later hears nothing until
    // `Init` runs again.
    poolables = Owner().GetAllInChildren<IPoolable>(Search::IncludeInactive);
    for (IPoolable* poolable : poolables)
        poolable->OnPoolInit();
    IsInited = true;
}

void CPoolIdBase::OnReturnToPool() {
    for (IPoolable* poolable : poolables)
        poolable->OnReturnToPool();
}

void CPoolIdBase::OnGetFromPool() {
    for (IPoolable* poolable : poolables)
        poolable->OnGetFromPool();
}

void CPoolIdBase::ReturnToPool(bool reparent) {
    if (CPoolControllerBase* const controller = GetPoolController())
        controller->Return(this, reparent);
}

// One pool

CResourcesPool::CResourcesPool(CPoolIdBase& original, Node* parent, const EnumInfo* enumType, int poolId,
                               bool logResize, IObjectInstatiator* instantiator)
    : logResize(logResize), prefab(original) {
    if (!instantiator)
        ownInstantiator = std::make_unique<CBaseObjectInstantiator>();
    // An instantiator passed in is not owned and has to outlive the pool; the pool's own one lives
    // as long as the pool.
    objectInstatiator = instantiator ? instantiator : ownInstantiator.get();
    CreateParentObject(enumType ? enumType->ToString(poolId) : std::to_string(poolId), parent);
    if (original.GetPoolSize() > 0)
        CreateResources(original.GetPoolSize());
}

void CResourcesPool::CreateParentObject(std::string name, Node* parent) {
    parentObject = &Node::Create(std::move(name), parent);
}

void CResourcesPool::CreateResources(int count) {
    if (!prefab) {
        CDebug::LogWarning("Can't initialize Object poool because prefab is null");
        return;
    }
    for (int i = 0; i < count; ++i) {
        CPoolIdBase& copy = objectInstatiator->Instantiate(*prefab, parentObject.Get());
        // Poolables are gathered and told while the copy has not yet been switched off by the
        // pool.
        copy.Init();
        copy.Owner().SetActive(false);
        AddFreeObject(copy);
        allObjects.emplace_back(copy);
    }
}

void CResourcesPool::AddFreeObject(CPoolIdBase& copy) {
    freeObjects.emplace_back(copy);
    // The set mirrors the queue by identity, so `Return` can spot a free copy without a search.
    // Both have to change together.
    freeObjectsSet.insert(copy.Lifetime().Identity());
}

void CResourcesPool::Grow() {
    const std::shared_ptr<CConfigOrvel> switches = CConfigOrvel::Instance();
    if (logResize && switches && switches->EnableLogs && prefab)
        CDebug::LogWarning("Pool size was increased for " + prefab->Owner().name);
    CreateResources(1);
}

CPoolIdBase* CResourcesPool::GetFreeFreeObject() {
    if (freeObjects.empty())
        Grow();
    // A copy destroyed elsewhere leaves a dead reference in the queue, which is dropped here. With
    // two dead entries before a live one, two errors are logged and the third entry is returned.
    // If the last entry was dead, `Grow` adds a copy and the loop goes round once more; with the
    // template gone it adds nothing, and the result is null.
    while (!freeObjects.empty()) {
        const Ref<CPoolIdBase> copy = freeObjects.front();
        freeObjects.pop_front();
        freeObjectsSet.erase(copy.Lifetime().Identity());
        if (copy)
            return copy.Get();
        if (freeObjects.empty()) {
            Grow();
        } else {
            CDebug::LogError("V poolu je null hodnota pro objekt " + (prefab ? prefab->Owner().name : "") +
                             " - je to relativně ok, pokud jich není moc posobě, ale jepší by bylo to asi pořešit");
        }
    }
    return nullptr;
}

void CResourcesPool::Return(CPoolIdBase* copy, bool reparent) {
    if (!copy) {
        CDebug::LogWarning("You are trying return null object to " + (parentObject ? parentObject->name : ""));
        return;
    }
    // Without this check a copy returned twice would be queued twice and handed to two takers.
    // `Reset` also relies on it, since it returns free copies along with the used ones.
    if (freeObjectsSet.contains(copy->Lifetime().Identity()))
        return;
    copy->OnReturnToPool();
    // The copy counts as free before it is switched off, so a further `Return` set off by the
    // switch ends at the check above.
    AddFreeObject(*copy);
    copy->Owner().SetActive(false);
    copy->SetIsActive(false);
    if (reparent && copy->Owner().Parent() != parentObject.Get())
        copy->Owner().SetParent(parentObject.Get(), Keep::WorldPose);
}

void CResourcesPool::Reset() {
    // Iterates over a copy of the list, because returning runs the poolables' code, and a pool
    // that grows meanwhile would invalidate the iteration.
    for (const Ref<CPoolIdBase>& copy : std::vector(allObjects))
        if (copy)
            Return(copy.Get(), true);
}

void CResourcesPool::ReInit() {
    if (!prefab || !prefab->CanReinit())
        return;
    // Copies in use are taken back first, so those trimmed below have had their `OnReturnToPool`.
    // With 5 copies and a wanted size of 3, the two oldest go and none is made; with 2 copies, one
    // is made.
    Reset();
    const int wanted = prefab->GetPoolSize();
    while (static_cast<int>(allObjects.size()) > wanted) {
        const Ref<CPoolIdBase> oldest = allObjects.front();
        allObjects.erase(allObjects.begin());
        // The copy leaves the list, the set and the queue before it is destroyed, so the pool
        // cannot hand it out again.
        freeObjectsSet.erase(oldest.Lifetime().Identity());
        std::erase(freeObjects, oldest);
        if (oldest)
            oldest->Owner().Destroy();
    }
    CreateResources(wanted - static_cast<int>(allObjects.size()));
}

void CResourcesPool::CleanupInstance() {
    // Clearing the template first keeps the pool from growing again: from here on, taking a copy
    // gives null. Copies still in use are destroyed as well.
    prefab = nullptr;
    freeObjects.clear();
    freeObjectsSet.clear();
    for (const Ref<CPoolIdBase>& copy : std::exchange(allObjects, {}))
        if (copy)
            copy->Owner().Destroy();
    if (parentObject)
        parentObject->Destroy();
}

// The controller

CPoolControllerBase& CPoolControllerBase::Init(std::span<CPoolIdBase* const> templates, bool removeExcess) {
    std::set<int> ids;
    for (CPoolIdBase* original : GetPrefabsToSpawn(templates)) {
        const int id = original->GetId();
        ids.insert(id);
        // A known id keeps the pool and template it has, and `ReInit` resizes it only if that
        // template allows. When one list names an id twice, the first template makes the pool.
        if (CResourcesPool* const pool = Find(id))
            pool->ReInit();
        else
            poolDatabase[id] = std::make_shared<CResourcesPool>(*original, holder(), original->GetEnumType(), id,
                                                                logResize, objectInstatiator);
    }
    if (removeExcess)
        std::erase_if(poolDatabase, [&](const auto& entry) {
            if (ids.contains(entry.first))
                return false;
            // The nodes are destroyed explicitly, since erasing the entry only gives up this
            // record's share of the pool.
            entry.second->CleanupInstance();
            return true;
        });
    return *this;
}

CResourcesPool* CPoolControllerBase::Find(int poolId) const {
    const auto found = poolDatabase.find(poolId);
    return found != poolDatabase.end() ? found->second.get() : nullptr;
}

void CPoolControllerBase::Return(Node& object, bool reparent) {
    Return(object.Get<CPoolIdBase>(), reparent);
}

void CPoolControllerBase::Return(CPoolIdBase* copy, bool reparent) {
    // Checked before `GetId`, which must not be called on a null or destroyed component.
    if (!copy || copy->IsDestroyed()) {
        CDebug::LogConsole("Objekt který ničím nemá komponentu poolu");
        return;
    }
    CResourcesPool* const pool = Find(copy->GetId());
    if (!pool) {
        CDebug::LogConsole("Objekt není napoolovaný");
        return;
    }
    pool->Return(copy, reparent);
}

void CPoolControllerBase::Reset() {
    for (const auto& [id, pool] : poolDatabase)
        pool->Reset();
}

void CPoolControllerBase::ReInit() {
    for (const auto& [id, pool] : poolDatabase)
        pool->ReInit();
}

std::vector<CPoolIdBase*> CPoolControllerBase::GetPrefabsToSpawn(std::span<CPoolIdBase* const> templates) const {
    std::vector<CPoolIdBase*> all;
    // The controller's own templates come before those passed in, so they win in `Init` when ids
    // clash. Empty entries are skipped, duplicates are kept.
    for (const OptionalRef<CPoolIdBase>& original : prefabs)
        if (original)
            all.push_back(original.Get());
    for (CPoolIdBase* original : templates)
        if (original)
            all.push_back(original);
    return all;
}

// Giving back after a while

void CReturnToPoolAfterTime::Init() {
    // Runs each time the object is taken through the controller, so every use gets a full delay:
    // taken at 12 seconds with a delay of 3, it is due after 15.
    destroyTime = Time::SinceSceneLoad() + destroyDelay;
}

void CReturnToPoolAfterTime::OnUpdate() {
    if (destroyTime < Time::SinceSceneLoad())
        DestroyObject();
}

void CReturnToPoolAfterTime::RefreshDuration() {
    const std::vector<ParticleSystem*> systems = Owner().GetAllInChildren<ParticleSystem>(Search::IncludeInactive);
    if (systems.empty())
        return;
    float longest = 0;
    for (const ParticleSystem* system : systems)
        longest = std::max(longest, system->duration);
    // A deadline already set stays as it is; the new delay counts from the next `Init`.
    destroyDelay = longest;
}

void CReturnToPoolAfterTime::DestroyObject() {
    // Without a pool id, which `OnPoolInit` looks up, or without a controller nothing is returned,
    // and the next update past the deadline tries again.
    if (poolId)
        if (CPoolControllerBase* const controller = poolId->GetPoolController())
            controller->Return(poolId, returnToParent);
}

DEFINE_COMPONENT(CReturnToPoolAfterTime)

}  // namespace OrvelEngine
