// The tutorials' states as the server follows them from play: forward only, each move from the state just before.

#include "server/crates/CRewardQueue.h"
#include "server/player/Balances.h"
#include "server/player/CNewPlayer.h"
#include "server/player/CPlayerPresets.h"
#include "server/player/CTutorialMoves.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/game/CConfigStaticGame.h"
#include "serverdata/config/game/CConfigStaticProfile.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/protocol/messages/Profile.h"
#include "serverdata/rules/CCrateWheel.h"
#include "tests/server/CConnectedPlayer.h"

#include <gtest/gtest.h>

namespace LocalServer {
namespace {

const SPlayer player{.id = 1, .publicUid = "tutorial", .created = 1'700'000'000};
constexpr int64_t now = 1'700'000'000;

TEST(TutorialMoves, AMoveTakesOnlyTheStateJustBefore) {
    struct SRow {
        ETutorialState stored;
        ETutorialState from;
        ETutorialState to;
        bool moves;
    };
    const SRow rows[] = {
        {ETutorialState::None, ETutorialState::None, ETutorialState::FirstDispatcherOnTheWay, true},
        // A second request of the same kind, or one that comes late, finds the state past it.
        {ETutorialState::FirstDispatcherOnTheWay, ETutorialState::None, ETutorialState::FirstDispatcherOnTheWay, false},
        {ETutorialState::Done, ETutorialState::GoToCity, ETutorialState::MaterialInProduction, false},
        {ETutorialState::None, ETutorialState::MaterialClaimed, ETutorialState::MaterialSentToContract, false},
    };
    for (const SRow& row : rows) {
        const auto state = CNewPlayer::Make(player, 0, now);
        state->Progress->TutorialStates.TutorialStateGlobal = row.stored;
        EXPECT_EQ(TutorialMoves::Move(*state, row.from, row.to), row.moves) << int(row.stored);
        EXPECT_EQ(TutorialMoves::Main(*state), row.moves ? row.to : row.stored);
    }
    CTransportUserInfoDto empty;
    EXPECT_FALSE(TutorialMoves::Move(empty, ETutorialState::None, ETutorialState::FirstDispatcherOnTheWay));
    EXPECT_EQ(TutorialMoves::Main(empty), ETutorialState::Done);
}

TEST(TutorialMoves, TheFirstVehicleBoxAfterTheFirstLevelHoldsTheTutorialsVehicleOnItsWheel) {
    const CConfigStaticRewards& rewards = CConfigStatic::Rewards();
    bool keysBoxHolds = false;
    for (const ERewardId crate : rewards.VehicleBoxes) {
        if (CCrateWheel::KindOf(crate) != ECrateWheelKind::Vehicle)
            continue;
        const CRewardGeneratedVehicle& box = *rewards.Get<CRewardGeneratedVehicle>(crate);
        if (box.EventId != ELiveEvent::None)
            continue;
        const SCrateWheel wheel = CCrateWheel::Build(crate, ERegion::Region1);
        if (wheel.Items.empty())
            continue;
        for (const ETutorialState state : {ETutorialState::LevelClaimed, ETutorialState::TrainClaimed}) {
            const auto player1 = CNewPlayer::Make(player, 0, now);
            player1->Progress->TutorialStates.TutorialStateGlobal = state;
            const auto reward = CRewardQueue::OpenVehicleCrate(*player1, box, ERegion::Region1);
            ASSERT_TRUE(reward) << Platform::EnumName(crate);
            EXPECT_TRUE(wheel.Holds(int32_t(reward->Vehicle))) << Platform::EnumName(crate) << " off its wheel";
            const bool shows = wheel.Holds(int32_t(CConfigStaticGame::FirstCrateReward));
            if (state == ETutorialState::LevelClaimed && shows) {
                EXPECT_EQ(reward->Vehicle, CConfigStaticGame::FirstCrateReward) << Platform::EnumName(crate);
                keysBoxHolds = keysBoxHolds || crate == ERewardId::VehicleBox;
            }
        }
    }
    // The box that a hundred keys buy, the first level's, is among them.
    EXPECT_TRUE(keysBoxHolds);
}

TEST(TutorialMoves, TheTwoLevelClaimsOfTheTutorialLeadToTheCrateAndIntoTheCity) {
    CConnectedPlayer connected;
    const auto claimAt = [&](ETutorialState stored) {
        connected.Edit([stored](CTransportUserInfoDto& state) {
            state.Progress->TutorialStates.TutorialStateGlobal = stored;
            state.Progress->Level = state.Progress->LastSeenLevel + 1;
        });
        EXPECT_EQ(connected.Send(CHitClaimLevelRequest{}).Error, EErrorState::Ok);
        return connected.Stored()->Progress->TutorialStates.TutorialStateGlobal;
    };
    EXPECT_EQ(claimAt(ETutorialState::SecondContractClaimed), ETutorialState::LevelClaimed);
    // The crate has not been opened: the next level leaves the state where it is.
    EXPECT_EQ(claimAt(ETutorialState::LevelClaimed), ETutorialState::LevelClaimed);
    EXPECT_EQ(claimAt(ETutorialState::TrainClaimed), ETutorialState::GoToCity);
    EXPECT_EQ(claimAt(ETutorialState::Done), ETutorialState::Done);
}

/// The tutorial gives nothing of its own: what its first two contracts and the first level pay must buy the first
/// vehicle box, a hundred keys, when the state waits for that crate.
TEST(TutorialMoves, TheKeysOfTheFirstContractsAndLevelBuyTheFirstBox) {
    int keys = Balance(*CNewPlayer::Make(player, 0, now), ECurrency::SoftKey);
    for (const EStoryContract story :
         {EStoryContract::Region1_RoadClosed, EStoryContract::Region1_CoalForWaterPurifier})
        for (const SCurrency& reward :
             CConfigStatic::StoryContracts().GetStoryContract(story)->Tasks.front().Reward.Rewards)
            if (reward.Id == ECurrency::SoftKey)
                keys += reward.Value;
    keys += CConfigStatic::Profile().GetLevelReward(2).NormalKeys;
    EXPECT_GE(keys, 100);
}

/// The two presets at the start of the side tutorials stand there, past the main tutorial.
TEST(TutorialMoves, TheSideTutorialsPresetsStandAtTheirStart) {
    const auto upgrade = CPlayerPresets::Make("upgrade-tutorial", player, 0, now);
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(TutorialMoves::VehicleUpgrade(*upgrade), ETutorialStateVehicleUpgrade::None);
    EXPECT_EQ(TutorialMoves::Main(*upgrade), ETutorialState::Done);
    EXPECT_EQ(upgrade->Progress->Level, 4);
    const auto city = CPlayerPresets::Make("city-tutorial", player, 0, now);
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(TutorialMoves::CityBuilding(*city), ETutorialStateCityBuilding::None);
    EXPECT_EQ(TutorialMoves::VehicleUpgrade(*city), ETutorialStateVehicleUpgrade::Done);
    EXPECT_EQ(city->Progress->LastSeenLevel, 12);
}

}  // namespace
}  // namespace LocalServer
