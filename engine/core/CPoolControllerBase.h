/// Pools of ready, inactive copies of scene objects that come and go often. A controller holds one pool per pool id;
/// each pooled template carries a `CPoolIdBase` that names its id, its pool size and the controller it returns to.
#pragma once

#include "engine/base/CDebug.h"
#include "engine/core/IObjectInstatiator.h"
#include "platform/base/Enum.h"
#include "platform/base/Fields.h"

#include <deque>
#include <map>
#include <set>

namespace OrvelEngine {

class CPoolControllerBase;

/// Told when its pooled object is made, taken and given back.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnPoolInit() = 0;
    virtual void OnReturnToPool() = 0;
    virtual void OnGetFromPool() = 0;
};

class CPoolIdBase : public Component {
public:
    virtual int GetPoolSize() const { return poolSize; }
    virtual int GetId() const = 0;
    /// Null when there is none.
    virtual CPoolControllerBase* GetPoolController() const = 0;
    /// The enumeration that names the pool ids, or null.
    virtual const EnumInfo* GetEnumType() const { return nullptr; }

    bool CanReinit() const { return canReinit; }
    /// Gathers the poolables below, inactive ones included, and tells them they were made.
    void Init();
    void OnReturnToPool();
    void OnGetFromPool();
    void ReturnToPool(bool reparent);
    void SetIsActive(bool state) { IsActive = state; }

    int poolSize = 1;
    bool canReinit = false;
    bool IsInited = false;
    /// Handed out.
    bool IsActive = false;
    DERIVED_FIELDS(CPoolIdBase, Component, poolSize, canReinit)

protected:
    /// One in a scene without a pool sets itself up.
    void OnStart() override {
        if (!IsInited)
            Init();
    }

private:
    std::vector<IPoolable*> poolables;
};

/// The copies of one template.
class CResourcesPool {
public:
    /// Named after the id's member of the enumeration, or else the id.
    CResourcesPool(CPoolIdBase& original, Node* parent, const EnumInfo* enumType, int poolId, bool logResize,
                   IObjectInstatiator* instantiator = nullptr);

    /// Grows by one when it runs dry. Null when the template is gone.
    template <class T>
    T* Get(bool setActive);
    /// A copy that is free already is ignored.
    void Return(CPoolIdBase* copy, bool reparent);
    /// Takes every copy back.
    void Reset();
    /// Back to the template's pool size, oldest copies first, where the template allows it.
    void ReInit();
    /// Destroys every copy and the pool's node.
    void CleanupInstance();
    void CreateResources(int count);
    CPoolIdBase* Prefab() const { return prefab.Get(); }
    Node* ParentObject() const { return parentObject.Get(); }
    size_t FreeCount() const { return freeObjects.size(); }
    size_t Count() const { return allObjects.size(); }

private:
    CPoolIdBase* GetFreeFreeObject();
    void AddFreeObject(CPoolIdBase& copy);
    void CreateParentObject(std::string name, Node* parent);
    void Grow();

    std::unique_ptr<IObjectInstatiator> ownInstantiator;
    IObjectInstatiator* objectInstatiator = nullptr;
    std::deque<Ref<CPoolIdBase>> freeObjects;
    std::set<const void*> freeObjectsSet;
    std::vector<Ref<CPoolIdBase>> allObjects;
    Ref<Node> parentObject;
    bool logResize = false;
    Ref<CPoolIdBase> prefab;
};

class CPoolControllerBase {
public:
    virtual ~CPoolControllerBase() = default;

    /// Pools for its own templates and these; with `removeExcess` the pools of other ids go.
    virtual CPoolControllerBase& Init(std::span<CPoolIdBase* const> templates, bool removeExcess);
    template <class T>
    T* Get(int poolId, bool setActive);
    void Return(Node& object, bool reparent);
    void Return(CPoolIdBase* copy, bool reparent);
    void Reset();
    void ReInit();
    std::vector<CPoolIdBase*> GetPrefabsToSpawn(std::span<CPoolIdBase* const> templates) const;
    Node* holder() const { return _holder ? _holder.Get() : poolHolder.Get(); }
    CResourcesPool* Find(int poolId) const;

    std::vector<OptionalRef<CPoolIdBase>> prefabs;
    OptionalRef<Node> poolHolder;
    bool logResize = true;
    OptionalRef<Node> _holder;
    IObjectInstatiator* objectInstatiator = nullptr;
    FIELDS(prefabs, poolHolder, logResize, _holder)

private:
    /// Shared by copies of the record; a template has none.
    std::map<int, std::shared_ptr<CResourcesPool>> poolDatabase;
};

/// Gives its object back a while after it was taken.
class CReturnToPoolAfterTime : public Component, public IPoolable {
public:
    void OnPoolInit() override { poolId = Owner().Get<CPoolIdBase>(); }
    void OnReturnToPool() override { SetEnabled(true); }
    void OnGetFromPool() override { Init(); }
    virtual void DestroyObject();

    void Init();
    void SetDeatroyDelay(float seconds) { destroyDelay = seconds; }
    /// For content: the delay becomes the longest duration among the particle systems here and below, inactive ones
    /// included. Without any it stays.
    void RefreshDuration();
    using Component::SetEnabled;

    float destroyDelay = 3;
    bool returnToParent = false;

private:
    void OnUpdate() override;

    COMPONENT(CReturnToPoolAfterTime, Component, destroyDelay, returnToParent)

    float destroyTime = 0;
    CPoolIdBase* poolId = nullptr;
};

template <class T>
T* CResourcesPool::Get(bool setActive) {
    CPoolIdBase* const copy = GetFreeFreeObject();
    if (!copy)
        return nullptr;
    if (setActive)
        copy->Owner().SetActive(true);
    T* const component = copy->Owner().Get<T>();
    if (!component)
        CDebug::LogError(fmt::format("Požadovaný obejkt {0} nemá komponentu {1}", copy->Owner().name, TypeName<T>()));
    copy->SetIsActive(true);
    return component;
}

template <class T>
T* CPoolControllerBase::Get(int poolId, bool setActive) {
    CResourcesPool* const pool = Find(poolId);
    if (!pool) {
        CDebug::LogError(fmt::format("Identifikátor '{0}' ve seznamu poolů pro {1} neexisuje, nebo je ve prázdný!",
                                     poolId, poolHolder ? poolHolder->name : ""));
        return nullptr;
    }
    T* const component = pool->Get<T>(setActive);
    if (component)
        if (CPoolIdBase* const id = component->Owner().template Get<CPoolIdBase>())
            id->OnGetFromPool();
    return component;
}

}  // namespace OrvelEngine
