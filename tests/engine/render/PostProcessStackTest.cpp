/*
 * Drives a camera through a post process stack and inspects the composed picture, the composer's
 * material and the number of temporary textures still taken. In a frame the enabled effects are
 * applied, their keywords and compose data go to the composer's material, and the composer writes
 * the result to the screen or to a texture. A counting effect records which of its calls were
 * made, so the tests can tell a skipped effect from one that ran without visible result. Custom
 * renders, module search and loading from JSON are covered as well.
 */
#include "engine/render/CPostProcessBloom.h"
#include "engine/render/CPostProcessColorGrade.h"
#include "engine/render/CPostProcessFakeDoF.h"
#include "platform/base/Json.h"
#include "platform/scene/AssetType.h"
#include "tests/engine/render/PostProcessTest.h"

namespace OrvelEngine {
namespace {

using Testing::IsColor;

/// Counts its calls, and composes under a keyword of its own.
class CountingEffect : public CPostProcessBase {
public:
    std::string_view ComposeKeyword() const override { return "_BLOOM_ENABLED"; }
    std::span<const SComposeData> ComposeData() const override { return data; }
    void Apply(const InputTexture&, InputTexture& next) override {
        ++applied;
        // Hands on no picture of its own, so the effect shows just through its keyword and its
        // compose data.
        next = nullptr;
    }
    void OnAfterRenderCompleted() override { ++completed; }
    void DoCleanup() override { ++cleaned; }

    // Open to the tests, which change the value between frames to see whether it still reaches the
    // material.
    std::array<SComposeData, 1> data{SComposeData("_BloomIntensity", 7.f)};
    int applied = 0, completed = 0, cleaned = 0;

private:
    DATA_ASSET(CountingEffect, CPostProcessBase)
};

class PostProcessStackTest : public Testing::PostProcessTest {
protected:
    PostProcessStackTest() {
        camera.background = grey;
        Card(red, {0, 0, 10}, 10);
    }

    const Material& Compose() const { return *stack->Composer()->material; }

