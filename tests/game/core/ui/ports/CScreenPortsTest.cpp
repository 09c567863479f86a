#include "game/core/scene/CMenuStartupQueue.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/ports/CDailyRewardScreens.h"
#include "game/core/ui/ports/COfferwallScreens.h"
#include "game/core/ui/ports/CTutorialContext.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/protocol/dto/UserInfo.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CLocalManagers.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using namespace ServerData;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The crate opening's showcase as the crates feature would attach it: it keeps the collect for the player.
struct CShowcase final : IWelcomeVehicleShowcase, Platform::Tracked {
    void LoadCrateOpening(EVehicleId vehicle, ERegion, Platform::Action onCollect) override {
        shown.push_back(vehicle);
        collect = std::move(onCollect);
    }

    std::vector<EVehicleId> shown;
    Platform::Action collect;
};

struct CMigration final : IAccountMigrationState, Platform::Tracked {
    bool MigratedToNewAccountInThisSession() const override { return true; }
};

/// The tutorial as it would attach its context: its highlight shows, and every story contract that it asks about is
/// finished.
struct CShowingTutorial final : ITutorialContext, Platform::Tracked {
    bool IsCommentatorShown() const override { return false; }
    bool IsHighlightActive() const override { return true; }
    EStoryContractState StoryContractState(EStoryContract) const override { return EStoryContractState::Finished; }
};

class CScreenPortsTest : public ::Testing::StageTest {};

TEST_F(CScreenPortsTest, AnAttachedScreenAnswersUntilItDetachesOrDiesAndTheStandInAnswersAgain) {
    CGameModeManager& modes = Make<CGameModeManager>();
    CDailyRewardScreens screens(&modes);
    int collected = 0;
    const auto welcome = [&] {
        screens.LoadCrateOpening(EVehicleId::LNER4468Mallard, ERegion::Region1, Platform::Unowned([&] {
                                     ++collected;
                                     screens.LoadPreviousGameMode();
                                 }));
    };

    // The stand-in hands the vehicle over at once, and the game stays where it is.
    welcome();
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(modes.ActiveGameMode(), EGameMode::None);

    {
        CShowcase showcase;
        screens.Attach(showcase);
        welcome();
        EXPECT_THAT(showcase.shown, ElementsAre(EVehicleId::LNER4468Mallard));
        EXPECT_EQ(collected, 1) << "the collect waits for the player";
        showcase.collect();
        EXPECT_EQ(collected, 2);

        CShowcase later;
        screens.Attach(later);
        screens.Detach(showcase);
        welcome();
        EXPECT_THAT(later.shown, ElementsAre(EVehicleId::LNER4468Mallard)) << "only the screen attached can detach";
        screens.Detach(later);
        welcome();
        EXPECT_EQ(collected, 3);
        screens.Attach(later);
    }
    welcome();
    EXPECT_EQ(collected, 4) << "a screen that died answers no more";
}

TEST_F(CScreenPortsTest, TheOfferwallKnowsOfAMoveOnlyFromTheMigrationAndOpensItsMenuThroughTheGlobalManager) {
    CMenuStartupQueue queue;
    CMenuManagerGlobal& menus = Make<CMenuManagerGlobal>();
    COfferwallScreens screens(queue, &menus);
    ::Testing::LogCapture logs;

    EXPECT_FALSE(screens.MigratedToNewAccountInThisSession());
    CMigration migration;
    screens.Attach(migration);
    EXPECT_TRUE(screens.MigratedToNewAccountInThisSession());
    screens.Detach(migration);
    EXPECT_FALSE(screens.MigratedToNewAccountInThisSession());

    screens.OpenOfferwallMenu();
    // The shop's menus are not linked into this program: the open reaches the global manager's operation alone.
    EXPECT_THAT(logs.Errors(), ElementsAre(HasSubstr("SOpenOfferwallMenu")));
}

TEST(CDailyRewardScreensAgainstServer, AWelcomeVehicleWithoutItsShowcaseJoinsTheFleetAndItsClaimReachesTheServer) {
    Testing::CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    game.EditState([](CTransportUserInfoDto& state) {
        state.DailyRewards->ClaimedDay = 0;
        state.DailyRewards->LastAvailableClaimDay =
            CServerData::EpochDays(CServerData::UnixTimestamp(), state.Profile->TimeZoneOffset) - 1;
    });
    ASSERT_NE(game.Reconnect(), nullptr);
    CDailyRewardScreens screens(nullptr);
    {
        Testing::CLocalManagers client(game, &screens);
        screens.SetStandIn(client.managers.vehicles);
        ASSERT_EQ(client.managers.dailyRewards.NextReward(), ERewardId::DailyRewardsDay2);

        EXPECT_EQ(client.managers.dailyRewards.ClaimReward(), EDailyRewardState::WaitingForPlayerAction);
        EXPECT_TRUE(client.managers.vehicles.ContainsVehicle(EVehicleId::LNER4468Mallard));
        ASSERT_TRUE(client.IsConsistent());
        EXPECT_THAT(game.Refusals(), IsEmpty());
    }
    const auto after = game.Reconnect();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->DailyRewards->ClaimedDay, 1);
    EXPECT_EQ(std::ranges::count(after->Vehicles->Vehicles, EVehicleId::LNER4468Mallard, &CVehicleItemDto::Id), 1);
}

/// The progress's tutorial tests read the tutorial only while it is attached; until then, and once it is gone, the
/// tutorial states alone decide, as they did before there was a tutorial to ask.
TEST(CTutorialContextAgainstServer, OnlyAnAttachedTutorialCountsBesideTheTutorialStates) {
    Testing::CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    CTutorialContext context;
    Testing::CLocalManagers client(game, nullptr, &context);
    CPlayerDataProgress& data = client.playerData.Progress();
    data.TutorialStateCityBuilding = {};
    data.TutorialStateTransportPass = {};
    data.TutorialStateVehicle = {};
    const CPlayerDataProgressManager& progress = client.managers.progress;
    struct SAnswers {
        bool inTutorial;
        bool coalMineOpens;
    };
    const auto answers = [&] {
        data.TutorialState = ETutorialState::Done;
        const bool inTutorial = progress.IsInTutorial();
        // Past the material's claim the coal mine waits for the story contract of the water purifier.
        data.TutorialState = ETutorialState::MaterialSentToContract;
        return SAnswers{inTutorial, progress.CanOpenCoalMineMenuInTutorial()};
    };

    EXPECT_FALSE(answers().inTutorial);
    EXPECT_FALSE(answers().coalMineOpens);
    {
        CShowingTutorial tutorial;
        context.Attach(tutorial);
        EXPECT_TRUE(answers().inTutorial) << "its highlight shows";
        EXPECT_TRUE(answers().coalMineOpens) << "its story contract is finished";
    }
    EXPECT_FALSE(answers().inTutorial) << "a tutorial that died counts no more";
    EXPECT_FALSE(answers().coalMineOpens);
}

}  // namespace
}  // namespace Brinmoor
