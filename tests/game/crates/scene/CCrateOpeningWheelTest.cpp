/// The turntable and its states on a crate scene made by hand: the final spin's rotation onto the server's item, the
/// ring that follows the turning, and each state's way on, against stand-ins that write down what they are told.
#include "game/core/ui/CGameModeSignals.h"
#include "game/crates/scene/CCrateOpeningItems.h"
#include "game/crates/scene/CCrateOpeningStates.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "serverdata/rules/CCrateWheel.h"
#include "tests/game/crates/scene/CrateOpeningScene.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;
using testing::ElementsAre;
using testing::HasSubstr;

class CrateOpeningWheel : public CrateOpeningScene {
protected:
    CrateOpeningWheel() { InitScene(); }

    void Enter(std::shared_ptr<CGameModeDataCrateOpening> data = ShopCrate(ERewardId::VehicleBox)) {
        manager->OnGameModeEnabled(data);
    }
};

TEST_F(CrateOpeningWheel, InitCopiesTwelvePedestalsThirtyDegreesApartAndEntryPutsTheListOnThem) {
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(wheel->Holder(k).yaw, 180 + 30 * k) << k;
    Enter();
    // Holder 11 - i carries item i, so item 5 (id 6) stands on holder 6, the lit one in front.
    EXPECT_THAT(wheel->PedestalIds(), ElementsAre(Item(12), Item(11), Item(10), Item(9), Item(8), Item(7), Item(6),
                                                  Item(5), Item(4), Item(3), Item(2), Item(1)));
    EXPECT_TRUE(wheel->Holder(6).lit);
    EXPECT_EQ(wheel->MiddleItem()->Id, Item(6));
    EXPECT_EQ(podium->middle, Item(6));
    EXPECT_EQ(wheel->StateType(), ECrateOpeningState::PlayerMovement);
    EXPECT_THAT(menus.log, ElementsAre("wheel vehicle"));
}

TEST_F(CrateOpeningWheel, TheFinalSpinPassesTheWholeListTwiceOntoTheRewardsItem) {
    struct SCase {
        int items;
        int32_t reward;
        float expected;
    };
    // Twelve items, the reward in front: two whole turns. Twenty items with the reward (index 2) behind the middle
    // (index 5): round to it, plus two passes of the list: 15 + (17 x 30 + 20 x 2 x 30 - 15).
    for (const SCase& check : {SCase{12, 6, 720}, SCase{20, 3, 15 + (17 * 30 + 20 * 2 * 30 - 15)}}) {
        wheel->ids.clear();
        for (int n = 1; n <= check.items; ++n)
            wheel->ids.push_back(Item(n));
        Enter();
        manager->QueuedReward =
            Revealed(EVehicleId(Item(check.reward)), ERewardId::VehicleBox, std::to_string(check.items));
        wheel->ChangeState(ECrateOpeningState::Spinning);
        EXPECT_FLOAT_EQ(wheel->RequiredRotation(), check.expected) << check.items;
        EXPECT_EQ(wheel->CurrentRotation(), 0);
        manager->OnGameModeDisabled();
    }
}

TEST_F(CrateOpeningWheel, ARewardOffTheWheelIsReportedAndTheSpinStopsOnTheMiddleItem) {
    Enter();
    manager->QueuedReward = Revealed(EVehicleId(Item(99)), ERewardId::VehicleBox);
    const ::Testing::LogCapture log;
    wheel->ChangeState(ECrateOpeningState::Spinning);
    EXPECT_THAT(log.Errors(),
                ElementsAre(HasSubstr(fmt::format("CrateOpening Error - the server sent the reward {}", Item(99)))));
    EXPECT_FLOAT_EQ(wheel->RequiredRotation(), 720);
    RunWhile(ECrateOpeningState::Spinning);
    EXPECT_EQ(wheel->MiddleItem()->Id, Item(6));
    RunFrames(41);
    // Still presented as the server's: the vehicle showcase is asked for 99.
    EXPECT_EQ(showcase.vehicle, EVehicleId(Item(99)));
}

