/// The factory menu in the real game against its own server, opened through the city's menu manager as the city's
/// buildings will open it: the strip and its swipes at level 4, the recipes listed at levels 3, 40 and 64, the open
/// paths, the tooltips of a locked factory and a locked recipe, and what waits for the end of the opening.
#include "game/core/resources/CTranslationLibrary.h"
#include "game/core/root/CPlayerData.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/production/ui/menu/CUiMenuFactory.h"
#include "game/production/ui/menu/CUiMenuFactoryFactoryButtons.h"
#include "game/production/ui/menu/CUiMenuFactoryMaterialsPanel.h"
#include "game/production/ui/menu/CUiMenuFactoryRequiredMaterialsPanel.h"
#include "game/production/ui/menu/CUiMenuFactorySwipeController.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/ui/ScrollView.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticFactories.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using namespace ServerData;
using OrvelEngine::EMenuState;
using ::testing::ElementsAre;

constexpr Platform::Int2 size{1280, 720};
constexpr int menuId = int(ECityMenuId::Factories);
/// The middle of the factory area at 1280x720, where a swipe changes the factory.
constexpr int areaY = 475;

CMenuManagerCity& CityMenus() {
    const auto managers = Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CMenuManagerCity>();
    EXPECT_EQ(managers.size(), 1u);
    return *managers.front();
}

CUiMenuFactory* Menu() {
    return CityMenus().GetExistingMenu<CUiMenuFactory>(menuId);
}

/// A player of `preset`, at `level` (seen too) when it is given, in the city.
class FactoryMenuInTheGame : public ::testing::Test {
protected:
    void Start(std::string_view preset, std::optional<int> level = {}) {
        if (level) {
            Tools::Driver first({.dataFolder = folder.Path(), .size = size});
            ASSERT_TRUE(Testing::PlayIn(first, fmt::format("start {}\nquit\n", preset), size));
            Testing::ReachLevel(folder.Path(), *level, *level);
        }
        driver.emplace(Tools::DriveOptions{.dataFolder = folder.Path(), .size = size});
        ASSERT_TRUE(Play(fmt::format("start {}\nsee Fountain\nwait 1\n", level ? "" : preset)));
    }
    bool Play(std::string text) { return Testing::PlayIn(*driver, std::move(text), size); }

    void Open(EFactoryBuildingId factory) {
        CityMenus().Open<SOpenFactoryMenu>(factory, false, false);
        ASSERT_TRUE(Play("wait 1\n"));
        ASSERT_NE(Menu(), nullptr);
        ASSERT_EQ(Menu()->MenuState(), EMenuState::Opened);
        ASSERT_EQ(Menu()->CurrentActiveFactory(), factory);
    }
    void Close() {
        CityMenus().CloseMenu(menuId);
        ASSERT_TRUE(Play("wait 1\n"));
        ASSERT_EQ(Menu()->MenuState(), EMenuState::Closed);
    }
    /// Both copies, as an answer of the server would leave them.
    static void SetLevel(int level) {
        CPlayerDataProgress& progress = CBaseGame::Instance()->GetPlayerDataInternal()->Progress();
        progress.Level.LocalValue = progress.Level.ServerValue = level;
    }

    static std::vector<EFactoryBuildingId> Strip() {
        std::vector<EFactoryBuildingId> shown;
        for (const CUiMenuFactoryFactoryButton* button : Buttons().ShownButtons())
            shown.push_back(button->FactoryId());
        return shown;
    }
    static CUiMenuFactoryFactoryButtons& Buttons() {
        return *Menu()->Owner().GetAllInChildren<CUiMenuFactoryFactoryButtons>().front();
    }
    static CUiMenuFactoryMaterialsPanel& Panel() {
        return *Menu()->Owner().GetAllInChildren<CUiMenuFactoryMaterialsPanel>().front();
    }

    const ::Testing::TemporaryFolder folder;
    std::optional<Tools::Driver> driver;
};

