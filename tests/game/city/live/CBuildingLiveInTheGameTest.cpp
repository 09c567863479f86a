/// The building live view in the real game: opened by a mode change from the city, it shows the building's last
/// level on its stage in a ring of road, on the game camera, with the building's menu; its back button and the back
/// key lead back to the city as it was, with the camera, the buildings and the population as before, and the view
/// leaves nothing behind.
#include "engine/ui/CTranslation.h"
#include "game/city/live/CBuildingLiveModelManager.h"
#include "game/city/live/CBuildingLiveRoadBuilder.h"
#include "game/city/live/CBuildingLiveSceneController.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/ui/CBuildingItemStatRow.h"
#include "game/city/ui/live/CBuildingLiveMenu.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/resources/CResources.h"
#include "game/core/resources/CTranslationLibrary.h"
#include "game/core/scene/installers/CInstallerViews.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerBuildingLive.h"
#include "platform/input/Screen.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/city/CConfigStaticCityBuildingsLevel.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using namespace ServerData;
using Platform::Node;
using Platform::Search;

// Finds the first T in the loaded scenes, switched-off nodes included, or null when there is none.
// Because hidden objects count too, a null answer means the object is gone and not merely
// inactive, which the check after leaving the view relies on.
template <class T>
T* FindInScenes() {
    const auto found = Platform::Stage::Current().Get<Platform::Scenes>().FindAll<T>(Search::IncludeInactive);
    return found.empty() ? nullptr : found.front();
}

