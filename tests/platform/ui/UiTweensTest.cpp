/*
 * Runs four tweens at once on one image and checks their values partway and after the end. The
 * fade is then undone through the property registry, which finds the same component from its node
 * and writes to it by name.
 */
#include "platform/ui/UiTweens.h"

#include "platform/motion/Animatable.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/platform/ui/UiTest.h"

namespace Platform {
namespace {

class UiTweensTest : public Testing::UiTest {};

TEST_F(UiTweensTest, TweensMoveFadeAndFillTheUi) {
    Image& bar = Solid("Bar", Color::white, Anchor::BottomLeft, {0, 0}, {400, 40});
    bar.SetType(ImageType::Filled);
    CanvasGroup& group = bar.Owner().Add<CanvasGroup>();
    Tweens::FadeTo(group, 0, 0.5f);
    Tweens::FillTo(bar, 0.25f, 0.5f);
    Tweens::MoveAnchored(bar.Rect(), {100, 60}, 0.5f);
    Tweens::SizeTo(bar.Rect(), {200, 40}, 0.5f);
    RunSeconds(0.25f);
    EXPECT_GT(group.Alpha(), 0);
    EXPECT_LT(group.Alpha(), 1);
    // 0.25 and 0.3 seconds pass the tweens' half second, and the exact comparisons require each to
    // land on its target.
    RunSeconds(0.3f);
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_EQ(bar.FillAmount(), 0.25f);
    EXPECT_EQ(bar.Rect().AnchoredPosition(), Vec2(100, 60));
    EXPECT_EQ(bar.Rect().Size(), Vec2(200, 40));

    // Clips reach the same values by name.
    const AnimatedProperty* const alpha = Registry<AnimatedProperty>::Find("CanvasGroup.alpha");
    ASSERT_NE(alpha, nullptr);
    alpha->set(*alpha->find(bar.Owner()), Vec4(0.75f));
    EXPECT_EQ(group.Alpha(), 0.75f);
}

}  // namespace
}  // namespace Platform