// A swipe to the left goes back in unlock order, one to the right forward, each round the ends and past the locked.
TEST(FactoryMenuSwipe, ASwipeSkipsTheLockedFactoriesRoundTheEnds) {
    struct Case {
        EFactoryBuildingId shown;
        bool towardsPrevious;
        int seenLevel;
        EFactoryBuildingId target;
    };
    const Case cases[] = {
        {EFactoryBuildingId::ForgeFactory, false, 4, EFactoryBuildingId::SmeltFactory},  // next is locked
        {EFactoryBuildingId::SmeltFactory, true, 4, EFactoryBuildingId::ForgeFactory},   // previous is Textile
        {EFactoryBuildingId::SmeltFactory, false, 4, EFactoryBuildingId::ForgeFactory},
        {EFactoryBuildingId::ForgeFactory, true, 4, EFactoryBuildingId::SmeltFactory},
        {EFactoryBuildingId::SmeltFactory, false, 3, EFactoryBuildingId::SmeltFactory},  // the only one
        {EFactoryBuildingId::SmeltFactory, true, 3, EFactoryBuildingId::SmeltFactory},
        {EFactoryBuildingId::TextileFactory, false, 400, EFactoryBuildingId::SmeltFactory},  // round the last
        {EFactoryBuildingId::SmeltFactory, true, 400, EFactoryBuildingId::TextileFactory},
        {EFactoryBuildingId::MailFactory, false, 100, EFactoryBuildingId::SmeltFactory},  // Food waits for 130
    };
    for (const Case& c : cases)
        EXPECT_EQ(CUiMenuFactorySwipeController::Target(c.shown, c.towardsPrevious, c.seenLevel), c.target)
            << EnumName(c.shown) << (c.towardsPrevious ? " back" : " on") << " at " << c.seenLevel;
}

TEST_F(FactoryMenuInTheGame, AtLevelFourTheStripShowsTwoFactoriesAndTheNextAndSwipesGoRoundBetweenThem) {
    Start("level5", 4);
    Open(EFactoryBuildingId::ForgeFactory);
    EXPECT_THAT(Strip(), ElementsAre(EFactoryBuildingId::SmeltFactory, EFactoryBuildingId::ForgeFactory,
                                     EFactoryBuildingId::ChemicalFactory));
    const auto& buttons = Buttons().ShownButtons();
    EXPECT_TRUE(buttons[0]->IsUnlocked() && buttons[1]->IsUnlocked());
    EXPECT_FALSE(buttons[2]->IsUnlocked());
    EXPECT_FALSE(buttons[0]->IsSelected());
    EXPECT_TRUE(buttons[1]->IsSelected());

    // From the forge forward: the chemical plant is locked, so round to the smelter.
    ASSERT_TRUE(Play(fmt::format("drag 700,{0} 1000,{0}\nwait 1\n", areaY)));
    EXPECT_EQ(Menu()->CurrentActiveFactory(), EFactoryBuildingId::SmeltFactory);
    EXPECT_TRUE(Buttons().ShownButtons()[0]->IsSelected());
    // From the smelter back: the textile mill, the last, is locked, so to the last one open at level 4.
    ASSERT_TRUE(Play(fmt::format("drag 1000,{0} 700,{0}\nwait 1\n", areaY)));
    EXPECT_EQ(Menu()->CurrentActiveFactory(), EFactoryBuildingId::ForgeFactory);

    // The locked button tells when it opens and changes nothing.
    ASSERT_TRUE(Play("tap \"Level 20\"\nsee \"The Chemical plant opens at level 20.\"\nwait 0.5\n"));
    EXPECT_EQ(Menu()->CurrentActiveFactory(), EFactoryBuildingId::ForgeFactory);
}

