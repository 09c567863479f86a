/// The city's pools: road pieces, building objects, and the small markers (pedestals, outlines, the hammer's outline,
/// pollution particles). Each pooled template carries a pool-id component that names its entry. The city's mode
/// controller fills the pools as the city scene starts, then lays the roads and builds the buildings.
#pragma once

#include "engine/core/CPoolHolder.h"
#include "game/city/scene/CCityTypes.h"
#include "game/core/resources/CResourceIds.h"
#include "serverdata/config/ids/City.h"

namespace Brinmoor {

class CGameModeControllerCity;

class CPoolHolderCity : public OrvelEngine::CPoolHolder<EPoolWrapperIdCity> {
public:
    OrvelEngine::CPoolControllerBase* CityRoads() { return GetPoolController(EPoolWrapperIdCity::Roads); }
    OrvelEngine::CPoolControllerBase* CityBuildings() { return GetPoolController(EPoolWrapperIdCity::CityBuildings); }
    OrvelEngine::CPoolControllerBase* Others() { return GetPoolController(EPoolWrapperIdCity::Others); }
};

class CPoolIdRoad : public OrvelEngine::CPoolIdBase {
public:
    int GetId() const override { return static_cast<int>(poolId); }
    const Platform::EnumInfo* GetEnumType() const override;
    OrvelEngine::CPoolControllerBase* GetPoolController() const override;

    ERoadType poolId = ERoadType::None;
    CGameModeControllerCity* gameModeControllerCity = nullptr;

private:
    COMPONENT(CPoolIdRoad, OrvelEngine::CPoolIdBase, poolId)
};

class CPoolIdBuilding : public OrvelEngine::CPoolIdBase {
public:
    int GetId() const override { return static_cast<int>(poolId); }
    const Platform::EnumInfo* GetEnumType() const override;
    OrvelEngine::CPoolControllerBase* GetPoolController() const override;

    ServerData::ECityBuildingId poolId = ServerData::ECityBuildingId::None;
    CGameModeControllerCity* gameModeControllerCity = nullptr;

private:
    COMPONENT(CPoolIdBuilding, OrvelEngine::CPoolIdBase, poolId)
};

class CPoolIdOthers : public OrvelEngine::CPoolIdBase {
public:
    int GetId() const override { return static_cast<int>(poolId); }
    const Platform::EnumInfo* GetEnumType() const override;
    OrvelEngine::CPoolControllerBase* GetPoolController() const override;

    EPoolOthers poolId = EPoolOthers::None;
    CGameModeControllerCity* gameModeControllerCity = nullptr;

private:
    COMPONENT(CPoolIdOthers, OrvelEngine::CPoolIdBase, poolId)
};

}  // namespace Brinmoor
