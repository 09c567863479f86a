/*
 * Checks the state that CNewPlayer::Make builds, without a server or a database. Each test makes
 * it anew from a fixed player and time and compares it with the config tables, or with ids and
 * counts written out where the content itself is the rule. The city test replays the buildings in
 * their stored order onto a CCityGround, which then also shows whether the tutorial's ground is
 * still free.
 */
#include "platform/base/Json.h"
#include "server/player/CNewPlayer.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCity.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/game/CConfigStaticGame.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/rules/CCityGround.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace LocalServer {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::UnorderedElementsAreArray;

const SPlayer player{.id = 7, .publicUid = "a1b2c3", .deviceId = "phone", .created = 1'700'000'000};
// This is 100 seconds after the player's creation, so a message dated at the creation already lies
// before now, as the inbox test demands.
constexpr int64_t now = 1'700'000'100;

TEST(NewPlayer, EverySectionButTheWeekendEventIsThere) {
    // As a map, the state can be checked section by section without naming each one. A section
    // added later changes the count of 40 and must be filled too.
    const Value snapshot = ToValue(*CNewPlayer::Make(player, 3600, now));
    ASSERT_EQ(snapshot.AsMap().size(), 40u);
    // This works both ways: WeekendMiniEvent must be null, and the other 39 sections must not be.
    for (const auto& [key, section] : snapshot.AsMap())
        EXPECT_EQ(section.IsNull(), key == "WeekendMiniEvent") << key;
}

TEST(NewPlayer, HoldsEachCurrencyOnceAndTheBucketsOfTheFirstContract) {
    const auto state = CNewPlayer::Make(player, 3600, now);
    std::vector<ECurrency> held;
    for (const SCurrency& currency : *state->Currencies)
        held.push_back(currency.Id);
    std::vector<ECurrency> all = EnumValues<ECurrency>();
    // None is a value of the enum but not a currency to hold. The unordered match below fails on a
    // missing, extra or repeated entry, so each of the other 12 is held exactly once, whatever its
    // amount.
    std::erase(all, ECurrency::None);
    EXPECT_THAT(held, UnorderedElementsAreArray(all));
    EXPECT_EQ(held.size(), 12u);

    ASSERT_EQ(state->Contracts->Contracts.size(), 1u);
    const CContractItemDto& first = state->Contracts->Contracts[0];
    EXPECT_EQ(first.ContractStoryContext.Story, EStoryContract::Region1_RoadClosed);
    EXPECT_EQ(first.ContractStoryContext.ActualTask, 1);
    // Nothing is delivered yet, and the only material in stock is the one that the contract asks
    // for, in its full amount.
    EXPECT_EQ(first.RemainingMaterialAmount, first.InitialMaterialAmount);
    ASSERT_EQ(state->Materials->size(), 1u);
    EXPECT_EQ(state->Materials->at(0).Id, first.MaterialToTransport);
    EXPECT_EQ(state->Materials->at(0).Amount, first.InitialMaterialAmount);
    EXPECT_EQ(first.InitialMaterialAmount, CConfigStaticStoryContract::FirstContractExcavatorBucket);
}

TEST(NewPlayer, OwnsTheFirstVehiclesAndThePermanentFreeDispatchers) {
    const auto state = CNewPlayer::Make(player, 0, now);
    const CConfigStaticVehicle& table = CConfigStatic::Vehicles();
    std::vector<EVehicleId> fleet;
    for (const CVehicleItemDto& vehicle : state->Vehicles->Vehicles) {
        fleet.push_back(vehicle.Id);
        // The expected capacity follows from the vehicle's rarity in the table. The check after it
        // keeps a table that gives 0 from passing.
        EXPECT_EQ(vehicle.CurrentCapacity, table.GetInitialCapacity(table.GetVehicle(vehicle.Id)->Rarity));
        EXPECT_GT(vehicle.CurrentCapacity, 0);
        EXPECT_TRUE(vehicle.IsOwned);
        EXPECT_EQ(vehicle.Reliability, 1);
    }
    // The tutorial's vehicle comes with its first crate.
    EXPECT_THAT(fleet, ElementsAre(EVehicleId::PereMarquette1225, EVehicleId::Petercar351));
    // ElementsAre fixes the order as well as the members, as it does for the fleet above.
    EXPECT_THAT(*state->Dispatchers, ElementsAre(Field(&CDispatcherItemDto::Id, EDispatcher::Peter),
                                                 Field(&CDispatcherItemDto::Id, EDispatcher::John),
                                                 Field(&CDispatcherItemDto::Id, EDispatcher::Lucy)));
    const CTutorialStatesDto& tutorials = state->Progress->TutorialStates;
    EXPECT_EQ(tutorials.TutorialStateGlobal, ETutorialState::None);
    // Each tutorial state has an enum type of its own, so the casts let them be compared with a
    // plain 0.
    EXPECT_EQ(int(tutorials.TutorialStateStateVehicle), 0);
    EXPECT_EQ(int(tutorials.TutorialStateTransportPass), 0);
    EXPECT_EQ(int(tutorials.TutorialStateCityBuilding), 0);
    EXPECT_EQ(int(tutorials.TutorialStateLeagues), 0);
    EXPECT_EQ(state->Progress->HighestUnlockedRegion, ERegion::Region1);
}

TEST(NewPlayer, TheFirstBuildingsStandOffTheRoadsJoinedToTheHighwayAndLeaveTheTutorialsGround) {
    const auto state = CNewPlayer::Make(player, 0, now);
    const std::vector<SInt2> roads = ReadRoads(state->City->RoadsString);
    // Vectors compare element by element, so the decoded string must give the config's roads in
    // the same order.
    EXPECT_EQ(roads, CConfigStatic::City().GetRoads());

    // The first argument is the land bought, here none, so the buildings must fit on the ground
    // that a city starts with.
    CCityGround ground({}, roads);
    std::vector<ECityBuildingId> kinds;
    for (const CPlayerDataBuildingDto& building : state->City->Buildings) {
        kinds.push_back(building.CityBuildingId);
        const CConfigStaticCityBuildingItem& kind =
            *CConfigStatic::CityBuildings().GetBuilding(building.CityBuildingId);
        EXPECT_TRUE(building.IsConnectedToHighway) << EnumName(building.CityBuildingId);
        EXPECT_FALSE(building.IsInStash);
        // A vehicle building has its place from the table, so it skips the ground checks and
        // occupies nothing there.
        if (kind.Type == ECityBuildingType::Vehicle) {
            EXPECT_EQ(building.Position2D, CConfigStaticCityBuildings::GetVehicleBuildingPosition(kind.Id));
            continue;
        }
        // Both checks must come before Occupy, or a building would find its own cells taken. As
        // each one is occupied in turn, a later building that overlaps an earlier one fails.
        EXPECT_TRUE(ground.IsFree(building.Position2D, kind.Size)) << EnumName(building.CityBuildingId);
        EXPECT_TRUE(ground.IsConnectedToHighway(building.Position2D, kind.Size)) << EnumName(building.CityBuildingId);
        ground.Occupy(building.Position2D, kind.Size);
    }
    EXPECT_THAT(kinds, UnorderedElementsAreArray({ECityBuildingId::CityHall, ECityBuildingId::Headquarters,
                                                  ECityBuildingId::Warehouse, ECityBuildingId::AirPort,
                                                  ECityBuildingId::Seaport, ECityBuildingId::TrainStation,
                                                  ECityBuildingId::TransferStation}));
    // This runs once all the buildings are placed, so one standing on the tutorial's road or plot
    // is caught. The road is a straight line along x, both ends included.
    for (int x = CNewPlayer::TutorialRoadFrom.x; x <= CNewPlayer::TutorialRoadTo.x; ++x)
        EXPECT_TRUE(ground.IsFree({x, CNewPlayer::TutorialRoadFrom.y})) << x;
    EXPECT_TRUE(ground.IsFree(CNewPlayer::TutorialPlot));

    std::vector<int> ids;
    for (const CPlayerDataBuildingDto& building : state->City->Buildings)
        ids.push_back(building.BuildingId);
    // adjacent_find compares neighbours only, so equal ids must first be sorted next to each
    // other.
    std::ranges::sort(ids);
    EXPECT_EQ(std::ranges::adjacent_find(ids), ids.end()) << "instance ids are unique";
}

TEST(NewPlayer, IsTheSameForTheSamePlayer) {
    // It shares the creation time with the first player, so a seed or contract id derived from
    // that time alone would come out equal and fail.
    const SPlayer other{.id = 8, .publicUid = "d4e5f6", .created = player.created};
    // Comparing the JSON covers the whole state, so a value drawn at random on each call would
    // show.
    EXPECT_EQ(ToJson(*CNewPlayer::Make(player, 0, now)), ToJson(*CNewPlayer::Make(player, 0, now)));
    EXPECT_NE(CNewPlayer::Make(other, 0, now)->Profile->GlobalSeed,
              CNewPlayer::Make(player, 0, now)->Profile->GlobalSeed);
    EXPECT_NE(CNewPlayer::Make(other, 0, now)->Contracts->Contracts[0].Id,
              CNewPlayer::Make(player, 0, now)->Contracts->Contracts[0].Id);
}

TEST(NewPlayer, FindsAnInboxOfEachKindWithAGiftAndPostsThatLinkToTheWeb) {
    const auto state = CNewPlayer::Make(player, 0, now);
    ASSERT_TRUE(state->MessagesData);
    const CMessagesData& inbox = *state->MessagesData;
    // Messages and posts share this set, so a guid used once in each list is also caught: the set
    // is then smaller than the two sizes added.
    std::set<std::string> guids;
    std::set<EMessageType> types;
    size_t mostRewards = 0;
    for (const CMessageDto& message : inbox.Messages) {
        guids.insert(message.Guid);
        types.insert(message.Type);
        EXPECT_FALSE(message.IsClaimed);
        EXPECT_LT(message.CreationDate, now);
        // A message without a reward counts as 0 gifts.
        mostRewards = std::max(mostRewards, message.Reward ? message.Reward->Rewards.size() : 0);
    }
    EXPECT_EQ(types, (std::set{EMessageType::News, EMessageType::ReleaseNotes, EMessageType::Information}));
    EXPECT_TRUE(std::ranges::any_of(inbox.Messages, [](const CMessageDto& m) { return !m.Reward; }));
    EXPECT_GT(mostRewards, 6u) << "one message holds more gifts than the six that a row of the message menu shows";
    ASSERT_FALSE(inbox.News.empty());
    for (const CCommunityNewsDto& post : inbox.News) {
        guids.insert(post.Guid);
        EXPECT_TRUE(post.Content.starts_with("https://")) << post.Content;
        EXPECT_LT(post.CreationDate, now);
    }
    EXPECT_EQ(guids.size(), inbox.Messages.size() + inbox.News.size()) << "guids are unique";
}

}  // namespace
}  // namespace LocalServer