// Listed are the recipes up to five levels ahead, from level 48 on up to an eighth of the level ahead; those above the
// player's level are locked.
TEST_F(FactoryMenuInTheGame, TheRecipesReachFiveLevelsAheadOrAnEighthOfTheLevel) {
    Start("level30");
    struct Case {
        int level;
        int listedUpTo;
    };
    for (const Case c : {Case{3, 8}, Case{40, 45}, Case{64, 72}}) {
        SetLevel(c.level);
        for (const EFactoryBuildingId factory :
             {EFactoryBuildingId::SmeltFactory, EFactoryBuildingId::ChemicalFactory, EFactoryBuildingId::WoodFactory}) {
            Open(factory);
            std::vector<std::pair<EMaterialId, bool>> expected, shown;
            for (const auto* recipe : CConfigStatic::Factories().GetFactory(factory)->GetAllFactoryMaterials())
                if (recipe->UnlockLevel() <= c.listedUpTo)
                    expected.emplace_back(recipe->Id, recipe->UnlockLevel() > c.level);
            for (const CMaterialRecord& record : Panel().Cards())
                shown.emplace_back(record.Material->MaterialId(), record.Material->IsLocked());
            EXPECT_EQ(shown, expected) << EnumName(factory) << " at level " << c.level;
            Close();
        }
    }
}

// Open again on the shown factory, the list stays as it is, with its selection and its scroll; closed and opened
// again, the same factory counts as a new one, and the list starts afresh at its top.
TEST_F(FactoryMenuInTheGame, OpeningTheShownFactoryKeepsTheListAndAReopeningRebuildsIt) {
    Start("level30");
    SetLevel(100);  // so that the chemical plant lists all its recipes, more than its view shows
    constexpr EFactoryBuildingId chemical = EFactoryBuildingId::ChemicalFactory;
    Open(chemical);
    Platform::ScrollView& list = Panel().Owner().Require<Platform::ScrollView>();
    CUiMenuFactoryMaterial& first = *Panel().Cards()[0].Material;
    first.ActivateMaterialSelection();
    ASSERT_TRUE(Play("wait 0.5\n"));
    ASSERT_TRUE(first.IsConfirmButtonShown());
    ASSERT_EQ(Panel().RequiredMaterialsPanel().ParentMaterialButton(), &first);
    list.SetVerticalNormalizedPosition(0);
    ASSERT_TRUE(Play("wait 0.5\n"));
    ASSERT_LT(list.VerticalNormalizedPosition(), 0.05f) << "the list is longer than its view";

    CityMenus().Open<SOpenFactoryMenu>(chemical, false, false);
    ASSERT_TRUE(Play("wait 0.5\n"));
    EXPECT_EQ(Menu()->MenuState(), EMenuState::Opened);
    EXPECT_TRUE(first.IsConfirmButtonShown()) << "the same factory again keeps the list";
    EXPECT_EQ(Panel().RequiredMaterialsPanel().ParentMaterialButton(), &first);
    EXPECT_LT(list.VerticalNormalizedPosition(), 0.05f) << "and where it was scrolled to";

    Close();
    EXPECT_EQ(Menu()->CurrentActiveFactory(), EFactoryBuildingId::None) << "a closed menu shows no factory";
    EXPECT_LT(list.VerticalNormalizedPosition(), 0.05f) << "closing alone moves nothing";
    Open(chemical);
    EXPECT_GT(list.VerticalNormalizedPosition(), 0.95f) << "a reopening counts as a new factory";
    for (const CMaterialRecord& record : Panel().Cards())
        EXPECT_FALSE(record.Material->IsConfirmButtonShown());
    EXPECT_EQ(Panel().RequiredMaterialsPanel().ParentMaterialButton(), nullptr);
}

