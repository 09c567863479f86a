/// The world tutorial's phases in the started game, from the states that a player stands at: the taps that lead on,
/// what each step holds, and where a restart picks up.
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/core/base/EGameMode.h"
#include "game/core/camera/CUiInputBlocker.h"
#include "game/core/model/CAuthToken.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/core/ui/IGameScenes.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/tutorial/world/CTutorialControllerWorld.h"
#include "game/tutorial/world/CTutorialPhaseWorld2.h"
#include "game/tutorial/world/CTutorialPhaseWorld3.h"
#include "game/tutorial/world/CTutorialPlayedBeforeButton.h"
#include "game/ui/tutorial/CTutorialHighlight.h"
#include "game/world/ui/CMaterialMenu.h"
#include "platform/ui/Button.h"
#include "tests/game/tutorial/TutorialInTheGame.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

namespace Brinmoor::Testing {
namespace {

using ServerData::ETutorialState;

class WorldTutorialInTheGame : public ::testing::Test {
protected:
    /// A new player (or the preset's) who stands at `state`, with `edit` done to the stored player as well.
    void StartAt(ETutorialState state, const std::function<void(ServerData::CTransportUserInfoDto&)>& edit = nullptr,
                 const std::string& preset = "new") {
        driver.emplace(Tools::DriveOptions{.dataFolder = folder.Path(), .size = size});
        ASSERT_TRUE(Play("start " + preset + "\nwait 1\nquit\n"));
        EditStoredPlayer(folder.Path(), [&](ServerData::CTransportUserInfoDto& player) {
            player.Progress->TutorialStates.TutorialStateGlobal = state;
            if (edit)
                edit(player);
        });
        ASSERT_TRUE(Play("start\nwait 2\n"));
    }
    /// Quits and starts again where the player stands. The server would have followed the state from the player's
    /// requests; here the stored player is given the client's state.
    void Restart(const std::function<void(ServerData::CTransportUserInfoDto&)>& edit = nullptr) {
        const ETutorialState state = State();
        ASSERT_TRUE(Play("quit\n"));
        EditStoredPlayer(folder.Path(), [&](ServerData::CTransportUserInfoDto& player) {
            player.Progress->TutorialStates.TutorialStateGlobal = state;
            if (edit)
                edit(player);
        });
        ASSERT_TRUE(Play("start\nwait 2\n"));
    }
    bool Play(std::string text) { return PlayIn(*driver, std::move(text), size); }
    CTutorialControllerWorld* World() const { return FindInScenes<CTutorialControllerWorld>(); }
    ETutorialState State() const { return Service<CPlayerDataProgressManager>().TutorialState(); }

