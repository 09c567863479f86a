/// The film of a newly won vehicle on the content's own set and overlay: the camera is lent only while the film holds
/// it and goes back to where it was taken from, the cuts keep their times, a skip ends the film once, and the vehicle
/// is the player's only after the showcase's claim.
#include "game/crates/film/CCrateOpeningShowcaseManager.h"

#include "engine/ui/CTranslation.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/resources/CConfigVehicle.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CMenuManagerBasic.h"
#include "game/crates/film/CUiCrateOpeningShowcase.h"
#include "game/crates/model/CGameModeDataCrateOpening.h"
#include "game/crates/scene/CCrateOpeningManager.h"
#include "game/crates/scene/CCrateOpeningWheelBase.h"
#include "game/crates/ui/CMenuShowcaseVehicle.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "platform/base/Json.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/content/ContentTest.h"
#include "tests/support/game/CLocalManagers.h"

#include <gmock/gmock.h>

namespace Brinmoor::Testing {
namespace {

using namespace Platform;
using namespace ServerData;

/// A vehicle that a new player lacks.
constexpr EVehicleId wonVehicle = EVehicleId::Calypso;

/// The vehicle turntable at its least: the states run on it, and it shows nothing.
class CFilmWheel final : public CCrateOpeningWheelBase {
public:
    ECrateOpeningType Type() const override { return ECrateOpeningType::Vehicle; }
    bool IsItemNew(const CCrateOpeningItemBase&) const override { return false; }
    std::vector<CCrateOpeningItemBase*> GetInitWheelItems() override { return {}; }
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
        ++showcasesOpened;
        if (!showcase)
            return;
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
    void SetSpeedUpState(bool) override {}
    void SetVehicleWheelProcessing(bool) override {}
    void PlayVehicleWheelGlass(EVehicleGlassState, float) override {}
    int OpenMenuCount() override { return 0; }
    void CloseAllMenus() override { ++closeAll; }

    CMenuShowcaseVehicle* showcase = nullptr;
    int showcasesOpened = 0;
    int closeAll = 0;
};

class CrateFilm : public ::Testing::ContentTest {
protected:
    CrateFilm() {
        Screen::Current().SetSize({1280, 720});
        OrvelEngine::CTranslation::Instance();
        const std::shared_ptr<Prefab> resourcesRoot =
            Prefab::Load("Resources", ParseJson(R"({"CResources": {"configsDb": "Configs/ConfigsDb"}})"), assets);
        Instantiate(resourcesRoot->Root()).Require<CResources>().Init();

        // The game camera hangs from the crate scene's holder, a little off its middle.
        cameras.gameCamera = &cameraNode.Add<Camera>();
        cameraNode.SetParent(&holder);
        cameraNode.SetLocalPosition({0.5f, 0.25f, -1});

        canvasNode.Add<Canvas>();
        canvasNode.Add<CanvasScaler>();
        RectTransform::Of(canvasNode).SetSizeDelta({1920, 1080});

        manager = &stageNode.Add<CCrateOpeningManager>();
        manager->Construct(client.crateOpening, client.managers.progress, client.managers.currencies,
                           client.managers.vehicles, client.managers.queuedRewards, nullptr, &menus, nullptr, nullptr);
        film = &Instantiate(Load<Prefab>("CrateFilmSet")->Root(), &stageNode).Require<CCrateOpeningShowcaseManager>();
        overlay =
            &Instantiate(Load<Prefab>("CrateFilmOverlay")->Root(), &canvasNode).Require<CUiCrateOpeningShowcase>();
        overlay->Construct(*film);
        film->Construct(*manager, &cameras, &menus, *overlay, nullptr);
        overlay->Initialize();
        film->Initialize();
        RunFrames();
    }

    ~CrateFilm() override {
        canvasNode.Destroy();
        stageNode.Destroy();
        RunFrames();
    }

