/*
 * Keeps the register of the buildings standing in the city, by corner cell and by uid, and passes
 * the city's events on to them. Construct stores the services, Init then hooks up the listeners,
 * and Dispose unhooks them and empties the register. AddBuilding and RemoveBuilding keep the two
 * maps in step, and the event handlers find their buildings there. Road changes arrive as two
 * events: one refreshes the buildings in the scene, the other writes the result into the player's
 * records. Upgrades, closed menus and one particular level refresh the name tags.
 */
#include "game/city/scene/buildings/CCityBuildingManager.h"

#include "engine/base/CDebug.h"
#include "engine/ui/CMenuBase.h"
#include "game/city/model/CPlayerDataCity.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/scene/CCityServices.h"
#include "game/city/scene/builder/CBuildingBuilder.h"
#include "game/city/scene/buildings/CCityBuildingBase.h"
#include "game/city/scene/packages/CCityBuildingPackageManager.h"
#include "game/city/scene/roads/CCityRoadManager.h"
#include "game/city/scene/roads/CRoadBuilder.h"
#include "game/core/base/CObjectList.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/scene/NotBuiltYet.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CModeSteps.h"
#include "game/ui/nametags/CUiNameTagBase.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "platform/render/Material.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/RectTransform.h"

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::CDebug;

DEFINE_COMPONENT(CCityBuildingManager)

SCENE_OBJECT(City, CCityBuildingManager, ICityBuildings);
MODE_STEP(City, Initialize, CCityBuildingManager, Init);
MODE_STEP(City, Enabled, CCityBuildingManager, OnCityGameModeEnabled);
MODE_STEP(City, Disabled, CCityBuildingManager, OnCityGameModeDisabled);
MODE_STEP(City, Dispose, CCityBuildingManager, Dispose);

CCityBuildingManager::CCityBuildingManager() {
    cityBuildings.reserve(BufferSize);
    cityBuildingsId.reserve(BufferSize);
}

// The two data managers come as references; the rest are pointers that may be null, and the
// methods here that use them test them first.
void CCityBuildingManager::Construct(CPlayerDataCityManager& pCityManager, CPlayerDataProgressManager& pProgressManager,
                                     CBuildingBuilder* pBuildingBuilder, CMenuManagerGlobal* pMenuManagerGlobal,
                                     CInputController* pInputController, CRoadBuilder* pRoadBuilder,
                                     CCityBuildingBatcher* pBuildingBatcher, CCityRoadManager* pRoadManager,
                                     CUiNameTagManagerCity* pNameTagManager, CMenuManagerCity* pMenuManagerCity,
                                     CCameraController* pCameraController, CPlayerDataProfileManager* pProfileManager,
                                     CPlayerDataEvolutionManager* pEvolutionManager, CUiBuildingHammer* pBuildingHammer,
                                     CGameModeControllerCity* pControllerCity) {
    cityManager = &pCityManager;
    progressManager = &pProgressManager;
    buildingBuilder = pBuildingBuilder;
    menuManagerGlobal = pMenuManagerGlobal;
    inputController = pInputController;
    roadBuilder = pRoadBuilder;
    buildingBatcher = pBuildingBatcher;
    roadManager = pRoadManager;
    nameTagManager = pNameTagManager;
    menuManagerCity = pMenuManagerCity;
    cameraController = pCameraController;
    profileManager = pProfileManager;
    evolutionManager = pEvolutionManager;
    buildingHammer = pBuildingHammer;
    controllerCity = pControllerCity;
    packageManager = Owner().Get<CCityBuildingPackageManager>();
    // A loader that was given a bundle manager earlier keeps it; the city's bundles only fill the
    // gap.
    if (!buildingLoader.BundleManager())
        buildingLoader.SetBundleManager(CityBundles());
}

