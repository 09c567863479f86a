/// The arrows' geometry on a screen of 1920 x 1080 canvas units (1280 x 720 pixels, in which the arrows see the
/// panels and turn them into units), and the tutorial arrow's placements in front of a camera at the origin that looks
/// along +z.
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CInputLock.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/tutorial/CTutorialSmartArrow.h"
#include "game/ui/tutorial/ISmartArrowCovers.h"
#include "platform/render/Camera.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/ui/UiTest.h"
#include "tests/support/scene/InlineAssets.h"

#include <cmath>

namespace Brinmoor {
namespace {

using Platform::Vec2;
using Platform::Vec3;

constexpr Vec2 screen{1920, 1080};
constexpr Vec2 centre{960, 540};

class SmartArrow : public Testing::UiTest {
protected:
    SmartArrow() {
        Platform::Node& cameraNode = Platform::Node::Create("Camera");
        camera = &cameraNode.Add<Platform::Camera>();
        cameras = &cameraNode.Add<CCameraController>();
        cameras->gameCamera = camera;
        Platform::Node& node = Platform::Instantiate(assets.AddPrefab("Arrow", R"({
            "RectTransform": {"anchor": "Stretch", "size": [0, 0]},
            "CTutorialSmartArrow": {"arrowRotator": "Rotator", "arrowImage": "Rotator/Graphic"},
            "children": {"Rotator": {"RectTransform": {"anchor": "BottomLeft", "pivot": [0.5, 0.5], "size": [0, 0]},
                "children": {"Graphic": {"RectTransform": {"pivot": [0.5, 0], "size": [104, 120]}, "Image": {}}}}}})"),
                                                     &canvasNode);
        arrow = &node.Require<CTutorialSmartArrow>();
        arrow->CSmartArrowBase::Construct(*cameras);
        arrow->Construct(menus, nullptr);
        arrow->Initialize();
        RunFrames();
    }

    /// A panel of the canvas, from its bottom left corner.
    Platform::RectTransform& Panel(Vec2 from, Vec2 size) {
        Platform::RectTransform& rect = Box("Panel", Platform::Anchor::BottomLeft, from, size);
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition(from);
        return rect;
    }
    /// The world point that the camera shows at a place of the canvas, `distance` ahead; behind it when negative.
    Vec3 At(Vec2 units, float distance = 50) const {
        const Vec3 ahead = camera->ScreenToWorld({units * canvas.ScaleFactor(), std::abs(distance)});
        return distance < 0 ? -ahead : ahead;
    }
    /// Frames with the container's late tick.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            RunFrames();
            arrow->LateTick();
        }
    }
    Vec2 Placed() const { return arrow->ArrowRotator().AnchoredPosition(); }
    float Turned() const { return Platform::ToEuler(arrow->ArrowRotator().Owner().LocalRotation()).z; }
    bool Shown() const { return arrow->ArrowRotator().Owner().IsActiveSelf(); }

    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    CMenuManagerGlobal& menus = Platform::Node::Create("Menus").Add<CMenuManagerGlobal>();
    Platform::Camera* camera = nullptr;
    CCameraController* cameras = nullptr;
    CTutorialSmartArrow* arrow = nullptr;
};

TEST_F(SmartArrow, OnScreenLeavesOutTheTopEightPercentTheSideMarginsWhatLiesBehindAndWhatAPanelCovers) {
    arrow->SetBlockedRects({&Panel({600, 200}, {300, 200})});
    struct SCase {
        const char* what;
        Vec3 point;
        bool onScreen;
    };
    const SCase cases[] = {
        {"the middle", {960, 540, 10}, true},
        {"just under the top 8 %", {960, 993, 10}, true},
        {"in the top 8 %", {960, 994, 10}, false},
        {"at the bottom edge", {960, 0, 10}, false},
        {"just inside the left margin", {26, 540, 10}, true},
        {"in the left margin", {25, 540, 10}, false},
        {"in the right margin", {1895, 540, 10}, false},
        {"behind the camera", {960, 540, -10}, false},
        {"under the panel", {700, 300, 10}, false},
        {"on the panel's edge", {600, 200, 10}, false},
        {"beside the panel", {599, 300, 10}, true},
    };
    for (const SCase& test : cases)
        EXPECT_EQ(arrow->IsOnScreen(test.point, screen, canvas.ScaleFactor()), test.onScreen) << test.what;
}