// A recipe above the player's level says when it opens, and nothing is selected.
TEST_F(FactoryMenuInTheGame, ALockedRecipeSaysAtWhichLevelItOpens) {
    // A factory that lists a recipe of the next few levels at level 4.
    EFactoryBuildingId factory = EFactoryBuildingId::None;
    for (const EFactoryBuildingId candidate : CConfigStatic::Factories().GetAllFactories())
        for (const auto* recipe : CConfigStatic::Factories().GetFactory(candidate)->GetAllFactoryMaterials())
            if (factory == EFactoryBuildingId::None && recipe->UnlockLevel() > 4 && recipe->UnlockLevel() <= 9)
                factory = candidate;
    ASSERT_NE(factory, EFactoryBuildingId::None);
    Start("level5", 4);
    Open(factory);
    CUiMenuFactoryMaterial* locked = nullptr;
    for (const CMaterialRecord& record : Panel().Cards())
        if (record.Material->IsLocked())
            locked = record.Material;
    ASSERT_NE(locked, nullptr);
    const int opensAt =
        CConfigStatic::Factories().GetFactory(factory)->GetFactoryMaterial(locked->MaterialId())->UnlockLevel();
    const std::string name =
        CTranslationLibrary::GetTranslationText(ETranslationLibraryVariable::MaterialName, locked->MaterialId())
            .value_or("");
    locked->button_ClickOnMaterial();
    EXPECT_TRUE(Play(fmt::format("see \"The {} opens at level {}.\"\n", name, opensAt)));
    EXPECT_FALSE(locked->IsConfirmButtonShown());
    EXPECT_EQ(Panel().RequiredMaterialsPanel().ParentMaterialButton(), nullptr);
}

// The city-building tutorial keeps a player above level 11 out of the factories until it is done.
TEST_F(FactoryMenuInTheGame, TheCityTutorialHoldsAPlayerAboveLevelElevenOutOfTheFactories) {
    Start("level12");
    CPlayerDataProgress& progress = CBaseGame::Instance()->GetPlayerDataInternal()->Progress();
    progress.TutorialStateCityBuilding = ETutorialStateCityBuilding::Started;
    CityMenus().Open<SOpenFactoryMenu>(EFactoryBuildingId::SmeltFactory, false, false);
    ASSERT_TRUE(Play("wait 1\n"));
    EXPECT_FALSE(CityMenus().IsMenuActive(menuId)) << "at level 12";

    progress.LastSeenLevel.LocalValue = progress.LastSeenLevel.ServerValue = 11;
    Open(EFactoryBuildingId::SmeltFactory);
    Close();
    progress.LastSeenLevel.LocalValue = progress.LastSeenLevel.ServerValue = 12;
    progress.TutorialStateCityBuilding = ETutorialStateCityBuilding::Done;
    Open(EFactoryBuildingId::SmeltFactory);
}

// What is asked for while the menu opens waits for the end of the opening, and runs once; once open, at once.
TEST_F(FactoryMenuInTheGame, WhatWaitsForTheOpeningRunsOnceWhenItEnds) {
    Start("level12");
    int runs = 0;
    CityMenus().Open<SOpenFactoryMenu>(EFactoryBuildingId::SmeltFactory, true, false);
    CUiMenuFactory* menu = Menu();
    ASSERT_NE(menu, nullptr);
    menu->RunWhenOpened({menu, [&runs] { ++runs; }});
    EXPECT_EQ(runs, 0);
    bool ranBeforeTheEnd = false;
    menu->OnMenuOpenStart.AddListener(menu, [&](OrvelEngine::CMenuBase&) { ranBeforeTheEnd = runs > 0; });
    ASSERT_TRUE(Play("wait 1\n"));
    ASSERT_EQ(menu->MenuState(), EMenuState::Opened);
    EXPECT_FALSE(ranBeforeTheEnd);
    EXPECT_EQ(runs, 1);
    ASSERT_TRUE(Play("wait 1\n"));
    EXPECT_EQ(runs, 1) << "once";
    menu->RunWhenOpened({menu, [&runs] { ++runs; }});
    EXPECT_EQ(runs, 2) << "at once while open";
}

}  // namespace
}  // namespace Brinmoor
