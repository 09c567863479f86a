/// The workshop's merges on their own: what a start takes, the timer that makes the item ready, and a speed-up.
#include "game/vehicles/model/CPlayerDataEvolution.h"

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticMerging.h"
#include "serverdata/rules/CVehicleRules.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CFakeVehiclePeers.h"
#include "tests/support/game/CPlayerDataFixture.h"

#include <gmock/gmock.h>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;
using EMergeState = CPlayerDataEvolutionMergeDecorator::EMergeState;

class Workshop : public PlayerDataTest {
protected:
    Workshop() {
        // One fake serves as both the materials and the city, so the items that a start takes and
        // those that a claim adds are seen in the same stock.
        evolution.Construct({.hits = hits,
                             .currencies = currencies,
                             .modifiedDataHandler = modifiedData,
                             .globalTimer = screens,
                             .materials = &workshop,
                             .city = &workshop,
                             .storyProgression = &peers,
                             .challenges = &peers});
        evolution.Initialize();
        // A fixed server time, set before a merge is started, gives the merges a known beginning.
        hits.ServerTime().EpochTime = 1'700'000'000;
    }

    static constexpr int workshopUid = 77;
    CFakeVehiclePeers workshop;
    // Must stay above the manager, which is built on it. The tests read RunningMerges here to see
    // what the manager left in the data.
    CPlayerDataEvolution data{nullptr};
    CPlayerDataEvolutionManager evolution{data};
};

TEST_F(Workshop, AMergeTakesThreeItemsAndItsTiersPriceAndIsReadyWhenItsTimeHasPassed) {
    const EMaterialId wheel = EMaterialId::TruckWheel2;
    // The 2 is the tier of the items put in, not that of the TruckWheel3 that comes out;
    // MergingDuration takes the same tier below.
    const int price = CConfigStatic::Merging().GetRequiredSoftCurrency(2);
    // Exactly one price, so a balance of 0 after the start shows that it was taken in full.
    currencies.ForceCurrencyAmount(ECurrency::SoftCurrency, price, EPlayerDataType::All);
    workshop.stock[wheel] = 2;
    {
        ::Testing::LogCapture log;
        // A refused start returns null and must take nothing: the start that succeeds below needs
        // the whole balance.
        EXPECT_EQ(evolution.RequestStartEvolutionItemMerge(workshopUid, wheel), nullptr) << "two are too few";
        EXPECT_EQ(evolution.RequestStartEvolutionItemMerge(workshopUid, EMaterialId::TruckWheel5), nullptr)
            << "a last tier";
    }
    workshop.stock[wheel] = 3;
    EXPECT_EQ(evolution.GetItemThatCanBeMerged(), wheel);
    const auto merge = evolution.RequestStartEvolutionItemMerge(workshopUid, wheel);
    ASSERT_NE(merge, nullptr);
    EXPECT_EQ(merge->ItemToEvolve(), EMaterialId::TruckWheel3);
    EXPECT_EQ(workshop.stock[wheel], 0);
    EXPECT_EQ(currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local), 0);
    const int64_t duration = CVehicleRules::MergingDuration(2, 1);
    // No time has passed since the start, so the whole duration is left.
    EXPECT_EQ(merge->SecondsLeft(), duration);

    std::vector<EMergeState> states;
    // Added after the start, so the list holds only the changes from here on.
    merge->OnChangeState.AddListener(Platform::Unowned(
        [&](CPlayerDataEvolutionMergeDecorator* changed) { states.push_back(changed->CurrentState()); }));
    // One second before the end nothing may be reported; the next second brings a single change,
    // to Collect.
    screens.Advance(float(duration) - 1);
    EXPECT_THAT(states, testing::IsEmpty());
    screens.Advance(1);
    EXPECT_THAT(states, testing::ElementsAre(EMergeState::Collect));

    // False claims a merge that has finished, without a payment; true asks for the paid speed-up.
    // The claim adds the item of the next tier and removes the merge from the data.
    evolution.RequestClaimEvolutionItemMerge(workshopUid, false);
    EXPECT_EQ(workshop.stock[EMaterialId::TruckWheel3], 1);
    EXPECT_FALSE(evolution.IsMergeRunning(workshopUid));
    EXPECT_TRUE(data.RunningMerges.Collection.empty());
    EXPECT_EQ(peers.challengePoints[EChallengeId::MergeEvolutionItem], 1);
}

TEST_F(Workshop, ASpeedUpPaysForTheSecondsLeftAndTheTimerNoLongerCounts) {
    // Plenty of soft currency keeps the start from being refused, so that hard currency is the
    // only limit tested.
    currencies.ForceCurrencyAmount(ECurrency::SoftCurrency, 1'000'000, EPlayerDataType::All);
    workshop.stock[EMaterialId::PlaneEngine1] = 3;
    workshop.stock[EMaterialId::ShipPropeller1] = 3;
    EXPECT_EQ(evolution.GetItemThatCanBeMerged(), EMaterialId::PlaneEngine1) << "the lowest id first";
    const auto merge = evolution.RequestStartEvolutionItemMerge(workshopUid, EMaterialId::PlaneEngine1);
    ASSERT_NE(merge, nullptr);
    // Depends on the seconds left at this moment. The timer is not advanced before the claim, so
    // the price still holds there.
    const int speedUp = CConfigStaticMerging::GetSpeedupPrice(merge->SecondsLeft());
    // One unit short of the price, to test the refusal right at its edge.
    currencies.ForceCurrencyAmount(ECurrency::HardCurrency, speedUp - 1, EPlayerDataType::All);
    {
        ::Testing::LogCapture log;
        evolution.RequestClaimEvolutionItemMerge(workshopUid, true);
        EXPECT_TRUE(evolution.IsMergeRunning(workshopUid)) << "too little hard currency";
        evolution.RequestClaimEvolutionItemMerge(workshopUid + 1, true);
        // The claim that lacks one unit gives one error and the workshop without a merge gives
        // two, which makes three.
        EXPECT_EQ(log.Errors().size(), 3u) << "a workshop without a merge is logged by the lookup and the claim";
    }
    currencies.ForceCurrencyAmount(ECurrency::HardCurrency, speedUp, EPlayerDataType::All);
    std::vector<EMergeState> states;
    merge->OnChangeState.AddListener(Platform::Unowned(
        [&](CPlayerDataEvolutionMergeDecorator* changed) { states.push_back(changed->CurrentState()); }));
    evolution.RequestClaimEvolutionItemMerge(workshopUid, true);
    EXPECT_EQ(currencies.GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local), 0);
    EXPECT_EQ(workshop.stock[EMaterialId::PlaneEngine2], 1);
    // The full duration of a tier 1 merge passes after the claim. A timer that still counted would
    // add Collect behind Done.
    screens.Advance(float(CVehicleRules::MergingDuration(1, 1)));
    EXPECT_THAT(states, testing::ElementsAre(EMergeState::Done)) << "the timer of a merge sped up stays quiet";
}

}  // namespace
}  // namespace Brinmoor::Testing
