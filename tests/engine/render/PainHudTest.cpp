/*
 * Tests two parts of a shooter's display: the pain HUD, with arrows towards sources of damage and
 * a red-flash image, and the crosshair controller. HudDamageApply files each hit under its source,
 * and the frames that follow turn, pop and finally hide the arrow, while the flash has an alpha of
 * its own that the image takes over when a frame runs. The crosshair tests set a spread, choose a
 * crosshair by type and block it, then look at the active one. Both fixtures fill their node while
 * it is inactive and activate it last.
 */
#include "engine/render/CCrosshairControllerBase.h"
#include "engine/render/CPainHudBase.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/StageTest.h"

namespace OrvelEngine {
namespace {

class CTestPainHud : public CPainHudBase {
public:
    // Stands for the active camera. Left at the origin and unturned, it makes +x the right and -z
    // the back in the tests below.
    Ref<Node> camera;

protected:
    Node* GetActiveCamera() override { return camera.Get(); }

private:
    COMPONENT(CTestPainHud, CPainHudBase)
};

class CTestCrosshair : public CCrosshairBase {
public:
    int GetCrosshairType() const override { return type; }
    int type = 0;

private:
    COMPONENT(CTestCrosshair, CCrosshairBase)
};

class PainHudTest : public Testing::StageTest {
protected:
    PainHudTest() {
        Node& node = Node::Create("PainHud");
        // Activated at the end of the constructor, so that the HUD first runs with its template,
        // holder, image and camera in place.
        node.SetActive(false);
        Node& holder = Node::Create("Arrows", &node);
        Node& arrow = Node::Create("Arrow", &holder);
        arrow.Add<Image>();
        hud = &node.Add<CTestPainHud>();
        hud->arrowTemplate = &RectTransform::Of(arrow);
        hud->arrowHolder = &holder;
        hud->painImage = &Node::Create("Flash", &node).Add<Image>();
        hud->camera = &Node::Create("Camera");
        node.SetActive(true);
    }

    CTestPainHud* hud = nullptr;
    Node& source = Node::Create("Source");
};

TEST_F(PainHudTest, HitsFromOneSourceShareAnArrowThatLastsFromTheFirst) {
    source.SetPosition({5, 0, 0});
    hud->HudDamageApply(&source, 1, false);
    const float first = Time::Now();
    RunSeconds(1);
    hud->HudDamageApply(&source, 1, false);
    ASSERT_EQ(hud->Inflictors().size(), 1u);
    EXPECT_EQ(hud->Inflictors().begin()->second.DamageTime, first);
    // The reference is read again after the entry has gone from Inflictors, which works because
    // the arrow is switched off and not destroyed.
    const Node& arrow = *hud->Inflictors().begin()->second.Arrow->gObject;
    EXPECT_TRUE(arrow.IsActive());
    EXPECT_NEAR(std::remainder(arrow.Euler().z, 360.f), -90, 0.5f);  // the source is to the right
    // Now 1.6 s have passed since the first hit but just 0.6 s since the second. The arrow
    // outlived the first second, so its end shows that the second hit did not extend it.
    RunSeconds(0.6f);
    EXPECT_TRUE(hud->Inflictors().empty());
    EXPECT_FALSE(arrow.IsActive());
}

TEST_F(PainHudTest, AnArrowForASourceBehindPointsDown) {
    source.SetPosition({0, 0, -5});
    hud->HudDamageApply(&source, 1, false);
    RunFrames();
    const Node& arrow = *hud->Inflictors().begin()->second.Arrow->gObject;
    // Straight down may come out as 180 or -180, hence the absolute value.
    EXPECT_NEAR(std::abs(std::remainder(arrow.Euler().z, 360.f)), 180, 0.01f);
    EXPECT_GT(hud->Inflictors().begin()->second.Arrow->img->Owner().LocalScale().x, 1.5f);  // it pops
}

TEST_F(PainHudTest, TheFlashGrowsWithDamageAndFades) {
    hud->DoBloodEffect(2);
    EXPECT_NEAR(hud->FlashAlpha(), 0.4f, 1e-6f);
    RunFrames();
    EXPECT_LT(hud->FlashAlpha(), 0.4f);
    EXPECT_NEAR(hud->painImage->GetColor().a, hud->FlashAlpha(), 1e-6f);
    // Zero damage clears the flash at once instead of leaving it as it was; the image still shows
    // the old alpha until a frame runs.
    hud->DoBloodEffect(0);
    EXPECT_EQ(hud->FlashAlpha(), 0);
    RunFrames();
    EXPECT_EQ(hud->painImage->GetColor().a, 0);  // the picture goes with it

    source.SetPosition({1, 0, 1});
    // With true as the last argument the hit raises the flash as well as the arrow.
    hud->HudDamageApply(&source, 3, true);
    RunFrames();
    EXPECT_GT(hud->painImage->GetColor().a, 0.5f);
    // Arrows and flash are dropped immediately, without fading, and again the image follows with
    // the next frame.
    hud->HudDamageStop();
    EXPECT_TRUE(hud->Inflictors().empty());
    EXPECT_EQ(hud->FlashAlpha(), 0);
    RunFrames();
    EXPECT_EQ(hud->painImage->GetColor().a, 0);
}

TEST_F(PainHudTest, LowHealthKeepsTheFlashPulsingUntilItIsTurnedOff) {
    hud->DoBloodEffect(2);
    hud->SetLowHealthPulseLoop(true);
    // They start at the opposite ends of the alpha range, so the first sample replaces both. Ten
    // samples half a second apart cover five seconds, long enough for a flash that is not held up
    // to sink.
    float lowest = 1, highest = 0;
    for (int second = 0; second < 10; ++second) {
        RunSeconds(0.5f);
        lowest = std::min(lowest, hud->painImage->GetColor().a);
        highest = std::max(highest, hud->painImage->GetColor().a);
    }
    EXPECT_GT(lowest, 0.05f) << "the flash must not fade out while the pulse runs";
    EXPECT_GT(highest - lowest, 0.02f) << "it pulses";
    hud->SetLowHealthPulseLoop(false);
    RunSeconds(15);
    EXPECT_EQ(hud->painImage->GetColor().a, 0);
}

class CrosshairTest : public Testing::StageTest {
protected:
    CrosshairTest() {
        Node& node = Node::Create("Crosshairs");
        node.SetActive(false);
        // These are the types a test can enable; 7 is used further down as one that no crosshair
        // has.
        for (const int type : {1, 2}) {
            CTestCrosshair& crosshair = Node::Create(fmt::format("Crosshair{}", type), &node).Add<CTestCrosshair>();
            crosshair.type = type;
            Node& right = Node::Create("Right", &crosshair.Owner());
            crosshair.parts.push_back(&right.Add<CCrosshairPart>());
        }
        controller = &node.Add<CCrosshairControllerBase>();
        // The parent is still inactive here, so a search without IncludeInactive would leave the
        // controller with an empty list.
        for (CTestCrosshair* crosshair : node.GetAllInChildren<CTestCrosshair>(Search::IncludeInactive))
            controller->crosshairs.push_back(crosshair);
        node.SetActive(true);
    }