TEST_F(CrateOpeningWheel, AShortListOrAnEmptySlotIsReportedAndStillSpinsOntoTheReward) {
    // A full crate first, so that the pedestals hold something that the short list must not leave standing.
    Enter();
    manager->OnGameModeDisabled();
    wheel->ids = {Item(1), Item(2), 0, Item(3), Item(4)};
    const ::Testing::LogCapture log;
    Enter();
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("has 4 items for the turntable's 12 pedestals")));
    EXPECT_EQ(wheel->AllItems().size(), 4u);
    EXPECT_EQ(wheel->MiddleItem()->Id, Item(4));
    EXPECT_THAT(wheel->PedestalIds(), ElementsAre(-1, -1, -1, -1, -1, -1, -1, -1, Item(4), Item(3), Item(2), Item(1)));
    BuyWith(Revealed(EVehicleId(Item(2)), ERewardId::VehicleBox));
    RunWhile(ECrateOpeningState::WaitingForServer);
    RunWhile(ECrateOpeningState::Spinning);
    EXPECT_EQ(wheel->StateType(), ECrateOpeningState::Transition);
    EXPECT_EQ(wheel->MiddleItem()->Id, Item(2));
}

TEST_F(CrateOpeningWheel, TheRingKeepsUpWithALongFrameAndTurnsBackward) {
    wheel->ids.clear();
    for (int n = 1; n <= 20; ++n)
        wheel->ids.push_back(Item(n));
    Enter();
    RunFrames(1);
    // One step forward: the item that came on stands on the anchoring holder.
    wheel->UpdateRotation(30 * 60);
    EXPECT_EQ(wheel->MiddleItem()->Index, 6);
    EXPECT_EQ(wheel->QueuePushIndex(), 11);
    EXPECT_TRUE(wheel->Holder(5).lit);
    EXPECT_FALSE(wheel->Holder(6).lit);
    EXPECT_EQ(wheel->Holder(11).rewardId, Item(13));
    // 60 degrees in one frame: both pedestals at once, the middle one lit alone, nothing left for the next frame.
    RunFrames(1);
    wheel->UpdateRotation(60 * 60);
    EXPECT_EQ(wheel->MiddleItem()->Index, 8);
    EXPECT_EQ(wheel->QueuePushIndex(), 9);
    EXPECT_NEAR(wheel->SegmentRotation(), 15, 1e-2);
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(wheel->Holder(k).lit, k == 3) << k;
    EXPECT_THAT(wheel->PedestalIds(), ElementsAre(Item(12), Item(11), Item(10), Item(9), Item(8), Item(7), Item(6),
                                                  Item(5), Item(4), Item(15), Item(14), Item(13)))
        << "each pedestal's item is the one that the turntable brought there";
    RunFrames(1);
    wheel->UpdateRotation(0);
    EXPECT_EQ(wheel->MiddleItem()->Index, 8);
    // Backward: one segment back.
    wheel->UpdateRotation(-30 * 60);
    EXPECT_EQ(wheel->MiddleItem()->Index, 7);
    EXPECT_NEAR(wheel->EulerRotation(), 60, 1e-2);
    // The speed-up's jump steps as often as it takes at once.
    wheel->UpdateRotationSpeedUp(30 * 5);
    EXPECT_EQ(wheel->MiddleItem()->Index, 12);
    EXPECT_NEAR(wheel->EulerRotation(), 210, 1e-2);
}

TEST_F(CrateOpeningWheel, AChangeToTheCurrentStateRestartsNothingAndTellsNoOne) {
    Enter();
    std::vector<ECrateOpeningState> announced;
    manager->OnStateChanged.AddListener(
        Platform::Unowned([&](ECrateOpeningState state) { announced.push_back(state); }));
    const size_t podiumHeard = podium->states.size();
    RunFrames(3);
    const float time = wheel->State()->StateTime();
    wheel->ChangeState(ECrateOpeningState::PlayerMovement);
    EXPECT_EQ(wheel->State()->StateTime(), time);
    EXPECT_EQ(podium->states.size(), podiumHeard);
    EXPECT_THAT(announced, testing::IsEmpty());
    EXPECT_THAT(menus.log, ElementsAre("wheel vehicle"));
}

