/// The film of a newly won vehicle on the content's own set and overlay: the camera is lent only while the film holds
/// it and goes back to where it was taken from, the cuts keep their times, a skip ends the film once, and the vehicle
/// is the player's only after the showcase's claim.
#include "game/crates/film/CCrateOpeningShowcaseManager.h"

#include "engine/ui/CTranslation.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/resources/CConfigVehicle.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerBasic.h"
#include "game/crates/film/CUiCrateOpeningShowcase.h"
#include "game/crates/model/CGameModeDataCrateOpening.h"
#include "game/crates/scene/CCrateOpeningItems.h"
#include "game/crates/scene/CCrateOpeningManager.h"
#include "game/crates/scene/CCrateOpeningWheelBase.h"
#include "game/crates/ui/CCrateOpeningEntrances.h"
#include "game/crates/ui/CCrateOpeningSpecialItemInfoManager.h"
#include "game/crates/ui/CMenuShowcaseScrew.h"
#include "game/crates/ui/CMenuShowcaseSpecialItem.h"
#include "game/crates/ui/CMenuShowcaseVehicle.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "platform/base/Json.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/GlContext.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Pixels.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/shop/CConfigStaticSpecialItem.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/rules/CCrateRules.h"
#include "tests/support/LogCapture.h"
#include "tests/support/content/ContentTest.h"
#include "tests/support/game/CLocalManagers.h"

#include <gmock/gmock.h>

namespace Brinmoor::Testing {
namespace {

using namespace Platform;
using namespace ServerData;

/// A vehicle that a new player lacks.
constexpr EVehicleId wonVehicle = EVehicleId::DakotaDC3;

/// The vehicle turntable at its least: the states run on it, and it shows nothing.
class CFilmWheel final : public CCrateOpeningWheelBase {
public:
    ECrateOpeningType Type() const override { return ECrateOpeningType::Vehicle; }
    bool IsItemNew(const CCrateOpeningItemBase&) const override { return false; }
    /// Twelve items, each an empty model.
    std::vector<CCrateOpeningItemBase*> GetInitWheelItems() override {
        std::vector<CCrateOpeningItemBase*> list;
        for (int n = 0; n < ItemCount; ++n) {
            // On the first call the vector grows along with n, so each pass makes the item that it
            // then lists. On a later call it is full already and the same items are listed again,
            // without a second set of nodes under the wheel.
            if (items.size() < size_t(ItemCount))
                items.push_back(std::make_unique<CCrateOpeningItemBase>(
                    7000 + n, ERarity::Common, &Node::Create(fmt::format("Item{}", n), &Owner()), &Owner()));
            list.push_back(items[size_t(n)].get());
        }
        return list;
    }
    // Owns the items whose bare pointers the list carries, so those pointers hold while the wheel
    // lives.
    std::vector<std::unique_ptr<CCrateOpeningItemBase>> items;
    COMPONENT(CFilmWheel, CCrateOpeningWheelBase)
};
DEFINE_COMPONENT(CFilmWheel)

/// Opens the real vehicle showcase, as the mode's menu manager does; the rest only records.
struct CShowcaseMenus final : ICrateOpeningMenus {
    void OpenWheelVehicle(const std::shared_ptr<CGameModeDataCrateOpening>&) override {}
    void OpenWheelScrew(const std::shared_ptr<CGameModeDataCrateOpening>&) override {}
    void OpenWheelSpecialItem(const std::shared_ptr<CGameModeDataCrateOpening>&) override {}
    void OpenShowcaseVehicle(const std::shared_ptr<CGameModeDataCrateOpening>& data, EVehicleId vehicle,
                             ERegion region) override {
        // Counted before the check, so a request shows up even where no menu is attached, as in
        // the plain `CrateFilm` fixture.
        ++showcasesOpened;
        if (!showcase)
            return;
        // The menu gets its data, its vehicle and its product before it is enabled, so it has them
        // when it comes up.
        showcase->InitData(data);
        showcase->InitVehicleData(vehicle, region);
        showcase->InitProduct(data->VehicleProduct);
        showcase->EnableMenu(std::nullopt);
    }
    void OpenShowcaseScrew(const std::shared_ptr<CGameModeDataCrateOpening>&, ERarity, int) override {}
    void OpenShowcaseScrewCompensation(const std::shared_ptr<CGameModeDataCrateOpening>&,
                                       std::span<const SCurrency>) override {}
    void OpenShowcaseSpecialItem(const std::shared_ptr<CGameModeDataCrateOpening>&,
                                 const CCrateOpeningItemBase&) override {}
    void UpdateWheelVehicle(EVehicleId) override {}
    void UpdateWheelScrew(int, ERarity) override {}
    void UpdateWheelSpecialItem(const CCrateOpeningItemBase&) override {}
    void SetSpeedUpState(bool) override {}
    void SetVehicleWheelProcessing(bool) override {}
    void PlayVehicleWheelGlass(EVehicleGlassState, float) override {}
    int OpenMenuCount() override { return 0; }
    void CloseAllMenus() override { ++closeAll; }

