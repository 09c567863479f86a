/*
 * Keeps the player's city on the client: each building record is wrapped in a decorator that runs
 * its upgrade, and the manager finds, places, moves, stashes, upgrades and claims them. An action
 * is applied locally first, then a request goes to the server, whose answer is merged through the
 * modified-data handler and can come back through Sync. Changes that can alter income settle the
 * city hall first and recompute bonuses, population and pollution afterwards. Construct has to run
 * before Initialize, because decorators ask the manager for the time and the timer as soon as they
 * are created.
 */
#include "game/city/model/CPlayerDataCityManager.h"

#include "engine/base/CMath.h"
#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataAds.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataCustomFlags.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/model/CRemoteConfigQuenta.h"
#include "game/core/model/CServerHits.h"
#include "game/services/model/CAnalytics.h"
#include "platform/base/Log.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/protocol/messages/Challenges.h"
#include "serverdata/protocol/messages/City.h"

#include <algorithm>

namespace Brinmoor {

using namespace ServerData;

namespace {

// Can return null for a kind without configuration, so each caller tests the result before reading
// size, type or levels from it.
const CConfigStaticCityBuildingItem* KindOf(ECityBuildingId kind) {
    return CConfigStatic::CityBuildings().GetBuilding(kind);
}

// An empty list means no restriction: with no types given every type passes, otherwise only the
// listed ones.
bool IsAllowedBuildingType(std::span<const ECityBuildingType> allowedTypes, ECityBuildingType type) {
    return allowedTypes.empty() || (std::ranges::find(allowedTypes, type) != std::ranges::end(allowedTypes));
}

}  // namespace

// LevelToClaim starts equal to the stored level, meaning nothing is waiting to be claimed. It is
// read through the member because the parameter has already been moved from. An upgrade stored in
// the record is picked up again at once, before the manager has attached its listener, so the
// status event raised here is not forwarded.
CPlayerDataBuildingDecorator::CPlayerDataBuildingDecorator(std::shared_ptr<CPlayerDataBuilding> building,
                                                           IPlayerDataTimer& timer, CPlayerDataCityManager& manager)
    : Building(std::move(building)), LevelToClaim(Building->Level.LocalValue), timer(&timer), manager(&manager) {
    TryStartUpgrade();
}

int64_t CPlayerDataBuildingDecorator::Now() const {
    return manager->Now();
}

// Vehicle buildings count as connected whatever their stored flag says, so checks that need a
// highway never hold them back.
bool CPlayerDataBuildingDecorator::IsConnectedToHighway() const {
    return Building->Type() == ECityBuildingType::Vehicle || Building->IsConnectedToHighway.LocalValue;
}

// The upgrade also counts as running while a timer is pending, even if the server clock has
// already passed the completion time. It ends for the timer only when FinishUpgrade or a start of
// zero length sets runningTimer to 0.
bool CPlayerDataBuildingDecorator::IsUpgradeRunning() const {
    const std::optional<int64_t>& complete = Building->UpgradeCompleteTime.LocalValue;
    return (complete && *complete > 0 && Now() < *complete) || runningTimer != 0;
}

// Two signs mean a level can be claimed: LevelToClaim is ahead of the stored level, as after a
// finished timer or a speed-up, or the completion time is strictly in the past. With a completion
// time of 500, the second sign holds from 501 on.
bool CPlayerDataBuildingDecorator::IsReadyForLevelUp() const {
    const std::optional<int64_t>& complete = Building->UpgradeCompleteTime.LocalValue;
    return Building->Level.LocalValue < LevelToClaim || (complete && *complete > 0 && *complete < Now());
}

// Looks only at the building's state, its highway and the free builders. Level cap, prices,
// materials and required buildings are checked by the manager's CanUpgradeBuilding.
bool CPlayerDataBuildingDecorator::CanBeUpgraded() const {
    if (IsUpgradeRunning() || IsReadyForLevelUp() || !IsConnectedToHighway())
        return false;
    return manager->GetCurrentlyUpgradingBuildingsCount() < manager->GetMaxActiveBuilders();
}

// Goes negative once the completion time has passed. With no upgrade stored it is minus the
// current time, so a caller must not take any nonzero result for time remaining.
int64_t CPlayerDataBuildingDecorator::BuildingUpgradeSecondsLeft() const {
    return Building->UpgradeCompleteTime.LocalValue.value_or(0) - Now();
}

// The stored level counts from one lower than the displayed one, and an upgrade that is running or
// waiting for its claim already shows the next level. Stored level 3 gives 4 when idle and 5
// during the upgrade.
int CPlayerDataBuildingDecorator::ActiveLevelOnFrontend() const {
    return Building->Level.LocalValue + (IsReadyForLevelUp() || IsUpgradeRunning() ? 2 : 1);
}

// Vehicle buildings have a fixed place given by their kind, so their stored position is ignored.
// Others are centred on their footprint, and a kind without configuration counts as having no
// size.
Platform::Vec3 CPlayerDataBuildingDecorator::CenteredPos() const {
    const CConfigStaticCityBuildingItem* kind = KindOf(Building->CityBuildingId);
    if (kind && kind->Type == ECityBuildingType::Vehicle) {
        const SInt2 place = CConfigStaticCityBuildingsBase::GetVehicleBuildingPosition(Building->CityBuildingId);
        return {static_cast<float>(place.x), 0.0f, static_cast<float>(place.y)};
    }
    const SInt2 size = kind ? kind->Size : SInt2{};
    const SInt2 position = Building->Position2D.LocalValue;
    // The halving is done on integers before the cast, so odd sizes round down: a building 3 cells
    // wide at x = 10 gets its centre at 11, not 11.5.
    return {static_cast<float>(position.x + size.x / 2), 0.0f, static_cast<float>(position.y + size.y / 2)};
}

// A duration below one second sets the completion time to now and starts no timer. In that case
// FinishUpgrade never runs for this start, so a caller that wants the level claimable at once has
// to raise LevelToClaim itself, and do so before the event at the end is raised.
void CPlayerDataBuildingDecorator::StartUpgrade(int durationInSecs) {
    if (durationInSecs < 1) {
        Building->UpgradeCompleteTime.UpdateValue(Now(), EPlayerDataType::Local);
        runningTimer = 0;
    } else {
        Building->UpgradeCompleteTime.UpdateValue(Now() + durationInSecs, EPlayerDataType::Local);
        // Queued timers are not cancelled here. Each gets its own number instead, and only the one
        // matching runningTimer may finish the upgrade. If timer 1 is replaced by timer 2, the
        // callback of 1 finds 2 in runningTimer and does nothing.
        const int generation = ++timersQueued;
        runningTimer = generation;
        timer->AddTimer({this, [this, generation] { FinishUpgrade(generation); }}, static_cast<float>(durationInSecs),
                        false);
    }
    OnUpgradeStatusChanged.Invoke(*this);
}

void CPlayerDataBuildingDecorator::FinishUpgrade(int generation) {
    // A later start or a speed-up has replaced this action.
    if (generation != runningTimer)
        return;
    // Cleared before the event is raised, so that listeners see the upgrade as no longer held open
    // by its timer and the level as claimable.
    runningTimer = 0;
    ++LevelToClaim;
    OnUpgradeStatusChanged.Invoke(*this);
}

// Resumes what the record says when a decorator is created. With a completion time of 1000 and the
// clock at 940, a timer of 60 seconds is started; at 1001 the level is marked as claimable
// directly. At exactly 1000 it goes through StartUpgrade with 0, which starts no timer.
void CPlayerDataBuildingDecorator::TryStartUpgrade() {
    const std::optional<int64_t>& complete = Building->UpgradeCompleteTime.LocalValue;
    if (!complete)
        return;
    const int64_t left = *complete - Now();
    if (left < 0)
        ++LevelToClaim;
    else
        StartUpgrade(static_cast<int>(left));
}

// Raising the stored level catches up with LevelToClaim, and clearing the completion time removes
// the other sign of readiness, so the same upgrade cannot be claimed twice. The player's level is
// recorded because it is part of the seed that chooses the materials of the next upgrade.
void CPlayerDataBuildingDecorator::DoLevelUp() {
    Building->Level.UpdateValue(Building->Level.LocalValue + 1, EPlayerDataType::Local);
    Building->UpgradeCompleteTime.UpdateValue(std::nullopt, EPlayerDataType::Local);
    Building->PlayerLevelWhileBuildingUpgradeBecomesAvailable.UpdateValue(manager->CurrentPlayerLevel(),
                                                                          EPlayerDataType::Local);
}

// Stores addresses only, so the collaborators must outlive their use by this manager. Those passed
// by reference are required and used without a test, while those passed as pointers may be null
// and are tested where they are used.
void CPlayerDataCityManager::Construct(SCollaborators collaborators) {
    hits = &collaborators.hits;
    modifiedData = &collaborators.modifiedData;
    currencies = &collaborators.currencies;
    progress = &collaborators.progress;
    customFlags = &collaborators.customFlags;
    timer = &collaborators.timer;
    materials = collaborators.materials;
    cityHallInputs = collaborators.cityHallInputs;
    weekend = collaborators.weekend;
    challenges = collaborators.challenges;
    storyProgression = collaborators.storyProgression;
    storyTasks = collaborators.storyTasks;
    ads = collaborators.ads;
    sounds = collaborators.sounds;
    if (collaborators.remoteConfig) {
        // Only a configured value of 1 selects Series; another number or no value at all gives
        // SeriesGraphics. Without a remote configuration the variant stays as the data already has
        // it.
        const std::optional<CRemoteConfigValue> value =
            collaborators.remoteConfig->GetValue(ERemoteConfigKey::CityHallAB);
        data->CityHall.Variant =
            value && value->IntValue == 1 ? ECityHallVariant::Series : ECityHallVariant::SeriesGraphics;
    }
}

void CPlayerDataCityManager::Initialize() {
    // Loaded buildings enter the list in reverse order of the stored collection, while ones added
    // later go to the end of both. A collection of A, B gives the list B, A, and adding C gives B,
    // A, C. Searches that return the first or last match depend on this order.
    for (const auto& building : std::views::reverse(data->Buildings.Collection))
        AddBuildingInternal(std::make_unique<CPlayerDataBuildingDecorator>(building, *timer, *this));
    // The -1 stands for no particular building. The initial flag keeps the population that is
    // already there from counting as growth towards the challenge.
    RefreshCityData(-1, true);
    RefreshCityHallCoinState();
}

void CPlayerDataCityManager::Dispose() {
    // The decorators are disposed while they still exist. The dictionary holds plain pointers to
    // them, so it has to be emptied together with the list that owns them.
    for (const auto& decorator : buildingsList)
        decorator->Dispose();
    buildingsList.clear();
    buildingsDict.clear();
    OnPopulationChange.RemoveAllListeners();
    OnPollutionChange.RemoveAllListeners();
    OnCityHallCoinStateChange.RemoveAllListeners();
    OnHighwayConnectionChangeRealtime.RemoveAllListeners();
    OnHighwayConnectionChangeData.RemoveAllListeners();
    OnBuildingUpgradeStateChange.RemoveAllListeners();
    OnBuildingStashChange.RemoveAllListeners();
    OnBuildingLevelUpClaim.RemoveAllListeners();
    OnBuildingAdded.RemoveAllListeners();
    OnBuildingAddedToStash.RemoveAllListeners();
    OnCityLoaded.RemoveAllListeners();
    OnUnseenStashChanged.RemoveAllListeners();
}

// The dictionary takes the raw pointer before ownership moves into the list. That pointer stays
// valid when the list grows, since only the owning pointers are relocated and not the decorators.
// A second building with the same id would take over the dictionary entry.
void CPlayerDataCityManager::AddBuildingInternal(std::unique_ptr<CPlayerDataBuildingDecorator> decorator) {
    decorator->OnUpgradeStatusChanged.AddListener(this, &CPlayerDataCityManager::ForwardUpgradeStatus);
    buildingsDict[decorator->Building->BuildingId] = decorator.get();
    buildingsList.push_back(std::move(decorator));
}

void CPlayerDataCityManager::FinishCityLoading() {
    isCityLoaded = true;
    OnCityLoaded.Invoke();
}

bool CPlayerDataCityManager::IsCityAvailable() const {
    return progress->TutorialStateCityBuilding() == ETutorialStateCityBuilding::Done;
}

int CPlayerDataCityManager::CurrentPlayerLevel() const {
    return progress->Level();
}

// Time comes from the server clock in epoch seconds, not from the device, so completion times and
// cooldowns are compared on the same scale as the server's.
int64_t CPlayerDataCityManager::Now() const {
    return hits->ServerTime().EpochTime;
}

// Null for an unknown id, which the public actions turn into a logged error or a refusal.
CPlayerDataBuildingDecorator* CPlayerDataCityManager::GetBuilding(int uid) const {
    const auto found = buildingsDict.find(uid);
    return found == buildingsDict.end() ? nullptr : found->second;
}

// Searches from the end, so with several buildings of one kind it returns the one added last,
// stashed or not. Required-building checks and the city hall and office lookups therefore see just
// that one.
CPlayerDataBuildingDecorator* CPlayerDataCityManager::GetBuilding(ECityBuildingId kind) const {
    for (const auto& decorator : std::views::reverse(buildingsList))
        if (decorator->Building->CityBuildingId == kind)
            return decorator.get();
    return nullptr;
}

std::vector<CPlayerDataBuildingDecorator*> CPlayerDataCityManager::GetBuildingsById(ECityBuildingId kind) const {
    std::vector<CPlayerDataBuildingDecorator*> found;
    for (const auto& decorator : buildingsList)
        if (decorator->Building->CityBuildingId == kind)
            found.push_back(decorator.get());
    return found;
}

int CPlayerDataCityManager::GetBuildingBuiltCount(ECityBuildingId kind) const {
    return static_cast<int>(GetBuildingsById(kind).size());
}

int CPlayerDataCityManager::GetBuildingCount(ECityBuildingType type) const {
    return static_cast<int>(
        std::ranges::count_if(buildingsList, [type](const auto& b) { return b->Building->Type() == type; }));
}

// Compares the stored level, so an upgrade that is finished but not yet claimed still counts at
// its old level.
int CPlayerDataCityManager::GetUpgradedBuildingsCount(ECityBuildingType type, int minLevel) const {
    return static_cast<int>(std::ranges::count_if(buildingsList, [&](const auto& b) {
        return b->Building->Type() == type && b->Building->Level.LocalValue >= minLevel;
    }));
}

CPlayerDataBuildingDecorator* CPlayerDataCityManager::GetAnyBuildingInProgress() const {
    for (const auto& decorator : buildingsList)
        if (decorator->IsUpgradeRunning())
            return decorator.get();
    return nullptr;
}

// Stashed buildings are passed over even when their level is ready, so a null result does not
// prove that nothing is waiting to be claimed.
CPlayerDataBuildingDecorator*
CPlayerDataCityManager::GetAnyBuildingReadyToClaimLevelUp(std::span<const ECityBuildingType> allowedTypes) const {
    for (const auto& decorator : buildingsList)
        if (decorator->IsReadyForLevelUp() && IsAllowedBuildingType(allowedTypes, decorator->Building->Type()) &&
            !decorator->IsInStash())
            return decorator.get();
    return nullptr;
}

// Finds a building that has levels left and no upgrade running or waiting. It does not look at
// price, materials or highway, so the result may still be refused by CanUpgradeBuilding.
CPlayerDataBuildingDecorator*
CPlayerDataCityManager::GetBuildingForUpgrade(std::span<const ECityBuildingType> allowedTypes,
                                              bool preferableNotInStash) const {
    CPlayerDataBuildingDecorator* stashed = nullptr;
    for (const auto& decorator : buildingsList) {
        const CConfigStaticCityBuildingItem* kind = KindOf(decorator->Building->CityBuildingId);
        if (decorator->IsUpgradeRunning() || decorator->IsReadyForLevelUp() ||
            !IsAllowedBuildingType(allowedTypes, decorator->Building->Type()) || !kind ||
            decorator->Building->Level.LocalValue >= kind->MaxLevel())
            continue;
        // With the preference set, a stashed match is only remembered and the search goes on for a
        // placed one. Each further stashed match replaces the former, so the fallback is the last
        // of them. Without the preference the first match is returned, stashed or not.
        if (preferableNotInStash && decorator->IsInStash()) {
            stashed = decorator.get();
            continue;
        }
        return decorator.get();
    }
    return stashed;
}

// Buildings at their top level or with an upgrade stored are skipped, the latter because their
// materials have already been paid. A building whose next level needs no material counts as
// supplied.
CPlayerDataBuildingDecorator* CPlayerDataCityManager::GetBuildingWithMissingMaterial(bool specialItemsOnly) const {
    for (const auto& decorator : buildingsList)
        if (!IsBuildingOnMaxLevel(*decorator, true) && !HaveMaterialsForBuildingUpgrade(*decorator, specialItemsOnly))
            return decorator.get();
    return nullptr;
}

// Prefers a placed, idle building of this type that can be upgraded right now. Failing that it
// gives the first one that is merely idle, or null when the caller accepts only upgradable ones.
CPlayerDataBuildingDecorator* CPlayerDataCityManager::GetBuildingNotInStash(ECityBuildingType type,
                                                                            bool onlyReadyForUpgrade) const {
    CPlayerDataBuildingDecorator* waiting = nullptr;
    for (const auto& decorator : buildingsList) {
        if (decorator->Building->Type() != type || decorator->IsInStash() || decorator->IsUpgradeRunning() ||
            decorator->IsReadyForLevelUp())
            continue;
        if (CanUpgradeBuilding(decorator->Building->BuildingId, false))
            return decorator.get();
        if (!waiting)
            waiting = decorator.get();
    }
    return onlyReadyForUpgrade ? nullptr : waiting;
}

CPlayerDataBuildingDecorator*
CPlayerDataCityManager::TryGetBuildingNotInStash(ECityBuildingId kind, bool shouldBeConnectedToHighway,
                                                 bool shouldNotBypassUpgradeProcess) const {
    // Holds the first building of the kind as a fallback, even if it is stashed or breaks the
    // other conditions. The result is null only when the city has none of this kind, so callers
    // that depend on the conditions must test them again.
    CPlayerDataBuildingDecorator* any = nullptr;
    for (const auto& decorator : buildingsList) {
        if (decorator->Building->CityBuildingId != kind)
            continue;
        if (!any)
            any = decorator.get();
        if (!decorator->IsInStash() && (!shouldBeConnectedToHighway || decorator->IsConnectedToHighway()) &&
            (!shouldNotBypassUpgradeProcess || !decorator->IsUpgradeRunning()))
            return decorator.get();
    }
    return any;
}

// Decides which buildings can be stepped to from the current one. The candidate must be placed,
// connected and below its top level, and warehouses are left out. The two recycling kinds form one
// group, workshops lead only to workshops, and for other kinds the building type must match.
bool CPlayerDataCityManager::IsAllowedCandidate(const CPlayerDataBuildingDecorator& current,
                                                const CPlayerDataBuildingDecorator& candidate) const {
    const CPlayerDataBuilding& building = *candidate.Building;
    const CConfigStaticCityBuildingItem* kind = KindOf(building.CityBuildingId);
    if (building.CityBuildingId == ECityBuildingId::Warehouse || candidate.IsInStash() ||
        !candidate.IsConnectedToHighway() || !kind || building.Level.LocalValue >= kind->MaxLevel())
        return false;
    const ECityBuildingId currentKind = current.Building->CityBuildingId;
    const auto isRecycling = [](ECityBuildingId id) {
        return id == ECityBuildingId::RecyclingCenter || id == ECityBuildingId::RecyclingCenterPremium;
    };
    if (isRecycling(currentKind))
        return isRecycling(building.CityBuildingId);
    if (currentKind == ECityBuildingId::Workshop)
        return building.CityBuildingId == ECityBuildingId::Workshop;
    return building.Type() == current.Building->Type();
}

// Walks the list once around from the current building. In A, B, C, D with B current it tries C, D
// and then A, never B itself, and returns null when none qualifies.
CPlayerDataBuildingDecorator* CPlayerDataCityManager::GetNextBuilding(int uid) const {
    // An unknown id makes GetBuilding return null, which no entry in the list equals, so the
    // search ends at the end iterator and the method returns null.
    const auto current =
        std::ranges::find(buildingsList, GetBuilding(uid), &std::unique_ptr<CPlayerDataBuildingDecorator>::get);
    if (current == buildingsList.end())
        return nullptr;
    for (auto later = std::next(current); later != buildingsList.end(); ++later)
        if (IsAllowedCandidate(**current, **later))
            return later->get();
    for (auto earlier = buildingsList.begin(); earlier != current; ++earlier)
        if (IsAllowedCandidate(**current, **earlier))
            return earlier->get();
    return nullptr;
}

// The mirror image of GetNextBuilding: in A, B, C, D with B current it tries A, then D, then C.
CPlayerDataBuildingDecorator* CPlayerDataCityManager::GetPreviousBuilding(int uid) const {
    const auto current =
        std::ranges::find(buildingsList, GetBuilding(uid), &std::unique_ptr<CPlayerDataBuildingDecorator>::get);
    if (current == buildingsList.end())
        return nullptr;
    // The iterator is moved back before it is tested, so the first entry is still reached and the
    // current building is left out. The second loop works the same way from the end of the list.
    for (auto earlier = current; earlier != buildingsList.begin();)
        if (--earlier; IsAllowedCandidate(**current, **earlier))
            return earlier->get();
    for (auto later = buildingsList.end(); later != std::next(current);)
        if (--later; IsAllowedCandidate(**current, **later))
            return later->get();
    return nullptr;
}

// Grants a building straight into the stash, with no place and no highway. An overrideTime of -1
// means now; another value is used as the creation time and passed on. The stash event comes after
// the full registration, so listeners can already find the building.
std::shared_ptr<CPlayerDataBuilding> CPlayerDataCityManager::AddBuilding(ECityBuildingId kind, int seed,
                                                                         CParticleSource source, int64_t overrideTime) {
    const int64_t now = overrideTime == -1 ? Now() : overrideTime;
    auto building = std::make_shared<CPlayerDataBuilding>(SInt2{}, EBuildingRotation::_0, kind, ECityBuildingVariant::A,
                                                          CServerData::GetNewGuidInt(seed), 1, std::nullopt,
                                                          CurrentPlayerLevel(), true, false, now);
    AddBuilding(building, overrideTime);
    OnBuildingAddedToStash.Invoke(kind, source);
    return building;
}

void CPlayerDataCityManager::AddBuilding(std::shared_ptr<CPlayerDataBuilding> building, int64_t overrideTime) {
    const int64_t now = overrideTime == -1 ? Now() : overrideTime;
    // The city hall is settled before the building joins the city, so that its refresh gets the
    // daily maximum from before the change and not the one the new building brings.
    RefreshCityHall(now);
    data->Buildings.Collection.push_back(building);
    AddBuildingInternal(std::make_unique<CPlayerDataBuildingDecorator>(building, *timer, *this));
    CPlayerDataBuildingDecorator& decorator = *buildingsList.back();
    // A stashed building only has its own economy bonuses computed. A placed one can affect its
    // surroundings and the totals, so it goes through the full refresh with its population and
    // pollution events.
    if (building->IsInStash.LocalValue)
        ProcessBonusesEconomy(*building, now);
    else
        RefreshCityData(building->BuildingId, false);
    if (building->Type() == ECityBuildingType::Economy)
        AddStory(EStoryProgressionRequirement::BuyBaseEconomyBuilding, 1);
    if (building->CityBuildingId == ECityBuildingId::BuildingOffice)
        AddStory(EStoryProgressionRequirement::BuildConstructionOffice, 1);
    OnBuildingAdded.Invoke(decorator);
    if (building->IsInStash.LocalValue) {
        // The count is read with its floor of 0, so a negative stored value restarts at 1 instead
        // of climbing up from below.
        customFlags->SetInt(ECustomPlayerData::UnseenStashedBuildings, UnseenStashedBuildings() + 1);
        OnUnseenStashChanged.Invoke();
    }
}

// Returns the new building's uid, or 0 when the kind has no configuration and nothing was done.
// The balance is not tested here, so the caller has to make sure the price can be paid. An empty
// offerGuid means a normal purchase, otherwise the building comes from that daily offer.
int CPlayerDataCityManager::BuildBuilding(ECityBuildingId kind, ECityBuildingVariant variant, SInt2 position,
                                          EBuildingRotation rotation, bool isConnectedToHighway,
                                          const std::string& offerGuid, CParticleSource spendPosition) {
    const CConfigStaticCityBuildingItem* config = KindOf(kind);
    if (!config) {
        Platform::Log::Error("Building {0} has no configuration: not built", kind);
        return 0;
    }
    // Until the city building tutorial is done, buildings are placed without charge.
    if (IsCityAvailable()) {
        if (config->Price.HardCurrency > 0)
            currencies->SpendCurrency(ECurrency::HardCurrency, config->Price.HardCurrency, spendPosition);
        if (config->Price.SoftCurrency > 0)
            currencies->SpendCurrency(ECurrency::SoftCurrency, config->Price.SoftCurrency, spendPosition);
    }
    // One reading of the clock serves both the record and the registration, so the creation time
    // and the time of the first bonuses are the same.
    const int64_t now = Now();
    // A placed building's uid hashes the first eight hexadecimal digits of a fresh guid; the seeded uids of the
    // server's grants keep their own, longer form.
    const int uid = CServerData::GetDeterministicHashCode(CServerData::GetNewGuid());
    AddBuilding(std::make_shared<CPlayerDataBuilding>(position, rotation, kind, variant, uid, 1, std::nullopt,
                                                      CurrentPlayerLevel(), false, isConnectedToHighway, now),
                now);
    if (offerGuid.empty()) {
        CBuildBuildingRequest request;
        request.Position = position;
        request.Rotation = rotation;
        request.Id = kind;
        request.Variant = variant;
        request.Guid = uid;
        hits->Hit(std::move(request), false)
            .SuccessCallback({this,
                              [this](const CBuildBuildingResponse& response) {
                                  SetServerBuildingsCount(response.NewBuildingsCount);
                                  (void)OnModifiedData(response.ModifiedData);
                              }})
            .Go();
        return uid;
    }
    // The offer's remaining count is lowered at once, and the count in the server's answer
    // replaces it later. This path sends its own request type, so the normal build request is not
    // sent as well.
    ClaimDailyBuilding(offerGuid);
    CHitClaimDailyBuildingRequest request;
    request.Position = position;
    request.Rotation = rotation;
    request.Id = kind;
    request.Variant = variant;
    request.Guid = uid;
    request.DealGuid = offerGuid;
    // Price and type are captured by value because the answer arrives after this method has
    // returned. The purchase is reported to analytics only once the changes in the answer have
    // been accepted.
    hits->Hit(std::move(request), false)
        .SuccessCallback({this,
                          [this, kind, price = config->Price.HardCurrency,
                           type = config->Type](const CHitClaimDailyBuildingResponse& response) {
                              SetServerBuildingsCount(response.NewBuildingsCount);
                              if (response.ModifiedBuilding)
                                  ReplaceDailyBuildingOffer(*response.ModifiedBuilding);
                              if (OnModifiedData(response.ModifiedData))
                                  CAnalytics::BuyDailyBuildingPremiumOffer(kind, price, type);
                          }})
        .Go();
    return uid;
}

// Takes a building off the map but keeps its level and any running upgrade, since only position,
// rotation, highway and stash flag are reset.
void CPlayerDataCityManager::AddBuildingToStash(int uid) {
    CPlayerDataBuildingDecorator* decorator = GetBuilding(uid);
    if (!decorator) {
        Platform::Log::Error("Building {0} to stash not found", uid);
        return;
    }
    // Has to come before the record changes: the city hall's maximum depends on the buildings as
    // they stand, and this one is about to leave the map.
    RefreshCityHall(Now());
    decorator->Building->UpdateData({}, EBuildingRotation::_0, false, true, EPlayerDataType::Local);
    CMoveBuildingToStashRequest request;
    request.Guid = uid;
    hits->Hit(std::move(request), false).SyncCallback(this, *modifiedData).Go();
    OnBuildingStashChange.Invoke(*decorator);
    // The refresh comes after the record's update, because it works from the new state and
    // compares it with the last processed position, which still names the place the building left.
    RefreshCityData(uid, false);
}

void CPlayerDataCityManager::MoveBuilding(int uid, SInt2 position, EBuildingRotation rotation,
                                          bool isConnectedToHighway) {
    CPlayerDataBuildingDecorator* decorator = GetBuilding(uid);
    if (!decorator) {
        Platform::Log::Error("Building {0} to move not found", uid);
        return;
    }
    const CPlayerDataBuilding& building = *decorator->Building;
    // Putting a building back where it stood is not a move: no settlement, no request and no
    // refresh follow.
    if (building.Position2D.LocalValue == position && building.RotationY.LocalValue == rotation)
        return;
    RefreshCityHall(Now());
    decorator->Building->UpdateData(position, rotation, isConnectedToHighway, false, EPlayerDataType::Local);
    CMoveBuildingRequest request;
    request.BuildingId = uid;
    request.Position = position;
    request.Rotation = rotation;
    hits->Hit(std::move(request), false).SyncCallback(this, *modifiedData).Go();
    RefreshCityData(uid, false);
}

// There is no shortcut for an unchanged position as in MoveBuilding. A stashed building's position
// has been reset to the zero cell, so equality would not mean that it already stands there.
void CPlayerDataCityManager::MoveBuildingFromStash(int uid, SInt2 position, EBuildingRotation rotation,
                                                   bool isConnectedToHighway) {
    CPlayerDataBuildingDecorator* decorator = GetBuilding(uid);
    if (!decorator) {
        Platform::Log::Error("Building {0} to take out of the stash not found", uid);
        return;
    }
    RefreshCityHall(Now());
    decorator->Building->UpdateData(position, rotation, isConnectedToHighway, false, EPlayerDataType::Local);
    CMoveBuildingFromStashRequest request;
    request.Guid = uid;
    request.Position = position;
    request.Rotation = rotation;
    hits->Hit(std::move(request), false).SyncCallback(this, *modifiedData).Go();
    OnBuildingStashChange.Invoke(*decorator);
    RefreshCityData(uid, false);
}

// The configuration is looked up by the level to be reached: a stored level of 2 asks for level 3.
// Null means there is no such step, which callers treat as nothing to upgrade.
const CConfigStaticCityBuildingUpgradeItem*
CPlayerDataCityManager::NextLevel(const CPlayerDataBuildingDecorator& building) const {
    const CConfigStaticCityBuildingItem* kind = KindOf(building.Building->CityBuildingId);
    return kind ? kind->GetUpgradeConfigForLevel(building.Building->Level.LocalValue + 1) : nullptr;
}

// The materials depend on a seed made of the building's id, the player's level when this upgrade
// became available and the level to be reached. Because those stay fixed until the level is
// claimed, the check and the payment work from the same seed even if the player levels up in
// between.
std::vector<SMaterial> CPlayerDataCityManager::NextUpgradeMaterials(const CPlayerDataBuildingDecorator& building,
                                                                    bool specialItemsOnly) const {
    const CConfigStaticCityBuildingUpgradeItem* next = NextLevel(building);
    if (!next)
        return {};
    const CPlayerDataBuilding& record = *building.Building;
    const SBuildingUpgradeSeed seed{.buildingGuid = record.BuildingId,
                                    .playerLevelWhileBuildingUpgradeBecomesAvailable =
                                        record.PlayerLevelWhileBuildingUpgradeBecomesAvailable.LocalValue,
                                    .buildingLevel = record.Level.LocalValue + 1};
    if (!specialItemsOnly)
        return next->RequirmentCurrency.ResolveMaterials(seed);
    std::vector<SMaterial> needed;
    // Passes the ids already taken to each following requirement, so that it can avoid choosing
    // them again. Only special items that were kept are entered.
    OrderedSet<EMaterialId> excluded;
    for (const CCityBuildingUpgradeCurrencyMaterialBase* requirement : next->RequirmentCurrency.materials) {
        const EMaterialId id = requirement->GetMaterialId(seed, excluded);
        if (id == EMaterialId::None)
            continue;
        const CConfigStaticMaterialItem* material = CConfigStatic::Materials().GetMaterial(id);
        // A material without configuration or with the default special type is an ordinary one and
        // is left out of the special list.
        if (!material || material->SpecialItemType == ESpecialItemType{})
            continue;
        needed.push_back({id, requirement->GetMaterialValue(seed)});
        excluded.Add(id);
    }
    return needed;
}

// Without a materials store every amount is 0, so any positive requirement counts as unmet.
int CPlayerDataCityManager::MaterialAmount(EMaterialId material) const {
    return materials ? materials->GetMaterialAmount(material) : 0;
}

// An unknown kind counts as being at its top level, which keeps callers from trying to upgrade it.
// With the flag set, a stored completion time also gives true, whatever the level, and that covers
// finished upgrades that are still unclaimed.
bool CPlayerDataCityManager::IsBuildingOnMaxLevel(const CPlayerDataBuildingDecorator& building,
                                                  bool includeInProgressToReachMaxLevel) const {
    const CConfigStaticCityBuildingItem* kind = KindOf(building.Building->CityBuildingId);
    if (!kind || building.Building->Level.LocalValue >= kind->MaxLevel())
        return true;
    return includeInProgressToReachMaxLevel && building.Building->UpgradeCompleteTime.LocalValue.has_value();
}

bool CPlayerDataCityManager::HaveMaterialsForBuildingUpgrade(const CPlayerDataBuildingDecorator& building,
                                                             bool specialItemsOnly) const {
    return std::ranges::all_of(NextUpgradeMaterials(building, specialItemsOnly),
                               [this](SMaterial needed) { return MaterialAmount(needed.Id) >= needed.Value; });
}

// Takes the level to be reached, not the current one. An active building rush multiplies the
// configured time and rounds down: 25 seconds at a factor of 0.5 become 12. Without an upgrade
// step the result is 0.
int CPlayerDataCityManager::GetUpgradeTime(ECityBuildingId kind, int level) const {
    const CConfigStaticCityBuildingItem* config = KindOf(kind);
    const CConfigStaticCityBuildingUpgradeItem* upgrade = config ? config->GetUpgradeConfigForLevel(level) : nullptr;
    if (!upgrade)
        return 0;
    const std::optional<float> rush =
        weekend ? weekend->ActiveBonus(EWeekendEventBonus::TheUltimateBuildingRush) : std::nullopt;
    return rush ? CMath::FloorToInt(*rush * static_cast<float>(upgrade->BuildingTime)) : upgrade->BuildingTime;
}

// Only an office that is placed and connected raises the number of builders; otherwise the minimum
// applies, and the weekend bonus is not added either. The bonus is cut to a whole number before it
// is added, so 1.5 gives one extra builder.
int CPlayerDataCityManager::GetMaxActiveBuilders() const {
    const CPlayerDataBuildingDecorator* office = GetBuilding(ECityBuildingId::BuildingOffice);
    if (!office || office->IsInStash() || !office->IsConnectedToHighway())
        return CConfigStaticCityBuildings::MinNumberOfBuilders;
    const std::optional<float> exemption =
        weekend ? weekend->ActiveBonus(EWeekendEventBonus::BuildingPermitExemption) : std::nullopt;
    return CCityBuildingRules::Reward(office->Building->Local(), EBuildingReward::MaxBuildingsInConstruction) +
           (exemption ? static_cast<int>(*exemption) : 0);
}

// Counts each stored completion time, past ones included, so a finished upgrade occupies its
// builder until it is claimed. GetCurrentlyRunningBuildingUpgrades leaves those out.
int CPlayerDataCityManager::GetCurrentlyUpgradingBuildingsCount() const {
    return static_cast<int>(std::ranges::count_if(buildingsList, [](const auto& b) {
        const std::optional<int64_t>& complete = b->Building->UpgradeCompleteTime.LocalValue;
        return complete && *complete > 0;
    }));
}

int CPlayerDataCityManager::GetCurrentlyRunningBuildingUpgrades() const {
    return static_cast<int>(std::ranges::count_if(buildingsList, [](const auto& b) { return b->IsUpgradeRunning(); }));
}

// The full test before an upgrade, changing nothing. It covers the level cap, builders, placement,
// the speed-up price, currencies, materials, required buildings and the player's level, and stops
// at the first that fails. UpgradeBuilding relies on it to guarantee that the building and its
// next level exist.
bool CPlayerDataCityManager::CanUpgradeBuilding(int uid, bool isSpeedup) const {
    const CPlayerDataBuildingDecorator* building = GetBuilding(uid);
    if (!building || IsBuildingOnMaxLevel(*building, true) || IsMaxBuilderLimitReached())
        return false;
    // The server upgrades only a placed building on the highway.
    if (building->IsInStash() || !building->IsConnectedToHighway())
        return false;
    const CConfigStaticCityBuildingUpgradeItem* next = NextLevel(*building);
    if (!next)
        return false;
    // Time is asked for the level being reached, and the speed-up price is derived from that full
    // time, because the upgrade has not started yet.
    const int level = building->Building->Level.LocalValue + 1;
    const int seconds = GetUpgradeTime(building->Building->CityBuildingId, level);
    if (isSpeedup && currencies->GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local) <
                         CConfigStaticCityBuildingsBase::SpeedupPrice(seconds))
        return false;
    for (const CCityBuildingUpgradeCurrency* price : next->RequirmentCurrency.currencies)
        if (currencies->GetCurrencyAmount(price->Id, EPlayerDataType::Local) < price->RequiredValue)
            return false;
    if (!HaveMaterialsForBuildingUpgrade(*building, false))
        return false;
    for (const CCityBuildingUpgradeCurrencyBuilding* required : next->RequirmentCurrency.buildings) {
        // Looks up one building of the required kind, the last one in the list, and compares its
        // claimed level. An upgrade of it that is still running or unclaimed does not help.
        const CPlayerDataBuildingDecorator* other = GetBuilding(required->RequiredBuilding);
        if (!other || other->Building->Level.LocalValue < required->RequiredValue)
            return false;
    }
    return std::ranges::all_of(next->RequirmentCurrency.levels, [this](const auto* required) {
        return CurrentPlayerLevel() >= required->RequiredValue;
    });
}

