/// The city's industrial zone in the real game: which plots hold a factory and which a construction site at a
/// player's level, the factories' tags, their machines across a visit to the map, and the walk to a factory, which
/// must leave the input free however it ends.
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CMovement.h"
#include "game/core/camera/CUiInputBlocker.h"
#include "game/core/resources/CConfigBuildings.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CGameLaunch.h"
#include "game/core/scene/CUiLoadingScreen.h"
#include "game/core/ui/CCityCollisionDetection.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/production/model/CPlayerDataFactoriesManager.h"
#include "game/production/scene/CFactoryBuilding.h"
#include "game/production/scene/CFactoryNameTagManager.h"
#include "game/production/scene/CIndustrialZoneController.h"
#include "game/production/ui/menu/CUiMenuFactory.h"
#include "game/production/ui/menu/CUiMenuFactoryMaterialsPanel.h"
#include "game/ui/nametags/CUiNameTagFactory.h"
#include "game/ui/nametags/CUiNameTagItems.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "game/ui/tutorial/CGoToController.h"
#include "game/ui/widgets/toasts/CUiToastManager.h"
#include "platform/motion/ClipPlayer.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticFactories.h"
#include "tests/game/core/scene/GameRun.h"
#include "tests/support/LogCapture.h"

#include <glm/geometric.hpp>

namespace Brinmoor::Testing {
namespace {

using Platform::Vec3;
using ServerData::EFactoryBuildingId;
using ServerData::EMaterialId;

class IndustrialZoneInTheGame : public GameRun {
protected:
    /// The game of the preset, shown in the city.
    bool EnterCity(const std::string& preset) {
        if (!StartReadyGame(preset))
            return false;
        modes = FindFirst<CGameModeManager>();
        modes->LoadGameMode(EGameMode::City, nullptr);
        return ShowsCity();
    }

    /// The game of the preset as it starts, in the city, with no visit to the map first.
    bool StartInCity(const std::string& preset) {
        StartServer();
        Launch(preset);
        return ShowsCity();
    }

    /// Runs until the city is shown and ready, and finds its zone and tags.
    bool ShowsCity() {
        if (!RunUntil([&] {
                modes = FindFirst<CGameModeManager>();
                return modes && modes->ActiveGameMode() == EGameMode::City && IsGameReady();
            }))
            return false;
        zone = FindFirst<CIndustrialZoneController>();
        tags = FindFirst<CFactoryNameTagManager>();
        cityTags = FindFirst<CUiNameTagManagerCity>();
        return zone && tags && cityTags;
    }

    bool SwitchTo(EGameMode mode) {
        if (mode == EGameMode::World)
            modes->LoadGameMode(mode, std::make_shared<CGameModeDataWorld>());
        else
            modes->LoadGameMode(mode, nullptr);
        return RunUntil([&] { return modes->ActiveGameMode() == mode && IsGameReady(); });
    }

    static CMovement* CityCamera() {
        for (CMovement* movement :
             Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CMovement>(Platform::Search::IncludeInactive))
            if (movement->gameMode == EGameMode::City)
                return movement;
        return nullptr;
    }

    /// Nothing of the walk holds the HUD, the city's taps, its tags or its camera.
    bool IsInputFree() const {
        const auto* blocker = FindFirst<CUiInputBlocker>();
        const auto* taps = FindFirst<CCityCollisionDetection>();
        const auto* camera = CityCamera();
        return !zone->IsProcessingAction() && blocker && !blocker->InputIsLocked() && taps && taps->IsEnabled() &&
               cityTags->ButtonsEnabled() && camera && !camera->IsInputLocked();
    }

    static CUiMenuFactory* FactoryMenu() {
        return FindFirst<CMenuManagerCity>()->GetExistingMenu<CUiMenuFactory>(int(ECityMenuId::Factories));
    }

    static bool ShowsFactory(EFactoryBuildingId factory) {
        const CUiMenuFactory* const menu = FactoryMenu();
        return menu && menu->MenuState() == OrvelEngine::EMenuState::Opened && menu->CurrentActiveFactory() == factory;
    }

