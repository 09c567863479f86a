/*
 * Checks how slots fill themselves with copies of a bundled model and show a placeholder until
 * then. SetUp has the bundle downloaded and opened, so a slot needs only a few frames to get its
 * model. All slots of a test share one pool, which keeps templates and spare copies under the
 * model's name. The tests query that pool directly to see what a load has left behind.
 */
#include "engine/core/CAsyncAsset.h"

#include "platform/particles/ParticleSystem.h"
#include "tests/engine/core/BundleFixture.h"
#include "tests/support/LogCapture.h"

namespace OrvelEngine {
namespace {

constexpr int trucks = 20;

// The test is itself the source of bundles that its slots are constructed with, and it answers
// with the fixture's manager.
class CAsyncAssetTest : public BundleFixture, public IBundleManagerSource {
protected:
    void SetUp() override {
        MakeBundles({{"trucks", trucks, {}}});
        LoadAndUnpack({trucks});
    }

    CBundleManagerBase& BundleManager() override { return *manager; }

    // The link and the placeholder are set before Construct and Init, so the slot is complete when
    // it starts. A model name that the bundle lacks gives a slot whose load fails.
    CAsyncAsset& Slot(std::string model = "trucks.model") {
        CAsyncAsset& slot = Make<CAsyncAsset>();
        slot.bundleLink = {trucks, {std::move(model)}};
        slot.placeholderGraphics = &Make<CAsyncAssetPlaceholder>(&slot.Owner());
        slot.Construct(*this);
        slot.Init(pool);
        return slot;
    }

    CAssetsPool pool;
};

TEST_F(CAsyncAssetTest, SlotsOfOneModelShareItsTemplateAndEachGetsACopy) {
    CAsyncAsset& first = Slot();
    CAsyncAsset& second = Slot();
    // Only the slot is scaled: its copy must still have a local scale of 1, not one third to make
    // up for the parent.
    first.Owner().SetLocalScale(Vec3(3));
    std::vector<Node*> done;
    const auto note = Unowned([&](Node* slot) { done.push_back(slot); });
    first.DoLoad(note);
    second.DoLoad(note);
    EXPECT_TRUE(first.placeholderGraphics->Owner().IsActiveSelf());
    RunFrames(2);
    // The callbacks come in the order of the requests, and each gets the slot's own node, not the
    // copy.
    EXPECT_EQ(done, (std::vector{&first.Owner(), &second.Owner()}));
    ASSERT_NE(first.CurrentObject(), nullptr);
    EXPECT_NE(first.CurrentObject(), second.CurrentObject());
    EXPECT_EQ(first.CurrentObject()->Parent(), &first.Owner());
    EXPECT_EQ(first.CurrentObject()->LocalScale(), Vec3(1));
    EXPECT_NE(first.CurrentObject()->Find("Wheel"), nullptr);
    EXPECT_FALSE(first.placeholderGraphics->Owner().IsActiveSelf());

    // Loading again gives the copy back and takes the oldest spare one, which is that copy.
    Node* const shown = first.CurrentObject();
    first.DoLoad(nullptr);
    // No frame has run since DoLoad: once the template is pooled, the copy is there at once.
    EXPECT_EQ(first.CurrentObject(), shown);
}

TEST_F(CAsyncAssetTest, AMissingModelRegistersNothingAndKeepsThePlaceholder) {
    CAsyncAsset& slot = Slot("nothing");
    {
        const Testing::LogCapture log;
        bool called = false;
        slot.DoLoad(Unowned([&](Node*) { called = true; }));
        RunFrames(2);
        EXPECT_FALSE(called);
        // Get would make a copy from a pooled template, so null shows that no template was
        // registered either.
        EXPECT_EQ(pool.Get("nothing"), nullptr);
        EXPECT_TRUE(slot.placeholderGraphics->Owner().IsActiveSelf());
        EXPECT_EQ(log.Errors().size(), 1u);
    }
}

TEST_F(CAsyncAssetTest, ASlotDestroyedBeforeItsModelArrivesPoolsNothing) {
    CAsyncAsset& slot = Slot();
    bool called = false;
    slot.DoLoad(Unowned([&](Node*) { called = true; }));
    // The load is still under way here, and its end must neither call back nor fill the pool.
    slot.Owner().Destroy();
    RunFrames(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(pool.Get("trucks.model"), nullptr);
}

TEST_F(CAsyncAssetTest, APlaceholderLetsItsParticlesPlayOutBeforeItHides) {
    CAsyncAsset& slot = Slot("nothing");
    CAsyncAssetPlaceholder& placeholder = *slot.placeholderGraphics;
    ParticleSystem& dust = placeholder.Owner().Add<ParticleSystem>();
    // With this off, the particles can start only through the placeholder.
    dust.playOnAwake = false;
    // Two seconds outlast the 0.5 + 0.4 seconds up to the second count, so no particle dies in
    // between and the counts can be compared exactly.
    dust.startLifetime = RandomRange::Constant(2);
    dust.emission.rateOverTime = 20;
    placeholder.particles = {&dust};
    placeholder.disableDelay = 0.5f;

    slot.SetActivePlaceholderGraphics(true);
    EXPECT_TRUE(dust.IsPlaying());
    RunSeconds(0.5f);
    const int emitted = dust.ParticleCount();
    ASSERT_GT(emitted, 0);

    slot.SetActivePlaceholderGraphics(false);
    EXPECT_FALSE(dust.IsEmitting());
    // 0.4 seconds is still within the delay of 0.5, and the 0.2 that follow take it to 0.6, past
    // the end.
    RunSeconds(0.4f);
    EXPECT_TRUE(placeholder.Owner().IsActiveSelf());
    EXPECT_EQ(dust.ParticleCount(), emitted);  // those already out go on, and no more come
    RunSeconds(0.2f);
    EXPECT_FALSE(placeholder.Owner().IsActiveSelf());

    // The placeholder has switched its node off by now, so showing it must both wake it and
    // restart the particles.
    slot.SetActivePlaceholderGraphics(true);
    EXPECT_TRUE(dust.IsPlaying());
}

TEST_F(CAsyncAssetTest, SparesUnusedForFiveMinutesAreForgotten) {
    CAsyncAsset& slot = Slot();
    slot.DoLoad(nullptr);
    RunFrames(2);
    Node* const copy = slot.CurrentObject();
    slot.ReturnObject();
    // One second short of the limit, so clearing must leave the copy alone.
    RunSeconds(CAssetsPool::unusedSeconds - 1);
    pool.TryClearOldAssets();
    EXPECT_EQ(pool.Get("trucks.model"), copy);
    // Get took the copy out of the pool, so it has to go back to count as a spare again. Its idle
    // time starts anew from here.
    pool.Return("trucks.model", *copy);
    RunSeconds(CAssetsPool::unusedSeconds + 1);
    pool.TryClearOldAssets();
    Node* const fresh = pool.Get("trucks.model");
    EXPECT_NE(fresh, copy);  // made anew from the template, which stays
    // The pool forgets the copy but does not destroy its node.
    EXPECT_FALSE(copy->IsDestroyed());
}

}  // namespace
}  // namespace OrvelEngine
