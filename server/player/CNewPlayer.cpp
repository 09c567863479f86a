/*
 * Builds a player's first state from the account, the clock and the design tables. Make runs the
 * steps in order: the profile comes first because its GlobalSeed feeds the seeded draws through
 * SeedOf, then progress, money, contract, fleet and city are laid down, then AddEmptySections puts
 * the remaining containers in place, and the day's deals, offers and events fill some of them
 * last. CPresetPlayer starts from the same state and reuses the small makers for vehicles,
 * dispatchers, factories, buildings and contracts, so a change to one of those also reaches
 * prepared players.
 */
#include "server/player/CNewPlayer.h"

#include "server/city/DailyBuildingsDay.h"
#include "server/events/CServerChallenges.h"
#include "server/events/CServerLiveEvents.h"
#include "server/events/CServerWeekend.h"
#include "server/pass/CServerTransportPass.h"
#include "server/pass/PassDay.h"
#include "server/shop/DailyDealsDay.h"
#include "server/shop/DynamicOffersDay.h"
#include "server/shop/SpecialOffersDay.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCity.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/events/CConfigStaticLeagues.h"
#include "serverdata/config/game/CConfigStaticDispatchers.h"
#include "serverdata/config/game/CConfigStaticGame.h"
#include "serverdata/config/game/CConfigStaticHeadquarters.h"
#include "serverdata/config/production/CConfigStaticFactories.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/rules/CCityEconomy.h"
#include "serverdata/rules/CCityGround.h"

