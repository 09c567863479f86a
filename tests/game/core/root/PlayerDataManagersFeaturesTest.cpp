/// The features' own rounds through the whole player-data layer against the real local server: the factories, the
/// vehicles, the pass and its challenges, the league and the event, each as the base scene binds their managers.
/// Each ends with a silent consistency walk and the same state after a restart.
#include "game/events/model/CPlayerDataLeague.h"
#include "server/events/CServerLiveEvents.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLeagues.h"
#include "serverdata/config/events/CConfigStaticLiveEvents.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/vehicles/CConfigStaticMerging.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleEvolution.h"
#include "tests/support/game/CLocalManagers.h"
#include "tests/support/game/LiveEventMoments.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr EFactoryBuildingId forge = EFactoryBuildingId::ForgeFactory;

// Gives the local GUID of each ticket in the order of the list, so that a test can compare both
// which tickets there are and how they are ordered. A ticket without a local value still takes a
// place, as an empty string, so the size stays the number of tickets.
std::vector<std::string> Tickets(const std::vector<std::shared_ptr<CFactoryPlayerMaterial>>& tickets) {
    std::vector<std::string> ids;
    for (const auto& ticket : tickets)
        ids.push_back(ticket->Guid.LocalValue.value_or(""));
    return ids;
}

// Three sessions share one data folder: the first fills the factory, the second finds both
// products done an hour later and collects one, the third reads back what was kept. Steel tells
// the story in numbers: 80 pays for two tickets at 40 each, then 40 more are bought and go into
// the third ticket, which leaves 0 again.
TEST(PlayerDataManagersFeatures, ANewFactoryTakesTwoTicketsRefusesTheThirdAndTwoUncollectedProductsStopIt) {
    CLocalGame game("level5");
    ASSERT_TRUE(game.IsConnected());
    // Declared outside the block because the GUIDs must outlive the first client, which is gone
    // before the time passes and the server restarts.
    std::vector<std::string> ordered;
    {
        CLocalManagers client(game);
        CPlayerDataManagers& managers = client.managers;
        CPlayerDataFactoryDecorator& factory = managers.factories.GetFactory(forge);
        // One slot waits beside the ticket in work, so two tickets fit and the third is refused.
        // MaterialsInQueue counts the ticket in work as well, which is why it holds two below.
        ASSERT_EQ(factory.QueueSlots(), 1);
        ASSERT_EQ(managers.materials.GetAmount(EMaterialId::Steel), 80);
        EXPECT_EQ(managers.factories.RequestFactoryMakeMaterial(factory, EMaterialId::Fasteners),
                  EFactoryErrorState::EverythingOk);
        EXPECT_EQ(managers.factories.RequestFactoryMakeMaterial(factory, EMaterialId::Fasteners),
                  EFactoryErrorState::EverythingOk);
        // No steel is left by now either, so this answer also shows that a full queue is reported
        // ahead of the missing material.
        EXPECT_EQ(managers.factories.RequestFactoryMakeMaterial(factory, EMaterialId::Fasteners),
                  EFactoryErrorState::QueueFull);
        EXPECT_EQ(managers.materials.GetAmount(EMaterialId::Steel), 0);
        ordered = Tickets(factory.MaterialsInQueue());
        ASSERT_EQ(ordered.size(), 2u);
        ASSERT_TRUE(client.IsConsistent());
        EXPECT_THAT(client.peers.errors, IsEmpty());
    }

    // Both are done while the game is closed; their timers settle them one after the other at the start.
    game.PassTime(3600);
    ASSERT_NE(game.Reconnect(), nullptr);
    std::string restartedAt;
    {
        CLocalManagers client(game);
        CPlayerDataManagers& managers = client.managers;
        CPlayerDataFactoryDecorator& factory = managers.factories.GetFactory(forge);
        // The hour is already over, so these calls add no time: they give the timers their turns,
        // one for each finished product.
        client.PassTime(0);
        client.PassTime(0);
        // The same GUIDs in the same order: the products are the tickets of the first session, not
        // new ones made at the start.
        EXPECT_THAT(Tickets(factory.MaterialsInFinalState()), testing::ElementsAreArray(ordered));
        EXPECT_FALSE(factory.IsEnoughSpaceForFinishedMaterials());

        // A third ticket waits: the two products that nobody collected stop the factory.
        ASSERT_EQ(managers.materials.RequestBuyMaterialForHc(EMaterialId::Steel, 40, {}, false, {}),
                  EMaterialsErrorState::EverythingOk);
        // A stopped factory still takes an order; the ticket waits in the queue without being
        // started.
        EXPECT_EQ(managers.factories.RequestFactoryMakeMaterial(factory, EMaterialId::Fasteners),
                  EFactoryErrorState::EverythingOk);
        // No completion time is set while the ticket waits for room, so there is nothing to speed
        // up and the request below is refused for the lack of space.
        EXPECT_EQ(factory.CompletionTime(), -1);
        EXPECT_EQ(managers.factories.RequestFactorySpeedup(factory, false),
                  EFactoryErrorState::NotEnoughSpaceForFinishedMaterial);
        ASSERT_TRUE(client.IsConsistent());

        // Taking one product away makes the room that the waiting ticket needs, and it goes into
        // work within the same call. MaterialInProcess is read right after this and relies on it.
        EXPECT_EQ(managers.factories.RequestFactoryCollect(forge, ordered[0]), EFactoryErrorState::EverythingOk);
        EXPECT_EQ(managers.materials.GetAmount(EMaterialId::Fasteners), 40);
        restartedAt = factory.MaterialInProcess()->Guid.LocalValue.value_or("");
        ASSERT_TRUE(client.IsConsistent());
        EXPECT_THAT(client.peers.errors, IsEmpty());
    }

    // No time is passed here, so the third ticket must come back as still in work, next to the one
    // product that was left uncollected.
    ASSERT_NE(game.Reconnect(), nullptr);
    CLocalManagers restarted(game);
    const CPlayerDataFactoryDecorator& factory = restarted.managers.factories.GetFactory(forge);
    EXPECT_THAT(Tickets(factory.MaterialsInFinalState()), ElementsAre(ordered[1]));
    EXPECT_THAT(Tickets(factory.MaterialsInQueue()), ElementsAre(restartedAt));
    EXPECT_EQ(restarted.managers.materials.GetAmount(EMaterialId::Fasteners), 40);
    EXPECT_EQ(restarted.managers.materials.GetAmount(EMaterialId::Steel), 0);
    EXPECT_TRUE(restarted.IsConsistent());
}

