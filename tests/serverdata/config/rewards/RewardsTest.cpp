/*
 * Checks the reward tables and what they refer to: vehicles, city buildings, frames, screws, daily
 * rewards and ads. The helper All walks the id enum and picks the defined rewards of one kind, so
 * the cross-checks pick up new ids without being edited. Other tests fix exact chances, regional
 * amounts and exchange prices. Lookups differ in how they fail: some throw for an unknown id,
 * others return null, None or zero, and callers depend on which.
 */
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/game/CConfigStaticHeadquarters.h"
#include "serverdata/config/rewards/CConfigStaticAds.h"
#include "serverdata/config/rewards/CConfigStaticDailyRewards.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ServerData {
namespace {

using enum ERegion;
using R = ERewardId;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

const CConfigStaticRewards& Rewards() {
    return CConfigStatic::Rewards();
}

template <class Kind>
std::vector<const Kind*> All() {
    std::vector<const Kind*> found;
    // Undefined ids are skipped first, since looking them up with [] throws. Get then gives null
    // for a reward of another kind, so asking for the base type collects all defined rewards.
    for (const ERewardId id : EnumValues<ERewardId>())
        if (Rewards().IsRewardDefined(id) && Rewards().Get<Kind>(id))
            found.push_back(Rewards().Get<Kind>(id));
    return found;
}

TEST(Rewards, DefineEveryIdButTheRetiredOnes) {
    // The kinds add up: 135 constant, 2 screw, 1 special item and 13 vehicle rewards make 151. A
    // new reward changes the total and the count of its kind.
    EXPECT_EQ(All<CRewardDataBase>().size(), 151);
    EXPECT_EQ(All<CRewardConstant>().size(), 135);
    EXPECT_EQ(All<CRewardGeneratedScrew>().size(), 2);
    EXPECT_EQ(All<CRewardGeneratedSpecialItem>().size(), 1);
    EXPECT_EQ(Rewards().VehicleBoxes.size(), 13);
    for (const int id : {0, 20301, 20302, 20500, 20501, 20502, 20503})
        EXPECT_THROW(Rewards()[ERewardId{id}], std::out_of_range) << id;
}

TEST(Rewards, GrantOnlyWhatTheOtherTablesKnow) {
    for (const CRewardConstant* reward : All<CRewardConstant>()) {
        SCOPED_TRACE(EnumName(reward->rewardId));
        for (const auto [vehicle] : reward->vehicles)
            EXPECT_TRUE(CConfigStatic::Vehicles().GetVehicle(vehicle));
        for (const auto [building] : reward->buildings)
            EXPECT_TRUE(CConfigStatic::CityBuildings().GetBuilding(building));
        for (const auto [frame] : reward->frames)
            EXPECT_TRUE(CConfigStatic::Headquarters().IsFrameValid(frame));

        // Rewards without vehicles are claimed automatically, apart from the ids 20200 to 20205.
        // The range relies on the numeric values of the enum.
        const bool isScrewOffer = reward->rewardId >= R{20200} && reward->rewardId <= R{20205};
        EXPECT_EQ(reward->isAutoClaim, reward->vehicles.empty() && !isScrewOffer);
    }
    for (const CRewardGeneratedVehicle* crate : All<CRewardGeneratedVehicle>()) {
        SCOPED_TRACE(EnumName(crate->rewardId));
        EXPECT_EQ(Rewards().IsRewardUsingShardSystem(crate->rewardId), crate->EventId != ELiveEvent::None);
        // This compares enum values, so the crates with a variable region must keep ids below
        // WelcomeBackPack1.
        EXPECT_EQ(Rewards().IsRewardWithVariableRegion(crate->rewardId), crate->rewardId < R::WelcomeBackPack1);
        EXPECT_EQ(Rewards().GetLiveEventVehicles(crate->EventId).size(), crate->EventId == ELiveEvent::None ? 0 : 3);
        // The link is checked both ways: a vehicle listed for an event must name that same event
        // in its own row.
        for (const EVehicleId id : Rewards().GetLiveEventVehicles(crate->EventId))
            EXPECT_EQ(CConfigStatic::Vehicles().GetVehicle(id)->LiveEvent, crate->EventId);
    }
    // Region6 is the exception: the vehicles it bans have no row in the vehicle table, while those
    // banned elsewhere must have one.
    for (const auto& [region, drops] : Rewards().PredefinedTypesToDropFromFirstCratesInRegion)
        for (const EVehicleId banned : drops.BannedVehicles)
            EXPECT_EQ(CConfigStatic::Vehicles().GetVehicle(banned) != nullptr, region != Region6);
}

TEST(Rewards, SpecialPacksHaveThreeStepsOfDefinedRewards) {
    EXPECT_FALSE(Rewards().GetSpecialRewardPack(ESpecialRewardPack::None));
    for (const ESpecialRewardPack pack : {ESpecialRewardPack::WelcomeBack, ESpecialRewardPack::LuckyDay}) {
        const auto& steps = Rewards().GetSpecialRewardPack(pack)->RewardIds;
        // Has to stop the test on failure, because the next line reads the last step.
        ASSERT_EQ(steps.size(), 3);
        EXPECT_EQ(steps.back().RewardIds.back(), R::LegendaryVehicleBox);
        for (const CConfigSpecialRewardPackReward& step : steps)
            for (const ERewardId id : step.RewardIds)
                EXPECT_TRUE(Rewards().IsRewardDefined(id));
    }
}

TEST(Rewards, CrateChancesKeepTheServersRoundingErrors) {
    using enum ERarity;
    // FieldsAre compares doubles exactly, so the digits must stay as they are. They come from
    // single precision: 0.01 as a float is 0.009999999776, and 50 times that is 0.49999998882
    // instead of 0.5. Rounding them to tidy values would shift the borders between rarities in a
    // draw.
    EXPECT_THAT(Rewards().Get<CRewardGenerated>(R::ScrewBox)->sortedRarities,
                ElementsAre(FieldsAre(Common, 0.4999999888241291), FieldsAre(Uncommon, 0.29999999329447746),
                            FieldsAre(Rare, 0.11999999731779099), FieldsAre(Epic, 0.05999999865889549),
                            FieldsAre(Legendary, 0.019999999552965164)));
    EXPECT_THAT(Rewards().Get<CRewardGenerated>(R::LuckyDayPack2_Crate)->sortedRarities,
                ElementsAre(FieldsAre(Epic, 1.0000000447034836)));

    // The weights are given from the highest rarity down, yet the result is sorted upwards.
    // Chances are shares of the total weight: 3 / 4 and 1 / 4.
    const CRarityBasedReward descending[] = {{Legendary, 1}, {Common, 3}};
    EXPECT_THAT(CRewardGeneratedScrew(R::ScrewBox, descending).sortedRarities,
                ElementsAre(FieldsAre(Common, 0.75), FieldsAre(Legendary, 0.25)));
}

TEST(Rewards, AmountsFollowTheRegion) {
    using enum ECurrency;
    // Region2 multiplies by 1.5 and drops the fraction: 1001 becomes 1501.5 and then 1501. With
    // the flag set, as in the third line, 10 screws become 20 instead of 15.
    EXPECT_EQ(SCurrencyReward(SoftCurrency, SMinMax(1000, 1001)).GetCurrency(Region2, false), SMinMax(1500, 1501));
    EXPECT_EQ(SCurrencyReward(RareScrew, 10).GetModifiedCurrency(Region2, false), (SCurrency{RareScrew, 15}));
    EXPECT_EQ(SCurrencyReward(RareScrew, 10).GetModifiedCurrency(Region2, true), (SCurrency{RareScrew, 20}));
    EXPECT_EQ(SCurrencyReward(RareScrew, 10).GetBaseCurrency(), (SCurrency{RareScrew, 10}));

    EXPECT_EQ(Rewards().GetSoftCurrencyReward(R::RegionPack1, Region2), 6000);
    // Rewards without a fixed amount of soft currency give 0 and do not throw, even a crate with
    // random content.
    EXPECT_EQ(Rewards().GetSoftCurrencyReward(R::MicroGoldPack, Region2), 0);
    EXPECT_EQ(Rewards().GetSoftCurrencyReward(R::VehicleBox, Region2), 0);
    EXPECT_THAT(Rewards().Get<CRewardConstant>(R::StoryProgressionHardCurrencyFactorySlot)->reward,
                ElementsAre(testing::Property(&SCurrencyReward::GetBaseCurrency, SCurrency{HardCurrency, 30})));
}

TEST(Rewards, ADuplicateVehicleIsMadeUpForInScrews) {
    using enum ECurrency;
    const auto compensation = [](ERarity rarity, ERegion region) {
        // Any vehicle of the rarity will do, and at() throws if the table has none.
        const EVehicleId vehicle = CConfigStatic::Vehicles().GetVehicles(Region1, rarity, false).at(0);
        return Rewards().GetVehicleCurrencyCompensation(vehicle, region);
    };
    EXPECT_THAT(compensation(ERarity::Common, Region1), ElementsAre(SCurrency{CommonScrew, 64}));
    EXPECT_THAT(compensation(ERarity::Legendary, Region2),
                ElementsAre(SCurrency{UncommonScrew, 72}, SCurrency{LegendaryScrew, 8}));
    EXPECT_THROW(Rewards().GetVehicleCurrencyCompensation(EVehicleId::None, Region1), std::out_of_range);

    // The two mappings must be inverse for all five screws. Values outside them, such as
    // ERarity::All or SoftKey, throw.
    for (const ECurrency screw : {CommonScrew, UncommonScrew, RareScrew, EpicScrew, LegendaryScrew})
        EXPECT_EQ(Rewards().GetScrewByRarity(Rewards().GetRarityFromScrew(screw)), screw);
    EXPECT_THROW(Rewards().GetScrewByRarity(ERarity::All), std::out_of_range);
    EXPECT_THROW(Rewards().GetRarityFromScrew(SoftKey), std::out_of_range);
}

TEST(Rewards, SoftCurrencyIsPricedAtTheRateOfTheLargestPackThatFits) {
    // The rate steps down with size, so more can cost less: 9999 at 0.06 is 599.94, rounded to
    // 600, while 10000 at 0.05 is 500. From 100000 on the rate is 0.045, giving 4500. In Region2
    // the price is divided by 1.5, so 2500 becomes 1667. The lowest price is 1, even for nothing.
    const std::tuple<int, ERegion, int> cases[] = {
        {0, Region1, 1},        {10, Region1, 1},        {500, Region1, 30},
        {5000, Region1, 300},   {9999, Region1, 600},    {10000, Region1, 500},
        {50000, Region1, 2500}, {100000, Region1, 4500}, {50000, Region2, 1667},
    };
    for (const auto& [soft, region, hard] : cases)
        EXPECT_EQ(Rewards().GetExchangeHardCurrencyPrice(soft, region), hard) << soft;
}

TEST(Rewards, TheDesignPrintoutCountsCratesByRarity) {
    const Testing::LogCapture log;
    Rewards().CheckVehicleDropChancesForRegion(Region1);
    // The count is taken from the vehicle table, so the expected line follows when common vehicles
    // are added.
    const size_t commons = CConfigStatic::Vehicles().GetVehicles(Region1, ERarity::Common, false).size();
    EXPECT_THAT(log.Infos(), testing::Contains(fmt::format("Common | {} | {}", commons, 2 * commons * commons)));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST(DailyRewards, LastSevenDays) {
    const CConfigStaticDailyRewards& daily = CConfigStatic::DailyRewards();
    ASSERT_EQ(daily.GetRewardsCount(), 7);
    // Days count from 0, and their rewards have the consecutive ids 50 to 56.
    for (int day = 0; day < 7; ++day)
        EXPECT_EQ(Rewards()[daily.GetDailyReward(day)].rewardId, R{50 + day});
    // The day after the last gives None, but a negative day throws. The overload that takes a
    // reward id returns null for a reward that is not a daily one.
    EXPECT_EQ(daily.GetDailyReward(7), R::None);
    EXPECT_THROW(daily.GetDailyReward(-1), std::out_of_range);
    EXPECT_EQ(daily.GetDailyReward(R::DailyRewardsDay3)->Id, R::DailyRewardsDay3);
    EXPECT_FALSE(daily.GetDailyReward(R::VehicleBox));
}

TEST(Ads, EveryPlacementHasItsLimitsInTheTablesOrder) {
    const CConfigStaticAds& ads = CConfigStatic::Ads();
    for (const EAdType type : EnumValues<EAdType>())
        EXPECT_EQ(ads[type] != nullptr, type != EAdType::None) << EnumName(type);
    EXPECT_THAT(*ads[EAdType::LuckyWheel], FieldsAre(6, 1));
    ASSERT_EQ(ads.AllAdTypes.size(), 17);
    // The position in the list is fixed as well, so inserting a type before the tenth fails here.
    EXPECT_EQ(ads.AllAdTypes[9], EAdType::LiveEventPassDoubleReward);
    EXPECT_EQ(ads.GetAdForSpecialItem(ESpecialItemType::VehicleRepairItem), EAdType::BuySpecialItemVehicleRepair);
    EXPECT_EQ(ads.GetAdForSpecialItem(ESpecialItemType::Evolution), EAdType::None);
}

}  // namespace
}  // namespace ServerData