bool CPlayerDataCityManager::CanUpgradeBuildingOnLevel(int uid) const {
    return CanUpgradeBuildingOnLevel(uid, 0);
}

// Asks whether buildings and player level allow the upgrade, leaving aside price, materials and
// builders. A required building that is too low is accepted if it could itself take its next level
// under the same rules. Depth 0 is the building asked about, and the search gives up with false at
// depth 4, so requirements that point at each other cannot recurse forever.
bool CPlayerDataCityManager::CanUpgradeBuildingOnLevel(int uid, int depth) const {
    const CPlayerDataBuildingDecorator* building = GetBuilding(uid);
    if (depth > 3 || !building)
        return false;
    const CConfigStaticCityBuildingUpgradeItem* next = NextLevel(*building);
    if (!next)
        return false;
    for (const CCityBuildingUpgradeCurrencyBuilding* required : next->RequirmentCurrency.buildings) {
        const CPlayerDataBuildingDecorator* other = GetBuilding(required->RequiredBuilding);
        if (!other)
            return false;
        if (other->Building->Level.LocalValue < required->RequiredValue &&
            !CanUpgradeBuildingOnLevel(other->Building->BuildingId, depth + 1))
            return false;
    }
    return std::ranges::all_of(next->RequirmentCurrency.levels, [this](const auto* required) {
        return CurrentPlayerLevel() >= required->RequiredValue;
    });
}