// Needs Construct before it, since cityManager and progressManager are used without a check. Each
// listener added here has its removal in Dispose, so the two must change together.
void CCityBuildingManager::Init() {
    if (packageManager)
        packageManager->Init(*this);
    cityManager->OnHighwayConnectionChangeRealtime.AddListener(
        this, &CCityBuildingManager::OnHighwayConnectionChangeRealtime);
    cityManager->OnHighwayConnectionChangeData.AddListener(this, &CCityBuildingManager::OnHighwayConnectionChangeData);
    cityManager->OnBuildingUpgradeStateChange.AddListener(this, &CCityBuildingManager::UpdateBuildingUpgrade);
    cityManager->OnBuildingLevelUpClaim.AddListener(this, &CCityBuildingManager::OnBuildingLevelUpClaim);
    if (menuManagerCity)
        menuManagerCity->OnMenuClosedCallback.AddListener(this, &CCityBuildingManager::OnMenuClosed);
    progressManager->OnLevelChanged.AddListener(this, &CCityBuildingManager::OnLevelChanged);
    cityManager->SetBuildingObjects(this);
}

void CCityBuildingManager::Dispose() {
    if (packageManager)
        packageManager->Dispose();
    // Unlike in Init, the data managers are tested here, so that Dispose can run even if Construct
    // never did.
    if (cityManager) {
        cityManager->OnHighwayConnectionChangeRealtime.RemoveListenersOf(*this);
        cityManager->OnHighwayConnectionChangeData.RemoveListenersOf(*this);
        cityManager->OnBuildingUpgradeStateChange.RemoveListenersOf(*this);
        cityManager->OnBuildingLevelUpClaim.RemoveListenersOf(*this);
        cityManager->SetBuildingObjects(nullptr);
    }
    if (menuManagerCity)
        menuManagerCity->OnMenuClosedCallback.RemoveListenersOf(*this);
    if (progressManager)
        progressManager->OnLevelChanged.RemoveListenersOf(*this);
    cityBuildings.clear();
    cityBuildingsId.clear();
}

void CCityBuildingManager::OnCityGameModeEnabled() {
    // The loop runs over the map itself, here and in the walks below, so nothing called from it
    // may add or remove a building: that could invalidate the iteration.
    for (const auto& [position, building] : cityBuildings) {
        building->UpdateNameTagInternal();
        building->BuildScaffolding(true);
    }
}

void CCityBuildingManager::OnCityGameModeDisabled() {
    // No entry is dropped here, so OnCityGameModeEnabled finds the same buildings when the mode
    // returns.
    for (const auto& [position, building] : cityBuildings)
        building->Release();
}

void CCityBuildingManager::EnableNameTags() {
    for (const auto& [position, building] : cityBuildings)
        building->UpdateNameTag();
}

void CCityBuildingManager::DisableNameTags() {
    for (const auto& [position, building] : cityBuildings)
        building->DisableNameTag();
}

void CCityBuildingManager::UpdateAllNameTags() {
    for (const auto& [position, building] : cityBuildings)
        building->UpdateNameTag();
}

// The register

CCityBuildingBase* CCityBuildingManager::GetBuilding(int uid) const {
    const auto found = cityBuildingsId.find(uid);
    return found == cityBuildingsId.end() ? nullptr : found->second;
}

// Only the corner cell is a key: a 3 by 2 building with its corner at (4, 0, 7) is found there and
// not at (5, 0, 7), though it covers that cell too.
CCityBuildingBase* CCityBuildingManager::GetBuilding(Int3 gridPosition) const {
    const auto found = cityBuildings.find(gridPosition);
    return found == cityBuildings.end() ? nullptr : found->second;
}

// Both keys are tested before anything changes, so a refused building is logged and otherwise left
// as it was, with no entry in just one map. The caller is not told of the refusal.
void CCityBuildingManager::AddBuilding(CCityBuildingBase& building) {
    const Int3 corner = building.GridPosition();
    if (cityBuildings.contains(corner)) {
        CDebug::LogError(fmt::format("Building {0} is already present on {1}", building.BuildingId(),
                                     fmt::format("({0}, {1}, {2})", corner.x, corner.y, corner.z)));
        return;
    }
    if (cityBuildingsId.contains(building.BuildingUid())) {
        CDebug::LogError(
            fmt::format("Building {0} with Id {1} is already present", building.BuildingId(), building.BuildingUid()));
        return;
    }
    building.Owner().SetParent(&Owner(), Keep::WorldPose);
    // Worked out on joining, so that a new building need not wait for the next road event to learn
    // its connection.
    building.SetHighwayConnection(GetBuildingHighwayConnection(corner, building.Size()));
    cityBuildings.emplace(corner, &building);
    cityBuildingsId.emplace(building.BuildingUid(), &building);
}