    CMenuShowcaseVehicle* showcase = nullptr;
    int showcasesOpened = 0;
    int closeAll = 0;
};

// The film on its own: the set and the overlay come from the content's prefabs, the camera hangs
// from a plain holder, and `Play` starts the film directly instead of through the crate opening's
// states. Tests step time with `RunSeconds` and read the result from the camera's parent, the
// black cover's alpha and the count of completions.
class CrateFilm : public ::Testing::ContentTest {
protected:
    CrateFilm() {
        Screen::Current().SetSize({1280, 720});
        OrvelEngine::CTranslation::Instance();
        const std::shared_ptr<Prefab> resourcesRoot =
            Prefab::Load("Resources", ParseJson(R"({"CResources": {"configsDb": "Configs/ConfigsDb"}})"), assets);
        // The configs have to be loaded before a test runs, since `SetMoves` and the tint test
        // read them through `CResources::Instance()`.
        Instantiate(resourcesRoot->Root()).Require<CResources>().Init();

        // The game camera hangs from the crate scene's holder, a little off its middle.
        Camera& camera = cameraNode.Add<Camera>();
        camera.fieldOfView = 35;  // as the game's rig has it
        camera.nearClip = 1;
        camera.farClip = 400;
        cameras.gameCamera = &camera;
        ::Testing::LightAsTheMap();
        cameraNode.SetParent(&holder);
        // The offset tells two cases apart: a camera that was never taken still stands here, while
        // one that was lent and given back stands at the holder's zero.
        cameraNode.SetLocalPosition({0.5f, 0.25f, -1});

        canvasNode.Add<Canvas>();
        canvasNode.Add<CanvasScaler>();
        RectTransform::Of(canvasNode).SetSizeDelta({1920, 1080});

        manager = &stageNode.Add<CCrateOpeningManager>();
        // The eighth argument is the film, null here because it does not exist yet.
        // `CrateFilmVisit` constructs the manager again with the film in that place.
        manager->Construct(client.crateOpening, client.managers.progress, client.managers.currencies,
                           client.managers.vehicles, client.managers.queuedRewards, nullptr, &menus, nullptr, nullptr);
        film = &Instantiate(Load<Prefab>("CrateFilmSet")->Root(), &stageNode).Require<CCrateOpeningShowcaseManager>();
        overlay =
            &Instantiate(Load<Prefab>("CrateFilmOverlay")->Root(), &canvasNode).Require<CUiCrateOpeningShowcase>();
        // The overlay and the film refer to each other, so both are instantiated first, then each
        // is given the other, and both are initialized after that.
        overlay->Construct(*film);
        film->Construct(*manager, &cameras, &menus, *overlay, nullptr);
        overlay->Initialize();
        film->Initialize();
        RunFrames();
    }

    // The nodes are destroyed in the body, while the members that their components were
    // constructed with (the client, the menus) are still alive. The frames that follow let any
    // work the destruction puts off run before those members go too.
    ~CrateFilm() override {
        canvasNode.Destroy();
        stageNode.Destroy();
        RunFrames();
    }