// Gives the amount of a material in the state for writing, and adds an entry first if the player
// has none. Assign through the reference at once: a later call that adds an entry may invalidate
// it.
int& Stock(CTransportUserInfoDto& state, EMaterialId material) {
    const auto found = std::ranges::find(*state.Materials, material, &CMaterialItemDto::Id);
    return found != state.Materials->end() ? found->Amount
                                           : state.Materials->emplace_back(CMaterialItemDto{.Id = material}).Amount;
}

// The vehicle must be in the state, as the result of the search is used unchecked. The reference
// points into the state, which has to outlive it.
const CVehicleItemDto& StoredVehicle(const CTransportUserInfoDto& state, EVehicleId id) {
    return *std::ranges::find(state.Vehicles->Vehicles, id, &CVehicleItemDto::Id);
}

// One session takes a truck through its last upgrade and its first star, repairs a train, sends a
// ship on a trip and merges parts; then the state that the server kept is compared with what the
// client held. The order matters for the wheels: the star takes one of the four before the merge
// takes the other three.
TEST(PlayerDataManagersFeatures, AVehicleIsUpgradedWornRepairedEvolvedAndItsPartsMerged) {
    CLocalGame game("level100");
    ASSERT_TRUE(game.IsConnected());
    const CConfigStaticVehicle& config = CConfigStatic::Vehicles();
    EVehicleId truck = EVehicleId::None;
    EVehicleId train = EVehicleId::None;
    // The first road and the first rail vehicle that are not premium are taken from the player's
    // own list, so the edit below is sure to find them there. Once a truck is chosen, further road
    // vehicles fall through to the rail check and are passed over.
    for (const CVehicleItemDto& vehicle : game.Snapshot()->Vehicles->Vehicles) {
        const CConfigStaticVehicleItem& item = *config.GetVehicle(vehicle.Id);
        if (item.Type == ETransportType::Road && !item.IsPremium && truck == EVehicleId::None)
            truck = vehicle.Id;
        else if (item.Type == ETransportType::Rail && !item.IsPremium && train == EVehicleId::None)
            train = vehicle.Id;
    }
    ASSERT_NE(truck, EVehicleId::None);
    ASSERT_NE(train, EVehicleId::None);
    // A truck one upgrade from its maximum, a train worn out, a workshop in the city, and the means for all of it.
    const EMaterialId wheel = CConfigStaticVehicleEvolutionBase::GetRequiredMaterial(ETransportType::Road, 1);
    // Zero stands for no workshop found; the check after the edit stops the test in that case.
    int workshop = 0;
    game.EditState([&](CTransportUserInfoDto& state) {
        for (CVehicleItemDto& vehicle : state.Vehicles->Vehicles) {
            // One below the maximum, so that the first upgrade reaches it and a second has to be
            // refused.
            if (vehicle.Id == truck)
                vehicle.CurrentCapacity = config.GetMaxCapacity(truck) - 1;
            // Zero makes the train broken; the repair brings it back to 1, as the stored state
            // shows at the end.
            if (vehicle.Id == train)
                vehicle.Reliability = 0;
        }
        for (SCurrency& currency : *state.Currencies)
            currency.Value = 1'000'000;
        // The loop above reaches just the currencies that the player already has. A screw without
        // an entry is added here, and the count keeps one that has an entry from being added
        // twice.
        for (const ECurrency screw : config.Screws)
            if (std::ranges::count(*state.Currencies, screw, &SCurrency::Id) == 0)
                state.Currencies->push_back({screw, 1'000'000});
        Stock(state, wheel) = 4;
        for (const CConfigStaticMaterialItem* item :
             CConfigStatic::Materials().GetSpecialMaterials(ESpecialItemType::VehicleRepairItem))
            Stock(state, item->MaterialId) = 20;
        // The first workshop is enough. It is taken out of the stash, and its building id is what
        // the merge requests are given.
        for (CPlayerDataBuildingDto& building : state.City->Buildings)
            if (building.CityBuildingId == ECityBuildingId::Workshop && workshop == 0) {
                building.IsInStash = false;
                workshop = building.BuildingId;
            }
        // The whole entry is replaced, not just its status, so nothing of a trip that the preset
        // may have had under way stays behind. This leaves a dispatcher free for the coal trip.
        for (CDispatcherItemDto& dispatcher : *state.Dispatchers)
            if (dispatcher.Id == EDispatcher::John)
                dispatcher = {.Id = dispatcher.Id, .Status = EDispatcherStatus::Free, .ExpirationTime = -1};
    });
    ASSERT_NE(workshop, 0);
    ASSERT_NE(game.Reconnect(), nullptr);

    CLocalManagers client(game);
    CPlayerDataManagers& managers = client.managers;
    CPlayerDataVehiclesManager& vehicles = managers.vehicles;
    ASSERT_TRUE(vehicles.RequestVehicleUpgrade(truck, vehicles.GetNextUpgradePrice(truck)));
    EXPECT_FALSE(vehicles.RequestVehicleUpgrade(truck, vehicles.GetNextUpgradePrice(truck))) << "at its maximum";
    // The accepted upgrade is still pending after its request. It is carried out here, before the
    // client is compared with the server and before the evolution is asked for.
    vehicles.ExecutePendingVehicleUpgrades();
    ASSERT_TRUE(client.IsConsistent());
    // Taken before the evolution and read after it: the star has to appear on this same object,
    // which the manager changes in place.
    CPlayerDataVehicleDecorator& upgraded = *vehicles.GetVehicle(truck);
    ASSERT_TRUE(upgraded.CanBeEvolved);
    vehicles.RequestEvolveVehicle(truck, wheel);
    EXPECT_EQ(upgraded.StarsCount(), 1);

    ASSERT_TRUE(vehicles.GetVehicle(train)->IsBroken());
    ASSERT_TRUE(vehicles.CanBeRepaired(train));
    vehicles.RequestVehicleRepair(train);
    EXPECT_FALSE(vehicles.GetVehicle(train)->IsBroken());

    // A trip for coal wears the ship, as the server wears it.
    CPlayerDataVehicleDecorator* ship = vehicles.GetVehicle(EVehicleId::Calypso);
    ASSERT_NE(ship, nullptr);
    // Copied before the trip, because the dispatch lowers the value in the decorator itself. The
    // check after it asks just for less; the exact figure is compared with the server's at the
    // end.
    const double reliability = ship->Data.Reliability.LocalValue;
    ASSERT_EQ(managers.dispatchers.DispatchVehicleForMaterial(EVehicleId::Calypso, EMaterialId::Coal),
              EDispatcherErrorState::EverythingOk);
    EXPECT_LT(ship->Data.Reliability.LocalValue, reliability);

    const EMaterialId made = CConfigStaticMergingBase::GetEvolutionItemOneTierHigher(wheel);
    // The preset may own some of the higher part already, so the claim is measured against this
    // count.
    const int madeBefore = managers.materials.GetAmount(made);
    ASSERT_NE(managers.evolution.RequestStartEvolutionItemMerge(workshop, wheel), nullptr);
    EXPECT_EQ(managers.materials.GetAmount(wheel), 0) << "one for the star, three for the merge";
    ASSERT_TRUE(client.IsConsistent());
    managers.evolution.RequestClaimEvolutionItemMerge(workshop, true);
    EXPECT_EQ(managers.materials.GetAmount(made), madeBefore + 1);
    ASSERT_TRUE(client.IsConsistent());
    EXPECT_THAT(client.peers.errors, IsEmpty());

    // The client stays alive past the restart. Its managers still hold what the player saw, and
    // the state that the server loaded is measured against them.
    const std::shared_ptr<CTransportUserInfoDto> after = game.Reconnect();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(StoredVehicle(*after, truck).CurrentCapacity, config.GetMaxCapacity(truck));
    EXPECT_EQ(StoredVehicle(*after, truck).StarsCount, 1);
    EXPECT_EQ(StoredVehicle(*after, train).Reliability, 1);
    EXPECT_EQ(StoredVehicle(*after, EVehicleId::Calypso).Reliability, ship->Data.Reliability.LocalValue);
    EXPECT_THAT(after->EvolutionMerge->RunningMerges, IsEmpty());
    // The stored amounts are compared throughout, not just the wheels and screws, so that a cost
    // booked on one side alone shows up wherever it falls.
    for (const CMaterialItemDto& material : *after->Materials)
        EXPECT_EQ(material.Amount, managers.materials.GetAmount(material.Id)) << Platform::EnumName(material.Id);
    for (const SCurrency& currency : *after->Currencies)
        EXPECT_EQ(currency.Value, managers.currencies.GetCurrencyAmount(currency.Id, EPlayerDataType::Local))
            << Platform::EnumName(currency.Id);
    CLocalManagers restarted(game);
    EXPECT_EQ(restarted.managers.vehicles.GetVehicle(truck)->StarsCount(), 1);
    EXPECT_FALSE(restarted.managers.vehicles.GetVehicle(train)->IsBroken());
    EXPECT_TRUE(restarted.IsConsistent());
}