// Makes the local change only, and RequestUpgradeBuilding adds the request. Everything is checked
// before the first payment, so a false result means nothing was spent.
bool CPlayerDataCityManager::UpgradeBuilding(int uid, bool isSpeedup, CParticleSource spendMoneyPosition) {
    if (!CanUpgradeBuilding(uid, isSpeedup))
        return false;
    CPlayerDataBuildingDecorator& building = *GetBuilding(uid);
    const int level = building.Building->Level.LocalValue + 1;
    const int seconds = GetUpgradeTime(building.Building->CityBuildingId, level);
    for (const CCityBuildingUpgradeCurrency* price : NextLevel(building)->RequirmentCurrency.currencies)
        currencies->SpendCurrency(price->Id, price->RequiredValue, spendMoneyPosition);
    // Negative amounts take the materials out of the store. The list is the one the check used,
    // since neither the level nor the seed has changed since.
    if (materials)
        for (const SMaterial needed : NextUpgradeMaterials(building, false))
            materials->AddMaterial(needed.Id, -needed.Value);
    if (isSpeedup) {
        currencies->SpendCurrency(ECurrency::HardCurrency, CConfigStaticCityBuildingsBase::SpeedupPrice(seconds),
                                  spendMoneyPosition);
        // Set by hand because a start of length 0 queues no timer to raise it, and a completion
        // time equal to now does not yet count as past. It comes before StartUpgrade so that
        // listeners of the status event already see the level as claimable.
        building.LevelToClaim = building.Building->Level.LocalValue + 1;
        building.StartUpgrade(0);
        AddChallenge(EChallengeId::UseAnySpeedup, 1);
    } else {
        building.StartUpgrade(seconds);
    }
    ProcessBonusesEconomy(*building.Building, Now());
    return true;
}

