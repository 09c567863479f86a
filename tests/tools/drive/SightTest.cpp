/*
 * Lays out nodes on a small screen and checks what Sight reports of them: which are visible,
 * where, and whether they take taps. The tests run frames after building a scene and then take
 * Sight::Now(), which they take anew after a change to the layout. NodeAt and IgnoringPresses are
 * checked alongside, as they tell which node a press lands on and which switch would swallow it.
 * Screen positions count from the bottom left, but points in a target and areas in Describe count
 * from the top left.
 */
#include "tools/drive/Sight.h"

#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/support/render/RenderTest.h"

namespace Tools {
namespace {

using namespace Platform;

/// An overlay canvas of 640 x 360 pixels, whose units are pixels.
class SightTest : public Testing::RenderTest {
protected:
    SightTest() : RenderTest({640, 360}) {
        root.Add<GraphicRaycaster>();
        EventSystem::Current();
    }

    /// A rectangle from the bottom left of its parent.
    Node& Box(std::string name, Vec2 at, Vec2 size, Node* parent = nullptr) {
        Node& node = Node::Create(std::move(name), parent ? parent : &root);
        RectTransform& rect = RectTransform::Of(node);
        // With anchor and pivot both in the lower left corner, the position is the plain offset
        // between two corners: a box at {10, 10} in a list at {400, 0} lies at {410, 10}.
        rect.SetAnchor(Anchor::BottomLeft);
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        return node;
    }

    // Returns the image rather than its node, so callers go through Owner() to switch the node off
    // or to add a button.
    Image& Picture(std::string name, Vec2 at, Vec2 size, Node* parent = nullptr) {
        return Box(std::move(name), at, size, parent).Add<Image>();
    }

    // Runs frames first, so a change made just before the call is already in the paths. They come
    // in the order of Visible().
    std::vector<std::string> VisiblePaths() {
        RunFrames();
        std::vector<std::string> paths;
        const Sight sight = Sight::Now();
        for (const Sighting& sighting : sight.Visible())
            paths.push_back(sighting.path);
        return paths;
    }