    /// The factory menu is open on the factory, with the material's card chosen and its make button out.
    static bool ShowsFactoryWithMaterial(EFactoryBuildingId factory, EMaterialId material) {
        if (!ShowsFactory(factory))
            return false;
        const CUiMenuFactory* const menu = FactoryMenu();
        for (const auto& card : menu->Owner().GetAllInChildren<CUiMenuFactoryMaterialsPanel>().front()->Cards())
            if (card.Material->MaterialId() == material)
                return card.Material->IsConfirmButtonShown();
        return false;
    }

    /// The camera looks at the factory, seen from above.
    bool CameraIsOver(EFactoryBuildingId factory) const {
        const Vec3 at = zone->GetFactoryPosition(factory);
        const Vec3 target = CityCamera()->TargetPosition();
        return at != Vec3(0) && glm::distance(Vec3(target.x, 0, target.z), Vec3(at.x, 0, at.z)) < 1.0f;
    }

    CUiNameTagFactory* TagOf(EFactoryBuildingId factory) const {
        const auto entry = tags->FactoryData().find(factory);
        if (entry == tags->FactoryData().end() || !entry->second.NameTagId)
            return nullptr;
        return dynamic_cast<CUiNameTagFactory*>(cityTags->GetNameTag(*entry->second.NameTagId));
    }

    CGameModeManager* modes = nullptr;
    CIndustrialZoneController* zone = nullptr;
    CFactoryNameTagManager* tags = nullptr;
    CUiNameTagManagerCity* cityTags = nullptr;
};

class IndustrialZoneAtLevel : public IndustrialZoneInTheGame, public testing::WithParamInterface<std::string> {};

/// Every plot holds one thing: its factory's building, with the factory's tag, from the level that the player has
/// seen; else a construction site of that factory.
TEST_P(IndustrialZoneAtLevel, EachPlotHoldsItsFactoryFromTheSeenLevelAndElseItsSite) {
    ASSERT_TRUE(EnterCity(GetParam()));
    const int level = zone->LastSeenLevel();
    EXPECT_EQ(level, GetParam() == "level350" ? 350 : GetParam() == "level30" ? 30 : 1);
    int standing = 0;
    for (const CFactorySlot& slot : zone->factorySpots->factoryPositions) {
        const EFactoryBuildingId factory = CFactorySpots::GetFactory(slot.FactorySlot);
        SCOPED_TRACE(Platform::EnumName(factory));
        ASSERT_NE(factory, EFactoryBuildingId::None);
        const bool unlocked = ServerData::CConfigStatic::Factories().GetFactory(factory)->UnlockLevel <= level;
        const auto building = zone->SpawnedFactories().find(factory);
        const auto site = zone->SpawnedConstructionSites().find(slot.FactorySlot);
        EXPECT_EQ(building != zone->SpawnedFactories().end(), unlocked);
        EXPECT_EQ(site != zone->SpawnedConstructionSites().end(), !unlocked);
        EXPECT_EQ(slot.IsUsed, unlocked);
        const CFactoryBuildingController* standingThere = unlocked ? building->second.Get()
                                                          : site != zone->SpawnedConstructionSites().end()
                                                              ? site->second.Get()
                                                              : nullptr;
        ASSERT_NE(standingThere, nullptr);
        EXPECT_EQ(standingThere->FactoryBuildingId(), factory);
        EXPECT_EQ(standingThere->IsConstructionSite(), !unlocked);
        EXPECT_LT(glm::distance(standingThere->Owner().Position(), slot.Position->Position()), 0.01f);
        EXPECT_EQ(TagOf(factory) != nullptr, unlocked);
        standing += unlocked;
    }
    EXPECT_EQ(int(tags->FactoryData().size()), standing);
    // Leaving the city takes the tags away, and coming back brings them again.
    ASSERT_TRUE(SwitchTo(EGameMode::World));
    for (const auto& [factory, entry] : tags->FactoryData())
        EXPECT_FALSE(entry.NameTagId);
    ASSERT_TRUE(SwitchTo(EGameMode::City));
    for (const auto& [factory, entry] : tags->FactoryData())
        EXPECT_TRUE(TagOf(factory));
}

INSTANTIATE_TEST_SUITE_P(Presets, IndustrialZoneAtLevel, testing::Values("new", "level30", "level350"));

/// The real tag shows the factory's picture, a slot for each of up to four materials with its count, the warning on
/// the first while production is blocked, and the time left; a tap asks for the factory's menu.
TEST_F(IndustrialZoneInTheGame, TheTagShowsItsFactoryAndUpToFourSlots) {
    ASSERT_TRUE(EnterCity("level30"));
    CUiNameTagFactory* const tag = TagOf(EFactoryBuildingId::SmeltFactory);
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->icon->GetSprite(),
              CResources::Instance()->Factories().GetConfig(EFactoryBuildingId::SmeltFactory)->FactoryIcon());

