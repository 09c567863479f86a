/// What a mode switch carries: where the new mode should look and what it should do once it is shown. Each setter
/// returns the data, so that calls chain.
///
///     auto data = std::make_shared<CGameModeDataWorld>();
///     data->SetRegion(ERegion::Region2).SetGoToData(goTo);
///     modes.LoadGameMode(EGameMode::World, data);
#pragma once

#include "game/core/model/CGameModeDataBase.h"
#include "game/core/resources/CResourceIds.h"
#include "serverdata/config/ids/City.h"
#include "serverdata/config/ids/Contracts.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Vehicles.h"

#include <string>

namespace Brinmoor {

class CGameModeDataCity final : public CGameModeDataBase {
public:
    /// Not `None`: the city focuses the factory that makes it and opens its menu.
    ServerData::EMaterialId FactoryMaterial() const { return factoryMaterial; }
    CGameModeDataCity& SetFactoryMaterial(ServerData::EMaterialId material);

private:
    ServerData::EMaterialId factoryMaterial = ServerData::EMaterialId::None;
};

class CGameModeDataWorld final : public CGameModeDataBase {
public:
    /// The continent that a switch to the world with this data shows: its own, else the first.
    static ServerData::EContinent ContinentToShow(const CGameModeDataBase* data);

    ServerData::EContinent Continent() const { return continent; }
    /// True from the start: on arrival the map opens its material menu when nothing else is shown; false: it shows
    /// the contract, else the world building of the material.
    bool ShouldOpenMaterialMenu() const { return shouldOpenMaterialMenu; }
    ServerData::ERegion Region() const { return region; }
    const std::string& ContractId() const { return contractId; }
    ServerData::EContractPosition ContractPosition() const { return contractPosition; }
    ServerData::EMaterialId Material() const { return material; }

    CGameModeDataWorld& SetContinent(ServerData::EContinent value);
    /// Also the region's continent.
    CGameModeDataWorld& SetRegion(ServerData::ERegion value);
    /// Also the position's continent, and no material menu.
    CGameModeDataWorld& SetContract(std::string id, ServerData::EContractPosition position);
    /// Also the continent of the material's world building, and no material menu.
    CGameModeDataWorld& SetMaterial(ServerData::EMaterialId value);

private:
    ServerData::EContinent continent = ServerData::EContinent::None;
    bool shouldOpenMaterialMenu = true;
    ServerData::ERegion region = ServerData::ERegion::None;
    std::string contractId;
    ServerData::EContractPosition contractPosition{};
    ServerData::EMaterialId material = ServerData::EMaterialId::None;
};

class CGameModeDataVehicleLive final : public CGameModeDataBase {
public:
    ServerData::EVehicleId VehicleId() const { return vehicleId; }
    /// One of the four live scenes of the transport types.
    ESceneId SceneId() const { return sceneId; }
    CGameModeDataVehicleLive& SetVehicleId(ServerData::EVehicleId vehicle, ESceneId scene);

private:
    ServerData::EVehicleId vehicleId = ServerData::EVehicleId::None;
    ESceneId sceneId = ESceneId::None;
};

class CGameModeDataBuildingLive final : public CGameModeDataBase {
public:
    explicit CGameModeDataBuildingLive(ServerData::ECityBuildingId building) : buildingId(building) {}

    ServerData::ECityBuildingId BuildingId() const { return buildingId; }

private:
    ServerData::ECityBuildingId buildingId;
};

}  // namespace Brinmoor
