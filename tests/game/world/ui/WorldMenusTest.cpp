/*
 * Builds the world's menus and name tags from the content's own prefabs over a local game's player
 * data, and checks what they show and what they ask of the map. The fixture binds the player's
 * managers in a container and hands it to the prefab copies it spawns; its helpers go on from
 * there to an opened materials strip or a ready tag manager. A test then changes the data, a state
 * or the scroll position, lets frames or seconds pass so that layout and motion settle, and reads
 * the views back. Taps on materials end in a recorder that the mode controller holds in place of
 * the real jumps. The scale of the region tags is checked at the end as a plain function, without
 * the fixture.
 */
#include "engine/core/bundles/CBundleManagerBase.h"
#include "engine/ui/CTranslation.h"
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/contracts/model/CPlayerDataStoryProgression.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CMovement.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CGameModeControllerWorld.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/core/ui/IJumpToWorld.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/ui/nametags/CUiNameTagContract.h"
#include "game/ui/nametags/CUiNameTagItems.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "game/ui/nametags/CUiNameTagRegion.h"
#include "game/ui/widgets/CUiSmallWidgets.h"
#include "game/world/scene/map/CBuildingManagerWorld.h"
#include "game/world/ui/CContinentsMenu.h"
#include "game/world/ui/CMaterialMenu.h"
#include "game/world/ui/CMenuNewMaterial.h"
#include "game/world/ui/CMenuNewRegion.h"
#include "game/world/ui/CUiWorldBuildingWindow.h"
#include "platform/base/Json.h"
#include "platform/input/Screen.h"
#include "platform/motion/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/GlContext.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/world/CConfigStaticContinent.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/config/world/CConfigStaticWorldBuildings.h"
#include "tests/game/core/ui/FakeScenes.h"
#include "tests/support/content/ContentTest.h"
#include "tests/support/game/CLocalCore.h"

#include <gmock/gmock.h>

namespace Brinmoor::Testing {
namespace {

using namespace Platform;
using namespace ServerData;

/// Records what the menus ask of the map's jumps.
struct CRecordingJumps final : IJumpToWorld {
    void Init(CGameModeControllerWorld&) override {}
    void HandleGoTo(const std::shared_ptr<CGameModeDataBase>&) override {}
    void OnWorldBuildingClick(EWorldBuildingId) override {}
    // The one request that is kept, in the order of the calls, so an empty list means that no tap
    // on a material got through.
    void OnMaterialMenuItemButtonClicked(EMaterialId material) override { materials.push_back(material); }
    void MoveToBuilding(EMaterialId) override {}
    void OnContractClicked(const std::string&) override {}
    void OnContractMenuItemButtonClicked(const std::string&) override {}

    std::vector<EMaterialId> materials;
};

// Lets the materials manager ask about finished stories without knowing the contracts manager.
// While `contracts` is null every story counts as unfinished.
struct CStoriesOfContracts final : IStoryContractsFinished {
    bool IsStoryContractFinished(EStoryContract story) const override {
        return contracts && contracts->IsStoryContractFinished(story);
    }
    const CPlayerDataContractsManager* contracts = nullptr;
};

/// The contracts and materials of a local game's player.
struct CLocalWorld : CLocalCore {
    // Wire takes the addresses of members, which is sound here because members are constructed
    // before the constructor's body runs. The managers are then given their collaborators first
    // and started afterwards.
    explicit CLocalWorld(CLocalGame& game) : CLocalCore(game) {
        Wire({.materials = &materials, .storyProgression = &story});
        story.Construct({.hits = hits, .progress = progress, .currencies = currencies});
        contracts.Construct({.hits = hits,
                             .progress = progress,
                             .currencies = currencies,
                             .modifiedData = modifiedData,
                             .storyProgression = story,
                             .timer = screens});
        // Set before the materials manager receives `&stories`, so that nothing it asks while
        // being constructed or initialized is answered from the null pointer.
        stories.contracts = &contracts;
        materials.Construct(hits, currencies, profile, modifiedData, &peers, &stories, nullptr, nullptr);
        // Starting waits until all three are constructed, because they depend on one another: the
        // contracts were given the story, and the materials reach the contracts through `stories`.
        story.Initialize();
        contracts.Initialize();
        materials.Initialize();
    }
    // The body of a destructor runs before the members go, so the contracts are disposed of while
    // the story and the materials still exist.
    ~CLocalWorld() { contracts.Dispose(); }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // materials go before the stories and contracts they were given, and the contracts before the
    // story.
    CPlayerDataStoryProgressionManager story{playerData.StoryProgression()};
    CPlayerDataContractsManager contracts{playerData.Contracts()};
    CStoriesOfContracts stories;
    CPlayerDataMaterialsManager materials{playerData.Materials()};
};

/// The world's menus and tags as the content builds them, over the player of a local game: a canvas of 1920 x 1080
/// units, and the world mode's controller with jumps that only record.
class WorldMenusTest : public ::Testing::ContentTest {
protected:
    // The preset picks the stored player that the game starts with. `client` is built from `game`,
    // which therefore has to stay declared before it.
    explicit WorldMenusTest(std::string preset = {}) : game(std::move(preset)), client(game) {
        // The same 16:9 shape as the canvas of 1920 x 1080 units, which makes 1.5 units to a pixel
        // in both directions.
        Screen::Current().SetSize({1280, 720});
        OrvelEngine::CTranslation::Instance();  // the texts are the English ones
        camera.fieldOfView = 35;
        // 80 up and 80 back, looking at the origin: the camera looks down at 45 degrees from about
        // 113 units away. The test of the tags' distances computes its points from this pose.
        holder.SetPosition({0, 80, -80});
        holder.LookAt({0, 0, 0});
        cameraController.gameCamera = camera;
        // One node serves as both the root and the secondary root, since the tests pose the camera
        // by its holder alone.
        cameraController.rootTransform = rig;
        cameraController.rootSecondary = rig;
        cameraController.holderTransform = holder;
        canvasNode.Add<CanvasScaler>();
        RectTransform::Of(canvasNode).SetSizeDelta({1920, 1080});
        modeController.Construct(menus, movement, client.contracts, client.progress, cameraController, loading,
                                 nullptr);
        modeController.SetWorldScene(&jumps, nullptr);
        container.Bind<CPlayerDataContractsManager>(client.contracts);
        container.Bind<CPlayerDataProgressManager>(client.progress);
        container.Bind<CPlayerDataMaterialsManager>(client.materials);
        container.Bind<CGameModeControllerWorld>(modeController);
        container.Bind<CGameModeManager>(modes);
        container.Bind<CMenuManagerGlobal>(menusGlobal);
        // The container is bound in itself as well, so that a component can ask for it as for any
        // manager.
        container.Bind<Container>(container);
        container.Bind<CMovement>(movement);
        container.Bind<CBuildingManagerWorld>(buildings);
    }

