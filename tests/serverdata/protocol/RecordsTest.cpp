/*
 * Exercises the small records of the protocol on their own: the text form of roads, the ranking of
 * competitors, the comparison of leagues, inbox lookups, contracts made from story templates, and
 * round trips through JSON. Records are built in place with designated initializers, so a field
 * that is not named keeps its default, and several checks rely on those defaults. The league cases
 * lean on the difference between a null list of entries and an empty one.
 */
#include "platform/base/Json.h"
#include "serverdata/config/contracts/CStoryContractTemplate.h"
#include "serverdata/protocol/dto/City.h"
#include "serverdata/protocol/dto/Contracts.h"
#include "serverdata/protocol/dto/Inbox.h"
#include "serverdata/protocol/dto/League.h"
#include "serverdata/protocol/dto/Pass.h"
#include "serverdata/protocol/dto/Vehicles.h"

#include <gmock/gmock.h>

namespace ServerData {
namespace {

using testing::ElementsAre;

// Cells are written flat, x then y, with one separator throughout, so only the position of a
// number tells which coordinate it is. An odd count drops the last number, but a part that is not
// a number, or is empty as in "1;;2;3", throws.
TEST(Roads, TravelAsPairsOfNumbers) {
    EXPECT_EQ(WriteRoads({}), "");
    const std::vector<SInt2> cells = {{3, 4}, {5, -2}};
    EXPECT_EQ(WriteRoads(cells), "3;4;5;-2");
    EXPECT_EQ(ReadRoads(WriteRoads(cells)), cells);
    EXPECT_TRUE(ReadRoads("").empty());
    EXPECT_THAT(ReadRoads("1;2;3"), ElementsAre(SInt2{1, 2})) << "an unpaired number is passed over";
    EXPECT_THROW(ReadRoads("1;x"), DataError);
    EXPECT_THROW(ReadRoads("1;;2;3"), DataError);
}

// Name is the same for all, so the order can only come from points, change time and id.
CCompetitionPlayerDto Player(std::string uid, int points, int64_t changed) {
    return {.Name = "Co", .Points = points, .PointsChangeTime = changed, .PublicUid = std::move(uid)};
}

TEST(CCompetitionPlayerDto, RanksByPointsThenTheEarlierChangeThenTheId) {
    std::vector<CCompetitionPlayerDto> players = {Player("b", 10, 5), Player("c", 20, 9), Player("a", 10, 5),
                                                  Player("d", 10, 3)};
    // c leads with 20 points. The other three have 10: d changed at 3 and comes before a and b,
    // which both changed at 5 and are ordered by id.
    SortCompetitors(players);
    std::vector<std::string> order;
    for (const CCompetitionPlayerDto& player : players)
        order.push_back(player.PublicUid);
    EXPECT_THAT(order, ElementsAre("c", "d", "a", "b"));
}

TEST(CLeagueDto, ComparesStandingsAndEntriesButNotWhenEntriesChanged) {
    const CLeagueDto earlier{{.LeaguePoints = 5, .LeagueGuid = "g-1", .LeagueLockTime = 1},
                             std::vector{Player("a", 10, 1), Player("b", 7, 1)}};
    // The copy has its own list of entries, so the edits below leave the earlier league as it was.
    CLeagueDto later = earlier;
    later.LeagueGuid = "g-2";
    later.LeagueLockTime = 2;
    later.Players->at(0).PointsChangeTime = 99;
    EXPECT_TRUE(later.IsEqual(earlier)) << "the group, the lock time and change times do not count";
    EXPECT_TRUE(later.GetModifiedPlayers(&earlier).empty());
    // Without an earlier league to compare with, every entry counts as modified.
    EXPECT_EQ(later.GetModifiedPlayers(nullptr).size(), 2u);

    // b goes from 7 to 8 points and c is new, so these two are reported; a differs only in its
    // change time and is not.
    later.Players->at(1).Points = 8;
    later.Players->push_back(Player("c", 1, 1));
    EXPECT_FALSE(later.IsEqual(earlier));
    std::vector<std::string> modified;
    for (const CCompetitionPlayerDto& player : later.GetModifiedPlayers(&earlier))
        modified.push_back(player.PublicUid);
    EXPECT_THAT(modified, ElementsAre("b", "c"));
    // The empty braces give a null optional, not an empty list, so only the points are compared.
    EXPECT_TRUE(earlier.IsEqual(CLeagueDto{{.LeaguePoints = 5}, {}})) << "entries only here do not count";
}

TEST(CLeagueDto, ALeagueWithoutEntriesComparesOnlyItsStanding) {
    using Entries = std::optional<std::vector<CCompetitionPlayerDto>>;
    const CLeagueDto grouped{{.LeaguePoints = 5}, std::vector{Player("a", 10, 1)}};
    // Entries() holds no list at all, while Entries(std::in_place) holds a list with nothing in
    // it. Only the second is compared entry by entry, and it differs from a league that has one.
    struct Case {
        const char* name;
        CLeagueDto league;
        bool equal;
    } cases[] = {
        {"null entries", {{.LeaguePoints = 5}, Entries()}, true},
        {"no entries", {{.LeaguePoints = 5}, Entries(std::in_place)}, false},
        {"null entries, other points", {{.LeaguePoints = 6}, Entries()}, false},
    };
    for (const Case& row : cases)
        EXPECT_EQ(row.league.IsEqual(grouped), row.equal) << row.name;

    const auto read = FromJson<CLeagueDto>(R"({"LeaguePoints": 5, "Players": null})");
    EXPECT_FALSE(read.Players) << "null is read as null";
    EXPECT_TRUE(read.IsEqual(grouped));
    EXPECT_EQ(grouped.GetModifiedPlayers(&read).size(), 1u) << "an earlier league without entries lacks them all";
    // With no list of its own, a league has nothing to report, even when there is no earlier one.
    EXPECT_TRUE(read.GetModifiedPlayers(nullptr).empty());
}

TEST(CMessagesData, CountsWhatIsNotClaimedAndFindsItemsByGuid) {
    // m-1 and m-3 are unclaimed, which gives 2. The lookup ignores the claimed flag, so m-2 is
    // still found. News is not set until later, and until then counts as none.
    CMessagesData inbox{.Messages = {{.Guid = "m-1"}, {.Guid = "m-2", .IsClaimed = true}, {.Guid = "m-3"}}};
    EXPECT_EQ(inbox.NotClaimedMessagesCount(), 2);
    EXPECT_EQ(inbox.NotClaimedNewsCount(), 0);
    EXPECT_TRUE(inbox.HasMessage("m-2"));
    EXPECT_FALSE(inbox.HasMessage("m-4")) << "other guids are no match";
    EXPECT_FALSE(inbox.HasNews("m-1"));
    inbox.News = {{.Guid = "n-1"}};
    EXPECT_TRUE(inbox.HasNews("n-1"));
    EXPECT_FALSE(inbox.HasNews("n-2"));
}

TEST(CContractItemDto, AStoryTaskStartsWithAllOfItToSend) {
    const CStoryContractTemplate story{.Id = "s-1",
                                       .InitialMaterialAmount = 40,
                                       .TravelTime = 300,
                                       .Rewards = {.Xp = 12, .Currencies = {{ECurrency(2), 100}}},
                                       .ContractStoryContext = {EStoryContract(3), 2}};
    const CContractItemDto contract = CContractItemDto::FromStoryTemplate(story);
    EXPECT_EQ(contract.Type, EContractType::Story);
    // The whole initial amount of 40 is still to be sent.
    EXPECT_EQ(contract.RemainingMaterialAmount, 40);
    EXPECT_EQ(contract.TravelTime, 300);
    EXPECT_EQ(contract.Rewards.Xp, 12);
    EXPECT_EQ(contract.Rewards.LeaguePoints, 0);
    EXPECT_EQ(contract.Rewards.Rewards.at(0).Value, 100);
    EXPECT_EQ(contract.ContractStoryContext.ActualTask, 2);
    // A template has none of these, so they must come out unset rather than with stray values.
    EXPECT_FALSE(contract.DebugInfo || contract.SeenContract || contract.SeenContractIntro);
    EXPECT_EQ(contract.UnlockTime, 0);
}

/// What a record writes, read back and written again.
template <class Record>
Value Again(const Record& record) {
    // Comparing Values instead of records spares the records an equality operator and covers every
    // field they write.
    return ToValue(FromJson<Record>(ToJson(record)));
}

TEST(Records, ThoseThatNoMessageCarriesReadBackWhatTheyWrite) {
    CPlayerDataVehiclesDto vehicles;
    // v-2 goes in before v-1 on purpose: a map sorted by key would write v-1 first, and the first
    // "v-" in the text would then not be the start of "v-2".
    vehicles.VehicleItems["v-2"] = {.Id = EVehicleId(2), .CurrentCapacity = 5, .Reliability = 0.5};
    vehicles.VehicleItems["v-1"] = {.Id = EVehicleId(1)};
    const STransportPassRewardDto reward{.Index = 3, .Count = 2};
    const CStoryProgressionComplementDto tasks{.ModifiedTasks = {{EStoryProgressionTaskId(4), 7}}};

    EXPECT_EQ(Again(vehicles), ToValue(vehicles));
    EXPECT_EQ(ToJson(vehicles).find("v-2"), ToJson(vehicles).find("v-")) << "in the order of insertion";
    EXPECT_EQ(Again(reward), ToValue(reward));
    EXPECT_EQ(Again(tasks), ToValue(tasks));
}

}  // namespace
}  // namespace ServerData
