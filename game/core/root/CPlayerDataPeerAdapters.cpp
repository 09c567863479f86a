/*
 * Turns calls on small feature interfaces into calls on the managers that hold the player's data,
 * reshaping arguments and results on the way. Lookups that find nothing mostly come back as
 * nullopt, 0 or a skipped call, so callers need not know the managers' pointer types. The city and
 * hyperloop adapters also relay events: Listen subscribes them to a manager, their own event then
 * fires with just an id, and Dispose cuts both sides. A level claim runs through three calls, one
 * when it is sent and two around its delta. Managers are held by reference or plain pointer, so
 * they must outlive the adapters.
 */
#include "game/core/root/CPlayerDataPeerAdapters.h"

#include "game/core/model/CNotificationsBQ.h"
#include "game/core/model/CRemoteConfigQuenta.h"
#include "game/core/model/CSettingsData.h"
#include "platform/base/Format.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticLandForSale.h"
#include "serverdata/config/contracts/CConfigStaticStoryProgression.h"
#include "serverdata/config/events/CConfigStaticLeagues.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/protocol/messages/Purchases.h"
#include "serverdata/rules/CCompanyVisualRules.h"

#include <algorithm>

namespace Brinmoor {

// Copies just the fields a trip needs, so the caller holds no decorator. Locked can be true only
// for a League contract: while the league is locked, a contract of another type still gives false.
std::optional<SDispatchContract> CContractTripsAdapter::FindContract(const std::string& contractId) const {
    const CContractDecoratorPtr contract = contracts.GetContract(contractId, true);
    if (!contract)
        return std::nullopt;
    return SDispatchContract{.TravelTime = contract->Contract->TravelTime,
                             .Type = contract->Contract->Type,
                             .Story = contract->Contract->ContractStoryContext.Story,
                             .Locked = contract->Contract->Type == ServerData::EContractType::League &&
                                       league.IsLeagueLocked()};
}

// An unknown id gives 0, which reads as nothing missing; FindContract is the call that tells the
// two apart.
int CContractTripsAdapter::GetMaterialMissingForContract(const std::string& contractId) const {
    if (!contracts.GetContract(contractId, true))
        return 0;
    return contracts.GetMaterialMissingForContract(contractId);
}

void CContractTripsAdapter::AddMaterialBeingTransportedForContract(const std::string& contractId, int amount) {
    contracts.AddMaterialBeingTransportedForContract(contractId, amount);
}

void CContractTripsAdapter::UpdateContractRemainingMaterialAmount(const std::string& contractId, int amount) {
    // The contract may be gone by now, so it is looked up first. The amount is written to the
    // Remote copy only, not to All.
    if (contracts.GetContract(contractId, true))
        contracts.UpdateContractRemainingMaterialAmount(contractId, amount, EPlayerDataType::Remote);
}

void CContractTripsAdapter::NotifyContractIsFullyTransported(const std::string& contractId) {
    // A trip of the last session can arrive after its contract was collected: nothing is left to mark.
    if (contracts.GetContract(contractId, true))
        contracts.NotifyContractIsFullyTransported(contractId);
}

std::optional<std::string> CContractTripsAdapter::GetStoryContractId(ServerData::EStoryContract story) const {
    const CContractDecoratorPtr contract = contracts.GetStoryContract(story);
    if (!contract)
        return std::nullopt;
    return contract->Id();
}

// AssignedContract is optional, and an empty optional equals no string, so a trip without a
// contract never matches, not even for an empty id.
bool CContractTripsAdapter::IsDispatcherAssignedTo(const std::string& contractId) const {
    return std::ranges::any_of(
        dispatchers.GetBusyDispatchers(),
        [&contractId](const CPlayerDataDispatcherDecorator* trip) { return trip->AssignedContract() == contractId; });
}

// A trip with no contract stays in the list with an empty ContractId, so readers must expect that
// value. CompletionTime is the local copy's.
std::vector<SContractTrip> CContractTripsAdapter::BusyDispatchers() const {
    std::vector<SContractTrip> trips;
    for (const CPlayerDataDispatcherDecorator* trip : dispatchers.GetBusyDispatchers())
        trips.push_back({.Dispatcher = trip->Data().Id,
                         .ContractId = trip->AssignedContract().value_or(std::string()),
                         .CompletionTime = trip->Data().CompletionTime.LocalValue});
    return trips;
}

void CStoryGoalsAdapter::CompleteStoryContractTask(ServerData::EStoryContract contract) {
    // A story contract without a task in the configuration advances nothing.
    if (const auto* task = ServerData::CConfigStatic::StoryProgression().GetStoryContractTask(contract))
        story.IncreaseProgress(task);
}

void CStoryGoalsAdapter::IncreaseDispatcherTaskProgress(ServerData::EDispatcher dispatcher) {
    story.IncreaseProgress(ServerData::CConfigStatic::StoryProgression().GetDispatcherTask(dispatcher));
}

// The listener is registered under this adapter as its owner, which is what lets Dispose find and
// remove it. Only the building's id is passed on, so receivers don't depend on the city's
// decorator type.
void CVehicleCityAdapter::Listen() {
    city.OnBuildingLevelUpClaim.AddListener(this, [this](CPlayerDataBuildingDecorator& building) {
        levelUpClaimed.Invoke(building.Building->CityBuildingId);
    });
}

// Removes this adapter's listener from the city, then the listeners others added to
// levelUpClaimed. Those must subscribe again if Listen is called later.
void CVehicleCityAdapter::Dispose() {
    city.OnBuildingLevelUpClaim.RemoveListenersOf(*this);
    levelUpClaimed.RemoveAllListeners();
}

// A building the city does not have counts as level 0, so limits based on levels need no separate
// ownership check.
int CVehicleCityAdapter::GetBuildingLevel(ServerData::ECityBuildingId building) const {
    const CPlayerDataBuildingDecorator* decorator = city.GetBuilding(building);
    return decorator ? decorator->Building->Level.LocalValue : 0;
}

int CVehicleCityAdapter::GetBuildingLevelOfUid(int buildingUid) const {
    const CPlayerDataBuildingDecorator* decorator = city.GetBuilding(buildingUid);
    return decorator ? decorator->Building->Level.LocalValue : 0;
}

bool CAccessibilityTargetsAdapter::IsScrewBoxOnCooldown() const {
    return of.store.ScrewBoxState().LocalValue == ServerData::EScrewBoxState::OnCooldown;
}

// The number of plots owned is also the key of the next one's price: with 3 owned, GetPrice(3) is
// asked. The price is tested first, so the materials are not looked at when there is none.
bool CAccessibilityTargetsAdapter::LacksExpansionItem() const {
    // Once every plot is sold there is no next expansion to lack anything for.
    return ServerData::CConfigStatic::LandForSale().GetPrice(of.ownedLand.LandsCount()) != nullptr &&
           !of.ownedLand.HaveAllMaterialsToExpand();
}

// Buildings on their maximum level are ruled out before their materials are checked, and the
// search stops at the first one that lacks something. An empty list gives false.
bool CAccessibilityTargetsAdapter::LacksBuildingUpgradeItem() const {
    return std::ranges::any_of(of.city.BuildingsList(), [this](const auto& building) {
        return !of.city.IsBuildingOnMaxLevel(*building, true) &&
               !of.city.HaveMaterialsForBuildingUpgrade(*building, true);
    });
}

// Having no record for the advert is nullopt, kept apart from a time that was really recorded.
std::optional<int64_t> CAdsAllowanceAdapter::AdNextUseTime(ServerData::EAdType ad) const {
    const CRemainingAds* record = ads.Get(ad);
    if (!record)
        return std::nullopt;
    return record->NextUseTime.LocalValue;
}

// Only the material's id is relayed, not the amount, so a listener that needs the stock has to ask
// for it again, for instance through HaveMaterial.
void CHyperloopMaterialsAdapter::Listen() {
    materials.OnMaterialChanged.AddListener(
        this, [this](const CPlayerDataMaterialsManager::CMaterialChangeData& change) { changed.Invoke(change.Id); });
}

void CHyperloopMaterialsAdapter::Dispose() {
    materials.OnMaterialChanged.RemoveListenersOf(*this);
    changed.RemoveAllListeners();
}

// Gives 0 both for a player in no league and for a league without a configuration row.
int CWarehousePeersAdapter::LeagueWarehouseCapacityBonus() const {
    if (league.CurrentLeague() == ServerData::ELeague::None)
        return 0;
    const ServerData::CLeagueData* row = ServerData::CConfigStatic::Leagues().GetLeague(league.CurrentLeague());
    return row ? row->Reward.WarehouseCapacity : 0;
}

// The float form is tried first and wins if present; otherwise a whole number is converted, so 2
// becomes 2.0. The tests are for presence, so a bonus of 0 is still returned as active.
std::optional<float> CWeekendBonusesAdapter::ActiveBonus(ServerData::EWeekendEventBonus bonus) const {
    if (const std::optional<float> factor = weekend.GetEventBonus<float>(bonus))
        return factor;
    if (const std::optional<int> amount = weekend.GetEventBonus<int>(bonus))
        return static_cast<float>(*amount);
    return std::nullopt;
}

void CNotificationsAdapter::CancelNotification(int id) {
    notifications.CancelDynamicNotificationVauna(id);
}

// argumentKey is itself a translation key: its translation is put into the translated text. When
// it is empty the text is used as it stands, without formatting. SetNotificationVauna takes the
// delay first and the id last; both are int, so swapping them would still compile.
void CNotificationsAdapter::ScheduleNotification(int id, int64_t delaySeconds, std::string_view titleKey,
                                                 std::string_view textKey, std::string argumentKey) {
    std::string text = notifications.Translate(textKey);
    if (!argumentKey.empty())
        text = Platform::Format(text, notifications.Translate(argumentKey));
    notifications.SetNotificationVauna(static_cast<int>(delaySeconds), notifications.Translate(titleKey),
                                       std::move(text), id);
}

bool CNotificationsAdapter::AreGiftNotificationsOn() const {
    return notifications.Settings().giftsAndBonuses;
}

void CNotificationsAdapter::RefreshHyperloopNotifications(int64_t secondsToArrival, int64_t secondsToDeparture) {
    // The seconds are narrowed to int, so they must stay within its range.
    notifications.RefreshHyperloopNotifications(static_cast<int>(secondsToArrival),
                                                static_cast<int>(secondsToDeparture));
}

// Hands over the keys themselves, where ScheduleNotification hands over translated text.
void CNotificationsAdapter::SetNotificationLocalized(int id, int32_t delaySeconds, std::string_view titleKey,
                                                     std::string_view textKey) {
    notifications.SetNotificationVaunaLocalized(delaySeconds, titleKey, textKey, id);
}

void CDailyRewardAdapter::SetWelcomeRewardNotification(int64_t delaySeconds) {
    // The notifications are optional here, and without them no reminder is set.
    if (notifications)
        notifications->SetWelcomeRewardNotification2(static_cast<int>(delaySeconds));
}

// nullopt means there is no record of the container advert, while 0 means a record with no uses
// left.
std::optional<int> CWasteContainerAdapter::ContainerAdRemainingUses() const {
    const CRemainingAds* record = ads.Get(ServerData::EAdType::ContainerReward);
    if (!record)
        return std::nullopt;
    return record->RemainingUses.LocalValue;
}

// A missing setting counts as off, and any value other than 0 as on.
bool CWasteContainerAdapter::ContainersCanBeFree() const {
    const std::optional<CRemoteConfigValue> value = remoteConfig.GetValue(ERemoteConfigKey::ContainerFreeReward);
    return value && value->IntValue != 0;
}

void CQueuedRewardsAdapter::TakeVehicles(std::span<const ServerData::CVehicleItemDto> modified) {
    for (const ServerData::CVehicleItemDto& vehicle : modified)
        vehicles.UpdateVehicle(vehicle, EPlayerDataType::All);
}

void CQueuedRewardsAdapter::SyncInAppPurchase(const ServerData::CValidatePurchaseResponse& response,
                                              bool withoutBuyer) {
    // An answer without purchase info leaves the totals as they were.
    if (response.PurchasesInfo)
        purchases.SetNewData(response.PurchasesInfo->GetApplicationData());
    // With withoutBuyer set, both copies take the premium flags; otherwise only the Remote copy
    // does, and the local one is left as it is. The flags are passed on even when false.
    const EPlayerDataType copies = withoutBuyer ? EPlayerDataType::All : EPlayerDataType::Remote;
    pass.SetPremiumBought(response.TransportPassPremiumEnabled, copies);
    liveEvents.SetPremiumBought(response.EventPassPremiumEnabled, copies);
}

void CLevelClaimAdapter::LevelClaimSent(int level) {
    // Set as the claim goes out; the league's data from the answer is handed over later, in
    // BeforeLevelClaimDelta.
    league.WaitForData = true;
    const ServerData::CConfigStaticRegions& regions = ServerData::CConfigStatic::Regions();
    // Only a level that opens a region counts towards the story's goal, and the region counted is
    // the highest one available at that level.
    if (regions.IsPlayerLevelRegionOpenLevel(level))
        storyProgression.IncreaseProgressRegionUnlocked(regions.GetPlayerHighestAvailableRegion(level));
}

void CLevelClaimAdapter::BeforeLevelClaimDelta(const ServerData::CHitClaimLevelResponse& response) {
    contracts.AddNewContracts(response.NewContracts, std::nullopt);
    hyperloop.SyncData(response.Hyperloop.get());
    // Both the sortiment and its offer list must be present. If either is absent, the current
    // special offers stay.
    if (response.ShopSortiment && response.ShopSortiment->SpecialOffers)
        store.ClearAndReplaceSpecialOffers(*response.ShopSortiment->SpecialOffers);
    league.Sync(response.LeagueData.get(), response.NewLeagueShop.get());
}

// The store takes the new offers whether or not there is an image handler; only the pictures
// depend on it.
void CLevelClaimAdapter::AfterLevelClaimDelta(const ServerData::CHitClaimLevelResponse& response) {
    store.ReplaceDynamicOffers(response.NewNewDynamicOffers);
    // The offers of the start keep their pictures in the cache too.
    if (offerImages)
        offerImages->HandleImagesForDynamicOffers(&response.NewNewDynamicOffers, false);
}

// Leagues are ranked by their index in the configuration, not by enum value. Equal leagues pass:
// indices 2 and 2 give true, 1 and 2 give false.
bool CCompanyVisualsAdapter::IsLeagueAtLeast(ServerData::ELeague first, ServerData::ELeague other) const {
    const auto& leagues = ServerData::CConfigStatic::Leagues();
    return leagues.GetLeagueIndex(first) >= leagues.GetLeagueIndex(other);
}

// The rule itself lives in CCompanyVisualRules; the two callbacks supply this player's finished
// story contracts and owned vehicles.
bool CCompanyVisualsAdapter::IsRegionCompleted(ServerData::ERegion region) const {
    return ServerData::CCompanyVisualRules::IsRegionCompleted(
        region, [this](ServerData::EStoryContract story) { return contracts.IsStoryContractFinished(story); },
        [this](ServerData::EVehicleId vehicle) { return vehicles.ContainsVehicle(vehicle); });
}

// nullopt means the material has no entry at all, while an entry run down to nothing gives 0.
std::optional<int> CCompanyVisualsAdapter::OwnedMaterial(ServerData::EMaterialId material) const {
    const CMaterialItem* owned = materials.GetOwnedMaterial(material);
    if (!owned)
        return std::nullopt;
    return owned->Amount.LocalValue;
}

}  // namespace Brinmoor