    using enum EMaterialId;
    CNameTagDataFactory record;
    record.SetFactoryBuildingId(EFactoryBuildingId::SmeltFactory)
        .SetMaterialData(std::vector<CFactoryMaterialData>{{Steel, 1}, {IronOre, 2}, {Coal, 3}, {Sulfur, 1}, {Wood, 1}})
        .SetCompleteAmount(0.01f)
        .SetRemainingTime(90)
        .SetWorldPosition(tag->WorldPosition());
    tag->UpdateData(record);
    const std::vector<CUiNameTagItemFactory*>& items = tag->Items();
    ASSERT_EQ(items.size(), 4u);
    for (CUiNameTagItemFactory* item : items)
        EXPECT_TRUE(item->IsActive());
    EXPECT_EQ(tag->itemRoot->SizeDelta().x, 4 * CUiNameTagFactory::ItemWidth);
    EXPECT_EQ(items[0]->Material(), Steel);
    EXPECT_EQ(items[3]->Material(), Sulfur);
    EXPECT_EQ(items[0]->ElementText()->GetText(), "");
    EXPECT_EQ(items[1]->ElementText()->GetText(), "x2");
    EXPECT_EQ(items[2]->ElementText()->GetText(), "x3");
    EXPECT_FLOAT_EQ(items[0]->fillImage->FillAmount(), 0.025f);
    EXPECT_FALSE(items[0]->Warning());

    // Blocked: the warning shows and the fill keeps the colour of production, however full.
    record.SetMaterialData(std::nullopt).SetBlockedProduction(true).SetCompleteAmount(1).SetRemainingTime(0);
    tag->UpdateData(record);
    EXPECT_TRUE(items[0]->Warning());
    EXPECT_EQ(items[0]->fillImage->FillAmount(), 1);
    EXPECT_EQ(items[0]->fillImage->GetColor(), CUiNameTagItemBase::ProcessingColor);

    // A shorter list with the same time left: one slot, full again, and the time as it was.
    record.SetMaterialData(std::vector<CFactoryMaterialData>{{Steel, 1}}).SetBlockedProduction(false);
    tag->UpdateData(record);
    EXPECT_TRUE(items[0]->IsActive());
    EXPECT_FALSE(items[1]->IsActive());
    EXPECT_EQ(tag->itemRoot->SizeDelta().x, CUiNameTagFactory::ItemWidth);
    EXPECT_EQ(items[0]->fillImage->GetColor(), CUiNameTagItemBase::CompletedColor);

