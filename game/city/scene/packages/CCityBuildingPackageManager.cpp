/*
 * Tracks when each economy building's next package is due and whether it can be taken now. Init
 * and OnBuildingAdded fill the table, OnUpdate recomputes the flags at intervals, and a claim
 * clears the flag and moves the due time before the city manager is told. A tap claims one
 * building or, once enough economy buildings exist, an area walked in a spiral from it. An area
 * claim gathers its result in member lists shared with ClaimInArea and emptied at the end, so such
 * claims must not overlap.
 */
#include "game/city/scene/packages/CCityBuildingPackageManager.h"

#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/scene/CCityServices.h"
#include "game/city/scene/buildings/CCityBuildingBase.h"
#include "game/city/scene/buildings/CCityBuildingManager.h"
#include "game/city/scene/grid/CCityGrid.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/ui/effects/CPulseController.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/RectTransform.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/rules/CCityEconomy.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using ServerData::EBuildingReward;
using Config = ServerData::CConfigStaticCityBuildings;
// The client's wait is the table's, which the server checks a claim against.
static_assert(CCityBuildingPackageManager::WaitingTime == Config::PackageWaitingDuration);
using ServerData::ECityBuildingType;

DEFINE_COMPONENT(CCityBuildingPackageManager)

void CCityBuildingPackageManager::Construct(CPlayerDataCityManager& pCityManager,
                                            CPlayerDataMaterialsManager& pMaterialManager, CCityGrid& pCityGrid,
                                            CPlayerDataProgressManager& pProgressManager,
                                            CPulseController* pPulseController,
                                            CUiNameTagManagerCity* pNameTagManager) {
    cityManager = &pCityManager;
    materialManager = &pMaterialManager;
    cityGrid = &pCityGrid;
    progressManager = &pProgressManager;
    pulseController = pPulseController;
    nameTagManager = pNameTagManager;
    buildingsWithMaterials.reserve(100);
    packageBuildingIds.reserve(100);
    packageBuildingMaterials.reserve(100);
}

void CCityBuildingPackageManager::Init(CCityBuildingManager& pBuildingManager) {
    // Set before the first update, since UpdateNameTag finds the placed building through it.
    buildingManager = &pBuildingManager;
    time = 0;
    for (const std::unique_ptr<CPlayerDataBuildingDecorator>& record : cityManager->BuildingsList())
        AddBuilding(*record);
    UpdateBuildingPackages();
    cityManager->OnBuildingAdded.AddListener(this, &CCityBuildingPackageManager::AddBuilding);
}

void CCityBuildingPackageManager::Dispose() {
    if (cityManager)
        cityManager->OnBuildingAdded.RemoveListener(this, &CCityBuildingPackageManager::AddBuilding);
}

void CCityBuildingPackageManager::AddBuilding(CPlayerDataBuildingDecorator& record) {
    const CPlayerDataBuilding& building = *record.Building;
    // A building reported twice keeps its first entry, so a running wait is not reset.
    if (building.Type() != ECityBuildingType::Economy || buildingPackages.Contains(building.BuildingId))
        return;
    // Without a PostalPackage bonus the last claim stays 0, and PackageTime is WaitingTime itself.
    // The new entry is unavailable until the next UpdateBuildingPackages looks at the clock and
    // the mail.
    int64_t lastClaim = 0;
    for (const CBuildingBonus& bonus : building.Bonuses.Collection)
        if (bonus.BoostId == EBuildingReward::PostalPackage)
            lastClaim = bonus.LastClaimTime.LocalValue;
    buildingPackages.Add(
        building.BuildingId,
        {.BuildingId = building.BuildingId, .PackageTime = lastClaim + WaitingTime, .IsAvailable = false});
}

void CCityBuildingPackageManager::OnUpdate() {
    // Nothing is known before the building manager starts it.
    if (!buildingManager)
        return;
    time += Time::Delta();
    if (time > SyncDelay) {
        UpdateBuildingPackages();
        time = 0;
    }
}

void CCityBuildingPackageManager::UpdateBuildingPackages() {
    const int64_t now = cityManager->Now();
    for (auto& [uid, data] : buildingPackages) {
        data.IsAvailable = false;
        if (now >= data.PackageTime && GetMaterialCount(uid) >= 1) {
            data.IsAvailable = true;
            UpdateNameTag(uid);
        }
    }
}

bool CCityBuildingPackageManager::IsPackageAvailable(int uid) const {
    // Reads the flag left by the last pass or claim, so the answer can lag behind the clock until
    // the next pass.
    const CBuildingPackageData* data = buildingPackages.Find(uid);
    return data && data->IsAvailable;
}

int CCityBuildingPackageManager::GetBuildingWithAvailablePackage() const {
    for (const auto& [uid, data] : buildingPackages)
        if (data.IsAvailable)
            return uid;
    return 0;
}

int CCityBuildingPackageManager::GetMaterialCount(int uid) const {
    const CPlayerDataBuildingDecorator* record = cityManager->GetBuilding(uid);
    // The shared rule: the mail held now, at most the level's capacity, as the
    // server counts it.
    return record ? ServerData::CCityBuildingRules::CollectablePackages(record->Building->Local(), cityManager->Now())
                  : 0;
}

bool CCityBuildingPackageManager::IsWarehouseFullWith(int materials) const {
    // Exactly full is still allowed: with 95 held and a capacity of 100, 5 materials fit and 6 do
    // not.
    return materialManager->GetTotalMaterialsAmount() + materials > materialManager->WarehouseMaxCapacity();
}

void CCityBuildingPackageManager::TakePackage(CBuildingPackageData& data, int64_t now) {
    data.IsAvailable = false;
    // Without a new due time the next pass could offer the same building again at once.
    data.PackageTime = now + WaitingTime;
}