TEST_F(CrateOpeningWheel, TheWaitLastsASecondUnlessTheSpeedUpCutsItShort) {
    Enter();
    BuyWith(Revealed(EVehicleId(Item(4)), ERewardId::VehicleBox));
    ASSERT_TRUE(manager->IsRewardReady());
    RunFrames(59);
    EXPECT_EQ(wheel->StateType(), ECrateOpeningState::WaitingForServer) << "the reward came, but a second has not";
    RunFrames(2);
    EXPECT_EQ(wheel->StateType(), ECrateOpeningState::Spinning);

    manager->OnGameModeDisabled();
    Enter();
    BuyWith(Revealed(EVehicleId(Item(4)), ERewardId::VehicleBox, "second"));
    RunFrames(1);
    manager->OnSpeedUpButtonClick();
    EXPECT_EQ(wheel->StateType(), ECrateOpeningState::Spinning);
    EXPECT_NEAR(wheel->CurrentRotation(), 0.95f * wheel->RequiredRotation(), 1e-2);
    EXPECT_EQ(manager->CurveSpeed(), 4 * 350);
}

TEST_F(CrateOpeningWheel, ASpinPastAllThreeMarksInOneFrameHidesTheSpeedUpBurstsAndEndsInThatFrame) {
    Enter();
    BuyWith(Revealed(EVehicleId(Item(9)), ERewardId::VehicleBox));
    manager->OnSpeedUpButtonClick();
    menus.log.clear();
    wheel->UpdateRotationSpeedUp(wheel->RequiredRotation() - wheel->CurrentRotation() - 0.01f);
    RunFrames(1);
    EXPECT_THAT(menus.log, ElementsAre("explode", "speed-up off"));
    EXPECT_EQ(wheel->StateType(), ECrateOpeningState::Transition);
    EXPECT_EQ(wheel->MiddleItem()->Id, Item(9));
}

TEST_F(CrateOpeningWheel, NoFrameCarriesTheRewardPastItsStopEvenFourTimesAsFastInLongFrames) {
    wheel->offset = 15 - 14.25f;  // a near miss, less than a degree inside the segment
    Enter();
    BuyWith(Revealed(EVehicleId(Item(3)), ERewardId::VehicleBox));
    manager->OnSpeedUpButtonClick();
    manager->SetCurves(Platform::Curve::Constant(1), Platform::Curve::Constant(3));
    while (wheel->StateType() == ECrateOpeningState::Spinning) {
        clock.Advance(std::chrono::milliseconds(100));  // a slow frame
        stage.RunFrame();
    }
    EXPECT_EQ(wheel->StateType(), ECrateOpeningState::Transition);
    EXPECT_FLOAT_EQ(wheel->CurrentRotation(), wheel->RequiredRotation());
    // The ring steps once a call, so after frames of over 30 degrees it catches up as the turning goes on.
    for (int call = 0; call < 200 && wheel->SegmentRotation() > 30; ++call)
        wheel->UpdateRotation(0);
    EXPECT_NEAR(wheel->SegmentRotation(), 0.75f, 1e-2);
    EXPECT_EQ(wheel->MiddleItem()->Id, Item(3));
}

