/*
 * Puts a toast manager into a UI scene and follows its queue: spawned data waits, is shown one
 * toast at a time, and leaves by a tap or when its time runs out. The fixture builds the toast's
 * template, the spawn point and the manager; the tests then switch the fake game mode or raise
 * menu events, let time pass, and read the outcome through ShownId, ShownCount and WaitingCount.
 * Since the city alone has a spawn point, switching to another mode is how a test blocks the queue
 * or hides a toast.
 */
#include "game/core/camera/ICameraPeers.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/ui/widgets/toasts/CUiToastBase.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTest.h"
#include "tests/support/game/CFakeGameModes.h"

namespace Brinmoor {
namespace {

// Answers to Factory, the type that the tests spawn, and opens the base's label so that the
// fixture can connect a text built in code.
class CTestToast : public CUiToastBase {
public:
    EToastType Type() const override { return EToastType::Factory; }
    void Wire(Platform::Text& text) { label.text = text; }
    COMPONENT(CTestToast, CUiToastBase)
};
DEFINE_COMPONENT(CTestToast)

struct CTestData : CToastDataBase {
    // The tests use ids from 1 up, because ShownId answers 0 when nothing is shown.
    explicit CTestData(int id) : id(id) {}
    int id;
};

/// A menu of any manager, with the id that the world's material menu has in its own.
class CMenuWithId final : public OrvelEngine::CMenuBase {
public:
    // The id does not depend on the manager that the menu is initialised with, so a check of the
    // id alone cannot tell the two menus of the test apart.
    int GetMenuId() const override { return int(EWorldMenuId::Materials); }
    COMPONENT(CMenuWithId, OrvelEngine::CMenuBase)
};
DEFINE_COMPONENT(CMenuWithId)

/// What the scene gives the manager: one template and a spawn point in the city only.
class CTestToastManager : public CUiToastManager {
public:
    // Called before Construct and Initialize, so that the template and the spawn point are in
    // place when the manager sets itself up.
    void Wire(CUiToastBase& toast, Platform::Node& citySpawn) {
        toastData.push_back({.Toast = &toast, .Size = 1});
        // No other mode gets an entry, which leaves CrateOpening and World without a place to show
        // a toast.
        spawnData.push_back({.GameMode = EGameMode::City, .Transform = &citySpawn});
    }
    COMPONENT(CTestToastManager, CUiToastManager)
};
DEFINE_COMPONENT(CTestToastManager)

class CUiToastManagerTest : public Testing::UiTest {
protected:
    CUiToastManagerTest() {
        Platform::Node& spawn = Box("Spawn", Platform::Anchor::Center, {0, 0}, {10, 10}).Owner();
        Platform::Node& card =
            Solid("Toast", Platform::Color::white, Platform::Anchor::Center, {0, 0}, {420, 120}).Owner();
        card.Add<Platform::CanvasGroup>();
        card.Add<Platform::Button>();
        card.Add<CUiToastButton>();
        Platform::Node& text = Box("Label", Platform::Anchor::Center, {0, 0}, {400, 100}, &card).Owner();
        card.Add<CTestToast>().Wire(text.Add<Platform::Text>());
        canvasNode.Add<Platform::GraphicRaycaster>();
        manager = &canvasNode.Add<CTestToastManager>();
        manager->Wire(*card.Get<CTestToast>(), spawn);
        manager->Construct(modes, nullptr, container);
        manager->Initialize();
    }
    // Dispose runs while modes and container still exist: the fixture's members are destroyed only
    // after this body.
    ~CUiToastManagerTest() override { manager->Dispose(); }

    // Searches the canvas's direct children. A toast counts only while it has data and is running,
    // so one hidden by a mode or a menu is passed over; ShownCount can then be 1 while this
    // returns null.
    CTestToast* Shown() const {
        for (const auto& child : canvasNode.Children())
            if (auto* toast = child->Get<CTestToast>(); toast && toast->Data() && toast->IsRunning())
                return toast;
        return nullptr;
    }
    int ShownId() const {
        CTestToast* toast = Shown();
        // The cast holds because the tests spawn nothing but CTestData.
        return toast ? static_cast<const CTestData&>(*toast->Data()).id : 0;
    }

