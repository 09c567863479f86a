/*
 * Keeps one registered building per kind in a map and routes the city's events to it by looking up
 * the kind named in the event's record. The mode steps drive it: Construct stores the services,
 * Init fills the map and subscribes, the enabled and disabled steps are passed on to each
 * building, and Dispose unsubscribes. Upgrade and claim events concern one building, while closed
 * menus, claims and the unlock level refresh the tags of all of them. The buildings get a
 * reference to this manager and reach the shared services through it.
 */
#include "game/city/scene/vehicles/CCityVehicleBuildingManager.h"

#include "engine/base/CDebug.h"
#include "game/city/model/CPlayerDataCity.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/scene/CCityServices.h"
#include "game/city/scene/builder/CBuildingBuilder.h"
#include "game/city/scene/roads/CRoadBuilder.h"
#include "game/city/scene/vehicles/CCityVehicleBuildingBase.h"
#include "game/core/base/CObjectList.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CModeSteps.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

using namespace Platform;
using ServerData::ECityBuildingId;

DEFINE_COMPONENT(CCityVehicleBuildingManager)

SCENE_OBJECT(City, CCityVehicleBuildingManager);
// Construct has to run before this step, since Init dereferences the city and progress managers
// without a check.
MODE_STEP(City, Initialize, CCityVehicleBuildingManager, Init);
MODE_STEP(City, Enabled, CCityVehicleBuildingManager, OnCityGameModeEnabled);
MODE_STEP(City, Disabled, CCityVehicleBuildingManager, OnCityGameModeDisabled);
MODE_STEP(City, Dispose, CCityVehicleBuildingManager, Dispose);

namespace {

// Used in two ways: IsCityAvailable holds from this level upwards, while OnLevelChanged reacts to
// exactly this level.
constexpr int CityUnlockLevel = 12;

}  // namespace

// The name tags, the city manager and the progress manager come as references and must exist. The
// menu manager, the two builders and the batcher may be null, and the methods here check the ones
// they use.
void CCityVehicleBuildingManager::Construct(CUiNameTagManagerCity& pNameTagManager,
                                            CPlayerDataCityManager& pCityManager, CMenuManagerCity* pMenuManagerCity,
                                            CBuildingBuilder* pBuildingBuilder, CRoadBuilder* pRoadBuilder,
                                            CPlayerDataProgressManager& pProgressManager,
                                            CCityBuildingBatcher* pBuildingBatcher) {
    nameTagManager = &pNameTagManager;
    cityManager = &pCityManager;
    menuManagerCity = pMenuManagerCity;
    buildingBuilder = pBuildingBuilder;
    roadBuilder = pRoadBuilder;
    progressManager = &pProgressManager;
    buildingBatcher = pBuildingBatcher;
    bundles = CityBundles();
}

void CCityVehicleBuildingManager::Init() {
    // The buildings are registered before any listener is added, so the first event already finds
    // a filled map.
    InitVehicleBuildings();
    cityManager->OnBuildingUpgradeStateChange.AddListener(this, &CCityVehicleBuildingManager::UpdateBuildingUpgrade);
    cityManager->OnBuildingLevelUpClaim.AddListener(this, &CCityVehicleBuildingManager::OnBuildingLevelUpClaim);
    progressManager->OnLevelChanged.AddListener(this, &CCityVehicleBuildingManager::OnLevelChanged);
    if (menuManagerCity)
        menuManagerCity->OnMenuClosedCallback.AddListener(this, &CCityVehicleBuildingManager::OnMenuClosed);
}

void CCityVehicleBuildingManager::Dispose() {
    // The checks let this run even when Construct never did, as the pointers then still hold their
    // null defaults. Each removal names the same method that Init added, so the two lists have to
    // change together.
    if (cityManager) {
        cityManager->OnBuildingUpgradeStateChange.RemoveListener(this,
                                                                 &CCityVehicleBuildingManager::UpdateBuildingUpgrade);
        cityManager->OnBuildingLevelUpClaim.RemoveListener(this, &CCityVehicleBuildingManager::OnBuildingLevelUpClaim);
    }
    if (progressManager)
        progressManager->OnLevelChanged.RemoveListener(this, &CCityVehicleBuildingManager::OnLevelChanged);
    if (menuManagerCity)
        menuManagerCity->OnMenuClosedCallback.RemoveListener(this, &CCityVehicleBuildingManager::OnMenuClosed);
}

