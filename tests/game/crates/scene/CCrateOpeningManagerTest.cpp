/// The crate-opening manager between the menus, the server's rewards and the wheels: which wheel a reward turns,
/// what is shown without a spin, a visit whose kind has no wheel, the reward that a visit leaves behind, and a
/// holiday box opened on the real local server with 0, 2 and 3 shards of its vehicles held.
#include "game/core/ui/CGameModeSignals.h"
#include "game/crates/scene/CCrateOpeningStates.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "serverdata/rules/CCrateRules.h"
#include "serverdata/rules/CCrateWheel.h"
#include "tests/game/crates/scene/CrateOpeningScene.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class CrateOpeningManager : public CrateOpeningScene {
protected:
    // The default argument is evaluated anew on each call, so two calls of Enter without an
    // argument get two separate visits and share no state.
    void Enter(std::shared_ptr<CGameModeDataCrateOpening> data = ShopCrate(ERewardId::VehicleBox)) {
        manager->OnGameModeEnabled(data);
    }
    void Signal(std::shared_ptr<CPlayerQueuedReward> reward) {
        manager->OnSignalReceived(CGameModeSignalQueuedReward(std::move(reward)));
    }
};

TEST_F(CrateOpeningManager, ARewardThatAVisitLeftUnclaimedIsForgottenSoThatTheNextVisitWaitsForItsOwn) {
    InitScene();
    Enter();
    // The reward arrives but is not claimed, so the manager still holds it when the visit is
    // closed below.
    BuyWith(Revealed(EVehicleId(Item(4)), ERewardId::VehicleBox, "left behind"));
    ASSERT_TRUE(manager->IsRewardReady());
    // Leaving has to clear the held reward. Otherwise the second visit would count as ready at
    // once and stop the wheel on a vehicle from the first.
    manager->OnGameModeDisabled();
    EXPECT_FALSE(manager->IsRewardReady());
    EXPECT_THAT(menus.log, Contains("close all"));

    Enter();
    manager->OnBuyButtonClick();
    // The frames give the wheel time to get past the player's part and reach the wait. It must
    // stay there, because nothing has been signalled to this visit yet.
    RunFrames(90);
    EXPECT_EQ(wheel->StateType(), ECrateOpeningState::WaitingForServer) << "no reward of its own yet";
    // The same reward, queued again, is this visit's, not a repeat to ignore.
    Signal(Revealed(EVehicleId(Item(4)), ERewardId::VehicleBox, "left behind"));
    EXPECT_TRUE(manager->IsRewardReady());
    // One frame is enough for the waiting state to notice the reward and go on to the spin.
    RunFrames(1);
    EXPECT_EQ(wheel->StateType(), ECrateOpeningState::Spinning);
}

TEST_F(CrateOpeningManager, AScrewBoxRewardOverTheVehicleWheelTurnsTheScrewWheel) {
    // The id is built from the same rarity and size as the reward below, RareScrew and L, so the
    // reward matches the items on the wheel.
    const int32_t screwId = CCrateRules::ScrewId(ERarity::Rare, EScrewSize::L);
    CTestWheel& screws = AddWheel(ECrateOpeningType::Screw, std::vector<int32_t>(12, screwId));
    InitScene();
    // The visit starts as a vehicle crate, so the vehicle wheel is active first and the screw
    // reward has to replace it.
    Enter();
    ASSERT_TRUE(wheel->Owner().IsActiveSelf());
    auto dto = CPlayerQueuedRewardDto{.CurrencyRewards = {{ECurrency::RareScrew, 20}},
                                      .SourceReward = ERewardId::ScrewBox,
                                      .Guid = "screws",
                                      .ScrewSize = EScrewSize::L};
    Signal(std::make_shared<CPlayerQueuedReward>(dto));
    EXPECT_EQ(manager->ActiveWheel(), &screws);
    EXPECT_FALSE(wheel->Owner().IsActiveSelf());
    // The wheel that is left must be reset as well as hidden, or two wheels would be in the middle
    // of an opening.
    EXPECT_EQ(wheel->StateType(), ECrateOpeningState::None);
    EXPECT_EQ(screws.StateType(), ECrateOpeningState::PlayerMovement);
    EXPECT_EQ(screws.AllItems().size(), 12u);
    // A screw reward names no vehicle, so the id is derived from its currency and size and has to
    // equal the one computed above.
    EXPECT_EQ(manager->GetRewardId(), screwId);
    EXPECT_THAT(menus.log, ElementsAre("wheel vehicle", "wheel screw"));
}

