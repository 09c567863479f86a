/*
 * Feeds taps, presses and drags to a canvas through the simulated pointer and checks which node
 * hears them, and in what order. Each test builds a few graphics, usually runs frames so that they
 * are laid out, points at them, and then compares click counts or a listener's record with what it
 * expects. Tap and Press take canvas units, while FeedPointer, the raycasts and the cover probes
 * take screen pixels, so places are multiplied or divided by the canvas's scale factor when they
 * cross over. The later tests ask the event system directly what lies above a canvas, without any
 * press.
 */
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Mask.h"
#include "tests/platform/ui/UiTest.h"
#include "tests/support/scene/InlineAssets.h"

namespace Platform {
namespace {

/// Writes down what reaches it.
class Listener : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerExitHandler,
                 public IDragHandler {
public:
    void OnPointerDown(PointerEvent&) override { heard.push_back("down"); }
    void OnPointerUp(PointerEvent&) override { heard.push_back("up"); }
    void OnPointerClick(PointerEvent&) override { heard.push_back("click"); }
    void OnPointerExit(PointerEvent&) override { heard.push_back("exit"); }
    void OnBeginDrag(PointerEvent&) override { heard.push_back("begin drag"); }
    // Movement is summed and kept out of `heard`, so the exact lists the tests compare do not
    // depend on how many steps a drag is split into.
    void OnDrag(PointerEvent& event) override { dragged += event.delta; }
    void OnEndDrag(PointerEvent&) override { heard.push_back("end drag"); }

    std::vector<std::string> heard;
    // In screen pixels, as event deltas are, not in canvas units.
    Vec2 dragged{};
};

class EventTest : public Testing::UiTest {
protected:
    // The canvas's graphics are reached through this raycaster; with it switched off, a tap finds
    // none of them.
    EventTest() { canvasNode.Add<GraphicRaycaster>(); }

    // The face has its lower left corner at `at`, so one made at {100, 100} spans x 100 to 300 and
    // y 100 to 200, and a tap at {200, 150} hits its middle. `clicks` is kept as a pointer and
    // must outlive every tap on the button.
    Button& MakeButton(Vec2 at, int* clicks) {
        Image& face = Solid("Button", Color::white, Anchor::BottomLeft, at, {200, 100});
        // No target graphic is set here, yet the tests read it: they count on the button taking
        // the image on its own node.
        Button& button = face.Owner().Add<Button>();
        button.Clicked.Add(&button, [clicks] { ++*clicks; });
        return button;
    }

