/// The base of the scenes' installers: each hands its scene's container one fixed, ordered list of objects (see
/// CObjectList.h). Each object is bound under its own class, and its place in the list is also its place in the
/// container's order of initialising, ticking and disposing. A few objects are bound only under their interfaces.
///
/// The scene's objects join the list from their features (`SCENE_OBJECT`); an installer places only what it makes
/// itself:
///
///     const SSceneList& CInstallerCity::List() const { return SceneLists::City; }
///
/// A map scene also loads alone, without the base scene above it (the driver's `scene` step). What of it needs the
/// game, its mode's controller and menus, lies under `gameOnly`: alone, the installer drops that part before anything
/// is injected and binds nothing, and the scene's other installers stand in for what the game would bring.
#pragma once

#include "game/core/base/CObjectList.h"
#include "platform/scene/Container.h"

#include <algorithm>
#include <vector>

namespace Brinmoor {

class CObjectListInstaller : public Platform::Installer {
public:
    void InstallBindings(Platform::Container& container) final;

    /// The order of the installer's list.
    virtual const SSceneList& List() const = 0;

    /// The place of an object of class `T` in the list that was bound last, which is also its place in the order of
    /// initialising and ticking; -1 for a class that has none.
    template <class T>
    int ExecutionOrderOf() const {
        const auto found = std::ranges::find(executionOrder, Platform::TypeIdOf<T>());
        return found == executionOrder.end() ? -1 : static_cast<int>(found - executionOrder.begin());
    }
    /// The classes of the list that was bound last, in its order.
    const std::vector<Platform::TypeId>& Places() const { return executionOrder; }

protected:
    /// Places what the installer makes itself; what the scene's features register joins around it.
    virtual void GetObjectsToBind([[maybe_unused]] CObjectList& list) {}

private:
    /// The list in its order, then the objects bound under their interfaces only.
    void BindAll(Platform::Container& container);

    Platform::OptionalRef<Platform::Node> gameOnly;
    COMPONENT(CObjectListInstaller, Platform::Installer, gameOnly)

    std::vector<Platform::TypeId> executionOrder;
};

}  // namespace Brinmoor