TEST_F(CrateOpeningManager, AQueuedRewardSpinsOnlyFromAProductOrCrateThatSpins) {
    InitScene();
    struct SCase {
        EProductId product;
        ERewardId crate;
        ECrateOpeningState state;
    };
    // The first case has the product but a daily reward as its source, and the last has the crate
    // but no product. Both skip the spin and go to Transition. Only the middle case, with both,
    // lets the player turn the wheel.
    for (const SCase& check :
         {SCase{EProductId::RegionPack1, ERewardId::DailyRewardsDay2, ECrateOpeningState::Transition},
          SCase{EProductId::RegionPack1, ERewardId::AdvancedVehicleBox, ECrateOpeningState::PlayerMovement},
          SCase{EProductId::None, ERewardId::AdvancedVehicleBox, ECrateOpeningState::Transition}}) {
        Enter();
        auto dto = CPlayerQueuedRewardDto{.Vehicle = EVehicleId(Item(2)),
                                          .SourceReward = check.crate,
                                          .SourceProduct = check.product,
                                          .Guid = fmt::format("{}", EnumName(check.crate))};
        Signal(std::make_shared<CPlayerQueuedReward>(dto));
        EXPECT_EQ(wheel->StateType(), check.state) << EnumName(check.product) << " " << EnumName(check.crate);
        // The last two cases share a Guid, as it is made from the crate alone. Closing the visit
        // makes the manager forget the reward, so the third case is not ignored as a repeat.
        manager->OnGameModeDisabled();
    }
}

TEST_F(CrateOpeningManager, AVisitWhoseKindHasNoWheelSaysSoAndEnds) {
    InitScene();
    // The capture has to exist before Enter, because the error is reported while the visit is
    // being entered.
    const ::Testing::LogCapture log;
    Enter(ShopCrate(ERewardId::SpecialItemBox));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("the scene has no wheel for the crate SpecialItemBox")));
    // The manager asks to leave exactly once and by itself, without any input or frame being run.
    EXPECT_EQ(manager->leaves, 1);
    EXPECT_EQ(manager->ActiveWheel(), nullptr);
}

TEST_F(CrateOpeningManager, ARevealedRewardOfAKindWithoutAWheelIsReportedNotGivenAndTheVisitEnds) {
    InitScene();
    const int before = client.managers.currencies.GetCurrencyAmount(ECurrency::RareScrew, EPlayerDataType::Local);
    auto dto = CPlayerQueuedRewardDto{.CurrencyRewards = {{ECurrency::RareScrew, 21}},
                                      .SourceReward = ERewardId::ScrewBox,
                                      .Guid = "screws",
                                      .ScrewSize = EScrewSize::S};
    // The test keeps its own pointer to the reward so that it can check afterwards that the visit
    // did not confirm it.
    const auto reward = std::make_shared<CPlayerQueuedReward>(dto);
    const auto visit = std::make_shared<CGameModeDataCrateOpening>(reward, ERegion::Region1, nullptr);
    // This makes sure that the visit really asks for a screw wheel, so that the error below comes
    // from the missing wheel and not from an unknown kind.
    ASSERT_EQ(visit->Type, ECrateOpeningType::Screw);
    const ::Testing::LogCapture log;
    Enter(visit);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("the scene has no wheel for the crate ScrewBox")));
    EXPECT_EQ(manager->leaves, 1);
    // Nothing is paid that nothing showed: the reward stays the server's, in the player's queue.
    EXPECT_EQ(client.managers.currencies.GetCurrencyAmount(ECurrency::RareScrew, EPlayerDataType::Local), before);
    EXPECT_FALSE(reward->IsConfirmed);
}