namespace LocalServer {
namespace {

/// A building's upgrade that has not been started.
constexpr int64_t noUpgrade = -1;
/// A dispatcher who never leaves.
constexpr int64_t neverExpires = -1;
/// The times of a factory that makes nothing.
constexpr int64_t idle = -1;
/// The reliability of a vehicle that is new.
constexpr double asNew = 1;

/// Seeds of the draws that give a new player's ids, apart from the player's own seed and from each other.
enum class ESeedOf : int32_t { FirstContract = 1, Buildings = 100, PassDay = 200, ShopDay = 300, CityDay = 400 };

// The sum is taken unsigned because the player's seed is a hash that may be near the end of its
// range, and signed overflow is undefined: 2147483647 with FirstContract (1) wraps to -2147483648.
// Changing a value of ESeedOf changes what the same player is given.
int32_t SeedOf(int32_t globalSeed, ESeedOf what) {
    return static_cast<int32_t>(static_cast<uint32_t>(globalSeed) + static_cast<uint32_t>(what));
}

}  // namespace

std::shared_ptr<CTransportUserInfoDto> CNewPlayer::Make(const SPlayer& player, int64_t timeZoneOffset, int64_t now,
                                                        bool tutorialsSkipped) {
    auto state = std::make_shared<CTransportUserInfoDto>();
    state->Profile = Profile(player, timeZoneOffset);
    // Can be read only after Profile has set it.
    const int32_t seed = state->Profile->GlobalSeed;
    state->Progress = Progress();
    state->Currencies = Currencies();
    AddFirstContract(*state, SeedOf(seed, ESeedOf::FirstContract));
    AddFleet(*state);
    // Changes objects that Progress and AddFleet have made, so it comes after both, and it comes
    // before the draws below, which are handed the state.
    if (tutorialsSkipped) {
        state->Progress->TutorialStates = {ETutorialState::Done, ETutorialStateVehicleUpgrade::Done,
                                           ETutorialStateTransportPass::Done, ETutorialStateCityBuilding::Done,
                                           ETutorialStateLeagues::Done};
        // Pushed without looking for a duplicate, unlike CPresetPlayer::Own, so the first crate's
        // vehicle must not also be in InitialPlayerVehicles.
        state->Vehicles->Vehicles.push_back(Vehicle(CConfigStaticGame::FirstCrateReward));
    }
    state->City = City(SeedOf(seed, ESeedOf::Buildings), now);
    state->Headquarters = Headquarters();
    // Assigns fresh objects without looking at what is there. Run after the calls below, it would
    // wipe the inbox, the deals, the live events and the offers that they fill in.
    AddEmptySections(*state);
    state->MessagesData = Inbox(now);
    TransportPass::StartSeasonIfDue(*state, now);
    Challenges::Renew(*state, now);
    // Only the first day's wheel is seeded here. Later days go through RenewPassDay, whose salt is
    // 200 as well.
    StartPassSections(*state, SeedOf(seed, ESeedOf::PassDay));
    DrawDailyDeals(*state);
    LiveEvents::AssignIfDue(*state, now);
    // Writes through StoreSortiment, which exists only since AddEmptySections.
    state->StoreSortiment->SpecialOffers = std::make_shared<CSpecialOffersDto>(SpecialOffers::OfTheDay(*state, now));
    state->DynamicOffers = std::make_shared<CPlayerDataDynamicOffersDto>(DynamicOffers::OfTheDay(*state, now));
    state->WeekendMiniEvent = Weekend::Scheduled(timeZoneOffset, now);
    state->DailyBuildings =
        std::make_shared<CDailyBuildingsDto>(MakeDailyBuildings(*state, SeedOf(seed, ESeedOf::CityDay), now));
    return state;
}

// Replaces whatever deals the state holds. CPlayerPresets calls it again once the player's level
// and region are raised: the seed is the same then, and only the state has changed. A state
// without a profile draws from 0 + 300.
void CNewPlayer::DrawDailyDeals(CTransportUserInfoDto& state) {
    const int32_t seed = state.Profile ? state.Profile->GlobalSeed : 0;
    state.DailyDeals = std::make_shared<CDailyDealsDto>(MakeDailyDeals(state, SeedOf(seed, ESeedOf::ShopDay)));
}

// Walks the whole table and keeps its order. The test is for every level up to the given one, not
// just that level, so the result for a higher level contains that for a lower one; CPresetPlayer
// therefore skips those already hired.
std::vector<EDispatcher> CNewPlayer::FreeDispatchers(int level) {
    const auto& leagueDispatchers = CConfigStatic::Leagues().GetAllLeagueRewardDispatchers();
    std::vector<EDispatcher> dispatchers;
    for (const CConfigStaticDispatcher* dispatcher : CConfigStatic::Dispatchers().GetAllDispatchers()) {
        // All the conditions must hold: a permanent dispatcher priced at 0 is still left out if
        // she requires another dispatcher or is a league reward.
        if (dispatcher->type == EDispatcherType::Permanent && dispatcher->unlockLevel <= level &&
            dispatcher->basePrice.Value == 0 && dispatcher->requiredDispatchers.empty() &&
            !leagueDispatchers.Contains(dispatcher->id))
            dispatchers.push_back(dispatcher->id);
    }
    return dispatchers;
}

std::vector<EVehicleId> CNewPlayer::StartingVehicles() {
    std::vector<EVehicleId> vehicles;
    for (const CInitialPlayerVehiclesData& vehicle : CConfigStaticVehicle::InitialPlayerVehicles)
        vehicles.push_back(vehicle.Vehicleid);
    // The tutorial's vehicle comes from the first crate that the tutorial opens.
    return vehicles;
}

// Any negative capacity, such as the default -1, stands for the initial capacity of the vehicle's
// rarity; 0 and above are taken as given. With the default, the id must be in the vehicle table,
// since its entry is read without a check.
CVehicleItemDto CNewPlayer::Vehicle(EVehicleId id, int capacity) {
    const CConfigStaticVehicle& vehicles = CConfigStatic::Vehicles();
    if (capacity < 0)
        capacity = vehicles.GetInitialCapacity(vehicles.GetVehicle(id)->Rarity);
    return {.Id = id, .CurrentCapacity = capacity, .IsOwned = true, .Reliability = asNew};
}

CDispatcherItemDto CNewPlayer::Dispatcher(EDispatcher id) {
    return {.Id = id, .Status = EDispatcherStatus::Free, .ExpirationTime = neverExpires};
}

// Both times are -1 while nothing is being made, and the material lists start empty. Presets that
// put a factory to work set the queue slots and fill the lists afterwards.
CFactoryItemDto CNewPlayer::Factory(EFactoryBuildingId id) {
    return {.Factory = id,
            .QueueSlots = CConfigStaticFactories::FactoryBaseQueueSlotCount,
            .StartTime = idle,
            .CompletionTime = idle};
}

// The seed is the only input to the instance id, so a caller must pass a different one for each
// building of a city: City counts up from its own seed, CPresetPlayer from GlobalSeed + 1000. The
// position is stored unchecked, and whether the building is joined to the highway is the caller's
// finding.
CPlayerDataBuildingDto CNewPlayer::Building(ECityBuildingId id, SInt2 position, bool isConnectedToHighway,
                                            int32_t seed) {
    return {.Position2D = position,
            .CityBuildingId = id,
            .CityBuildingVariantId = ECityBuildingVariant::A,
            .BuildingId = CServerData::GetNewGuidInt(seed),
            .Level = FirstLevel,
            .PlayerLevelWhileBuildingUpgradeBecomesAvailable = FirstLevel,
            .UpgradeCompleteTime = noUpgrade,
            .IsConnectedToHighway = isConnectedToHighway};
}

// The seed goes into the contract's id only; the task is the story's first, whichever number the
// table gives it.
CContractItemDto CNewPlayer::StoryContract(EStoryContract story, int32_t seed) {
    const CConfigStaticStoryContract& stories = CConfigStatic::StoryContracts();
    const CConfigStaticStoryContractItem& item = *stories.GetStoryContract(story);
    return CContractItemDto::FromStoryTemplate(
        stories.GenerateStoryContract(CServerData::GetUidShort(seed), item, item.GetFirstTask()));
}

// The first contract is the first entry of the table, which must not be empty. Materials is
// assigned as a whole, so the warehouse then holds this one material and nothing else.
void CNewPlayer::AddFirstContract(CTransportUserInfoDto& state, int32_t seed) {
    const CConfigStaticStoryContractItem* first = CConfigStatic::StoryContracts().GetAllStoryContracts().front();
    const CContractItemDto contract = StoryContract(first->StoryContract, seed);
    state.Contracts = std::make_shared<CContractsDto>(CContractsDto{.Contracts = {contract}});
    state.StoryContracts = std::make_shared<CPlayerDataStoryContractsDto>();
    // What the first task asks for is in the warehouse already.
    state.Materials = {{{contract.MaterialToTransport, contract.InitialMaterialAmount}}};
}

void CNewPlayer::AddFleet(CTransportUserInfoDto& state) {
    state.Vehicles = std::make_shared<CVehiclesDto>();
    for (const EVehicleId id : StartingVehicles())
        state.Vehicles->Vehicles.push_back(Vehicle(id));
    // The lists are created even if no dispatcher or factory qualifies, because CPresetPlayer
    // dereferences both without a check.
    state.Dispatchers.emplace();
    for (const EDispatcher id : FreeDispatchers(FirstLevel))
        state.Dispatchers->push_back(Dispatcher(id));
    state.Factories.emplace();
    for (const EFactoryBuildingId id : CConfigStatic::Factories().GetFactoriesUpToLevel(FirstLevel))
        state.Factories->push_back(Factory(id));
}

// The first entry time is the account's creation, not the moment at which the state is made.
std::shared_ptr<CPlayerDataProfileDto> CNewPlayer::Profile(const SPlayer& player, int64_t timeZoneOffset) {
    return std::make_shared<CPlayerDataProfileDto>(CPlayerDataProfileDto{
        .PlayerId = std::to_string(player.id),
        .PublicUid = player.publicUid,
        .TimeZoneOffset = timeZoneOffset,
        .FirstEntryTime = player.created,
        .WarehouseLevel = FirstLevel,
        // Fixed by the uid, so that it stays the same for the player's whole life.
        .GlobalSeed = CServerData::GetDeterministicHashCode(player.publicUid),
    });
}

// LastSeenLevel equals Level, so no level waits to be claimed; the presets get unclaimed levels by
// raising Level alone.
std::shared_ptr<CPlayerDataProgressDto> CNewPlayer::Progress() {
    auto progress = std::make_shared<CPlayerDataProgressDto>();
    progress->Level = FirstLevel;
    progress->LastSeenLevel = FirstLevel;
    progress->HighestUnlockedRegion = CConfigStatic::Regions().GetMaxRegion(FirstLevel);
    // Copied after the region is set. Equal values mean that no region is newly opened; the
    // regionUnseen preset puts this one a region back for the opposite.
    progress->LastRegionSeen = progress->HighestUnlockedRegion;
    progress->RegionData.push_back({.Region = progress->HighestUnlockedRegion});
    // Every tutorial at its first step.
    progress->TutorialStates = {ETutorialState::None, ETutorialStateVehicleUpgrade::None,
                                ETutorialStateTransportPass::None, ETutorialStateCityBuilding::None,
                                ETutorialStateLeagues::None};
    return progress;
}

// Lists each currency but None at an explicit 0, in the order of the enum, so that a later
// SetBalance finds an entry to change and appends nothing.
std::vector<SCurrency> CNewPlayer::Currencies() {
    std::vector<SCurrency> currencies;
    for (const ECurrency id : EnumValues<ECurrency>())
        if (id != ECurrency::None)
            currencies.push_back({id, 0});
    return currencies;
}

// Buildings are numbered by their place in the list: the size is read before the push, so the
// three starting ones use seed, seed + 1 and seed + 2, and the vehicle buildings go on from seed +
// 3. Adding or reordering an entry shifts the ids of those after it. ESeedOf leaves 100 seeds
// before the next purpose begins.
std::shared_ptr<CPlayerDataCityDto> CNewPlayer::City(int32_t seed, int64_t now) {
    const std::vector<SInt2>& roads = CConfigStatic::City().GetRoads();
    // No land has been bought yet, hence the empty first list. The ground is used only to ask
    // about road connections, so the buildings are not marked on it.
    const CCityGround ground({}, roads);
    auto city = std::make_shared<CPlayerDataCityDto>();
    city->CityHall = std::make_shared<CCityHallDto>(CCityHallDto{.LastClaimTime = now, .LastChangeTime = now});
    // Stored as text; CPresetPlayer reads it back with ReadRoads before it lays more roads.
    city->RoadsString = WriteRoads(roads);
    for (const SStartingBuilding& building : StartingBuildings) {
        const SInt2 size = CConfigStatic::CityBuildings().GetBuilding(building.id)->Size;
        city->Buildings.push_back(Building(building.id, building.position,
                                           ground.IsConnectedToHighway(building.position, size),
                                           seed + static_cast<int32_t>(city->Buildings.size())));
    }
    // A vehicle building stands at its own place and counts as joined to the highway.
    for (const ECityBuildingId id : CConfigStaticCityBuildings::VehicleBuildings)
        city->Buildings.push_back(Building(id, CConfigStaticCityBuildings::GetVehicleBuildingPosition(id), true,
                                           seed + static_cast<int32_t>(city->Buildings.size())));
    // Needs the complete list, since support buildings affect those around them.
    SettleCity(*city, now);
    return city;
}

// Works in two passes: every building first gets its own initial bonuses, and only then do the
// support buildings apply theirs. In a single pass, a support building early in the list would
// meet neighbours that have no records yet. CPresetPlayer::Play calls this again after placing its
// own buildings, so it also runs on buildings settled before.
void CNewPlayer::SettleCity(CPlayerDataCityDto& city, int64_t now) {
    for (CPlayerDataBuildingDto& building : city.Buildings)
        CCityBuildingRules::AddInitialBonuses(building, now);
    CCityEconomy economy(city.Buildings);
    // Only support buildings hand out bonuses to others; the rest are passed over.
    for (CPlayerDataBuildingDto& building : city.Buildings)
        if (CCityBuildingRules::Type(building) == ECityBuildingType::Support)
            economy.ProcessBuildingBonusesInternal(building, building.Position2D, building.RotationY, now);
    economy.Statistics(now);
}

std::shared_ptr<CHeadquartersDto> CNewPlayer::Headquarters() {
    const CConfigStaticHeadquarters& headquarters = CConfigStatic::Headquarters();
    auto owned = std::make_shared<CHeadquartersDto>();
    for (const ECompanyIcon icon : headquarters.GetDefaultIcons())
        owned->Icons.push_back({icon, true});
    for (const ECompanyIconFrame frame : headquarters.GetDefaultFrames())
        owned->Frames.push_back({frame, true});
    return owned;
}

// Dates are set back from `now` in seconds, newest first in both lists. With `now` at 1000000, the
// welcome is dated 996400 (one hour back) and the thank-you 568000 (five days back). The guids are
// fixed texts, the same for each player, so they tell messages apart only within one inbox.
std::shared_ptr<CMessagesData> CNewPlayer::Inbox(int64_t now) {
    constexpr int64_t hour = 3600;
    constexpr int64_t day = 24 * hour;
    auto inbox = std::make_shared<CMessagesData>();
    // Makes a separate reward object for each message; a message without a gift leaves its Reward
    // at the default.
    const auto gift = [](std::vector<SCurrency> rewards) {
        return std::make_shared<CMessageRewardDto>(CMessageRewardDto{std::move(rewards)});
    };
    inbox->Messages = {
        {.Type = EMessageType::News,
         .Guid = "inbox-welcome",
         .Header = "Welcome to Brinmoor!",
         .Content = "Your company is small, but the city is waiting for it. Take this gift to get your first "
                    "vehicles on the road.",
         .Reward = gift({{ECurrency::HardCurrency, 20}, {ECurrency::SoftCurrency, 500}}),
         .CreationDate = now - hour},
        {.Type = EMessageType::ReleaseNotes,
         .Guid = "inbox-release-notes",
         .Header = "What is new in this version",
         .Content = "- The transport pass with its daily challenges\n- The lucky wheel: one free spin a day\n"
                    "- A welcome week of gifts for new players\n- This inbox, with news from the team",
         .CreationDate = now - 2 * day},
        {.Type = EMessageType::Information,
         .Guid = "inbox-information",
         .Header = "Your progress is kept safe",
         .Content = "Link your game to an account in the settings, and you can carry on from any device.",
         .CreationDate = now - 3 * day},
        {.Type = EMessageType::News,
         .Guid = "inbox-thank-you",
         .Header = "Thank you for playing",
         .Content = "A little of everything for the road ahead.",
         // More than the message's row has room for: the rest are scrolled to.
         .Reward = gift({{ECurrency::HardCurrency, 10},
                         {ECurrency::SoftCurrency, 250},
                         {ECurrency::CommonScrew, 5},
                         {ECurrency::UncommonScrew, 3},
                         {ECurrency::RareScrew, 2},
                         {ECurrency::SoftKey, 2},
                         {ECurrency::HardKey, 1},
                         {ECurrency::TransportToken, 50}}),
         .CreationDate = now - 5 * day},
    };
    inbox->News = {
        {.Type = ECommunityMessageType::Article,
         .Guid = "community-article",
         .Header = "Ten tips for a busy depot",
         .Content = "https://brinmoor.example/news/depot-tips",
         .CreationDate = now - 4 * hour},
        {.Type = ECommunityMessageType::Video,
         .Guid = "community-video",
         .Header = "Watch the new trains roll in",
         .Content = "https://brinmoor.example/videos/new-trains",
         .CreationDate = now - 6 * day},
        {.Type = ECommunityMessageType::Voting,
         .Guid = "community-voting",
         .Header = "Vote for the next region",
         .Content = "https://brinmoor.example/vote/next-region",
         .CreationDate = now - 30 * day},
    };
    return inbox;
}

// Sections must exist even when empty: CPresetPlayer, for one, reads OwnedLandForSale and
// StoryProgression without a check. A section added here that also has content belongs in Make,
// after this call.
void CNewPlayer::AddEmptySections(CTransportUserInfoDto& state) {
    state.CustomPlayerData.emplace();
    state.OwnedLandForSale.emplace();
    state.StoryProgression = std::make_shared<CStoryProgressionDto>();
    state.EvolutionMerge = std::make_shared<CPlayerDataEvolutionMergeDto>();
    state.QueuedReward = std::make_shared<CPlayerQueuedRewardsDto>();
    state.PurchasedOffers = std::make_shared<CPurchasesDto>();
    state.PurchasesInfo = std::make_shared<CPlayerPurchasesInfoDto>();
    // A placeholder that Make replaces with the Inbox right after.
    state.MessagesData = std::make_shared<CMessagesData>();
    state.LiveEvents = std::make_shared<CPlayerDataLiveEventsDto>();
    // Set on the object made just above, so the two lines keep this order.
    state.LiveEvents->Leaderboard = std::make_shared<CEventLeaderboardDto>();
    // The special offers and the daily deals of the day are made once the rest of the player is.
    // No reward pack yet: one comes with a later connect, to a player who has come back or has a lucky day.
    state.StoreSortiment = std::make_shared<CPlayerDataShopSortimentDto>();
    // The screw box starts in its Free state rather than at the default.
    state.StoreSortiment->ScrewBox =
        std::make_shared<CStoreScrewBoxDto>(CStoreScrewBoxDto{.State = EScrewBoxState::Free});
    state.StoreSortiment->SpecialOffers = std::make_shared<CSpecialOffersDto>();
    state.DailyDeals = std::make_shared<CDailyDealsDto>();
    state.OfferWall = std::make_shared<COfferWallDto>();
    state.PityGacha = std::make_shared<CPityGachaDto>();
    state.InAppProducts = std::make_shared<CInAppProductsDto>(CInAppProductsDto::Standard());
    state.DynamicOffers = std::make_shared<CPlayerDataDynamicOffersDto>();
    // A new player is below the level of the hyperloop: its tasks come with the level claim. The day's waste is
    // drawn at the first connect, from the player's seeded draws.
    state.WasteDumps = std::make_shared<CWasteDumpsDto>();
    state.WasteContainers = std::make_shared<CWasteContainersDto>();
    state.Hyperloop = std::make_shared<CHyperloopDto>();
    // Below the league level: no league and an empty shop, which come with the level claim that opens them.
    state.League = std::make_shared<CLeagueDto>();
    state.LeagueShop = std::make_shared<CPlayerDataLeagueShopDto>();
    state.RemainingAds.emplace();
}

}  // namespace LocalServer