    CFakeGameModes modes;
    Platform::Container container;
    CTestToastManager* manager = nullptr;
};

TEST_F(CUiToastManagerTest, OneToastAtATimeAndTheNextFollowsIt) {
    EXPECT_FALSE(manager->TakesTouches());
    manager->SpawnToast(EToastType::Factory, std::make_shared<CTestData>(1));
    manager->SpawnToast(EToastType::Factory, std::make_shared<CTestData>(2));
    RunFrames();
    EXPECT_EQ(ShownId(), 1);
    // The toast on screen is not counted as waiting: of two spawned, one is shown and one waits.
    EXPECT_EQ(manager->WaitingCount(), 1u);
    EXPECT_TRUE(manager->TakesTouches());

    // That is 4.8 seconds in all; the last tenth leaves room for the second toast to be taken from
    // the queue.
    RunSeconds(4.0f + 0.7f + 0.1f);  // its four seconds, then the slide
    EXPECT_EQ(ShownId(), 2);
    EXPECT_EQ(manager->WaitingCount(), 0u);
    EXPECT_TRUE(manager->TakesTouches());
    RunSeconds(0.5f);
    Tap({960, 540});
    EXPECT_EQ(manager->ShownCount(), 0u);
    EXPECT_FALSE(manager->TakesTouches());
}

TEST_F(CUiToastManagerTest, AToastShownLaterFromTheQueueTakesTaps) {
    manager->SpawnToast(EToastType::Factory, std::make_shared<CTestData>(1));
    manager->SpawnToast(EToastType::Factory, std::make_shared<CTestData>(2));
    RunSeconds(4.2f);                       // the first is sliding out
    modes.Switch(EGameMode::CrateOpening);  // so the second cannot follow it at once
    // About half a second of the slide was left, so the first toast is gone by now, and the second
    // stays in the queue for want of a spawn point.
    RunSeconds(1);
    EXPECT_EQ(manager->ShownCount(), 0u);
    EXPECT_EQ(manager->WaitingCount(), 1u);

    modes.Switch(EGameMode::City);
    RunSeconds(0.5f);
    EXPECT_EQ(ShownId(), 2);
    // Touches must be taken again after a spell in which nothing was shown.
    EXPECT_TRUE(manager->TakesTouches());
    Tap({960, 540});
    EXPECT_EQ(manager->ShownCount(), 0u);
}

TEST_F(CUiToastManagerTest, OneTapReleasesOneToast) {
    for (int id = 1; id <= 3; ++id)
        manager->SpawnToast(EToastType::Factory, std::make_shared<CTestData>(id));
    RunSeconds(0.5f);
    Tap({960, 540});
    // Of 1, 2 and 3 the tap takes down 1, 2 follows and 3 waits. Had the same tap gone through to
    // the next toast as well, 3 would be shown and none would wait.
    EXPECT_EQ(ShownId(), 2);
    EXPECT_EQ(manager->WaitingCount(), 1u);
}

TEST_F(CUiToastManagerTest, AModeWithoutASpawnPointHidesTheToastAndStopsItsClock) {
    manager->SpawnToast(EToastType::Factory, std::make_shared<CTestData>(1));
    RunSeconds(1);
    CTestToast* toast = Shown();
    ASSERT_NE(toast, nullptr);
    const float before = toast->StateTime();
    modes.Switch(EGameMode::CrateOpening);
    EXPECT_TRUE(manager->IsQueueBlocked());
    // Longer than the four seconds that a toast stays, so a clock that went on running would have
    // ended it.
    RunSeconds(5);
    EXPECT_FALSE(toast->IsRunning());
    EXPECT_NEAR(toast->StateTime(), before, 0.05f);
    // Hidden is not gone: the toast keeps its place and returns with the time it had.
    EXPECT_EQ(manager->ShownCount(), 1u);

    modes.Switch(EGameMode::City);
    RunSeconds(0.5f);
    EXPECT_TRUE(toast->IsRunning());
    EXPECT_GT(toast->StateTime(), before);
    // One second before the switch, half a second since and these four make 5.5, past the four
    // seconds and the slide of 0.7.
    RunSeconds(4);
    EXPECT_EQ(manager->ShownCount(), 0u);
}

/// Coming back to the city while a toast slides out must neither bring it back nor make it leave twice, which would
/// take down the next toast of the queue long before its four seconds.
TEST_F(CUiToastManagerTest, ALeavingToastLeavesOnceAndTheNextKeepsItsTime) {
    manager->SpawnToast(EToastType::Factory, std::make_shared<CTestData>(1));
    manager->SpawnToast(EToastType::Factory, std::make_shared<CTestData>(2));
    RunSeconds(4.2f);  // the first is sliding out
    modes.Switch(EGameMode::CrateOpening);
    modes.Switch(EGameMode::City);
    RunSeconds(1);
    EXPECT_EQ(ShownId(), 2);
    // The second toast came up at about 4.7 seconds, and 4.2 + 1 + 2.5 = 7.7 is some three seconds
    // into its four. It can be missing here only if the first toast's leaving was carried out
    // twice.
    RunSeconds(2.5f);
    EXPECT_EQ(ShownId(), 2);
    EXPECT_EQ(manager->ShownCount(), 1u);
}

/// Only the world's own material menu leaves the toasts shown; a menu of another manager with the same id hides them.
TEST_F(CUiToastManagerTest, AMenuIsToldByTheManagerThatHoldsIt) {
    // Asleep: only their menus and their events are asked for.
    Platform::Node& idle = Platform::Node::Create("Idle");
    idle.SetActive(false);
    auto& world = Platform::Node::Create("World", &idle).Add<CMenuManagerWorld>();
    auto& global = Platform::Node::Create("Global", &idle).Add<CMenuManagerGlobal>();
    manager->RegisterMenuManager(world);
    manager->RegisterMenuManager(global);
    auto& worldMenu = Platform::Node::Create("WorldMenu").Add<CMenuWithId>();
    auto& globalMenu = Platform::Node::Create("GlobalMenu").Add<CMenuWithId>();
    // The two menus share an id and differ in the manager that holds them and raises their event.
    worldMenu.Init(world);
    globalMenu.Init(global);
    manager->SpawnToast(EToastType::Factory, std::make_shared<CTestData>(1));
    RunSeconds(0.5f);

    // The events are raised by hand, as the sleeping managers open no menu themselves.
    world.OnMenuOpenStartCallback.Invoke(worldMenu);
    RunSeconds(0.5f);
    EXPECT_EQ(Shown()->Owner().Require<Platform::CanvasGroup>().Alpha(), 1);
    global.OnMenuOpenStartCallback.Invoke(globalMenu);
    RunSeconds(0.5f);
    EXPECT_EQ(manager->ShownCount(), 1u);
    EXPECT_EQ(Shown(), nullptr) << "hidden behind the other manager's menu";
    manager->UnregisterMenuManager(world);
    manager->UnregisterMenuManager(global);
}

TEST_F(CUiToastManagerTest, AToastWaitsForAModeWithASpawnPoint) {
    modes.Switch(EGameMode::World);
    manager->SpawnToast(EToastType::Factory, std::make_shared<CTestData>(7));
    RunSeconds(1);
    EXPECT_EQ(manager->ShownCount(), 0u);
    EXPECT_EQ(manager->WaitingCount(), 1u);
    modes.Switch(EGameMode::City);
    // A few frames are enough: the queue picks up the waiting toast by itself, without another
    // spawn.
    RunFrames();
    EXPECT_EQ(ShownId(), 7);
}

}  // namespace
}  // namespace Brinmoor
