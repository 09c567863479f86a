#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/motion/ClipPlayer.h"
#include "platform/render/Camera.h"
#include "platform/render/GlContext.h"
#include "platform/render/Rendering.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "tests/support/content/ContentTest.h"
#include "tests/support/render/RenderTest.h"

#include <gmock/gmock.h>

namespace Tools {
namespace {

using namespace Platform;

/// Where on the screen, in pixels from the bottom left.
struct Area {
    Int2 from, to;
};

/// The gallery as the developers see it, drawn small. Each test switches one of its effects and compares the
/// pictures before and after; where no frame runs between them, what the effect leaves alone stays exactly the same.
class GalleryEffectsTest : public Testing::ContentTest {
protected:
    static constexpr Int2 screen{640, 360};

    GalleryEffectsTest() {
        Screen::Current().SetSize(screen);
        Assets::Current().OpenForScene("gallery");
        scene = &LoadScene("gallery");
        camera = Top().Find("World/Camera")->Get<Camera>();
        RunFrames();
    }

    Node& Top() { return scene->Top(); }
    void Switch(std::string_view box, bool on) {
        Top().Find(fmt::format("Interface/Effects/{}", box))->Get<Toggle>()->SetIsOn(on);
    }
    void Click(std::string_view button) {
        Top().Find(fmt::format("Interface/Effects/{}", button))->Get<Button>()->Clicked.Raise();
    }
    Pixels Shot() { return rendering.Screenshot(); }
    /// On the screen, from the bottom left.
    Vec2 Seen(std::string_view model) const {
        return Vec2(camera->WorldToScreen(scene->Top().Find(fmt::format("World/Models/{}", model))->Position()));
    }

    /// The mean of each channel over the area.
    static Vec4 Mean(const Pixels& shot, Area area) {
        Vec4 sum{};
        for (int y = area.from.y; y < area.to.y; ++y)
            for (int x = area.from.x; x < area.to.x; ++x)
                sum += shot.At({x, y}).ToVector();
        const Int2 size = area.to - area.from;
        return sum / static_cast<float>(size.x * size.y);
    }
    /// How far each pixel lies from its right and upper neighbours, on average: less when the area is blurred.
    static float Detail(const Pixels& shot, Area area) {
        float sum = 0;
        for (int y = area.from.y; y < area.to.y - 1; ++y)
            for (int x = area.from.x; x < area.to.x - 1; ++x) {
                const Vec4 here = shot.At({x, y}).ToVector();
                sum += glm::length(Vec3(here - shot.At({x + 1, y}).ToVector())) +
                       glm::length(Vec3(here - shot.At({x, y + 1}).ToVector()));
            }
        const Int2 size = area.to - area.from - Int2(1);
        return sum / static_cast<float>(size.x * size.y);
    }
    /// The share of the area's pixels that differ.
    static float Changed(const Pixels& a, const Pixels& b, Area area) {
        int changed = 0;
        for (int y = area.from.y; y < area.to.y; ++y)
            for (int x = area.from.x; x < area.to.x; ++x)
                changed += glm::length(a.At({x, y}).ToVector() - b.At({x, y}).ToVector()) > 0.05f;
        const Int2 size = area.to - area.from;
        return static_cast<float>(changed) / static_cast<float>(size.x * size.y);
    }
    static float Difference(const Pixels& a, const Pixels& b, Area area) {
        return glm::length(Mean(a, area) - Mean(b, area)) + std::abs(Detail(a, area) - Detail(b, area));
    }