    ::Testing::TemporaryFolder folder;
    Platform::Int2 size{1280, 720};
    std::optional<Tools::Driver> driver;
};

/// The commentator's texts, one tap each once a text has typed itself out.
std::string Continue(int texts) {
    std::string steps;
    for (int text = 0; text < texts; ++text)
        steps += "wait 3\ntap TutorialCommentatorRight/Bubble\n";
    return steps;
}

/// The first phase, from the blocked road to its claim.
const std::string roadRepaired = Continue(2) + "wait 1\ntap StoryContract/Content/Touch\nwait 2\n"
                                               "tap 575,500\ntap Send/Button\nwait 10\n"
                                               "tap StoryContract/Content/Touch\nwait 2\ntap Done/Claim\nwait 7\n";

TEST_F(WorldTutorialInTheGame, FromTheBlockedRoadToTheShopsVehicleBoxEachStepWaitsForItsTap) {
    StartAt(ETutorialState::None);
    auto* world = FindInScenes<CTutorialControllerWorld>();
    ASSERT_NE(world, nullptr);
    ASSERT_TRUE(Play(roadRepaired));
    EXPECT_EQ(State(), ETutorialState::FirstContractClaimed);

    // The coal mine: its tag is framed, and the mine's dispatch menu holds its place.
    ASSERT_TRUE(Play(Continue(2) + "wait 2\nsee WorldBuilding/Content/Back\nshot coal-mine\n"
                                   "tap WorldBuilding/Content/Back\nwait 2\nsee \"Send a vehicle to fetch Coal.\"\n"
                                   // Neither the back key nor a touch beside the framed card lets it go.
                                   "back\nwait 1\ntap 1200,150\nwait 1\nsee \"Send a vehicle to fetch Coal.\"\n"
                                   "shot coal-menu\ntap 576,560\ntap Send/Button\nwait 1\n"));
    EXPECT_EQ(State(), ETutorialState::DispatcherIsGoingForMaterial);
    auto* second = world->Phase<CTutorialPhaseWorld2>();
    ASSERT_NE(second, nullptr);
    const auto& blocker = Service<CUiInputBlocker>();
    // While the vehicle drives, the camera follows it and the HUD takes no touch.
    EXPECT_TRUE(second->HidesHud());
    EXPECT_TRUE(blocker.HasLock(world->GetInputLock()));

    // Back with the coal, the dispatchers' button is framed, and the collection moves on.
    ASSERT_TRUE(Play("wait 30\nshot coal-back\ntap Hud/Left/Dispatchers\nwait 2\ntap Collect/Button\nwait 2\n"));
    EXPECT_EQ(State(), ETutorialState::MaterialClaimed);
    EXPECT_FALSE(second->HidesHud());
    EXPECT_FALSE(blocker.HasLock(world->GetInputLock()));
    ASSERT_TRUE(Play("tap 1000,600\nwait 2\nshot warehouse\n" + Continue(3) +
                     "wait 2\ntap StoryContract/Content/Touch\nwait 9\nshot purifier-menu\n"
                     "tap 576,560\ntap Send/Button\nwait 1\n"));
    EXPECT_EQ(State(), ETutorialState::MaterialSentToContract);
    EXPECT_TRUE(second->HoldCount() > 0);

    // The claim, its level, and the keys: the shop opens on the vehicle box's keys.
    ASSERT_TRUE(Play("wait 10\ntap Done/Claim\nwait 8\n"));
    EXPECT_EQ(State(), ETutorialState::SecondContractClaimed);
    ASSERT_TRUE(Play("tap NewLevelMenuWithoutUnlocks/Window/Claim\nwait 5\nshot keys\n" + Continue(0) +
                     "tap TutorialCommentatorRight/Bubble\nwait 2\nshot shop-button\ntap Currencies/Shop\nwait 3\n"
                     "shot vehicle-box\nsee Prices/Keys\n"));
    EXPECT_EQ(State(), ETutorialState::LevelClaimed);
    EXPECT_EQ(world->LastStartedStep(), "CTutorialPhaseWorld3.HighlightKeys");
    ASSERT_NE(FindInScenes<CTutorialHighlight>(), nullptr);
    EXPECT_TRUE(FindInScenes<CTutorialHighlight>()->IsActive());
}

TEST_F(WorldTutorialInTheGame, ARestartAtEachStateResumesAtItsStepAndTheNextLevelLeadsToTheCity) {
    StartAt(ETutorialState::None);
    ASSERT_TRUE(Play(roadRepaired));
    ASSERT_EQ(State(), ETutorialState::FirstContractClaimed);
    // The commentator sends the player for coal again, at once after the map's load.
    Restart();
    EXPECT_EQ(World()->LastStartedStep(), "CTutorialPhaseWorld2.GoForCoal");
    ASSERT_TRUE(
        Play(Continue(2) + "wait 2\ntap WorldBuilding/Content/Back\nwait 2\ntap 576,560\ntap Send/Button\nwait 30\n"));
    ASSERT_EQ(State(), ETutorialState::DispatcherIsGoingForMaterial);

    // Back while the game was closed: the dispatchers' button is framed at once, and the HUD takes touches.
    Restart();
    ASSERT_NE(World(), nullptr);
    EXPECT_EQ(World()->LastStartedStep(), "CTutorialPhaseWorld2.WaitForCoal");
    EXPECT_FALSE(Service<CUiInputBlocker>().HasLock(World()->GetInputLock()));
    ASSERT_TRUE(Play("wait 1\nshot restart-53\ntap Hud/Left/Dispatchers\nwait 2\ntap Collect/Button\nwait 2\n"));
    ASSERT_EQ(State(), ETutorialState::MaterialClaimed);

    // The warehouse's dialogue comes again, and leads to the water purifier.
    Restart();
    EXPECT_EQ(World()->LastStartedStep(), "CTutorialPhaseWorld2.SendCoalToContract");
    ASSERT_TRUE(Play(Continue(3) + "wait 2\n"));
    // The map opened where it always does, away from the contract, to which the map's arrow points.
    auto& contracts = Service<CPlayerDataContractsManager>();
    const auto purifier = contracts.GetStoryContract(ServerData::EStoryContract::Region1_CoalForWaterPurifier);
    ASSERT_NE(purifier, nullptr);
    World()->MenuManagerWorld().OpenDispatchForContractMenu(purifier->Id(), false);
    ASSERT_TRUE(Play("wait 9\ntap 576,560\ntap Send/Button\n"));
    ASSERT_EQ(State(), ETutorialState::MaterialSentToContract);

    // On the way: the step waits for the vehicle, and then for the claim.
    Restart();
    EXPECT_EQ(World()->LastStartedStep(), "CTutorialPhaseWorld2.ProcessWaterPurifierClaim");
    ASSERT_TRUE(Play("wait 8\n"));
    EXPECT_EQ(State(), ETutorialState::MaterialSentToContract);
    // The claim is the contract menu's.
    auto& restarted = Service<CPlayerDataContractsManager>();
    const auto delivered = restarted.GetStoryContract(ServerData::EStoryContract::Region1_CoalForWaterPurifier);
    ASSERT_NE(delivered, nullptr);
    ASSERT_TRUE(restarted.RequestCollectContractRewards(delivered->Id()));
    ASSERT_TRUE(Play("wait 8\n"));
    ASSERT_EQ(State(), ETutorialState::SecondContractClaimed);

    // The level that the claim reached waits for its menu, also after a restart.
    Restart();
    EXPECT_EQ(State(), ETutorialState::SecondContractClaimed);
    ASSERT_TRUE(Play("tap NewLevelMenuWithoutUnlocks/Window/Claim\nwait 5\n"));
    ASSERT_EQ(State(), ETutorialState::LevelClaimed);

    // The keys' dialogue again, down to the shop's button.
    Restart();
    EXPECT_EQ(World()->LastStartedStep(), "CTutorialPhaseWorld3.HighlightKeys");
    ASSERT_TRUE(Play("wait 2\n" + Continue(1) + "wait 2\ntap Currencies/Shop\nwait 3\nsee Prices/Keys\n"));

    // With the first crate's vehicle: the dialogue about more coal, then the map's arrows over the next tasks.
    ASSERT_TRUE(Play("wait 2\n"));
    ASSERT_TRUE(Play("quit\n"));
    EditStoredPlayer(folder.Path(), [](ServerData::CTransportUserInfoDto& player) {
        player.Progress->TutorialStates.TutorialStateGlobal = ETutorialState::TrainClaimed;
    });
    ASSERT_TRUE(Play("start\nwait 2\n"));
    EXPECT_EQ(World()->LastStartedStep(), "CTutorialPhaseWorld3.WaitForLevelUp");
    ASSERT_TRUE(Play("wait 1\nshot more-coal\n" + Continue(2) + "wait 3\n"));
    auto* third = World()->Phase<CTutorialPhaseWorld3>();
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->ActualHighlightedStoryContract(), ServerData::EStoryContract::Region1_CoalForWaterPurifier);