    tag->OnButtonClick();
    EXPECT_TRUE(RunUntil([] { return ShowsFactory(EFactoryBuildingId::SmeltFactory); }, 5));
}

/// The machines run while the factory makes something and the city is shown; the map stops them.
TEST_F(IndustrialZoneInTheGame, LeavingTheCityStopsTheMachinesAndComingBackRestartsThem) {
    ASSERT_TRUE(EnterCity("level30"));
    CPlayerDataFactoriesManager& factories = zone->PlayerDataFactoriesManager();
    // A standing factory, idle, with a recipe whose materials are in the warehouse.
    CPlayerDataFactoryDecorator* chosen = nullptr;
    CFactoryBuildingAnimationController* machines = nullptr;
    for (const auto& [id, building] : zone->SpawnedFactories()) {
        CPlayerDataFactoryDecorator& factory = factories.GetFactory(id);
        ASSERT_NE(building->AnimationController(), nullptr);
        EXPECT_EQ(building->AnimationController()->IsActive(), factory.IsMaterialInProcess());
        for (const auto* recipe : ServerData::CConfigStatic::Factories().GetFactory(id)->GetAllFactoryMaterials())
            if (!chosen && !factory.IsAnythingInQueue() &&
                factories.IsFactoryMaterialReadyToMake(factory, recipe->Id) == EFactoryErrorState::EverythingOk &&
                factories.RequestFactoryMakeMaterial(factory, recipe->Id) == EFactoryErrorState::EverythingOk) {
                chosen = &factory;
                machines = building->AnimationController();
            }
    }
    ASSERT_NE(chosen, nullptr);
    ASSERT_FALSE(machines->animations.empty());
    ASSERT_FALSE(machines->particleSystems.empty());
    RunSeconds(1);
    ASSERT_TRUE(chosen->IsMaterialInProcess());
    EXPECT_TRUE(machines->IsActive());
    EXPECT_TRUE(machines->particleSystems.front()->IsEmitting());
    EXPECT_TRUE(machines->animations.front()->IsPlaying());

    ASSERT_TRUE(SwitchTo(EGameMode::World));
    EXPECT_FALSE(machines->IsActive());
    EXPECT_FALSE(machines->particleSystems.front()->IsEmitting());
    EXPECT_FALSE(machines->animations.front()->IsPlaying());
    ASSERT_TRUE(SwitchTo(EGameMode::City));
    EXPECT_TRUE(machines->IsActive());
    EXPECT_TRUE(machines->particleSystems.front()->IsEmitting());
}

/// A production that ends while the map is shown brings a toast; its tap takes the player into the city, over that
/// factory, and asks for its menu, the input free afterwards.
TEST_F(IndustrialZoneInTheGame, TheToastOfAProductionThatEndsOnTheMapLeadsToItsFactory) {
    ASSERT_TRUE(EnterCity("level30"));
    CPlayerDataFactoriesManager& factories = zone->PlayerDataFactoriesManager();
    // The quickest recipe that a standing, idle factory can make now.
    CPlayerDataFactoryDecorator* chosen = nullptr;
    EMaterialId quickest = EMaterialId::None;
    int64_t shortest = 0;
    for (const auto& [id, building] : zone->SpawnedFactories())
        for (const auto* recipe : ServerData::CConfigStatic::Factories().GetFactory(id)->GetAllFactoryMaterials())
            if (CPlayerDataFactoryDecorator& factory = factories.GetFactory(id);
                !factory.IsAnythingInQueue() &&
                factories.IsFactoryMaterialReadyToMake(factory, recipe->Id) == EFactoryErrorState::EverythingOk &&
                (!chosen || recipe->ProductionTime < shortest)) {
                chosen = &factory;
                quickest = recipe->Id;
                shortest = recipe->ProductionTime;
            }
    ASSERT_NE(chosen, nullptr);
    ASSERT_EQ(factories.RequestFactoryMakeMaterial(*chosen, quickest), EFactoryErrorState::EverythingOk);
    const EFactoryBuildingId factory = chosen->BuildingId();
    ASSERT_TRUE(SwitchTo(EGameMode::World));
    const auto* toasts = FindFirst<CUiToastManager>();
    ASSERT_TRUE(RunUntil([&] { return toasts->ShownCount() == 1; }, double(chosen->RemainingTime() + 10)));
    RunSeconds(1);
    ASSERT_TRUE(TapText("Ready at the factory"));
    ASSERT_TRUE(RunUntil([&] { return modes->ActiveGameMode() == EGameMode::City && IsGameReady(); }));
    ASSERT_TRUE(RunUntil([&] { return !zone->IsProcessingAction(); }, 5));
    RunSeconds(1);
    EXPECT_TRUE(IsInputFree());
    const Vec3 target = CityCamera()->TargetPosition();
    const Vec3 place = zone->GetFactoryPosition(factory);
    EXPECT_LT(glm::distance(Vec3(target.x, 0, target.z), Vec3(place.x, 0, place.z)), 1.0f);
    EXPECT_TRUE(ShowsFactory(factory));
}

/// A factory whose building is missing from the content is reported, and still takes its plot: its site goes and the
/// factory counts as placed, with no building and no tag.
TEST_F(IndustrialZoneInTheGame, AFactoryWithoutItsBuildingTakesItsPlotAllTheSame) {
    // The game starts in the city: the forge loses its building before the city first places its factories.
    StartServer();
    Launch("level30");
    std::shared_ptr<CConfigFactory> forge;
    ASSERT_TRUE(RunUntil([&] {
        forge = CResources::Instance()
                    ? CResources::Instance()->Factories().GetConfig(EFactoryBuildingId::ForgeFactory, false)
                    : nullptr;
        return forge != nullptr;
    }));
    const auto* const early = FindFirst<CIndustrialZoneController>();
    ASSERT_TRUE(!early || early->SpawnedFactories().empty()) << "the city placed its factories before the content";
    const SBundleLink building = std::exchange(forge->inGameBuilding, SBundleLink{});
    const struct SRestore {
        ~SRestore() { config.inGameBuilding = link; }
        CConfigFactory& config;
        SBundleLink link;
    } restore{*forge, building};
    ::Testing::LogCapture log;
    ASSERT_TRUE(ShowsCity());
    EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("Missing data from bundle for Factory")));
    const auto placed = zone->SpawnedFactories().find(EFactoryBuildingId::ForgeFactory);
    ASSERT_NE(placed, zone->SpawnedFactories().end());
    EXPECT_FALSE(placed->second);
    EXPECT_FALSE(zone->SpawnedConstructionSites().contains(forge->FactorySlot()));
    EXPECT_FALSE(TagOf(EFactoryBuildingId::ForgeFactory));
    // The others stand as ever.
    EXPECT_TRUE(zone->SpawnedFactories().at(EFactoryBuildingId::SmeltFactory));
}

