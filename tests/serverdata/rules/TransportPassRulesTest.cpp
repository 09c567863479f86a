/*
 * Checks the transport pass's track and the challenges that feed on play. PassTiers turns a token
 * total into a tier, the tokens missing to the next one and the price of skipping there, and finds
 * the currency a tier pays. ChallengeRules decides from a challenge and a gate of player and event
 * state whether progress counts, and caps it at the target. One test walks the real configuration
 * to confirm an assumption about fixed amounts.
 */
#include "serverdata/rules/TransportPassRules.h"

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticTransportPass.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/rules/ChallengeRules.h"

#include <gtest/gtest.h>

namespace ServerData {
namespace {

// The transport pass's own track: 35 tiers, 5 extra ones.
constexpr PassTiers::STrack pass{
    .tiers = 35, .extraTiers = 5, .normalStep = 250, .extraStep = 1000, .normalPrice = 40, .extraPrice = 160};
// Tier 0 needs no tokens, so the last of the 35 normal tiers, index 34, is reached after 34 steps,
// at 8500 tokens.
constexpr int lastNormal = 250 * 34;

TEST(TransportPassRules, PlacesTokensOnTheTrackAndPricesTheRestOfTheStep) {
    struct SCase {
        int tokens;
        int tier;
        int tierWithoutExtra;
        int missing;
        int price;
    };
    // The price is the step's price times the missing share, rounded up: 125 of 250 tokens cost
    // 20, and a single token costs 1 although 40 / 250 is 0.16. The extra tiers start at 9500
    // tokens and end at index 39, where more tokens change nothing.
    const SCase cases[] = {
        {0, 0, 0, 250, 40},
        {125, 0, 0, 125, 20},
        {249, 0, 0, 1, 1},
        {250, 1, 1, 250, 40},
        {lastNormal - 1, 33, 33, 1, 1},
        {lastNormal, 34, 34, 1000, 160},
        {lastNormal + 999, 34, 34, 1, 1},
        {lastNormal + 1000, 35, 34, 1000, 160},
        {lastNormal + 5000, 39, 34, 1000, 160},
        {lastNormal + 90000, 39, 34, 1000, 160},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(PassTiers::CurrentTierIndex(c.tokens, pass, false), c.tier) << c.tokens;
        // Without the extra tiers the index stops at 34, however many tokens there are.
        EXPECT_EQ(PassTiers::CurrentTierIndex(c.tokens, pass, true), c.tierWithoutExtra) << c.tokens;
        EXPECT_EQ(PassTiers::TokensToNextTier(c.tokens, pass), c.missing) << c.tokens;
        EXPECT_EQ(PassTiers::SkipPrice(c.tokens, pass), c.price) << c.tokens;
    }
}

TEST(TransportPassRules, PaysACurrencyTierOnlyAndTwiceWhenDoubled) {
    const auto coins = PassTiers::CurrencyOfTier(ERewardId::TransportPassSilverCoinsSmall, ERegion::Region1, false);
    // Stops the test before the empty result could be dereferenced.
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->Id, ECurrency::SoftCurrency);
    EXPECT_GT(coins->Value, 0);
    const auto doubled = PassTiers::CurrencyOfTier(ERewardId::TransportPassSilverCoinsSmall, ERegion::Region1, true);
    EXPECT_EQ(doubled->Value, coins->Value * 2);
    EXPECT_FALSE(PassTiers::CurrencyOfTier(ERewardId::VehicleBox, ERegion::Region1, false)) << "a crate pays none";
}

TEST(TransportPassRules, EveryCurrencyThatAPassPaysIsAFixedAmountInEveryRegion) {
    // Both sides pay a tier's least amount without drawing; that is the table's amount only while no range is open.
    const CConfigStaticTransportPass& config = CConfigStatic::TransportPass();
    // Gathers the rewards of both tracks and the extra ones from each preset. Repeats do no harm,
    // as they are only checked again.
    std::vector<ERewardId> paid;
    for (const ETransportPassPreset preset : config.GetPresetsOrder()) {
        const CConfigStaticTransportPassContent* content = config.Presets().GetPreset(preset);
        ASSERT_NE(content, nullptr);
        for (const auto* track : {&content->TransportPassItemsFree, &content->TransportPassItemsPremium})
            for (const CTransportPassItem& item : *track)
                paid.insert(paid.end(), item.Rewards.begin(), item.Rewards.end());
        paid.insert(paid.end(), content->extraRewards.begin(), content->extraRewards.end());
    }
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(paid.empty());
    const CConfigStaticRewards& rewards = CConfigStatic::Rewards();
    for (const ERewardId reward : paid) {
        const CRewardConstant* constant =
            rewards.IsRewardDefined(reward) ? rewards.Get<CRewardConstant>(reward) : nullptr;
        // Crates and other rewards without a currency entry have no range to compare.
        if (!constant || constant->reward.empty())
            continue;
        for (const ERegion region : EnumValues<ERegion>()) {
            if (region == ERegion::None)
                continue;
            const SMinMax range = constant->reward.front().GetCurrency(region, false);
            EXPECT_EQ(range.min, range.max) << Platform::EnumName(reward) << " in " << Platform::EnumName(region);
        }
    }
}

TEST(ChallengeRules, CountsFromTheUnlockSecondWithItsOwnPassAndWhileItsEventRuns) {
    using ChallengeRules::SChallenge;
    using ChallengeRules::SGate;
    using enum EChallengeType;
    constexpr int64_t now = 1000;
    // The flags not named stay false, so this gate has neither premium nor a running event.
    const SGate open{.playerLevel = 8, .now = now};
    struct SCase {
        SChallenge challenge;
        SGate gate;
        bool counts;
        const char* why;
    };
    // The unlock time is inclusive: 1000 counts at 1000 and 1001 does not. Each kind of premium
    // serves only its own challenges, so the event's premium does not open a seasonal one, nor the
    // pass's premium an event one.
    const SCase cases[] = {
        {{Daily, false, now}, open, true, "unlocks this very second"},
        {{Daily, false, now + 1}, open, false, "still locked"},
        {{Daily, false, 0}, {.playerLevel = 7, .now = now}, false, "below the level"},
        {{Seasonal, true, 0}, open, false, "premium-only without the pass's premium"},
        {{Seasonal, true, 0}, {.playerLevel = 8, .now = now, .eventPremium = true}, false, "the event's premium"},
        {{Seasonal, true, 0}, {.playerLevel = 8, .now = now, .passPremium = true}, true, "the pass's premium"},
        {{Event, false, 0}, open, false, "no event runs"},
        {{Event, false, 0}, {.playerLevel = 8, .now = now, .eventRunning = true}, true, "the event runs"},
        {{Event, true, 0},
         {.playerLevel = 8, .now = now, .passPremium = true, .eventRunning = true},
         false,
         "an event one follows the event's premium"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(ChallengeRules::TakesProgress(c.challenge, c.gate), c.counts) << c.why;
    EXPECT_EQ(ChallengeRules::ProgressAfter(4, 3, 5), 5);
    // 4 plus the largest int does not fit in an int, so the cap has to be applied without forming
    // that sum.
    EXPECT_EQ(ChallengeRules::ProgressAfter(4, std::numeric_limits<int>::max(), 5), 5) << "no overflow";
}

}  // namespace
}  // namespace ServerData
