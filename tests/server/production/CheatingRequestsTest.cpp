/// Requests of dispatch and production that a fair client never sends: each is refused, and the stored player stays
/// as it was.
#include "server/production/CWarehouse.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/production/CConfigStaticFactories.h"
#include "serverdata/protocol/messages/Dispatch.h"
#include "serverdata/protocol/messages/Production.h"
#include "tests/server/CCheats.h"

#include <gtest/gtest.h>

namespace LocalServer {
namespace {

// Builds one player with little money and stock, sends a table of bad requests for that player and
// expects each to be refused. Small lambdas build the request messages, and a table entry sends
// one either with Send, against the stored player as it is, or with While, which first changes
// that player for the case. The table runs first because its cases rely on the fixture's stock and
// money; fair forms of some requests follow and must be accepted. `now` is both the time handed to
// the base fixture and the time that records carry, so a case is off in time only where it shifts
// that value.
constexpr int64_t now = 1'700'000'000;

using Testing::leastInt;
using Testing::mostInt;
using Testing::SCheat;

/// A player at level 5 with the forge, the coal mine's story done, some coal and steel, coins and a little gold.
class CheatingRequests : public Testing::CCheatTable {
protected:
    CheatingRequests() : CCheatTable(now) {
        // The story is looked up by the building it rewards and the result is used at once, so the
        // config must hold a contract that gives the coal mine.
        const EStoryContract coalMineStory =
            CConfigStatic::StoryContracts()
                .GetStoryContractWithFinalRewardAsWorldBuilding(EWorldBuildingId::CoalMine)
                ->StoryContract;
        store.Edit([&](CTransportUserInfoDto& state) {
            // Both sums are small on purpose: a forge slot, 1000 coal and the speed-up of an
            // hour's trip are refused below for want of money, so raising these amounts can turn
            // those cases into fair requests.
            state.Currencies = {{ECurrency::SoftCurrency, 100}, {ECurrency::HardCurrency, 5}};
            // With only coal and steel in stock, a single unit of Bearings is already more than is
            // held, and `fill` can append Wood without making a second entry for one material.
            state.Materials = std::vector{CMaterialItemDto{.Id = EMaterialId::Coal, .Amount = 7},
                                          CMaterialItemDto{.Id = EMaterialId::Steel, .Amount = 40}};
            state.Progress->Level = 5;
            // The list holds the forge alone, so `front()` in `collectProduct` is the forge, and
            // HighTechFactory can serve as a factory the player has not opened.
            state.Factories = std::vector{CNewPlayer::Factory(EFactoryBuildingId::ForgeFactory)};
            state.StoryContracts->CompletedContracts = {coalMineStory};
        });
    }