// A currency without an entry counts as zero, the same as one that was spent to the last coin.
int Balance(const CTransportUserInfoDto& state, ECurrency id) {
    const auto found = std::ranges::find(*state.Currencies, id, &SCurrency::Id);
    return found == state.Currencies->end() ? 0 : found->Value;
}

// Two claims hang together here: claiming a tier of the pass moves the challenge from 1 to 2 of
// its 2 points, and the finished challenge then pays 200 tokens. Each claim is tried twice, and
// the second try must change nothing.
TEST(PlayerDataManagersFeatures, APassTierCompletesAChallengeWhoseClaimIsPaidOnce) {
    CLocalGame game("level12");
    ASSERT_TRUE(game.IsConnected());
    // A season's challenge about the pass's own claims, one claim short of done.
    game.EditState([](CTransportUserInfoDto& state) {
        // The GUID is a fixed text so that the test can ask the manager for this very challenge,
        // before and after the restart.
        state.Challenges->ActiveChallenges.push_back({.Id = EChallengeId::ClaimTransportPassReward,
                                                      .Type = EChallengeType::Seasonal,
                                                      .Guid = "pass-claims",
                                                      .ProgressPoints = 1,
                                                      .TargetProgressPoints = 2,
                                                      .Rewards = {{ECurrency::TransportToken, 200}}});
    });
    ASSERT_NE(game.Reconnect(), nullptr);

    CLocalManagers client(game);
    CPlayerDataManagers& managers = client.managers;
    // Reads the balance anew at each call. The local value is the one the client predicts, so it
    // moves with the claim itself.
    const auto tokens = [&] {
        return managers.currencies.GetCurrencyAmount(ECurrency::TransportToken, EPlayerDataType::Local);
    };
    const auto challenge = managers.challenges.GetChallenge("pass-claims");
    ASSERT_TRUE(challenge);
    // The first tier's free reward, as the stored flag of the first free item confirms after the
    // restart.
    ASSERT_TRUE(managers.transportPass.ClaimTierReward(0, true, false, ERegion::None));
    EXPECT_FALSE(managers.transportPass.ClaimTierReward(0, true, false, ERegion::None)) << "a second tap";
    EXPECT_TRUE(challenge->Data->ReadyToClaim()) << "predicted at once";
    ASSERT_TRUE(client.IsConsistent()) << "and counted the same by the server";

    // Taken after the tier's claim, so that tokens which the tier itself may have paid are not
    // counted into the challenge's 200.
    const int before = tokens();
    managers.challenges.ClaimChallenge("pass-claims", false);
    EXPECT_EQ(tokens(), before + 200);
    managers.challenges.ClaimChallenge("pass-claims", false);
    EXPECT_EQ(tokens(), before + 200) << "a second tap pays nothing";
    ASSERT_TRUE(client.IsConsistent());
    EXPECT_THAT(client.peers.errors, IsEmpty());

    const std::shared_ptr<CTransportUserInfoDto> after = game.Reconnect();
    ASSERT_NE(after, nullptr);
    EXPECT_TRUE(after->TransportPass->Data.FreeItems[0].IsFreeRewardClaimed);
    EXPECT_EQ(Balance(*after, ECurrency::TransportToken), tokens());
    CLocalManagers restarted(game);
    const auto stored = restarted.managers.challenges.GetChallenge("pass-claims");
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->Data->IsClaimed.LocalValue);
    EXPECT_TRUE(restarted.IsConsistent());
}

