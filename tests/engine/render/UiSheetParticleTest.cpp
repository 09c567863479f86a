/*
 * Drives the module that sends particles from a start point to a target node and keeps finished
 * ones in a pool. The fixture builds an inactive module with a template particle below it and
 * switches it on once that is complete. Tests call Emit, advance the time and compare the running
 * and pooled counts, the callbacks and the positions. Emit itself starts nothing: the first
 * particles appear when frames run.
 */
#include "engine/render/CUiSheetParticleModule.h"
#include "platform/scene/Time.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/scene/StageTest.h"

namespace OrvelEngine {
namespace {

class UiSheetParticleTest : public Testing::StageTest {
protected:
    UiSheetParticleTest() {
        Node& coin = Node::Create("Coin", &module.Owner());
        RectTransform::Of(coin).SetSizeDelta({20, 20});
        // The picture sits on a child of the coin here; a later test covers a picture on the
        // particle's own node.
        Node& picture = Node::Create("Picture", &coin);
        picture.Add<Image>();
        CUiSheetParticle& particle = coin.Add<CUiSheetParticle>();
        // Equal ends pin these ranges to one value, so the tests can reason in fixed seconds.
        particle.popDurationMinMax = {0.1f, 0.1f};
        particle.stayTimeMinMax = {0.1f, 0.1f};
        particle.moveDurationMinMax = {0.3f, 0.3f};
        particle.stayDistanceMinMax = {10, 10};
        module.particleTemplate = &particle;
        target.SetPosition({300, 200, 0});
        // Comes last, so that the module wakes with its template set.
        module.Owner().SetActive(true);
    }

    /// Inactive, so that it is set up before it is created.
    static CUiSheetParticleModule& Inactive() {
        Node& node = Node::Create("Module");
        node.SetActive(false);
        return node.Add<CUiSheetParticleModule>();
    }

