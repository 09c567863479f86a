#include "platform/particles/ParticleSystem.h"

#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

#include <functional>

namespace Platform {
namespace {

using testing::FloatNear;

class ParticleSystemTest : public Testing::StageTest {
protected:
    /// A seeded system of long-lived particles that emits nothing until `configure` says so, and then plays.
    ParticleSystem& System(const std::function<void(ParticleSystem&)>& configure) {
        auto& system = Make<ParticleSystem>();
        system.Stop(StopBehavior::StopEmittingAndClear);
        system.randomSeed = 7;
        system.startLifetime = RandomRange::Constant(100);
        system.duration = 100;
        system.emission.rateOverTime = 0;
        configure(system);
        system.Play();
        return system;
    }
};

TEST_F(ParticleSystemTest, EmitsByRateBurstsAndDelayUpToItsLimit) {
    struct Case {
        const char* name;
        std::function<void(ParticleSystem&)> configure;
        float seconds;
        int expected;
    };
    const Case cases[] = {
        {"ten a second", [](ParticleSystem& s) { s.emission.rateOverTime = 10; }, 1, 10},
        {"twenty-five a second", [](ParticleSystem& s) { s.emission.rateOverTime = 25; }, 2, 50},
        {"bursts with cycles",
         [](ParticleSystem& s) { s.emission.bursts = {{.time = 0, .count = 5}, {0.5f, 3, 2, 0.25f}}; }, 1, 5 + 3 + 3},
        {"a burst for ever", [](ParticleSystem& s) { s.emission.bursts = {{0, 2, 0, 0.5f}}; }, 1.2f, 3 * 2},
        {"a burst each round",
         [](ParticleSystem& s) {
             s.duration = 1;
             s.emission.bursts = {{.count = 4}};
         },
         2.5f, 3 * 4},
        {"a round that does not loop",
         [](ParticleSystem& s) {
             s.duration = 1;
             s.looping = false;
             s.emission.rateOverTime = 10;
         },
         3, 10},
        {"a delay", [](ParticleSystem& s) { s.startDelay = 0.5f, s.emission.rateOverTime = 10; }, 1, 5},
        {"the limit", [](ParticleSystem& s) { s.maxParticles = 7, s.emission.rateOverTime = 100; }, 1, 7},
        {"emission off",
         [](ParticleSystem& s) {
             s.emission.rateOverTime = 10;
             s.emission.bursts = {{}};
             s.emission.enabled = false;
         },
         1, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ParticleSystem& system = System(test.configure);
        RunSeconds(test.seconds);
        EXPECT_EQ(system.ParticleCount(), test.expected);
        system.Owner().Destroy();
    }
}

TEST_F(ParticleSystemTest, EmitsByDistanceAlongTheWayTheNodeWent) {
    ParticleSystem& system = System([](ParticleSystem& s) {
        s.space = SimulationSpace::World;
        s.startSpeed = RandomRange::Constant(0);
        s.shape.shape = EmitterShape::Point;
        s.emission.rateOverDistance = 2;
    });
    RunSeconds(0.5f);
    EXPECT_EQ(system.ParticleCount(), 0);
    for (int frame = 1; frame <= 30; ++frame) {
        system.Owner().SetPosition({0.1f * static_cast<float>(frame), 0, 0});
        RunFrames();
    }
    ASSERT_EQ(system.ParticleCount(), 6);
    // One every half unit, each left where the node was.
    for (int i = 0; i < 6; ++i)
        EXPECT_THAT(system.Particles()[i].position.x, FloatNear(0.5f * static_cast<float>(i + 1), 0.11f));
}

TEST_F(ParticleSystemTest, ShapesSayWhereParticlesStartAndWhichWayTheyGo) {
    struct Case {
        ParticleShape shape;
        std::function<bool(Vec3 position, Vec3 direction)> holds;
    };
    const float cosineOf20 = std::cos(glm::radians(20.f));
    const Case cases[] = {
        {{.shape = EmitterShape::Point}, [](Vec3 p, Vec3) { return p == Vec3(0); }},
        {{.shape = EmitterShape::Sphere, .radius = 2},
         [](Vec3 p, Vec3 d) { return glm::length(p) <= 2.001f && glm::dot(glm::normalize(p), d) > 0.999f; }},
        {{.shape = EmitterShape::Cone, .radius = 0, .angle = 20},
         [&](Vec3 p, Vec3 d) { return p == Vec3(0) && d.z >= cosineOf20 - 1e-4f; }},
        {{.shape = EmitterShape::Cone, .radius = 1, .angle = 20},
         [&](Vec3 p, Vec3 d) {
             // The farther out, the more it leans outwards.
             return p.z == 0 && glm::length(Vec2(p)) <= 1.001f && d.z >= cosineOf20 - 1e-4f &&
                    glm::dot(Vec2(p), Vec2(d)) >= 0;
         }},
        {{.shape = EmitterShape::Box, .size = {2, 4, 6}},
         [](Vec3 p, Vec3 d) { return glm::all(glm::lessThanEqual(glm::abs(p), Vec3(1, 2, 3))) && d == Vec3(0, 0, 1); }},
        {{.shape = EmitterShape::Edge, .radius = 3},
         [](Vec3 p, Vec3 d) { return std::abs(p.x) <= 3 && p.y == 0 && p.z == 0 && d == Vec3(0, 1, 0); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(EnumName(test.shape.shape));
        ParticleSystem& system = System([&](ParticleSystem& s) { s.shape = test.shape; });
        system.Emit(200);
        Vec3 reach{};
        for (const Particle& particle : system.Particles()) {
            const Vec3 direction = glm::normalize(particle.velocity);
            EXPECT_TRUE(test.holds(particle.position, direction))
                << fmt::format("from {} {} {} along {} {} {}", particle.position.x, particle.position.y,
                               particle.position.z, direction.x, direction.y, direction.z);
            reach = glm::max(reach, glm::abs(particle.position));
        }
        if (test.shape.shape == EmitterShape::Box)
            EXPECT_TRUE(glm::all(glm::greaterThan(reach / test.shape.size, Vec3(0.4f)))) << "it fills the box";
        system.Owner().Destroy();
    }
}

TEST_F(ParticleSystemTest, LocalParticlesMoveWithTheNodeAndWorldOnesStay) {
    const auto still = [](SimulationSpace space) {
        return [space](ParticleSystem& s) {
            s.space = space;
            s.startSpeed = RandomRange::Constant(0);
            s.shape.shape = EmitterShape::Point;
            s.emission.bursts = {{.count = 1}};
        };
    };
    ParticleSystem& local = System(still(SimulationSpace::Local));
    ParticleSystem& world = System(still(SimulationSpace::World));
    RunFrames();
    local.Owner().SetPosition({5, 0, 0});
    world.Owner().SetPosition({5, 0, 0});
    RunFrames();
    EXPECT_EQ(local.WorldPositionOf(local.Particles()[0]), Vec3(5, 0, 0));
    EXPECT_EQ(world.WorldPositionOf(world.Particles()[0]), Vec3(0, 0, 0));
}

TEST_F(ParticleSystemTest, ParticlesEndWithTheirLifeAndTheSystemAfterThem) {
    ParticleSystem& system = System([](ParticleSystem& s) {
        s.startLifetime = RandomRange::Constant(1);
        s.duration = 0.5f;
        s.looping = false;
        s.emission.bursts = {{.count = 3}};
    });
    RunSeconds(0.9f);
    EXPECT_EQ(system.ParticleCount(), 3);
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_TRUE(system.IsAlive());
    RunSeconds(0.1f);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_TRUE(system.IsStopped());
}

TEST_F(ParticleSystemTest, ColourAndSizeFollowTheLife) {
    ParticleSystem& system = System([](ParticleSystem& s) {
        s.startLifetime = RandomRange::Constant(2);
        s.startSize = RandomRange::Constant(0.5f);
        s.startColor = RandomColor::Constant({1, 1, 0.5f});
        s.colorOverLifetime = Gradient({{0, Color::white}, {1, Color{1, 0, 0, 0}}});
        s.sizeOverLifetime = Curve::Linear(0, 1, 1, 3);
        s.emission.bursts = {{.count = 1}};
    });
    RunFrames();
    ASSERT_EQ(system.ParticleCount(), 1);
    EXPECT_THAT(system.SizeOf(system.Particles()[0]), FloatNear(0.5f, 0.02f));
    RunFrames(59);
    const Particle& half = system.Particles()[0];
    EXPECT_THAT(half.NormalizedAge(), FloatNear(0.5f, 1e-3f));
    EXPECT_THAT(system.SizeOf(half), FloatNear(1, 1e-3f));
    const Color color = system.ColorOf(half);
    EXPECT_THAT(color.g, FloatNear(0.5f, 1e-3f));
    EXPECT_THAT(color.b, FloatNear(0.25f, 1e-3f));
    EXPECT_THAT(color.a, FloatNear(0.5f, 1e-3f));
}

TEST_F(ParticleSystemTest, LiveParticlesCanBeReadAndWritten) {
    ParticleSystem& system = System([](ParticleSystem& s) {
        s.startSpeed = RandomRange::Constant(0);
        s.shape.shape = EmitterShape::Point;
        s.emission.bursts = {{.count = 2}};
    });
    RunFrames();
    system.Particles()[0].remainingLifetime = 0;
    system.Particles()[1].velocity = {0, 6, 0};
    RunSeconds(0.5f);
    ASSERT_EQ(system.ParticleCount(), 1);
    EXPECT_THAT(system.Particles()[0].position.y, FloatNear(3, 1e-3f));
}

TEST_F(ParticleSystemTest, SimulatingAheadLeavesWhatFramesWould) {
    const auto busy = [](ParticleSystem& s) {
        s.startLifetime = {0.5f, 1.5f};
        s.startSpeed = {1, 3};
        s.startSize = {0.2f, 0.6f};
        s.rotationSpeed = {-90, 90};
        s.gravity = {0, -2, 0};
        s.drag = 0.5f;
        // Away from the edges of frames, where a clock that ticks in microseconds and steps of a sixtieth disagree.
        s.emission.rateOverTime = 37;
        s.emission.bursts = {{0.26f, 5, 3, 0.21f}};
    };
    ParticleSystem& framed = System(busy);
    RunSeconds(1.5f);
    ParticleSystem& simulated = System(busy);
    simulated.Simulate(1.5f);

    ASSERT_EQ(simulated.ParticleCount(), framed.ParticleCount());
    EXPECT_GT(framed.ParticleCount(), 20);
    for (int i = 0; i < framed.ParticleCount(); ++i) {
        EXPECT_THAT(simulated.Particles()[i].position.y, FloatNear(framed.Particles()[i].position.y, 1e-3f));
        EXPECT_THAT(simulated.Particles()[i].remainingLifetime,
                    FloatNear(framed.Particles()[i].remainingLifetime, 1e-3f));
    }
    EXPECT_THAT(simulated.Time(), FloatNear(framed.Time(), 1e-3f));

    ParticleSystem& prewarmed = System([&](ParticleSystem& s) {
        busy(s);
        s.duration = 1.5f;
        s.prewarm = true;
    });
    EXPECT_EQ(prewarmed.ParticleCount(), framed.ParticleCount());
}

TEST_F(ParticleSystemTest, ALongRunAheadInCoarseStepsLeavesMuchWhatFramesWould) {
    const auto slow = [](ParticleSystem& s) {
        s.startLifetime = {6, 9};
        s.startSpeed = {0.2f, 0.5f};
        s.drag = 0.1f;
        s.emission.rateOverTime = 5;
    };
    ParticleSystem& framed = System(slow);
    framed.Simulate(60);
    ParticleSystem& coarse = System(slow);
    coarse.Simulate(60, 0.25f);
    const auto meanAge = [](const ParticleSystem& s) {
        float sum = 0;
        for (const Particle& particle : s.Particles())
            sum += particle.lifetime - particle.remainingLifetime;
        return sum / static_cast<float>(s.ParticleCount());
    };
    EXPECT_GT(framed.ParticleCount(), 30);
    EXPECT_NEAR(coarse.ParticleCount(), framed.ParticleCount(), 4);
    EXPECT_NEAR(meanAge(coarse), meanAge(framed), 0.5f);
    EXPECT_THAT(coarse.Time(), FloatNear(framed.Time(), 0.02f));
}

TEST_F(ParticleSystemTest, StopPauseAndClear) {
    ParticleSystem& system = System([](ParticleSystem& s) {
        s.startLifetime = RandomRange::Constant(1);
        s.emission.rateOverTime = 10;
    });
    RunSeconds(0.5f);
    const int count = system.ParticleCount();
    EXPECT_EQ(count, 5);

    system.Pause();
    const Vec3 held = system.Particles()[0].position;
    RunSeconds(0.5f);
    EXPECT_EQ(system.Particles()[0].position, held);
    EXPECT_EQ(system.ParticleCount(), count);
    EXPECT_TRUE(system.IsPaused());

    system.Play();
    system.Stop();
    RunSeconds(0.7f);
    EXPECT_GT(system.ParticleCount(), 0) << "those there play out";
    EXPECT_LT(system.ParticleCount(), count);
    EXPECT_FALSE(system.IsEmitting());
    RunSeconds(0.5f);
    EXPECT_TRUE(system.IsStopped());

    system.Play();
    EXPECT_FLOAT_EQ(system.Time(), 0);
    RunSeconds(0.5f);
    system.Stop(StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_TRUE(system.IsStopped());
    EXPECT_TRUE(system.WorldBounds().IsEmpty());

    system.Play();
    RunSeconds(0.5f);
    system.Clear();
    RunSeconds(0.2f);
    EXPECT_EQ(system.ParticleCount(), 2) << "emission goes on after a clear";

    system.Owner().SetActive(false);
    EXPECT_TRUE(system.IsStopped());
    system.Owner().SetActive(true);
    EXPECT_TRUE(system.IsPlaying()) << "it plays again on being enabled";
}

TEST_F(ParticleSystemTest, UnscaledSystemsGoOnWhileTimeStands) {
    const auto rate = [](bool unscaled) {
        return [unscaled](ParticleSystem& s) {
            s.unscaledTime = unscaled;
            s.emission.rateOverTime = 10;
        };
    };
    ParticleSystem& scaled = System(rate(false));
    ParticleSystem& unscaled = System(rate(true));
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(scaled.ParticleCount(), 0);
    EXPECT_EQ(unscaled.ParticleCount(), 10);
    Time::SetScale(1);
}

TEST_F(ParticleSystemTest, TheSheetGoesRoundItsFramesOverALife) {
    ParticleSystem& system = System([](ParticleSystem& s) {
        s.startLifetime = RandomRange::Constant(1);
        s.sheet = {.columns = 2, .rows = 2};
        s.emission.bursts = {{.count = 1}};
    });
    RunFrames();
    const auto uvNow = [&] { return system.UvOf(system.Particles()[0]); };
    // Left to right, and top to bottom, where uv starts at the bottom.
    EXPECT_EQ(uvNow(), (Rect{{0, 0.5f}, {0.5f, 0.5f}}));
    RunSeconds(0.3f);
    EXPECT_EQ(uvNow(), (Rect{{0.5f, 0.5f}, {0.5f, 0.5f}}));
    RunSeconds(0.3f);
    EXPECT_EQ(uvNow(), (Rect{{0, 0}, {0.5f, 0.5f}}));
    RunSeconds(0.3f);
    EXPECT_EQ(uvNow(), (Rect{{0.5f, 0}, {0.5f, 0.5f}}));
}

TEST_F(ParticleSystemTest, ContentDescribesASystem) {
    auto& assets = Testing::InlineAssets::Install();
    const Node& smoke = assets.AddPrefab("Smoke", R"({"ParticleSystem": {
        "startLifetime": [1, 2], "startSize": 0.5, "startColor": ["#FF0000", "#00FF00"], "space": "World",
        "emission": {"rateOverTime": 12, "rateOverDistance": 2, "bursts": [{"time": 0.5, "count": 3, "cycles": 2}]},
        "shape": {"shape": "Box", "size": [1, 2, 3]},
        "colorOverLifetime": [[0, "#FFFFFF"], [1, "#FFFFFF00"]],
        "sizeOverLifetime": [[0, 0.5], [1, 2]],
        "sheet": {"columns": 4, "randomStart": true}, "blend": "Additive"}})");
    const ParticleSystem& read = smoke.Require<ParticleSystem>();
    EXPECT_EQ(read.startLifetime, (RandomRange{1, 2}));
    EXPECT_EQ(read.startSize, RandomRange::Constant(0.5f));
    EXPECT_EQ(read.startColor, RandomColor::Between({1, 0, 0}, {0, 1, 0}));
    EXPECT_EQ(read.space, SimulationSpace::World);
    EXPECT_EQ(read.emission.rateOverDistance, 2);
    ASSERT_EQ(read.emission.bursts.size(), 1u);
    EXPECT_EQ(read.emission.bursts[0].cycles, 2);
    EXPECT_EQ(read.shape.size, Vec3(1, 2, 3));
    EXPECT_EQ(read.colorOverLifetime.Evaluate(0.5f), (Color{1, 1, 1, 0.5f}));
    EXPECT_FLOAT_EQ(read.sizeOverLifetime.Evaluate(1), 2);
    EXPECT_EQ(read.sheet.FrameCount(), 4);
    EXPECT_EQ(read.blend, Blend::Additive);
    EXPECT_EQ(FromValue<RandomColor>(ParseJson(R"({"oneOf": ["#FF0000", [0, 0, 1]]})")).oneOf,
              (std::vector<Color>{{1, 0, 0}, {0, 0, 1}}));

    EXPECT_THAT([&] { assets.AddPrefab("Faulty", R"({"ParticleSystem": {"colorOverLifetime": [[0]]}})"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("[time, colour]")));
}

}  // namespace
}  // namespace Platform