// The clock is moved past the end of the period, the standings are fetched, the reward is claimed,
// and the coins, the new period and the stored state are checked against each other. The standings
// come before the claim because the expected pay is worked out from the place they show.
TEST(PlayerDataManagersFeatures, ALeaguePeriodEndsPaysItsRankAndStartsTheNext) {
    CLocalGame game("level30");
    ASSERT_TRUE(game.IsConnected());
    // The first league was reported on an earlier day.
    game.EditState([](CTransportUserInfoDto& state) {
        state.CustomPlayerData->push_back(
            {.Id = ECustomPlayerData::FirstLeagueLogged, .Value = {.BoolValue = true, .IntValue = -1}});
    });
    ASSERT_NE(game.Reconnect(), nullptr);
    const int64_t end = game.Snapshot()->League->LeagueEndTime;
    // PassTime takes a span, not a moment, so the server's present time is subtracted. With an end
    // at 10,000 and a clock at 9,000, 1,060 seconds pass and the clock stands at 10,060, a minute
    // after the end.
    game.PassTime(end - game.Hits().ServerTime().EpochTime + 60);
    ASSERT_NE(game.Reconnect(), nullptr);

    CLocalManagers client(game);
    CPlayerDataLeagueManager& league = client.managers.league;
    EXPECT_TRUE(league.IsLeagueExpired());
    // The answer comes later through the callback, which sets this flag; PumpUntil keeps the game
    // running until it is set. The callback holds the flag by reference, so it must live until
    // then.
    bool standings = false;
    league.RequestLeagueResults(Platform::Unowned([&](const CHitGetLeagueResultsResponse&) { standings = true; }));
    ASSERT_TRUE(game.PumpUntil([&] { return standings; }));
    // The player's own row is among the twenty, and the same number goes into the reward's
    // calculation below.
    ASSERT_EQ(league.Players().size(), 20u);
    // The player earned nothing, so every rival that earned stands above; a rival that earned nothing either may
    // stand below, by the time of its last change.
    const int place = league.PositionInLeague();
    // The player's row has no points and is not counted, so the best place left is one below the
    // earners: with 12 of them, the thirteenth.
    const auto earned = std::ranges::count_if(league.Players(), [](const auto& row) { return row.LeaguePoints > 0; });
    EXPECT_GT(place, earned);

    // Kept as a copy, because the claim gives the manager the GUID of the next period.
    const std::string ended = league.LeagueGuid();
    const auto coins = [&] {
        return client.managers.currencies.GetCurrencyAmount(ECurrency::LeagueCoin, EPlayerDataType::Local);
    };
    const int before = coins();
    bool claimed = false;
    league.ClaimSeasonReward({}, Platform::Unowned([&](const CHitClaimLeagueRewardResponse&) { claimed = true; }));
    ASSERT_TRUE(game.PumpUntil([&] { return claimed; }));
    EXPECT_NE(league.LeagueGuid(), ended);
    // Claimed a minute after the end, the next period starts at the claim, which the server's clock may see a
    // second or two later, as the test runs in real time.
    const int64_t period = CConfigStatic::Leagues().GetLeague(ELeague::Wood1)->DurationInDays * 86400;
    // The bounds follow from the claim's moment: a period of three days, 259,200 seconds, would
    // have to end between 259,260 and 259,265 seconds after the old one.
    EXPECT_GE(league.LeagueEndTime(), end + 60 + period);
    EXPECT_LE(league.LeagueEndTime(), end + 60 + period + 5);
    EXPECT_EQ(coins(), before + LeagueSeasonCoins(place, 20, ELeague::Wood1));
    // The equality above would also hold for a reward of nothing, so this makes sure that the
    // place really paid.
    EXPECT_GT(coins(), before);
    ASSERT_TRUE(client.IsConsistent());
    EXPECT_THAT(client.peers.errors, IsEmpty());

    const std::shared_ptr<CTransportUserInfoDto> after = game.Reconnect();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->League->LeagueGuid, league.LeagueGuid());
    EXPECT_EQ(Balance(*after, ECurrency::LeagueCoin), coins());
    CLocalManagers restarted(game);
    EXPECT_EQ(restarted.managers.league.LeagueGuid(), league.LeagueGuid());
    EXPECT_FALSE(restarted.managers.league.IsLeagueExpired());
    EXPECT_TRUE(restarted.IsConsistent());
}