// Finishes an upgrade that is already running, priced by the time left and not by the full
// duration. As in UpgradeBuilding this is the local part only, and false means nothing was spent.
bool CPlayerDataCityManager::SpeedupUpgradeBuilding(int uid, CParticleSource spendMoneyPosition) {
    CPlayerDataBuildingDecorator* building = GetBuilding(uid);
    if (!building || !building->Building->UpgradeCompleteTime.LocalValue || !building->IsUpgradeRunning())
        return false;
    const int64_t left = *building->Building->UpgradeCompleteTime.LocalValue - Now();
    const int price = CConfigStaticCityBuildingsBase::SpeedupPrice(static_cast<int>(left));
    if (currencies->GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local) < price)
        return false;
    AddChallenge(EChallengeId::UseAnySpeedup, 1);
    currencies->SpendCurrency(ECurrency::HardCurrency, price, spendMoneyPosition);
    building->LevelToClaim = building->Building->Level.LocalValue + 1;
    // Setting the running timer to 0 also disarms the timer still queued for the original
    // duration: when it fires, its number no longer matches and the level is not raised again.
    building->StartUpgrade(0);
    ProcessBonusesEconomy(*building->Building, Now());
    return true;
}

// The request goes out only if the local upgrade went through, so a refused upgrade never reaches
// the server.
bool CPlayerDataCityManager::RequestUpgradeBuilding(int uid, bool isQuickUpgrade, CParticleSource spendMoneyPosition) {
    if (!UpgradeBuilding(uid, isQuickUpgrade, spendMoneyPosition))
        return false;
    CUpgradeBuildingRequest request;
    request.BuildingGuid = uid;
    request.IsQuickUpgrade = isQuickUpgrade;
    hits->Hit(std::move(request), false).SyncCallback(this, *modifiedData).Go();
    return true;
}

