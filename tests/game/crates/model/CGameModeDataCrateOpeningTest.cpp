/// The data of a crate-opening visit: its row of openings, and what a queued reward makes of it.
#include "game/crates/model/CGameModeDataCrateOpening.h"

#include "game/crates/model/CPlayerDataPityGatcha.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using namespace ServerData;

// Each opening carries the same price of 50 hard currency, since these tests look only at the
// order and the kind of the crates.
std::shared_ptr<CCrateOpeningRequest> Opening(ERewardId crate) {
    return std::make_shared<CCrateOpeningRequest>(crate, SCurrency{ECurrency::HardCurrency, 50}, nullptr, false);
}

TEST(CrateOpeningData, ARowMovesForwardAndItsLastOpeningEndsTheVisit) {
    // The row mixes two vehicle crates with a screw crate. The type is read before any step, while
    // the first crate is the current one.
    CGameModeDataCrateOpening data(
        ERegion::Region1,
        {Opening(ERewardId::VehicleBox), Opening(ERewardId::AdvancedVehicleBox), Opening(ERewardId::ScrewBox)}, true);
    EXPECT_TRUE(data.AvailableLabelEnabled);
    EXPECT_EQ(data.Type, ECrateOpeningType::Vehicle);
    std::vector<int> available;
    std::vector<ERewardId> shown;
    // Values are recorded before each step. The counts go 3, 2, 1, and the third step finds no
    // further opening, so it leaves the index on ScrewBox, sets ShouldEnd and brings the count to
    // 0.
    for (int i = 0; i < 3; ++i) {
        available.push_back(data.AvailableRequests());
        shown.push_back(data.Request()->RewardId);
        data.ProcessRequest();
    }
    EXPECT_THAT(available, testing::ElementsAre(3, 2, 1));
    EXPECT_THAT(shown, testing::ElementsAre(ERewardId::VehicleBox, ERewardId::AdvancedVehicleBox, ERewardId::ScrewBox));
    EXPECT_TRUE(data.ShouldEnd);
    EXPECT_EQ(data.AvailableRequests(), 0);
    EXPECT_EQ(data.Request()->RewardId, ERewardId::ScrewBox) << "the index stays at the last";

    // A single opening is already the last one, so ShouldEnd holds without any step. The label
    // stays off although the constructor was given true for it.
    CGameModeDataCrateOpening single(ERegion::Region1, {Opening(ERewardId::VehicleBox)}, true);
    EXPECT_TRUE(single.ShouldEnd);
    EXPECT_FALSE(single.AvailableLabelEnabled) << "a row of one shows no count";
}