/// A row as the menu shows it.
struct SShownRow {
    EBuildingItemStatRow id;
    std::string primary;
    std::string secondary;
    bool divider;
    // Compares all four fields, so a row with the right text but a wrong divider still fails the
    // element matchers.
    bool operator==(const SShownRow&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print rows when a matcher
// fails, so it must stay in the namespace of SShownRow. The unit stands in quotes to make an empty
// one visible, and the last sign is "|" with a divider and "-" without.
void PrintTo(const SShownRow& row, std::ostream* out) {
    *out << EnumName(row.id) << " " << row.primary << " '" << row.secondary << "' " << (row.divider ? "|" : "-");
}

class BuildingLiveInTheGame : public ::testing::Test {
protected:
    void SetUp() override {
        // The driver is built here and not with the fixture because it takes the folder's path and
        // the size. A failed assertion in SetUp keeps the test body from running.
        driver.emplace(Tools::DriveOptions{.dataFolder = folder.Path(), .size = size});
        ASSERT_TRUE(Play("start level30\nsee Fountain\nwait 1\n"));
    }
    // Hands over the size member as it is at the moment of the call, so a script played from Shots
    // runs at the size being shot.
    bool Play(std::string text) { return Testing::PlayIn(*driver, std::move(text), size); }

    static CGameModeManager& Modes() { return Testing::Service<CGameModeManager>(); }
    static CPlayerDataCityManager& City() { return Testing::Service<CPlayerDataCityManager>(); }
    // Looked up afresh on each call and never kept, since the stage goes with each visit. It is
    // null while the city is shown.
    static CBuildingLiveModelManager* Stage() { return FindInScenes<CBuildingLiveModelManager>(); }
    // Null when the view's menu manager is not in the scenes. Open asserts that the menu is there,
    // so code that dereferences this must run after Open.
    static CBuildingLiveMenu* Menu() {
        CMenuManagerBuildingLive* const menus = FindInScenes<CMenuManagerBuildingLive>();
        return menus ? menus->GetExistingMenu<CBuildingLiveMenu>(int(EBuildingLiveMenuId::BuildingLive)) : nullptr;
    }

    /// The economy building that the city has most of.
    static ECityBuildingId MostBuilt() {
        ECityBuildingId most = ECityBuildingId::None;
        for (const auto& building : City().BuildingsList()) {
            const ECityBuildingId kind = building->Building->CityBuildingId;
            // The None test comes first, so the first economy kind is taken without asking for a
            // count of None. The comparison is strict, so a tie keeps the kind met earlier: with
            // counts 3, 5 and 5 the second kind wins. None comes back when the city has no economy
            // building.
            if (building->Building->Type() == ECityBuildingType::Economy &&
                (most == ECityBuildingId::None ||
                 City().GetBuildingBuiltCount(kind) > City().GetBuildingBuiltCount(most)))
                most = kind;
        }
        return most;
    }

    /// Opens the view as the offers' eyes do, and waits until its model stands and its menu is open.
    void Open(ECityBuildingId building) {
        Modes().LoadGameMode(EGameMode::BuildingLive, std::make_shared<CGameModeDataBuildingLive>(building));
        ASSERT_TRUE(Play("wait 3\n"));
        ASSERT_EQ(Modes().ActiveGameMode(), EGameMode::BuildingLive);
        // The null checks stand before the calls that go through the pointers. The ASSERT macros
        // return from the function on failure, which is why Open must return void.
        ASSERT_NE(Stage(), nullptr);
        ASSERT_NE(Stage()->InstantiatedBuildingModel(), nullptr) << "the model has come";
        ASSERT_NE(Menu(), nullptr);
        ASSERT_EQ(Menu()->MenuState(), OrvelEngine::EMenuState::Opened);
    }

    // Reads the rows from the nodes themselves, top to bottom, so the tests compare what is laid
    // out and not the menu's own record of it.
    static std::vector<SShownRow> Rows() {
        std::vector<std::pair<float, SShownRow>> placed;
        for (const CBuildingItemStatRow* row :
             Menu()->Owner().GetAllInChildren<CBuildingItemStatRow>(Search::IncludeInactive)) {
            // The search also yields inactive rows, and those are not shown to the player. Without
            // this skip they would be counted and would upset the spacing check.
            if (!row->Owner().IsActive())
                continue;
            // A row may lack a divider or a unit: a missing unit reads as an empty string, and a
            // missing or inactive divider as none. The "Value" node is required of each row.
            const Node* divider = row->Owner().Find("Divider");
            const Node* unit = row->Owner().Find("Unit");
            // Local y falls going down the menu, so its negation grows. Rows at -10, -82 and -154
            // get the keys 10, 82 and 154, and an ascending sort puts the top one first.
            placed.emplace_back(-row->Owner().LocalPosition().y,
                                SShownRow{row->Id(), row->Owner().Find("Value")->Require<Platform::Text>().GetText(),
                                          unit ? unit->Require<Platform::Text>().GetText() : std::string(),
                                          divider && divider->IsActive()});
        }
        // Sorts by position alone through the projection. SShownRow has equality but no ordering,
        // so whole pairs could not be compared here.
        std::ranges::sort(placed, {}, &std::pair<float, SShownRow>::first);
        std::vector<SShownRow> rows;
        for (size_t i = 0; i < placed.size(); ++i) {
            // The first row has no neighbour above to measure from. EXPECT is used because an
            // ASSERT cannot return from a function that yields a value.
            if (i > 0)
                EXPECT_NEAR(placed[i].first - placed[i - 1].first, 72, 0.01f) << "one slot below the one before";
            rows.push_back(placed[i].second);
        }
        return rows;
    }

    /// With BRINMOOR_SHOTS set, the frame at each of the sizes that the screens must hold at.
    void Shots(const std::string& name) {
        if (!std::getenv("BRINMOOR_SHOTS"))
            return;
        const Platform::Int2 shown = size;
        for (const Platform::Int2 at :
             {Platform::Int2(1280, 720), Platform::Int2(2400, 1080), Platform::Int2(1024, 768)}) {
            // Both must change together: the member is what Play passes on, and the Screen is what
            // the running game reads. The short wait lets frames pass at the new size before the
            // shot.
            size = at;
            Platform::Screen::Current().SetSize(at);
            ASSERT_TRUE(Play(fmt::format("wait 0.3\nshot {}\n", name)));
        }
        // Puts the former size back in both places, so the steps that follow run at the size the
        // test began with.
        size = shown;
        Platform::Screen::Current().SetSize(shown);
        ASSERT_TRUE(Play("wait 0.3\n"));
    }

    // The path starts from the menu's own node. Nothing is checked for null on the way, so the
    // menu must exist when this is called.
    static std::string Shown(const char* path) {
        return Menu()->Owner().Find(path)->Require<Platform::Text>().GetText();
    }

    /// What the city shows and holds, which a visit to the view must leave as it was.
    struct SCity {
        Platform::Vec3 camera;
        // Compared as a pointer: after a visit the camera must hang on the very same node again,
        // not on a similar one.
        Node* cameraParent;
        size_t buildings;
        int population;
        bool operator==(const SCity&) const = default;
    };
    static SCity Now() {
        const Node& holder = Testing::Service<CCameraController>().HolderTransform();
        return {holder.Position(), holder.Parent(), City().BuildingsList().size(), City().Population()};
    }

    ::Testing::TemporaryFolder folder;
    // Declared after the folder and so destroyed before it: the game stops while its data folder
    // still exists.
    std::optional<Tools::Driver> driver;
    Platform::Int2 size{1280, 720};
};

TEST_F(BuildingLiveInTheGame, TheViewShowsTheBuildingWithItsMenuAndBothWaysBackLeaveTheCityAsItWas) {
    const ECityBuildingId building = MostBuilt();
    ASSERT_NE(building, ECityBuildingId::None) << "level30 has homes";
    const CConfigStaticCityBuildingItem& config = *CConfigStatic::CityBuildings().GetBuilding(building);
    ASSERT_TRUE(Play("wait 3\n"));  // the city's camera comes to rest first
    // Taken once, before the loop, so the second visit is held to the same state as the first and
    // a small drift from each visit cannot hide.
    const SCity before = Now();

    for (const char* wayBack : {"tap BuildingLiveMenu/Back\n", "back\n"}) {
        SCOPED_TRACE(wayBack);
        Open(building);
        const CObjectListInstaller* installer = FindInScenes<CInstallerBuildingLive>();
        ASSERT_NE(installer, nullptr);
        std::vector<std::string_view> placed;
        for (const Platform::TypeId type : installer->Places())
            placed.push_back(type->name);
        // ElementsAre demands exactly these names in this order, so a type added to the installer
        // or moved within it has to be changed here too.
        EXPECT_THAT(placed, testing::ElementsAre("CGameModeControllerBuildingLive", "CMenuManagerBuildingLive",
                                                 "CBuildingLiveSceneController"));
        const Node& holder = Testing::Service<CCameraController>().HolderTransform();
        const Node* zoom = Stage()->cameraRig->Find("Pivot/Zoom");
        EXPECT_EQ(holder.Parent(), zoom) << "the game camera rides on the stage's rig";
        // The rig moves back by half the building's depth: with a Size.y of 4 it stands 2 below
        // its default z. Size.y serves as the depth here, while the test of many shapes takes
        // Size.x for kinds that face west or east.
        EXPECT_NEAR(Stage()->cameraRig->LocalPosition().z,
                    Stage()->DefaultCameraRigPosition().z - static_cast<float>(config.Size.y) / 2, 1e-4f);
        // The front run depends on the width's parity: an odd width gives one piece less than the
        // width, an even one gives 2. A 3x3 building thus expects 6 + 3 + 2 = 11 roads, and a 4x4
        // one 8 + 4 + 2 = 14.
        const int front = config.Size.x % 2 ? config.Size.x - 1 : 2;
        EXPECT_EQ(Stage()->roadBuilder->Roads().size(), size_t(2 * config.Size.y + config.Size.x + front));

        const std::optional<std::string> name =
            CTranslationLibrary::GetTranslationText(ETranslationLibraryVariable::CityBuildingName, building);
        ASSERT_TRUE(name.has_value());
        EXPECT_EQ(Shown("Window/Title"), *name);
        EXPECT_EQ(Shown("Window/Size/Pill/Amount"), fmt::format("{}x{}", config.Size.x, config.Size.y));
        // The allowance depends on the player's level, so it is asked for with the level of the
        // running game and not written as a number.
        const int allowed = CConfigStatic::CityBuildingsLevel().GetBuildingCountOnLevel(
            building, Testing::Service<CPlayerDataProgressManager>().Level());
        EXPECT_EQ(Shown("Window/Built/Pill/Amount"),
                  fmt::format("{}/{}", City().GetBuildingBuiltCount(building), allowed));
        EXPECT_GT(City().GetBuildingBuiltCount(building), 1) << "a count of its own, not a placeholder";
        Shots(fmt::format("building-live-{}", EnumName(building)));

        // One operand has to be a std::string for the plus to join text. Each way back already
        // ends in a newline, so the wait and the look for the fountain follow as steps of their
        // own.
        ASSERT_TRUE(Play(wayBack + std::string("wait 3\nsee Fountain\n")));
        EXPECT_EQ(Modes().ActiveGameMode(), EGameMode::City);
        EXPECT_EQ(Stage(), nullptr) << "the view's scene has gone with its model and ring";
        const SCity after = Now();
        // The camera is placed again in floating point, so its position gets a tolerance, while
        // the parent and the counts must match exactly.
        EXPECT_NEAR(glm::distance(after.camera, before.camera), 0, 1e-3f);
        EXPECT_EQ(after.cameraParent, before.cameraParent);
        EXPECT_EQ(after.buildings, before.buildings);
        EXPECT_EQ(after.population, before.population);
    }
    // The view's back key went with it: in the city the key is the city's again.
    ASSERT_TRUE(Play("back\nwait 2\n"));
    EXPECT_EQ(Modes().ActiveGameMode(), EGameMode::City);
}

TEST_F(BuildingLiveInTheGame, TheRowsAreTheLastLevelsFiguresStackedInTheOrderSetWithNoLineUnderTheAreaOrTheMail) {
    const ECityBuildingId home = MostBuilt();
    Open(home);
    const auto top = [](ECityBuildingId kind) {
        const CConfigStaticCityBuildingItem& config = *CConfigStatic::CityBuildings().GetBuilding(kind);
        // The auto return type makes this a copy, which lives until the end of the calling
        // expression. The helpers below therefore turn its figures into strings within that same
        // expression.
        return *config.GetUpgradeConfigForLevel(config.MaxLevel());
    };
    const auto value = [&](ECityBuildingId kind, EBuildingReward reward) {
        return std::to_string(top(kind).GetReward(reward).TotalValueOnLevel);
    };
    // The levels row shows the number of the last level and has a line under it even when it is
    // the only row, as with the headquarters.
    const auto levels = [&](ECityBuildingId kind) {
        return SShownRow{EBuildingItemStatRow::UpgradeLevels, std::to_string(top(kind).Level), "", true};
    };
    const std::string perDay =
        OrvelEngine::CTranslation::Instance()->GetText("BuildingDetail.Tab.IncomePerDay", 24).value();
    EXPECT_THAT(perDay, testing::Not(testing::HasSubstr("{"))) << "its hours are filled in";

    // Every support building with boosts and the area, one without the area, and one of no figures of its own.
    ECityBuildingId withArea = ECityBuildingId::None;
    ECityBuildingId withoutArea = ECityBuildingId::None;
    for (const CConfigStaticCityBuildingItem* each : CConfigStatic::CityBuildings().GetAllBuildings()) {
        const CConfigStaticCityBuildingItem& kind = *each;
        // A kind without upgrade items has no last level to read, so it is passed over before the
        // lookup below.
        if (kind.Type != ECityBuildingType::Support || kind.BuildingUpgradeItems.empty())
            continue;
        const auto& last = *kind.GetUpgradeConfigForLevel(kind.MaxLevel());
        // GetReward hands back an entry even for a reward the level does not have, so presence is
        // told by whether the entry's id is the one asked for.
        const bool area = last.GetReward(EBuildingReward::BoostAreaRange).id == EBuildingReward::BoostAreaRange;
        const bool both =
            last.GetReward(EBuildingReward::BoostPopulation).id == EBuildingReward::BoostPopulation &&
            last.GetReward(EBuildingReward::BoostPostalPackages).id == EBuildingReward::BoostPostalPackages;
        // The None test keeps the first kind that fits, and later ones change nothing. Only the
        // kind with an area is required; the one without is tried if the configuration has it.
        if (both && area && withArea == ECityBuildingId::None)
            withArea = kind.Id;
        if (both && !area && withoutArea == ECityBuildingId::None)
            withoutArea = kind.Id;
    }
    ASSERT_NE(withArea, ECityBuildingId::None);

    const auto boosts = [&](ECityBuildingId kind) {
        return std::vector<SShownRow>{
            levels(kind),
            {EBuildingItemStatRow::PopulationBoost, value(kind, EBuildingReward::BoostPopulation) + "%", "", true},
            {EBuildingItemStatRow::MailBoost, value(kind, EBuildingReward::BoostPostalPackages) + "%", "", true}};
    };
    std::vector<SShownRow> support = boosts(withArea);
    const std::string range = value(withArea, EBuildingReward::BoostAreaRange);
    // The area is square, so one figure is written twice: a range of 5 reads "5x5". It comes last
    // and has no line, while the mail boost above it keeps its own.
    support.push_back({EBuildingItemStatRow::Area, range + "x" + range, "", false});

    // The order of the cases matters, because one open menu is repainted through them all. The row
    // counts go 3, 4, 1, 3, so rows must be added, taken away and brought back, and anything left
    // from the kind before would show.
    const struct {
        const char* name;
        ECityBuildingId kind;
        std::vector<SShownRow> rows;
    } cases[] = {
        {"a home",
         home,
         {levels(home),
          {EBuildingItemStatRow::Population, value(home, EBuildingReward::Population), "", true},
          {EBuildingItemStatRow::Mail, value(home, EBuildingReward::PostalPackage), perDay, false}}},
        {"a support building with its area", withArea, support},
        {"the headquarters, with no figures of their own",
         ECityBuildingId::Headquarters,
         {levels(ECityBuildingId::Headquarters)}},
        {"a home again, after the others' rows",
         home,
         {levels(home),
          {EBuildingItemStatRow::Population, value(home, EBuildingReward::Population), "", true},
          {EBuildingItemStatRow::Mail, value(home, EBuildingReward::PostalPackage), perDay, false}}},
    };
    for (const auto& shown : cases) {
        SCOPED_TRACE(shown.name);
        Menu()->Repaint(shown.kind);
        EXPECT_THAT(Rows(), testing::ElementsAreArray(shown.rows));
        // Rows sees only active rows on the nodes; this checks that the menu's own count agrees
        // with them.
        EXPECT_EQ(Menu()->StatRowsNumber(), int(shown.rows.size()));
    }
    if (withoutArea != ECityBuildingId::None) {
        Menu()->Repaint(withoutArea);
        EXPECT_THAT(Rows(), testing::ElementsAreArray(boosts(withoutArea))) << "the last boost keeps its line";
    }
    ASSERT_TRUE(Play("tap BuildingLiveMenu/Back\nwait 3\nsee Fountain\n"));
}

// Kinds of every shape: the tallest home, a wide landmark, a park, the city hall and the warehouse, each its model in
// its ring, turned as it faces; the way back is the previous mode each time, never another visit.
TEST_F(BuildingLiveInTheGame, KindsOfEveryShapeStandInTheirRingAndEachVisitStartsFromTheSameStage) {
    for (const ECityBuildingId kind :
         {ECityBuildingId::FuturisticSkysrcaper, ECityBuildingId::MarinaBaySands, ECityBuildingId::SmallPark,
          ECityBuildingId::CityHall, ECityBuildingId::Warehouse}) {
        SCOPED_TRACE(EnumName(kind));
        Open(kind);
        const CConfigStaticCityBuildingItem& config = *CConfigStatic::CityBuildings().GetBuilding(kind);
        const auto look = CResources::Instance()->CityBuildings().GetConfig(kind);
        const EBuildingDirection facing = look->BuildingDirection();
        // A building facing west or east stands turned, so its Size.x runs along the depth. A 4x2
        // kind facing west has depth 4 and its holder at z -2; facing any other way it has depth 2
        // and its holder at -1.
        const bool sideways = facing == EBuildingDirection::West || facing == EBuildingDirection::East;
        const float depth = static_cast<float>(sideways ? config.Size.x : config.Size.y);
        EXPECT_NEAR(Stage()->modelHolder->LocalPosition().z, -depth / 2, 1e-4f);
        // Measured from the default position and not from the visit before, so an offset carried
        // over from the previous kind would fail here.
        EXPECT_NEAR(Stage()->cameraRig->LocalPosition().z, Stage()->DefaultCameraRigPosition().z - depth / 2, 1e-4f);
        // Only that a ring was built; the exact number of roads is checked in the first test.
        EXPECT_FALSE(Stage()->roadBuilder->Roads().empty());
        Shots(fmt::format("building-live-{}", EnumName(kind)));
        ASSERT_TRUE(Play("tap BuildingLiveMenu/Back\nwait 3\nsee Fountain\n"));
        // Fatal, because the next kind has to be opened from the city: its way back leads to the
        // mode that was active before it.
        ASSERT_EQ(Modes().ActiveGameMode(), EGameMode::City);
    }
}

}  // namespace
}  // namespace Brinmoor