// The order of the conditions matters, because SpeedupUpgradeBuilding spends hard currency when it
// succeeds. It stands last so that an unknown building or an upgrade about to finish is turned
// away before any payment.
bool CPlayerDataCityManager::RequestSpeedupUpgradeBuilding(int uid, CParticleSource spendMoneyPosition) {
    const CPlayerDataBuildingDecorator* building = GetBuilding(uid);
    // With a second or less left, the upgrade is as good as done.
    if (!building || building->BuildingUpgradeSecondsLeft() <= 1 || !SpeedupUpgradeBuilding(uid, spendMoneyPosition))
        return false;
    // The building window, which calls this, plays the shop's exchange sound.
    CSpeedupUpgradeBuildingRequest request;
    request.BuildingGuid = uid;
    request.ClintTime = Now();
    hits->Hit(std::move(request), false).SyncCallback(this, *modifiedData).Go();
    return true;
}

// Turns a finished upgrade into a real level. Nothing happens unless one is ready, so a repeated
// call after the claim neither counts nor sends anything.
void CPlayerDataCityManager::ClaimBuildingUpgrade(int uid) {
    CPlayerDataBuildingDecorator* building = GetBuilding(uid);
    if (!building || !building->IsReadyForLevelUp())
        return;
    // Settled before the level rises, so that the maximum handed to the city hall does not yet
    // include what the higher level adds.
    RefreshCityHall(Now());
    building->DoLevelUp();
    OnBuildingLevelUpClaim.Invoke(*building);
    // The count is raised locally at once, and the server's answer later sets the remote value,
    // which keeps the two apart until they agree.
    progress->SetAllBuildingUpgradesCount(progress->AllBuildingUpgradesCount() + 1, EPlayerDataType::Local);
    const ECityBuildingType type = building->Building->Type();
    if (type == ECityBuildingType::Economy || type == ECityBuildingType::Support) {
        AddChallenge(EChallengeId::UpgradeAnyEconomyOrSupportBuilding, 1);
        AddStory(EStoryProgressionRequirement::UpgradeAnyEconomyOrSupportBuilding, 1);
    } else if (type == ECityBuildingType::Vehicle && storyTasks) {
        storyTasks->ReevaluateSpecialTasks();
    }
    CHitClaimBuildingUpgradeRequest request;
    request.BuildingGuid = uid;
    hits->Hit(std::move(request), false)
        .SuccessCallback({this,
                          [this](const CHitClaimBuildingUpgradeResponse& response) {
                              progress->SetAllBuildingUpgradesCount(response.AllBuildingUpgradesCount,
                                                                    EPlayerDataType::Remote);
                              (void)OnModifiedData(response.ModifiedDataDto);
                          }})
        .Go();
    // Comes last because population, pollution and bonuses have to be computed from the raised
    // level.
    RefreshCityData(uid, false);
}

