/*
 * Spawns the built sample prefab at several screen sizes, fills in its texts and sliders, and
 * checks the picture, the active tab and one click. Places are taken from the nodes' world corners
 * as shares of their rectangles, so the same checks fit each screen. The click is fed as raw
 * pointer and mouse key input, and goes through the input and event systems like a real one.
 */
#include "platform/assets/Assets.h"
#include "platform/input/Input.h"
#include "platform/scene/BackgroundWork.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/support/render/RenderTest.h"

namespace Platform {
namespace {

using Testing::IsColor;

/// The kit's sample, as the build has made it, on each of the screens that the look must hold at.
class KitTest : public Testing::RenderTest, public testing::WithParamInterface<Int2> {
protected:
    KitTest() : RenderTest(GetParam()) {
        // Set before the assets open, so that it already holds for any work that opening and
        // spawning them start.
        stage.Get<BackgroundWork>().awaited = true;
        assets.Open("resources");
    }

    Node& Spawn() { return Instantiate(assets.Find<Prefab>("KitSample")->Root()); }

    // Searches for the text from the named node down, so callers can name a tab or a button and
    // not the label inside it.
    static void Say(Node& root, std::string_view path, std::string words) {
        root.Find(path)->GetInChildren<Text>()->SetText(std::move(words));
    }

    /// The pixel at a share of a node's rectangle, from its bottom left.
    static Color At(const Pixels& shot, Node& node, Vec2 share) {
        // Corner 0 is the bottom left and corner 2 the top right. They are used as pixels as they
        // stand, and the mixed point is cut down to a whole pixel: a share of {0.5, 0.5} is the
        // middle of the rectangle.
        const std::array<Vec3, 4> corners = RectTransform::Of(node).WorldCorners();
        return shot.At(Int2(glm::mix(Vec2(corners[0]), Vec2(corners[2]), share)));
    }

    Assets& assets = Assets::Install();
};

TEST_P(KitTest, TheSampleHoldsTogetherAndWorks) {
    Node& sample = Spawn();
    Say(sample, "Window/Title", "Contracts");
    Say(sample, "Window/Tabs/Story", "Story");
    Say(sample, "Window/Tabs/Regular", "Regular");
    Say(sample, "Window/List/First/Name", "Iron ore");
    Say(sample, "Window/List/Second/Name", "Steel");
    Say(sample, "Window/List/First/Claim", "Claim");
    Say(sample, "Window/List/Second/Buy", "Buy");
    Say(sample, "Window/Go", "Dispatch");
    Say(sample, "Window/Go/Alert", "3");
    Say(sample, "Coins", "1,250");
    sample.Find("Window/List/First/Progress")->Require<Slider>().SetValueWithoutNotify(0.4f);
    sample.Find("Window/List/Second/Progress")->Require<Slider>().SetValueWithoutNotify(0.8f);
    RunFrames(2);

    const Pixels shot = Shot();
    EXPECT_THAT(At(shot, *sample.Find("Window/Title"), {0.1f, 0.5f}), IsColor(*Color::Parse("#1F3A56"), 0.1f));
    EXPECT_THAT(At(shot, *sample.Find("Window"), {0.02f, 0.05f}), IsColor(*Color::Parse("#F6F1E7"), 0.05f));
    // An amount stands beside its icon, and a row's picture is no empty frame.
    for (const std::string_view path :
         {"Coins/Icon", "Window/List/First/Icon/Picture", "Window/List/Second/Icon/Picture"}) {
        const Image& icon = sample.Find(path)->Require<Image>();
        EXPECT_TRUE(icon.IsActiveAndEnabled() && icon.GetSprite()) << path;
    }
    auto& tabs = sample.Find("Window/Tabs")->Require<ToggleGroup>();
    // Nothing has touched the tabs yet, so the first must be active from the content alone.
    EXPECT_EQ(tabs.ActiveToggle(), &sample.Find("Window/Tabs/Story")->Require<Toggle>());

    int clicks = 0;
    Button& go = sample.Find("Window/Go")->Require<Button>();
    go.Clicked.Add(&go, [&] { ++clicks; });
    // The node's position is already in screen pixels, which FeedPointer takes, so no scale factor
    // comes in.
    const Vec3 middle = go.Owner().Position();
    Input::Current().FeedPointer(Vec2(middle));
    // Press and release are both fed before a frame runs. A click that short must not get lost.
    Input::Current().FeedKey(Key::LeftMouse, true);
    Input::Current().FeedKey(Key::LeftMouse, false);
    RunFrames(3);
    EXPECT_EQ(clicks, 1);
}

// A wide, a very wide and a nearly square screen. Test names may hold only letters, digits and
// underscores, hence the form At1280x720.
INSTANTIATE_TEST_SUITE_P(Screens, KitTest, testing::Values(Int2(1280, 720), Int2(2400, 1080), Int2(1024, 768)),
                         [](const testing::TestParamInfo<Int2>& screen) {
                             return fmt::format("At{}x{}", screen.param.x, screen.param.y);
                         });

}  // namespace
}  // namespace Platform
