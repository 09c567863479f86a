/// A scene component of which one lives at a time, reached from everywhere through `CSingleton<T>::Instance()` and
/// made on first use: a live one in the scenes is adopted; otherwise it is copied from the template that the class
/// names, or made on a new node.
///
///     class CGizmos : public CSingleton<CGizmos> {
///     public:
///         static constexpr CSingletonAttribute singletonAttribute{"", false};  // optional
///         ...
///     };
///
/// Subclasses that override `OnCreate`, `OnDestroy` or `OnApplicationQuit` call the base's.
#pragma once

#include "engine/base/CDebug.h"
#include "engine/core/bundles/CBundleManagerBase.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"

namespace OrvelEngine {

/// Where a singleton's template is: a resource by `name`, or `bundledName` in the bundle `bundleId`. Without a name the
/// singleton is made on a new empty node.
struct CSingletonAttribute {
    constexpr CSingletonAttribute(std::string_view pName, bool pPersistant, int pBundleId = 0,
                                  std::string_view pBundledName = {})
        : name(pName), bundleId(pBundleId), bundledName(pBundledName), persistant(pPersistant) {}

    std::string_view name;
    int bundleId;
    std::string_view bundledName;
    /// Survives scene loads.
    bool persistant;
};

template <class T>
class CSingleton : public Component {
public:
    /// Null when it cannot be made, and once the application has begun to quit.
    static T* Instance() {
        if (!State().instantiated && !State().destroyed)
            CreateInstance();
        return State().instance.Get();
    }
    static bool IsNull() { return !State().instance; }
    static bool Instantiated() { return State().instantiated; }
    static bool IsInitialized() { return State().initialized; }
    static bool Destroyed() { return State().destroyed; }
    static void SetDestroyed(bool pState) { State().destroyed = pState; }

    /// Those kept in a bundle need the manager, before anything asks for `Instance`.
    static void CreateInstance(CBundleManagerBase* pBundleManager = nullptr);

protected:
    virtual void Init() {}
    virtual void OnInstanceCreated() {}

    void OnCreate() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    /// Kept by the stage, so that each start of the game begins afresh.
    struct SState {
        Ref<T> instance;
        bool instantiated = false;
        bool initialized = false;
        bool destroyed = false;
    };

    static SState& State() { return Stage::Current().Get<SState>(); }
    /// Through which the hooks are called, whatever access the subclass gives them.
    static CSingleton& Base(T& instance) { return instance; }
    static std::optional<CSingletonAttribute> Attribute() {
        if constexpr (requires { T::singletonAttribute; })
            return T::singletonAttribute;
        else
            return std::nullopt;
    }
    /// Null, after logging, when there is no template to copy.
    static Node* MakeNode(const std::optional<CSingletonAttribute>& attribute, CBundleManagerBase* bundleManager);
    static void Adopt(const std::vector<T*>& found);
};

template <class T>
void CSingleton<T>::CreateInstance(CBundleManagerBase* pBundleManager) {
    SState& state = State();
    if (state.destroyed || state.instantiated)
        return;
    if (const std::vector<T*> found = Stage::Current().Get<Scenes>().FindAll<T>(); !found.empty()) {
        Adopt(found);
    } else {
        const std::optional<CSingletonAttribute> attribute = Attribute();
        state.destroyed = false;
        Node* const node = MakeNode(attribute, pBundleManager);
        if (!node)
            return;
        if (!state.instance)
            state.instance = &node->GetOrAdd<T>();
        state.instantiated = true;
        Base(*state.instance).OnInstanceCreated();
        if (attribute && attribute->persistant)
            state.instance->Owner().KeepAcrossLoads();
    }
    Base(*state.instance).Init();
    state.initialized = true;
}

template <class T>
void CSingleton<T>::Adopt(const std::vector<T*>& found) {
    SState& state = State();
    if (found.size() > 1) {
        CEngineDebug::LogWarning(fmt::format("There is more than one instance of Singleton of type \"{}\". Keeping "
                                             "the first one. Destroying the others.",
                                             FullTypeName<T>()));
        for (size_t i = 1; i < found.size(); ++i)
            found[i]->Owner().Destroy();
    }
    state.instance = found.front();
    found.front()->Owner().SetActive(true);
    Base(*found.front()).OnInstanceCreated();
    state.instantiated = true;
    state.destroyed = false;
}

template <class T>
Node* CSingleton<T>::MakeNode(const std::optional<CSingletonAttribute>& attribute, CBundleManagerBase* bundleManager) {
    if (!attribute || attribute->name.empty())
        return &Node::Create(std::string(TypeName<T>()));
    const Node* original = nullptr;
    if (attribute->bundledName.empty()) {
        const std::shared_ptr<Prefab> prefab = Stage::Current().Get<AssetSource>().Find<Prefab>(attribute->name);
        if (!prefab) {
            CEngineDebug::LogError(fmt::format("Na cestě {0} není žádný prefab", attribute->name));
            return nullptr;
        }
        original = &prefab->Root();
    } else if (!bundleManager) {
        CEngineDebug::LogError("Nejede - pokud fakt chces bundly tak musis dodat bundel manager a zajistit ze se "
                               "'constructor' s managerem v parametru zavola prvni - pekna prasarna :)");
        return nullptr;
    } else {
        original = bundleManager->LoadItem<Node>({attribute->bundleId, {std::string(attribute->bundledName)}},
                                                 EBundleCacheType::Persistent);
    }
    if (!original) {
        CEngineDebug::LogError(fmt::format("Could not find Prefab \"{}\" on Resources for Singleton of type \"{}\".",
                                           attribute->bundledName.empty() ? attribute->name : attribute->bundledName,
                                           FullTypeName<T>()));
        return nullptr;
    }
    return &Platform::Instantiate(*original);
}

template <class T>
void CSingleton<T>::OnCreate() {
    const SState& state = State();
    if (state.instance && &state.instance->Owner() != &Owner()) {
        CEngineDebug::LogError(fmt::format("Nalezen duplicitní singleton {0} - mažu se!", TypeName<T>()));
        Owner().Destroy();
    }
}

template <class T>
void CSingleton<T>::OnDestroy() {
    // A duplicate that destroys itself leaves the live instance alone.
    SState& state = State();
    if (state.instance.Lifetime().Identity() == Lifetime().Identity()) {
        state.instance = nullptr;
        state.instantiated = false;
    }
}

template <class T>
void CSingleton<T>::OnApplicationQuit() {
    SState& state = State();
    state.destroyed = true;
    state.instantiated = false;
    state.instance = nullptr;
}

}  // namespace OrvelEngine