    // The water purifier's menu marks the free vehicles of its first two cards, and the marks go with the menu.
    const auto purifierTask2 = Service<CPlayerDataContractsManager>().GetStoryContract(
        ServerData::EStoryContract::Region1_CoalForWaterPurifier);
    ASSERT_NE(purifierTask2, nullptr);
    World()->MenuManagerWorld().OpenDispatchForContractMenu(purifierTask2->Id(), true);
    ASSERT_TRUE(Play("wait 9\nshot purifier-arrows\n"));
    EXPECT_TRUE(third->VehicleArrows().IsBound());
    EXPECT_GT(third->VehicleArrows().ArrowCount(), 0u);
    ASSERT_TRUE(Play("tap Side/Close\nwait 2\n"));
    EXPECT_FALSE(third->VehicleArrows().IsBound());

    // A contract's way to its missing material is installed once. The lock that the materials menu's close puts
    // on the HUD goes when that menu comes back, even without a dispatch menu between.
    third->ShowMissingMaterialOnContract(ServerData::EStoryContract::Region1_CoalForWaterPurifier);
    third->ShowMissingMaterialOnContract(ServerData::EStoryContract::Region1_CoalForWaterPurifier);
    EXPECT_EQ(third->MissingMaterialHandlerCount(), 1u);
    const auto& blocker = Service<CUiInputBlocker>();
    World()->MenuManagerWorld().CloseMenu(int(EWorldMenuId::Materials));
    ASSERT_TRUE(Play("wait 1\n"));
    EXPECT_TRUE(blocker.HasLock(World()->GetInputLock()));
    World()->MenuManagerWorld().OpenMaterialMenu();
    ASSERT_TRUE(Play("wait 1\n"));
    EXPECT_FALSE(blocker.HasLock(World()->GetInputLock()));

