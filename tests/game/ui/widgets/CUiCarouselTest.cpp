#include "game/ui/widgets/CUiCarousel.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "tests/platform/ui/UiTest.h"

namespace Brinmoor {
namespace {

/// A frame 600 units wide with three pages, two buttons and a dot 40 units wide at x = 100.
class CUiCarouselTest : public Testing::UiTest {
protected:
    CUiCarouselTest() {
        Platform::Node& frame = Box("Carousel", Platform::Anchor::Center, {0, 0}, {600, 300}).Owner();
        frame.Add<Platform::RectMask>();
        carousel = &frame.Add<CUiCarousel>();
        for (const char* name : {"First", "Second", "Third"}) {
            Platform::Node& page =
                Solid(name, Platform::Color::white, Platform::Anchor::Center, {0, 0}, {600, 300}, &frame).Owner();
            carousel->contents.push_back(&page.Add<CUiCarouselContent>());
        }
        Platform::Node& controls = Box("Controls", Platform::Anchor::Stretch, {0, 0}, {0, 0}, &frame).Owner();
        carousel->controls = &controls.Add<Platform::CanvasGroup>();
        carousel->btnLeft = &Solid("Left", Platform::Color::black, Platform::Anchor::Left, {0, 0}, {80, 80}, &controls)
                                 .Owner()
                                 .Add<Platform::Button>();
        carousel->btnRight =
            &Solid("Right", Platform::Color::black, Platform::Anchor::Right, {0, 0}, {80, 80}, &controls)
                 .Owner()
                 .Add<Platform::Button>();
        carousel->pointTemplate =
            &Solid("Dot", Platform::Color::white, Platform::Anchor::Bottom, {100, 20}, {40, 40}, &controls)
                 .Owner()
                 .Add<CUiCarouselPoint>();
    }

    bool Shows(int page) const {
        return Platform::CanvasGroup::At(carousel->contents[static_cast<size_t>(page)]->Owner()).alpha > 0;
    }
    Platform::Color DotColor(int page) const {
        return carousel->Points()[static_cast<size_t>(page)]->Owner().Get<Platform::Image>()->GetColor();
    }
    float DotX(int page) const { return carousel->Points()[static_cast<size_t>(page)]->Owner().LocalPosition().x; }

    CUiCarousel* carousel = nullptr;
};

TEST_F(CUiCarouselTest, SlidesRoundThePagesAndIgnoresTapsWhileSliding) {
    carousel->Init();
    carousel->SetActive(true);
    EXPECT_TRUE(Shows(0));
    EXPECT_EQ(carousel->VisibleContents(), 3);

    carousel->CycleRight();
    carousel->CycleRight();
    RunSeconds(0.2f);
    EXPECT_TRUE(Shows(0) && Shows(1));
    RunSeconds(0.3f);
    EXPECT_EQ(carousel->ActiveIndex(), 1);
    EXPECT_FALSE(Shows(0));
    EXPECT_NEAR(carousel->contents[1]->Owner().LocalPosition().x, 0, 0.01f);
    EXPECT_EQ(DotColor(1), carousel->pointTemplate->activeColor);
    EXPECT_EQ(DotColor(0), carousel->pointTemplate->inactiveColor);

    // Left from the second page, then left again past the first, comes round to the last.
    carousel->CycleLeft();
    RunSeconds(0.5f);
    carousel->CycleLeft();
    RunSeconds(0.5f);
    EXPECT_EQ(carousel->ActiveIndex(), 2);
    EXPECT_TRUE(Shows(2));
}

TEST_F(CUiCarouselTest, AHiddenPageIsSkippedAndLosesItsDot) {
    // Hidden from the start, before its dot has ever been set up.
    carousel->contents[1]->SetHidden(true);
    carousel->Init();
    carousel->SetActive(true);
    EXPECT_EQ(carousel->VisibleContents(), 2);
    EXPECT_EQ(DotColor(1), Platform::Color::clear);
    // The two dots close up around the template's place.
    EXPECT_FLOAT_EQ(DotX(0), 100 - 20);
    EXPECT_FLOAT_EQ(DotX(2), 100 + 20);

    carousel->CycleRight();
    RunSeconds(0.7f);
    EXPECT_EQ(carousel->ActiveIndex(), 2);
    carousel->CycleLeft();
    RunSeconds(0.7f);
    EXPECT_EQ(carousel->ActiveIndex(), 0);

    // Hiding the page that shows returns to the first visible one, and the carousel stays on.
    carousel->CycleRight();
    RunSeconds(0.7f);
    carousel->HideContent(2, true);
    EXPECT_EQ(carousel->ActiveIndex(), 0);
    EXPECT_TRUE(Shows(0));
    EXPECT_EQ(carousel->VisibleContents(), 1);
    EXPECT_EQ(Platform::CanvasGroup::At(carousel->controls->Owner()).alpha, 0);
}

TEST_F(CUiCarouselTest, SwitchesByItselfAndAManualSwitchPutsItOff) {
    carousel->autoSwitch = true;
    carousel->autoSwitchInterval = 3;
    carousel->Init();
    carousel->SetActive(true);
    // An interval that was never set lets the first switch go at once; its buttons then rest for 0.6 s.
    RunFrames(2);
    EXPECT_EQ(carousel->ActiveIndex(), 1);
    RunSeconds(0.5f);
    carousel->CycleRight();
    RunSeconds(0.3f);
    EXPECT_EQ(carousel->ActiveIndex(), 1);

    RunSeconds(2.5f);
    carousel->CycleRight();
    EXPECT_EQ(carousel->ActiveIndex(), 2);
    // A full interval from the tap, not from the last automatic switch.
    RunSeconds(2.5f);
    EXPECT_EQ(carousel->ActiveIndex(), 2);
    RunSeconds(1);
    EXPECT_EQ(carousel->ActiveIndex(), 0);

    // Paused past its time, it switches as soon as the pause ends.
    carousel->PauseAutoswitch(true);
    RunSeconds(4);
    EXPECT_EQ(carousel->ActiveIndex(), 0);
    carousel->PauseAutoswitch(false);
    RunFrames(2);
    EXPECT_EQ(carousel->ActiveIndex(), 1);

    carousel->SetActive(false);
    RunSeconds(4);
    EXPECT_EQ(carousel->ActiveIndex(), 1);
}

}  // namespace
}  // namespace Brinmoor