    // Must stay declared before the canvas, whose initialiser adds to it. Both are ready when the
    // body of the constructor runs.
    Node& root = Node::Create("Ui");
    Canvas& canvas = root.Add<Canvas>();
};

TEST_F(SightTest, SeesWhatShowsOnTheScreenWithinItsMasks) {
    Node& panel = Box("Panel", {0, 0}, {300, 200});
    Picture("Shown", {10, 10}, {50, 50}, &panel);
    Picture("Clear", {70, 10}, {50, 50}, &panel).SetColor(Color::clear);
    Picture("Away", {700, 10}, {50, 50});
    Box("Empty", {0, 0}, {100, 100});
    Node& list = Box("List", {400, 0}, {100, 100});
    list.Add<RectMask>();
    Picture("Inside", {10, 10}, {50, 50}, &list);
    Picture("Outside", {10, 150}, {50, 50}, &list);
    Picture("Off", {10, 10}, {50, 50}, &panel).Owner().SetActive(false);

    // Panel and List draw nothing themselves but are seen because something within them is, while
    // Empty is not. The rest drop out for one reason each: a clear colour, a place beyond the 640
    // pixels, a mask, and a node that is off.
    EXPECT_EQ(VisiblePaths(),
              (std::vector<std::string>{"Ui", "Ui/Panel", "Ui/Panel/Shown", "Ui/List", "Ui/List/Inside"}));

    // A picture that reaches past the mask is seen, and pressed, only where the mask lets it show.
    canvas.Owner().Find("List/Inside")->Require<RectTransform>().SetSizeDelta({50, 200});
    RunFrames();
    const std::optional<Sighting> inside = Sight::Now().Find(Target::Parse("Inside", false));
    ASSERT_TRUE(inside);
    // The picture reaches from y = 10 to 210 and the mask ends at 100, which leaves 90.
    EXPECT_EQ(inside->area, (Rect{{410, 10}, {50, 90}}));
    // Describe counts from the top: 360 - (10 + 90) = 260.
    EXPECT_NE(Sight::Now().Describe().find("Ui/List/Inside [410,260 50x90]\n"), std::string::npos);
}

TEST_F(SightTest, SeesNothingOfACanvasThatIsSwitchedOff) {
    Node& menu = Box("Menu", {0, 0}, {300, 200});
    Canvas& menuCanvas = menu.Add<Canvas>();
    Picture("Card", {10, 10}, {50, 50}, &menu);
    Picture("Backdrop", {400, 10}, {50, 50});
    ASSERT_EQ(VisiblePaths(), (std::vector<std::string>{"Ui", "Ui/Menu", "Ui/Menu/Card", "Ui/Backdrop"}));

    // A menu is hidden by switching its canvas off: it is then neither drawn nor pressed.
    menuCanvas.SetEnabled(false);
    EXPECT_EQ(VisiblePaths(), (std::vector<std::string>{"Ui", "Ui/Backdrop"}));
    // Switching off the outer canvas hides what is left, even the root, though the nodes
    // themselves all stay active.
    canvas.SetEnabled(false);
    EXPECT_EQ(VisiblePaths(), std::vector<std::string>{});
}

TEST_F(SightTest, FindsByTheEndOfAPathByIndexAndByPoint) {
    Node& first = Box("Card", {0, 0}, {100, 100});
    Picture("Close", {0, 0}, {20, 20}, &first);
    Node& second = Box("Card", {200, 0}, {100, 100});
    Picture("Close", {0, 0}, {20, 20}, &second);
    Picture("AClose", {400, 0}, {20, 20});
    RunFrames();
    const Sight sight = Sight::Now();

    // Gives "none" for a target that is not found, so that a miss can be compared like a path.
    const auto pathOf = [&](std::string_view word) {
        const std::optional<Sighting> found = sight.Find(Target::Parse(word, false));
        return found ? found->path : "none";
    };
    EXPECT_EQ(pathOf("Close"), "Ui/Card/Close");
    // Both buttons have the same path, so only the index tells them apart. It counts matches from
    // 0, which makes Close[1] the second one.
    EXPECT_EQ(pathOf("Card/Close[1]"), "Ui/Card/Close");
    EXPECT_EQ(sight.Find(Target::Parse("Close[1]", false))->area.position, Vec2(200, 0));
    EXPECT_EQ(pathOf("Close[2]"), "none");
    // The end of a path is compared by whole names. For the same reason AClose does not count as a
    // third Close above.
    EXPECT_EQ(pathOf("lose"), "none");
    EXPECT_EQ(pathOf("Ui/AClose"), "Ui/AClose");

    // A point from the top left is a place on the screen while it lies on it.
    const std::optional<Sighting> corner = sight.Find(Target::Parse("0,359", false));
    ASSERT_TRUE(corner);
    // Row 359 from the top is the lowest of 360, and the middle of its first pixel lies half a
    // pixel in from both edges.
    EXPECT_EQ(corner->Middle(), Vec2(0.5f, 0.5f));
    // Columns run from 0 to 639, so 640 is just off the screen.
    EXPECT_FALSE(sight.Find(Target::Parse("640,0", false)));
}

TEST_F(SightTest, KnowsWhatTakesTapsAndWhatIsInFront) {
    Image& face = Picture("Button", {0, 0}, {100, 100});
    face.Owner().Add<Button>();
    Image& label = Picture("Label", {10, 10}, {20, 20}, &face.Owner());
    // Lets presses through to the button below, so the node at {20, 20} is the button although the
    // label is drawn over it.
    label.raycastTarget = false;
    Picture("Plain", {200, 0}, {100, 100});
    Picture("Cover", {50, 0}, {100, 100});
    RunFrames();

    const Sight sight = Sight::Now();
    EXPECT_TRUE(sight.Find(Target::Parse("Button", false))->takesTaps);
    EXPECT_FALSE(sight.Find(Target::Parse("Label", false))->takesTaps);
    EXPECT_FALSE(sight.Find(Target::Parse("Plain", false))->takesTaps);
    EXPECT_EQ(NodeAt({20, 20}), &face.Owner());
    // Cover spans x from 50 to 150 and was added after the button, so it lies in front. It stops
    // the press even though it takes no taps itself.
    EXPECT_EQ(NodeAt({60, 20})->name, "Cover");
    EXPECT_EQ(NodeAt({320, 20}), nullptr);
}

TEST_F(SightTest, KnowsWhichSwitchWouldLetAPressPass) {
    Image& face = Picture("Button", {0, 0}, {100, 100});
    Button& button = face.Owner().Add<Button>();
    Node& label = Picture("Label", {10, 10}, {20, 20}, &face.Owner()).Owner();
    Node& group = Box("Group", {200, 0}, {100, 100});
    CanvasGroup& groupSwitch = group.Add<CanvasGroup>();
    Image& inner = Picture("Inner", {0, 0}, {100, 100}, &group);
    inner.Owner().Add<Button>();
    Node& plain = Picture("Plain", {400, 0}, {100, 100}).Owner();
    RunFrames();

    // Null means that no switch is in the way, be it because the button is on or because there is
    // no button at all.
    EXPECT_EQ(IgnoringPresses(label), nullptr);
    EXPECT_EQ(IgnoringPresses(plain), nullptr);
    // A press on the label goes to the button that holds it, which its own flag or a group above switches off.
    button.SetInteractable(false);
    EXPECT_EQ(IgnoringPresses(label), &button);
    groupSwitch.SetInteractable(false);
    // The answer is the button that ignores the press, not the group that caused it. The button's
    // own flag is still on here.
    EXPECT_EQ(IgnoringPresses(inner.Owner()), inner.Owner().Get<Selectable>());
    groupSwitch.SetInteractable(true);
    EXPECT_EQ(IgnoringPresses(inner.Owner()), nullptr);
}

TEST_F(SightTest, SeesCollidersInTheWorldThatACameraShowsAhead) {
    Node& eye = Node::Create("Eye");
    eye.Add<Camera>();
    // Lets presses reach colliders, which NodeAt relies on below. The canvas holds no pictures in
    // this test, so nothing covers the world.
    eye.Add<PhysicsRaycaster>();
    Node& ahead = Node::Create("Ahead");
    ahead.SetLocalPosition({0, 0, 10});
    ahead.Add<BoxCollider>().size = Vec3(2);
    ahead.Add<Button>();
    Node& behind = Node::Create("Behind");
    behind.SetLocalPosition({0, 0, -10});
    behind.Add<BoxCollider>();
    RunFrames();

    const std::optional<Sighting> found = Sight::Now().Find(Target::Parse("Ahead", false));
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->takesTaps);
    // The camera stands at the origin and looks along +z, so a box straight ahead appears in the
    // middle of the 640 x 360 screen.
    EXPECT_NEAR(found->Middle().x, 320, 1);
    EXPECT_NEAR(found->Middle().y, 180, 1);
    EXPECT_EQ(NodeAt(found->Middle()), &ahead);
    EXPECT_FALSE(Sight::Now().Find(Target::Parse("Behind", false)));
}

TEST_F(SightTest, FindsAPlaceOfTheWorldWhereTheCameraShowsIt) {
    Node& eye = Node::Create("Eye");
    eye.Add<Camera>();
    // A camera for the UI alone, drawn after, that sees no world.
    Camera& ui = Node::Create("UiEye").Add<Camera>();
    ui.cullingMask = 0;
    ui.order = 1;
    RunFrames();
    const Sight sight = Sight::Now();
    const std::optional<Sighting> ahead = sight.Find(Target::Parse("world:0,0,10", false));
    ASSERT_TRUE(ahead);
    EXPECT_NEAR(ahead->Middle().x, 320, 1);
    EXPECT_NEAR(ahead->Middle().y, 180, 1);
    EXPECT_EQ(ahead->node.Get(), nullptr) << "the ground has no node";
    // A cell's middle lies half a unit from its corner along the ground: to the right of the middle of the screen.
    const std::optional<Sighting> cell = sight.Find(Target::Parse("cell:0,9", false));
    ASSERT_TRUE(cell);
    // The cell becomes the place (0.5, 0, 9.5), slightly right of the line of sight and still
    // level with the camera.
    EXPECT_GT(cell->Middle().x, 321);
    EXPECT_NEAR(cell->Middle().y, 180, 1);
    // Dividing by a negative depth would put this place in the middle of the screen, so being on
    // the screen is not enough: it must also lie ahead.
    EXPECT_FALSE(sight.Find(Target::Parse("world:0,0,-10", false))) << "behind the camera";
    EXPECT_FALSE(sight.Find(Target::Parse("world:1000,0,10", false))) << "beside the screen";
}

TEST_F(SightTest, ReadsTheWordsOfATextWithoutTheTagsThatStyleThem) {
    Text& text = Box("Label", {0, 0}, {300, 50}).Add<Text>();
    text.SetText("<b>Buy</b> <color=#FF0000>now</color> <3");
    RunFrames();
    // The trailing "<3" is no tag and stays part of the words.
    const std::optional<Sighting> found = Sight::Now().Find(Target::Parse("Buy now <3", true));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, "Ui/Label");
    EXPECT_NE(Sight::Now().Describe().find("Ui/Label [0,310 300x50] \"Buy now <3\"\n"), std::string::npos);

    // A player's name is never read as tags, so it is seen as it stands.
    text.style.richText = false;
    // The style is a plain field that was written directly, so the text has to be told to build
    // itself again before the next frames.
    text.SetVerticesDirty();
    RunFrames();
    EXPECT_FALSE(Sight::Now().Find(Target::Parse("Buy now <3", true)));
    EXPECT_TRUE(Sight::Now().Find(Target::Parse("<b>Buy</b> <color=#FF0000>now</color> <3", true)));
}

}  // namespace
}  // namespace Tools
