// Whatever the server draws from a crate that opens on a turntable must stand on that turntable, or the spin has
// nothing to stop on.

#include "server/crates/CRewardQueue.h"
#include "server/player/Balances.h"
#include "server/player/CNewPlayer.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/protocol/messages/Purchases.h"
#include "serverdata/protocol/messages/Rewards.h"
#include "serverdata/rules/CCrateRules.h"
#include "serverdata/rules/CCrateWheel.h"
#include "tests/server/CConnectedPlayer.h"

#include <gtest/gtest.h>

namespace LocalServer {
namespace {

// Within one run of draws, the even ones start with a pity record and the odd ones without: 30 of
// each for every box, region and fleet whose wheel has items.
constexpr int drawsEach = 60;

/// A fleet that steers a region's first crates (none held), and one that owns everything (nothing steered).
std::vector<std::shared_ptr<CTransportUserInfoDto>> Fleets() {
    // Nothing but the vehicles is set in either state. The states are made anew for each region,
    // so whatever one region's draws leave in them does not reach the next.
    auto empty = std::make_shared<CTransportUserInfoDto>();
    empty->Vehicles = std::make_shared<CVehiclesDto>();
    auto full = std::make_shared<CTransportUserInfoDto>();
    full->Vehicles = std::make_shared<CVehiclesDto>();
    for (const EVehicleId id : CConfigStatic::Vehicles().GetAllVehicles())
        full->Vehicles->Vehicles.push_back(CNewPlayer::Vehicle(id));
    return {empty, full};
}

TEST(WheelDraws, EveryVehicleDrawnInEveryRegionStandsOnAWheelOfTwelveOrMore) {
    const CConfigStaticRewards& rewards = CConfigStatic::Rewards();
    for (const ERewardId crate : rewards.VehicleBoxes) {
        if (CCrateWheel::KindOf(crate) != ECrateWheelKind::Vehicle)
            continue;
        const CRewardGeneratedVehicle& box = *rewards.Get<CRewardGeneratedVehicle>(crate);
        for (const auto& row : CConfigStatic::Regions().GetAllRegions()) {
            // The wheel is built from the box and the region alone, with no player given, so this
            // one wheel has to cover the draws of both fleets.
            const SCrateWheel wheel = CCrateWheel::Build(crate, row.Region);
            for (const std::shared_ptr<CTransportUserInfoDto>& state : Fleets()) {
                for (int draw = 0; draw < drawsEach; ++draw) {
                    // Every other opening is the one that the pity makes a legendary's.
                    state->PityGacha = std::make_shared<CPityGachaDto>();
                    // The record list is replaced before each draw, so no count carries over from
                    // the one before: draws 0, 2, 4 and so on start from one record of this box,
                    // draws 1, 3, 5 from an empty list.
                    if (draw % 2 == 0)
                        state->PityGacha->Records = {{crate, 1}};
                    const auto reward = CRewardQueue::OpenVehicleCrate(*state, box, row.Region, 0);
                    // A box without a wheel in this region must also draw nothing. The break
                    // leaves only the loop of draws, so the check is made once for each fleet, on
                    // draw 0.
                    if (wheel.Items.empty()) {
                        EXPECT_FALSE(reward) << Platform::EnumName(crate) << " draws in "
                                             << Platform::EnumName(row.Region) << " with no wheel";
                        break;
                    }
                    ASSERT_GE(wheel.Items.size(), size_t(CCrateRules::WheelItemCount))
                        << Platform::EnumName(crate) << " " << Platform::EnumName(row.Region);
                    // This has to end the test on failure, because the checks below read through
                    // the reward.
                    ASSERT_TRUE(reward) << Platform::EnumName(crate) << " " << Platform::EnumName(row.Region);
                    ASSERT_TRUE(wheel.Holds(int32_t(reward->Vehicle)))
                        << Platform::EnumName(crate) << " in " << Platform::EnumName(row.Region) << " drew "
                        << Platform::EnumName(reward->Vehicle) << " off its wheel";
                    const bool legendary =
                        CConfigStatic::Vehicles().GetVehicle(reward->Vehicle)->Rarity == ERarity::Legendary;
                    // A legendary is demanded only if the box counts pity and its wheel in this
                    // region has one to stop on. On odd draws any rarity is accepted.
                    if (draw % 2 == 0 && CCrateRules::CountsPity(crate) && wheel.HoldsRarity(ERarity::Legendary))
                        EXPECT_TRUE(legendary) << Platform::EnumName(crate) << " " << Platform::EnumName(row.Region)
                                               << ": the pity's legendary";
                    // The list must keep the size it was given, 1 on even draws and 0 on odd ones;
                    // a count started by the draw itself would show as 1 on an odd draw.
                    if (!CCrateRules::CountsPity(crate))
                        EXPECT_EQ(state->PityGacha->Records.size(), draw % 2 == 0 ? 1u : 0u)
                            << Platform::EnumName(crate) << " keeps no count of its own";
                }
            }
        }
    }
}

/// A player with gold for many boxes, who buys each and confirms it before the next.
class WheelDrawsOfBoxes : public testing::Test {
protected:
    WheelDrawsOfBoxes() {
        // One balance has to last for all the boxes of a test; each test gets a fixture, and so a
        // player, of its own.
        player.Edit([](CTransportUserInfoDto& state) { SetBalance(state, ECurrency::HardCurrency, 1'000'000); });
    }