// The season's league contracts go at its end: a trip on its way to one ends with them, on both sides alike, and the
// dispatcher and its vehicle are free again at once.
TEST(PlayerDataManagersFeatures, ATripToTheSeasonsLeagueContractEndsWithTheSeason) {
    CLocalGame game("level30");
    ASSERT_TRUE(game.IsConnected());
    // Read before the edit, since the trip's start and arrival are set relative to the season's
    // end.
    const int64_t end = game.Snapshot()->League->LeagueEndTime;
    std::string contractId;
    EDispatcher dispatcher{};
    // An ASSERT inside the lambda leaves just the lambda, not the test. The contract's id is
    // filled in after the last of them, so an empty id afterwards means that the edit was cut
    // short.
    game.EditState([&](CTransportUserInfoDto& state) {
        state.CustomPlayerData->push_back(
            {.Id = ECustomPlayerData::FirstLeagueLogged, .Value = {.BoolValue = true, .IntValue = -1}});
        const auto league =
            std::ranges::find(state.Contracts->Contracts, EContractType::League, &CContractItemDto::Type);
        ASSERT_NE(league, state.Contracts->Contracts.end()) << "the season offers a league contract";
        const auto free = std::ranges::find(*state.Dispatchers, EDispatcherStatus::Free, &CDispatcherItemDto::Status);
        ASSERT_NE(free, state.Dispatchers->end());
        const auto vehicle = std::ranges::find_if(state.Vehicles->Vehicles, &CVehicleItemDto::IsOwned);
        ASSERT_NE(vehicle, state.Vehicles->Vehicles.end());
        // Copied out, as the iterators point into the state and are of no use once the edit is
        // over.
        contractId = league->Id;
        dispatcher = free->Id;
        // Sent before the lock by a slow vehicle, it would arrive a day after the season's end; its load was booked.
        league->RemainingMaterialAmount = std::max(0, league->RemainingMaterialAmount - 1);
        *free = {.Id = free->Id,
                 .Status = EDispatcherStatus::GoForContract,
                 .Material = league->MaterialToTransport,
                 .Vehicle = vehicle->Id,
                 .TransportedMaterialAmount = 1,
                 .ContractId = league->Id,
                 .StartTime = end - 7200,
                 .CompletionTime = end + 86400,
                 .ExpirationTime = free->ExpirationTime};
    });
    ASSERT_FALSE(contractId.empty());
    // A minute after the end, the trip that began two hours before it still has almost a day to
    // go, so nothing but the season's end can free the dispatcher.
    game.PassTime(end - game.Hits().ServerTime().EpochTime + 60);
    ASSERT_NE(game.Reconnect(), nullptr);

    CLocalManagers client(game);
    const CPlayerDataDispatcherDecorator* trip = client.managers.dispatchers.GetDispatcher(dispatcher);
    ASSERT_NE(trip, nullptr);
    // The trip must still be under way after the restart; otherwise the free dispatcher found
    // below would prove nothing about the claim.
    ASSERT_EQ(trip->Data().Status.LocalValue, EDispatcherStatus::GoForContract);
    bool claimed = false;
    client.managers.league.ClaimSeasonReward(
        {}, Platform::Unowned([&](const CHitClaimLeagueRewardResponse&) { claimed = true; }));
    ASSERT_TRUE(game.PumpUntil([&] { return claimed; }));
    EXPECT_EQ(client.managers.contracts.GetContract(contractId, true), nullptr);
    // The local value is what the client shows and the server value is what it holds as confirmed.
    // Both must be free, or the client would have run ahead of the server or lagged behind it.
    EXPECT_EQ(trip->Data().Status.LocalValue, EDispatcherStatus::Free);
    EXPECT_EQ(trip->Data().Status.ServerValue, EDispatcherStatus::Free);
    EXPECT_TRUE(client.managers.dispatchers.IsFreeDispatcherAvailable());
    ASSERT_TRUE(client.IsConsistent());
    EXPECT_THAT(client.peers.errors, IsEmpty());

    // The client's word is not enough: the dispatcher must be free in the state that the server
    // loads again.
    const std::shared_ptr<CTransportUserInfoDto> after = game.Reconnect();
    ASSERT_NE(after, nullptr);
    const auto stored = std::ranges::find(*after->Dispatchers, dispatcher, &CDispatcherItemDto::Id);
    ASSERT_NE(stored, after->Dispatchers->end());
    EXPECT_EQ(stored->Status, EDispatcherStatus::Free);
}