    std::string Stored() { return store.Stored(); }
};

CHitGoForMaterialRequest Fetch(std::vector<CGoForMaterialRecord> records) {
    CHitGoForMaterialRequest request;
    request.GoForMaterialRecords = std::move(records);
    return request;
}

TEST_F(CheatingRequests, AreRefusedWithTheStoredPlayerUnchanged) {
    // The fair trip from which the bad ones are made. A case spoils a field or repeats the record,
    // and the untouched record is accepted at the end of the test, which shows that a refusal
    // comes from the change and not from the base record.
    const CGoForMaterialRecord coal{.VehicleId = EVehicleId::PereMarquette1225,
                                    .TargetBuilding = EWorldBuildingId::CoalMine,
                                    .Dispatcher = EDispatcher::Peter,
                                    .SendTime = now};
    // The record is taken by value, so the change works on a copy and `coal` stays fair for the
    // next case.
    const auto with = [](CGoForMaterialRecord record, auto change) {
        change(record);
        return record;
    };
    const auto contractTrip = [&](EVehicleId vehicle, std::string id) {
        CHitGoForContractRequest request;
        request.GoForContractRecords = {{std::move(id), vehicle, EDispatcher::Peter, now}};
        return request;
    };
    // Each pair becomes a record of its own with the ticket id the caller picks, so one request
    // can carry the same id twice.
    const auto make = [](std::vector<std::pair<EMaterialId, std::string>> units) {
        CHitFactoryMakeMaterialRequest request;
        for (auto& [material, guid] : units)
            request.MakeMaterialRecords.push_back({EFactoryBuildingId::ForgeFactory, material, guid, now});
        return request;
    };
    // Counts 0 and 5 try the limits of the count itself, while 1 is an ordinary count that has to
    // fail on price for the forge and on level for HighTechFactory.
    const auto upgrade = [](EFactoryBuildingId factory, int count) {
        CHitFactoryUpgradeRequest request;
        request.FactoryUpgradeRecords = {{factory, count, now}};
        return request;
    };
    // The request names only the dispatcher and the time. Material and amount are not sent, so a
    // collection depends on the trip in the stored player, which `collectTrip` sets up.
    const auto collect = [](EDispatcher dispatcher) {
        CHitDispatcherCollectMaterialRequest request;
        request.Records = {{dispatcher, now}};
        return request;
    };
    const auto speedUp = [](EDispatcher dispatcher) {
        CHitDispatcherSpeedupRequest request;
        request.SpeedupRecords = {{dispatcher, now}};
        return request;
    };
    const auto warehouse = [](int count) {
        CHitWarehouseUpgradeRequest request;
        request.UpgradeCounts = count;
        return request;
    };
    // Takes a list because two records of the same material must be counted against one stock, not
    // each against the full amount.
    const auto destroy = [](std::vector<CDestroyMaterialRecord> records) {
        CHitDestroyMaterialRequest request;
        request.Records = std::move(records);
        return request;
    };
    // Without an advert argument the purchase is one for gold. The three cases that pass an advert
    // use one of another place, the right one with two units, and a number outside the named
    // values.
    const auto buy = [](EMaterialId material, int amount, EAdType advert = EAdType::None) {
        CHitBuyMaterialRequest request;
        request.Records = {{material, amount, advert}};
        return request;
    };
    // The click time is a parameter so that a case can send an old click; the other cases pass
    // `now`, which leaves the state of the factory as the reason for refusal.
    const auto factorySpeedUp = [](EFactoryBuildingId factory, int64_t click) {
        CHitFactorySpeedupRequest request;
        request.FactorySpeedupRecords = {{.Factory = factory, .SpeedupClickTime = click, .MaterialGuid = "a1b2c3d4"}};
        return request;
    };
    const auto factoryCollect = [](std::string guid) {
        CHitFactoryCollectRequest request;
        request.CollectMaterialRecords = {{EFactoryBuildingId::ForgeFactory, std::move(guid), now}};
        return request;
    };
    // A warehouse with room for `lacking` units less than `load`.
    const auto fill = [](CTransportUserInfoDto& state, int load, int lacking) {
        // With 53 units free, load 10 and lacking 1, 53 - 10 + 1 = 44 wood goes in and 9 units
        // stay free, one too few; with lacking 0 it is 43 wood and exactly 10 free. The warehouse
        // must start with at least `load - lacking` units free, or the wood amount turns negative.
        const int64_t free = CWarehouse::Capacity(state) - CWarehouse::Total(state);
        state.Materials->push_back({.Id = EMaterialId::Wood, .Amount = static_cast<int>(free - load + lacking)});
    };
    // Collections of an ended material trip of 10 coal and of a finished ticket, into such a warehouse.
    const auto collectTrip = [&](int lacking) {
        return While(
            [&](CTransportUserInfoDto& state) {
                // The player must own Peter, as the found entry is overwritten directly. The whole
                // entry is replaced by a trip that began 100 s ago and ended 10 s ago, so time is
                // no reason to refuse its collection.
                auto peter = std::ranges::find(*state.Dispatchers, EDispatcher::Peter, &CDispatcherItemDto::Id);
                *peter = {.Id = EDispatcher::Peter,
                          .Status = EDispatcherStatus::GoForMaterial,
                          .Material = EMaterialId::Coal,
                          .Vehicle = EVehicleId::PereMarquette1225,
                          .TransportedMaterialAmount = 10,
                          .StartTime = now - 100,
                          .CompletionTime = now - 10};
                // This 10 must equal TransportedMaterialAmount above, or `lacking` no longer tells
                // how many units are short.
                fill(state, 10, lacking);
            },
            collect(EDispatcher::Peter));
    };
    const auto collectProduct = [&](int lacking) {
        // The yield is read from the config, so the room left by `fill` still matches the product
        // when the recipe's amount changes.
        const int amount = CConfigStatic::Factories()
                               .GetFactory(EFactoryBuildingId::ForgeFactory)
                               ->GetFactoryMaterial(EMaterialId::Fasteners)
                               ->Amount;
        return While(
            [&](CTransportUserInfoDto& state) {
                // The id must be the one passed to `factoryCollect` below, since the request finds
                // the finished product by it.
                state.Factories->front().MaterialsInFinalState = {{.MaterialGuid = "a1b2c3d4",
                                                                   .MaterialProductionStartLevel = 5,
                                                                   .MaterialId = EMaterialId::Fasteners}};
                fill(state, amount, lacking);
            },
            factoryCollect("a1b2c3d4"));
    };

    // Each entry pairs a name with a lambda, so a request is sent when the entry is run and not
    // while the table is built. The lambdas refer to the local builders above and must not outlive
    // this test.
    const std::vector<SCheat> cheats = {
        {"a send time 41 s early", [&] { return Send(Fetch({with(coal, [](auto& r) { r.SendTime = now - 41; })})); }},
        {"a dispatcher not owned",
         [&] { return Send(Fetch({with(coal, [](auto& r) { r.Dispatcher = EDispatcher::Luna; })})); }},
        {"a vehicle not owned",
         [&] { return Send(Fetch({with(coal, [](auto& r) { r.VehicleId = EVehicleId::A300; })})); }},
        {"one dispatcher twice",
         [&] { return Send(Fetch({coal, with(coal, [](auto& r) { r.VehicleId = EVehicleId::Calypso; })})); }},
        {"one vehicle twice",
         [&] { return Send(Fetch({coal, with(coal, [](auto& r) { r.Dispatcher = EDispatcher::John; })})); }},
        {"a building that yields nothing",
         [&] {
             return Send(
                 Fetch({with(coal, [](auto& r) { r.TargetBuilding = EWorldBuildingId::PlayerCity_Continent1; })}));
         }},
        {"a vehicle the site does not take",
         [&] {
             return Send(Fetch({with(coal, [](auto& r) { r.TargetBuilding = EWorldBuildingId::CrudeOilField; })}));
         }},
        {"a site that its story has not opened",
         [&] {
             // Clears the one story that the fixture completed. The same `coal` record is accepted
             // when that story is done, so the story alone decides between the two results.
             return While([](CTransportUserInfoDto& state) { state.StoryContracts->CompletedContracts.clear(); },
                          Fetch({coal}));
         }},
        {"a contract not held", [&] { return Send(contractTrip(EVehicleId::Calypso, "nothing")); }},
        {"a material trip collected into a warehouse without room", [&] { return collectTrip(1); }},
        {"a product collected into a warehouse without room", [&] { return collectProduct(1); }},
        {"collecting a free dispatcher", [&] { return Send(collect(EDispatcher::Peter)); }},
        {"speeding up a free dispatcher", [&] { return Send(speedUp(EDispatcher::John)); }},
        {"speeding up an hour's trip with the gold of a few minutes",
         [&] {
             return While(
                 [&](CTransportUserInfoDto& state) {
                     // The trip still has 3600 s to go, so unlike the free John above there is
                     // something to speed up, and the 5 gold of the fixture is what falls short.
                     auto peter = std::ranges::find(*state.Dispatchers, EDispatcher::Peter, &CDispatcherItemDto::Id);
                     *peter = {.Id = EDispatcher::Peter,
                               .Status = EDispatcherStatus::GoForMaterial,
                               .Material = EMaterialId::Coal,
                               .Vehicle = EVehicleId::PereMarquette1225,
                               .TransportedMaterialAmount = 10,
                               .StartTime = now - 100,
                               .CompletionTime = now + 3600};
                 },
                 speedUp(EDispatcher::Peter));
         }},
        {"a recipe of another factory", [&] { return Send(make({{EMaterialId::Steel, "a1b2c3d4"}})); }},
        {"one ticket id twice",
         [&] { return Send(make({{EMaterialId::Fasteners, "a1b2c3d4"}, {EMaterialId::Fasteners, "a1b2c3d4"}})); }},
        {"materials not held", [&] { return Send(make({{EMaterialId::Bearings, "a1b2c3d4"}})); }},
        {"a ticket not finished", [&] { return Send(factoryCollect("a1b2c3d4")); }},
        {"no upgrade", [&] { return Send(upgrade(EFactoryBuildingId::ForgeFactory, 0)); }},
        {"slots beyond the most", [&] { return Send(upgrade(EFactoryBuildingId::ForgeFactory, 5)); }},
        {"a slot not paid for", [&] { return Send(upgrade(EFactoryBuildingId::ForgeFactory, 1)); }},
        {"a factory above the level", [&] { return Send(upgrade(EFactoryBuildingId::HighTechFactory, 1)); }},
        {"no warehouse level", [&] { return Send(warehouse(0)); }},
        {"no material destroyed", [&] { return Send(destroy({{EMaterialId::Coal, 0}})); }},
        {"a negative amount destroyed", [&] { return Send(destroy({{EMaterialId::Coal, -5}})); }},
        {"more destroyed than held", [&] { return Send(destroy({{EMaterialId::Bearings, 1}})); }},
        {"buying no unit", [&] { return Send(buy(EMaterialId::Coal, 0)); }},
        {"buying a negative amount", [&] { return Send(buy(EMaterialId::Coal, -5)); }},
        {"buying the least amount", [&] { return Send(buy(EMaterialId::Coal, leastInt)); }},
        {"buying the greatest amount", [&] { return Send(buy(EMaterialId::Coal, mostInt)); }},
        {"buying more than the gold pays", [&] { return Send(buy(EMaterialId::Coal, 1000)); }},
        {"buying a material of no number", [&] { return Send(buy(static_cast<EMaterialId>(987654), 1)); }},
        {"buying for the advert of another place", [&] { return Send(buy(EMaterialId::Coal, 1, EAdType::DailyDeal)); }},
        {"buying two units for one advert", [&] { return Send(buy(EMaterialId::Coal, 2, EAdType::BuyMaterial)); }},
        {"buying for an advert of no number",
         [&] { return Send(buy(EMaterialId::Coal, 1, static_cast<EAdType>(987654))); }},
        {"speeding up an idle factory", [&] { return Send(factorySpeedUp(EFactoryBuildingId::ForgeFactory, now)); }},
        {"speeding up a factory not opened",
         [&] { return Send(factorySpeedUp(EFactoryBuildingId::HighTechFactory, now)); }},
        {"speeding up a factory 41 s late",
         [&] { return Send(factorySpeedUp(EFactoryBuildingId::ForgeFactory, now - 41)); }},
        {"a second record past the stock",
         [&] {
             return While(
                 [](CTransportUserInfoDto& state) {
                     // With 3 coal, the first record of 2 leaves 1 and the second needs 2. Either
                     // record alone would fit, so the request is caught only if the stock is
                     // counted down from record to record, and then it is refused as a whole.
                     std::ranges::find(*state.Materials, EMaterialId::Coal, &CMaterialItemDto::Id)->Amount = 3;
                 },
                 destroy({{EMaterialId::Coal, 2}, {EMaterialId::Coal, 2}}));
         }},
    };
    // Has to come before the accepted requests below: those use up the coal and send Peter away,
    // and the cases would then meet a different player.
    Testing::ExpectEachRefused(store, cheats);
    // Taken after the refusals, as the common base for the comparisons that follow.
    const std::string before = Stored();
    // With room for the load, both collections are taken.
    EXPECT_EQ(collectTrip(0), EErrorState::Ok);
    EXPECT_EQ(collectProduct(0), EErrorState::Ok);
    // Both collections were accepted, yet the stored player is the same: While undoes its change
    // and the result of its request, so one such case cannot disturb the next.
    EXPECT_TRUE(Stored() == before);
    // Destroying what is held is taken, as far as the stock goes.
    EXPECT_EQ(Send(destroy({{EMaterialId::Coal, 4}, {EMaterialId::Coal, 3}})), EErrorState::Ok);
    // 4 + 3 is exactly the 7 coal of the fixture, so the last unit may go too. Unlike While, Send
    // keeps what it did, and the stored player now differs.
    EXPECT_NE(Stored(), before);
    // The fair form of the first is taken.
    EXPECT_EQ(Send(Fetch({coal})), EErrorState::Ok);
    EXPECT_NE(Stored(), before);
}

}  // namespace
}  // namespace LocalServer
