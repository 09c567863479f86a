/*
 * Checks when adverts and speed-ups are offered, with one fake answering for the whole game behind
 * both managers. The advert manager depends on two things: the player's allowance, which is real
 * and runs on a fixed clock, and the place's own use for an advert, which the fake decides. The
 * speed-up manager is given the fake alone. Tests flip the fake's switches or edit the player's
 * data, then ask the managers again.
 */
#include "game/core/model/CAccessibilityManagers.h"

#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using namespace ServerData;
using testing::ElementsAre;
using testing::HasSubstr;

/// Every answer is `yes`, and every question is counted.
struct CFakeTargets final : IAdTargets, ISpeedUpTargets {
    // The counter is mutable because the interfaces' questions are const.
    bool Ask() const {
        ++asked;
        return yes;
    }
    // Without a city the answer is no before `Ask` is reached, so such a question is not counted.
    bool IsCityAvailable() const override { return city && Ask(); }
    bool CityHallHasCoins() const override { return Ask(); }
    bool IsDailyDealForAdAvailable() const override { return Ask(); }
    // Inverted, as is the one about the spins below: `yes` means that the place has use for an
    // advert, and a cooldown or used-up spins mean that it has none.
    bool IsScrewBoxOnCooldown() const override { return !Ask(); }
    bool AllDailySpinsExecuted() const override { return !Ask(); }
    bool HasTransportPassRewardToDouble() const override { return Ask(); }
    bool HasLiveEventPassRewardToDouble() const override { return Ask(); }
    // Questions about amounts answer with some number above zero for yes and with zero for no.
    int ContainersActive() const override { return Ask() ? 2 : 0; }
    bool LacksExpansionItem() const override { return Ask(); }
    bool LacksBuildingUpgradeItem() const override { return Ask(); }
    bool LacksVehicleRepairItem() const override { return Ask(); }
    bool LacksWarehouseItem() const override { return Ask(); }
    bool IsFreeDispatcherOffered() const override { return Ask(); }
    bool CanSpeedupMaterialInAnyFactory() const override { return Ask(); }
    int GetCurrentlyRunningBuildingUpgrades() const override { return Ask() ? 1 : 0; }
    int BusyDispatchersCount() const override { return Ask() ? 3 : 0; }

    bool yes = true;
    bool city = true;
    mutable int asked = 0;
};

// Time stands still at 5000, so a test can place a cooldown's end exactly one unit ahead.
struct CFixedClock final : ITimeProvider {
    int64_t GetTime() const override { return 5000; }
};

class Accessibility : public testing::Test {
protected:
    // Each manager is given its dependencies before it is initialized, and the allowance has its
    // clock before the adverts are handed the allowance.
    Accessibility() {
        allowance.Construct(clock);
        ads.Construct(allowance, targets);
        ads.Initialize();
        speedUps.Construct(targets);
        speedUps.Initialize();
    }

    CFakeTargets targets;
    CFixedClock clock;
    // Declared ahead of the allowance, which is built from it: members are initialized in the
    // order of their declaration.
    CPlayerDataAds part{{}};
    CPlayerDataAdsManager allowance{part};
    CAdsAccessibilityManager ads;
    CSpeedUpAccessibilityManager speedUps;
};

TEST_F(Accessibility, AnAdvertIsAccessibleWhenOneIsLeftAndItsPlaceHasUseForIt) {
    const EAdType checked[] = {EAdType::CityHallClaim,
                               EAdType::DailyDeal,
                               EAdType::CrateOpening,
                               EAdType::LuckyWheel,
                               EAdType::TransportPassDoubleReward,
                               EAdType::LiveEventPassDoubleReward,
                               EAdType::ContainerReward,
                               EAdType::BuySpecialItemCityExpansions,
                               EAdType::BuySpecialItemBuildingsUpgrade,
                               EAdType::BuySpecialItemVehicleRepair,
                               EAdType::BuySpecialItemWarehouseIncrease,
                               EAdType::DispatcherJacob,
                               EAdType::FactorySpeedup};
    for (const EAdType place : checked) {
        targets.yes = true;
        EXPECT_TRUE(ads.IsAccessible(place)) << fmt::format("{}", place);
        targets.yes = false;
        EXPECT_FALSE(ads.IsAccessible(place)) << fmt::format("{}", place);
    }
    // Back to yes, so that the missing city alone can be the cause of the refusals below.
    targets.yes = true;
    targets.city = false;
    for (const EAdType place :
         {EAdType::CityHallClaim, EAdType::BuySpecialItemCityExpansions, EAdType::BuySpecialItemBuildingsUpgrade})
        EXPECT_FALSE(ads.IsAccessible(place)) << fmt::format("{} needs the city", place);
}

TEST_F(Accessibility, APlaceWithoutAdvertsLeftIsNotAskedAndOneWithoutACheckIsLogged) {
    part.AdsDb.Collection.at(EAdType::LuckyWheel).RemainingUses.UpdateValue(0, EPlayerDataType::All);
    // Reset right before the call: a count still at 0 afterwards proves that the used-up allowance
    // ended the check before the place was asked.
    targets.asked = 0;
    EXPECT_FALSE(ads.IsAccessible(EAdType::LuckyWheel));
    EXPECT_EQ(targets.asked, 0);
    // The clock stands at 5000, one short of this time, so the advert is refused although the fake
    // would say yes.
    part.AdsDb.Collection.at(EAdType::DispatcherJacob).NextUseTime.UpdateValue(5001, EPlayerDataType::All);
    EXPECT_FALSE(ads.IsAccessible(EAdType::DispatcherJacob)) << "until its cooldown has passed";

    ::Testing::LogCapture log;
    EXPECT_FALSE(ads.IsAccessible(EAdType::DiscardContract));
    EXPECT_FALSE(speedUps.IsAccessible(ESpeedupType::None));
    // Exactly two errors, in the order of the calls; the refusals above came before the capture
    // and are not part of it.
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("No checker for accessible ad of AdType:DiscardContract found"),
                                          HasSubstr("No checker accessible speedup for AdType:None found")));
}

TEST_F(Accessibility, ASpeedUpIsAccessibleWhileSomethingOfItsKindRuns) {
    for (const ESpeedupType kind :
         {ESpeedupType::FactoryMaterial, ESpeedupType::CityBuilding, ESpeedupType::VehicleDispatch}) {
        targets.yes = true;
        EXPECT_TRUE(speedUps.IsAccessible(kind)) << fmt::format("{}", kind);
        targets.yes = false;
        EXPECT_FALSE(speedUps.IsAccessible(kind)) << fmt::format("{}", kind);
    }
}

}  // namespace
}  // namespace Brinmoor