// Buys with hard currency what the next level lacks in materials and soft currency. True means the
// upgrade was already possible with a speed-up or that each purchase went through; it does not
// start the upgrade, and conditions such as free builders are not tested again after buying.
bool CPlayerDataCityManager::TryBuyMaterialForUpgrade(int uid) {
    if (CanUpgradeBuilding(uid, true))
        return true;
    const CPlayerDataBuildingDecorator* building = GetBuilding(uid);
    const CConfigStaticCityBuildingUpgradeItem* next = building ? NextLevel(*building) : nullptr;
    if (!next || !materials)
        return false;
    // Each purchase spends from the same balance, so it is their sum that must be covered, before any is made.
    int price = 0;
    std::vector<SMaterial> missing;
    for (const SMaterial needed : NextUpgradeMaterials(*building, false)) {
        // Only materials in short supply are priced and remembered. The price and the later
        // purchase both get the full required amount and not the difference: with 3 of 5 held, 5
        // is passed to both.
        if (MaterialAmount(needed.Id) >= needed.Value)
            continue;
        price += CConfigStatic::Materials().MissingMaterialPrice(needed.Id, needed.Value);
        missing.push_back(needed);
    }
    // The amounts are collected first and exchanged only after the total has been compared with
    // the balance, so a price that is too high leaves everything as it was.
    std::vector<int> softCurrency;
    for (const CCityBuildingUpgradeCurrency* required : next->RequirmentCurrency.currencies) {
        if (required->Id != ECurrency::SoftCurrency ||
            currencies->GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local) >= required->RequiredValue)
            continue;
        price += CConfigStatic::Rewards().GetExchangeHardCurrencyPrice(required->RequiredValue,
                                                                       progress->HighestUnlockedRegion());
        softCurrency.push_back(required->RequiredValue);
    }
    if (currencies->GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local) < price) {
        Platform::Log::Error("Not enough hard currency");
        return false;
    }
    // Soft currency is exchanged first, then the materials are bought one by one. A refused
    // purchase ends the method with false, and those made before it stand.
    for (const int amount : softCurrency)
        currencies->DoHcToScCurrencyExchange(amount);
    for (const SMaterial needed : missing)
        if (!materials->RequestBuyMaterialForHc(needed.Id, needed.Value))
            return false;
    return true;
}

bool CPlayerDataCityManager::IsBuildingSeen(ECityBuildingId kind) const {
    return (std::ranges::find(data->SeenBuildings.Collection, kind) !=
            std::ranges::end(data->SeenBuildings.Collection));
}

// A kind is recorded once, and the early return also prevents a second request while the first is
// under way. Until its answer comes, the kind stays in seenUnderWay so that another answer cannot
// remove it from the list.
void CPlayerDataCityManager::SetBuildingSeen(ECityBuildingId kind) {
    if (IsBuildingSeen(kind))
        return;
    data->SeenBuildings.Collection.push_back(kind);
    seenUnderWay.push_back(kind);
    CSetBuildingTypeSeenRequest request;
    request.BuildingId = kind;
    hits->Hit(std::move(request), false)
        .SuccessCallback({this,
                          [this, kind](const CSetBuildingTypeSeenResponse& response) {
                              OnBuildingSeenAnswered(kind, response.SeenBuildings);
                          }})
        .Go();
}

// Suppose A and B were sent and the answer for A lists only A. A leaves the pending list, and B is
// added back to the server's list, giving A, B. The answer for B then settles the rest.
void CPlayerDataCityManager::OnBuildingSeenAnswered(ECityBuildingId kind, const std::vector<ECityBuildingId>& stored) {
    // The server's list as it stands (each kind that exists, once), and the kinds whose requests are still under way.
    // What the local list held beyond those is what the server has dropped: a repeat, or a kind that no longer exists.
    if (const auto answered = std::ranges::find(seenUnderWay, kind); answered != seenUnderWay.end())
        seenUnderWay.erase(answered);
    std::vector<ECityBuildingId> seen = stored;
    for (const ECityBuildingId pending : seenUnderWay)
        if (std::ranges::find(seen, pending) == seen.end())
            seen.push_back(pending);
    data->SeenBuildings.Collection = std::move(seen);
    // Counts what the server has stored, leaving out the pending kinds that were just added to the
    // local list.
    data->SeenBuildings.ServerItemsCount = static_cast<int>(stored.size());
}

int CPlayerDataCityManager::UnseenStashedBuildings() const {
    return std::max(0, customFlags->GetValueInt(ECustomPlayerData::UnseenStashedBuildings));
}

// Tests the raw value rather than the floored one, so a negative count is also reset. The event is
// raised even when the count was already 0.
void CPlayerDataCityManager::StashSeen() {
    if (customFlags->GetValueInt(ECustomPlayerData::UnseenStashedBuildings) != 0)
        customFlags->SetInt(ECustomPlayerData::UnseenStashedBuildings, 0);
    OnUnseenStashChanged.Invoke();
}

// The pointer leads into the collection itself, so it must not be kept across
// ReplaceDailyBuildingOffers, which empties that collection.
const CDailyBuilding* CPlayerDataCityManager::GetDailyBuilding(const std::string& guid) const {
    const auto found = std::ranges::find(data->DailyBuildings.Collection, guid, &CDailyBuilding::Guid);
    return found == data->DailyBuildings.Collection.end() ? nullptr : &*found;
}

void CPlayerDataCityManager::ClaimDailyBuilding(const std::string& guid) {
    for (CDailyBuilding& offer : data->DailyBuildings.Collection)
        if (offer.Guid == guid)
            --offer.RemainingCount;
}

void CPlayerDataCityManager::RevealDailyBuildingOffer(const std::string& guid) {
    for (CDailyBuilding& offer : data->DailyBuildings.Collection) {
        if (offer.Guid != guid)
            continue;
        offer.Revealed = true;
        AddChallenge(EChallengeId::ClearHiddenOffer, 1);
    }
}

// Reveals a hidden offer and pays its reward at once. An unknown or already revealed offer is
// refused, which keeps the reward from being paid twice.
bool CPlayerDataCityManager::RequestRevealDailyBuildingOffer(const std::string& guid, CParticleSource particleSource) {
    const CDailyBuilding* offer = GetDailyBuilding(guid);
    if (!offer || offer->Revealed)
        return false;
    // Read before it is raised, because the reward depends on how many offers had been cleared
    // earlier: for the first one the lookup gets 0 and the stored count then becomes 1.
    const int cleared = progress->AllClearedSpecialOffers();
    currencies->AddCurrencyAmount(
        CConfigStatic::StoreSortiment().GetSpecialOfferViewReward(cleared, progress->LastSeenLevel()), particleSource);
    RevealDailyBuildingOffer(guid);
    progress->SetAllClearedSpecialOffers(cleared + 1);
    CHitRevealDailyBuildingRequest request;
    request.DealGuid = guid;
    // A refusal leaves the reveal and its reward as they were predicted.
    hits->Hit(std::move(request), false)
        .SuccessCallback({this,
                          [this](const CHitRevealDailyBuildingResponse& response) {
                              // If the changes are not accepted, the offer and the counter keep
                              // their local values as well, so the answer is taken over as a whole
                              // or not at all.
                              if (!OnModifiedData(response.ModifiedDataDto))
                                  return;
                              if (response.ModifiedBuilding)
                                  ReplaceDailyBuildingOffer(*response.ModifiedBuilding);
                              progress->SyncAllClearedSpecialOffers(response.AllClearedSpecialOffers);
                          }})
        .Go();
    return true;
}

// Takes over the remaining count and the building kind but not the revealed flag, so an offer the
// player has opened stays open.
void CPlayerDataCityManager::ReplaceDailyBuildingOffer(const CDailyBuildingDto& offer) {
    for (CDailyBuilding& held : data->DailyBuildings.Collection) {
        if (held.Guid != offer.Guid)
            continue;
        held.RemainingCount = offer.RemainingCount;
        held.Id = offer.BuildingId;
    }
}

// Replaces the whole list, so offers the server no longer sends disappear. Null leaves an empty
// list and a server count of 0.
void CPlayerDataCityManager::ReplaceDailyBuildingOffers(const CDailyBuildingsDto* offers) {
    data->DailyBuildings.Collection.clear();
    if (offers)
        for (const CDailyBuildingDto& offer : offers->DailyBuildings)
            data->DailyBuildings.Collection.emplace_back(offer);
    data->DailyBuildings.ServerItemsCount = static_cast<int>(data->DailyBuildings.Collection.size());
}

// Returns the kind of the first offer still hidden, and None once all are revealed or when there
// are no offers.
ECityBuildingId CPlayerDataCityManager::AllDailyBuildingsRevealed() const {
    const auto hidden = std::ranges::find(data->DailyBuildings.Collection, false, &CDailyBuilding::Revealed);
    return hidden == data->DailyBuildings.Collection.end() ? ECityBuildingId::None : hidden->Id;
}

