/// The identifiers that only the client knows: its scenes and game modes, and the keys of the presentation tables that
/// the shared tables do not give.
#pragma once

#include "game/core/base/EGameMode.h"
#include "platform/base/Enum.h"
#include "platform/scene/Scenes.h"

namespace Brinmoor {

// clang-format off
ENUM(ESceneId,
    None = 0, Blank = 1, ConnectionScreen = 2, Base = 3, City = 4, World = 5, VehicleLiveBase = 6, CrateOpening = 7,
    BuildingLive = 8, VehicleLiveAir = 50, VehicleLiveRails = 51, VehicleLiveRoad = 52, VehicleLiveSea = 53,
    Region1 = 100, Region2 = 101, Region3 = 102, Region4 = 103, Region5 = 104, Region6 = 105, Region7 = 106,
    Region8 = 107, Region9 = 108, Continent1 = 1000, Continent2 = 1001, Continent3 = 1002);
// clang-format on

/// Whether a scene replaces the loaded ones or joins them.
ENUM(ESceneLoadMode, Single = 0, Additive = 1);

constexpr Platform::LoadMode ToLoadMode(ESceneLoadMode mode) {
    return mode == ESceneLoadMode::Single ? Platform::LoadMode::Single : Platform::LoadMode::Additive;
}

ENUM(ENameTagBuildingState, None = 0, Package = 1, UpgradeProcess = 2, RoadError = 3, UpgradeAvailable = 4,
     ResourcesRequired = 5);

ENUM(ERoadType, None = 0, Single = 1, Straight = 2, Turn = 3, TShape = 4, XShape = 5, End = 6, StraightZebra = 7,
     StraightDrain = 8);

ENUM(ETrafficComponentType, None = 0, Train_Empty = 1, Train_Tray_01 = 2, Train_Tray_02 = 3, Train_Tray_03 = 4,
     Train_Tray_04 = 5, Train_Tray_05 = 6, Truck_Empty = 100, Truck_Tray_01 = 101, Truck_Tray_02 = 102,
     Truck_Tray_03 = 103, Truck_Tray_04 = 104, Truck_Tray_05 = 105);

ENUM(ETrafficEnviroType, None = 0, Bus = 1, Van = 2, Sedan = 3, DeliveryGuy = 4);

/// The kinds of vehicle that the traffic moves, each by a manager of its own.
ENUM(ETrafficVehicleType, None = 0, Plane = 1, Ship = 2, Truck = 3, Train = 4, Helicopter = 5);

/// The tabs of a city building's detail menu.
ENUM(EBuildingDetailTabId, None = 0, Upgrade = 1, CityHall = 2, Headquarters = 3, Workshop = 4);

/// The help pages' topics and layouts; the help menu, `CMenuDescriptions`, carries them as its own.
struct CMenuDescriptionKeys {
    NESTED_ENUM(EMenuDescriptionId, None = 0, CityBuilding = 1, VehicleRepair = 2, WarehouseIncrease = 3, Rarity = 4,
                SupportBuilding = 5, VehicleRegion = 6, League = 7, Merging = 8, Evolution = 9, BoostedRarity = 10,
                Hyperloop = 11);
    NESTED_ENUM(EDescriptionLoopType, None = 0, ThreeColumn = 1);
};

using EMenuDescriptionId = CMenuDescriptionKeys::EMenuDescriptionId;
using EDescriptionLoopType = CMenuDescriptionKeys::EDescriptionLoopType;

}  // namespace Brinmoor
