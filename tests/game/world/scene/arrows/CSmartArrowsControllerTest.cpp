/// The choice among the city's arrows: when the city hall's arrow is wanted, and which candidate wins.
#include "game/world/scene/arrows/CSmartArrowsController.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

// The reward share is a strict bound and the level an inclusive one. 400 of 1000 is exactly two
// fifths and is refused while 401 passes; the same full reward passes at level 12 and fails at 11.
// With a maximum of 0, nothing held is not more than two fifths of nothing, so no arrow is wanted.
TEST(SmartArrowsChoice, TheCityHallsArrowWantsMoreThanTwoFifthsOfItsRewardFromLevelTwelve) {
    struct SCase {
        const char* what;
        int maxReward, currentReward, level;
        bool wanted;
    };
    const SCase cases[] = {
        {"exactly two fifths", 1000, 400, 30, false},
        {"one coin more", 1000, 401, 30, true},
        {"full", 1000, 1000, 12, true},
        {"full, a level too early", 1000, 1000, 11, false},
        {"two fifths of an odd maximum", 7, 3, 30, true},  // 2.8 < 3
        {"nothing to hold", 0, 0, 30, false},
    };
    for (const SCase& test : cases)
        EXPECT_EQ(CSmartArrowsController::IsCityHallRewardPiledUp(test.maxReward, test.currentReward, test.level),
                  test.wanted)
            << test.what;
}

/// Candidates that count their change callbacks.
class SmartArrowCandidates : public testing::Test, public Platform::Tracked {
protected:
    // Members are built in order, so the count is set to 0 only after the candidates exist: the
    // callback may not run from their constructor.
    CSmartArrowCandidates candidates{Platform::Action(this, [this] { ++changes; })};
    int changes = 0;
};

// The callback counts changes to the list, not changes of the winner. The running count is
// therefore part of each step, and a line put in between shifts the numbers after it.
TEST_F(SmartArrowCandidates, TheHighestPriorityWinsAndOnlyAChangeCallsBack) {
    EXPECT_EQ(candidates.MostImportant().Type, ESmartArrowType::None);
    candidates.Add({ESmartArrowType::Hyperloop, 1, {1, 0, 0}});
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(candidates.MostImportant().Type, ESmartArrowType::Hyperloop);
    candidates.Add({ESmartArrowType::CityHall, 10, {2, 0, 0}});
    EXPECT_EQ(candidates.MostImportant().Type, ESmartArrowType::CityHall) << "the city hall beats the hyperloop";
    EXPECT_EQ(candidates.MostImportant().Target, Platform::Vec3(2, 0, 0));

    // A second of a type keeps the first, priority and target, and calls nothing.
    candidates.Add({ESmartArrowType::CityHall, 0, {9, 9, 9}});
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(candidates.MostImportant().Target, Platform::Vec3(2, 0, 0));
    candidates.Remove(ESmartArrowType::None);
    EXPECT_EQ(changes, 2);

    // Removing the winner calls back once and lets the hyperloop win again. The second removal
    // finds nothing of that type and stays silent.
    candidates.Remove(ESmartArrowType::CityHall);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(candidates.MostImportant().Type, ESmartArrowType::Hyperloop);
    candidates.Remove(ESmartArrowType::CityHall);
    EXPECT_EQ(changes, 3);

    // No priority above 0: no arrow. Of equals, the earlier wins.
    candidates.Remove(ESmartArrowType::Hyperloop);
    // Priority 0 leaves the winner at None, yet the addition still calls back. From 3, the
    // removals and additions of this part bring the count to 4, 5, 6, 7 and 8.
    candidates.Add({ESmartArrowType::Hyperloop, 0, {}});
    EXPECT_EQ(candidates.MostImportant().Type, ESmartArrowType::None);
    candidates.Remove(ESmartArrowType::Hyperloop);
    candidates.Add({ESmartArrowType::CityHall, 5, {}});
    candidates.Add({ESmartArrowType::Hyperloop, 5, {}});
    EXPECT_EQ(candidates.MostImportant().Type, ESmartArrowType::CityHall);

    // The city hall's candidate is still in the list here, so its removal would have made the
    // count 9 without the disposal.
    candidates.Dispose();
    candidates.Remove(ESmartArrowType::CityHall);
    EXPECT_EQ(changes, 8) << "nothing is called back once disposed";
}

}  // namespace
}  // namespace Brinmoor