    CPlayerQueuedRewardDto Open(EProductId product) {
        CValidatePurchaseRequest request;
        request.RewardGenerationSeed = -1;
        request.AppPurchaseData = std::make_shared<CAppSpecificPurchaseDataDto>(
            CAppSpecificPurchaseDataDto{.ProductId = product, .InternalProductId = product});
        const CValidatePurchaseResponse bought = player.Send(request);
        // A fatal assertion cannot be used in a function that returns a value. A failed purchase
        // therefore returns an empty reward, and the size check that each caller makes next ends
        // the test.
        EXPECT_EQ(bought.Error, EErrorState::Ok);
        if (!bought.QueuedRewards || !bought.QueuedRewards->QueuedReward)
            return {};
        const CPlayerQueuedRewardDto revealed = *bought.QueuedRewards->QueuedReward;
        EXPECT_EQ(player.Send(CRewardSeenRequest{.RewardGuid = revealed.Guid}).Error, EErrorState::Ok);
        return revealed;
    }

    CConnectedPlayer player;
};

TEST_F(WheelDrawsOfBoxes, AScrewBoxPaysAScrewOfItsWheelAndTheCountThatTheWheelShows) {
    // The fixture sets no region, so the test relies on the connected player's boxes being drawn
    // for Region1, as this wheel is.
    const SCrateWheel wheel = CCrateWheel::Build(ERewardId::AdvancedScrewBox, ERegion::Region1);
    ASSERT_GE(wheel.Items.size(), size_t(CCrateRules::WheelItemCount));
    for (int draw = 0; draw < drawsEach; ++draw) {
        const CPlayerQueuedRewardDto screws = Open(EProductId::AdvancedScrewBox);
        ASSERT_EQ(screws.CurrencyRewards.size(), 1u);
        const ERarity rarity = CConfigStaticRewards::GetRarityFromScrew(screws.CurrencyRewards[0].Id);
        // A screw's place on the wheel is named by its currency and its size together; the other
        // parts of the id stay empty.
        ASSERT_TRUE(wheel.Holds(CCrateRules::RewardItemId({}, screws.CurrencyRewards[0].Id, screws.ScrewSize, {}, {})))
            << Platform::EnumName(rarity) << " " << Platform::EnumName(screws.ScrewSize);
        // The expected count is worked out again from the rarity, size and region of the reward
        // that came, so each draw is checked against its own place on the wheel.
        EXPECT_EQ(screws.CurrencyRewards[0].Value,
                  CCrateRules::ScrewReward(ERewardId::AdvancedScrewBox, rarity, screws.ScrewSize, screws.Region))
            << "rounded down, as the wheel shows it";
    }
}

TEST_F(WheelDrawsOfBoxes, ASpecialItemBoxPaysAnItemOfItsWheel) {
    const SCrateWheel wheel = CCrateWheel::Build(ERewardId::SpecialItemBox, ERegion::Region1);
    ASSERT_GE(wheel.Items.size(), size_t(CCrateRules::WheelItemCount));
    for (int draw = 0; draw < drawsEach; ++draw) {
        // The product bought and the reward whose wheel is built have different names: the shop
        // sells SpecialItemBoxHard, and the wheel is that of SpecialItemBox.
        const CPlayerQueuedRewardDto item = Open(EProductId::SpecialItemBoxHard);
        ASSERT_EQ(item.SpecialItems.size(), 1u);
        // The item's id on the wheel is made from its size and the list of its materials, so the
        // ids are gathered in the order in which the item holds them.
        std::vector<EMaterialId> materials;
        for (const CPlayerSpecialItemMaterialDto& material : item.SpecialItems[0].Materials)
            materials.push_back(material.MaterialId);
        EXPECT_TRUE(wheel.Holds(
            CCrateRules::RewardItemId({}, ECurrency::None, EScrewSize::None, item.SpecialItems[0].Size, materials)));
    }
}

}  // namespace
}  // namespace LocalServer