TEST_F(SmartArrow, TheBorderPointLiesInTheTargetsDirectionAndStopsAtAPanelOnTheWay) {
    struct SCase {
        const char* what;
        Vec3 point;
        Vec2 offset;
        Vec2 border;
    };
    const SCase cases[] = {
        {"straight above", {960, 3000, 10}, {0, 0}, {960, 1080}},
        {"straight below", {960, -3000, 10}, {0, 0}, {960, 0}},
        {"far right, a little above", {5000, 600, 10}, {0, 0}, {1920, 540 + 960 * 60.0f / 4040}},
        {"far left, below", {-1000, 40, 10}, {0, 0}, {0, 540 - 960 * 500.0f / 1960}},
        {"behind, above: mirrored below", {960, 3000, -10}, {0, 0}, {960, 0}},
        {"up and right into the corner, kept 30 inside", {1920 + 960, 1080 + 540, 10}, {30, 30}, {1890, 1050}},
        {"the middle itself", {960, 540, 10}, {0, 0}, {1920, 540}},
    };
    for (const SCase& test : cases) {
        const Vec2 got = arrow->GetPointOnBounds(test.point, screen, test.offset, canvas.ScaleFactor());
        EXPECT_NEAR(got.x, test.border.x, 0.01f) << test.what;
        EXPECT_NEAR(got.y, test.border.y, 0.01f) << test.what;
    }

    // A bar along the top holds an arrow bound upwards at its lower edge, and leaves one bound sideways alone.
    arrow->SetBlockedRects({&Panel({0, 900}, {1920, 180}), &Panel({1700, 0}, {220, 100})});
    const Vec2 up = arrow->GetPointOnBounds({960, 3000, 10}, screen, {0, 0}, canvas.ScaleFactor());
    EXPECT_NEAR(up.x, 960, 0.01f);
    EXPECT_NEAR(up.y, 900, 0.01f);
    const Vec2 upRight = arrow->GetPointOnBounds({960 + 1000, 540 + 1000, 10}, screen, {0, 0}, canvas.ScaleFactor());
    EXPECT_NEAR(upRight.x, 960 + 360, 0.01f) << "the bar's edge comes before the border";
    EXPECT_NEAR(upRight.y, 900, 0.01f);
    const Vec2 right = arrow->GetPointOnBounds({5000, 600, 10}, screen, {0, 0}, canvas.ScaleFactor());
    EXPECT_NEAR(right.x, 1920, 0.01f);
}

TEST_F(SmartArrow, AnArrowOnTheBorderSlidesAlongItClearOfAPanelBesideIt) {
    // The dispatchers' button at the left edge, and the bar along the bottom.
    arrow->SetBlockedRects({&Panel({32, 480}, {136, 136}), &Panel({0, 0}, {1920, 160})});
    struct SCase {
        const char* what;
        float borderY;  // where the line from the middle meets the left edge
        Vec2 placed;
    };
    const SCase cases[] = {
        {"straight at the panel: held at its edge", 540, {168, 540}},
        {"passing just over it: up past its top by the arrow's reach", 640, {30, 696}},
        {"passing just under it: down past its bottom", 440, {30, 400}},
        {"well clear above", 800, {30, 800}},
        {"just over the bottom bar: up clear of it", 200, {30, 240}},
    };
    for (const SCase& test : cases) {
        // A target far out to the left, 4800 units from the middle.
        const Vec3 target{960 - 4800, 540 + (test.borderY - 540) * 5, 10};
        const Vec2 got = arrow->GetPointOnBounds(target, screen, {30, 30}, canvas.ScaleFactor());
        EXPECT_NEAR(got.x, test.placed.x, 0.05f) << test.what;
        EXPECT_NEAR(got.y, test.placed.y, 0.05f) << test.what;
    }
}

/// The HUD's tray as the arrows see it: a cover that shows while offers run.
class CTrayCovers final : public ISmartArrowCovers {
public:
    void AddShownCovers(std::vector<const Platform::RectTransform*>& rects) const override {
        if (shown)
            rects.push_back(tray);
    }
    const Platform::RectTransform* tray = nullptr;
    bool shown = false;
};

