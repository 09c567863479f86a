/// The order of each scene's list of objects: the names of the classes that its installer binds, in the order in which
/// the container initialises and ticks them. Every class of the list has its row, also those that no feature brings
/// yet, so that a feature that comes joins at its place without editing the installer.
#pragma once

#include <span>
#include <string_view>

namespace Brinmoor {

struct SSceneList {
    /// The installer's name, for the log.
    std::string_view installer;
    /// The classes that have a place in the list.
    std::span<const std::string_view> order;
    /// Those bound only under their interfaces, after the list, in this order.
    std::span<const std::string_view> interfacesOnly = {};

    /// The place of the class in `order` (or in `interfacesOnly`), from `from` on; -1 when it has none there.
    int PlaceOf(std::string_view name, int from = 0) const;
    int InterfacesOnlyPlaceOf(std::string_view name) const;
};

namespace SceneLists {
extern const SSceneList Base;
extern const SSceneList City;
extern const SSceneList World;
extern const SSceneList Continent;
extern const SSceneList Region;
extern const SSceneList CrateOpening;
extern const SSceneList BuildingLive;
extern const SSceneList VehicleLive;
extern const SSceneList VehicleLiveAir;
extern const SSceneList VehicleLiveSpecific;
}  // namespace SceneLists

}  // namespace Brinmoor