TEST_F(CrateOpeningManager, ASingleVehicleGoesStraightToThePodiumAndItsClaimAddsIt) {
    InitScene();
    const std::vector<EVehicleId> fleet = client.managers.vehicles.GetAllVehicleIds();
    const SCrateWheel box = CCrateWheel::Build(ERewardId::VehicleBox, ERegion::Region1);
    // A vehicle that is not owned yet is needed, since finding an owned one after the claim would
    // prove nothing.
    const auto missing = std::ranges::find_if(box.Items, [&](const SCrateWheelItem& item) {
        return !client.managers.vehicles.ContainsVehicle(item.Vehicle);
    });
    ASSERT_NE(missing, box.Items.end());
    bool claimed = false;
    // This visit is made from a vehicle alone, without a reward from the server's queue, so the
    // manager has nothing to wait for and leaves out the wheel.
    Enter(std::make_shared<CGameModeDataCrateOpening>(missing->Vehicle, ERegion::Region1,
                                                      Platform::Unowned([&] { claimed = true; }), false));
    EXPECT_EQ(wheel->StateType(), ECrateOpeningState::Transition);
    EXPECT_EQ(showcase.vehicle, missing->Vehicle) << "its film at once";
    // The test ends the film by hand. Only then does the podium appear, and the claim button
    // belongs to that step.
    showcase.onComplete();
    EXPECT_EQ(menus.log.back(), fmt::format("showcase vehicle {}", int(missing->Vehicle)));
    manager->OnClaimButtonClick(nullptr, nullptr);
    EXPECT_TRUE(claimed);
    EXPECT_TRUE(client.managers.vehicles.ContainsVehicle(missing->Vehicle));
}

/// A Halloween box that a pack left waiting, with 0, 2 or 3 shards held of each of its vehicles.
struct SHolidayCase {
    std::string preset;
    // The number must agree with what the preset holds. The test checks this against the vehicle
    // that is actually drawn.
    int shards;
};

class HolidayBoxOnTheServer : public CrateOpeningScene, public testing::WithParamInterface<SHolidayCase> {
protected:
    // The parameter is already set when googletest constructs the fixture, so the preset can be
    // chosen here, before the local game starts.
    HolidayBoxOnTheServer() : CrateOpeningScene(GetParam().preset) {}

    /// Until the server has answered everything that was sent, with the wheel standing still meanwhile.
    void Pump(const std::function<bool()>& until) { ASSERT_TRUE(game.PumpUntil(until)); }
};