    /// Draws the screen; with BRINMOOR_SHOTS naming a folder, the picture is kept there under the test's name, to be
    /// looked at.
    void Shot(std::string_view suffix = {}) {
        // The frame is drawn and read back even when no folder is named, so drawing is exercised
        // in each test that calls this. A test that takes several pictures needs a different
        // suffix for each, or a later one overwrites the earlier.
        RunFrames();
        const Pixels pixels = Rendering::Current().Screenshot();
        if (const char* const folder = std::getenv("BRINMOOR_SHOTS"))
            pixels.SavePng(fmt::format("{}/{}{}.png", folder,
                                       testing::UnitTest::GetInstance()->current_test_info()->name(), suffix));
    }

    /// The presentation tables of the content, as the root object reads them.
    void LoadResources() {
        // A root written out here with a single component, which names its tables by path, stands
        // in for the whole root object of the game.
        const std::shared_ptr<Prefab> root =
            Prefab::Load("Resources", ParseJson(R"({"CResources": {"configsDb": "Configs/ConfigsDb"}})"), assets);
        resources = &Instantiate(root->Root()).Require<CResources>();
        resources->Init();
    }

    ~WorldMenusTest() override {
        // The menus go before the player data that they listen to, as they do in the game.
        canvasNode.Destroy();
        // A frame passes while the player data still exists, so that whatever the destruction
        // leaves for the frame is done before the members go.
        RunFrames();
    }

    /// A copy of the prefab on the canvas, with its collaborators.
    Node& Spawn(std::string_view prefab) {
        // Passing the container along with the parent is what gives the copy's components their
        // managers. The frame after it lets them start and be laid out before the caller reads
        // them.
        Node& made = Instantiate(Load<Prefab>(prefab)->Root(), &canvasNode, &container);
        RunFrames();
        return made;
    }

    /// The strip of the materials menu, built and opened as the menu does it.
    CMaterialMenuPoolHandler& OpenStrip() {
        // Takes the menu's opening steps by hand: the pool handler gets its container and menu,
        // builds for the opening, and the state is then set to Opened directly. No opening motion
        // has to be waited for, but none is tested either; another test goes through EnableMenu
        // for that.
        Node& node = Spawn("MaterialMenu");
        CMaterialMenu& menu = node.Require<CMaterialMenu>();
        CMaterialMenuPoolHandler& strip = menu.PoolHandler();
        strip.Init(container, menu);
        strip.OnMenuOpenStart();
        menu.SetMenuState(OrvelEngine::EMenuState::Opened);
        RunFrames();
        return strip;
    }

    /// The world's tag manager on the canvas, with both text styles and a pool of one tag of each prefab.
    CUiNameTagManagerWorld& MakeTags(std::initializer_list<std::string_view> prefabs) {
        Node& tags = Node::Create("Tags", &canvasNode);
        CUiNameTagManagerWorld& manager = tags.Add<CUiNameTagManagerWorld>();
        manager.Construct(&modeController, &client.contracts, &menus, nullptr, nullptr);
        // The base class has a Construct of its own with other arguments, and the cast selects it.
        // The manager needs both calls: this one brings the camera controller, by which tags are
        // placed and scaled.
        static_cast<CUiNameTagManagerBase&>(manager).Construct(nullptr, cameraController, nullptr, nullptr);
        for (const std::string_view text : {"NameTagTextStandard", "NameTagTextOutline"})
            manager.nameTagTexts.push_back(&Instantiate(Load<Prefab>(text)->Root(), &tags).Require<CUiNameTagText>());
        for (const std::string_view prefab : prefabs)
            manager.nameTags.push_back(
                {&Instantiate(Load<Prefab>(prefab)->Root(), &tags).Require<CUiNameTagBase>(), 1});
        // Comes last, once both lists are filled, because the manager sets itself up from the text
        // styles and the tag prefabs it finds there.
        manager.Init();
        return manager;
    }

    // A snapshot of the views in use, in a vector that the algorithms can search. The views are
    // pooled, so a pointer kept across a scroll may show another material afterwards.
    static std::vector<const CMaterialMenuItem*> Shown(const CMaterialMenuPoolHandler& strip) {
        std::vector<const CMaterialMenuItem*> views;
        for (const CMaterialMenuItem* view : strip.GetAllActive())
            views.push_back(view);
        return views;
    }