TEST_F(CrateOpeningWheel, AShardCrateCracksTheGlassUnlessTheVehicleIsOwnedOrComplete) {
    const SCrateWheel winter = CCrateWheel::Build(ERewardId::WinterBox, ERegion::Region1);
    ASSERT_FALSE(winter.Items.empty());
    struct SCase {
        int shards;
        bool owned;
        ECrateOpeningState next;
    };
    int round = 0;
    int tested = 0;
    for (const SCase& check :
         {SCase{0, false, ECrateOpeningState::Shard}, SCase{1, false, ECrateOpeningState::Shard},
          SCase{2, false, ECrateOpeningState::Shard}, SCase{3, false, ECrateOpeningState::ShardFinal},
          SCase{4, false, ECrateOpeningState::Transition}, SCase{0, true, ECrateOpeningState::Transition}}) {
        const EVehicleId vehicle = winter.Items.at(round++ % winter.Items.size()).Vehicle;
        CPlayerDataVehiclesManager& fleet = client.managers.vehicles;
        while (!check.owned && fleet.GetVehicleShards(vehicle) < check.shards && !fleet.ContainsVehicle(vehicle))
            fleet.AddVehicleShard(vehicle, ERegion::Region1);
        if (check.owned && !fleet.ContainsVehicle(vehicle))
            fleet.AddVehicle(vehicle, ERegion::Region1);
        if (!check.owned && check.shards < 4 &&
            (fleet.ContainsVehicle(vehicle) || fleet.GetVehicleShards(vehicle) != check.shards))
            continue;  // a vehicle that the preset holds otherwise does not fit this case
        wheel->ids.assign(12, int32_t(vehicle));
        menus.log.clear();
        Enter(ShopCrate(ERewardId::WinterBox));
        BuyWith(Revealed(vehicle, ERewardId::WinterBox, fmt::format("shard{}", round)));
        manager->OnSpeedUpButtonClick();
        RunWhile(ECrateOpeningState::Spinning);
        EXPECT_EQ(wheel->StateType(), check.next) << check.shards << (check.owned ? " owned" : "");
        manager->OnGameModeDisabled();
        ++tested;
    }
    EXPECT_EQ(tested, 6) << "every case found a vehicle that fits it";
}

TEST_F(CrateOpeningWheel, TheEndOfAVisitLeavesWithoutHoppingBackAndAfterAShardStaysToBeLookedAt) {
    Enter();
    BuyWith(Revealed(EVehicleId(Item(5)), ERewardId::VehicleBox));
    manager->QueuedReward = nullptr;  // claimed
    wheel->ChangeState(ECrateOpeningState::Showcase);
    manager->OnSignalReceived(CGameModeSignalRewardsQueueEmptyCommand());
    EXPECT_EQ(wheel->StateType(), ECrateOpeningState::Reset);
    RunFrames(61);
    EXPECT_EQ(wheel->StateType(), ECrateOpeningState::None);
    EXPECT_EQ(manager->leaves, 1);
    EXPECT_EQ(wheel->Holder(0).hopsBack, 0);

    manager->OnGameModeDisabled();
    Enter();
    wheel->ChangeState(ECrateOpeningState::Shard);
    manager->OnSignalReceived(CGameModeSignalRewardsQueueEmptyCommand());
    RunFrames(1);
    EXPECT_EQ(wheel->StateType(), ECrateOpeningState::PlayerMovement) << "at once after a shard";
    EXPECT_TRUE(wheel->CrateOpeningData()->ShowcaseOnly);
    EXPECT_EQ(manager->leaves, 1);
}

TEST_F(CrateOpeningWheel, ANewVehiclesFilmPlaysAfterTheSpinAndItsEndOpensTheShowcase) {
    Enter();
    BuyWith(Revealed(EVehicleId(Item(7)), ERewardId::VehicleBox));
    RunWhile(ECrateOpeningState::WaitingForServer);
    RunWhile(ECrateOpeningState::Spinning);
    ASSERT_EQ(wheel->StateType(), ECrateOpeningState::Transition);
    EXPECT_EQ(wheel->Holder(3).hopsOut, 1);
    EXPECT_EQ(showcase.vehicle, EVehicleId::None) << "not before 0.666 s";
    RunFrames(41);
    EXPECT_EQ(showcase.vehicle, EVehicleId(Item(7)));
    EXPECT_EQ(wheel->StateType(), ECrateOpeningState::Transition);
    showcase.onComplete();
    EXPECT_EQ(wheel->StateType(), ECrateOpeningState::Showcase);
    EXPECT_EQ(menus.log.back(), fmt::format("showcase vehicle {}", Item(7)));
}

