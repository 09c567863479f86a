/*
 * Pins the story contracts at which the menu prompts may fire. The first test asks about single
 * contracts, with and without a variant number. The second puts one variant question to all story
 * contracts and compares the totals.
 */
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/shop/CConfigStaticMenuTriggers.h"

#include <gtest/gtest.h>

namespace ServerData {
namespace {

using enum EMenuTriggers;
using Story = EStoryContract;

TEST(MenuTriggers, OnlyTheRatingPromptHasVariants) {
    const CConfigStaticMenuTriggers& triggers = CConfigStatic::MenuTriggers();
    EXPECT_TRUE(triggers.IsReadyToTriggerABVariant(Story::Region2_CargoAirport, RateUs, 1));
    EXPECT_FALSE(triggers.IsReadyToTriggerABVariant(Story::Region2_CargoAirport, RateUs, 3));
    // A prompt that depends on a variant is refused by the query without one, although variant 1
    // passes for the same contract.
    EXPECT_FALSE(triggers.IsReadyToTrigger(Story::Region2_CargoAirport, RateUs));
    EXPECT_TRUE(triggers.IsReadyToTrigger(Story::Region2_CargoAirport, PermitNotifications));
    EXPECT_TRUE(triggers.IsReadyToTriggerABVariant(Story::Region2_NPCCity, NativeRateUs, 7));
}

TEST(MenuTriggers, FollowContractsOfTheStory) {
    // One more prompt to save names the tidal power station, which the story does not have.
    const std::pair<EMenuTriggers, int> cases[] = {
        {RateUs, 27}, {NativeRateUs, 12}, {SaveProgress, 14}, {PermitNotifications, 4}};
    for (const auto& [trigger, expected] : cases) {
        // The bool adds 0 or 1, so this is the number of contracts that fire the prompt for
        // variant 2.
        int count = 0;
        for (const auto* row : CConfigStatic::StoryContracts().GetAllStoryContracts())
            count += CConfigStatic::MenuTriggers().IsReadyToTriggerABVariant(row->StoryContract, trigger, 2);
        EXPECT_EQ(count, expected) << EnumName(trigger);
    }
}

}  // namespace
}  // namespace ServerData
