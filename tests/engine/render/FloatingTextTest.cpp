/*
 * Runs a floating text controller on a test stage with one part template and steps it frame by
 * frame. AddText takes a part from the free ones of its id and sets it running; when its time is
 * up, or on DiscardAll, the part goes back. The tests follow this cycle through the free and
 * running counts, and watch the part's position and alpha meanwhile.
 */
#include "engine/render/CFloatingTextControllerBase.h"
#include "platform/input/Screen.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Text.h"
#include "tests/support/scene/StageTest.h"

namespace OrvelEngine {
namespace {

class CTestFloatingText : public CFloatingTextPartBase {
public:
    int Id() const override { return 3; }

private:
    COMPONENT(CTestFloatingText, CFloatingTextPartBase)
};

class FloatingTextTest : public Testing::StageTest {
protected:
    FloatingTextTest() {
        // The centre of this screen is (160, 90), where a point straight ahead of the camera has
        // to appear.
        Screen::Current().SetSize({320, 180});
        controller.cam = &Make<Platform::Camera>();
        Node& part = Node::Create("Damage", &controller.Owner());
        auto& text = part.Add<CTestFloatingText>();
        text.text = &part.Add<Text>();
        text.alphaAnimCurve = Curve::Linear(0, 1, 1, 0);
        controller.partTemplates = {&text};
        controller.Init();
    }

    CFloatingTextControllerBase& controller = Make<CFloatingTextControllerBase>();
};

TEST_F(FloatingTextTest, ATextRisesFallsAndFadesAtItsWorldPoint) {
    EXPECT_EQ(controller.FreeCount(3), 10);
    CFloatingTextPartBase& part = controller.AddText(3, "-25", {0, 0, 10});
    EXPECT_EQ(part.text->GetText(), "-25");
    EXPECT_EQ(controller.RunningCount(3), 1);
    EXPECT_EQ(controller.FreeCount(3), 9);
    EXPECT_TRUE(part.Owner().IsActive());
    EXPECT_NEAR(part.Owner().Position().x, 160, 1e-3f);
    EXPECT_NEAR(part.Owner().Position().y, 90, 1e-3f);

    const SAnimData& motion = part.AnimData();
    // The rise ends when velocity + acceleration * t reaches 0: a velocity of 2 and an
    // acceleration of -8 would peak at 0.25 s.
    const float peak = motion.velocity.y / -motion.acceleration;
    EXPECT_GE(peak, 0.12f);
    EXPECT_LE(peak, 0.38f);
    std::vector<float> heights;
    while (part.IsRunning(controller.CurrentTime()) && heights.size() < 100) {
        RunFrames();
        heights.push_back(part.Owner().Position().y);
    }
    const auto highest = std::ranges::max_element(heights);
    // Entry 0 is taken after one frame, hence the + 1: a maximum at index 14 means 15 frames, or
    // 0.25 s.
    EXPECT_NEAR(static_cast<float>(highest - heights.begin() + 1) / 60, peak, 1.5f / 60);
    EXPECT_LT(part.text->Alpha(), 0.1f);
    RunFrames();
    EXPECT_EQ(controller.RunningCount(3), 0);
    EXPECT_FALSE(part.Owner().IsActive());
}

TEST_F(FloatingTextTest, ATextBehindTheCameraStaysHiddenAndIsReturnedOnTime) {
    CFloatingTextPartBase& part = controller.AddText(3, "miss", {0, 0, -10});
    const float life = part.AnimData().animLenght;
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_EQ(part.Owner().Position().y, -999999);
        RunFrames();
    }
    // Thirty frames have already used 0.5 s, so a life of 1 s would leave 0.55 s to run, 0.05 s of
    // it margin.
    RunSeconds(life - 0.5f + 0.05f);
    EXPECT_EQ(controller.RunningCount(3), 0);
}

TEST_F(FloatingTextTest, DiscardingReturnsEveryPartAndTheyAreUsedAgain) {
    // Two more than the ten parts free at the start, so the pool has to grow, and it keeps the
    // extra two after the discard.
    for (int i = 0; i < 12; ++i)
        controller.AddText(3, "+1", {0, 0, 10});
    EXPECT_EQ(controller.RunningCount(3), 12);
    controller.DiscardAll();
    EXPECT_EQ(controller.RunningCount(3), 0);
    EXPECT_EQ(controller.FreeCount(3), 12);
    controller.AddText(3, "+1", {0, 0, 10});
    EXPECT_EQ(controller.FreeCount(3), 11);
}

}  // namespace

DEFINE_COMPONENT(CTestFloatingText)

}  // namespace OrvelEngine
