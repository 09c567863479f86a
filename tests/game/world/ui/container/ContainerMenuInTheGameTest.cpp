/// The container menu in the real game against its own server, opened through the global menus' operation as a
/// container's tag opens it, for a container of the test's own: the test advert, the boxes, the pick and the claim
/// that the server keeps, and the cancel.
/// With BRINMOOR_SHOTS set it saves each phase at the three screen sizes.
#include "game/core/camera/CMovement.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CGameModeControllerWorld.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/world/model/CPlayerDataWasteContainers.h"
#include "game/world/scene/waste/CWasteObjects.h"
#include "game/world/scene/waste/CWasteSpawner.h"
#include "game/world/ui/container/CContainerMenu.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Image.h"
#include "serverdata/config/world/CConfigStaticWasteContainer.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using namespace ServerData;
using OrvelEngine::EMenuState;

constexpr int menuId = int(EGlobalMenuId::ContainerReward);

CContainerMenu* Menu() {
    return Testing::Service<CMenuManagerGlobal>().GetExistingMenu<CContainerMenu>(menuId);
}

/// A level 30 player with ten container adverts, whose first container holds preset 9 and drew its coins.
class ContainerMenuInTheGameBase : public ::testing::Test {
protected:
    virtual Platform::Int2 Size() const { return {1280, 720}; }

    void Start(EWasteContainerReward preset = EWasteContainerReward::Reward9) {
        const Platform::Int2 size = Size();
        {
            Tools::Driver first({.dataFolder = folder.Path(), .size = size});
            ASSERT_TRUE(Testing::PlayIn(first, "start level30\nquit\n", size));
        }
        Testing::EditStoredPlayer(folder.Path(), [preset](CTransportUserInfoDto& state) {
            state.RemainingAds->push_back({.AdType = EAdType::ContainerReward, .RemainingUsesCount = 10});
            CWasteContainerDto& first = state.WasteContainers->Containers.at(0);
            first.ContainerRewardsId = preset;
            first.FinalRewardId = 2;
            first.IsAdFree = false;
        });
        driver.emplace(Tools::DriveOptions{.dataFolder = folder.Path(), .size = size});
        ASSERT_TRUE(Play("start tutorial-skipped\nsee Fountain\nwait 1\n"));
    }
    bool Play(std::string text) { return Testing::PlayIn(*driver, std::move(text), Size()); }

    /// As the spawner gives a container out and its tag is tapped; this one stands in no scene, for the menu reads
    /// only the name of its place.
    void TapTheTag() {
        Testing::Service<CPlayerDataWasteContainersManager>().AddActiveContainers(1);
        Testing::Service<CMenuManagerGlobal>().OpenContainerMenu(container);
    }
    void OpenForTheTag() {
        TapTheTag();
        ASSERT_TRUE(Play("wait 1.5\n"));
        ASSERT_NE(Menu(), nullptr);
        ASSERT_EQ(Menu()->MenuState(), EMenuState::Opened);
        ASSERT_EQ(Menu()->ActiveContainerObject(), &container);
    }

    const ::Testing::TemporaryFolder folder;
    std::optional<Tools::Driver> driver;
    Platform::Node containerNode{"Container"};
    CWasteContainerObject& container = containerNode.Add<CWasteContainerObject>();
};

class ContainerMenuInTheGame : public ContainerMenuInTheGameBase, public ::testing::WithParamInterface<Platform::Int2> {
protected:
    Platform::Int2 Size() const override { return GetParam(); }
};

/// On the map the menu holds the map's input while it opens, and lets go however it ends.
TEST_F(ContainerMenuInTheGameBase, OnTheMapTheOpeningHoldsTheInputAndEveryEndLetsGo) {
    Start();
    ASSERT_TRUE(Play("tap Hud/Bottom/World\nwait 4\n"));
    const auto* world =
        Testing::Service<CGameModeManager>().TryGetGameModeController<CGameModeControllerWorld>(EGameMode::World);
    ASSERT_NE(world, nullptr);
    const CMovement& movement = world->CameraMovement();
    ASSERT_FALSE(movement.IsInputLocked());
    TapTheTag();
    ASSERT_TRUE(Play("wait 0.1\n"));
    ASSERT_EQ(Menu()->MenuState(), EMenuState::Opening);
    EXPECT_TRUE(movement.IsInputLocked());
    ASSERT_TRUE(Play("wait 1.5\n"));
    EXPECT_FALSE(movement.IsInputLocked()) << "given back once open";
    ASSERT_TRUE(Play("tap \"Leave it\"\nwait 1\n"));
    EXPECT_FALSE(movement.IsInputLocked());

    // Closed at once while it opens, it lets go as well.
    TapTheTag();
    ASSERT_TRUE(Play("wait 0.1\n"));
    ASSERT_EQ(Menu()->MenuState(), EMenuState::Opening);
    Testing::Service<CMenuManagerGlobal>().KillAllMenus();
    ASSERT_TRUE(Play("wait 0.5\n"));
    EXPECT_EQ(Menu()->MenuState(), EMenuState::Closed);
    EXPECT_FALSE(movement.IsInputLocked());
    EXPECT_EQ(Testing::Service<CPlayerDataWasteContainersManager>().ContainerIndexCurrent(), 1);
}