    EventSystem& events = EventSystem::Current();
};

TEST_F(EventTest, ATapClicksAButtonButNotOneThatIsCovered) {
    int clicks = 0, coveredClicks = 0;
    MakeButton({100, 100}, &clicks);
    MakeButton({500, 100}, &coveredClicks);
    // Spans x 450 to 850 and y 50 to 350: all of the second button and nothing of the first, which
    // ends at x 300. Being made later, it lies on top, and its half transparency lets no tap
    // through.
    Solid("Cover", red.WithAlpha(0.5f), Anchor::BottomLeft, {450, 50}, {400, 300});
    RunFrames();

    Tap({200, 150});
    Tap({600, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(coveredClicks, 0);

    // Nor does it when the cover only catches taps, or when the button is a raycast target no more.
    canvasNode.Find("Cover")->Require<Image>().SetColor(Color::clear);
    RunFrames();
    Tap({600, 150});
    EXPECT_EQ(coveredClicks, 0);
    // The cover stays where it is and only stops being a raycast target. The same tap now counts,
    // which shows that the cover alone held back the earlier ones.
    canvasNode.Find("Cover")->Require<Image>().raycastTarget = false;
    RunFrames();
    Tap({600, 150});
    EXPECT_EQ(coveredClicks, 1);
}

TEST_F(EventTest, WhatAppearedAfterTheLastLayoutTakesTheNextTapAlready) {
    // Made between frames, as a menu that opens late in a frame is: the press comes before the canvas lays out again.
    int clicks = 0, coveredClicks = 0;
    MakeButton({100, 100}, &clicks);
    Tap({200, 150});
    EXPECT_EQ(clicks, 1);

    // The frame after this button lays it out, but the cover comes after that frame. A raycast
    // that relied on the last layout alone would still find the button and count a click.
    MakeButton({500, 100}, &coveredClicks);
    RunFrames();
    Solid("Cover", Color::white, Anchor::BottomLeft, {450, 50}, {400, 300});
    Tap({600, 150});
    EXPECT_EQ(coveredClicks, 0);
}

TEST_F(EventTest, GroupsAndTheRaycasterSwitchDecideWhatIsReached) {
    int clicks = 0;
    Button& button = MakeButton({100, 100}, &clicks);
    CanvasGroup& group = button.Owner().Add<CanvasGroup>();
    RunFrames();

    // A group that is not interactable greys its button at once, with no frame between, but still
    // stops the pointer: the tap clicks nothing, yet counts as being over the UI.
    group.SetInteractable(false);
    EXPECT_EQ(button.targetGraphic->Tint(), button.disabledTint);
    Tap({200, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(events.IsPointerOverUi());

    group.SetInteractable(true);
    EXPECT_EQ(button.targetGraphic->Tint(), button.normalTint);
    // The opposite case: the button keeps its normal look, but rays pass through it, so the
    // pointer is not over the UI at all.
    group.SetBlocksRaycasts(false);
    Tap({200, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(events.IsPointerOverUi());

    group.SetBlocksRaycasts(true);
    canvasNode.Require<GraphicRaycaster>().SetEnabled(false);
    Tap({200, 150});
    EXPECT_EQ(clicks, 0);
    canvasNode.Require<GraphicRaycaster>().SetEnabled(true);
    // The first click of the test. It shows that every switch turned off above has been fully
    // undone.
    Tap({200, 150});
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(false);
    Tap({200, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventTest, ADragIsNoClickAndGoesToWhoeverDrags) {
    Image& area = Solid("Area", Color::white, Anchor::BottomLeft, {0, 0}, {800, 800});
    Listener& dragger = area.Owner().Add<Listener>();
    int clicks = 0;
    Button& inside = MakeButton({100, 100}, &clicks);
    // The parent's corner lies at {0, 0}, so the button's anchored height is 100 under the area as
    // well, which the checks below rely on. As a child, it also lets a drag it does not handle
    // climb to the area.
    inside.Owner().SetParent(&area.Owner());
    RunFrames();

    Press({200, 150});
    EXPECT_TRUE(inside.IsPressed());
    EXPECT_EQ(inside.targetGraphic->Rect().AnchoredPosition().y, 100 - inside.sinkDepth);
    DragBy({0, 60});
    EXPECT_FALSE(inside.IsPressed());  // the drag took over, and the button rose again
    EXPECT_EQ(inside.targetGraphic->Rect().AnchoredPosition().y, 100);
    Release();
    EXPECT_EQ(clicks, 0);
    // No "down", "up" or "click" here: the button took the press itself, and only the drag went up
    // to the area.
    EXPECT_THAT(dragger.heard, testing::ElementsAre("begin drag", "end drag", "exit"));
    // The drag was given in canvas units and arrives in pixels: with 1920 units across a screen of
    // 1280 pixels, 60 units come in as 40.
    EXPECT_NEAR(dragger.dragged.y, 60 * canvas.ScaleFactor(), 0.01f);
}

TEST_F(EventTest, AFingerThatSlidesOffReleasesWithoutAClick) {
    Image& target = Solid("Target", Color::white, Anchor::BottomLeft, {0, 0}, {100, 100});
    Listener& listener = target.Owner().Add<Listener>();
    // Gives the finger another graphic to be over when it lifts, so that the release does not land
    // on the node that was pressed.
    Solid("Elsewhere", Color::white, Anchor::BottomLeft, {400, 0}, {100, 100});
    RunFrames();
    Press({50, 50});
    input.FeedPointer(Vec2(450, 50) * canvas.ScaleFactor());
    RunFrames();
    Release();
    // The pressed node still gets its "up" and the end of the drag after the finger has left it.
    // Only the click is missing, since that needs press and release on the same node.
    EXPECT_THAT(listener.heard, testing::ElementsAre("down", "exit", "begin drag", "up", "end drag"));
}

/// Takes taps only on the right half of its rectangle.
class RightHalf : public Component, public IRaycastFilter {
public:
    // The point comes in the rectangle's own space, so it is held against the rectangle's own
    // centre, wherever the pivot lies. The centre line itself is refused.
    bool IsRaycastLocationValid(Vec2 localPoint) const override {
        return localPoint.x > RectTransform::Of(Owner()).GetRect().Center().x;
    }
};

TEST_F(EventTest, ARaycastFilterRefusesPartOfItsGraphic) {
    int clicks = 0;
    Button& button = MakeButton({100, 100}, &clicks);
    RightHalf& filter = button.Owner().Add<RightHalf>();
    RunFrames();
    // The button's centre is at x 200, so 150 falls in the refused half and 250 in the other.
    Tap({150, 150});
    EXPECT_EQ(clicks, 0);
    Tap({250, 150});
    EXPECT_EQ(clicks, 1);
    // A filter that is switched off is no longer asked, so the left half clicks too and the count
    // goes from 1 to 2.
    filter.SetEnabled(false);
    Tap({150, 150});
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventTest, MasksStopTapsOutsideThem) {
    Image& window = Solid("Window", Color::white, Anchor::BottomLeft, {0, 0}, {200, 200});
    // Keeps the window itself from taking taps, so that only the mask decides whether the wide
    // image is reached.
    window.raycastTarget = false;
    window.Owner().Add<RectMask>();
    Image& wide = Solid("Wide", Color::white, Anchor::BottomLeft, {0, 0}, {600, 200}, &window.Owner());
    Listener& listener = wide.Owner().Add<Listener>();
    RunFrames();
    Tap({100, 100});
    Tap({400, 100});
    // One tap's worth, though two were made: x 400 is inside the wide image but beyond the mask,
    // which ends at 200. The "exit" belongs to the tap itself, as lifting the finger also ends its
    // stay on the node.
    EXPECT_THAT(listener.heard, testing::ElementsAre("down", "up", "click", "exit"));

    wide.SetMaskable(false);  // drawn out of the mask, so it takes taps there too
    RunFrames();
    listener.heard.clear();
    Tap({400, 100});
    EXPECT_THAT(listener.heard, testing::ElementsAre("down", "up", "click", "exit"));
}

TEST_F(EventTest, CollidersHearTapsThatNoGraphicTakes) {
    Node& eye = Node::Create("Camera");
    Camera& camera = eye.Add<Camera>();
    eye.Add<PhysicsRaycaster>();
    Node& thing = Node::Create("Thing");
    thing.SetPosition({0, 0, 10});
    thing.Add<BoxCollider>().size = Vec3(4);
    Listener& listener = thing.Add<Listener>();
    Solid("Panel", Color::white, Anchor::BottomLeft, {0, 0}, {300, 300});
    RunFrames();

    // WorldToScreen gives pixels and Tap wants canvas units, hence the division. The thing stands
    // straight ahead of the camera, so this is the middle of the screen, clear of the panel in the
    // corner.
    const Vec2 middle = Vec2(camera.WorldToScreen(thing.Position())) / canvas.ScaleFactor();
    Tap(middle);
    EXPECT_THAT(listener.heard, testing::ElementsAre("down", "up", "click", "exit"));
    // A collider that hears the tap does not count as UI.
    EXPECT_FALSE(events.IsPointerOverUi());

    // The overlay lies over the world.
    thing.SetPosition(camera.ScreenToWorld({100, 100, 10}));
    // The thing now stands behind pixel {100, 100}, which is canvas unit 150 at two thirds of a
    // pixel per unit, well inside the panel's 300. The panel takes the tap before the collider
    // can.
    listener.heard.clear();
    Tap(Vec2(100, 100) / canvas.ScaleFactor());
    EXPECT_THAT(listener.heard, testing::IsEmpty());
    EXPECT_TRUE(events.IsPointerOverUi());
}

TEST_F(EventTest, ANestedCanvasThatSortsItselfTakesTapsInItsOwnOrder) {
    Image& popup = Solid("Popup", blue, Anchor::BottomLeft, {0, 0}, {400, 400});
    Canvas& own = popup.Owner().Add<Canvas>();
    // Both the popup and the button hold the tapped point. In plain tree order the button, made
    // later, would win; sorting the popup's canvas by itself lifts it above.
    own.overrideSorting = true;
    own.sortingOrder = 1;
    popup.Owner().Add<GraphicRaycaster>();
    Listener& onTop = popup.Owner().Add<Listener>();
    int clicks = 0;
    MakeButton({100, 100}, &clicks);  // later in the tree, but below the popup
    RunFrames();
    Tap({150, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(onTop.heard, testing::Contains("click"));
}

/// A menu closes by switching its own canvas and raycaster off: the canvas around it then neither draws what it held
/// nor lets it take the touches that belong to what lies below.
TEST_F(EventTest, ANestedCanvasSwitchedOffTakesNoTapsAndIsNotDrawn) {
    int clicks = 0;
    MakeButton({100, 100}, &clicks);
    for (const bool sortsItself : {true, false}) {
        SCOPED_TRACE(sortsItself ? "sorting itself" : "drawn by the canvas around it");
        // Made after the button, so the popup covers it in both rounds: by its sorting order in
        // the first, by its place in the tree in the second.
        Image& popup = Solid("Popup", blue, Anchor::BottomLeft, {0, 0}, {400, 400});
        Canvas& own = popup.Owner().Add<Canvas>();
        own.overrideSorting = sortsItself;
        own.sortingOrder = 1;
        GraphicRaycaster& rays = popup.Owner().Add<GraphicRaycaster>();
        RunFrames();
        // The round before has left a click here.
        clicks = 0;
        Tap({150, 150});
        EXPECT_EQ(clicks, 0) << "the popup covers the button";

        own.SetEnabled(false);
        rays.SetEnabled(false);
        RunFrames();
        Tap({150, 150});
        EXPECT_EQ(clicks, 1);
        // Compares addresses, so the popup must still exist at this point; it is destroyed only
        // afterwards.
        EXPECT_TRUE(std::ranges::none_of(canvas.Graphics(), [&](const Ref<Graphic>& drawn) {
            return drawn.Get() == &popup;
        })) << "nor drawn";
        popup.Owner().Destroy();
        RunFrames();
    }
}

/// What covers a canvas: only a graphic that takes touches on a canvas drawn above it, not one on the canvas itself
/// nor on one below.
TEST_F(EventTest, UiAboveACanvasIsFoundOnTheCanvasesDrawnOverIt) {
    Image& over = Solid("Over", blue, Anchor::BottomLeft, {0, 0}, {400, 400});
    Canvas& above = over.Owner().Add<Canvas>();
    above.overrideSorting = true;
    above.sortingOrder = 5;
    over.Owner().Add<GraphicRaycaster>();
    Solid("Own", blue, Anchor::BottomLeft, {600, 0}, {400, 400});
    RunFrames();
    EventSystem& events = EventSystem::Current();
    // Pixels, for IsUiAbove. The first point is the middle of "Over", the second the middle of
    // "Own", which spans x 600 to 1000.
    const Vec2 onOver = Vec2(200, 200) * canvas.ScaleFactor(), onOwn = Vec2(800, 200) * canvas.ScaleFactor();
    EXPECT_TRUE(events.IsUiAbove(onOver, canvas));
    EXPECT_FALSE(events.IsUiAbove(onOwn, canvas)) << "its own graphic covers nothing";
    EXPECT_FALSE(events.IsUiAbove(onOver, above)) << "nothing is drawn over the upper canvas";
    // No frame runs before the next question, so the switch has to be read as it stands, not from
    // the last layout.
    over.raycastTarget = false;
    EXPECT_FALSE(events.IsUiAbove(onOver, canvas)) << "a graphic that takes no touch covers nothing";
}

/// Many points asked about at once are answered as a raycast at each point would answer them: on the overlay, on a
/// camera's canvas that fills part of the screen, and on a canvas in the world that reaches behind its camera; with
/// graphics turned, padded, skewed by an uneven scale, masked, filtered, squashed flat, or taking no rays; and with
/// graphics moved since the last layout.
TEST_F(EventTest, UiAboveManyPointsAtOnceIsWhatARaycastAtEachFinds) {
    // Stretched over the whole canvas and sorted above it. Whatever hangs below this node may
    // cover the canvas; anything else must not.
    Node& upper = Box("Upper", Anchor::Stretch, {0, 0}, {0, 0}).Owner();
    Canvas& above = upper.Add<Canvas>();
    above.overrideSorting = true;
    above.sortingOrder = 5;
    upper.Add<GraphicRaycaster>();
    Solid("Own", blue, Anchor::BottomLeft, {1200, 0}, {600, 600});  // on the canvas below, which covers nothing

    Image& turned = Solid("Turned", blue, Anchor::BottomLeft, {300, 300}, {400, 200}, &upper);
    turned.Owner().SetLocalEuler({0, 0, 30});
    // A different padding on each side, so that mixing two sides up would show.
    turned.raycastPadding = {30, 40, 50, 60};
    RectTransform& uneven = Box("Uneven", Anchor::Center, {200, -150}, {300, 300}, &upper);
    // A turned child under a parent scaled twice as much along y is no longer a rectangle but a
    // slanted parallelogram, so testing against an upright or merely turned box would go wrong.
    uneven.Owner().SetLocalScale({1, 2, 1});
    uneven.Owner().SetLocalEuler({0, 0, 20});
    Solid("Skewed", blue, Anchor::Center, {0, 0}, {300, 100}, &uneven.Owner()).Owner().SetLocalEuler({0, 50, 30});
    Image& window = Solid("Window", blue, Anchor::TopLeft, {100, -100}, {300, 300}, &upper);
    window.raycastTarget = false;
    window.Owner().Add<RectMask>();
    // Runs from -100 to 600 across a window only 300 wide, so the mask cuts it on both sides.
    Solid("Wide", blue, Anchor::BottomLeft, {-100, 100}, {700, 100}, &window.Owner());
    Solid("Filtered", blue, Anchor::TopRight, {-100, -100}, {400, 200}, &upper).Owner().Add<RightHalf>();
    Solid("Off", blue, Anchor::BottomRight, {-100, 100}, {300, 300}, &upper).raycastTarget = false;
    Image& open = Solid("Open", blue, Anchor::BottomRight, {-500, 100}, {300, 300}, &upper);
    open.Owner().Add<CanvasGroup>().SetBlocksRaycasts(false);
    Solid("Bar", blue, Anchor::StretchBottom, {0, 20}, {-200, 40}, &upper);  // crosses the camera's plane in the world
    RectTransform& pressed = Box("Pressed", Anchor::Center, {-300, 100}, {100, 100}, &upper);
    // A scale of zero along z gives the child a matrix without an inverse, although the child
    // still covers an area on the screen.
    pressed.Owner().SetLocalScale({1, 1, 0});
    Solid("Tilted", blue, Anchor::Center, {0, 0}, {200, 150}, &pressed.Owner()).Owner().SetLocalEuler({30, 40, 0});
    Image& flat = Solid("Flat", blue, Anchor::Top, {0, -300}, {200, 200}, &upper);
    // No width at all, so it can cover nothing. It starts switched off and joins only in the last
    // pass of each mode.
    flat.Owner().SetLocalScale({0, 1, 1});
    flat.SetEnabled(false);

    // Probes the screen every 8 pixels, 160 columns by 90 rows, and compares the single batched
    // answer with 14,400 separate raycasts. Points that differ are collected, so a failure shows
    // where they lie.
    const auto expectRaycastsAgree = [&](std::string_view where) {
        std::vector<CoverProbe> probes;
        for (float y = 1; y < 720; y += 8)
            for (float x = 1; x < 1280; x += 8)
                probes.push_back({.screenPoint = {x, y}});
        events.FindUiAbove(probes, canvas);
        int covered = 0;
        std::vector<Vec2> wrong;
        for (const CoverProbe& probe : probes) {
            // RaycastAll also returns hits on the canvas below, so only nodes at or under `upper`
            // count as cover.
            const bool hit = std::ranges::any_of(events.RaycastAll(probe.screenPoint), [&](const PointerHit& found) {
                return found.node->IsAtOrBelow(upper);
            });
            covered += hit;
            if (probe.covered != hit)
                wrong.push_back(probe.screenPoint);
        }
        EXPECT_THAT(wrong, testing::IsEmpty()) << where;
        // Keeps the comparison from passing on nothing: more than 300 points must be covered, and
        // more than 300 must be free.
        EXPECT_GT(covered, 300) << where;
        EXPECT_LT(covered, int(probes.size()) - 300) << where;
    };
    // Lays the canvas out once and then compares three times: as laid out, after a move, and with
    // the flat graphic on as well. The last two run no frame, so they work on transforms newer
    // than the layout.
    const auto expectAllAgree = [&](std::string_view mode) {
        RunFrames();
        expectRaycastsAgree(mode);
        // Moved and turned after the layout, with no frame between.
        RectTransform::Of(turned.Owner()).SetAnchoredPosition({900, 500});
        turned.Owner().SetLocalEuler({0, 0, -70});
        expectRaycastsAgree(fmt::format("{}, moved since the layout", mode));
        flat.SetEnabled(true);
        expectRaycastsAgree(fmt::format("{}, with a graphic of no width", mode));
        flat.SetEnabled(false);
        // Put back, so that the next mode starts from the same arrangement.
        RectTransform::Of(turned.Owner()).SetAnchoredPosition({300, 300});
        turned.Owner().SetLocalEuler({0, 0, 30});
    };

    expectAllAgree("on the overlay");

    Node& eye = Node::Create("Camera");
    eye.tag = "MainCamera";
    Camera& camera = eye.Add<Camera>();
    // The camera's picture ends at pixel 1024 of 1280, so the probes from x 1025 on lie outside
    // it.
    camera.viewport = {{0, 0}, {0.8f, 1}};
    canvas.renderMode = RenderMode::Camera;
    canvas.camera = &camera;
    canvas.planeDistance = 10;
    expectAllAgree("on a camera's canvas");

    camera.viewport = {{0, 0}, {1, 1}};
    camera.fieldOfView = 90;
    canvas.renderMode = RenderMode::World;
    Node& stand = Node::Create("Stand");
    stand.SetPosition({0.5f, 0, 3});
    stand.SetLocalEuler({0, 60, 0});
    canvasNode.SetParent(&stand);
    canvasNode.SetLocalRotation(noRotation);
    // At this scale 1920 units become 19.2 in the world. The stand's turn of 60 degrees spreads
    // about 16.6 of them over depth, with the stand itself only 3 ahead, and so part of the canvas
    // gets behind the camera.
    canvasNode.SetLocalScale(Vec3(0.01f));
    RectTransform::Of(canvasNode).SetAnchoredPosition({0, 0});
    RectTransform::Of(canvasNode).SetSizeDelta({1920, 1080});
    canvasNode.SetLocalPosition(Vec3(0));
    expectAllAgree("in the world");
}

TEST_F(EventTest, AButtonFromContentIsPlacedAndClicks) {
    Testing::InlineAssets& assets = Testing::InlineAssets::Install();
    const Node& prefab = assets.AddPrefab("Confirm", R"({
        "RectTransform": {"anchor": "TopRight", "at": [-24, -24], "size": [200, 100]},
        "Image": {"color": "#2E9149"},
        "Button": {"targetGraphic": "Face", "sinkDepth": 8},
        "children": {"Face": {"RectTransform": {"anchor": "Stretch", "size": [0, 0]}, "Image": {"raycastTarget": false}}}})");
    // The prefab is copied whole, children included, and the button returned is the copy's.
    Button& button = Instantiate(prefab.Require<Button>(), &canvasNode);
    int clicks = 0;
    button.Clicked.Add(&button, [&] { ++clicks; });
    RunFrames();

    const std::array<Vec3, 4> corners = RectTransform::Of(button.Owner()).WorldCorners();
    EXPECT_NEAR(corners[2].x, 1280 - 24 * canvas.ScaleFactor(), 0.01f);
    EXPECT_NEAR(corners[2].y, 720 - 24 * canvas.ScaleFactor(), 0.01f);
    // The content names the graphic only as "Face"; in the copy, that must lead to the copy's own
    // child and not to the prefab's.
    EXPECT_EQ(button.targetGraphic.Get(), button.Owner().Find("Face")->Get<Graphic>());
    // The middle of the button: 24 of margin plus half of its 200 by 100, counted from the
    // canvas's top right corner at {1920, 1080}.
    Tap({1920 - 124, 1080 - 74});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Platform