TEST_P(HolidayBoxOnTheServer, TheServersVehicleStopsInFrontAndItsShardOrTheVehicleIsClaimed) {
    ASSERT_TRUE(game.IsConnected());
    client.rewardScreens.crateOpeningActive = true;  // the queue signals the mode, as while it is shown
    const CPlayerDataQueuedRewards& queue = client.playerData.QueuedRewards();
    ASSERT_EQ(queue.DynamicRewards.size(), 1u);
    const std::shared_ptr<CPlayerDataQueuedDynamicReward> box = queue.DynamicRewards.front();
    // The region is the one the client would claim with, so the wheel built from it below offers
    // the vehicles that the server can draw.
    const ERegion region = client.managers.progress.HighestUnlockedRegion();
    // The wheel's ids are replaced before InitScene, so that the scene is set up with the items of
    // this box and not with the fixture's own.
    wheel->ids.clear();
    for (const SCrateWheelItem& item : CCrateWheel::Build(box->SourceReward, region).Items)
        wheel->ids.push_back(item.Id);
    InitScene();

    manager->OnGameModeEnabled(std::make_shared<CGameModeDataCrateOpening>(box));
    ASSERT_EQ(wheel->StateType(), ECrateOpeningState::PlayerMovement);
    manager->OnBuyButtonClick();
    // Only the server is pumped here while the wheel stands still. The reward is then passed on by
    // hand, as the signal of the mode would do it.
    Pump([&] { return queue.QueuedReward != nullptr; });
    const std::shared_ptr<CPlayerQueuedReward> reward = queue.QueuedReward;
    manager->OnSignalReceived(CGameModeSignalQueuedReward(reward));
    RunWhile(ECrateOpeningState::WaitingForServer);
    RunWhile(ECrateOpeningState::Spinning);
    EXPECT_EQ(wheel->MiddleItem()->Id, int32_t(reward->Vehicle)) << "the server's vehicle in front";
    // The shard is not added yet when the wheel stops. The count must still be the preset's, which
    // also proves that the preset fits the case.
    ASSERT_EQ(client.managers.vehicles.GetVehicleShards(reward->Vehicle), GetParam().shards);

    // Signals may have been counted before this point, so the test waits for an increase and not
    // for a fixed number.
    const int queueEmptyBefore = client.rewardScreens.queueEmptySignals;
    const auto emptied = [&] { return client.rewardScreens.queueEmptySignals > queueEmptyBefore; };
    // With 0 or 2 shards held, one more does not complete the vehicle, and the shard is claimed
    // without a press of the claim button. With 3 held, the same draw leads to the film and needs
    // the button.
    if (GetParam().shards < 3) {
        EXPECT_EQ(wheel->StateType(), ECrateOpeningState::Shard);
        RunFrames(160);
        // The expected glass follows the count after the claim: 0 held gives state 1, and 2 held
        // gives 2 + 1 = 3.
        EXPECT_THAT(menus.log,
                    Contains(fmt::format(
                        "glass {}", EnumName(EVehicleGlassState(GetParam().shards == 0 ? 1 : GetParam().shards + 1)))));
        // The server's answers come first and the signal after them, because the manager may treat
        // the opening as finished only once the queue has run empty.
        Pump(emptied);
        manager->OnSignalReceived(CGameModeSignalRewardsQueueEmptyCommand());
        RunFrames(2);
        EXPECT_EQ(wheel->StateType(), ECrateOpeningState::PlayerMovement) << "the wheel stays, to be looked at";
        // The visit goes on just for looking, which is why this branch expects no leave, unlike
        // the one for a completed vehicle.
        EXPECT_TRUE(wheel->CrateOpeningData()->ShowcaseOnly);
        EXPECT_EQ(client.managers.vehicles.GetVehicleShards(reward->Vehicle), GetParam().shards + 1);
        EXPECT_FALSE(client.managers.vehicles.ContainsVehicle(reward->Vehicle));
    } else {
        EXPECT_EQ(wheel->StateType(), ECrateOpeningState::ShardFinal);
        RunWhile(ECrateOpeningState::ShardFinal);
        RunWhile(ECrateOpeningState::Transition, 1);
        EXPECT_EQ(showcase.vehicle, reward->Vehicle) << "the completed vehicle's film";
        // Ending the film by hand moves the wheel to the showcase, where the claim button gives
        // the vehicle.
        showcase.onComplete();
        EXPECT_EQ(wheel->StateType(), ECrateOpeningState::Showcase);
        manager->OnClaimButtonClick(nullptr, nullptr);
        EXPECT_TRUE(client.managers.vehicles.ContainsVehicle(reward->Vehicle));
        Pump(emptied);
        // Once the queue is empty there is nothing left to show. The wheel runs through Reset to
        // None, and the manager leaves once.
        manager->OnSignalReceived(CGameModeSignalRewardsQueueEmptyCommand());
        RunWhile(ECrateOpeningState::Reset);
        EXPECT_EQ(wheel->StateType(), ECrateOpeningState::None);
        EXPECT_EQ(manager->leaves, 1);
    }
    // Both branches must end the same way: no reward held by the manager, nothing left in either
    // queue, and client and server in agreement.
    EXPECT_FALSE(manager->IsRewardReady());
    ASSERT_TRUE(game.Settle());
    EXPECT_TRUE(queue.DynamicRewards.empty());
    EXPECT_TRUE(queue.RewardsInQueue.empty());
    EXPECT_TRUE(client.IsConsistent());
}

// The cases cover the first shard, the last one that does not complete a vehicle, and the
// completing one. The name is built from the count, as in Held2, so each count may be listed only
// once.
INSTANTIATE_TEST_SUITE_P(Shards, HolidayBoxOnTheServer,
                         testing::Values(SHolidayCase{"holiday-box-0", 0}, SHolidayCase{"holiday-box-2", 2},
                                         SHolidayCase{"holiday-box-3", 3}),
                         [](const auto& info) { return fmt::format("Held{}", info.param.shards); });

}  // namespace
}  // namespace Brinmoor::Testing