/// A vehicle without a film goes from the transition straight to its showcase as the transition starts; nobody hears
/// of the transition after the showcase, so the podium and the movement stay in the showcase.
TEST_F(CrateOpeningWheel, AVehicleWithoutAFilmEndsInItsShowcaseForEveryone) {
    Enter();
    showcase.withoutFilm = true;
    BuyWith(Revealed(EVehicleId(Item(7)), ERewardId::VehicleBox));
    std::vector<ECrateOpeningState> announced;
    manager->OnStateChanged.AddListener(
        Platform::Unowned([&](ECrateOpeningState state) { announced.push_back(state); }));
    wheel->ChangeState(ECrateOpeningState::Transition);
    EXPECT_EQ(showcase.vehicle, EVehicleId(Item(7)));
    EXPECT_EQ(wheel->StateType(), ECrateOpeningState::Showcase);
    ASSERT_FALSE(podium->states.empty());
    EXPECT_EQ(podium->states.back(), ECrateOpeningState::Showcase);
    EXPECT_THAT(announced, ElementsAre(ECrateOpeningState::Showcase));
}

TEST_F(CrateOpeningWheel, ARegionSwitchRebuildsTheListUnderTheHoppingItemsAndComesBack) {
    Enter();
    menus.log.clear();
    manager->ChangeWheelRegion(ERegion::Region1);
    EXPECT_EQ(wheel->StateType(), ECrateOpeningState::PlayerMovement) << "the region it has";
    wheel->ids.clear();
    for (int n = 21; n <= 32; ++n)
        wheel->ids.push_back(Item(n));
    manager->ChangeWheelRegion(ERegion::Region2);
    EXPECT_EQ(wheel->StateType(), ECrateOpeningState::Switch);
    EXPECT_EQ(manager->VariableRegion, ERegion::Region2);
    RunFrames(45);
    EXPECT_EQ(wheel->MiddleItem()->Id, Item(26));
    EXPECT_EQ(wheel->StateType(), ECrateOpeningState::Switch);
    RunFrames(50);
    EXPECT_EQ(wheel->StateType(), ECrateOpeningState::PlayerMovement);
    EXPECT_THAT(menus.log, ElementsAre("processing", "wheel vehicle", "responsive"));
    EXPECT_EQ(wheel->Holder(0).hopsOut, 1);
    EXPECT_EQ(wheel->Holder(0).hopsBack, 1);
}

/// A pedestal's model must stay inside its glass case as the pedestal turns it: a long one that fits the case only
/// across its diagonal keeps its scale, one too long even so is shown smaller, and a part switched off does not count.
TEST_F(CrateOpeningWheel, AModelShownSmallerOnlyWhereItWouldPassTheGlassCaseAtItsTurn) {
    // A flat bar of half-length `x` and half-width 0.1 along x, and a far larger part that is switched off.
    const auto model = [](float x) -> Platform::Node& {
        Platform::Node& made = Platform::Node::Create("Model");
        Platform::MeshData data;
        data.AddQuad({-x, 0, -0.1f}, {x, 0, -0.1f}, {x, 0, 0.1f}, {-x, 0, 0.1f}, Platform::Color(1, 1, 1, 1));
        Platform::Node::Create("Bar", &made).Add<Platform::MeshRenderer>().mesh =
            std::make_shared<Platform::Mesh>(data);
        Platform::Node& hidden = Platform::Node::Create("Hidden", &made);
        hidden.SetLocalScale(Platform::Vec3(10));
        hidden.Add<Platform::MeshRenderer>().mesh = std::make_shared<Platform::Mesh>(data);
        hidden.SetActive(false);
        return made;
    };
    // At a turn of 35 degrees the bar's corner stands x * cos 35 + 0.1 * sin 35 out.
    const struct {
        float x, yaw, scale;
    } cases[] = {{1, 0, 0.88f}, {1, 35, 1}, {1.2f, 35, 0.88f / (1.2f * 0.819152f + 0.1f * 0.573576f)}};
    for (const auto& [x, yaw, scale] : cases) {
        Platform::Node& made = model(x);
        FitModelHalfWidth(made, 0.88f, yaw);
        EXPECT_NEAR(made.LocalScale().x, scale, 1e-4) << x << " at " << yaw;
        made.Destroy();
    }
}

}  // namespace
}  // namespace Brinmoor::Testing