    CCrosshairControllerBase* controller = nullptr;
};

TEST_F(CrosshairTest, TheSpreadIsLimitedAndPushesThePartsApart) {
    controller->SetSpread(100);
    EXPECT_EQ(controller->TargetSize(), 25);
    controller->EnableCrosshair(2);
    ASSERT_NE(controller->CurrentActive(), nullptr);
    EXPECT_TRUE(controller->CurrentActive()->Owner().IsActive());
    // The current size moves to the target over time, so the test waits before it expects the full
    // 25.
    RunSeconds(2);
    EXPECT_NEAR(controller->CurrentSize(), 25, 0.01f);
    const Node& part = controller->CurrentActive()->parts[0]->Owner();
    EXPECT_NEAR(part.LocalPosition().x, 25 * 5, 0.1f);
    // The least spread counts 50 per unit and the size 5 per unit: 0.5 * 50 + 25 * 5 puts the part
    // at 150 instead of 125.
    controller->CurrentActive()->SetMinSpread(0.5f);
    RunFrames();
    EXPECT_NEAR(part.LocalPosition().x, 0.5f * 50 + 25 * 5, 0.1f) << "the least spread comes on top";
}

TEST_F(CrosshairTest, BlockersKeepItHiddenAndAnUnknownTypeHidesIt) {
    controller->EnableCrosshair(1);
    Node& menu = Node::Create("Menu");
    // The menu is the key of the block: SetCrossharActive cannot lift it, while the same node
    // handed in with true does.
    controller->SetCanActivate(false, menu);
    EXPECT_FALSE(controller->CurrentActive()->Owner().IsActive());
    controller->SetCrossharActive(true);
    EXPECT_FALSE(controller->CurrentActive()->Owner().IsActive());
    controller->SetCanActivate(true, menu);
    EXPECT_TRUE(controller->CurrentActive()->Owner().IsActive());
    controller->EnableCrosshair(7);
    // After an unknown type CurrentActive still refers to a crosshair, which is merely hidden, so
    // it can be dereferenced here.
    EXPECT_FALSE(controller->CurrentActive()->Owner().IsActive());
}

TEST_F(CrosshairTest, AControllerWithoutCrosshairsIsAnError) {
    // The capture has to exist before the controller is made, because making it is what logs the
    // error.
    const Testing::LogCapture log;
    Make<CCrosshairControllerBase>();
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("Je nunté vyplnit alespon jeden crosshair")));
}

}  // namespace

DEFINE_COMPONENT(CTestPainHud)
DEFINE_COMPONENT(CTestCrosshair)

}  // namespace OrvelEngine
