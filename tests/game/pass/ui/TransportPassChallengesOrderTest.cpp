#include "game/pass/ui/CTransportPassMenuChallenges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace Brinmoor {
namespace {

struct SChallenge {
    std::string guid;
    bool claimed = false;
    bool completed = false;
    bool special = false;
};

/// A row of the challenges in this order of creation, sorted by state as the tab does when it is shown.
class ChallengesRow {
public:
    explicit ChallengesRow(std::vector<SChallenge> challenges) : challenges(std::move(challenges)) {
        for (size_t i = 0; i < this->challenges.size(); ++i)
            row.Add({.DefaultWidthWidth = 100.f, .Width = 100.f, .challengeGuid = this->challenges[i].guid},
                    static_cast<int>(i));
    }
    const SChallenge& Of(const std::string& guid) const {
        return *std::ranges::find(challenges, guid, &SChallenge::guid);
    }
    CChallengesCollection::SpecialTest Special() const {
        return [this](const std::string& guid) { return Of(guid).special; };
    }
    void Sort() {
        row.SortChallengesByState([this](const std::string& guid) { return Of(guid).claimed; },
                                  [this](const std::string& guid) { return Of(guid).completed; }, Special());
    }
    /// The guids from left to right; fails when two slots share an index or one is missing.
    std::string Shown() {
        std::string shown;
        for (int index = 0; index < row.Count(); ++index) {
            const CChallengeRecord* const record = row.AtIndex(index);
            if (!record)
                return "no slot " + std::to_string(index);
            shown += record->challengeGuid;
        }
        std::set<int> indices;
        for (int i = 0; i < row.Count(); ++i)
            indices.insert(row[i].Index);
        if (static_cast<int>(indices.size()) != row.Count())
            return "shared index";
        return shown;
    }

    std::vector<SChallenge> challenges;
    CChallengesCollection row;
};

/// The tab's order by state: completed first, then open, then claimed, and the special
/// daily challenge always first, whatever its own state.
TEST(TransportPassChallengesOrder, CompletedComeFirstClaimedLastAndTheSpecialDailyStaysInFront) {
    struct Case {
        const char* name;
        std::vector<SChallenge> challenges;
        std::string expected;
    };
    const Case cases[] = {
        {"claimed, completed, open", {{"a", true, true}, {"b", false, true}, {"c"}}, "bca"},
        // Completed and open ones keep their unlock order; claimed ones are moved to the back from the last to the
        // first.
        {"two of each",
         {{"a", true, true}, {"b"}, {"c", false, true}, {"d", true, true}, {"e"}, {"f", false, true}},
         "cfbeda"},
        {"the special one open", {{"s", false, false, true}, {"a", true, true}, {"b", false, true}, {"c"}}, "sbca"},
        {"the special one claimed", {{"s", true, true, true}, {"a"}, {"b", false, true}}, "sba"},
        {"the special one completed", {{"s", false, true, true}, {"a", false, true}, {"b"}}, "sab"},
        {"all open", {{"s", false, false, true}, {"a"}, {"b"}}, "sab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChallengesRow row(c.challenges);
        row.Sort();
        EXPECT_EQ(row.Shown(), c.expected);
        // Sorting again changes nothing.
        row.Sort();
        EXPECT_EQ(row.Shown(), c.expected);
    }
}

/// A claim sends its slot to the back and the others close the gap; the special daily challenge keeps its slot, and no
/// move of any slot ever puts two cards in one place.
TEST(TransportPassChallengesOrder, MovesKeepEverySlotItsOwnIndex) {
    ChallengesRow row({{"s", false, false, true}, {"a"}, {"b"}, {"c"}});
    row.row.MoveToEnd(*row.row.Find("a"), row.Special());
    EXPECT_EQ(row.Shown(), "sbca");
    row.row.MoveToEnd(*row.row.Find("s"), row.Special());
    EXPECT_EQ(row.Shown(), "sbca");
    row.row.MoveToStart(*row.row.Find("a"), row.Special());
    EXPECT_EQ(row.Shown(), "sabc");
    row.row.MoveToStart(*row.row.Find("c"), row.Special());
    EXPECT_EQ(row.Shown(), "scab");
    // The special one moved away by hand comes back to the front and takes the others along.
    row.row.MoveToEnd(*row.row.Find("c"), [](const std::string&) { return false; });
    row.row.MoveToEnd(*row.row.Find("s"), [](const std::string&) { return false; });
    EXPECT_EQ(row.Shown(), "abcs");
    row.row.MoveToStart(*row.row.Find("s"), row.Special());
    EXPECT_EQ(row.Shown(), "sabc");

    // The x of a slot is the width of the slots left of it, a closing slot's share included.
    row.row.Find("a")->Width = 40.f;
    EXPECT_FLOAT_EQ(row.row.GetXMin(*row.row.Find("b")), 140.f);
    EXPECT_FLOAT_EQ(row.row.GetXMin(*row.row.Find("s")), 0.f);
    EXPECT_TRUE(row.row.Find("a")->IsAnimation(false));
    EXPECT_FALSE(row.row.Find("b")->IsAnimation(false));
    EXPECT_FLOAT_EQ(row.row.Find("c")->StartScaleTime(), 0.3f);
}

}  // namespace
}  // namespace Brinmoor