void CCityVehicleBuildingManager::InitVehicleBuildings() {
    for (const Ref<CCityVehicleBuildingBase>& building : vehicleBuildingData) {
        if (!building)
            continue;
        const ECityBuildingId id = building->cityBuildingId;
        // The first building of a kind wins. A second one is logged and skipped before its Init,
        // so it gets neither this manager nor a uid, and no event reaches it.
        if (vehicleBuildings.contains(id)) {
            OrvelEngine::CDebug::LogError(fmt::format("Vehicle building {0} is already present", EnumName(id)));
            continue;
        }
        // The building gets its uid here, once. The uid is 0 when the player has no record of that
        // kind yet.
        building->Init(*this, GetVehicleBuildingUid(id));
        vehicleBuildings[id] = building;
    }
}

void CCityVehicleBuildingManager::OnCityGameModeEnabled() {
    for (const auto& [id, building] : vehicleBuildings)
        if (building)
            building->OnCityGameModeEnabled();
}

void CCityVehicleBuildingManager::OnCityGameModeDisabled() {
    for (const auto& [id, building] : vehicleBuildings)
        if (building)
            building->OnCityGameModeDisabled();
}

void CCityVehicleBuildingManager::EnableNameTags() {
    for (const auto& [id, building] : vehicleBuildings)
        if (building)
            building->EnableNameTag();
}

void CCityVehicleBuildingManager::DisableNameTags() {
    for (const auto& [id, building] : vehicleBuildings)
        if (building)
            building->DisableNameTag();
}

int CCityVehicleBuildingManager::GetVehicleBuildingUid(ECityBuildingId cityBuildingId) const {
    // The last record of the kind, as the city manager finds it.
    const CPlayerDataBuildingDecorator* const record = cityManager->GetBuilding(cityBuildingId);
    // 0 stands for "no record".
    return record ? record->Building->BuildingId : 0;
}

CCityVehicleBuildingBase* CCityVehicleBuildingManager::GetVehicleBuilding(ECityBuildingId cityBuildingId) const {
    const auto found = vehicleBuildings.find(cityBuildingId);
    // Null for a kind that was not registered. The event handlers below depend on this: the city
    // manager also reports ordinary buildings, and their records simply find nothing here.
    return found == vehicleBuildings.end() ? nullptr : found->second.Get();
}

bool CCityVehicleBuildingManager::IsCityAvailable() const {
    // At level 11 this is false, at 12 and above true; before Construct it is false as well.
    return progressManager && progressManager->Level() >= CityUnlockLevel;
}

bool CCityVehicleBuildingManager::IsBuildingMode() const {
    // Either builder is enough, and a builder that was not supplied counts as inactive.
    return (buildingBuilder && buildingBuilder->IsActive()) || (roadBuilder && roadBuilder->IsActive());
}

void CCityVehicleBuildingManager::UpdateBuildingUpgrade(CPlayerDataBuildingDecorator& record) {
    if (CCityVehicleBuildingBase* const building = GetVehicleBuilding(record.Building->CityBuildingId))
        building->UpdateUpgrade(record);
}

void CCityVehicleBuildingManager::OnBuildingLevelUpClaim(CPlayerDataBuildingDecorator& record) {
    if (CCityVehicleBuildingBase* const building = GetVehicleBuilding(record.Building->CityBuildingId)) {
        // The model change and the sound belong to the hubs alone; a claim on an ordinary building
        // skips both and goes on to the tag refresh below.
        building->OnLevelUpClaim();
        PlayCitySound(EAudioSound::BuildingUpgrade);
    }
    // Any claim, also an ordinary building's, may change what the others' tags say (builders, resources).
    EnableNameTags();
}

void CCityVehicleBuildingManager::OnMenuClosed([[maybe_unused]] OrvelEngine::CMenuBase& menu) {
    // Which menu closed does not matter: the tags are refreshed after any of them.
    EnableNameTags();
}

void CCityVehicleBuildingManager::OnLevelChanged(int level) {
    // Only the step to level 12 refreshes the tags; a change to level 11 or 20, for example, does
    // nothing here.
    if (level == CityUnlockLevel)
        EnableNameTags();
}

}  // namespace Brinmoor