// The current corner and uid are tried first. Where they do not lead to this building, the whole
// map is searched for its address: a building added at (4, 0, 7) that now reports (9, 0, 7) still
// loses its old entry. One that was never added changes nothing.
void CCityBuildingManager::RemoveBuilding(CCityBuildingBase& building) {
    // Only this object: another may have come to stand on the corner, or hold the uid, meanwhile.
    if (const auto at = cityBuildings.find(building.GridPosition());
        at != cityBuildings.end() && at->second == &building)
        cityBuildings.erase(at);
    else
        std::erase_if(cityBuildings, [&](const auto& entry) { return entry.second == &building; });
    if (const auto at = cityBuildingsId.find(building.BuildingUid());
        at != cityBuildingsId.end() && at->second == &building)
        cityBuildingsId.erase(at);
    else
        std::erase_if(cityBuildingsId, [&](const auto& entry) { return entry.second == &building; });
}

// The highway

bool CCityBuildingManager::GetBuildingHighwayConnection(Int3 p, Int2 size) const {
    if (!roadManager)
        return false;
    // The cells along the two sides that face z; size.y is measured along z. For corner (4, 0, 7)
    // and size (3, 2) these are x 4 to 6, at z 6 and z 9.
    for (int i = 0; i < size.x; ++i)
        if (roadManager->IsConnectedToHighway({p.x + i, p.y, p.z - 1}) ||
            roadManager->IsConnectedToHighway({p.x + i, p.y, p.z + size.y}))
            return true;
    // The two sides that face x: for the same building z 7 and 8, at x 3 and x 7. The four cells
    // that touch it only diagonally are asked in neither loop.
    for (int j = 0; j < size.y; ++j)
        if (roadManager->IsConnectedToHighway({p.x - 1, p.y, p.z + j}) ||
            roadManager->IsConnectedToHighway({p.x + size.x, p.y, p.z + j}))
            return true;
    return false;
}

// Works from the roads as they are now and changes only the building in the scene; the player's
// record waits for UpdateBuildingHighwayConnectionData.
void CCityBuildingManager::UpdateBuildingHighwayConnectionRealtime(CCityBuildingBase& building) {
    building.SetHighwayConnection(GetBuildingHighwayConnection(building.GridPosition(), building.Size()));
    building.UpdateNameTag();
}

// Copies the state the building reports and asks no road, so it relies on the realtime update
// having run before it.
void CCityBuildingManager::UpdateBuildingHighwayConnectionData(CCityBuildingBase& building) {
    CPlayerDataBuildingDecorator* const record = cityManager->GetBuilding(building.BuildingUid());
    if (!record)
        return;
    // Read before UpdateData writes the new value; read afterwards, it would hide the change and
    // the bonuses would not be worked out again.
    const bool before = record->Building->IsConnectedToHighway.LocalValue;
    record->Building->UpdateData(building.IsConnectedToHighway(), EPlayerDataType::Local);
    if (before != building.IsConnectedToHighway())
        cityManager->ProcessBuildingBonuses(*record->Building, cityManager->Now());
}

void CCityBuildingManager::OnHighwayConnectionChangeRealtime() {
    for (const auto& [position, building] : cityBuildings)
        UpdateBuildingHighwayConnectionRealtime(*building);
}

void CCityBuildingManager::OnHighwayConnectionChangeData() {
    for (const auto& [position, building] : cityBuildings)
        UpdateBuildingHighwayConnectionData(*building);
}

// The values go on the construction material itself and not on a single building, so whatever
// draws with that material shares them. Without a material the call does nothing.
void CCityBuildingManager::SetShaderUniforms(Vec3 vertexDeltaMovement, float intensity) {
    if (!constructionMaterial)
        return;
    constructionMaterial->SetVector(shaderObjectMovementId, Vec4(vertexDeltaMovement, 0));
    constructionMaterial->SetFloat(shaderObjectMovementIntensityId, intensity);
}

