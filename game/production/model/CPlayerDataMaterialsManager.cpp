/*
 * Keeps the player's stock of materials, works out how much the warehouse holds, and tracks which
 * world buildings are still locked. A player's action is checked first, then predicted in the
 * local copy with its events raised, and then sent to the server as a hit. The answer is written
 * later through `UpdateMaterial` or `UpdateMaterials` as remote data, so reads such as `GetAmount`
 * show the prediction without waiting for it. Stock changes made by the player all pass through
 * `AddMaterial`, which raises the change event. `Construct` has to run before `Initialize` and
 * before any request, since the stored peers are used from then on.
 */
#include "game/production/model/CPlayerDataMaterialsManager.h"

#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/model/CServerHits.h"
#include "game/services/model/CAnalytics.h"
#include "platform/base/Log.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/game/CConfigStaticProfile.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/rewards/CConfigStaticAds.h"

#include <algorithm>

namespace Brinmoor {

using namespace ServerData;

// The references are required and later used without a test. The pointers may be null: without
// `adsAllowance` advert offers are refused, without `warehousePeers` there is no capacity bonus
// and no population requirement, and without `storyContracts` reward buildings start locked.
void CPlayerDataMaterialsManager::Construct(CServerHits& serverHits, CPlayerDataCurrencyManager& currencyManager,
                                            CPlayerDataProfileManager& profileManager, CModifiedDataHandler& handler,
                                            IChallengesProgress* challengesProgress,
                                            IStoryContractsFinished* storyContracts, IAdsAllowance* adsAllowance,
                                            IWarehousePeers* warehousePeers) {
    hits = &serverHits;
    currencies = &currencyManager;
    profile = &profileManager;
    modifiedDataHandler = &handler;
    challenges = challengesProgress;
    stories = storyContracts;
    ads = adsAllowance;
    warehouse = warehousePeers;
}

void CPlayerDataMaterialsManager::Initialize() {
    InitLockedWorldBuildings();
}

// Goes through the final rewards of the story contracts, so that each building given as a reward
// has a record saying whether it is locked. `IsWorldBuildingLocked` depends on these records. A
// finished contract goes through `UnlockWorldBuilding`, so its event is raised during
// initialization too.
void CPlayerDataMaterialsManager::InitLockedWorldBuildings() {
    for (const CConfigStaticStoryContractFinalReward* reward : CConfigStatic::StoryContracts().GetAllFinalRewards()) {
        if (reward->WorldBuilding == EWorldBuildingId::None)
            continue;
        if (stories && stories->IsStoryContractFinished(reward->StoryContract))
            UnlockWorldBuilding(reward->WorldBuilding);
        else
            data->AddWorldBuilding(reward->WorldBuilding, false);
    }
}

void CPlayerDataMaterialsManager::Dispose() {
    OnMaterialChanged.Dispose();
    OnWarehouseUpgrade.Dispose();
}

// The pointers lead to the records inside the collection, not to copies, so they must not outlive
// those records. Records with an amount of 0 are included.
std::vector<const CMaterialItem*> CPlayerDataMaterialsManager::GetAllMaterials() const {
    std::vector<const CMaterialItem*> all;
    for (const auto& [id, material] : data->MaterialsOwned.Collection)
        all.push_back(&material);
    return all;
}

int CPlayerDataMaterialsManager::GetAmount(EMaterialId id) const {
    const CMaterialItem* owned = data->GetOwnedMaterial(id);
    return owned ? owned->Amount.LocalValue : 0;
}

int CPlayerDataMaterialsManager::GetTotalMaterialsAmount() const {
    // Summed in 64 bits and cut to the `int` range at the end: two records of 2,000,000,000 make
    // 4,000,000,000, which is returned as 2,147,483,647 instead of overflowing.
    int64_t total = 0;
    for (const auto& [id, material] : data->MaterialsOwned.Collection)
        total += material.Amount.LocalValue;
    return static_cast<int>(std::min<int64_t>(total, INT32_MAX));
}

// Takes the row of the current level or, failing that, the nearest lower one. With rows up to 10
// and a warehouse at level 12, it finds nothing for 12 and 11 and returns the capacity of 10. The
// result is 0 when no row exists down to level 0.
int CPlayerDataMaterialsManager::WarehouseMaxCapacityWithoutBonuses() const {
    const CConfigStaticProfile& config = CConfigStatic::Profile();
    if (const CConfigStaticWarehouseLevelInfo* row = config.GetWarehouseLevelInfo(profile->WarehouseLevel()))
        return row->Capacity;
    // Beyond the table the warehouse keeps the size of its last row.
    for (int level = profile->WarehouseLevel() - 1; level >= 0; --level)
        if (const CConfigStaticWarehouseLevelInfo* row = config.GetWarehouseLevelInfo(level))
            return row->Capacity;
    return 0;
}

int CPlayerDataMaterialsManager::WarehouseMaxCapacity() const {
    return WarehouseMaxCapacityWithoutBonuses() + (warehouse ? warehouse->LeagueWarehouseCapacityBonus() : 0);
}

// `AddMaterial` does not check capacity, so the stock may exceed it. With a capacity of 100 and
// 120 materials held, this gives 0 rather than -20.
int CPlayerDataMaterialsManager::GetWarehouseSpaceLeft() const {
    return std::max(WarehouseMaxCapacity() - GetTotalMaterialsAmount(), 0);
}

const CWorldBuildingItem* CPlayerDataMaterialsManager::GetWorldBuilding(EWorldBuildingId id) const {
    const auto found = data->WorldBuildings.Collection.find(id);
    return found != data->WorldBuildings.Collection.end() ? &found->second : nullptr;
}

// A building without a record counts as not locked, so the answer is meaningful only after
// `Initialize`.
bool CPlayerDataMaterialsManager::IsWorldBuildingLocked(EWorldBuildingId id) const {
    const CWorldBuildingItem* building = GetWorldBuilding(id);
    return building && !building->IsUnlocked.LocalValue;
}

CMaterialItemDto CPlayerDataMaterialsManager::GetMaterialDto(EMaterialId id) const {
    return {id, GetAmount(id)};
}

// Gives one entry per id in the order asked, repeats included; a material the player does not own
// appears with amount 0.
std::vector<CMaterialItemDto> CPlayerDataMaterialsManager::GetMaterialsDto(std::span<const EMaterialId> ids) const {
    std::vector<CMaterialItemDto> dtos;
    for (const EMaterialId id : ids)
        dtos.push_back(GetMaterialDto(id));
    return dtos;
}

// Tests the row of the next level against the local stock. With `specialItemsOnly`, ordinary
// materials, population and price are all ignored. At the last level it returns false because
// there is nothing to require, so false alone does not mean that an upgrade is possible.
bool CPlayerDataMaterialsManager::HasMissingRequirementsToUpgradeWarehouse(bool specialItemsOnly) {
    const CConfigStaticWarehouseLevelInfo* row =
        CConfigStatic::Profile().GetWarehouseLevelInfo(profile->WarehouseLevel() + 1);
    if (!row)
        return false;
    const CConfigStaticMaterials& materials = CConfigStatic::Materials();
    for (const SMaterial& needed : row->MaterialsNeeded) {
        if (specialItemsOnly && !materials.IsMaterialSpecialItemType(needed.Id))
            continue;
        if (!HaveMaterial(needed))
            return true;
    }
    if (specialItemsOnly)
        return false;
    if (warehouse && warehouse->Population() < row->PopulationNeeded)
        return true;
    return !currencies->HaveCurrency({ECurrency::SoftCurrency, row->Price});
}

// A negative amount takes materials away. Nothing here checks that the player has enough, so
// callers must do so first, as `DestroyMaterial` and `RequestUpgradeWarehouse` do. Only the local
// copy changes.
void CPlayerDataMaterialsManager::AddMaterial(EMaterialId id, int amount, CParticleSource particleSource) {
    data->AddMaterial(id, amount, EPlayerDataType::Local);
    if (amount == 0)
        return;
    // The lower bound keeps spending, which comes in as a negative amount, from counting as
    // challenge progress.
    if (amount >= 1 && CConfigStaticMaterials::IsTwoStarsEvolutionMaterial(id) && challenges)
        challenges->AddChallengeProgress(EChallengeId::GetTwoStarEvolutionItem, amount);
    OnMaterialChanged.Invoke({id, amount, particleSource});
}

void CPlayerDataMaterialsManager::UnlockWorldBuilding(EWorldBuildingId id) {
    data->AddWorldBuilding(id, true);
    OnWorldBuildingUnlocked.Invoke(id);
}

void CPlayerDataMaterialsManager::NotifyUpgradeWarehouse() {
    if (challenges)
        challenges->AddChallengeProgress(EChallengeId::UpgradeWarehouse, 1);
    OnWarehouseUpgrade.Invoke();
    if (warehouse)
        warehouse->UpdateSpecialTasks();
}

// Pays with an advert or with hard currency, then adds the material locally and tells the server.
// Both refusals return before anything has changed.
EMaterialsErrorState CPlayerDataMaterialsManager::RequestBuyMaterialForHc(EMaterialId material, int amount,
                                                                          CParticleSource materialSourceTransform,
                                                                          bool forAd,
                                                                          CParticleSource spendMoneyTransform) {
    const CConfigStaticMaterials& materials = CConfigStatic::Materials();
    // Stays `None` for a purchase with currency, and is sent that way in the request's record.
    EAdType adType = EAdType::None;
    if (forAd) {
        // A special item has an advert of its own kind; other materials, including those missing
        // from the config, share the `BuyMaterial` one.
        const CConfigStaticMaterialItem* item = materials.GetMaterial(material);
        const ESpecialItemType special = item ? item->SpecialItemType : ESpecialItemType::None;
        adType = special != ESpecialItemType::None ? CConfigStatic::Ads().GetAdForSpecialItem(special)
                                                   : EAdType::BuyMaterial;
        // An advert without a record is not available.
        if (!ads || !ads->AdNextUseTime(adType))
            return EMaterialsErrorState::None;
        ads->MarkAdUsed(adType);
    } else {
        const int price = materials.MissingMaterialPrice(material, amount);
        if (!currencies->HaveCurrency({ECurrency::HardCurrency, price})) {
            Platform::Log::Error("Not enough hard currency");
            return EMaterialsErrorState::NotEnoughCurrency;
        }
        currencies->SpendCurrency(ECurrency::HardCurrency, price, spendMoneyTransform);
    }
    AddMaterial(material, amount, materialSourceTransform);
    CHitBuyMaterialRequest request;
    request.Records.push_back({material, amount, adType});
    hits->Hit(std::move(request), false)
        .SuccessCallback({this, &CPlayerDataMaterialsManager::OnBuyMaterialResponse})
        .Go();
    return EMaterialsErrorState::EverythingOk;
}

void CPlayerDataMaterialsManager::OnBuyMaterialResponse(const CHitBuyMaterialResponse& response) {
    // The rest of the answer is applied only if the handler accepts its delta; otherwise materials
    // and adverts stay as they were.
    if (!modifiedDataHandler->SyncData(response.Currencies))
        return;
    for (const CMaterialItemDto& material : response.ModifiedMaterials)
        UpdateMaterial(material, EPlayerDataType::Remote);
    if (ads)
        ads->SyncAds(response.RemainingAdsComplement, EPlayerDataType::All);
}

// One advert gives exactly one item. False means that nothing was changed or sent.
bool CPlayerDataMaterialsManager::TryBuySpecialItemForAd(EMaterialId material, EAdType adType, CParticleSource source) {
    if (!ads || !ads->AdNextUseTime(adType))
        return false;
    ads->MarkAdUsed(adType);
    AddMaterial(material, 1, source);
    CHitBuySpecialItemForAdRequest request;
    request.MaterialId = material;
    request.AdType = adType;
    hits->Hit(std::move(request), false).SyncCallback(this, *modifiedDataHandler).Go();
    return true;
}

EWarehouseUpgradeResult CPlayerDataMaterialsManager::RequestUpgradeWarehouse(const std::function<void()>& onPredicted) {
    // The row is fetched before the level rises, so both the check and the payment use the level
    // being bought: at level 4 they use row 5. Looking it up again after the increase would give
    // row 6.
    const CConfigStaticWarehouseLevelInfo* next =
        CConfigStatic::Profile().GetWarehouseLevelInfo(profile->WarehouseLevel() + 1);
    if (!next)
        return EWarehouseUpgradeResult::MaxLevelReached;
    if (HasMissingRequirementsToUpgradeWarehouse(false))
        return EWarehouseUpgradeResult::MissingRequirements;
    currencies->SpendCurrency(ECurrency::SoftCurrency, next->Price);
    for (const SMaterial& needed : next->MaterialsNeeded)
        AddMaterial(needed.Id, -needed.Value);
    profile->IncreaseWarehouseLevel(1, true);
    // Runs once the cost and the new level are in place, but before the upgrade event is raised
    // and the request is sent.
    if (onPredicted)
        onPredicted();
    NotifyUpgradeWarehouse();
    CHitWarehouseUpgradeRequest request;
    request.UpgradeCounts = 1;
    hits->Hit(std::move(request), false)
        .SuccessCallback({this, &CPlayerDataMaterialsManager::OnWarehouseUpgradeResponse})
        .Go();
    return EWarehouseUpgradeResult::EverythingOk;
}

void CPlayerDataMaterialsManager::OnWarehouseUpgradeResponse(const CHitWarehouseUpgradeResponse& response) {
    // The server sends the resulting level rather than an increase, so it replaces the predicted
    // one instead of adding to it.
    if (modifiedDataHandler->SyncData(response.Currencies))
        profile->SetWarehouseLevel(response.NewLevel, false);
}

bool CPlayerDataMaterialsManager::DestroyMaterial(EMaterialId material, int amount) {
    // An amount below 1 must be refused because it is negated below: -3 would add three materials.
    // The second test keeps the stock from going below zero.
    if (amount < 1 || GetAmount(material) < amount)
        return false;
    AddMaterial(material, -amount);
    if (warehouse)
        warehouse->CountDestroyedMaterial(amount);
    CAnalytics::DestroyMaterial(material, amount);
    CHitDestroyMaterialRequest request;
    request.Records.push_back({.Material = material, .Amount = amount});
    hits->Hit(std::move(request), false)
        .SuccessCallback({this, &CPlayerDataMaterialsManager::OnDestroyMaterialResponse})
        .Go();
    return true;
}

void CPlayerDataMaterialsManager::OnDestroyMaterialResponse(const CHitDestroyMaterialResponse& response) {
    // Materials are written before the delta is synchronized and do not depend on its result,
    // unlike in the answer to a purchase.
    UpdateMaterials(response.ModifiedMaterials, {}, EPlayerDataType::Remote);
    (void)modifiedDataHandler->SyncData(response.ModifiedDataDto);
}

// Creates the record if the server names a material that has none yet.
void CPlayerDataMaterialsManager::UpdateMaterial(const CMaterialItemDto& dto, EPlayerDataType dataType) {
    data->GetMaterialOrCreate(dto.Id).UpdateData(dto, dataType);
}

void CPlayerDataMaterialsManager::UpdateMaterials(std::span<const CMaterialItemDto> materials,
                                                  std::span<const CWorldBuildingItemDto> modifiedWorldBuildings,
                                                  EPlayerDataType dataType,
                                                  std::span<const SModifiedMaterial> analyticsRecords) {
    for (const CMaterialItemDto& material : materials)
        UpdateMaterial(material, dataType);
    // Comes after the loop above so that the amount reported is the server's new one. Local
    // updates are not reported.
    if (dataType == EPlayerDataType::Remote)
        for (const SModifiedMaterial& change : analyticsRecords)
            CAnalytics::MaterialChanged(change.MaterialDiff.Id,
                                        data->GetMaterialOrCreate(change.MaterialDiff.Id).Amount.ServerValue,
                                        change.MaterialDiff.Value, change.ModificationSource);
    for (const CWorldBuildingItemDto& building : modifiedWorldBuildings) {
        const auto found = data->WorldBuildings.Collection.find(building.Id);
        // Unlike materials, buildings are not created here: an unknown one is logged and skipped,
        // and the remaining ones are still updated.
        if (found == data->WorldBuildings.Collection.end()) {
            Platform::Log::Error("World Building: {0} not found", building.Id);
            continue;
        }
        found->second.UpdateData(building, dataType);
    }
}

void CPlayerDataMaterialsManager::SyncModifiedData(const CModifiedDataDto& delta) {
    UpdateMaterials(delta.Materials.Collection, delta.ModifiedWorldBuildings, EPlayerDataType::Remote,
                    delta.AnalyticsMaterialsData);
}

}  // namespace Brinmoor