/// A level claimed in the city puts the factory that it opens on its plot at once, in place of the site, with its tag.
TEST_F(IndustrialZoneInTheGame, ALevelUpInTheCityPutsItsFactoryOnItsSite) {
    // The claim waits at the start, in the city where the game begins.
    ASSERT_TRUE(StartInCity("chemical-ready"));
    ASSERT_EQ(zone->LastSeenLevel(), 19);
    EXPECT_TRUE(zone->SpawnedFactories().contains(EFactoryBuildingId::ForgeFactory));
    EXPECT_FALSE(zone->SpawnedFactories().contains(EFactoryBuildingId::ChemicalFactory));
    ASSERT_TRUE(zone->SpawnedConstructionSites().contains(EFactorySlot::UpperMiddleLeft));
    ASSERT_TRUE(RunUntil([] { return IsTextVisible("Claim"); }, 30));
    RunSeconds(1);
    ASSERT_TRUE(TapText("Claim"));
    ASSERT_TRUE(RunUntil([&] { return zone->SpawnedFactories().contains(EFactoryBuildingId::ChemicalFactory); }, 10));
    EXPECT_EQ(modes->ActiveGameMode(), EGameMode::City);
    EXPECT_FALSE(zone->SpawnedConstructionSites().contains(EFactorySlot::UpperMiddleLeft));
    EXPECT_TRUE(TagOf(EFactoryBuildingId::ChemicalFactory));
}

/// A request whose handler answers when the test says.
struct CWaitingRequest final : IGoToData {};
struct CWaitingHandler final : IGoToHandler {
    void ProcessAction(std::shared_ptr<const IGoToData>, Platform::Callback<EGoToActionSpecialResult> done) override {
        pending = std::move(done);
    }
    Platform::Callback<EGoToActionSpecialResult> pending;
};

/// A go-to request that runs in the city holds the city's taps and tags as well as its camera, and frees them with
/// its end, or when the city is left while it still runs.
TEST_F(IndustrialZoneInTheGame, AGoToRequestInTheCityHoldsItsTapsAndTagsUntilItEndsOrTheCityGoes) {
    ASSERT_TRUE(EnterCity("level30"));
    CGoToController* const goTo = FindFirst<CGoToController>();
    const auto* taps = FindFirst<CCityCollisionDetection>();
    ASSERT_TRUE(goTo && taps);
    auto owned = std::make_unique<CWaitingHandler>();
    CWaitingHandler& handler = *owned;
    goTo->AddHandler<CWaitingRequest>(std::move(owned));
    const auto held = [&] { return !taps->IsEnabled() && !cityTags->ButtonsEnabled(); };
    const auto free = [&] { return taps->IsEnabled() && cityTags->ButtonsEnabled(); };

    goTo->DoAction(std::make_shared<CWaitingRequest>());
    ASSERT_TRUE(goTo->IsProcessingAction());
    EXPECT_TRUE(held());
    handler.pending(EGoToActionSpecialResult::None);
    EXPECT_TRUE(free());

    goTo->DoAction(std::make_shared<CWaitingRequest>());
    EXPECT_TRUE(held());
    ASSERT_TRUE(SwitchTo(EGameMode::World));
    EXPECT_TRUE(free());
    handler.pending(EGoToActionSpecialResult::None);
    ASSERT_TRUE(SwitchTo(EGameMode::City));
    EXPECT_TRUE(free());
    EXPECT_TRUE(IsInputFree());
}

