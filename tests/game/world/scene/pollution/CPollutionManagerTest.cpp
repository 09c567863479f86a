/// The city's smog on the real city manager of a polluted player: one smog object over the box of each chunk's
/// buildings, pre-simulated only when it comes into a city without smog, faded out and given back when the
/// pollution changes, and none at a pollution of 0.
#include "game/world/scene/pollution/CPollutionManager.h"

#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/scene/CPoolHolderCity.h"
#include "game/city/scene/buildings/CCityBuildingBase.h"
#include "game/city/scene/grid/CCityGrid.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/world/scene/pollution/CPollutionParticle.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Node.h"
#include "tests/support/game/CLocalManagers.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using namespace Platform;
using ServerData::ECityBuildingId;
using testing::SizeIs;

class PollutionParticleComponent : public ::Testing::StageTest {};

/// The emission and opacity of the defaults, which the cases below are worked out with.
TEST_F(PollutionParticleComponent, DensityAndEmissionFollowThePollutionAndTheBox) {
    Node& node = Node::Create("Smog");
    CPollutionParticleComponent& part = node.Add<CPollutionParticleComponent>();
    struct Case {
        float minSpawn, pollution, cells, density, rate;
    };
    for (const Case& c : {
             Case{0, 20, 6, 0.5f, 0.6f},  // a 2 by 3 box at half the density
             Case{0, 60, 100, 1, 20},     // a whole chunk, denser than full pollution makes no more
             Case{0, 40, 100, 1, 20}, Case{25, 20, 100, 0, 0},  // below the part's threshold it shows its floor
             Case{25, 30, 100, 0.75f, 15}, Case{0, 10, 300, 0.25f, 15},  // a box beyond its chunk emits by its own area
         }) {
        part.minSpawnParameter = c.minSpawn;
        const float density = part.DensityAt(c.pollution);
        EXPECT_FLOAT_EQ(density, c.density) << c.pollution;
        EXPECT_FLOAT_EQ(part.EmissionRateAt(density, c.cells), c.rate) << c.pollution << " over " << c.cells;
    }
    part.emission = {2, 20};
    EXPECT_FLOAT_EQ(part.EmissionRateAt(0, 100), 2);
    EXPECT_FLOAT_EQ(CPollutionParticleComponent::FadeFactorAt(0), 1);
    EXPECT_FLOAT_EQ(CPollutionParticleComponent::FadeFactorAt(3.5f), 1 - 0.0625f);
    EXPECT_FLOAT_EQ(CPollutionParticleComponent::FadeFactorAt(8), 0);
}

