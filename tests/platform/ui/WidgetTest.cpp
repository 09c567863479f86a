/*
 * Plays the mouse, wheel and keyboard against toggles, sliders, scroll views and text fields, and
 * checks their values and the events they send. Input is fed first and takes effect in the frames
 * run after it, so each check follows at least one frame. Setters act at once, and those named
 * WithoutNotify must change the value while the listeners hear nothing. The scroll tests share one
 * view and column, and read the column's offset as their measure.
 */
#include "platform/ui/EventSystem.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Toggle.h"
#include "tests/platform/ui/UiTest.h"

namespace Platform {
namespace {

class WidgetTest : public Testing::UiTest {
protected:
    WidgetTest() { canvasNode.Add<GraphicRaycaster>(); }

    template <class T>
    T& Widget(std::string name, Vec2 at, Vec2 size, Node* parent = nullptr) {
        return Solid(std::move(name), Color::white, Anchor::BottomLeft, at, size, parent).Owner().template Add<T>();
    }
};

TEST_F(WidgetTest, TogglesOfAGroupAreExclusive) {
    ToggleGroup& group = canvasNode.Add<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<int> changes(3);
    for (int i = 0; i < 3; ++i) {
        // The tabs start at 0, 300 and 600 and are 200 wide, so a tap at 750 hits the third and
        // one at 350 the second.
        Toggle& toggle = Widget<Toggle>("Tab", {static_cast<float>(i) * 300, 0}, {200, 100});
        toggle.Changed.Add(&toggle, [&changes, i](bool) { ++changes[i]; });
        toggle.SetGroup(&group);
        toggles.push_back(&toggle);
    }
    RunFrames();
    EXPECT_EQ(group.ActiveToggle(), toggles[0]);  // a group that may not be all off turns the first on

    Tap({750, 50});
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[2]->IsOn());
    Tap({750, 50});  // the one that is on stays on
    EXPECT_TRUE(toggles[2]->IsOn());
    // The first was turned on by the group and off by the tap, the second never changed, and the
    // third went on once; tapping it again sent nothing.
    EXPECT_EQ(changes, (std::vector{2, 0, 1}));

    toggles[1]->SetIsOnWithoutNotify(true);
    // Even a silent change keeps the group exclusive: the third goes off, and that is silent too.
    EXPECT_EQ(group.ActiveToggle(), toggles[1]);
    EXPECT_FALSE(toggles[2]->IsOn());
    EXPECT_EQ(changes, (std::vector{2, 0, 1}));

    group.allowSwitchOff = true;
    // The second toggle is the one that is on, so with switching off allowed this tap leaves the
    // group with none.
    Tap({350, 50});
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(WidgetTest, ASliderFollowsTheFinger) {
    Slider& slider = Widget<Slider>("Slider", {100, 100}, {1000, 40});
    RectTransform& fill = Box("Fill", Anchor::Stretch, {0, 0}, {0, 0}, &slider.Owner());
    RectTransform& handle = Box("Handle", Anchor::Left, {0, 0}, {40, 40}, &slider.Owner());
    slider.fillRect = &fill;
    slider.handleRect = &handle;
    slider.minValue = 0;
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> heard;
    slider.Changed.Add(&slider, [&](float value) { heard.push_back(value); });
    RunFrames();

    // The slider starts at 100 and is 1000 wide, so 400 is three tenths of the way: 3 out of 10.
    // The drag ends at 800, seven tenths, which gives 7.
    Press({400, 120});
    EXPECT_EQ(slider.Value(), 3);
    DragBy({400, 0});
    Release();
    EXPECT_EQ(slider.Value(), 7);
    EXPECT_EQ(heard.front(), 3);
    EXPECT_EQ(heard.back(), 7);
    // Seven tenths of 1000 units; the fill's width and the handle's place both follow from the
    // value.
    EXPECT_NEAR(fill.Size().x, 700, 0.01f);
    EXPECT_NEAR(Vec2(handle.Owner().LocalPosition()).x, 700, 0.01f);

    heard.clear();
    slider.SetValueWithoutNotify(2);
    slider.SetValue(25);
    EXPECT_EQ(slider.Value(), 10);
    // 25 is brought down to the maximum before it is sent, and the silent 2 is not heard at all.
    EXPECT_EQ(heard, std::vector<float>{10});
}

/// A viewport of 400 x 400 onto a column of 1200 units.
class ScrollTest : public WidgetTest {
protected:
    ScrollTest() {
        view.Owner().Add<RectMask>();
        // Anchored along the view's top edge with its pivot on its own top, the column has offset
        // 0 when its start is in sight. The offset grows as the column moves up, to 1200 - 400 =
        // 800 at the end.
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, 1200});
        content.SetAnchoredPosition({0, 0});
        view.content = &content;
        view.horizontal = false;
        RunFrames();
    }