void CCityBuildingPackageManager::TryClaimPackage(int uid, Ref<RectTransform> sourceRect) {
    CBuildingPackageData* const data = buildingPackages.Find(uid);
    if (!data || !data->IsAvailable)
        return;
    const int materials = GetMaterialCount(uid);
    if (IsWarehouseFullWith(materials)) {
        CUiSimpleTooltip::ShowMain("Generic.WarehouseFull");
        if (pulseController)
            pulseController->Pulse(EPulseTarget::Warehouse);
        return;
    }
    const CCityBuildingBase* const placed = PlacedBuilding(uid);
    // A true result ends the tap here. With false, or for a building that is not placed, the
    // package is claimed alone below.
    if (placed &&
        TryClaimPackageArea(cityManager->GetBuildingCount(ECityBuildingType::Economy), placed->GridPosition()))
        return;
    TakePackage(*data, cityManager->Now());
    PlayCitySound(EAudioSound::Box);
    UpdateNameTag(uid);
    cityManager->ClaimPackage(uid, materials, CParticleSource(sourceRect.Get()));
}

int CCityBuildingPackageManager::AreaSide(int economyCount) {
    // The division drops its remainder before the multiplication, so the side grows in steps. If
    // the step were 10 buildings and the increase 2, 19 buildings would add 2 to the base size and
    // 20 would add 4.
    return economyCount / Config::PackageAreaRequiredEconomyBuildingsForAreaIncrease *
               Config::PackageAreaDeltaIncrease +
           Config::PackageAreaBaseSize;
}

bool CCityBuildingPackageManager::TryClaimPackageArea(int economyCount, Int3 start) {
    if (economyCount < Config::PackageAreaRequiredEconomyBuildings)
        return false;
    // Counts the economy buildings outside the stash; buildingsWithMaterials takes those of them
    // that hold mail, whether or not their wait is over. Both feed the leftover test after the
    // spiral.
    int count = 0;
    for (const std::unique_ptr<CPlayerDataBuildingDecorator>& record : cityManager->BuildingsList()) {
        if (record->Building->Type() != ECityBuildingType::Economy || record->IsInStash())
            continue;
        ++count;
        if (GetMaterialCount(record->Building->BuildingId) >= 1)
            buildingsWithMaterials.push_back(record->Building->BuildingId);
    }
    areaSet.clear();
    areaMaterials = 0;
    areaSource = nullptr;
    int claimed = 0;
    WalkSpiral(start, AreaSide(economyCount), [&](Int3 cell) {
        // A building can cover several cells; insert succeeds only at the first, so a refused
        // building is not tried again during the walk. The cap is tested after the claim, so a
        // building's materials are taken whole or not at all.
        if (const CCityBuildingBase* const building = cityGrid->GetCityBuilding(cell))
            if (areaSet.insert(building->BuildingUid()).second && ClaimInArea(building->BuildingUid()))
                ++claimed;
        return areaMaterials < Config::MaxPackageAreaClaimAmount;
    });
    // When the spiral left only a few, they come too.
    const int withMaterials = static_cast<int>(buildingsWithMaterials.size());
    // The share is of all placed economy buildings, not of those with mail: with 20 placed, 8
    // holding mail and 7 claimed, 1 / 20 = 0.05 is compared. Integer division would give 0 here.
    // Buildings already claimed are still in the list, but ClaimInArea refuses them because
    // TakePackage cleared their flag.
    if (withMaterials >= 1 && count > 0 &&
        static_cast<float>(withMaterials - claimed) / static_cast<float>(count) <=
            Config::PackageAreaLastBuildingClaimParameter)
        for (const int uid : buildingsWithMaterials)
            ClaimInArea(uid);
    PlayCitySound(EAudioSound::Box);
    cityManager->ClaimPackages(packageBuildingIds, packageBuildingMaterials, CParticleSource(areaSource.Get()));
    for (const int uid : packageBuildingIds)
        UpdateNameTag(uid);
    buildingsWithMaterials.clear();
    packageBuildingIds.clear();
    packageBuildingMaterials.clear();
    return true;
}

bool CCityBuildingPackageManager::ClaimInArea(int uid) {
    CBuildingPackageData* const data = buildingPackages.Find(uid);
    if (!data || !data->IsAvailable)
        return false;
    const int materials = GetMaterialCount(uid);
    const CCityBuildingBase* const placed = PlacedBuilding(uid);
    // The materials gathered so far reach the warehouse only with ClaimPackages, so they are added
    // by hand. With 80 held, 15 gathered and a capacity of 100, 6 more are refused and 5 accepted.
    // A refusal leaves the entry unchanged, and a later, smaller one may still fit.
    if (IsWarehouseFullWith(areaMaterials + materials) || !placed || !placed->IsConnectedToHighway())
        return false;
    areaMaterials += materials;
    TakePackage(*data, cityManager->Now());
    // The two lists run in parallel: one index names a building and its materials.
    packageBuildingIds.push_back(uid);
    packageBuildingMaterials.push_back(materials);
    // The particles start from the first claimed building that yields a rect; a null result leaves
    // the choice to the next one.
    if (!areaSource && buildingManager)
        areaSource = buildingManager->GetBuildingNametagRectTransform(uid);
    return true;
}

CCityBuildingBase* CCityBuildingPackageManager::PlacedBuilding(int uid) const {
    return buildingManager ? buildingManager->GetBuilding(uid) : nullptr;
}

void CCityBuildingPackageManager::UpdateNameTag(int uid) const {
    if (CCityBuildingBase* const building = PlacedBuilding(uid))
        building->UpdateNameTag();
}

}  // namespace Brinmoor