    // The next level's claim sends the player to the city.
    // (The level reached is shown again, so that no new building of a further level takes the map meanwhile.)
    Restart(
        [](ServerData::CTransportUserInfoDto& player) { player.Progress->LastSeenLevel = player.Progress->Level - 1; });
    ASSERT_TRUE(Play("wait 2\ntap Window/Claim\nwait 3\n"));
    EXPECT_EQ(State(), ETutorialState::GoToCity);
    EXPECT_EQ(World()->LastStartedStep(), "CTutorialPhaseWorld4.GoToCity");
    ASSERT_TRUE(Play(Continue(2) + "wait 2\nshot go-to-city\ntap MaterialMenu/City\nwait 5\n"));
    EXPECT_EQ(State(), ETutorialState::GoToCity);
    // In the city nothing of the map's tutorial holds the HUD or frames anything.
    if (World())
        EXPECT_FALSE(Service<CUiInputBlocker>().HasLock(World()->GetInputLock()));
    ASSERT_NE(FindInScenes<CTutorialHighlight>(), nullptr);
    EXPECT_FALSE(FindInScenes<CTutorialHighlight>()->IsActive());
}

/// The way into the city takes taps while the last dialogue runs: a player who takes it leaves the dialogue behind,
/// and the map's next load begins it again.
TEST_F(WorldTutorialInTheGame, LeavingForTheCityDuringTheLastDialogueEndsItUntilTheMapComesBack) {
    StartAt(ETutorialState::GoToCity);
    const auto commentatorShows = [] {
        return Service<CMenuManagerGlobal>().IsMenuActive(int(EGlobalMenuId::TutorialCommentatorRight));
    };
    ASSERT_TRUE(Play("see TutorialCommentatorRight/Bubble\nwait 3\ntap MaterialMenu/City\nwait 5\n"));
    ASSERT_EQ(Service<CGameModeManager>().ActiveGameMode(), EGameMode::City);
    EXPECT_FALSE(commentatorShows());
    ASSERT_NE(World(), nullptr);
    EXPECT_FALSE(Service<CUiInputBlocker>().HasLock(World()->GetInputLock()));
    EXPECT_EQ(State(), ETutorialState::GoToCity);
    // This player's smelter is still to be built, so nothing of the city's tutorial holds the way back.
    ASSERT_TRUE(Play("tap Hud/Bottom/World\nwait 4\nsee TutorialCommentatorRight/Bubble\nwait 3\n"
                     "tap TutorialCommentatorRight/Bubble\nwait 3\ntap TutorialCommentatorRight/Bubble\nwait 2\n"));
    EXPECT_EQ(World()->LastStartedStep(), "CTutorialPhaseWorld4.GoToCity");
    EXPECT_FALSE(commentatorShows());
    EXPECT_TRUE(FindInScenes<CTutorialHighlight>()->IsActive()) << "the dialogue ended at the way into the city";
}

/// The played-before button stays while its sign-in is only looked at, and goes for good once a sign-in has linked a
/// service, even one after which the game goes on in this scene.
TEST_F(WorldTutorialInTheGame, ThePlayedBeforeButtonGoesAtASignInThatKeepsTheScene) {
    StartAt(ETutorialState::None);
    const CTutorialPlayedBeforeButton* const button = FindInScenes<CTutorialPlayedBeforeButton>();
    ASSERT_NE(button, nullptr);
    const std::string lookAtSignIn = "see PlayedBefore/Button\ntap PlayedBefore/Button\nsee ServiceLoginMenu/Window\n";
    const std::string closeSignIn = "tap ServiceLoginMenu/Window/Close\ngone ServiceLoginMenu/Window\n";
    ASSERT_TRUE(Play(lookAtSignIn + closeSignIn));
    EXPECT_FALSE(button->IsDisabledForever()) << "a sign-in closed unused keeps the offer";
    ASSERT_TRUE(Play(lookAtSignIn));
    // A link that reloads nothing: the service's token is there when the sign-in closes.
    CAuthToken::LoginTokens().AddToken(ServerData::ELoginService::GooglePlay, "linked");
    const bool played = Play(closeSignIn + "gone PlayedBefore/Button\n");
    CAuthToken::Reload();
    ASSERT_TRUE(played);
    EXPECT_TRUE(button->IsDisabledForever());
    EXPECT_EQ(State(), ETutorialState::None);
}

/// While the road's vehicle is on its way, a change of a dispatcher that does not finish the road's contract (here the
/// travelling one's, as the answer to its departure would raise it) frames nothing; the finish does, and its claim
/// moves on.
TEST_F(WorldTutorialInTheGame, TheRoadsClaimWaitsForTheContractToBeTransported) {
    StartAt(ETutorialState::None);
    ASSERT_TRUE(
        Play(Continue(2) + "wait 1\ntap StoryContract/Content/Touch\nwait 2\ntap 575,500\ntap Send/Button\nwait 1\n"));
    ASSERT_EQ(State(), ETutorialState::FirstDispatcherOnTheWay);
    auto& dispatchers = Service<CPlayerDataDispatchersManager>();
    ASSERT_FALSE(dispatchers.GetBusyDispatchers().empty());
    CPlayerDataDispatcherDecorator& travelling = *dispatchers.GetBusyDispatchers().front();
    dispatchers.OnChange.Invoke(travelling, travelling.GetPrototype());
    ASSERT_TRUE(Play("wait 1\n"));
    EXPECT_FALSE(FindInScenes<CTutorialHighlight>()->IsActive()) << "framed before the contract was transported";
    EXPECT_TRUE(Service<CUiInputBlocker>().HasLock(World()->GetInputLock()));
    ASSERT_TRUE(Play("wait 10\n"));
    EXPECT_TRUE(FindInScenes<CTutorialHighlight>()->IsActive());
    // The claim's menu closed by something else than its claim (a load starting, say) claims nothing.
    ASSERT_TRUE(Play("tap StoryContract/Content/Touch\nwait 2\n"));
    World()->MenuManagerWorld().CloseMenu(int(EWorldMenuId::DispatchForContract));
    ASSERT_TRUE(Play("wait 2\n"));
    EXPECT_EQ(State(), ETutorialState::FirstDispatcherOnTheWay);
    EXPECT_TRUE(FindInScenes<CTutorialHighlight>()->IsActive());
    ASSERT_TRUE(Play("tap StoryContract/Content/Touch\nwait 2\ntap Done/Claim\nwait 7\n"));
    EXPECT_EQ(State(), ETutorialState::FirstContractClaimed);
}

/// With the coal mine framed, a change of a dispatcher that is not a trip for material (a temporary one's end, another
/// one's finish) leaves the map as it is: the HUD, the tags and the frame stay, and the coal trip still leads on.
TEST_F(WorldTutorialInTheGame, AnotherDispatchersChangeLeavesTheWayToTheCoalOpen) {
    StartAt(ETutorialState::None);
    ASSERT_TRUE(Play(roadRepaired));
    ASSERT_EQ(State(), ETutorialState::FirstContractClaimed);
    ASSERT_TRUE(Play(Continue(2) + "wait 2\nsee WorldBuilding/Content/Back\n"));
    auto* second = World()->Phase<CTutorialPhaseWorld2>();
    ASSERT_NE(second, nullptr);
    auto& dispatchers = Service<CPlayerDataDispatchersManager>();
    CPlayerDataDispatcherDecorator* other = dispatchers.GetDispatcher(ServerData::EDispatcher::John);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(other->CurrentStatus(), ServerData::EDispatcherStatus::GoForMaterial);
    dispatchers.OnChange.Invoke(*other, other->GetPrototype());
    ASSERT_TRUE(Play("wait 1\n"));
    EXPECT_FALSE(second->HidesHud());
    EXPECT_TRUE(FindInScenes<CTutorialHighlight>()->IsActive());
    EXPECT_EQ(State(), ETutorialState::FirstContractClaimed);
    ASSERT_TRUE(Play("tap WorldBuilding/Content/Back\nwait 2\ntap 576,560\ntap Send/Button\nwait 1\n"));
    EXPECT_EQ(State(), ETutorialState::DispatcherIsGoingForMaterial);
    EXPECT_TRUE(second->HidesHud());
}

/// With the pointer at the way into the city, a load that goes elsewhere (another continent, here the same map again)
/// brings the pointer back on the map, without the dialogue that was heard.
TEST_F(WorldTutorialInTheGame, ALoadThatIsNotTheCitysBringsThePointerBack) {
    StartAt(ETutorialState::GoToCity);
    ASSERT_TRUE(Play("see TutorialCommentatorRight/Bubble\n" + Continue(2) + "wait 2\n"));
    const CTutorialHighlight& highlight = *FindInScenes<CTutorialHighlight>();
    ASSERT_TRUE(highlight.IsActive());
    CTutorialControllerWorld& world = *World();
    ILoadingScreen& screen = world.LoadingScreen();
    ISceneLoader& scenes = world.SceneLoader();
    const int level = Service<CPlayerDataProgressManager>().Level();
    screen.ShowLoadingScreen(Platform::Unowned([&screen, &scenes, level] {
        screen.SetData(scenes.LoadContinent(ServerData::EContinent::Continent1_America, level, {}, {}, {}));
    }));
    ASSERT_TRUE(Play("wait 8\n"));
    ASSERT_EQ(Service<CGameModeManager>().ActiveGameMode(), EGameMode::World);
    EXPECT_EQ(State(), ETutorialState::GoToCity);
    EXPECT_FALSE(Service<CMenuManagerGlobal>().IsMenuActive(int(EGlobalMenuId::TutorialCommentatorRight)));
    EXPECT_TRUE(FindInScenes<CTutorialHighlight>()->IsActive()) << "the pointer is back";
    // And it still leads into the city.
    ASSERT_TRUE(Play("tap MaterialMenu/City\nwait 5\n"));
    EXPECT_EQ(Service<CGameModeManager>().ActiveGameMode(), EGameMode::City);
}

/// The way into the city stays shut until the tutorial leads there, also once the materials strip has closed and come
/// back, as it does around every dispatch menu: the strip's opening switches its buttons on, and used to let a new
/// player into the city in the middle of the map's tutorial, whose next step then came there.
TEST_F(WorldTutorialInTheGame, TheWayIntoTheCityStaysShutWhenTheStripComesBack) {
    StartAt(ETutorialState::MaterialClaimed);
    CMenuManagerWorld& menus = World()->MenuManagerWorld();
    auto* materials = menus.GetMenu<CMaterialMenu>(int(EWorldMenuId::Materials));
    ASSERT_NE(materials, nullptr);
    const auto& city = materials->GoToCityButtonTransform().Require<Platform::Button>();
    EXPECT_FALSE(city.IsInteractable());
    menus.CloseMenu(int(EWorldMenuId::Materials));
    ASSERT_TRUE(Play("wait 1\n"));
    menus.OpenMaterialMenu();
    ASSERT_TRUE(Play("wait 1\n"));
    ASSERT_TRUE(materials->IsActive());
    EXPECT_FALSE(city.IsInteractable());
    // Once the tutorial has led there, the same way takes the player in.
    Restart([](ServerData::CTransportUserInfoDto& player) {
        player.Progress->TutorialStates.TutorialStateGlobal = ETutorialState::GoToCity;
    });
    auto* again = World()->MenuManagerWorld().GetMenu<CMaterialMenu>(int(EWorldMenuId::Materials));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->GoToCityButtonTransform().Require<Platform::Button>().IsInteractable());
}