    float Top() { return content.AnchoredPosition().y; }

    // Declared before the column, which is made as a child of this view's node.
    ScrollView& view = Widget<ScrollView>("Scroll", {100, 100}, {400, 400});
    RectTransform& content = Box("Content", Anchor::TopLeft, {0, 0}, {400, 1200}, &view.Owner());
};

TEST_F(ScrollTest, TheNormalisedPositionIsOneAtTheTop) {
    EXPECT_NEAR(view.VerticalNormalizedPosition(), 1, 1e-4f);
    view.SetVerticalNormalizedPosition(0);
    // The normalised position runs against the offset: 1 is offset 0, 0.5 is 400 and 0 is 800.
    EXPECT_NEAR(Top(), 800, 0.01f);
    view.SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(Top(), 400, 0.01f);

    std::vector<Vec2> heard;
    view.Changed.Add(&view, [&](Vec2 position) { heard.push_back(position); });
    view.SetNormalizedPositionWithoutNotify({0, 0.25f});
    RunFrames(2);
    EXPECT_THAT(heard, testing::IsEmpty());
    view.SetNormalizedPosition({0, 0.75f});
    RunFrames(2);
    // One change gives one event, although two frames have run.
    ASSERT_EQ(heard.size(), 1);
    EXPECT_NEAR(heard[0].y, 0.75f, 1e-4f);
}

TEST_F(ScrollTest, PulledPastAnEndItGivesLessAndSpringsBack) {
    Press({300, 300});
    DragBy({0, -300}, 10);  // down, past the top
    const float pulled = Top();
    EXPECT_LT(pulled, 0);
    // The finger went 300 units down, so the offset must lie between -280 and 0.
    EXPECT_GT(pulled, -300 + 20);  // the rubber gives less than the finger moved
    Release();
    RunSeconds(0.1f);
    // The offset is negative, so being above half of it means that more than half of the way back
    // is done within a tenth of a second.
    EXPECT_GT(Top(), pulled / 2);
    RunSeconds(1);
    EXPECT_NEAR(Top(), 0, 0.5f);

    view.movementType = MovementType::Clamped;
    Press({300, 300});
    DragBy({0, -300}, 10);
    // The same drag that stretched the column before must not move it at all when clamped.
    EXPECT_NEAR(Top(), 0, 1e-3f);
    Release();
}

TEST_F(ScrollTest, AFlickGlidesAndSlowsDown) {
    Press({300, 200});
    // Five steps of 60 units, one in each frame, so the column is still moving quickly at the
    // release.
    DragBy({0, 300}, 5);  // fast, upwards
    Release();
    const float letGo = Top();
    RunSeconds(0.2f);
    const float glided = Top() - letGo;
    EXPECT_GT(glided, 50);
    RunSeconds(0.2f);
    // What is left after taking away the first stretch is the distance covered in the second.
    EXPECT_LT(Top() - letGo - glided, glided);  // slower in the second fifth of a second
    RunSeconds(3);
    EXPECT_LE(Top(), 800 + 0.5f);  // and it comes back to the end
    EXPECT_GE(Top(), 0);

    // A press stops the glide.
    view.SetVerticalNormalizedPosition(1);
    Press({300, 200});
    DragBy({0, 300}, 5);
    Release();
    // Comes straight after the release, while the column would still be gliding; from here its
    // offset must not change at all.
    Press({300, 200});
    const float held = Top();
    RunSeconds(0.2f);
    EXPECT_EQ(Top(), held);
    Release();
}