TEST(CrateOpeningData, QueuedRewardsBecomeAVehicleOnThePodiumOrASpinOfTheirCrate) {
    // This reward names a vehicle but no source crate, which is why the visit below has no request
    // to spin and a RewardId of None.
    CPlayerQueuedRewardDto vehicle{.Vehicle = EVehicleId::Calypso, .Region = ERegion::Region1, .Guid = "a"};
    int claimed = 0;
    CGameModeDataCrateOpening podium(std::make_shared<CPlayerQueuedReward>(vehicle), ERegion::Region1,
                                     Platform::Unowned([&] { ++claimed; }));
    EXPECT_EQ(podium.Type, ECrateOpeningType::Vehicle);
    EXPECT_EQ(podium.VehicleId, EVehicleId::Calypso);
    // The reward itself carries no compensation, so the visit has to take it from the
    // configuration for this vehicle and region.
    EXPECT_EQ(podium.CurrencyCompensation,
              CConfigStatic::Rewards().GetVehicleCurrencyCompensation(EVehicleId::Calypso, ERegion::Region1));
    EXPECT_EQ(podium.Request(), nullptr);
    podium.OnRewardClaim();
    podium.OnRewardClaim();
    EXPECT_EQ(claimed, 1) << "the caller's code runs once";
    EXPECT_EQ(podium.RewardId, ERewardId::None);

    // Here no vehicle is named, but a crate and the product it came from are. That gives the visit
    // a request for a spin, with a fixed region and no way back from the wheel.
    CPlayerQueuedRewardDto offer{.SourceReward = ERewardId::VehicleBox, .SourceProduct = EProductId::DynamicOffer};
    CGameModeDataCrateOpening spin(std::make_shared<CPlayerQueuedReward>(offer), ERegion::Region1, nullptr);
    ASSERT_NE(spin.Request(), nullptr);
    EXPECT_EQ(spin.Request()->RewardId, ERewardId::VehicleBox);
    EXPECT_FALSE(spin.BackButtonWheelEnabled);
    EXPECT_FALSE(spin.VariableRegion);

    // No region is passed to this constructor: the reward's own OverrideRegion decides, and so the
    // player cannot change it.
    const CPlayerQueuedRewardDynamicDto own{.SourceReward = ERewardId::VehicleBox, .OverrideRegion = ERegion::Region2};
    CGameModeDataCrateOpening dynamic(std::make_shared<CPlayerDataQueuedDynamicReward>(own));
    EXPECT_EQ(dynamic.Region, ERegion::Region2);
    EXPECT_FALSE(dynamic.VariableRegion);
    EXPECT_TRUE(dynamic.ShouldEnd);
}

TEST(CrateOpeningData, OnlyCratesHaveAWheel) {
    // The last entry is the counterexample: a gold pack is a reward but not a crate, and its type
    // must come out as None.
    const struct {
        ERewardId crate;
        ECrateOpeningType type;
    } cases[] = {
        {ERewardId::VehicleBox, ECrateOpeningType::Vehicle},
        {ERewardId::WinterBox, ECrateOpeningType::Vehicle},
        {ERewardId::ScrewBox, ECrateOpeningType::Screw},
        {ERewardId::SpecialItemBox, ECrateOpeningType::SpecialItem},
        {ERewardId::MicroGoldPack, ECrateOpeningType::None},
    };
    for (const auto& [crate, type] : cases)
        EXPECT_EQ(CGameModeDataCrateOpening(crate, ERegion::Region1, {}, nullptr, false, false).Type, type)
            << fmt::format("{}", crate);
}

TEST(PityGatcha, LaterRecordsWinAndKindsNotNamedKeepTheirCount) {
    CPityGachaDto first{{{ERewardId::VehicleBox, 7}, {ERewardId::EpicVehicleBox, 3}}};
    CPlayerDataPityGatcha data(&first);
    CPlayerDataPityGatchaManager manager(data);
    int changes = 0;
    manager.OnChange.AddListener(Platform::Unowned([&] { ++changes; }));
    // The same kind appears twice in one message, with 6 and then 5, and the later 5 has to win
    // over both the 6 and the original 7. EpicVehicleBox is absent and keeps its 3.
    CPityGachaDto second{{{ERewardId::VehicleBox, 6}, {ERewardId::VehicleBox, 5}}};
    manager.Sync(&second);
    // A null message leaves the counts alone but still raises OnChange, which makes the second of
    // the two changes.
    manager.Sync(nullptr);
    EXPECT_EQ(changes, 2) << "also without figures";
    EXPECT_EQ(manager.GetSpinsToLegendary(ERewardId::VehicleBox), 5);
    EXPECT_EQ(manager.GetSpinsToLegendary(ERewardId::EpicVehicleBox), 3);
    EXPECT_EQ(manager.GetSpinsToLegendary(ERewardId::AdvancedVehicleBox), 10);
    // Starting from -1 shows that the method writes 0 itself when there is no record, while
    // GetSpinsToLegendary reports 10 for the same kind.
    int count = -1;
    EXPECT_FALSE(manager.TryGetRewardCount(ERewardId::AdvancedVehicleBox, count));
    EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace Brinmoor