    std::optional<GlContext> gl{std::in_place};
    Rendering& rendering = Rendering::Current();
    Scene* scene = nullptr;
    Camera* camera = nullptr;
};

TEST_F(GalleryEffectsTest, TheEffectsBoxGradesAndBloomsTheWorldButNotTheInterface) {
    const Pixels on = Shot();
    Switch("Post", false);
    const Pixels off = Shot();
    const Vec2 plane = Seen("Plane");
    const Area world{Int2(plane) - Int2(40, 20), Int2(plane) + Int2(40, 20)};
    EXPECT_GT(Difference(on, off, world), 0.02f);
    const Area kit{{250, 20}, {360, 40}};  // the paper of the window, right of the last icons
    EXPECT_EQ(Mean(on, kit), Mean(off, kit));
}

TEST_F(GalleryEffectsTest, DuskCoolsTheWorldThroughItsTableButNotTheInterface) {
    const Pixels plain = Shot();
    Switch("Dusk", true);
    const Pixels dusk = Shot();
    const Vec2 plane = Seen("Plane");
    const Area world{Int2(plane) - Int2(60, 30), Int2(plane) + Int2(60, 30)};
    const Vec4 before = Mean(plain, world), after = Mean(dusk, world);
    EXPECT_GT(after.b - after.r, before.b - before.r + 0.05f);  // the table turns it blue
    const Area kit{{250, 20}, {360, 40}};
    EXPECT_EQ(Mean(dusk, kit), Mean(plain, kit));
    Switch("Dusk", false);
    EXPECT_EQ(Mean(Shot(), world), before);
}

TEST_F(GalleryEffectsTest, ADragAcrossTheCardTurnsThePlane) {
    Node& plane = *Top().Find("World/Models/Plane");
    plane.Find("Propeller")->Get<ClipPlayer>()->SetEnabled(false);  // so that only a turn moves it
    RunFrames();
    const Vec2 seen = Seen("Plane");
    const Area around{Int2(seen) - Int2(40, 20), Int2(seen) + Int2(40, 20)};
    const Pixels before = Shot();
    const float yaw = plane.Euler().y;

    Input& input = Input::Current();
    const Node& turn = *Top().Find("Interface/Turn");
    const Vec2 card(turn.ToWorld(Vec3(turn.Get<RectTransform>()->GetRect().Center(), 0)));
    input.FeedPointer(card);
    input.FeedKey(Key::LeftMouse, true);
    for (int step = 1; step <= 8; ++step) {
        RunFrames();
        input.FeedPointer(card + Vec2(12.f * static_cast<float>(step), 0));
    }
    RunFrames();
    // It follows the finger, less than half a turn here.
    const float followed = std::remainder(plane.Euler().y - yaw, 360.f);
    EXPECT_GT(std::abs(followed), 20);
    input.FeedKey(Key::LeftMouse, false);
    RunSeconds(2);  // then glides on, slowing down until it rests
    const Pixels turned = Shot();
    EXPECT_GT(Changed(turned, before, around), 0.1f);
    const float rest = plane.Euler().y;
    RunSeconds(0.5f);
    EXPECT_EQ(plane.Euler().y, rest);
}

TEST_F(GalleryEffectsTest, FocusBlursTheBottomOfTheViewAndLeavesItsMiddleSharp) {
    const Pixels sharp = Shot();
    Switch("Depth", true);
    const Pixels soft = Shot();
    const Vec2 ferry = Seen("Ferry");
    // The ferry's stern, low in the view, where the blur shows most; the water below it has little to lose.
    const Area bottom{Int2(ferry) - Int2(60, 35), Int2(ferry) + Int2(20, -15)};
    EXPECT_LT(Detail(soft, bottom), Detail(sharp, bottom) * 0.8f);
    const Vec2 plane = Seen("Plane");
    const Area middle{Int2(plane) - Int2(30, 10), Int2(plane) + Int2(30, 10)};
    EXPECT_EQ(Mean(soft, middle), Mean(sharp, middle));
}

TEST_F(GalleryEffectsTest, TheMirrorShowsThePlaneInThePodium) {
    const Vec2 podium = Seen("Podium");
    const Area top{Int2(podium) - Int2(20, 12), Int2(podium) + Int2(20, 0)};  // in front of the plane, below it
    const Pixels plain = Shot();
    Switch("Mirror", true);
    const Pixels mirrored = Shot();
    EXPECT_GT(Difference(mirrored, plain, top), 0.05f);
    Switch("Mirror", false);
    EXPECT_EQ(Mean(Shot(), top), Mean(plain, top));
}

TEST_F(GalleryEffectsTest, AimShowsACrosshairInTheMiddle) {
    const Area middle{screen / 2 - Int2(24), screen / 2 + Int2(24)};
    const Pixels plain = Shot();
    Switch("Aim", true);
    RunSeconds(1);  // it fades in
    EXPECT_GT(Difference(Shot(), plain, middle), 0.02f);
    Switch("Aim", false);
    RunFrames();  // which draws the interface anew
    EXPECT_EQ(Mean(Shot(), middle), Mean(plain, middle));
}

TEST_F(GalleryEffectsTest, HurtFlashesTheScreenRedAndFadesAgain) {
    const Area whole{{0, 0}, screen};
    const Vec4 before = Mean(Shot(), whole);
    Click("Hurt");
    RunFrames();
    const Vec4 hurt = Mean(Shot(), whole);
    EXPECT_GT(hurt.r - hurt.g, before.r - before.g + 0.1f);
    RunSeconds(5);
    const Vec4 after = Mean(Shot(), whole);
    EXPECT_NEAR(after.r - after.g, before.r - before.g, 0.01f);
}

}  // namespace
}  // namespace Tools