    /// The won vehicle's camera moves, as its presentation row lists them.
    void SetMoves(std::vector<EVehicleShowcaseAnimation> moves) {
        // This edits the loaded config row, so it has to come before `Play`. A test that skips it
        // gets the moves that the content lists for the vehicle.
        CResources::Instance()->Vehicles().GetConfig(wonVehicle)->showcaseAnimations = std::move(moves);
    }
    // How black the screen is: 0 is a clear view, 1 hides the set completely, and a value between
    // them means a fade is under way.
    float BlackAlpha() const {
        return canvasNode.GetInChildren<CUiCrateOpeningShowcase>()->Owner().Find("Black")->Get<CanvasGroup>()->Alpha();
    }
    void Play() {
        // The completion counts instead of setting a flag, so a film that ended twice would show
        // as 2.
        film->InitData(wonVehicle, Unowned([this] { ++completions; }));
    }
    /// The film's camera, drawn; with BRINMOOR_SHOTS naming a folder the picture is kept there.
    void Shot(std::string_view name) {
        RunFrames();
        // The picture is taken whether or not it is kept, so the drawing itself runs in each test
        // that asks for a shot.
        const Pixels pixels = Rendering::Current().Screenshot();
        if (const char* const folder = std::getenv("BRINMOOR_SHOTS"))
            pixels.SavePng(fmt::format("{}/{}.png", folder, name));
    }

