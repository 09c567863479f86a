/*
 * Creates and fills the data that goes along with a mode switch. GetNew picks the class for a
 * mode, and the chained setters then fill it. In the world's data the region, contract and
 * material setters also overwrite the continent, so the last such call decides which continent is
 * shown.
 */
#include "game/core/ui/CGameModeData.h"

#include "serverdata/config/world/CConfigStaticContinent.h"

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;

std::shared_ptr<CGameModeDataBase> CGameModeDataBase::GetNew(EGameMode mode) {
    switch (mode) {
    case EGameMode::City: return std::make_shared<CGameModeDataCity>();
    case EGameMode::World: return std::make_shared<CGameModeDataWorld>();
    case EGameMode::VehicleLive: return std::make_shared<CGameModeDataVehicleLive>();
    // Modes without a case here get null, so a caller has to check before it sets anything.
    default: return nullptr;
    }
}

CGameModeDataCity& CGameModeDataCity::SetFactoryMaterial(EMaterialId material) {
    factoryMaterial = material;
    return *this;
}

EContinent CGameModeDataWorld::ContinentToShow(const CGameModeDataBase* data) {
    const auto* const world = dynamic_cast<const CGameModeDataWorld*>(data);
    // A null pointer, another mode's data and an unset continent all end at Continent1_America, as
    // dynamic_cast gives null for the first two.
    return world && world->Continent() != EContinent::None ? world->Continent() : EContinent::Continent1_America;
}

CGameModeDataWorld& CGameModeDataWorld::SetContinent(EContinent value) {
    continent = value;
    return *this;
}

CGameModeDataWorld& CGameModeDataWorld::SetRegion(ERegion value) {
    region = value;
    continent = CConfigStaticContinent::GetContinent(value);
    return *this;
}

CGameModeDataWorld& CGameModeDataWorld::SetContract(std::string id, EContractPosition position) {
    contractId = std::move(id);
    contractPosition = position;
    continent = CConfigStaticContinent::GetContinent(position);
    // Clearing this makes CGameModeManager::ActiveModeShowsATarget true while the world is active
    // with this data.
    shouldOpenMaterialMenu = false;
    return *this;
}

CGameModeDataWorld& CGameModeDataWorld::SetMaterial(EMaterialId value) {
    material = value;
    continent = CConfigStaticContinent::GetContinent(value);
    shouldOpenMaterialMenu = false;
    return *this;
}

CGameModeDataVehicleLive& CGameModeDataVehicleLive::SetVehicleId(EVehicleId vehicle, ESceneId scene) {
    vehicleId = vehicle;
    sceneId = scene;
    return *this;
}

}  // namespace Brinmoor
