/// The city's waste in the real game: a dump's search sends its dust up above the heap, where the camera sees it, the
/// build-building menu and the road edit take the waste's tags away while they are open and give them back, and
/// switches past the pause bring all the waste out, as the heavy journey plays it.
#include "game/core/ui/CMenuManagerCity.h"
#include "game/world/model/CPlayerDataWasteDumps.h"
#include "game/world/scene/waste/CWasteDumpNameTagManager.h"
#include "game/world/scene/waste/CWasteObjects.h"
#include "game/world/scene/waste/CWasteSpawner.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using Platform::Search;

template <class T>
std::vector<T*> All() {
    return Platform::Stage::Current().Get<Platform::Scenes>().FindAll<T>(Search::IncludeInactive);
}

template <class T>
T& Only() {
    const auto found = All<T>();
    EXPECT_EQ(found.size(), 1u);
    return *found.at(0);
}

class WasteInTheCity : public ::testing::Test {
protected:
    void Start(std::string_view preset) {
        driver.emplace(Tools::DriveOptions{.dataFolder = folder.Path(), .size = size});
        ASSERT_TRUE(Play(fmt::format("start {}\nsee Landmarks/Fountain\nsee Garbage\nwait 1\n", preset)));
    }
    bool Play(std::string text) { return Testing::PlayIn(*driver, std::move(text), size); }

    static size_t CityTags() { return Only<CWasteDumpNameTagManagerCity>().NameTagCount(); }

    ::Testing::TemporaryFolder folder;
    std::optional<Tools::Driver> driver;
    Platform::Int2 size{1280, 720};
};

TEST_F(WasteInTheCity, ASearchSendsItsDustUpAboveTheHeap) {
    Start("level5");
    ASSERT_TRUE(Play("tap Garbage\nwait 1\n"));

    int searching = 0;
    for (CWasteDumpObject* dump : All<CWasteDumpObject>()) {
        if (!dump->Owner().IsActive() || !dump->IsInCity())
            continue;
        Platform::Node* const node = dump->Owner().Find("City/Search");
        ASSERT_NE(node, nullptr);
        const Platform::ParticleSystem& dust = node->Require<Platform::ParticleSystem>();
        if (!dust.IsPlaying())
            continue;
        ++searching;
        ASSERT_GT(dust.ParticleCount(), 5);
        // Every mote stands clear of the ground the heap stands on, most of them above the heap's middle.
        const float ground = dump->Owner().Position().y;
        const float scale = dump->Owner().WorldScale().y;
        int high = 0;
        for (const Platform::Particle& mote : dust.Particles()) {
            const float height = dust.WorldPositionOf(mote).y - ground;
            EXPECT_GT(height, 0.f);
            high += height > 0.5f * scale ? 1 : 0;
        }
        EXPECT_GT(high * 2, dust.ParticleCount());
        // The map's emitter stays off in the city.
        EXPECT_FALSE(dump->Owner().Find("World")->IsActive());
    }
    EXPECT_EQ(searching, 1);
}

TEST_F(WasteInTheCity, TheBuildingAndRoadMenusTakeTheTagsAwayWhileOpen) {
    Start("level12");
    const size_t standing = CityTags();
    ASSERT_GT(standing, 0u);

    CMenuManagerCity& menus = Only<CMenuManagerCity>();
    for (const ECityMenuId menu : {ECityMenuId::BuildBuilding, ECityMenuId::BuildRoads}) {
        SCOPED_TRACE(int(menu));
        // The road edit opens as the buildings menu's road button opens it.
        if (menu == ECityMenuId::BuildRoads)
            menus.Open<SOpenBuildRoadsMenu>();
        else
            menus.OpenMenu(int(menu));
        ASSERT_TRUE(Play("wait 1\n"));
        ASSERT_TRUE(menus.IsMenuActive(int(menu)));
        EXPECT_EQ(CityTags(), 0u);
        ASSERT_TRUE(Play("gone Garbage\n"));

        menus.CloseMenu(int(menu));
        ASSERT_TRUE(Play("wait 1\nsee Garbage\n"));
        ASSERT_FALSE(menus.IsMenuActive(int(menu)));
        EXPECT_EQ(CityTags(), standing);
    }
}

TEST_F(WasteInTheCity, SwitchesPastThePauseBringEveryDumpAndContainerOutWithinTheHour) {
    Start("level350");
    // As tests/journeys/waste-heavy.journey plays it: five rounds to the latest continent and back.
    std::string rounds;
    for (int round = 0; round < 5; ++round)
        rounds += "wait 44\ntap Hud/Bottom/World\ntap \"Golden Fields\"\nsee MaterialMenu/City\nwait 2\n"
                  "tap MaterialMenu/City\nsee Landmarks/Fountain\nwait 1\n";
    ASSERT_TRUE(Play(rounds));

    CWasteSpawnerControllerMain& main = Only<CWasteSpawnerControllerMain>();
    int dumps = 0;
    int containers = 0;
    for (const std::shared_ptr<CWasteSpawnData>& area : main.Assignment().SpawnData()) {
        dumps += area->WasteDumps;
        containers += area->Containers;
    }
    EXPECT_EQ(dumps, CWasteSpawnerControllerMain::DumpPoolSize);
    EXPECT_EQ(containers, CWasteSpawnerControllerMain::ContainerPoolSize);
    EXPECT_EQ(main.DumpsManager().ActiveWasteDumps, CWasteSpawnerControllerMain::DumpPoolSize);
    EXPECT_LE(main.DumpsManager().GetRewardsGeneratedLastHour(),
              ServerData::CConfigStaticWasteDump::MaxWasteDumpsPerHour);
    // What the city was given stands there, each with its tag.
    const auto& city = *main.Assignment().GetObjectsToSpawn(ESpawnRatio::City);
    EXPECT_EQ(main.GetActiveObjects(EGameMode::City).size(), size_t(city.TotalObjects()));
    EXPECT_EQ(CityTags(), size_t(city.TotalObjects()));
}

}  // namespace
}  // namespace Brinmoor