TEST_F(SmartArrow, TheHudsTrayCoversTheWorldOnlyWhileItShows) {
    CTrayCovers covers;
    covers.tray = &Panel({1760, 400}, {120, 500});
    arrow->CSmartArrowBase::Construct(*cameras, &covers);
    arrow->SetBlockedRects({});
    const float scale = canvas.ScaleFactor();
    const Vec3 underTray{1800, 600, 10};
    const Vec3 farRight{5000, 600, 10};
    EXPECT_TRUE(arrow->IsOnScreen(underTray, screen, scale));
    EXPECT_NEAR(arrow->GetPointOnBounds(farRight, screen, {0, 0}, scale).x, 1920, 0.01f);
    covers.shown = true;
    EXPECT_FALSE(arrow->IsOnScreen(underTray, screen, scale));
    const Vec2 held = arrow->GetPointOnBounds(farRight, screen, {0, 0}, scale);
    EXPECT_NEAR(held.x, 1760, 0.01f) << "the tray's edge comes before the border";
    EXPECT_NEAR(held.y, 540 + 800 * 60.0f / 4040, 0.01f);
    covers.shown = false;
    EXPECT_TRUE(arrow->IsOnScreen(underTray, screen, scale));
}

TEST_F(SmartArrow, LinesAndCirclesMeetWhereTheyShould) {
    const std::optional<Vec2> cross = CSmartArrowBase::LineLineIntersection({0, 0}, {10, 10}, {0, 10}, {10, 0});
    ASSERT_TRUE(cross);
    EXPECT_NEAR(cross->x, 5, 1e-4f);
    EXPECT_NEAR(cross->y, 5, 1e-4f);
    EXPECT_FALSE(CSmartArrowBase::LineLineIntersection({0, 0}, {10, 0}, {0, 5}, {10, 5})) << "parallel";
    const std::optional<Vec2> far = CSmartArrowBase::LineLineIntersection({0, 0}, {1, 0}, {50, -3}, {50, 3});
    ASSERT_TRUE(far) << "the lines run on beyond their points";
    EXPECT_NEAR(far->x, 50, 1e-4f);

    struct SCase {
        const char* what;
        Vec2 from, to;
        std::optional<Vec2> first, second;
    };
    const SCase cases[] = {
        {"through the middle, the nearer first", {-20, 0}, {20, 0}, Vec2(-10, 0), Vec2(10, 0)},
        {"from the far side", {20, 0}, {-20, 0}, Vec2(10, 0), Vec2(-10, 0)},
        {"from inside", {0, 0}, {100, 0}, Vec2(10, 0), Vec2(-10, 0)},
        {"touching", {-20, 10}, {20, 10}, Vec2(0, 10), std::nullopt},
        {"passing by", {-20, 11}, {20, 11}, std::nullopt, std::nullopt},
        {"no line at all", {3, 3}, {3, 3}, std::nullopt, std::nullopt},
    };
    for (const SCase& test : cases) {
        const auto [first, second] = CSmartArrowBase::FindLineCircleIntersections({0, 0}, 10, test.from, test.to);
        ASSERT_EQ(first.has_value(), test.first.has_value()) << test.what;
        ASSERT_EQ(second.has_value(), test.second.has_value()) << test.what;
        if (first) {
            EXPECT_NEAR(first->x, test.first->x, 1e-3f) << test.what;
            EXPECT_NEAR(first->y, test.first->y, 1e-3f) << test.what;
        }
        if (second)
            EXPECT_NEAR(second->x, test.second->x, 1e-3f) << test.what;
    }
}