    // Declared first among these members, so the graphics context exists before the nodes below
    // are made and is the last of them to be destroyed.
    std::optional<GlContext> gl{std::in_place};
    CLocalGame game;
    CLocalManagers client{game};
    Node& holder = Node::Create("Holder");
    Node& cameraNode = Node::Create("Camera");
    CCameraController& cameras = Node::Create("Cameras").Add<CCameraController>();
    Node& canvasNode = Node::Create("Canvas");
    Node& stageNode = Node::Create("CrateOpening");
    CShowcaseMenus menus;
    CCrateOpeningManager* manager = nullptr;
    CCrateOpeningShowcaseManager* film = nullptr;
    CUiCrateOpeningShowcase* overlay = nullptr;
    int completions = 0;
};

TEST_F(CrateFilm, TheRigHasAStateForEveryCameraMove) {
    // `None` is the one enum value without an animator state, hence the one less.
    EXPECT_EQ(film->AnimatorStates().size(), EnumValues<EVehicleShowcaseAnimation>().size() - 1);
    EXPECT_FALSE(film->Owner().IsActiveSelf()) << "the set stays off between films";
}

TEST_F(CrateFilm, AVehicleWithoutMovesHasNoFilmAndLeavesTheCameraWhereItHangs) {
    SetMoves({});
    Play();
    EXPECT_EQ(completions, 1) << "the completion runs at once";
    EXPECT_FALSE(film->HoldsCamera());
    EXPECT_EQ(cameraNode.Parent(), &holder) << "never taken, so never handed to a parent that was never saved";
    EXPECT_EQ(cameraNode.LocalPosition(), Vec3(0.5f, 0.25f, -1)) << "nor moved to that parent's middle";
    EXPECT_FALSE(film->Owner().IsActiveSelf());
    // The menus are closed for a film that plays; with no moves there is none, so they stay open.
    EXPECT_EQ(menus.closeAll, 0);
    // A further second would bring out a completion that came twice or a fade that had been
    // started after all.
    RunSeconds(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(BlackAlpha(), 0);
}

// The test adds up its own clock. The screen goes black first and the camera is taken at 0.6 s;
// each move then fades out of black, is seen, fades back and is held black until 3.9 s. The checks
// sit on both sides of those times, so a change to any of them moves the sums below.
TEST_F(CrateFilm, EachMoveIsSeenBetweenItsFadesAndAMoveWithoutAStateCostsNoTime) {
    SetMoves({EVehicleShowcaseAnimation::ZoomIn, EVehicleShowcaseAnimation::None, EVehicleShowcaseAnimation::TopView});
    Play();
    EXPECT_EQ(menus.closeAll, 1);
    RunSeconds(0.3f);
    EXPECT_GT(BlackAlpha(), 0);
    EXPECT_FALSE(film->HoldsCamera()) << "the camera goes only once the screen is black";
    RunSeconds(0.35f);  // 0.6 s in: the camera is lent and the first move starts
    ASSERT_TRUE(film->HoldsCamera());
    // The camera hangs under the animated rig during the film, so the rig's animation carries it
    // along.
    EXPECT_EQ(cameraNode.Parent(), film->Owner().Find("Pivot/Rig"));
    EXPECT_TRUE(overlay->IsVehicleShown());
    // ZoomIn's state is 3.5 s long, counted from the frame after it started.
    RunSeconds(0.2f);
    EXPECT_GT(BlackAlpha(), 0);
    EXPECT_LT(BlackAlpha(), 1) << "fading out over the first 0.4 s";
    RunSeconds(1.5f);
    EXPECT_EQ(BlackAlpha(), 0) << "fully seen";
    RunSeconds(1.75f);  // 3.45 s into the move: fading in over its last 0.4 s
    EXPECT_GT(BlackAlpha(), 0);
    RunSeconds(0.3f);  // 3.75 s: black, and held black until 3.9 s
    EXPECT_EQ(BlackAlpha(), 1);
    EXPECT_EQ(completions, 0);
    // None is passed over: TopView (3.5 s) follows at once, so the film ends 0.6 + 2 × (3.9 s and a frame) in.
    RunSeconds(3.8f);
    // The runs so far add up to 0.3 + 0.35 + 0.2 + 1.5 + 1.75 + 0.3 + 3.8 = 8.2 s, just short of
    // the end at 0.6 + 7.8 = 8.4 s and two frames.
    EXPECT_EQ(completions, 0);
    RunSeconds(0.4f);
    // Now 8.6 s in, past the end. Had `None` taken a slot of its own, the film would run to about
    // 12.3 s and this would still be 0.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(film->HoldsCamera());
    EXPECT_EQ(cameraNode.Parent(), &holder);
    EXPECT_EQ(cameraNode.LocalPosition(), Vec3(0)) << "given back at the holder's middle";
    EXPECT_FALSE(overlay->IsVehicleShown());
    // The completion runs while the screen is black; the extra second lets the black fade away and
    // the set switch off.
    RunSeconds(1);
    EXPECT_FALSE(film->Owner().IsActiveSelf());
    EXPECT_EQ(BlackAlpha(), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(CrateFilm, ASkipEndsTheFilmOnceAndIsRefusedDuringAFade) {
    Play();
    // Refused because the overlay is busy with its fade, so the film plays on as if nothing had
    // been pressed.
    film->StopVehicleShowcase();  // the screen is still fading to black
    EXPECT_TRUE(film->IsPlaying());
    // The black at the start takes 0.6 s and the first move's fade 0.4 s more, so at 1.5 s the
    // camera is lent and no fade is running. The two asserts make sure of that before the skip is
    // tried.
    RunSeconds(1.5f);
    ASSERT_TRUE(film->HoldsCamera());
    ASSERT_FALSE(overlay->IsProcessing());
    film->StopVehicleShowcase();
    // The film counts as ended as soon as the skip is taken, although the camera and the
    // completion follow later; that is what makes a second press harmless.
    EXPECT_FALSE(film->IsPlaying());
    film->StopVehicleShowcase();  // a second press finds no film
    EXPECT_EQ(completions, 0) << "the completion waits for the black screen";
    RunSeconds(0.45f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(cameraNode.Parent(), &holder);
    RunSeconds(0.5f);
    EXPECT_FALSE(film->Owner().IsActiveSelf());
    EXPECT_EQ(BlackAlpha(), 0);
    // A wait well beyond the skip gives the timed end of the film the chance to complete a second
    // time.
    RunSeconds(20);
    EXPECT_EQ(completions, 1) << "the film's own end never runs";
}

TEST_F(CrateFilm, TheBackdropTakesTheRaritysTintOnACopyOfItsOwn) {
    // Taken before `Play`, so the comparison below shows that starting a film tints the material
    // already on the wall and does not make another copy.
    const auto shared = film->Owner().Find("Backdrop")->Get<MeshRenderer>()->material;
    Play();
    const auto* row = CConfigStatic::Vehicles().GetVehicle(wonVehicle);
    // The expected tint follows from the vehicle's rarity in the static config, so a change of
    // either table does not break the test.
    const Color tint = CResources::Instance()->Rarity().GetConfig(row->Rarity)->RarityColorSkyBox();
    const auto& material = film->Owner().Find("Backdrop")->Get<MeshRenderer>()->material;
    EXPECT_EQ(material, shared) << "the copy was made once, as the set came up";
    EXPECT_NE(material, Load<Material>("crates.film.backdrop")) << "the content's material stays as it is";
    EXPECT_EQ(material->GetVector(CCrateOpeningShowcaseManager::TintColor), tint.ToVector());
    EXPECT_EQ(material->Pass().cull, Cull::None) << "the wall is seen from inside";
}

TEST_F(CrateFilm, LeavingTheModeDuringTheFilmGivesTheCameraBackAndClearsTheScreen) {
    Play();
    RunSeconds(1.5f);
    ASSERT_TRUE(film->HoldsCamera());
    // The film sits under this node, so switching the node off ends it. No frame runs before the
    // checks: the camera, the black and the vehicle flag have to be put right within this very
    // call.
    stageNode.SetActive(false);
    EXPECT_EQ(cameraNode.Parent(), &holder);
    EXPECT_EQ(BlackAlpha(), 0);
    EXPECT_FALSE(overlay->IsVehicleShown());
    // Switching the node on again must not resume the film or deliver its completion late.
    stageNode.SetActive(true);
    RunSeconds(10);
    EXPECT_EQ(completions, 0) << "a film cut off by the mode's end completes nothing";
}

/// The film within a visit that hands one vehicle over: the states, the film and the real showcase menu.
class CrateFilmVisit : public CrateFilm {
protected:
    CrateFilmVisit() {
        Container& services = container;
        // The services are bound before the menu is instantiated, because the container is handed
        // to `Instantiate` for the menu's components to draw on.
        services.Bind<CCrateOpeningManager>(*manager);
        services.Bind<CPlayerDataProgressManager>(client.managers.progress);
        services.Bind<CPlayerDataVehiclesManager>(client.managers.vehicles);
        showcase = &Instantiate(Load<Prefab>("ShowcaseVehicleMenu")->Root(), &canvasNode, &services)
                        .Require<CMenuShowcaseVehicle>();
        showcase->Init(menuManager);
        menus.showcase = showcase;
        // The wheel is put under the manager's node before `Init`, so it is there when the states
        // are set up.
        Node::Create("VehicleWheel", &stageNode).Add<CFilmWheel>();
        // The same arguments as in the base fixture, but with the film, which exists by now.
        // `Init` is called here and not in the base, where the film plays without the states.
        manager->Construct(client.crateOpening, client.managers.progress, client.managers.currencies,
                           client.managers.vehicles, client.managers.queuedRewards, nullptr, &menus, film, nullptr);
        manager->Init();
    }

    Container container;
    CMenuManagerBasic& menuManager = Make<CMenuManagerBasic>();
    CMenuShowcaseVehicle* showcase = nullptr;
    int collected = 0;
};

TEST_F(CrateFilmVisit, TheVehicleIsThePlayersOnceAndOnlyFromTheShowcasesClaim) {
    ASSERT_FALSE(client.managers.vehicles.ContainsVehicle(wonVehicle));
    // The visit goes through the manager this time: it decides on the film, and afterwards asks
    // `menus` for the showcase. The callback stands for whoever opened the visit and counts the
    // collects.
    manager->OnGameModeEnabled(std::make_shared<CGameModeDataCrateOpening>(wonVehicle, ERegion::Region1,
                                                                           Unowned([this] { ++collected; }), false));
    RunSeconds(0.5f);
    EXPECT_TRUE(film->IsPlaying()) << "a vehicle that the player lacks gets its film";
    // The model as the podium's scale brings an aeroplane of 24 units across to the podium's size.
    Spawn("DakotaDC3.model", film->Owner().Find("Holder")).SetLocalScale(Vec3(0.15f));
    RunSeconds(1.5f);
    Shot("CrateFilmZoomIn");
    // With 3.9 s to a move, this lands as far into the second move as the first shot was into its
    // own, clear of the fades.
    RunSeconds(3.9f);
    Shot("CrateFilmSecondMove");
    RunSeconds(20);
    ASSERT_FALSE(film->IsPlaying());
    ASSERT_EQ(menus.showcasesOpened, 1);
    EXPECT_FALSE(client.managers.vehicles.ContainsVehicle(wonVehicle)) << "the film claims nothing";
    EXPECT_EQ(collected, 0);
    EXPECT_TRUE(showcase->IsNewShown());
    EXPECT_TRUE(showcase->IsClaimShown());
    EXPECT_FALSE(showcase->IsBackShown());
    EXPECT_EQ(showcase->RewardText(), "Dakota DC 3");
    Shot("CrateShowcaseVehicle");

    // The test's menu manager did not make the showcase, so its close finds nothing to close.
    ::Testing::LogCapture closes;
    // Both clicks come before a frame has run. The first claims and collects within the call; the
    // second must find the menu busy, or `collected` would be 2.
    showcase->OnClaimButtonClick();
    showcase->OnClaimButtonClick();  // a second tap while the first is under way
    EXPECT_TRUE(client.managers.vehicles.ContainsVehicle(wonVehicle));
    EXPECT_EQ(collected, 1);
    EXPECT_FALSE(showcase->CanBeClosedByEscape()) << "busy until it has closed";
    RunSeconds(1);
    EXPECT_EQ(collected, 1);
    // `Each` also matches an empty list, so this permits the failed close and rules out any other
    // error.
    EXPECT_THAT(closes.Errors(), testing::Each(testing::HasSubstr("There is no menu with id 2")));
}

TEST_F(CrateFilmVisit, WithoutABackButtonTheBackKeyClaims) {
    auto data = std::make_shared<CGameModeDataCrateOpening>(wonVehicle, ERegion::Region1,
                                                            Unowned([this] { ++collected; }), false);
    manager->OnGameModeEnabled(data);
    RunSeconds(20);
    ASSERT_EQ(menus.showcasesOpened, 1);
    EXPECT_FALSE(showcase->IsBackShown());
    ::Testing::LogCapture closes;  // as above
    // Asking is not a mere question here: with no back button shown, the call itself makes the
    // claim and then answers yes. That is why `collected` is 1 on the next line without a click.
    EXPECT_TRUE(showcase->CanBeClosedByEscape());
    EXPECT_EQ(collected, 1);
}

TEST_F(CrateFilmVisit, AShowcaseOnlyOpeningHidesTheClaimAndOffersBackWithoutTheSticker) {
    auto data = std::make_shared<CGameModeDataCrateOpening>(wonVehicle, ERegion::Region1, nullptr, false);
    // The call makes the opening a showcase without a claim; passing false does not undo that, as
    // the checks below show. The null callback fits, since nothing is collected.
    data->SetShowcaseOnly(false);
    manager->OnGameModeEnabled(data);
    RunSeconds(3);
    EXPECT_FALSE(film->IsPlaying()) << "only a vehicle newly won gets the film";
    ASSERT_EQ(menus.showcasesOpened, 1);
    EXPECT_TRUE(showcase->IsBackShown());
    EXPECT_FALSE(showcase->IsClaimShown());
    EXPECT_FALSE(showcase->IsNewShown());
    Shot("CrateShowcaseOnly");
}

TEST_F(CrateFilmVisit, ASpecialItemFillsItsSlotsInTheTablesOrder) {
    auto& menu = Instantiate(Load<Prefab>("ShowcaseSpecialItemMenu")->Root(), &canvasNode, &container)
                     .Require<CMenuShowcaseSpecialItem>();
    menu.Init(menuManager);
    const auto items = CConfigStatic::SpecialItem().GetSpecialItemCrateItems();
    // The first crate item with three materials is used, so that each of the menu's three slots
    // has something to show. `three` points into `items`, which therefore has to stay alive to the
    // end of the test.
    const auto three = std::ranges::find_if(items, [](const CSpecialItem& item) { return item.Materials.size() == 3; });
    ASSERT_NE(three, items.end());
    const auto& slots = menu.InfoManager().InfoItems();
    ASSERT_EQ(slots.size(), 3u);
    // The item carries just the id made from its size and materials, so the menu has to find the
    // counts in the table by that id. It needs no node, since no model is shown.
    const CCrateOpeningItemBase item(CCrateRules::SpecialItemId(three->Size, three->GetMaterialIds()), ERarity::Rare,
                                     nullptr, nullptr);
    menu.UpdateSpecialItem(item);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(slots[i]->Material(), three->Materials[i].MaterialId) << "slot " << i;
        EXPECT_EQ(slots[i]->Label(), fmt::format("x{}", three->Materials[i].Count)) << "slot " << i;
    }
    // The server's item that stands on no pedestal, and is in no table, shows what the reward holds.
    std::vector<CSpecialItemMaterial> won = three->Materials;
    // Turning the order round leaves the middle material where it was, so the counts are raised as
    // well: a count of 2 would have to read x102. Slots still filled from the table would differ
    // in all three places.
    std::ranges::reverse(won);
    for (CSpecialItemMaterial& material : won)
        material.Count += 100;
    // The id -7 leads to no table row, so `Contents` is the one source for the slots, and the log
    // check makes sure that the failed lookup is not reported as an error.
    CCrateOpeningItemSpecialItem unlisted(-7, ERarity::Epic, {}, nullptr, nullptr);
    unlisted.Contents = won;
    const ::Testing::LogCapture log;
    menu.UpdateSpecialItem(unlisted);
    EXPECT_TRUE(log.Errors().empty());
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(slots[i]->Material(), won[i].MaterialId) << "slot " << i;
        EXPECT_EQ(slots[i]->Label(), fmt::format("x{}", won[i].Count)) << "slot " << i;
    }
    // Back to the listed item, so the shot shows an ordinary reward and not the altered counts.
    menu.UpdateSpecialItem(item);
    menu.InitData(std::make_shared<CGameModeDataCrateOpening>(ERewardId::SpecialItemBox, ERegion::Region1, SCurrency(),
                                                              nullptr, true, false));
    menu.EnableMenu(std::nullopt);
    RunSeconds(1);
    Shot("CrateShowcaseSpecialItem");
}

TEST_F(CrateFilmVisit, TheScrewShowcaseShowsTheRaritysPictureAndTheCount) {
    auto& menu =
        Instantiate(Load<Prefab>("ShowcaseScrewMenu")->Root(), &canvasNode, &container).Require<CMenuShowcaseScrew>();
    menu.Init(menuManager);
    struct SCase {
        ERarity rarity;
        int image;
    };
    // One menu goes through the five rarities in turn, so each case also has to replace the
    // picture of the case before it. The count reads as a bare 21, without the x that the special
    // item's slots put in front.
    for (const SCase check : {SCase{ERarity::Common, 0}, SCase{ERarity::Uncommon, 1}, SCase{ERarity::Rare, 2},
                              SCase{ERarity::Epic, 3}, SCase{ERarity::Legendary, 4}}) {
        menu.InitScrewData(check.rarity, 21);
        EXPECT_EQ(menu.ShownImage(), check.image) << EnumName(check.rarity);
        EXPECT_EQ(menu.CountText(), "21");
    }
    menu.InitData(std::make_shared<CGameModeDataCrateOpening>(ERewardId::ScrewBox, ERegion::Region1, SCurrency(),
                                                              nullptr, true, false));
    menu.EnableMenu(std::nullopt);
    RunSeconds(1);
    Shot("CrateShowcaseScrew");
}

TEST_F(CrateFilmVisit, AStorysFinalVehicleOwnedAlreadyIsShownWithoutPayingTheServersCompensationAgain) {
    // Any vehicle that the player already has will do; the test relies on the list not being
    // empty.
    const EVehicleId owned = client.managers.vehicles.GetAllVehicleIds().front();
    // The welcome entrance attaches a compensation for this same vehicle. That proves the vehicle
    // has one to pay, so the unchanged balances below mean something.
    ASSERT_FALSE(CCrateOpeningEntrances::WelcomeVehicle(owned, ERegion::Region1, nullptr)->CurrencyCompensation.empty())
        << "a vehicle owned already is worth its compensation";
    // Both balances are read before the visit and compared after the claim, so the test does not
    // depend on how much the player starts with.
    const int coins = client.managers.currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local);
    const int gold = client.managers.currencies.GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local);
    manager->OnGameModeEnabled(
        CCrateOpeningEntrances::FinalRewardVehicle(owned, ERegion::Region1, Unowned([this] { ++collected; })));
    RunSeconds(3);
    EXPECT_FALSE(film->IsPlaying()) << "no film for a vehicle owned already";
    ASSERT_EQ(menus.showcasesOpened, 1) << "its showcase, not the compensation's";
    ::Testing::LogCapture closes;  // the test's menu manager has no such menu to close
    showcase->OnClaimButtonClick();
    EXPECT_EQ(collected, 1);
    // The contract's claim pays what the server turned the vehicle into; the showcase adds nothing of its own.
    EXPECT_EQ(client.managers.currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local), coins);
    EXPECT_EQ(client.managers.currencies.GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local), gold);
}