// The clock is moved into an event, the event is assigned in the stored state, and the first tier
// of its pass is claimed. A second claim and a claim of the next tier are both refused, for
// different reasons, and the restart shows that just the first tier was marked.
TEST(PlayerDataManagersFeatures, TheDaysEventPaysATierOfItsPass) {
    CLocalGame game("level30");
    ASSERT_TRUE(game.IsConnected());
    // On to a moment when an event runs, which the server then gives the player.
    const int64_t now = game.Hits().ServerTime().EpochTime;
    // The moment is worked out from the present time, so the test does not depend on the day it
    // runs; the difference between the two is what has to pass.
    const int64_t at = RunningMoment(now);
    game.PassTime(at - now);
    // Looked up in the config for the same moment that the assignment below is given, so both must
    // name the same event.
    const ELiveEvent expected = CConfigStatic::LiveEvents().GetActiveEvent(at);
    game.EditState([at](CTransportUserInfoDto& state) { LocalServer::LiveEvents::AssignIfDue(state, at); });
    ASSERT_NE(game.Reconnect(), nullptr);

    CLocalManagers client(game);
    CPlayerDataLiveEventsManager& events = client.managers.liveEvents;
    ASSERT_EQ(events.ActiveLiveEvent(), expected);
    EXPECT_TRUE(events.IsEventRunningAndUnlocked());
    // The first reward is claimed and later read by its index, so the list must not be empty.
    ASSERT_FALSE(events.GetFreeRewards().empty());
    ASSERT_TRUE(events.ClaimTierReward(0, true, false, ERegion::None));
    EXPECT_FALSE(events.ClaimTierReward(0, true, false, ERegion::None)) << "a second tap";
    EXPECT_FALSE(events.ClaimTierReward(1, true, false, ERegion::None)) << "not reached";
    ASSERT_TRUE(client.IsConsistent());
    EXPECT_THAT(client.peers.errors, IsEmpty());

    const std::shared_ptr<CTransportUserInfoDto> after = game.Reconnect();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->LiveEvents->LiveEventId, expected);
    EXPECT_TRUE(after->LiveEvents->TransportPassData->FreeItems[0].IsFreeRewardClaimed);
    EXPECT_FALSE(after->LiveEvents->TransportPassData->FreeItems[1].IsFreeRewardClaimed);
    // Whatever currency the tier pays in, its stored balance must match the client's, so the test
    // need not know the reward.
    for (const SCurrency& currency : *after->Currencies)
        EXPECT_EQ(currency.Value, client.managers.currencies.GetCurrencyAmount(currency.Id, EPlayerDataType::Local))
            << Platform::EnumName(currency.Id);
    CLocalManagers restarted(game);
    EXPECT_TRUE(restarted.managers.liveEvents.GetFreeRewards()[0].IsClaimedFree);
    EXPECT_TRUE(restarted.IsConsistent());
}

}  // namespace
}  // namespace Brinmoor::Testing