TEST_F(SmartArrow, ATargetInViewKeepsTheArrowBeforeItForAMomentThenTheArrowStandsOnItUpright) {
    const Vec2 target{1500, 700};
    arrow->ShowAt(At(target), {0, 0}, 0);
    EXPECT_TRUE(Shown());
    // The first frame of a new target jumps: 170 units before the circle's centre, which lies 40 pixels below the
    // target, on the line from the middle of the screen.
    const Vec2 circle = target - Vec2(0, 40 * canvas.ScaleFactor());
    const Vec2 before = circle - glm::normalize(circle - centre) * 170.0f;
    EXPECT_NEAR(glm::distance(Placed(), before), 0, 2.0f);
    Frames(18);  // 0.3 s: still before the target, turning towards it
    EXPECT_NEAR(glm::distance(Placed(), before), 0, 3.0f);
    EXPECT_GT(Turned(), 30);

    Frames(70);  // past 0.35 s and the second of gliding that follows
    EXPECT_NEAR(glm::distance(Placed(), target), 0, 1.0f);
    Frames(120);
    const float rest = Turned();
    EXPECT_LT(std::min(rest, 360 - rest), 1.0f) << "it comes to rest upright, pointing down";
}

TEST_F(SmartArrow, AnArrowOutOfViewStandsOnTheBorderKeptThirtyInsideAndTurnsTowardsItsTarget) {
    // Far to the right of the camera: the point before it is out of view too, so the border holds the arrow.
    arrow->ShowAt(At({6000, 540}), {0, 0}, 0);
    Frames(60);
    EXPECT_NEAR(Placed().x, 1890, 1.0f);
    EXPECT_NEAR(Placed().y, 540, 10.0f);
    EXPECT_NEAR(Turned(), 90, 3.0f) << "pointing right";

    // Behind the camera: placed as a target ahead of it whose screen point is the negated one would be.
    const Vec3 behind{-60, 20, -50};
    const Vec3 seen = camera->WorldToScreen(behind) / canvas.ScaleFactor();
    ASSERT_LT(seen.z, 0);
    arrow->ShowAt(At(-Vec2(seen), -seen.z), {0, 0}, 0);
    Frames(60);
    const Vec2 ahead = Placed();
    const float aheadTurn = Turned();
    arrow->ShowAt(behind, {0, 0}, 0);
    Frames(60);
    EXPECT_NEAR(glm::distance(Placed(), ahead), 0, 1.0f);
    EXPECT_NEAR(Turned(), aheadTurn, 1.0f);
    EXPECT_TRUE(Placed().x < 31 || Placed().x > 1889 || Placed().y < 31 || Placed().y > 1049) << "on the border";
}

TEST_F(SmartArrow, ADelayedShowingWaitsHiddenAndThenStandsAtItsPlaceAtOnce) {
    arrow->ShowAt(At({6000, 540}), {0, 0}, 0);
    Frames(30);
    const Vec2 old = Placed();
    arrow->ShowAt(At({960, 540}), {0, 0}, 0.5f);
    Frames(27);
    EXPECT_FALSE(Shown()) << "hidden during the delay";
    EXPECT_EQ(Placed(), old);
    Frames(6);
    ASSERT_TRUE(Shown());
    // Jumped, not glided: the target at the middle puts the arrow 170 before the circle's centre below it.
    EXPECT_GT(glm::distance(Placed(), old), 500);
    EXPECT_NEAR(glm::distance(Placed(), centre - Vec2(0, 40 * canvas.ScaleFactor())), 170, 3.0f);
}

TEST_F(SmartArrow, AHideLockHidesTheArrowUntilThatLockGoesAndSwitchingOffEndsIt) {
    const CInputLock lock{"Phase"};
    const CInputLock other{"Other"};
    arrow->ShowAt(At({960, 540}), {0, 0}, 0);
    Frames(2);
    ASSERT_TRUE(Shown());
    arrow->AddLock(lock);
    Frames(1);
    EXPECT_FALSE(Shown());
    arrow->RemoveLock(other);  // never added: nothing changes
    Frames(1);
    EXPECT_FALSE(Shown());
    arrow->RemoveLock(lock);
    Frames(1);
    EXPECT_TRUE(Shown());
    const Platform::Image& image = arrow->ArrowRotator().Owner().Child(0).Require<Platform::Image>();
    EXPECT_LT(image.Alpha(), 0.2f) << "it fades in again";
    Frames(12);
    EXPECT_NEAR(image.Alpha(), 1, 1e-3f);

    arrow->SetActive(false);
    Frames(1);
    EXPECT_FALSE(arrow->Owner().IsActiveSelf());
    EXPECT_FALSE(arrow->IsActive());
}

}  // namespace
}  // namespace Brinmoor
