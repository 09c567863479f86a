/// The world tutorial's phases in the started game, from the states that a player stands at: the taps that lead on,
/// what each step holds, and where a restart picks up.
#include "game/core/camera/CUiInputBlocker.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/tutorial/world/CTutorialControllerWorld.h"
#include "game/tutorial/world/CTutorialPhaseWorld2.h"
#include "game/tutorial/world/CTutorialPhaseWorld3.h"
#include "game/ui/tutorial/CTutorialHighlight.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

namespace Brinmoor::Testing {
namespace {

using ServerData::ETutorialState;

template <class T>
T* FindInScenes() {
    const auto found = Platform::Stage::Current().Get<Platform::Scenes>().FindAll<T>(Platform::Search::IncludeInactive);
    return found.empty() ? nullptr : found.front();
}

class WorldTutorialInTheGame : public ::testing::Test {
protected:
    /// A new player who stands at `state`, with `edit` done to the stored player as well.
    void StartAt(ETutorialState state, const std::function<void(ServerData::CTransportUserInfoDto&)>& edit = nullptr) {
        driver.emplace(Tools::DriveOptions{.dataFolder = folder.Path(), .size = size});
        ASSERT_TRUE(Play("start new\nwait 1\nquit\n"));
        EditStoredPlayer(folder.Path(), [&](ServerData::CTransportUserInfoDto& player) {
            player.Progress->TutorialStates.TutorialStateGlobal = state;
            if (edit)
                edit(player);
        });
        ASSERT_TRUE(Play("start\nwait 2\n"));
    }
    bool Play(std::string text) { return PlayIn(*driver, std::move(text), size); }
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

}  // namespace
}  // namespace Brinmoor::Testing
