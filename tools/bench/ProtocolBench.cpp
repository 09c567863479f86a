/*
 * Times how the connect response, the largest part of which is the player's snapshot, turns from
 * text into records. LatePlayer makes up a player with long lists, and SnapshotText serializes the
 * response around it once and keeps the text for the three benchmarks. One parses the text, one
 * parses and fills a hit from it, and one fills a response from text parsed beforehand, so the
 * steps can be compared. The values are made up from loop counters: they set the size and shape of
 * the text and need not make sense as a game.
 */
#include "platform/base/Json.h"
#include "serverdata/protocol/CConfigIncomingDataPreparer.h"
#include "serverdata/protocol/dto/UserInfo.h"
#include "serverdata/protocol/messages/Account.h"
#include "tools/bench/Measure.h"

namespace Tools {
namespace {

using namespace ServerData;

/// A player well into the game: a full city, a large fleet, full factories and every section of the snapshot.
std::shared_ptr<CTransportUserInfoDto> LatePlayer() {
    auto user = std::make_shared<CTransportUserInfoDto>();
    user->Profile = std::make_shared<CPlayerDataProfileDto>(
        CPlayerDataProfileDto{.PlayerId = "p-0017", .PublicUid = "pub-0017", .Name = "Harbour Lines"});
    user->Progress =
        std::make_shared<CPlayerDataProgressDto>(CPlayerDataProgressDto{.Level = 140, .LastSeenLevel = 140});
    for (int region = 1; region <= 12; ++region)
        user->Progress->RegionData.push_back({ERegion(region), region * 3});

    user->City = std::make_shared<CPlayerDataCityDto>();
    user->City->CityHall = std::make_shared<CCityHallDto>(CCityHallDto{.LastClaimTime = 1700000000});
    std::vector<SInt2> roads;
    // Buildings fill a grid 40 wide, row by row: building 299 stands at {19, 7}. The roads repeat
    // the pattern 20 rows further on, in rows 20 to 27, so no road shares a cell with a building's
    // position.
    for (int i = 0; i < 300; ++i) {
        // The building ids are unique, but the kinds go round after 30, so each kind occurs ten
        // times.
        user->City->Buildings.push_back({.Position2D = {i % 40, i / 40},
                                         .RotationY = EBuildingRotation::_90,
                                         .CityBuildingId = ECityBuildingId(1 + i % 30),
                                         .BuildingId = 100000 + i,
                                         .Level = 1 + i % 9,
                                         .UpgradeCompleteTime = -1,
                                         .Bonusses = {{EBuildingReward(1 + i % 5), 1700000000, 0, i, 1.25}}});
        roads.push_back({i % 40, 20 + i / 40});
        // Nothing here drops repeats: the list gets 300 entries for 30 kinds.
        user->City->SeenBuildings.push_back(ECityBuildingId(1 + i % 30));
    }
    // Roads travel as one string, so it is written after the loop, once the 300 cells are
    // collected.
    user->City->RoadsString = WriteRoads(roads);

    // The list is absent until emplace makes an empty one, and adding to it before that would be
    // undefined. The same goes for the other sections below that begin with emplace.
    user->Currencies.emplace();
    for (int currency = 1; currency <= 12; ++currency)
        user->Currencies->push_back({ECurrency(currency), currency * 1000});
    user->Vehicles = std::make_shared<CVehiclesDto>();
    for (int i = 0; i < 150; ++i) {
        user->Vehicles->Vehicles.push_back({EVehicleId(1 + i), 4 + i % 8, true, 30 * i, i % 5, 0, 0.5 + i % 5 * 0.1});
        // Shards count from id 200 while the vehicles end at 150, so no vehicle appears in both
        // lists.
        user->Vehicles->VehicleShards.push_back({EVehicleId(200 + i), i % 3});
    }
    user->Materials.emplace();
    for (int i = 0; i < 200; ++i)
        user->Materials->push_back({EMaterialId(1 + i), 10 * i});
    user->Contracts = std::make_shared<CContractsDto>(CContractsDto{.CompletedContractsCount = 4000});
    // The padded number keeps the ids equally long, from c-0000 to c-0039. Odd contracts carry
    // debug info and even ones a null pointer, so the text has both forms.
    for (int i = 0; i < 40; ++i)
        user->Contracts->Contracts.push_back(
            {.Id = fmt::format("c-{:04}", i),
             .Type = EContractType(1 + i % 4),
             .InitialMaterialAmount = 60,
             .RemainingMaterialAmount = 20,
             .TravelTime = 900,
             .Rewards = {.Xp = 40, .Rewards = {{ECurrency(2), 900}}, .Materials = {{EMaterialId(3), 4}}},
             .DebugInfo = i % 2 ? std::make_shared<CContractDebugInfoDto>() : nullptr});
    user->Dispatchers.emplace();
    // The status goes round through 1, 2 and 0. Dispatchers with status 2, which are numbers 2, 5,
    // 8, 11 and 14, name a contract, and the others leave the field empty, so reading meets both
    // cases. The contract c-0001 is one of those made above.
    for (int i = 1; i <= 15; ++i)
        user->Dispatchers->push_back({.Id = EDispatcher(i),
                                      .Status = EDispatcherStatus(i % 3),
                                      .ContractId = i % 3 == 2 ? std::optional<std::string>("c-0001") : std::nullopt,
                                      .StartTime = 1700000000,
                                      .CompletionTime = 1700000900});
    user->CustomPlayerData.emplace();
    for (int i = 0; i < 25; ++i)
        user->CustomPlayerData->push_back({ECustomPlayerData(100 + i), {true, -1}});
    user->OwnedLandForSale = std::vector<ELandForSale>(20, ELandForSale(1));
    user->RemainingAds = std::vector<CRemainingAdDto>(15, {EAdType(2), 3, 1700000000});
    user->Factories.emplace();
    for (int i = 0; i < 30; ++i) {
        // One unit is copied into a list of three and a list of two, so 30 factories bring 150
        // material records.
        const CFactoryMaterialDto unit{fmt::format("m-{:06}", i), 120, EMaterialId(1 + i)};
        user->Factories->push_back(
            {EFactoryBuildingId(1 + i), 6, {unit, unit, unit}, {unit, unit}, 1700000000, 1700000600});
    }

    // The pass is built once and copied twice, here into the transport pass and further down into
    // the live events. With 60 free and 60 premium items in each copy, the snapshot carries 240 of
    // them.
    CTransportPassDataDto pass;
    for (int tier = 0; tier < 60; ++tier) {
        pass.FreeItems.push_back({.Guid = fmt::format("tf-{}", tier), .Rewards = {ERewardId(1 + tier)}});
        // The premium reward is one id ahead of the free one: tier 0 gives 1 for free and 2 as
        // premium.
        pass.PremiumItems.push_back({.Guid = fmt::format("tp-{}", tier), .Rewards = {ERewardId(2 + tier)}});
    }
    user->TransportPass = std::make_shared<CTransportPassDto>(CTransportPassDto{.SeasonId = 14, .Data = pass});
    user->StoryContracts = std::make_shared<CPlayerDataStoryContractsDto>();
    // Forty equal values serve as well as different ones, since the length of the list is what
    // counts. Parentheses matter: they mean a count and a value.
    user->StoryContracts->CompletedContracts = std::vector<EStoryContract>(40, EStoryContract(1));
    user->Challenges = std::make_shared<CChallengesDto>();
    for (int i = 0; i < 12; ++i)
        user->Challenges->ActiveChallenges.push_back(
            {.Id = EChallengeId(1 + i), .Guid = fmt::format("ch-{}", i), .Rewards = {{ECurrency(1), 5}}});
    user->StoreSortiment = std::make_shared<CPlayerDataShopSortimentDto>();
    user->StoreSortiment->ScrewBox = std::make_shared<CStoreScrewBoxDto>();
    user->StoreSortiment->SpecialOffers = std::make_shared<CSpecialOffersDto>();
    for (int i = 0; i < 8; ++i)
        user->StoreSortiment->SpecialOffers->SpecialOffers.push_back(
            {.Id = EProductId(1 + i), .RemainingCount = 1, .SortingOrder = i});
    user->QueuedReward = std::make_shared<CPlayerQueuedRewardsDto>();
    user->QueuedReward->RewardsInQueue = std::vector<std::string>(10, "r-000001");
    user->DailyDeals = std::make_shared<CDailyDealsDto>();
    for (int i = 0; i < 6; ++i)
        user->DailyDeals->DailyDeals.push_back({.Guid = fmt::format("d-{}", i), .Price = {{ECurrency(1), 40}}});
    // A section made with its defaults is still present, unlike one left null, so it has its part
    // in the snapshot even without entries.
    user->DailyRewards = std::make_shared<CDailyRewardsDto>();
    user->LuckyWheel = std::make_shared<CLuckyWheelDataDto>();
    user->PurchasedOffers = std::make_shared<CPurchasesDto>();
    user->WasteDumps = std::make_shared<CWasteDumpsDto>();
    user->WasteContainers = std::make_shared<CWasteContainersDto>();
    // Dumps and containers are numbered alike, from 0 to 19, in two separate lists.
    for (int i = 0; i < 20; ++i) {
        user->WasteDumps->Rewards.push_back({i, 1700000000, {ECurrency(2), EMaterialId::None, 100}});
        user->WasteContainers->Containers.push_back({i, EWasteContainerReward(1), 2, 1700000000, false});
    }
    user->MessagesData = std::make_shared<CMessagesData>();
    for (int i = 0; i < 20; ++i)
        user->MessagesData->Messages.push_back({.Type = EMessageType::Information,
                                                .Guid = fmt::format("msg-{}", i),
                                                .Header = "Header",
                                                .Content = "A message of a few words, as the server sends them."});
    user->StoryProgression = std::make_shared<CStoryProgressionDto>();
    user->DailyBuildings = std::make_shared<CDailyBuildingsDto>();
    user->Hyperloop = std::make_shared<CHyperloopDto>();
    user->EvolutionMerge = std::make_shared<CPlayerDataEvolutionMergeDto>();
    user->OfferWall = std::make_shared<COfferWallDto>();
    user->Headquarters = std::make_shared<CHeadquartersDto>();
    for (int i = 0; i < 40; ++i)
        user->Headquarters->Icons.push_back({ECompanyIcon(100 + i), true});
    user->PurchasesInfo = std::make_shared<CPlayerPurchasesInfoDto>();
    user->PityGacha = std::make_shared<CPityGachaDto>();
    user->League = std::make_shared<CLeagueDto>();
    user->League->Players.emplace();
    for (int i = 0; i < 30; ++i)
        user->League->Players->push_back({.Name = fmt::format("Company {}", i),
                                          .Points = 10 * i,
                                          .PublicUid = fmt::format("pub-{:04}", i),
                                          .CompanyIcon = ECompanyIcon::AC60CW,
                                          .CompanyIconFrame = ECompanyIconFrame::Base_Frame1});
    user->InAppProducts = std::make_shared<CInAppProductsDto>();
    user->LeagueShop = std::make_shared<CPlayerDataLeagueShopDto>();
    user->LiveEvents = std::make_shared<CPlayerDataLiveEventsDto>();
    user->LiveEvents->TransportPassData = std::make_shared<CTransportPassDataDto>(pass);
    user->LiveEvents->NextLiveEvent = std::make_shared<CPlayerDataNextLiveEventDto>();
    user->LiveEvents->Leaderboard = std::make_shared<CEventLeaderboardDto>();
    // The league's players must be in place by now, since this reads the list out of its optional
    // and copies it. The 30 players are thus in the snapshot twice.
    user->LiveEvents->Leaderboard->Players = *user->League->Players;
    user->WeekendMiniEvent = std::make_shared<CWeekendMiniEventDto>(CWeekendMiniEventDto{
        .UnlockTime = 1700000000, .ActiveBonuses = {EWeekendEventBonus(1), EWeekendEventBonus(2)}});
    user->DynamicOffers = std::make_shared<CPlayerDataDynamicOffersDto>();
    // This time is in milliseconds, unlike the ten-digit times around it, which are in seconds: it
    // stands for second 1700000123, about 9.7 hours before the refresh time below.
    user->ServerTimeInMs = 1700000123456;
    user->DayRefreshTime = 1700035200;
    return user;
}

/// The connect response that brings the player, as it travels.
const std::string& SnapshotText() {
    // Built at the first call and kept until the program ends. The first call in a benchmark comes
    // before its timed loop, in a warm-up run or in the set-up, so making the player is never
    // timed.
    static const std::string text =
        CConfigIncomingDataPreparer::Serialize(*MakeHit(CHitConnectResponse{.UserInfo = LatePlayer()}));
    return text;
}

void ParseSnapshotText(benchmark::State& state) {
    Measure(state, [] { benchmark::DoNotOptimize(ParseJson(SnapshotText())); });
    // Gives the rate in bytes per second. The iterations don't include the warm-up runs, and
    // neither does the measured time.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SnapshotText().size()));
}
BENCHMARK(ParseSnapshotText)->Unit(benchmark::kMillisecond);

/// Parses the text and fills the connect response from it, as the transport does.
void FillSnapshot(benchmark::State& state) {
    Measure(state, [] {
        // A new hit for each run, so that filling never meets records left by the run before. Its
        // kind has to match the response that SnapshotText serialized.
        const std::shared_ptr<CAnyHit> hit =
            CConfigIncomingDataPreparer::GetIncomingEmptyHit(EHit::ServiceConnectResponse);
        CConfigIncomingDataPreparer::Fill(*hit, SnapshotText());
        benchmark::DoNotOptimize(hit);
    });
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SnapshotText().size()));
}
BENCHMARK(FillSnapshot)->Unit(benchmark::kMillisecond);

/// What filling adds to parsing: the records made from the parsed text.
void ReadParsedSnapshot(benchmark::State& state) {
    // Parsed once, outside the timed work, and read again by each run; being const, it stays the
    // same for all of them.
    const Value parsed = ParseJson(SnapshotText());
    Measure(state, [&] {
        // The response is made and freed within the run, so both count towards the time along with
        // the reading.
        CHitConnectResponse response;
        ReadValue(response, parsed);
        benchmark::DoNotOptimize(response);
    });
}
BENCHMARK(ReadParsedSnapshot)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tools