// The type is written in each case. A hidden offer whose kind has no configuration still gives
// true, with the type set to None, so callers should not judge by the type alone.
bool CPlayerDataCityManager::IsAnyBuildingOfferNotRevealed(ServerData::ECityBuildingType& type) const {
    const ECityBuildingId hidden = AllDailyBuildingsRevealed();
    const auto* config = hidden != ECityBuildingId::None ? CConfigStatic::CityBuildings().GetBuilding(hidden) : nullptr;
    type = config ? config->Type : ServerData::ECityBuildingType::None;
    return hidden != ECityBuildingId::None;
}

// New cells go in before removed ones come out, so a cell named in both lists ends up without a
// road. The strings are sent to the server exactly as they were received.
void CPlayerDataCityManager::UpdateLocalRoads(const std::string& created, const std::string& removed) {
    for (const SInt2 cell : CPlayerDataCity::ConvertStringToRoads(created))
        data->Roads.Collection.insert(cell);
    for (const SInt2 cell : CPlayerDataCity::ConvertStringToRoads(removed))
        data->Roads.Collection.erase(cell);
    CHitCityRoadsChangeRequest request;
    request.RoadsToBuild = created;
    request.RoadsToRemove = removed;
    hits->Hit(std::move(request), false)
        .SuccessCallback({this,
                          [this](const CHitCityRoadsChangeResponse& response) {
                              // Only the server's count is taken from the answer; the local road
                              // cells stay as they were changed here.
                              UpdateServerRoads(response.Roads);
                              (void)OnModifiedData(response.ModifiedData);
                          }})
        .Go();
    RefreshCityData(-1, false);
}

void CPlayerDataCityManager::UpdateServerRoads(const std::string& roads) {
    data->Roads.ServerItemsCount = static_cast<int>(CPlayerDataCity::ConvertStringToRoads(roads).size());
}

// Lets a rule of the economy work on plain copies of all buildings and then writes the resulting
// bonuses back to the records. Copies and decorators are matched by index, so a rule must not add,
// remove or reorder buildings, nor may it change the manager's list.
template <class Rule>
auto CPlayerDataCityManager::OverLocalCity(Rule rule) {
    std::vector<CPlayerDataBuildingDto> buildings;
    buildings.reserve(buildingsList.size());
    for (const auto& decorator : buildingsList)
        buildings.push_back(decorator->Building->Local());
    CCityEconomy economy(buildings);
    const auto taken = [&] {
        for (size_t i = 0; i < buildings.size(); ++i)
            buildingsList[i]->Building->ApplyLocalBonuses(buildings[i]);
    };
    // The result of a void call cannot be stored, so the two cases need separate branches. In
    // both, the bonuses are written back before the method returns, and a result is handed over by
    // value because the copies end with this call.
    if constexpr (std::is_void_v<decltype(rule(economy))>) {
        rule(economy);
        taken();
    } else {
        auto result = rule(economy);
        taken();
        return result;
    }
}

void CPlayerDataCityManager::ProcessBuildingBonuses(CPlayerDataBuilding& building, int64_t now) {
    ProcessBuildingBonusesInternal(building, now);
}

// Recomputes bonuses after a building has changed, giving the economy both its present state and
// the place where it was last processed. The building must already be in the city's list, as its
// copy is found by id and used without a test.
void CPlayerDataCityManager::ProcessBuildingBonusesInternal(CPlayerDataBuilding& building, int64_t now) {
    OverLocalCity([&](CCityEconomy& economy) {
        economy.ProcessBuildingBonusesInternal(*economy.Find(building.BuildingId), building.LastPosition2D,
                                               building.LastRotationY, now);
    });
    // Moves the remembered position on only after the economy has used the old one. Updating it
    // earlier would hide from the rule where the building came from.
    building.LastPosition2D = building.Position2D.LocalValue;
}

// Narrower than the full pass: no earlier position is handed over, because this is used where a
// building stays in place or sits in the stash, as when an upgrade starts or packages are claimed.
// The building must be in the city's list here too.
void CPlayerDataCityManager::ProcessBonusesEconomy(CPlayerDataBuilding& building, int64_t now) {
    OverLocalCity(
        [&](CCityEconomy& economy) { economy.ProcessBonusesEconomy(*economy.Find(building.BuildingId), now); });
    building.LastPosition2D = building.Position2D.LocalValue;
}

void CPlayerDataCityManager::ProcessBonusesSupport(CPlayerDataBuilding& supportBuilding, int64_t now) {
    OverLocalCity([&](CCityEconomy& economy) {
        economy.ProcessBonusesSupport(*economy.Find(supportBuilding.BuildingId), supportBuilding.LastPosition2D,
                                      supportBuilding.LastRotationY, now);
    });
    supportBuilding.LastPosition2D = supportBuilding.Position2D.LocalValue;
}

// Brings bonuses and city totals up to date, in that order, since the statistics are computed from
// the bonuses. The -1 skips the step for a single building, as on loading or after road changes.
void CPlayerDataCityManager::RefreshCityData(int pModifiedBuildingId, bool pInitialRefresh) {
    const int64_t now = Now();
    if (pModifiedBuildingId != -1)
        if (CPlayerDataBuildingDecorator* modified = GetBuilding(pModifiedBuildingId))
            ProcessBuildingBonusesInternal(*modified->Building, now);
    const SCityStatistics city = OverLocalCity([now](CCityEconomy& economy) { return economy.Statistics(now); });
    // Must run before the stored population is overwritten, as it needs the difference. Growth
    // from 120 to 150 adds 30 points, while a fall from 150 to 140 adds 0 and takes nothing away.
    if (!pInitialRefresh)
        AddChallenge(EChallengeId::IncreasePopulation, std::max(0, city.Population - data->Population));
    const double previousPollution = pollution;
    pollution = city.Pollution;
    // Listeners hear of pollution only when it has changed, whereas the population event below is
    // raised on each refresh.
    if (pollution != previousPollution)
        OnPollutionChange.Invoke(pollution);
    data->Population = city.Population;
    OnPopulationChange.Invoke(city.Population);
    CAnalytics::SetUserPropertyPopulation(city.Population);
}

// A city without a city hall has a tax rate of 0.
int CPlayerDataCityManager::GetTaxRate() const {
    const CPlayerDataBuildingDecorator* hall = GetBuilding(ECityBuildingId::CityHall);
    if (!hall)
        return 0;
    // Asked every frame by the city hall's arrow: the copy keeps its room from one frame to the next.
    hall->Building->LocalInto(cityHallScratch);
    return CCityBuildingRules::Reward(cityHallScratch, EBuildingReward::TaxRate);
}

// Without the inputs collaborator only the player's level is filled in, and the other fields keep
// their defaults.
SCityHallIncomeInputs CPlayerDataCityManager::IncomeInputs() const {
    SCityHallIncomeInputs inputs{.PlayerLevel = CurrentPlayerLevel()};
    if (cityHallInputs) {
        inputs.VehicleCount = cityHallInputs->VehicleCount();
        inputs.PremiumTransportPass = cityHallInputs->IsPremiumTransportPassEnabled();
        inputs.League = cityHallInputs->CurrentLeague();
    }
    return inputs;
}

int CPlayerDataCityManager::GetCityHallMaxReward() const {
    return CCityHallIncome::DailyIncome(GetTaxRate(), Statistics(), IncomeInputs());
}

// Called ahead of a change to the city, because the maximum passed along is computed from the
// present state. After the change the same call would use the new income for the time already gone
// by.
void CPlayerDataCityManager::RefreshCityHall(int64_t now) {
    data->CityHall.Refresh(now, GetCityHallMaxReward());
}

int CPlayerDataCityManager::GetCityHallRewardApproximation() const {
    return data->CityHall.GetRewardApproximation(Now(), GetCityHallMaxReward());
}

void CPlayerDataCityManager::UpdateCityHallCoinState(bool state) {
    cityHallCoinState = state;
    OnCityHallCoinStateChange.Invoke(state);
}

// Raises the event only when the state flips. While no claim is offered it queues a timer that
// calls this method again, so the coins appear without anyone polling.
void CPlayerDataCityManager::RefreshCityHallCoinState() {
    const int64_t now = Now();
    const CCityHallDto hall = data->CityHall.Local();
    const bool offered = CCityHallIncome::IsClaimOffered(hall, now);
    if (offered != cityHallCoinState)
        UpdateCityHallCoinState(offered);
    if (offered || !timer)
        return;
    // Each new timer makes the earlier ones void, so repeated refreshes leave only the latest
    // callback able to act.
    const int generation = ++cityHallCoinTimer;
    // Aims one second past the end of the cooldown. With 10 seconds of cooldown left the wait is
    // 11. The lower bound of 1 where it is used keeps a cooldown that is already over from giving
    // a zero or negative delay.
    const int64_t wait = hall.LastClaimTime + CCityHallIncome::ClaimCooldownSeconds + 1 - now;
    timer->AddTimer({this,
                     [this, generation] {
                         if (generation == cityHallCoinTimer)
                             RefreshCityHallCoinState();
                     }},
                    static_cast<float>(std::max<int64_t>(wait, 1)), false);
}