TEST_F(CrateFilmVisit, AStoryGoalsCrateIsOneFreeOpeningClaimedForTheRegionItIsOpenedFor) {
    std::vector<ERegion> claims;
    const auto data = CCrateOpeningEntrances::StoryProgressionCrate(
        ERewardId::VehicleBox, ERegion::Region2, Unowned([&claims](ERegion region) { claims.push_back(region); }));
    // Checked first, because the lines below read through the request.
    ASSERT_NE(data->Request(), nullptr);
    EXPECT_EQ(data->Request()->Price.Id, ECurrency::None);
    EXPECT_FALSE(data->Request()->ForAd);
    EXPECT_TRUE(data->ShouldEnd);
    EXPECT_EQ(data->Type, ECrateOpeningType::Vehicle);
    data->ChangeRegion(ERegion::Region1);  // the player picks another region on the wheel
    // The request is ready, but the manager has not been given the data yet, so the press must be
    // ignored and not held back for later.
    manager->OnBuyButtonClick();           // no visit yet: nothing is claimed
    EXPECT_TRUE(claims.empty());
    manager->OnGameModeEnabled(data);
    manager->OnBuyButtonClick();
    // Exactly one claim, from the one press made during the visit. The region is compared with
    // what `data` holds now, after the player's change, and not with a fixed value.
    EXPECT_THAT(claims, testing::ElementsAre(data->Region));
}

TEST_F(CrateFilmVisit, TheWaysInTakeTheWelcomeRewardsScreenFromItsStandIn) {
    CDailyRewardScreens welcome(nullptr);
    CGameModeManager& modes = Make<CGameModeManager>();
    CCrateOpeningEntrances& entrances = Make<CCrateOpeningEntrances>();
    entrances.Construct(modes, &welcome, nullptr);
    // `Initialize` is where the entrances attach themselves to the welcome screens, and `Dispose`
    // is where they let go, so the two have to be called as a pair.
    entrances.Initialize();
    EXPECT_EQ(welcome.Attached(), &entrances);
    entrances.Dispose();
    EXPECT_EQ(welcome.Attached(), nullptr) << "the stand-in answers again";
}

}  // namespace
}  // namespace Brinmoor::Testing