    std::shared_ptr<CountingEffect> counting = std::make_shared<CountingEffect>();
};

TEST_F(PostProcessStackTest, AnEmptyStackShowsTheCamerasPicture) {
    Card(green, {-6, 6, 10}, 2);  // up and to the left, so that a flip would show
    // Taken before Use puts the stack in place, as the picture to compare with.
    const Pixels direct = ShotWith("Direct");
    Use({});
    const Pixels composed = ShotWith("Composed");
    EXPECT_THAT(composed.At({48, 48}), IsColor(red));
    EXPECT_THAT(composed.At({2, 2}), IsColor(grey));
    EXPECT_THAT(composed.At({19, 77}), IsColor(green));
    int differing = 0;  // the render input smooths the cards' edges, and nothing else differs
    // A byte may differ by up to 8 without being counted, and fewer than 1152 may differ by more.
    for (size_t byte = 0; byte < direct.bytes.size(); ++byte)
        differing += std::abs(direct.bytes[byte] - composed.bytes[byte]) > 8;
    EXPECT_LT(differing, 96 * 4 * 3);
    // Whatever the frame took from the texture pool has to be back by its end, or each frame would
    // hold on to more.
    EXPECT_EQ(TakenTextures(), 0);
}

TEST_F(PostProcessStackTest, WithoutAStackNamedTheControllerTakesItsDefault) {
    Use({counting});
    auto other = std::make_shared<CPostProcessStack>(*stack);
    controller.SetPostProcessStack(other);
    EXPECT_EQ(controller.PostProcessStack(), other);
    // Putting another stack in place cleans up the effects of the one that leaves, once each.
    EXPECT_EQ(counting->cleaned, 1);
    // Null does not leave the controller without a stack: it goes back to the one it started with.
    controller.SetPostProcessStack(nullptr);
    EXPECT_EQ(controller.PostProcessStack(), stack);
}

TEST_F(PostProcessStackTest, ADisabledEffectLeavesItsKeywordOffAndSetsNothing) {
    Use({counting});
    rendering.DrawFrame();
    EXPECT_EQ(counting->applied, 1);
    EXPECT_EQ(counting->completed, 1);
    EXPECT_TRUE(Compose().HasKeyword("_BLOOM_ENABLED"));
    EXPECT_EQ(Compose().GetFloat("_BloomIntensity"), 7);

    counting->isEnabled = false;
    // Changed while the effect is disabled: the 3 must not arrive, so the material still holds the
    // 7 of the frame before.
    counting->data[0].floatVal = 3;
    rendering.DrawFrame();
    EXPECT_EQ(counting->applied, 1);
    EXPECT_EQ(counting->completed, 1);
    EXPECT_FALSE(Compose().HasKeyword("_BLOOM_ENABLED"));
    EXPECT_EQ(Compose().GetFloat("_BloomIntensity"), 7);
}

TEST_F(PostProcessStackTest, AKeywordOfAnEffectThatLeftTheStackGoesOff) {
    Use({counting});
    rendering.DrawFrame();
    // The effect is no longer in the list to have its keyword switched off, so the stack has to
    // remember what it switched on.
    stack->postProcesses.clear();
    rendering.DrawFrame();
    EXPECT_FALSE(Compose().HasKeyword("_BLOOM_ENABLED"));
}

TEST_F(PostProcessStackTest, ACustomRenderRunsNoEffect) {
    Use({counting});
    std::shared_ptr<RenderTexture> still = RenderTexture::GetTemporary({.size = {48, 48}, .depth = true});
    // With a mask of 0 nothing is drawn, and the result is black and not the camera's grey: a
    // custom render clears with a background of its own.
    controller.CustomRender(0, still);
    EXPECT_EQ(counting->applied, 0);
    // The one texture taken is the test's own target.
    EXPECT_EQ(TakenTextures(), 1);
    EXPECT_THAT(still->Read().At({24, 24}), IsColor(Color::black));
    // The render changes the camera for its own use and has to put mask, background and target
    // back, or the next normal frame would be wrong.
    EXPECT_EQ(camera.cullingMask, allLayers);
    EXPECT_THAT(camera.background, IsColor(grey));
    EXPECT_EQ(camera.target, nullptr);

    controller.CustomRender(allLayers, still);
    EXPECT_THAT(still->Read().At({24, 24}), IsColor(red));
}

TEST_F(PostProcessStackTest, AComposerToATextureHoldsOneFrameAtATime) {
    auto composer = std::make_shared<CPostProcessComposerToRenderTexture>();
    composer->SetTargetTextureDescriptor({.width = 32, .height = 32});
    stack->composer = composer;
    Use({});
    rendering.DrawFrame();
    // Unlike in the test of the empty stack, one texture stays taken after the frame: the composed
    // picture, kept for whoever reads it.
    EXPECT_EQ(TakenTextures(), 1);
    const RenderTexture* first = composer->RenderTarget().get();
    rendering.DrawFrame();
    // Still one: the old target is given back when the next is taken, so the count does not grow
    // with the frames.
    EXPECT_EQ(TakenTextures(), 1);
    EXPECT_EQ(composer->RenderTarget().get(), first);  // the pool hands the same one back
    EXPECT_THAT(composer->RenderTarget()->Read().At({16, 16}), IsColor(red));
    EXPECT_TRUE(Compose().HasKeyword("_IS_SCENE_CAMERA"));
}

TEST_F(PostProcessStackTest, TheSearchForAModuleFindsSubclassesInListOrder) {
    auto dofBlur = std::make_shared<CPostProcessBlurForDoF>();
    auto blur = std::make_shared<CPostProcessBlur>();
    Use({counting, dofBlur, blur});
    // A search for the base type takes the first entry that is one or derives from it, so the
    // order of the list decides; swapping the two would return the plain blur.
    EXPECT_EQ(controller.GetPostProcessModule<CPostProcessBlur>(), dofBlur.get());
    EXPECT_EQ(controller.GetPostProcessModule<CPostProcessBlurForDoF>(), dofBlur.get());
    EXPECT_EQ(controller.GetPostProcessModule<CPostProcessBloom>(), nullptr);
}

TEST_F(PostProcessStackTest, EffectsLoadFromContent) {
    // The "type" of each object picks the class to make, for nested assets too. The reader returns
    // a general asset, hence the cast, which gives null if the outer type is wrong.
    const auto loaded =
        std::dynamic_pointer_cast<CPostProcessStack>(ReadDataAsset(ParseJson(R"({"type": "CPostProcessStack",
                      "postProcesses": [{"type": "CPostProcessBloomQuenta", "bloomIntensity": 0.5,
                                         "blur": {"type": "CPostProcessBlur", "downsampleIterations": 3}},
                                        {"type": "CPostProcessColorGradeSimple", "settings": {"saturation": 0.5}}],
                      "composer": {"type": "CPostProcessComposerToBackbuffer"},
                      "renderInput": {"type": "CRenderInputQuenta"}})"),
                                                                   assets));
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->postProcesses.size(), 2u);
    // The content names CPostProcessBloomQuenta, and the search by CPostProcessBloom has to find
    // it as a subclass.
    const auto* bloom = loaded->GetPostProcessModule<CPostProcessBloom>();
    ASSERT_NE(bloom, nullptr);
    EXPECT_EQ(bloom->bloomIntensity, 0.5f);
    EXPECT_EQ(bloom->blur->downsampleIterations, 3);
    EXPECT_EQ(loaded->GetPostProcessModule<CPostProcessColorGradeSimple>()->settings.saturation, 0.5f);
}

}  // namespace

DEFINE_ASSET(CountingEffect)

}  // namespace OrvelEngine