// Pays out the city hall's income, with or without an advert. Each refusal comes before anything
// is changed, so false means no reward, no advert used and no request.
bool CPlayerDataCityManager::ClaimCityHall(ECityHallVariant variant, bool adSeen, CParticleSource source) {
    if (!CCityHallIncome::MayClaim(data->CityHall.Local(), Now(), adSeen)) {
        Platform::Log::Error("The city hall's claim, before one is offered");
        return false;
    }
    if (adSeen && ads && !ads->AnyAdRemains(EAdType::CityHallClaim)) {
        Platform::Log::Error("The city hall's advert claim, with no advert left to it");
        return false;
    }
    if (adSeen && ads)
        ads->MarkUsed(EAdType::CityHallClaim);
    const int64_t now = Now();
    // The reward has to be worked out before Claim records the new claim time, since it depends on
    // the state that has built up since the last one.
    const int reward = data->CityHall.GetReward(variant, now, GetCityHallMaxReward(), adSeen);
    if (sounds)
        sounds->PlayCityHallCoins();
    currencies->AddCurrencyAmount(ECurrency::SoftCurrency, reward, source);
    CAnalytics::ClaimCityHallReward(adSeen);
    data->CityHall.Claim(now, reward);
    // Passes true for a claim without an advert and false for one with it.
    data->CityHall.UpdateSeries(!adSeen);
    // Follows the recorded claim, so it sees the new claim time, withdraws the coins if nothing is
    // offered and sets the timer for the next claim.
    RefreshCityHallCoinState();
    AddChallenge(EChallengeId::ClaimCityHallCoinsReward, 1);
    CHitCityHallClaimRequest request;
    request.Population = data->Population;
    request.CoinReward = reward;
    request.ClaimTime = now;
    request.AdSeen = adSeen;
    request.Variant = variant;
    hits->Hit(std::move(request), false)
        .SyncCallback(this, *modifiedData)
        .SuccessCallback({this,
                          [this](const CHitCityHallClaimResponse& response) {
                              // The server's city hall may carry a different claim time, so the
                              // coin state is worked out again afterwards, and the timer with it.
                              if (response.CityHallDto)
                                  data->CityHall.UpdateData(*response.CityHallDto, EPlayerDataType::Remote);
                              RefreshCityHallCoinState();
                          }})
        .Go();
    return true;
}

// Works on a copy of the building: the package bonus is marked as claimed there, the bonuses are
// written back, and the economy is processed again from the updated record. Doing the last step
// first would work from packages that were still unclaimed.
void CPlayerDataCityManager::PostalClaim(CPlayerDataBuilding& building, int64_t now) {
    CPlayerDataBuildingDto local = building.Local();
    CCityBuildingRules::Claim(CCityBuildingRules::GetBonus(local, EBuildingReward::PostalPackage, now, true), now);
    building.ApplyLocalBonuses(local);
    ProcessBonusesEconomy(building, now);
}

// The arrays live until the call returns, which is as long as the spans pointing at them are used.
void CPlayerDataCityManager::ClaimPackage(int uid, int materialCount, CParticleSource source) {
    const int ids[] = {uid};
    const int counts[] = {materialCount};
    ClaimPackages(ids, counts, source);
}

// Claims several buildings with one request. An entry that is unknown or asks for too much is
// logged and skipped, and the others still go through. If the lists differ in length, the surplus
// of the longer one is ignored.
void CPlayerDataCityManager::ClaimPackages(std::span<const int> uids, std::span<const int> materialCounts,
                                           CParticleSource source) {
    const int64_t now = Now();
    CHitClaimPostalPackagesRequest request;
    int mail = 0;
    for (size_t i = 0; i < uids.size() && i < materialCounts.size(); ++i) {
        CPlayerDataBuildingDecorator* building = GetBuilding(uids[i]);
        if (!building) {
            Platform::Log::Error("Postal packages of building {0}, which the city does not hold", uids[i]);
            continue;
        }
        // The server takes no more than the building may give by now, so the claim predicts no more either.
        if (materialCounts[i] <= 0 ||
            materialCounts[i] > CCityBuildingRules::CollectablePackages(building->Building->Local(), now)) {
            Platform::Log::Error("{0} postal packages of building {1}, which cannot give them now", materialCounts[i],
                                 uids[i]);
            continue;
        }
        // Applied inside the loop, so if an id appears twice, its second entry is tested against
        // what the first has left.
        PostalClaim(*building->Building, now);
        request.Records.push_back({.PackageCount = materialCounts[i], .BuildingUid = uids[i], .ClientTime = now});
        mail += materialCounts[i];
    }
    // When no entry passed there is nothing to pay, so neither the material, the challenge nor the
    // server hears of it.
    if (request.Records.empty())
        return;
    if (materials)
        materials->AddMaterial(EMaterialId::Mail, mail, source);
    // The challenge counts buildings, not packages: 3 packages from one building and 2 from
    // another give 5 mail but 2 points.
    AddChallenge(EChallengeId::ClaimMaterialMail, static_cast<int>(request.Records.size()));
    hits->Hit(std::move(request), false).SyncCallback(this, *modifiedData).Go();
}

// Works on copies that are thrown away, so unlike OverLocalCity it leaves the bonuses of the real
// buildings untouched.
int CPlayerDataCityManager::GetTotalMailGeneratedPerDay() const {
    std::vector<CPlayerDataBuildingDto> buildings;
    for (const auto& decorator : buildingsList)
        buildings.push_back(decorator->Building->Local());
    return CCityEconomy(buildings).TotalMailPerDay(Now());
}

void CPlayerDataCityManager::DebugCityPopulation() const {
    Platform::Log::Warning("Debug City Population");
    std::vector<const CPlayerDataBuilding*> placed;
    for (const auto& decorator : buildingsList)
        if (!decorator->IsInStash())
            placed.push_back(decorator->Building.get());
    // Sorted by id so that two printouts can be compared line by line, whatever order the
    // buildings were added in.
    std::ranges::sort(placed, {}, &CPlayerDataBuilding::BuildingId);
    int sum = 0;
    for (const CPlayerDataBuilding* building : placed) {
        const CPlayerDataBuildingDto local = building->Local();
        const int base = CCityBuildingRules::Reward(local, EBuildingReward::Population);
        const auto record =
            std::ranges::find(building->Bonuses.Collection, EBuildingReward::Population, &CBuildingBonus::BoostId);
        // Without a population bonus record the strength is 1 and the base value stands. The
        // product is rounded down for each building before the sum: a base of 50 at 1.25 gives 62.
        const double strength = record == building->Bonuses.Collection.end() ? 1 : record->EffectStrength.LocalValue;
        const int population = CMath::FloorToInt(strength * base);
        std::string records;
        for (const CBuildingBonus& bonus : building->Bonuses.Collection)
            records += (records.empty() ? "" : " + ") + bonus.ToString();
        const std::string object = buildingObjects ? buildingObjects->DescribeObject(building->BuildingId) : "";
        Platform::Log::Info("{0} | {1} | Level:{2} | BasePopulation:{3} | {4} | FinalPopulation:{5}{6}{7}",
                            building->BuildingId, building->CityBuildingId, building->Level.LocalValue, base, records,
                            population, object.empty() ? "" : " | ", object);
        sum += population;
    }
    Platform::Log::Info("Debug population {0} = {1}", placed.size(), sum);
}

// Takes over the server's changes. Known buildings are updated in place, which keeps their
// decorators and the pointers to them. Unknown ones go through AddBuilding and so also raise its
// events and story progress.
void CPlayerDataCityManager::Sync(const CModifiedDataDto& dto, EPlayerDataType type) {
    for (const CModifiedBuildingItem& item : dto.Buildings) {
        if (CPlayerDataBuildingDecorator* building = GetBuilding(item.Item.BuildingId))
            building->Building->UpdateData(item.Item, type);
        else
            AddBuilding(std::make_shared<CPlayerDataBuilding>(item.Item), -1);
    }
    // The total size of the server's collection is read from the first item. An answer without
    // buildings says nothing about it, so the count is then left alone.
    if (!dto.Buildings.empty())
        data->Buildings.ServerItemsCount = dto.Buildings.front().TotalCollectionLenght;
    if (dto.CityHall) {
        data->CityHall.UpdateData(*dto.CityHall, type);
        // A changed city hall can alter when the next claim is due, so the coin state and its
        // timer are brought in line at once.
        RefreshCityHallCoinState();
    }
}

// The result tells callers whether the changes were accepted, and some of them use it to decide on
// follow-up steps such as analytics or updating an offer.
bool CPlayerDataCityManager::OnModifiedData(const std::shared_ptr<CModifiedDataDto>& delta) const {
    return modifiedData->SyncData(delta);
}

// Challenges are optional: without them progress is dropped silently, so callers need no test of
// their own. AddStory treats the story progression the same way.
void CPlayerDataCityManager::AddChallenge(EChallengeId challenge, int points) const {
    if (challenges)
        challenges->AddChallengeProgress(challenge, points);
}

void CPlayerDataCityManager::AddStory(EStoryProgressionRequirement requirement, int amount) const {
    if (storyProgression)
        storyProgression->AddRequirementProgress(requirement, amount);
}

}  // namespace Brinmoor