/// With none of the day's containers left the menu refuses the container: it is not held as being processed, so its
/// tag stays and a later tap may open it once there is one again.
TEST_F(ContainerMenuInTheGameBase, ARefusedContainerIsFreeAgainAtOnce) {
    Start();
    auto& containers = Testing::Service<CPlayerDataWasteContainersManager>();
    auto& spawner = Testing::Service<CWasteSpawnerControllerMain>();
    const int claimed = containers.ContainersClaimedOrDiscarded;
    containers.ContainersClaimedOrDiscarded += containers.ContainersLeft();
    ASSERT_EQ(containers.ContainersLeft(), 0);
    EXPECT_FALSE(spawner.OpenContainerMenu(container));
    EXPECT_FALSE(container.IsBeingProcessed());
    ASSERT_TRUE(Play("wait 1.5\n"));
    EXPECT_TRUE(Menu() == nullptr || Menu()->MenuState() == EMenuState::Closed);

    containers.ContainersClaimedOrDiscarded = claimed;
    EXPECT_TRUE(spawner.OpenContainerMenu(container));
    EXPECT_TRUE(container.IsBeingProcessed());
    ASSERT_TRUE(Play("wait 1.5\n"));
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(Menu()->MenuState(), EMenuState::Opened);
    EXPECT_EQ(Menu()->ActiveContainerObject(), &container);
}

/// A material, drawn in one size only, shows its own picture on its box, as the coins and keys beside it show theirs,
/// and not the placeholder's blank card that a picture of the box's size would be.
TEST_F(ContainerMenuInTheGameBase, AMaterialRewardShowsItsOwnPicture) {
    Start(EWasteContainerReward::RewardSpecial6);  // a lock, keys and coins
    OpenForTheTag();
    ASSERT_EQ(Menu()->Boxes().size(), 3u);
    const CContainerMenuRewardTemplate& lock = *Menu()->Boxes().at(0);
    ASSERT_EQ(lock.ContainerReward()->Material.Id, EMaterialId::Lock);
    const auto config = CResources::Instance()->Materials().GetConfig(EMaterialId::Lock);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(lock.RewardIcon()->GetSprite(), CImageData::GetBestImage(config->MaterialImage(), EImageSize::L_or_Xl));
    for (const CContainerMenuRewardTemplate* box : Menu()->Boxes()) {
        ASSERT_NE(box->RewardIcon()->GetSprite(), nullptr);
        EXPECT_NE(box->RewardIcon()->GetSprite(), CResourceLinks::PlaceholderImage()) << box->ContainerReward()->Id;
    }
}

TEST_P(ContainerMenuInTheGame, TheAdvertBringsTheBoxesAndThePickIsClaimed) {
    Start();
    OpenForTheTag();
    ASSERT_TRUE(Play("see \"Watch\"\nwait 1\nshot container-showcase\n"
                     "tap \"Watch\"\nsee \"Test advert\"\nwait 4\ngone \"Test advert\"\nwait 2\n"
                     "shot container-boxes\n"));
    ASSERT_EQ(Menu()->Boxes().size(), 3u);
    for (const CContainerMenuRewardTemplate* box : Menu()->Boxes())
        EXPECT_TRUE(box->IsLevitating());
    // The third box; the drawn reward shows on it whatever it showed before.
    ASSERT_TRUE(Play("tap Box[2]\nwait 2.2\nshot container-reveal\n"));
    const CContainerMenuRewardTemplate& picked = *Menu()->Boxes().at(2);
    EXPECT_TRUE(picked.IsChosen());
    EXPECT_EQ(picked.ContainerReward()->Id, 2);
    ASSERT_TRUE(Play("wait 3\n"));
    EXPECT_EQ(Menu()->MenuState(), EMenuState::Closed);
    EXPECT_EQ(Menu()->ActiveContainerObject(), nullptr);
    ASSERT_TRUE(Play("gone \"Watch\"\n"));
    EXPECT_EQ(Testing::Service<CPlayerDataWasteContainersManager>().ContainerIndexCurrent(), 1);
}

TEST_P(ContainerMenuInTheGame, CancelDiscardsAndTheMenuTakesTheNextContainer) {
    Start();
    // The waste that the game gave out at its start stands beside the stand-in.
    const int standing = Testing::Service<CPlayerDataWasteContainersManager>().ContainersActive;
    OpenForTheTag();
    ASSERT_TRUE(Play("tap \"Leave it\"\nwait 1\n"));
    EXPECT_EQ(Menu()->MenuState(), EMenuState::Closed);
    EXPECT_EQ(Testing::Service<CPlayerDataWasteContainersManager>().ContainerIndexCurrent(), 1);
    // The back key in the showcase closes without a claim or a discard.
    OpenForTheTag();
    const int active = Testing::Service<CPlayerDataWasteContainersManager>().ContainersActive;
    ASSERT_TRUE(Play("back\nwait 1\n"));
    EXPECT_EQ(Menu()->MenuState(), EMenuState::Closed);
    EXPECT_EQ(Testing::Service<CPlayerDataWasteContainersManager>().ContainerIndexCurrent(), 1);
    EXPECT_EQ(Testing::Service<CPlayerDataWasteContainersManager>().ContainersActive, active);
    EXPECT_EQ(Testing::Service<CPlayerDataWasteContainersManager>().ContainersActive, standing + 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ContainerMenuInTheGame,
                         ::testing::Values(Platform::Int2{1280, 720}, Platform::Int2{2400, 1080},
                                           Platform::Int2{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace Brinmoor