    /// The won vehicle's camera moves, as its presentation row lists them.
    void SetMoves(std::vector<EVehicleShowcaseAnimation> moves) {
        CResources::Instance()->Vehicles().GetConfig(wonVehicle)->showcaseAnimations = std::move(moves);
    }
    float Black() const { return overlay->IsBlack() ? 1.0f : BlackAlpha(); }
    float BlackAlpha() const {
        return canvasNode.GetInChildren<CUiCrateOpeningShowcase>()->Owner().Find("Black")->Get<CanvasGroup>()->Alpha();
    }
    void Play() {
        film->InitData(wonVehicle, Unowned([this] { ++completions; }));
    }
    /// The film's camera, drawn; with BRINMOOR_SHOTS naming a folder the picture is kept there.
    void Shot(std::string_view name) {
        RunFrames();
        const Pixels pixels = Rendering::Current().Screenshot();
        if (const char* const folder = std::getenv("BRINMOOR_SHOTS"))
            pixels.SavePng(fmt::format("{}/{}.png", folder, name));
    }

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
    EXPECT_EQ(menus.closeAll, 0);
    RunSeconds(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(BlackAlpha(), 0);
}

TEST_F(CrateFilm, EachMoveIsSeenBetweenItsFadesAndAMoveWithoutAStateCostsNoTime) {
    SetMoves({EVehicleShowcaseAnimation::ZoomIn, EVehicleShowcaseAnimation::None, EVehicleShowcaseAnimation::TopView});
    Play();
    EXPECT_EQ(menus.closeAll, 1);
    RunSeconds(0.3f);
    EXPECT_GT(BlackAlpha(), 0);
    EXPECT_FALSE(film->HoldsCamera()) << "the camera goes only once the screen is black";
    RunSeconds(0.35f);  // 0.6 s in: the camera is lent and the first move starts
    ASSERT_TRUE(film->HoldsCamera());
    EXPECT_EQ(cameraNode.Parent(), &film->Owner().Find("Pivot")->Find("Rig")->Owner());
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
    EXPECT_EQ(completions, 0);
    RunSeconds(0.4f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(film->HoldsCamera());
    EXPECT_EQ(cameraNode.Parent(), &holder);
    EXPECT_EQ(cameraNode.LocalPosition(), Vec3(0)) << "given back at the holder's middle";
    EXPECT_FALSE(overlay->IsVehicleShown());
    RunSeconds(1);
    EXPECT_FALSE(film->Owner().IsActiveSelf());
    EXPECT_EQ(BlackAlpha(), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(CrateFilm, ASkipEndsTheFilmOnceAndIsRefusedDuringAFade) {
    Play();
    film->StopVehicleShowcase();  // the screen is still fading to black
    EXPECT_TRUE(film->IsPlaying());
    RunSeconds(1.5f);
    ASSERT_TRUE(film->HoldsCamera());
    ASSERT_FALSE(overlay->IsProcessing());
    film->StopVehicleShowcase();
    EXPECT_FALSE(film->IsPlaying());
    film->StopVehicleShowcase();  // a second press finds no film
    EXPECT_EQ(completions, 0) << "the completion waits for the black screen";
    RunSeconds(0.45f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(cameraNode.Parent(), &holder);
    RunSeconds(0.5f);
    EXPECT_FALSE(film->Owner().IsActiveSelf());
    EXPECT_EQ(BlackAlpha(), 0);
    RunSeconds(20);
    EXPECT_EQ(completions, 1) << "the film's own end never runs";
}

TEST_F(CrateFilm, TheBackdropTakesTheRaritysTintOnACopyOfItsOwn) {
    const auto shared = film->Owner().Find("Backdrop")->Get<MeshRenderer>()->material;
    Play();
    const auto* row = CConfigStatic::Vehicles().GetVehicle(wonVehicle);
    const Color tint = CResources::Instance()->Rarity().GetConfig(row->Rarity)->RarityColorSkyBox();
    const auto& material = film->Owner().Find("Backdrop")->Get<MeshRenderer>()->material;
    EXPECT_EQ(material, shared) << "the copy was made once, as the set came up";
    EXPECT_NE(material, Load<Material>("crates.film.backdrop")) << "the content's material stays as it is";
    EXPECT_EQ(material->Get(CCrateOpeningShowcaseManager::TintColor), ShaderValues::Entry(tint.ToVector()));
}

TEST_F(CrateFilm, LeavingTheModeDuringTheFilmGivesTheCameraBackAndClearsTheScreen) {
    Play();
    RunSeconds(1.5f);
    ASSERT_TRUE(film->HoldsCamera());
    stageNode.SetActive(false);
    EXPECT_EQ(cameraNode.Parent(), &holder);
    EXPECT_EQ(BlackAlpha(), 0);
    EXPECT_FALSE(overlay->IsVehicleShown());
    stageNode.SetActive(true);
    RunSeconds(10);
    EXPECT_EQ(completions, 0) << "a film cut off by the mode's end completes nothing";
}

/// The film within a visit that hands one vehicle over: the states, the film and the real showcase menu.
class CrateFilmVisit : public CrateFilm {
protected:
    CrateFilmVisit() {
        Container& services = container;
        services.Bind<CCrateOpeningManager>(*manager);
        services.Bind<CPlayerDataProgressManager>(client.managers.progress);
        services.Bind<CPlayerDataVehiclesManager>(client.managers.vehicles);
        showcase = &Instantiate(Load<Prefab>("ShowcaseVehicleMenu")->Root(), &canvasNode, &services)
                        .Require<CMenuShowcaseVehicle>();
        showcase->Init(menuManager);
        menus.showcase = showcase;
        Node::Create("VehicleWheel", &stageNode).Add<CFilmWheel>();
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
    manager->OnGameModeEnabled(std::make_shared<CGameModeDataCrateOpening>(wonVehicle, ERegion::Region1,
                                                                           Unowned([this] { ++collected; }), false));
    RunSeconds(2);
    EXPECT_TRUE(film->IsPlaying()) << "a vehicle that the player lacks gets its film";
    Shot("CrateFilmZoomIn");
    RunSeconds(20);
    ASSERT_FALSE(film->IsPlaying());
    ASSERT_EQ(menus.showcasesOpened, 1);
    EXPECT_FALSE(client.managers.vehicles.ContainsVehicle(wonVehicle)) << "the film claims nothing";
    EXPECT_EQ(collected, 0);
    EXPECT_TRUE(showcase->IsNewShown());
    EXPECT_EQ(showcase->RewardText(), "Calypso");
    Shot("CrateShowcaseVehicle");

    showcase->OnClaimButtonClick();
    showcase->OnClaimButtonClick();  // a second tap while the first is under way
    EXPECT_TRUE(client.managers.vehicles.ContainsVehicle(wonVehicle));
    EXPECT_EQ(collected, 1);
    EXPECT_FALSE(showcase->CanBeClosedByEscape()) << "busy until it has closed";
    RunSeconds(1);
    EXPECT_EQ(collected, 1);
}

TEST_F(CrateFilmVisit, WithoutABackButtonTheBackKeyClaims) {
    auto data = std::make_shared<CGameModeDataCrateOpening>(wonVehicle, ERegion::Region1,
                                                            Unowned([this] { ++collected; }), false);
    manager->OnGameModeEnabled(data);
    RunSeconds(20);
    ASSERT_EQ(menus.showcasesOpened, 1);
    EXPECT_FALSE(showcase->IsBackShown());
    EXPECT_TRUE(showcase->CanBeClosedByEscape());
    EXPECT_EQ(collected, 1);
}

TEST_F(CrateFilmVisit, AShowcaseOnlyOpeningHidesTheClaimAndOffersBackWithoutTheSticker) {
    auto data = std::make_shared<CGameModeDataCrateOpening>(wonVehicle, ERegion::Region1, nullptr, false);
    data->SetShowcaseOnly(false);
    manager->OnGameModeEnabled(data);
    RunSeconds(3);
    EXPECT_FALSE(film->IsPlaying()) << "only a vehicle newly won gets the film";
    ASSERT_EQ(menus.showcasesOpened, 1);
    EXPECT_TRUE(showcase->IsBackShown());
    EXPECT_FALSE(showcase->IsNewShown());
    Shot("CrateShowcaseOnly");
}

}  // namespace
}  // namespace Brinmoor::Testing
