/// One scene's ordered list of objects, as its installer hands it to the scene's container: each object is bound under
/// its class, and its place in the list is also its place in the order of initialising, ticking and disposing.
///
/// A scene object joins its scene's list from its own feature, with one line in its .cpp file:
///
///     SCENE_OBJECT(City, CTrafficWorld);
///     SCENE_OBJECT(Base, CGoToController, IGoToActions);  // also bound under the interfaces that follow
///
/// The list (`SceneLists::City`) gives each class its place. The object is the scene's component of that very class,
/// found when the installer runs, inactive or not; a scene that lacks it is logged and goes on without it. What a
/// feature binds around its object goes with it in a function of its own: `SCENE_OBJECT_WITH(Base, Bind, CClass)`.
/// The installer places what it makes itself (`Place`, `Add`), and what is registered joins around those at the
/// places that the list gives.
#pragma once

#include "game/core/base/CSceneLists.h"
#include "platform/base/Log.h"
#include "platform/scene/Container.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"

#include <concepts>
#include <string_view>
#include <vector>

namespace Brinmoor {

class CObjectList;

/// A registration of a scene object for a list; made by `SCENE_OBJECT` and its kin, before `main`.
class CSceneObjectEntry {
public:
    CSceneObjectEntry(const CSceneObjectEntry&) = delete;
    CSceneObjectEntry& operator=(const CSceneObjectEntry&) = delete;

    /// All registrations, in no order that can be relied on.
    static const std::vector<const CSceneObjectEntry*>& All();

    const SSceneList& list;
    /// The class's name, as the list has it.
    const std::string_view name;
    /// Bound under its interfaces only, after the list.
    const bool interfacesOnly;

    virtual const Platform::ComponentType& Type() const = 0;
    virtual void Join(CObjectList& objects, Platform::Component& object) const = 0;

protected:
    CSceneObjectEntry(const SSceneList& list, std::string_view name, bool interfacesOnly);
    ~CSceneObjectEntry() = default;
};

class CObjectList {
public:
    /// The objects registered for `order` are taken from the scene below `scene`; without one the scene has none.
    CObjectList(Platform::Container& container, const SSceneList& order, Platform::Node* scene);

    /// Made by the installer: bound under its class and `Interfaces`, with the roles it has, at its place.
    template <class... Interfaces, class T>
    T& Add(T& object) {
        Reach(Platform::TypeName<T>());
        return Join<Interfaces...>(object);
    }
    /// Made and set up before the list, with no roles in the container: bound under its class, at its place.
    template <class... Interfaces, class T>
    T& Place(T& object) {
        Reach(Platform::TypeName<T>());
        places.push_back(Platform::TypeIdOf<T>());
        container.Bind<T, Interfaces...>(object);
        return object;
    }
    /// As `Place`, for an object that the container ticks at its place with `tick`.
    template <class T>
    T& PlaceTicked(T& object, void (T::*tick)()) {
        Place(object);
        container.Add(
            container.Create<CTickedAt>(Platform::Action(Platform::Unowned([&object, tick] { (object.*tick)(); }))));
        return object;
    }
    /// Bound under `Interfaces` only: not under its class, and without a place in the order.
    template <class... Interfaces, class T>
    void BindInterfaces(T& object) {
        container.Bind<Interfaces...>(object);
    }

    /// The scene's first component of class `T` (or of a subclass), inactive or not, for what the installer needs of
    /// the scene besides the list.
    template <class T>
    T* Find() const {
        return scene ? scene->GetInChildren<T>(Platform::Search::IncludeInactive) : nullptr;
    }

    /// Joins what is registered after the last place that the installer took, then what is bound under its
    /// interfaces only.
    void Finish();

    Platform::Container& Services() const { return container; }
    /// The classes of the objects that have a place, in the list's order.
    const std::vector<Platform::TypeId>& Places() const { return places; }

    /// A registered object at the next place, which the registration has reached.
    template <class... Interfaces, class T>
    T& Join(T& object) {
        places.push_back(Platform::TypeIdOf<T>());
        return container.Add<Interfaces...>(object);
    }

private:
    struct SPending {
        const CSceneObjectEntry* entry;
        const Platform::ComponentType* type;
        int place;
        Platform::Component* object = nullptr;
    };

    /// Ticks an object that is not the container's own.
    class CTickedAt final : public Platform::ITickable {
    public:
        explicit CTickedAt(Platform::Action tick) : tick(std::move(tick)) {}
        void Tick() override { tick(); }

    private:
        Platform::Action tick;
    };

    /// Joins the registered objects whose places come before that of `name`, which is taken next.
    void Reach(std::string_view name);
    void JoinUpTo(std::vector<SPending>& pending, size_t& next, int place);
    void Collect(const CSceneObjectEntry& entry);

    Platform::Container& container;
    const SSceneList& order;
    Platform::Node* scene;
    std::vector<Platform::TypeId> places;
    /// The registered objects, by their places in the list and among those bound under their interfaces only.
    std::vector<SPending> listed, interfacesOnly;
    size_t nextListed = 0, nextInterfacesOnly = 0;
    /// The place after the last one taken.
    int reached = 0;
};

/// The registration of `T`, bound under `Interfaces` too, and then given to `with`, if there is one.
template <std::derived_from<Platform::Component> T, class... Interfaces>
class CSceneObjectEntryOf final : public CSceneObjectEntry {
public:
    using With = void (*)(CObjectList& objects, T& object);

    explicit CSceneObjectEntryOf(const SSceneList& list, With with = nullptr, bool interfacesOnly = false)
        : CSceneObjectEntry(list, Platform::TypeName<T>(), interfacesOnly), with(with) {}

    const Platform::ComponentType& Type() const override { return Platform::ComponentTypeOf<T>(); }
    void Join(CObjectList& objects, Platform::Component& component) const override {
        T& object = static_cast<T&>(component);
        if (interfacesOnly) {
            if constexpr (sizeof...(Interfaces) > 0)
                objects.BindInterfaces<Interfaces...>(object);
            return;
        }
        objects.Join<Interfaces...>(object);
        if (with)
            with(objects, object);
    }

private:
    With with;
};

}  // namespace Brinmoor

/// `SCENE_OBJECT(City, CTrafficWorld, ...)`: the scene's `CTrafficWorld` joins `SceneLists::City` at its place,
/// bound under its class, its roles and the interfaces that follow it.
#define SCENE_OBJECT(List, ...)                                                                                        \
    [[maybe_unused]] static const ::Brinmoor::CSceneObjectEntryOf<__VA_ARGS__> REGISTRY_JOIN(sceneObject, __LINE__)(   \
        ::Brinmoor::SceneLists::List)
/// As `SCENE_OBJECT`; then `With(CObjectList&, Class&)` binds or places what goes with the object.
#define SCENE_OBJECT_WITH(List, With, ...)                                                                             \
    [[maybe_unused]] static const ::Brinmoor::CSceneObjectEntryOf<__VA_ARGS__> REGISTRY_JOIN(sceneObject, __LINE__)(   \
        ::Brinmoor::SceneLists::List, With)
/// `SCENE_INTERFACES(Base, CClass, IInterface...)`: bound under the interfaces only, after the list, without a place.
#define SCENE_INTERFACES(List, ...)                                                                                    \
    [[maybe_unused]] static const ::Brinmoor::CSceneObjectEntryOf<__VA_ARGS__> REGISTRY_JOIN(sceneObject, __LINE__)(   \
        ::Brinmoor::SceneLists::List, nullptr, true)