    // Initialised before the constructor's body, which needs the module as the coin's parent.
    CUiSheetParticleModule& module = Inactive();
    Node& target = Node::Create("Counter");
};

TEST_F(UiSheetParticleTest, AnEmissionSpreadsItsStartsOverItsTime) {
    module.Emit(10, 1, {0, 0, 0}, &target);
    EXPECT_EQ(module.RunningCount(), 0);
    RunFrames(5);  // one starts within the first tenth of a second
    EXPECT_EQ(module.RunningCount(), 1);
    // Ten over one second is one start per tenth of a second on average; after 23 frames in all,
    // four are in flight.
    RunFrames(18);
    EXPECT_EQ(module.RunningCount(), 4);
}

TEST_F(UiSheetParticleTest, WithNoTimeToSpreadOverAllStartInTheNextFrame) {
    module.Emit(10, 0, {0, 0, 0}, &target);
    EXPECT_EQ(module.RunningCount(), 0);
    RunFrames();
    EXPECT_EQ(module.RunningCount(), 10);
}

TEST_F(UiSheetParticleTest, EachArrivalCountsAndTheLastEndsTheEmission) {
    std::vector<int> steps;
    std::vector<std::string> calls;
    module.OnParticleFinished.AddListener(&module, [&](SParticleModuleData data) { steps.push_back(data.Step); });
    // The end callback reads id by reference, and id has no value until Emit returns. The
    // comparison thus relies on the emission not ending inside the call.
    const Guid id = module.Emit(
        5, 0.2f, {0, 0, 0}, &target, [&](SParticleModuleData) { calls.push_back("one"); },
        [&](Guid guid) {
            EXPECT_EQ(guid, id);
            calls.push_back("all");
        });
    RunSeconds(0.9f);
    EXPECT_THAT(steps, testing::ElementsAre(1, 2, 3, 4, 5));
    // The fifth arrival reports itself first and ends the emission afterwards.
    EXPECT_THAT(calls, testing::ElementsAre("one", "one", "one", "one", "one", "all"));
    EXPECT_EQ(module.RunningCount(), 0);
    // The pool was empty, so five particles were made, and all five came back to it.
    EXPECT_EQ(module.PooledCount(), 5);

    module.Emit(3, 0, {0, 0, 0}, &target);
    RunFrames();
    EXPECT_EQ(module.PooledCount(), 2);  // the pool is used before anything new is made
}

TEST_F(UiSheetParticleTest, AParticleFliesOnToWhereItsTargetWasLastSeen) {
    Node& moving = Node::Create("Moving");
    moving.SetPosition({100, 50, 0});
    module.Emit(1, 0, {0, 0, 0}, &moving);
    RunSeconds(0.3f);  // moving
    // With the target gone in mid-flight, the particle can end at (100, 50) only from a remembered
    // position.
    moving.Destroy();
    RunFrames();
    CUiSheetParticle* const particle = module.Owner().GetInChildren<CUiSheetParticle>();
    ASSERT_NE(particle, nullptr);
    RunSeconds(0.11f);
    EXPECT_NEAR(glm::distance(Vec2(particle->Owner().Position()), Vec2(100, 50)), 0, 1e-3f);
}

TEST_F(UiSheetParticleTest, APictureOnTheParticleItselfStaysOnTheFlight) {
    // A second module, because its template differs: picture and particle share one node, so
    // whatever moves the picture would move the flight as well.
    CUiSheetParticleModule& plain = Inactive();
    Node& coin = Node::Create("Coin", &plain.Owner());
    coin.Add<Image>();
    CUiSheetParticle& particle = coin.Add<CUiSheetParticle>();
    particle.popDurationMinMax = {0.1f, 0.1f};
    particle.stayTimeMinMax = {0.1f, 0.1f};
    particle.stayDistanceMinMax = {10, 10};
    plain.particleTemplate = &particle;
    plain.Owner().SetActive(true);
    plain.Emit(1, 0, {100, 100, 0}, &target);
    RunSeconds(0.15f);  // hovering beside its start
    const CUiSheetParticle* const flying = plain.Owner().GetInChildren<CUiSheetParticle>();
    ASSERT_NE(flying, nullptr);
    // The hover distance is pinned to 10, so a limit of 20 leaves room around the start.
    EXPECT_LT(glm::distance(Vec2(flying->Owner().Position()), Vec2(100, 100)), 20.f)
        << "not back at the module's middle";
}

TEST_F(UiSheetParticleTest, AForcedFadeEndsWhatFliesAndStillCompletesTheEmission) {
    // With nothing in flight, the request is ignored and leaves no forced state behind.
    module.SetForcedBlendOut(0.2f);
    EXPECT_FALSE(module.BlendOutForced());

    int completed = 0;
    module.Emit(10, 1, {0, 0, 0}, &target, {}, [&](Guid) { ++completed; });
    // A quarter of the way through the spread, some of the ten have started and the rest are still
    // waiting.
    RunSeconds(0.25f);
    module.SetForcedBlendOut(0.2f);
    EXPECT_TRUE(module.BlendOutForced());
    const int flying = module.RunningCount();
    EXPECT_GT(flying, 0);
    RunSeconds(0.25f);
    EXPECT_EQ(module.RunningCount(), 0);
    // Those still waiting were dropped: the pool holds just the ones that were flying, yet the
    // emission completes once.
    EXPECT_EQ(module.PooledCount(), flying);
    EXPECT_EQ(completed, 1);
}

TEST_F(UiSheetParticleTest, TheSheetShowsOneColumnAfterAnother) {
    // Set on the template before Emit, since the flying particle is made from it.
    module.particleTemplate->columns = 4;
    module.particleTemplate->fps = 8;
    module.Emit(1, 0, {0, 0, 0}, &target);
    RunFrames();
    CUiSheetParticle* const particle = module.Owner().GetInChildren<CUiSheetParticle>();
    const Image* const image = particle->Owner().GetInChildren<Image>();
    ASSERT_NE(image->customMesh, nullptr);
    // The left edge times the column count gives the column, 0.75 * 4 = 3; rounding absorbs float
    // error.
    const auto column = [&] { return static_cast<int>(std::lround(image->customMesh->Vertices()[0].uv.x * 4)); };
    const auto frame = [] { return static_cast<int>(std::ceil((Time::Now() - std::trunc(Time::Now())) * 8)); };
    // A particle may begin at a column of its own, so its lead over the clock is measured once and
    // must then hold. The second modulo keeps it from being negative: column 1 at frame 3 gives
    // -2, then 2, and (3 + 2) % 4 is column 1 again.
    const int offset = ((column() - frame()) % 4 + 4) % 4;
    for (int step = 0; step < 20; ++step) {
        RunFrames();
        EXPECT_EQ(column(), (frame() + offset) % 4);
        EXPECT_FLOAT_EQ(image->customMesh->Vertices()[3].uv.x - image->customMesh->Vertices()[0].uv.x, 0.25f);
    }
}

}  // namespace
}  // namespace OrvelEngine