// Upgrades

void CCityBuildingManager::UpdateBuildingUpgrade(CPlayerDataBuildingDecorator& record) {
    // The record's BuildingId is looked up as a uid, the key that BuildingUid() gave in
    // AddBuilding, and not as the scene building's own BuildingId().
    if (CCityBuildingBase* const building = GetBuilding(record.Building->BuildingId))
        building->UpdateUpgrade(record);
    UpdateAllNameTags();
}

void CCityBuildingManager::OnBuildingLevelUpClaim(CPlayerDataBuildingDecorator& record) {
    if (CCityBuildingBase* const building = GetBuilding(record.Building->BuildingId)) {
        building->OnLevelUpClaim();
        PlayCitySound(EAudioSound::BuildingUpgrade);
        if (buildingBuilder)
            buildingBuilder->PlayParticleSystem(EBuildingParticleType::Upgrade, *building);
    }
    UpdateAllNameTags();
}

void CCityBuildingManager::OnMenuClosed([[maybe_unused]] OrvelEngine::CMenuBase& menu) {
    UpdateAllNameTags();
}

void CCityBuildingManager::OnLevelChanged(int level) {
    // Only the change that lands on this level refreshes the tags; others leave them as they are.
    if (level == CUiNameTagManagerCity::CityUnlockLevel)
        UpdateAllNameTags();
}

// Menus

void CCityBuildingManager::OpenBuildingUpgradeMenu([[maybe_unused]] int uid) {
    PlayCitySound(EAudioSound::ButtonDefault);
    NotBuiltYet("building upgrade menu");
}

void CCityBuildingManager::OpenCityHallMenu() {
    PlayCitySound(EAudioSound::ButtonDefault);
    NotBuiltYet("city hall menu");
}

void CCityBuildingManager::OpenWarehouseMenu() {
    PlayCitySound(EAudioSound::ButtonDefault);
    if (menuManagerGlobal)
        menuManagerGlobal->Open<SOpenWarehouseMenu>(false);
}

void CCityBuildingManager::OpenWorkshopMenu([[maybe_unused]] int uid) {
    PlayCitySound(EAudioSound::ButtonDefault);
    NotBuiltYet("workshop menu");
}

std::optional<Rect> CCityBuildingManager::GetBuildingNametagRectTransform(int uid) const {
    const CCityBuildingBase* const building = GetBuilding(uid);
    if (!building || !nameTagManager)
        return std::nullopt;
    // The state tag goes before the approval tag. An id for which the manager has no tag is passed
    // over, so the second can still answer; when neither does, there is no rectangle.
    for (const std::optional<int> id : {building->StateNameTagId(), building->approvalNameTagId})
        if (id)
            if (const CUiNameTagBase* const tag = nameTagManager->GetNameTag(*id))
                return tag->RectTransform().GetRect();
    return std::nullopt;
}

void CCityBuildingManager::TapBuilding(int uid) {
    if (CCityBuildingBase* const building = GetBuilding(uid))
        building->OnPointerClick();
}

void CCityBuildingManager::TryClaimPackage(int uid, std::optional<Rect> sourceRect) {
    if (packageManager)
        packageManager->TryClaimPackage(uid, sourceRect);
}

void CCityBuildingManager::TryClaimPackage(int uid, [[maybe_unused]] Vec3 worldPoint, std::optional<Rect> sourceRect) {
    TryClaimPackage(uid, sourceRect);
}

std::string CCityBuildingManager::DescribeObject(int uid) const {
    const CCityBuildingBase* const building = GetBuilding(uid);
    return building ? building->Owner().Path() : std::string();
}

bool CCityBuildingManager::IsBuildingMode() const {
    // Either builder is enough, and one that is missing counts as inactive.
    return (buildingBuilder && buildingBuilder->IsActive()) || (roadBuilder && roadBuilder->IsActive());
}

}  // namespace Brinmoor