/// A player whose smelter stands meets the city's tutorial at once: the commentator left behind no longer holds its
/// first tap.
TEST_F(WorldTutorialInTheGame, TheCitysTutorialTakesItsFirstTapAfterTheLastDialogueWasLeft) {
    StartAt(ETutorialState::GoToCity, nullptr, "level5");
    ASSERT_TRUE(Play("see TutorialCommentatorRight/Bubble\nwait 3\ntap MaterialMenu/City\nwait 5\n"));
    ASSERT_EQ(Service<CGameModeManager>().ActiveGameMode(), EGameMode::City);
    const CTutorialHighlight& highlight = *FindInScenes<CTutorialHighlight>();
    ASSERT_TRUE(highlight.IsActive());
    ASSERT_NE(highlight.Target(), nullptr);
    const Platform::RectTransform* first = highlight.Target();
    const auto corners = first->WorldCorners();
    const Platform::Vec3 middle = (corners[0] + corners[2]) * 0.5f;
    ASSERT_TRUE(
        Play(fmt::format("shot city-first-tap\ntap {},{}\nwait 3\n", int(middle.x), int(float(size.y) - middle.y))));
    EXPECT_NE(highlight.Target(), first) << "the tap on the smelter's tag led on";
}

/// The way into the city at each screen: its caption leaves the button in sight, on the screen.
class WorldTutorialSizes : public WorldTutorialInTheGame, public ::testing::WithParamInterface<Platform::Int2> {};

TEST_P(WorldTutorialSizes, TheGoToCityCaptionLeavesTheButtonInSight) {
    size = GetParam();
    StartAt(ETutorialState::GoToCity);
    ASSERT_TRUE(Play("see TutorialCommentatorRight/Bubble\n" + Continue(2) + "wait 2\n"));
    auto* materials = World()->MenuManagerWorld().GetMenu<CMaterialMenu>(int(EWorldMenuId::Materials));
    ASSERT_NE(materials, nullptr);
    const auto* button = materials->GoToCityButtonTransform().Get<Platform::RectTransform>();
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(FindInScenes<CTutorialHighlight>()->Target(), button);
    EXPECT_TRUE(CaptionsLeaveClear(*button, size));
}

INSTANTIATE_TEST_SUITE_P(Screens, WorldTutorialSizes,
                         ::testing::Values(Platform::Int2{1280, 720}, Platform::Int2{2400, 1080},
                                           Platform::Int2{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace Brinmoor::Testing