/// The walk closes the menus, moves the camera over the factory and asks for its menu; the input is free at its end,
/// when the menu is not there to open, and when the city is left half way.
TEST_F(IndustrialZoneInTheGame, TheWalkToAFactoryLeavesTheInputFreeHoweverItEnds) {
    ASSERT_TRUE(EnterCity("level30"));
    ASSERT_TRUE(IsInputFree());
    CMenuManagerGlobal* const menus = GlobalMenus();
    menus->OpenNeedMoreResources(EMaterialId::Steel, 5);
    RunSeconds(1);
    ASSERT_TRUE(menus->IsMenuActive(int(EGlobalMenuId::NeedMoreResources)));

    zone->GoToFactory(EFactoryBuildingId::SmeltFactory, EMaterialId::Steel);
    EXPECT_TRUE(zone->IsProcessingAction());
    EXPECT_FALSE(IsInputFree());
    RunSeconds(0.1);
    EXPECT_FALSE(IsInputFree());
    RunSeconds(1.5);
    EXPECT_TRUE(IsInputFree());
    EXPECT_FALSE(menus->IsMenuActive(int(EGlobalMenuId::NeedMoreResources)));
    EXPECT_TRUE(CameraIsOver(EFactoryBuildingId::SmeltFactory));
    EXPECT_TRUE(
        RunUntil([] { return ShowsFactoryWithMaterial(EFactoryBuildingId::SmeltFactory, EMaterialId::Steel); }, 5));

    // Left half way, the walk ends and lets go.
    FindFirst<CMenuManagerCity>()->KillAllMenus();
    RunSeconds(0.5);
    zone->GoToFactory(EFactoryBuildingId::SmeltFactory, EMaterialId::Steel);
    RunSeconds(0.1);
    ASSERT_TRUE(SwitchTo(EGameMode::World));
    EXPECT_TRUE(IsInputFree());
    ASSERT_TRUE(SwitchTo(EGameMode::City));
    EXPECT_TRUE(IsInputFree());
}

/// Coming into the city for a material puts the camera on its factory and opens the factory's menu with the material
/// chosen; a global menu that opened as the loading ended (a level-up, an offer) stays open, and nothing holds the
/// input.
TEST_F(IndustrialZoneInTheGame, EnteringTheCityForAMaterialOpensItsFactoryAndLeavesTheGlobalMenusOpen) {
    ASSERT_TRUE(EnterCity("level30"));
    ASSERT_TRUE(SwitchTo(EGameMode::World));
    auto data = std::make_shared<CGameModeDataCity>();
    data->SetFactoryMaterial(EMaterialId::Steel);
    modes->LoadGameMode(EGameMode::City, data);
    ASSERT_TRUE(RunUntil([&] { return modes->ActiveGameMode() == EGameMode::City; }));
    CUiLoadingScreen* const loading = FindFirst<CUiLoadingScreen>();
    ASSERT_TRUE(loading && loading->IsActive());
    // Queued after the city's own, so run before it.
    CMenuManagerGlobal* const menus = GlobalMenus();
    loading->AddActionToOneTimeExecuteOnLoadingDone(
        {loading, [menus] { menus->OpenNeedMoreResources(EMaterialId::Steel, 5); }});
    ASSERT_TRUE(RunUntil([&] { return IsGameReady(); }));
    EXPECT_TRUE(
        RunUntil([] { return ShowsFactoryWithMaterial(EFactoryBuildingId::SmeltFactory, EMaterialId::Steel); }, 5));
    EXPECT_TRUE(CameraIsOver(EFactoryBuildingId::SmeltFactory));
    RunSeconds(1);
    EXPECT_TRUE(menus->IsMenuActive(int(EGlobalMenuId::NeedMoreResources)));
    EXPECT_TRUE(IsInputFree());
}

}  // namespace
}  // namespace Brinmoor::Testing