/// The fade leaves each particle at its opacity times the curve, whatever the frame rate.
TEST_F(PollutionParticleComponent, AFadeFollowsItsCurveAtAnyFrameRate) {
    for (const int micros : {16'667, 33'333, 8'333}) {
        Node& node = Node::Create("Smog");
        ParticleSystem& system = Node::Create("Puffs", &node).Add<ParticleSystem>();
        system.startLifetime = RandomRange::Constant(100);
        system.startSpeed = RandomRange::Constant(0);
        CPollutionParticleComponent& part = node.Add<CPollutionParticleComponent>();
        part.Init();
        system.Emit(3);
        ASSERT_EQ(system.ParticleCount(), 3);
        for (Particle& particle : system.Particles())
            particle.startColor.a = 0.8f;
        bool done = false;
        part.FadeOut({&part, [&done] { done = true; }});
        float elapsed = 0;
        while (elapsed < 3.5f) {
            clock.Advance(Duration(micros));
            stage.RunFrame();
            elapsed += float(micros) / 1e6f;
        }
        // The routine's own sum of frame times, a frame behind at most.
        for (const Particle& particle : system.Particles())
            EXPECT_NEAR(particle.startColor.a, 0.8f * CPollutionParticleComponent::FadeFactorAt(3.5f), 0.01f)
                << micros << " us a frame";
        EXPECT_FALSE(done);
        // Another 4 s at most ends it.
        for (float more = 0; more < 4 && !done; more += float(micros) / 1e6f) {
            clock.Advance(Duration(micros));
            stage.RunFrame();
        }
        EXPECT_TRUE(done) << micros << " us a frame";
        for (const Particle& particle : system.Particles())
            EXPECT_EQ(particle.startColor.a, 0) << micros << " us a frame";
        node.Destroy();
    }
}

class PollutionManager : public ::Testing::StageTest {
protected:
    PollutionManager() {
        grid.InitGrid();
        Node& smog = Node::Create("PollutionSmog", &templates);
        smog.Add<CPoolIdOthers>().poolId = EPoolOthers::PollutionParticle;
        smog.Add<CPollutionParticle>();
        Node& part = Node::Create("Smog", &smog);
        part.Add<CPollutionParticleComponent>();
        Node& haze = Node::Create("Haze", &part);
        haze.SetLocalEuler({-90, 0, 0});
        ParticleSystem& system = haze.Add<ParticleSystem>();
        system.startLifetime = RandomRange::Constant(8);
        system.startColor = RandomColor::Between(Color(0.5f, 0.4f, 0.3f, 1), Color(0.6f, 0.5f, 0.4f, 1));
        system.shape.shape = EmitterShape::Box;
        OrvelEngine::CPoolIdBase* const prefab = smog.Get<CPoolIdOthers>();
        pools.Others()->Init(std::span(&prefab, 1), false);
        pollution.Construct(City(), grid, modes, &pools);
        pollution.Initialize();
    }
    ~PollutionManager() override { pollution.Dispose(); }

    CPlayerDataCityManager& City() { return client.managers.city; }

    /// A building of the kind standing with its smallest corner on that world cell.
    CCityBuildingBase& Place(ECityBuildingId kind, Int3 corner, int rotation = 0) {
        Node& node = Node::Create("Building");
        CCityBuildingBase& building = node.Add<CCityBuildingBase>();
        building.cityBuildingId = kind;
        building.OnPoolInit();
        building.SetBuildingUid(++uids);
        building.RotateBuilding(rotation);
        building.SetBuildingDataFromCache(corner, rotation, building.GeometryOffset());
        grid.SetOccupiedFields(corner, building.Size(), &building);
        return building;
    }

    static Vec3 ShapeOf(const CPollutionParticle& smog) { return smog.Parts().front()->Systems().front()->shape.size; }
    static int AliveIn(const CPollutionParticle& smog) {
        return smog.Parts().front()->Systems().front()->ParticleCount();
    }

    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    Testing::CLocalGame game{"level350"};
    Testing::CLocalManagers client{game};
    Node& templates = [] {
        Node& root = Node::Create("Templates");
        root.SetActive(false);
        return std::ref(root);
    }();
    CCityGrid& grid = Make<CCityGrid>();
    CGameModeManager& modes = Make<CGameModeManager>();
    CPoolHolderCity& pools = [this]() -> CPoolHolderCity& {
        auto& holder = Make<CPoolHolderCity>();
        holder.pools.push_back({EPoolWrapperIdCity::Others, {}, {}});
        return holder;
    }();
    CPollutionManager& pollution = Make<CPollutionManager>();
    int uids = 0;
};

TEST_F(PollutionManager, EachChunkWithBuildingsGetsOneSmogOverTheirBox) {
    ASSERT_GT(City().Pollution(), 0);
    // Four by three cells at (12, 0, 4), alone in its chunk.
    CCityBuildingBase& alone = Place(ECityBuildingId::ModernTownhouse, {12, 0, 4});
    ASSERT_EQ(alone.Size(), Int2(4, 3));
    // Two in one chunk make one box around both; the second reaches over the chunk's border into the next row of
    // chunks, where it counts no more.
    Place(ECityBuildingId::ClassicApartments, {-30, 0, -30});
    Place(ECityBuildingId::ClassicApartments, {-26, 0, -22});
    pollution.RefreshPollution();
    ASSERT_THAT(pollution.Pollutions(), SizeIs(2));
    const CPollutionParticle& block = *pollution.Pollutions()[0];
    const CPollutionParticle& single = *pollution.Pollutions()[1];
    EXPECT_EQ(block.Owner().Position(), Vec3(-25.5f, 0, -24.5f));
    EXPECT_EQ(ShapeOf(block), Vec3(9, 11, 2));
    EXPECT_EQ(single.Owner().Position(), Vec3(14, 0, 5.5f));
    EXPECT_EQ(ShapeOf(single), Vec3(4, 3, 2));
    EXPECT_EQ(&single.Owner().Parent()->Get<CPollutionManager>()->Owner(), &pollution.Owner());
}

TEST_F(PollutionManager, ATurnedBuildingSpansItsTurnedFootprint) {
    Place(ECityBuildingId::ModernTownhouse, {12, 0, 4}, 90);
    pollution.RefreshPollution();
    ASSERT_THAT(pollution.Pollutions(), SizeIs(1));
    EXPECT_EQ(ShapeOf(*pollution.Pollutions()[0]), Vec3(3, 4, 2));
    EXPECT_EQ(pollution.Pollutions()[0]->Owner().Position(), Vec3(13.5f, 0, 6));
}

TEST_F(PollutionManager, OnlyTheFirstSmogIsPreSimulatedAndTheOldFadesBackIntoThePool) {
    Place(ECityBuildingId::ModernTownhouse, {12, 0, 4});
    pollution.RefreshPollution();
    EXPECT_TRUE(pollution.SimulateParticles());
    CPollutionParticle* const first = pollution.Pollutions().at(0);
    // A minute of smog at once.
    EXPECT_GT(AliveIn(*first), 0);
    const int alive = AliveIn(*first);

    pollution.RefreshPollution();
    EXPECT_FALSE(pollution.SimulateParticles());
    CPollutionParticle* const second = pollution.Pollutions().at(0);
    ASSERT_NE(second, first);
    EXPECT_EQ(AliveIn(*second), 0);
    EXPECT_TRUE(first->IsFading());
    EXPECT_EQ(first->Parts().front()->Systems().front()->emission.rateOverTime, 0);
    RunSeconds(3.5f);
    // Fading, not gone: the opacity goes slowly first.
    EXPECT_TRUE(first->Owner().IsActive());
    EXPECT_LE(AliveIn(*first), alive);
    RunSeconds(4);
    EXPECT_FALSE(first->Owner().IsActive());
    EXPECT_FALSE(first->IsFading());
    EXPECT_TRUE(second->Owner().IsActive());
}

TEST_F(PollutionManager, NoPollutionLeavesNoSmogAndTheOldFadesAway) {
    Place(ECityBuildingId::ModernTownhouse, {12, 0, 4});
    City().FinishCityLoading();
    ASSERT_THAT(pollution.Pollutions(), SizeIs(1));
    CPollutionParticle* const shown = pollution.Pollutions()[0];
    // Into the stash until the city pollutes no more; each change of the pollution replaces the smog.
    for (const auto& record : City().BuildingsList())
        if (City().Pollution() > 0 && !record->IsInStash() &&
            record->Building->Type() != ServerData::ECityBuildingType::Vehicle)
            City().AddBuildingToStash(record->Building->BuildingId);
    ASSERT_EQ(City().Pollution(), 0);
    EXPECT_THAT(pollution.Pollutions(), testing::IsEmpty());
    RunSeconds(7.5f);
    EXPECT_FALSE(shown->Owner().IsActive());
}

TEST_F(PollutionManager, EnteringTheCityShowsTheSmogInUseAsAfterAMinute) {
    Place(ECityBuildingId::ModernTownhouse, {12, 0, 4});
    pollution.RefreshPollution();
    CPollutionParticle& smog = *pollution.Pollutions().at(0);
    ParticleSystem& system = *smog.Parts().front()->Systems().front();
    system.Clear();
    modes.OnGameModeChange.Invoke(EGameMode::World);
    EXPECT_EQ(system.ParticleCount(), 0);
    modes.OnGameModeChange.Invoke(EGameMode::City);
    EXPECT_GT(system.ParticleCount(), 0);
}

}  // namespace
}  // namespace Brinmoor
