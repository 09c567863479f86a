/// The base of the scenes' installers: each hands its scene's container one fixed, ordered list of objects. Each object
/// is bound under its own class, and its place in the list is also its place in the container's order of
/// initialising, ticking and disposing. A few objects are bound only under their interfaces.
///
///     void CInstallerCity::GetObjectsToBind(CObjectList& list) {
///         list.Add(gameModeControllerCity);
///         list.Add(menuManagerCity);
///     }
///
/// An object that a later feature brings is a `// TODO(feature):` line in its place; a scene object that the scene
/// left unset is logged and left out.
///
/// A map scene also loads alone, without the base scene above it (the driver's `scene` step). What of it needs the
/// game, its mode's controller and menus, lies under `gameOnly`: alone, the installer drops that part before anything
/// is injected and binds nothing, and the scene's other installers stand in for what the game would bring.
#pragma once

#include "platform/base/Log.h"
#include "platform/scene/Container.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace Brinmoor {

class CObjectList {
public:
    explicit CObjectList(Platform::Container& container) : container(container) {}

    /// Bound under its class and `Interfaces`, with the roles it has, at the next place of the list.
    template <class... Interfaces, class T>
    T& Add(T& object) {
        places.push_back(Platform::TypeIdOf<T>());
        return container.Add<Interfaces...>(object);
    }
    /// A scene object set on the installer; one that is unset is logged and skipped.
    template <class... Interfaces, class T>
    T* Add(const Platform::OptionalRef<T>& object, std::string_view installer) {
        if (!object) {
            Platform::Log::Warning("{}: the scene leaves {} unset", installer, Platform::TypeName<T>());
            return nullptr;
        }
        return &Add<Interfaces...>(*object);
    }
    /// Made and set up before the list, with no roles in the container: bound under its class, at the next place.
    template <class... Interfaces, class T>
    T& Place(T& object) {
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

    Platform::Container& Services() const { return container; }
    /// How many objects have a place.
    int Count() const { return static_cast<int>(places.size()); }
    /// The classes of the objects that have a place, in the list's order.
    const std::vector<Platform::TypeId>& Places() const { return places; }

private:
    /// Ticks an object that is not the container's own.
    class CTickedAt final : public Platform::ITickable {
    public:
        explicit CTickedAt(Platform::Action tick) : tick(std::move(tick)) {}
        void Tick() override { tick(); }

    private:
        Platform::Action tick;
    };

    Platform::Container& container;
    std::vector<Platform::TypeId> places;
};

class CObjectListInstaller : public Platform::Installer {
public:
    void InstallBindings(Platform::Container& container) final;

    /// The place of an object of class `T` in the list that was bound last, which is also its place in the order of
    /// initialising and ticking; -1 for a class that has none.
    template <class T>
    int ExecutionOrderOf() const {
        const auto found = std::ranges::find(executionOrder, Platform::TypeIdOf<T>());
        return found == executionOrder.end() ? -1 : static_cast<int>(found - executionOrder.begin());
    }

protected:
    virtual void GetObjectsToBind(CObjectList& list) = 0;
    virtual void GetObjectsToBindInterfacesTo([[maybe_unused]] CObjectList& list) {}

private:
    /// The list in its order, then the objects bound under their interfaces only.
    void BindAll(Platform::Container& container);

    Platform::OptionalRef<Platform::Node> gameOnly;
    COMPONENT(CObjectListInstaller, Platform::Installer, gameOnly)

    std::vector<Platform::TypeId> executionOrder;
};

}  // namespace Brinmoor