TEST_F(ScrollTest, TheWheelScrollsWhatIsUnderThePointer) {
    // The pointer is fed in pixels, so the place in canvas units is scaled first.
    input.FeedPointer(Vec2(300, 300) * canvas.ScaleFactor());
    input.FeedWheel(-2);  // towards the player: further down the list
    RunFrames(10);
    // Two notches make 80 units, 40 for each, and after ten frames it is still exactly that.
    EXPECT_NEAR(Top(), 80, 0.01f);
    EXPECT_TRUE(EventSystem::Current().IsPointerOverUi());
}

TEST_F(ScrollTest, AScrollbarShowsAndMovesTheView) {
    Scrollbar& bar = Widget<Scrollbar>("Bar", {520, 100}, {20, 400});
    RectTransform& handle = Box("Handle", Anchor::Stretch, {0, 0}, {0, 0}, &bar.Owner());
    bar.handleRect = &handle;
    view.verticalScrollbar = &bar;
    view.SetVerticalNormalizedPosition(1);
    RunFrames();
    // The bar's size is the share of the column in sight, 400 of 1200. On a bar of 400 units that
    // makes a handle of about 133.3.
    EXPECT_NEAR(bar.Size(), 400 / 1200.f, 1e-4f);
    EXPECT_NEAR(handle.Size().y, 400 * 400 / 1200.f, 0.01f);
    // The bar counts as the view does, so 0 is the end of the column.
    bar.SetValue(0);
    EXPECT_NEAR(Top(), 800, 0.01f);
}

TEST_F(WidgetTest, TextInputFiltersEachCharacter) {
    TextInput& field = Widget<TextInput>("Field", {0, 0}, {400, 100});
    field.filter = &TextInput::IntegerFilter;
    field.characterLimit = 5;
    std::vector<std::string> changes, submitted;
    field.Changed.Add(&field, [&](const std::string& text) { changes.push_back(text); });
    field.Submitted.Add(&field, [&](const std::string& text) { submitted.push_back(text); });
    RunFrames();

    input.FeedText("12");  // not yet focused
    RunFrames();
    EXPECT_EQ(field.Text(), "");

    Tap({100, 50});
    EXPECT_TRUE(field.IsFocused());
    input.FeedText("-4a2-x");
    RunFrames();
    // The letters are dropped, and so is the second minus, which does not stand at the start.
    EXPECT_EQ(field.Text(), "-42");
    // Moves the caret between the 4 and the 2, so the 7 gives -472. The limit of five characters
    // then leaves room for just one of the four nines: -4792.
    input.FeedKey(Key::Left, true);
    input.FeedKey(Key::Left, false);
    input.FeedText("7");
    input.FeedText("9999");
    RunFrames(6);
    EXPECT_EQ(field.Text(), "-4792");
    input.FeedKey(Key::Enter, true);
    RunFrames(2);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(submitted, std::vector<std::string>{"-4792"});
    EXPECT_EQ(changes.back(), "-4792");

    field.SetTextWithoutNotify("5");
    // The text is now 5, but the last change heard is still the typed one.
    EXPECT_EQ(changes.back(), "-4792");
    Tap({100, 50});
    Tap({1000, 500});  // elsewhere
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(WidgetTest, AShortRowThatFillsItsViewStaysStill) {
    // The view and its row are measured through their transforms, which round differently at each place; a row that
    // is as wide as its view must settle there, or it would move, and rebuild its canvas, every frame for ever.
    for (const float x : {1.f, 333.3f, 977.7f, 1234.567f, 1871.3f}) {
        SCOPED_TRACE(x);
        ScrollView& view = Widget<ScrollView>("Strip", {x, 100}, {613.7f, 144});
        RectTransform& row = Box("Row", Anchor::Left, {0, 0}, {613.7f, 144}, &view.Owner());
        row.SetPivot({0, 0.5f});
        view.content = &row;
        view.vertical = false;
        RunFrames(30);
        // Taken after thirty frames of settling. If the row still moved by a rounding error, the
        // revision would go on rising over the next thirty.
        const uint32_t settled = canvasNode.TreeRevision();
        RunFrames(30);
        EXPECT_EQ(canvasNode.TreeRevision(), settled);
        // Removed, with a frame to finish, so that one strip cannot disturb the count for the
        // next.
        view.Owner().Destroy();
        RunFrames();
    }
}

}  // namespace
}  // namespace Platform