    // Declared first, so the context exists before the nodes and components below are made and
    // outlives the members that follow it.
    std::optional<GlContext> gl{std::in_place};
    CLocalGame game;
    CLocalWorld client;
    Container container;
    // The lambda returns `std::ref` because a plain return would deduce a Node by value and try to
    // copy it, while the member has to refer to the created node itself.
    Node& canvasNode = [] {
        Node& node = Node::Create("Canvas");
        node.Add<Canvas>();
        return std::ref(node);
    }();
    // The rig carries the holder and the holder carries the camera, so posing the holder moves the
    // camera with it.
    Node& rig = Node::Create("Rig");
    Node& holder = Node::Create("Holder", &rig);
    Camera& camera = Node::Create("Camera", &holder).Add<Camera>();
    CCameraController& cameraController = rig.Add<CCameraController>();
    CFakeLoadingScreen loading;
    // Made inactive before the first component is added, so the managers below are there to be
    // handed over as collaborators but are never added to an active node.
    Node& idle = [] {
        Node& node = Node::Create("Idle");
        node.SetActive(false);
        return std::ref(node);
    }();
    CMovement& movement = idle.Add<CMovement>();
    CMenuManagerWorld& menus = idle.Add<CMenuManagerWorld>();
    CGameModeManager& modes = idle.Add<CGameModeManager>();
    CMenuManagerGlobal& menusGlobal = idle.Add<CMenuManagerGlobal>();
    CBuildingManagerWorld& buildings = idle.Add<CBuildingManagerWorld>();
    // Null until LoadResources has run; a test that reads the presentation tables through it has
    // to call that first.
    CResources* resources = nullptr;
    CGameModeControllerWorld& modeController = Node::Create("WorldMode").Add<CGameModeControllerWorld>();
    CRecordingJumps jumps;
};

class NewPlayerWorldMenusTest : public WorldMenusTest {};

// Its tests need a player who reaches the second continent and whose row of materials is longer
// than the strip.
class Level100WorldMenusTest : public WorldMenusTest {
protected:
    Level100WorldMenusTest() : WorldMenusTest("level100") {}
};

// Its tests need a player with casual and story contracts at hand, and below level 50, so that the
// third region is still closed.
class Level30WorldMenusTest : public WorldMenusTest {
protected:
    Level30WorldMenusTest() : WorldMenusTest("level30") {}
};

TEST_F(NewPlayerWorldMenusTest, TheStripPreviewsFourStoryLockedMaterialsAndNoDivider) {
    const CMaterialMenuPoolHandler& strip = OpenStrip();
    // The count alone would also fit a mix of open and locked entries. Together with the loop
    // below it shows that the list holds locked previews and nothing else.
    ASSERT_EQ(strip.AllMaterials().size(), size_t(CMaterialMenuPoolHandler::MaxLockedShown))
        << "the walk ends at the fifth locked material";
    for (const CMaterialMenuItem::CItemData& entry : strip.AllMaterials()) {
        EXPECT_TRUE(entry.IsLockedByStory) << EnumName(entry.MaterialId);
        EXPECT_FALSE(entry.IsUnlocked) << EnumName(entry.MaterialId);
    }
    EXPECT_TRUE(strip.Dividers().InUse().empty());
    ASSERT_FALSE(Shown(strip).empty());
    for (const CMaterialMenuItem* view : Shown(strip))
        EXPECT_TRUE(view->IsLockShown());
    // The panel behind the four icons ends where they do, however much room the strip has.
    const float row = RectTransform::Of(*strip.Owner().Find("Row")).SizeDelta().x;
    // The margin is what the strip's parent is wider than the strip itself. With a row of 600 in a
    // strip of 1000 inside a parent of 1040, the margin is 40 and the panel has to be 640 wide,
    // not 1040.
    const float margin =
        RectTransform::Of(*strip.Owner().Parent()).GetRect().size.x - RectTransform::Of(strip.Owner()).GetRect().size.x;
    EXPECT_FLOAT_EQ(RectTransform::Of(*strip.Owner().Parent()->Find("Back")).GetRect().size.x, row + margin);
    Shot();
}

TEST_F(Level30WorldMenusTest, TheIconsMadeWhileTheMenuOpensTakeTapsOnceItIsOpen) {
    CMaterialMenu& menu = Spawn("MaterialMenu").Require<CMaterialMenu>();
    menu.Init(menus);
    // Opens the menu by its own way instead of OpenStrip, because the icons have to be made while
    // the menu is not yet open.
    menu.EnableMenu(std::nullopt);
    // At most 120 frames, so that a menu that never opens fails at the assertion below instead of
    // hanging the run.
    for (int frame = 0; frame < 120 && menu.MenuState() != OrvelEngine::EMenuState::Opened; ++frame)
        RunFrames();
    ASSERT_EQ(menu.MenuState(), OrvelEngine::EMenuState::Opened);
    const std::vector<const CMaterialMenuItem*> views = Shown(menu.PoolHandler());
    ASSERT_FALSE(views.empty());
    for (const CMaterialMenuItem* view : views)
        EXPECT_TRUE(view->Owner().Require<Button>().IsInteractable()) << EnumName(view->Data()->MaterialId);
}

TEST_F(NewPlayerWorldMenusTest, FinishingTheStoryOfABuildingLiftsItsPadlockWithoutRebuildingTheStrip) {
    CMaterialMenuPoolHandler& strip = OpenStrip();
    const std::vector<const CMaterialMenuItem*> views = Shown(strip);
    const auto view = std::ranges::find_if(
        views, [](const CMaterialMenuItem* item) { return item->Data()->MaterialId == EMaterialId::Coal; });
    ASSERT_NE(view, views.end());
    // The snapshot holds const pointers, while the contract handler changes the item, so the
    // constness is cast away for the call.
    CMaterialMenuItem& item = const_cast<CMaterialMenuItem&>(**view);
    const CContractDecoratorPtr held = client.contracts.GetAllContracts().at(0);
    // The contract has to be of coal's own region, or the first call below would leave the padlock
    // alone for the wrong reason.
    ASSERT_EQ(held->Contract->Region, ERegion::Region1);

    // A contract of the region goes while the mine is still locked: nothing changes.
    item.OnContractRemoved(held);
    EXPECT_TRUE(item.IsLockShown());

    // The same call with the same contract is made again after the unlock, so the state of the
    // mine is all that can account for the different outcome.
    client.materials.UnlockWorldBuilding(EWorldBuildingId::CoalMine);
    item.OnContractRemoved(held);
    EXPECT_FALSE(item.IsLockShown());
    // The entry behind the view is changed too, not just the picture, so drawing the view again
    // from it would not bring the padlock back.
    EXPECT_FALSE(item.Data()->IsLockedByStory);
    EXPECT_TRUE(strip.DoUpdateMaterials()) << "the strip is built again at its next opening only";
}

TEST_F(NewPlayerWorldMenusTest, AMaterialBeyondTheReachedRegionIsRefusedAndTheCityLoadStopsTaps) {
    CMaterialMenuPoolHandler& strip = OpenStrip();
    std::vector<const CMaterialMenuItem*> views = Shown(strip);
    // Regions compare by their enum order, so this finds the first shown icon of any region after
    // the first.
    const auto beyond = std::ranges::find_if(
        views, [](const CMaterialMenuItem* item) { return item->Data()->RegionNumber > ERegion::Region1; });
    ASSERT_NE(beyond, views.end());
    // The handler is called directly, so the refusal has to come from the item itself and not from
    // a button that takes no taps.
    const_cast<CMaterialMenuItem*>(*beyond)->OnButtonClick();
    EXPECT_TRUE(jumps.materials.empty()) << "the camera stays";

    // For this player the material of the first region is locked by the story as well, yet its tap
    // is expected to go through: what refuses a tap here is the region's reach, not the padlock.
    const auto near = std::ranges::find_if(
        views, [](const CMaterialMenuItem* item) { return item->Data()->RegionNumber == ERegion::Region1; });
    ASSERT_NE(near, views.end());
    CMaterialMenu& menu = *(*near)->Data()->MaterialMenu;
    menu.IsLoadingCity = true;
    const_cast<CMaterialMenuItem*>(*near)->OnButtonClick();
    EXPECT_TRUE(jumps.materials.empty());
    menu.IsLoadingCity = false;
    const_cast<CMaterialMenuItem*>(*near)->OnButtonClick();
    // Exactly one entry after three taps on two icons: the refused ones were dropped, not kept for
    // later.
    EXPECT_EQ(jumps.materials, std::vector{(*near)->Data()->MaterialId});
}

TEST_F(Level100WorldMenusTest, TheStripPutsADividerBeforeTheNextContinentAndHoldsEveryIcon) {
    const CMaterialMenuPoolHandler& strip = OpenStrip();
    const std::vector<CMaterialMenuItem::CItemData>& entries = strip.AllMaterials();
    ASSERT_FALSE(entries.empty());
    // Open ones first, each part by id.
    for (size_t i = 1; i < entries.size(); ++i) {
        // Neighbours of the same kind must have strictly rising ids, which rules out duplicates
        // too. Where the kind changes, the earlier one must be open, so the list can change over
        // only once: open 3, open 7, locked 2 passes, while locked 2, open 3 fails.
        if (entries[i - 1].IsUnlocked == entries[i].IsUnlocked)
            EXPECT_LT(entries[i - 1].MaterialId, entries[i].MaterialId);
        else
            EXPECT_TRUE(entries[i - 1].IsUnlocked);
    }
    ASSERT_FALSE(strip.Dividers().InUse().empty()) << "the player reaches the second continent";
    for (const CMaterialMenuItemDivider* divider : strip.Dividers().InUse()) {
        const float x = RectTransform::Of(divider->Owner()).AnchoredPosition().x;
        // Takes the first entry to the right of the divider in list order. That is the nearest one
        // as long as positions grow along the list, as they do in a row filled from the left.
        const auto after = std::ranges::find_if(
            entries, [x](const CMaterialMenuItem::CItemData& entry) { return entry.Position.x > x; });
        ASSERT_NE(after, entries.end());
        // Positions are left edges here: the next icon starts one divider's width and one spacing
        // after the divider's own start.
        EXPECT_FLOAT_EQ(after->Position.x - x,
                        CMaterialMenuPoolHandler::DividerItemWidth + CMaterialMenuPoolHandler::Spacing);
        EXPECT_GT(CConfigStaticContinent::GetContinent(after->RegionNumber), EContinent::Continent1_America);
    }
    const float width = RectTransform::Of(*strip.Owner().Find("Row")).SizeDelta().x;
    // The last icon's left edge plus its width and the closing padding must fit in the row, or the
    // end of the row could not be scrolled fully into view.
    EXPECT_LE(entries.back().Position.x + CMaterialMenuPoolHandler::MaterialItemWidth +
                  CMaterialMenuPoolHandler::Padding,
              width);
    // A row longer than the strip scrolls inside a panel as wide as the strip.
    const float room = RectTransform::Of(*strip.Owner().Parent()).GetRect().size.x;
    // Without a row longer than the room, the next check would say nothing about the panel's
    // limit. The new player's short row covers the other case, where the panel ends with the
    // icons.
    ASSERT_GT(width, room);
    EXPECT_FLOAT_EQ(RectTransform::Of(*strip.Owner().Parent()->Find("Back")).GetRect().size.x, room);
}

TEST_F(Level100WorldMenusTest, EveryShownIconIsNamedAfterItsMaterialAlsoOnceScrolledToAnother) {
    CMaterialMenuPoolHandler& strip = OpenStrip();
    // Run before and after the scroll, since a pooled view that takes on another material must
    // take its name as well.
    const auto expectNamed = [&strip](std::string_view where) {
        const std::vector<const CMaterialMenuItem*> views = Shown(strip);
        ASSERT_FALSE(views.empty()) << where;
        for (const CMaterialMenuItem* view : views)
            EXPECT_EQ(view->Owner().name, EnumName(view->Data()->MaterialId)) << where;
    };
    expectNamed("at the start");
    const EMaterialId first = strip.AllMaterials().front().MaterialId;
    // 1 is the right end of the scroll range. The frame after it gives the pool the chance to hand
    // its views to the materials that came into sight.
    strip.Owner().Require<ScrollView>().SetHorizontalNormalizedPosition(1);
    RunFrames();
    // The pooled icons that showed the first materials now show the last ones.
    EXPECT_TRUE(std::ranges::none_of(
        Shown(strip), [first](const CMaterialMenuItem* view) { return view->Data()->MaterialId == first; }));
    expectNamed("at the end");
}

TEST_F(NewPlayerWorldMenusTest, ARegionsTagShowsTheLevelThatOpensItAndTheFirstRegionsTheCitys) {
    Node& tags = Node::Create("Tags", &canvasNode);
    CUiNameTagManagerWorld& manager = tags.Add<CUiNameTagManagerWorld>();
    manager.Construct(nullptr, nullptr, nullptr, nullptr, nullptr);
    static_cast<CUiNameTagManagerBase&>(manager).Construct(nullptr, cameraController, nullptr, nullptr);
    for (const std::string_view text : {"NameTagTextStandard", "NameTagTextOutline"})
        manager.nameTagTexts.push_back(&Instantiate(Load<Prefab>(text)->Root(), &tags).Require<CUiNameTagText>());
    // A pool of two, because the tags of the third and of the first region are held at the same
    // time. MakeTags would give one of each prefab.
    manager.nameTags.push_back(
        {&Instantiate(Load<Prefab>("RegionNameTag")->Root(), &tags).Require<CUiNameTagRegion>(), 2});
    manager.Init();

    // Spawning gives an index, which the manager turns into the tag. The cast to a reference
    // throws if the tag is of another class, so a wrong prefab ends the test at once.
    const auto spawn = [&](ERegion region) -> const CUiNameTagRegion& {
        CNameTagDataRegion data;
        data.SetWorldRegion(region).SetWorldPosition({0, 0, 0});
        return dynamic_cast<const CUiNameTagRegion&>(
            *manager.GetNameTag(manager.SpawnNameTag(ENameTagType::Region, data)));
    };
    const CUiNameTagRegion& third = spawn(ERegion::Region3);
    EXPECT_EQ(third.LevelText()->GetText(),
              fmt::format("{} lvl", CConfigStatic::Regions().GetRegion(ERegion::Region3).RequiredPlayerLevel));
    EXPECT_EQ(third.NumberText()->GetText(), "3");
    EXPECT_EQ(third.CloudGroup().Alpha(), 1);

    // The first region is the special case: its level is not looked up in the regions' table here,
    // its number stays empty, and its clouds are fully transparent where the third region's are
    // fully opaque.
    const CUiNameTagRegion& first = spawn(ERegion::Region1);
    EXPECT_EQ(first.LevelText()->GetText(), "12 lvl");
    EXPECT_EQ(first.NumberText()->GetText(), "");
    EXPECT_EQ(first.CloudGroup().Alpha(), 0);
}

TEST_F(Level30WorldMenusTest, TheContinentsMenuShowsEachRegionsShareAndLockAndAContinentsAverage) {
    // Goes before the menu is spawned, so the presentation tables are there when its rows are
    // filled.
    LoadResources();
    Node& node = Spawn("ContinentsMenu");
    CContinentsMenu& menu = node.Require<CContinentsMenu>();
    menu.Init(menusGlobal);
    menu.EnableMenu(std::nullopt);
    RunFrames(3);
    ASSERT_EQ(menu.Data().size(), 3u) << "one row a continent";
    const auto rows = node.GetAllInChildren<CContinentsMenuItem>();
    ASSERT_FALSE(rows.empty());
    const CContinentsMenuItem* first = nullptr;
    // The row is found by the region of its first tile, so the test does not lean on the order of
    // the rows. A row without tiles is passed over before its first one is read.
    for (const CContinentsMenuItem* row : rows)
        if (!row->Regions().empty() && row->Regions()[0]->RegionId() == ERegion::Region1)
            first = row;
    ASSERT_TRUE(first);
    float sum = 0;
    for (const Ref<CRegionInContinentItem>& tile : first->Regions()) {
        const ERegion region = tile->RegionId();
        EXPECT_FLOAT_EQ(tile->PercentageFinished(), client.contracts.GetRegionCompleteness(region));
        // The comparison is strict: a player exactly at the required level has the region open.
        EXPECT_EQ(tile->IsLocked(),
                  client.progress.Level() < CConfigStatic::Regions().GetRegion(region).RequiredPlayerLevel)
            << EnumName(region);
        sum += tile->PercentageFinished();
    }
    // The average is taken over three regions and rounded to the nearest percent, halves upward.
    // Shares of 0.5, 0.5 and 0 give 33.33, plus 0.5 makes 33.83, and the floor is 33%.
    EXPECT_EQ(first->ProgressText(), fmt::format("{}%", int(std::floor(sum / 3 * 100 + 0.5f))));
    EXPECT_TRUE(first->Regions()[2]->IsLocked()) << "the third region opens at level 50";
    Shot();
}

TEST_F(Level30WorldMenusTest, AStoryTagShowsTheLevelThatOpensItAndItsAmountOnceOpen) {
    CUiNameTagManagerWorld& manager = MakeTags({"StoryContractNameTag"});
    const std::vector<CContractDecoratorPtr> stories = client.contracts.GetContractsByType(EContractType::Story);
    ASSERT_FALSE(stories.empty());
    const CContractItem& contract = *stories.front()->Contract;

    CNameTagDataContract data;
    // The state is set by hand and not derived from the player, so one contract can be taken
    // through all three states on the same tag.
    data.SetContractId(stories.front()->Id()).SetState(ENameTagContractState::LockedLevel);
    auto& tag = dynamic_cast<CUiNameTagStoryContract&>(
        *manager.GetNameTag(manager.SpawnNameTag(ENameTagType::StoryContract, data)));
    const int openLevel =
        CConfigStatic::StoryContracts().GetStoryContract(contract.ContractStoryContext.Story)->OpenLevel;
    EXPECT_EQ(tag.RequiredLevelText()->GetText(), fmt::format("Level {}", openLevel));
    EXPECT_TRUE(tag.LevelLock().State());
    EXPECT_FALSE(tag.StoryLock().State());

    data.SetState(ENameTagContractState::LockedStory);
    // Updates the tag in place by its index. Each change of state must also undo the previous one,
    // so both locks are checked every time they could swap.
    manager.UpdateNameTag(tag.Index(), data);
    EXPECT_TRUE(tag.StoryLock().State());
    EXPECT_FALSE(tag.LevelLock().State());
    // The icon glides to its lower place. A tenth of a second beyond the glide's duration makes
    // sure that it has arrived before the position is compared.
    RunSeconds(CUiNameTagStoryContract::MovementOffsetDuration + 0.1f);
    EXPECT_FLOAT_EQ(tag.iconTransform->Owner().LocalPosition().y, tag.IconLockedPosition().y)
        << "locked by the story, the icon sits lower";

    data.SetState(ENameTagContractState::Unlocked);
    manager.UpdateNameTag(tag.Index(), data);
    EXPECT_FALSE(tag.StoryLock().State());
    // What was delivered is the initial amount less what remains: 40 to start with and 25 left
    // reads 15/40.
    const int carried = contract.InitialMaterialAmount - contract.RemainingMaterialAmount.LocalValue;
    EXPECT_EQ(tag.ContractText()->GetText(), fmt::format("{}/{}", carried, contract.InitialMaterialAmount));
    EXPECT_EQ(tag.ContractTextState(), EContractTextState::MaterialAmount);
    Shot();
}

TEST_F(Level30WorldMenusTest, FromHighUpTheSideContractsGiveWayAndTheTagsShrinkWithTheirTextsOverTheirAnchors) {
    CUiNameTagManagerWorld& manager = MakeTags({"ContractNameTag", "StoryContractNameTag"});
    const std::vector<CContractDecoratorPtr> casual = client.contracts.GetContractsByType(EContractType::Casual);
    const std::vector<CContractDecoratorPtr> stories = client.contracts.GetContractsByType(EContractType::Story);
    ASSERT_FALSE(casual.empty());
    ASSERT_FALSE(stories.empty());

    // Points straight ahead of the camera, which stands 80 up and 80 back from the origin.
    const Vec3 camera = holder.Position();
    // The holder looks at the origin, so this is also its viewing direction, about (0, -0.71,
    // 0.71). A point `distance` along it lies at exactly that distance in the middle of the view:
    // 100 gives about (0, 9.3, -9.3).
    const Vec3 ahead = glm::normalize(-camera);
    const auto at = [&](std::string id, float distance) {
        CNameTagDataContract data;
        data.SetContractId(std::move(id)).SetState(ENameTagContractState::Unlocked);
        data.SetWorldPosition(camera + ahead * distance);
        return data;
    };
    // 50 units past the limit, so that rounding cannot decide the case.
    const float far = CUiNameTagContract::SideContractsDistance + 50;
    CNameTagDataContract sideData = at(casual.front()->Id(), far);
    auto& side =
        dynamic_cast<CUiNameTagContract&>(*manager.GetNameTag(manager.SpawnNameTag(ENameTagType::Contract, sideData)));
    auto& story = dynamic_cast<CUiNameTagStoryContract&>(
        *manager.GetNameTag(manager.SpawnNameTag(ENameTagType::StoryContract, at(stories.front()->Id(), far))));
    RunSeconds(0.5f);
    EXPECT_TRUE(side.IsAfar());
    EXPECT_FALSE(story.IsAfar()) << "the story's tags stay however high the camera is";
    // A reward that waits keeps the tag.
    manager.UpdateNameTag(side.Index(), sideData.SetClaimActive(true));
    RunSeconds(0.5f);
    EXPECT_FALSE(side.IsAfar());

    // Nearer, the tags are all there, and shrink with the distance down to their smallest.
    const auto texts = [](const CUiNameTagContract& tag) {
        return std::vector<std::pair<const CUiNameTagText*, const RectTransform*>>{
            {tag.ContractText(), tag.contractTextTransform.Get()},
            {tag.ClaimText(), tag.claimTextTransform.Get()},
            {tag.NewText(), tag.newTextTransform.Get()}};
    };
    // The expected scale is ShrinkDistance over the distance, held between 0.75 and 1. Half the
    // distance would give 2 and stays at 1, 1.2 times gives 1 / 1.2, about 0.83, and twice would
    // give 0.5 but stops at 0.75.
    for (const auto& [distance, scale] : {std::pair{CUiNameTagContract::ShrinkDistance * 0.5f, 1.0f},
                                          std::pair{CUiNameTagContract::ShrinkDistance * 1.2f, 1 / 1.2f},
                                          std::pair{CUiNameTagContract::ShrinkDistance * 2, 0.75f}}) {
        // Fresh data without the waiting reward, so from here on it is the distance that keeps the
        // tag in view.
        manager.UpdateNameTag(side.Index(), at(casual.front()->Id(), distance));
        RunSeconds(1);
        EXPECT_FALSE(side.IsAfar());
        EXPECT_NEAR(side.Owner().LocalScale().x, scale, 0.01f) << distance;
        // A text lies over its anchor's rectangle, where the layout puts it: the amount beside the material's icon.
        for (const auto& [text, anchor] : texts(side)) {
            ASSERT_TRUE(text && anchor);
            const auto corners = RectTransform::Of(text->Owner()).WorldCorners();
            const auto wanted = anchor->WorldCorners();
            // All four corners are compared, each with its counterpart, which catches a text that
            // sits in the right place but did not shrink with the tag.
            for (size_t i = 0; i < corners.size(); ++i)
                EXPECT_NEAR(glm::distance(corners[i], wanted[i]), 0, 0.5f)
                    << anchor->Owner().Path() << " corner " << i << " at " << distance;
        }
    }
    // Corner 2 gives the icon's right edge and corner 0 the text's left edge, so the icon must end
    // before the amount begins.
    const float iconRight = RectTransform::Of(side.contractItemBase->Owner()).WorldCorners()[2].x;
    EXPECT_LT(iconRight, RectTransform::Of(side.ContractText()->Owner()).WorldCorners()[0].x);
    Shot();
}

// Tapping the tag of a new contract marks it seen, and the contract may be ready in the same moment: the badge fades
// out while the Collect fades in, and each ends as it should.
TEST_F(Level30WorldMenusTest, ATagSeenAsItBecomesReadyFadesItsBadgeOutAndItsCollectFullyIn) {
    CUiNameTagManagerWorld& manager = MakeTags({"ContractNameTag"});
    const std::vector<CContractDecoratorPtr> orders = client.contracts.GetContractsByType(EContractType::Casual);
    ASSERT_FALSE(orders.empty());
    CNameTagDataContract data;
    data.SetContractId(orders.front()->Id()).SetState(ENameTagContractState::Unlocked).SetNew(true);
    auto& tag =
        dynamic_cast<CUiNameTagContract&>(*manager.GetNameTag(manager.SpawnNameTag(ENameTagType::Contract, data)));
    RunSeconds(1);
    // The badge has to be fully at work first, or its absence later would prove nothing about the
    // fade.
    ASSERT_TRUE(tag.IsBadgeBouncing());

    // Both flags change in one update, so the two fades start together and neither may cut the
    // other short.
    data.SetNew(false).SetClaimActive(true);
    manager.UpdateNameTag(tag.Index(), data);
    RunSeconds(CUiNameTagContract::FadeTime + 0.1f);
    EXPECT_FALSE(tag.IsBadgeBouncing());
    EXPECT_FLOAT_EQ(tag.newCanvasGroup->Alpha(), 0);
    EXPECT_FLOAT_EQ(tag.claimCanvasGroup->Alpha(), 1);
    // The text has a canvas group of its own, so the alpha of the button does not vouch for it.
    EXPECT_FLOAT_EQ(tag.ClaimText()->CanvasGroupContent().Alpha(), 1) << "the text came in with its button";
}

// Once the whole amount is in, the tag shows its Collect and still its progress: the pill lies clear of the bar, of
// the material and of the amount, on the contract's tag and on the story's.
TEST_F(Level30WorldMenusTest, ATagsCollectLiesClearOfItsProgress) {
    // The upright box around a node in x and y, whatever its corners' order. `min` starts at the
    // largest float and `max` at the lowest, so the first corner replaces both; `lowest()` is
    // needed because `min()` of a float is the smallest positive value, not the most negative.
    const auto box = [](Node& node) {
        Vec2 min(std::numeric_limits<float>::max());
        Vec2 max(std::numeric_limits<float>::lowest());
        for (const Vec3 corner : RectTransform::Of(node).WorldCorners()) {
            min = glm::min(min, Vec2(corner));
            max = glm::max(max, Vec2(corner));
        }
        return Rect::FromCorners(min, max);
    };
    const std::vector<CContractDecoratorPtr> orders = client.contracts.GetContractsByType(EContractType::Casual);
    const std::vector<CContractDecoratorPtr> stories = client.contracts.GetContractsByType(EContractType::Story);
    ASSERT_FALSE(orders.empty());
    ASSERT_FALSE(stories.empty());
    CUiNameTagManagerWorld& manager = MakeTags({"ContractNameTag", "StoryContractNameTag"});
    for (const auto& [type, id] : {std::pair{ENameTagType::Contract, orders.front()->Id()},
                                   std::pair{ENameTagType::StoryContract, stories.front()->Id()}}) {
        CNameTagDataContract data;
        // Done and waiting for its claim at once: this is the state in which the progress and the
        // Collect are shown together.
        data.SetContractId(id).SetState(ENameTagContractState::Unlocked).SetDone(true).SetClaimActive(true);
        auto& tag = dynamic_cast<CUiNameTagContract&>(*manager.GetNameTag(manager.SpawnNameTag(type, data)));
        RunSeconds(CUiNameTagContract::FadeTime + 0.1f);
        // Both groups must be fully visible before their places are compared, or a hidden part
        // could pass as lying clear.
        ASSERT_FLOAT_EQ(tag.claimCanvasGroup->Alpha(), 1) << id;
        ASSERT_FLOAT_EQ(tag.progressCanvasGroup->Alpha(), 1) << id;
        const Rect claim = box(tag.claimCanvasGroup->Owner());
        for (Node* part : {&tag.slider->Owner(), &tag.contractItemBase->Owner(), &tag.contractTextTransform->Owner()})
            EXPECT_FALSE(claim.Overlaps(box(*part))) << id << ": " << part->Path();
        // Keeps the checks above from being met by a pill that has drifted away from its tag
        // altogether.
        EXPECT_TRUE(claim.Overlaps(box(tag.Owner()))) << id << ": the pill sits on the tag's foot";
    }
    Shot();
}

// The icon's animator rests while the tag is out of sight; an unlock meanwhile is what it plays once the tag is back.
TEST_F(Level30WorldMenusTest, AStoryTagUnlockedOutOfSightPlaysUnlockedWhenItIsBack) {
    CUiNameTagManagerWorld& manager = MakeTags({"StoryContractNameTag"});
    const std::vector<CContractDecoratorPtr> stories = client.contracts.GetContractsByType(EContractType::Story);
    ASSERT_FALSE(stories.empty());
    CNameTagDataContract data;
    data.SetContractId(stories.front()->Id()).SetState(ENameTagContractState::LockedStory);
    auto& tag = dynamic_cast<CUiNameTagStoryContract&>(
        *manager.GetNameTag(manager.SpawnNameTag(ENameTagType::StoryContract, data)));
    ASSERT_NE(tag.animator, nullptr) << "the tag's icon carries its animator";
    Animator& animator = *tag.animator;
    const Platform::Node& icon = tag.iconTransform->Owner();
    manager.UpdateNameTag(tag.Index(), data);
    RunFrames(2);
    ASSERT_EQ(animator.CurrentState(), CUiNameTagStoryContract::LockedState);
    EXPECT_LT(icon.LocalScale().x, 1) << "smaller while locked";

    // No frame runs between hiding, unlocking and showing again, so the tag itself has to pass the
    // new state to the animator when it returns.
    tag.OnVisibilityChanged(false);
    data.SetState(ENameTagContractState::Unlocked);
    manager.UpdateNameTag(tag.Index(), data);
    tag.OnVisibilityChanged(true);
    EXPECT_TRUE(animator.IsEnabled());
    EXPECT_EQ(animator.CurrentState(), CUiNameTagStoryContract::UnlockedState);
    // The state is already right at once, but the icon's scale follows only when the animator has
    // had frames to apply it.
    RunFrames(2);
    EXPECT_FLOAT_EQ(icon.LocalScale().x, 1);
}

TEST_F(NewPlayerWorldMenusTest, TheNewRegionsNameShowsAndTheNewMaterialsPictureWithoutTheBackKey) {
    LoadResources();
    CMenuNewRegion& region = Spawn("NewRegionMenu").Require<CMenuNewRegion>();
    region.InitData(ERegion::Region2);
    EXPECT_EQ(region.RegionName(), "Sunny Coast");
    EXPECT_FALSE(region.CanBeClosedByEscape());
    Shot("-Region");
    // The first menu is put away so that the second picture shows the new material's menu alone.
    region.Owner().SetActive(false);

    CMenuNewMaterial& material = Spawn("NewMaterialMenu").Require<CMenuNewMaterial>();
    material.InitData(EMaterialId::CrudeOil);
    EXPECT_EQ(material.Material(), EMaterialId::CrudeOil);
    Shot();
}

/// The window beside the dispatch menu of a material, as that menu's prefab holds it.
TEST_F(NewPlayerWorldMenusTest, TheBuildingWindowShowsWhatTheBuildingTakesAndCentresTheTripInItsRow) {
    LoadResources();
    // The pictures of the buildings and the rarities' flags come by their links, from content that is all loaded.
    auto& bundles = Spawn("Singletons/_BundleManager").Require<OrvelEngine::CBundleManagerBase>();
    bundles.Init();
    CResourceLinks::Bind(&bundles, nullptr);
    // Takes the global binding back however the test ends, including at a failed assertion. As a
    // local it does so before the fixture destroys the canvas with the bundle manager on it.
    struct SUnbind {
        ~SUnbind() { CResourceLinks::Bind(nullptr, nullptr); }
    } unbind;
    Node& menu = Instantiate(Load<Prefab>("DispatchForMaterialMenu")->Root(), &canvasNode);
    RunFrames();
    // The search includes inactive nodes, so the window is found even if the prefab keeps it
    // hidden.
    CUiWorldBuildingWindow& window = *menu.GetInChildren<CUiWorldBuildingWindow>(Search::IncludeInactive);
    window.Init();
    // Joins the names of the icons that are switched on, in the order in which they are passed in:
    // of airplane, train, ship and truck, the steelworks leaves the first and third, which reads
    // "Air Sea".
    const auto shownIcons = [](std::span<Node* const> icons) {
        std::string shown;
        for (const Node* icon : icons)
            if (icon->IsActiveSelf())
                shown += (shown.empty() ? "" : " ") + icon->name;
        return shown;
    };
    struct SCase {
        EWorldBuildingId building;
        std::string_view name, transport;
        std::vector<ERarity> rarities;
    };
    // A plant takes the top three rarities, one flag each and none for the group; a raw site takes every rarity,
    // which needs no flag.
    for (const SCase& row : {SCase{EWorldBuildingId::SteelFactory,
                                   "Steelworks",
                                   "Air Sea",
                                   {ERarity::Rare, ERarity::Epic, ERarity::Legendary}},
                             SCase{EWorldBuildingId::CoalMine, "Coal mine", "Rail Sea Road", {}}}) {
        SCOPED_TRACE(fmt::format("{}", row.building));
        const CConfigStaticWorldBuildingItem& item = *CConfigStatic::WorldBuildings().GetBuilding(row.building);
        // The same window is filled for both buildings, so the second must also clear what the
        // first left, such as its three flags.
        window.Set(item);
        Shot(fmt::format("-{}", row.building));
        EXPECT_EQ(window.buildingName.Text(), row.name);
        EXPECT_EQ(window.buildingImage.Image()->GetSprite(),
                  CResourceLinks::LoadSprite(resources->WorldBuildings().GetConfig(row.building)->EnvironmentImage()));
        // Two missing pictures would compare equal above, so the picture must also exist.
        EXPECT_NE(window.buildingImage.Image()->GetSprite(), nullptr);
        EXPECT_EQ(window.regionIcon->regionNumber.Text(), "1");
        EXPECT_EQ(shownIcons(std::array{window.airplaneIcon.Get(), window.trainIcon.Get(), window.shipIcon.Get(),
                                        window.truckIcon.Get()}),
                  row.transport);
        for (size_t index = 0; index < window.rarities.size(); ++index) {
            const CUiRarityIconWithBg& icon = *window.rarities[index];
            // Flags fill from the front and those left over must be off. For the coal mine, with
            // no rarities to show, index < 0 holds for none and each flag has to be hidden.
            ASSERT_EQ(icon.Owner().IsActiveSelf(), index < row.rarities.size()) << index;
            if (index < row.rarities.size()) {
                EXPECT_EQ(icon.bgImage.Image()->GetSprite(),
                          resources->Rarity().GetConfig(row.rarities[index])->RarityVerticalFlag());
                EXPECT_NE(icon.bgImage.Image()->GetSprite(), nullptr);
            }
        }

        CUiWorldBuildingWindowDuration& trip = *window.duration;
        EXPECT_EQ(trip.Text(), OrvelEngine::SOrvelTimeSpan(item.TravelTime).GetTime());
        const RectTransform& text = *trip.text.GetRectTransform();
        const RectTransform& clock = *trip.durationIcon;
        // From the clock's right edge to the text's left edge there must be exactly the set gap;
        // the next check makes sure that the text's box is no wider than its letters, so the gap
        // seen is the real one.
        EXPECT_NEAR(text.AnchoredPosition().x - clock.AnchoredPosition().x - clock.Size().x,
                    trip.spaceBetweenIconAndText, 0.01f);
        EXPECT_NEAR(text.Size().x, trip.text.GetTextSize().x, 0.01f);
        // The room left of the clock equals the room right of the text. In a row of 200 with a
        // clock of 30, a gap of 10 and a text of 60, the clock starts at 50, the text at 90, and
        // 200 - 150 leaves 50.
        EXPECT_NEAR(clock.AnchoredPosition().x,
                    RectTransform::Of(trip.Owner()).Size().x - (text.AnchoredPosition().x + text.Size().x), 0.01f)
            << "as much room on either side";
    }
}

TEST(CUiNameTagRegionScale, GrowsNearTheCameraWithinItsBoundsAndFiveTimesFartherInTheWorld) {
    struct SCase {
        float distance;
        bool world;
        float scale;
    };
    // The rows fit 30 over the distance, held between 0.5 and 1: 40 gives 0.75, 60 gives 0.5, and
    // 1000 stays at 0.5. In the world the distance counts a fifth, so 300 acts as 60 and 150 as
    // 30.
    for (const SCase& row : {SCase{60, false, 0.5f}, SCase{30, false, 1}, SCase{40, false, 0.75f},
                             SCase{300, true, 0.5f}, SCase{150, true, 1}, SCase{1000, false, 0.5f}})
        EXPECT_FLOAT_EQ(CUiNameTagRegion::TargetScale(row.distance, row.world), row.scale)
            << row.distance << (row.world ? " in the world" : " in the city");
}

}  // namespace
}  // namespace Brinmoor::Testing
