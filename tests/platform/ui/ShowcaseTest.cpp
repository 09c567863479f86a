/*
 * Builds a full menu window out of sliced panels, labels, tabs, a scrolling list and buttons, then
 * draws it and checks the main button's press by its pixels. Small helpers make each kind of
 * piece, all cut from two rounded sprites, and the one test nests them under a window in the
 * middle of the canvas. Placement is in canvas units; only the pixel lookups are scaled to the
 * screen. It also puts a limit on the number of draw batches the whole menu may take.
 */
#include "platform/assets/Assets.h"
#include "platform/render/Texture.h"
#include "platform/scene/BackgroundWork.h"
#include "platform/text/Font.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/platform/ui/UiTest.h"

namespace Platform {
namespace {

using Testing::IsColor;

/// A white rounded rectangle, for slicing: 64 pixels with corners of `radius`.
std::shared_ptr<Sprite> Rounded(float radius) {
    Pixels pixels(Int2(64));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const Vec2 point(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // The nearest point of the inner rectangle that is left when `radius` is taken off
            // each side. A pixel's distance to it, less the radius, is how far the pixel lies
            // outside the rounded outline. The radius may be at most 32, or the limits of the
            // clamp would cross.
            const Vec2 nearest = glm::clamp(point, Vec2(radius), Vec2(64 - radius));
            const float outside = glm::length(point - nearest) - radius;
            // Fades over one pixel across the outline. With a radius of 16, pixel {0, 32} is 0.5
            // inside and fully opaque, while the corner pixel {0, 0} is about 5.9 outside and
            // fully clear.
            pixels.Set({x, y}, Color::white.WithAlpha(std::clamp(0.5f - outside, 0.f, 1.f)));
        }
    // The border equals the radius, so slicing stretches only the straight parts and keeps the
    // corners round at any size.
    return std::make_shared<Sprite>(std::make_shared<Texture>(pixels), SpriteRegion{.border = Vec4(radius)});
}

// For colours written out in the test: the text must parse, as the result is used without a check.
Color Hex(std::string_view text) {
    return *Color::Parse(text);
}

/// A menu made of the look's pieces, to be judged from its picture.
class ShowcaseTest : public Testing::UiTest {
protected:
    ShowcaseTest() {
        canvasNode.Add<GraphicRaycaster>();
        // Comes before the assets open, so that it covers whatever work opening them starts.
        stage.Get<BackgroundWork>().awaited = true;
        assets.Open("resources");
    }

    Text& Label(std::string words, std::string_view font, float size, Color color, Anchor anchor, Vec2 at, Vec2 box,
                Node* parent, HorizontalAlignment horizontal = HorizontalAlignment::Left) {
        Text& label = Box("Label", anchor, at, box, parent).Owner().Add<Text>();
        label.style = {.font = assets.Find<Font>(font),
                       .size = size,
                       .horizontal = horizontal,
                       .vertical = VerticalAlignment::Middle,
                       .wrap = false};
        label.SetColor(color);
        label.SetText(words);
        // Labels lie on top of buttons and tabs and must not catch the pointer in their place.
        label.raycastTarget = false;
        return label;
    }

    Image& Panel(std::string name, std::shared_ptr<Sprite> sprite, Color color, Anchor anchor, Vec2 at, Vec2 size,
                 Node* parent) {
        Image& image = Solid(std::move(name), color, anchor, at, size, parent);
        image.SetSprite(std::move(sprite));
        image.SetType(ImageType::Sliced);
        return image;
    }

    /// A button with a darker lower lip, and a face that sinks onto it.
    Button& MakeButton(std::string name, Color color, Vec2 at, Vec2 size, Node* parent) {
        // The clear area is the only part that takes rays. It stays still while the face moves, so
        // the press keeps its target.
        Image& area = Solid(std::move(name), Color::clear, Anchor::BottomLeft, at, size, parent);
        Image& lip = Panel("Lip", card, Mix(color, Color::black, 0.3f), Anchor::Stretch, {0, 0}, {0, 0}, &area.Owner());
        // The lip ends 8 below the area's top and the face starts 8 above its bottom, so 8 units
        // of lip show under the face. A pressed face sinks by 6, which leaves 2 of them.
        lip.Rect().SetOffsetMax({0, -8});
        lip.raycastTarget = false;
        Image& face = Panel("Face", card, color, Anchor::Stretch, {0, 0}, {0, 0}, &area.Owner());
        face.Rect().SetOffsetMin({0, 8});
        face.raycastTarget = false;
        Button& button = area.Owner().Add<Button>();
        // Makes the face alone sink; the area and the lip keep their place.
        button.targetGraphic = &face;
        button.sinkDepth = 6;
        return button;
    }

    Button& LabelledButton(std::string words, Color color, Vec2 at, Vec2 size, Node* parent) {
        Button& button = MakeButton("Button", color, at, size, parent);
        // The label hangs on the face and not on the area, so the words sink with it.
        Label(std::move(words), "lato-black", 40, Color::white, Anchor::Stretch, {0, 0}, {0, 0},
              &button.targetGraphic->Owner(), HorizontalAlignment::Center);
        return button;
    }

    Assets& assets = Assets::Install();

    const std::shared_ptr<Sprite> window = Rounded(24);
    const std::shared_ptr<Sprite> card = Rounded(16);
};

TEST_F(ShowcaseTest, AWindowOfCardsButtonsTabsAndAList) {
    Solid("World", Hex("#7FA36B"), Anchor::Stretch, {0, 0}, {0, 0});
    Image& dim = Solid("Dim", Color::black.WithAlpha(0.45f), Anchor::Stretch, {0, 0}, {0, 0});
    Node& frame = Panel("Window", window, Hex("#F6F1E7"), Anchor::Center, {0, 0}, {1400, 860}, &dim.Owner()).Owner();
    Image& title = Panel("Title", window, Hex("#1F3A56"), Anchor::StretchTop, {0, 0}, {0, 112}, &frame);
    Label("Contracts", "lato-black", 56, Color::white, Anchor::Stretch, {0, 0}, {0, 0}, &title.Owner(),
          HorizontalAlignment::Center);
    Button& close = MakeButton("Close", Hex("#D2493F"), {0, 0}, {88, 88}, &frame);
    // MakeButton anchors to the bottom left, so the anchor is changed first and the position then
    // given from the new corner: 12 in from the top and the right.
    RectTransform::Of(close.Owner()).SetAnchor(Anchor::TopRight);
    RectTransform::Of(close.Owner()).SetAnchoredPosition({-12, -12});

    // Tabs down the left.
    Node& tabs = Box("Tabs", Anchor::StretchLeft, {32, -40}, {260, -200}, &frame).Owner();
    VerticalLayout& column = tabs.Add<VerticalLayout>();
    column.spacing = 16;
    column.childForceExpandHeight = false;
    ToggleGroup& group = tabs.Add<ToggleGroup>();
    const std::array tabNames{"Story", "Regular", "Weekend"};
    for (int i = 0; i < 3; ++i) {
        Image& tab = Panel("Tab", card, Hex("#FFFFFF"), Anchor::Center, {0, 0}, {260, 96}, &tabs);
        tab.Owner().Add<LayoutElement>().preferredHeight = 96;
        Label(tabNames[i], "lato-black", 36, Hex("#1F3A56"), Anchor::Stretch, {0, 0}, {0, 0}, &tab.Owner(),
              HorizontalAlignment::Center);
        // Made after the dark label, so it lies over it. When the toggle shows this panel, its
        // blue and its own white label hide the plain tab beneath.
        Image& on = Panel("On", card, Hex("#2A7FC9"), Anchor::Stretch, {0, 0}, {0, 0}, &tab.Owner());
        Label(tabNames[i], "lato-black", 36, Color::white, Anchor::Stretch, {0, 0}, {0, 0}, &on.Owner(),
              HorizontalAlignment::Center);
        Toggle& toggle = tab.Owner().Add<Toggle>();
        toggle.graphic = &on;
        toggle.SetGroup(&group);
    }

    // A list of cards, clipped by its viewport.
    Image& viewport = Panel("List", card, Hex("#DDD3C0"), Anchor::Stretch, {0, 0}, {0, 0}, &frame);
    viewport.Rect().SetOffsetMin({330, 180});
    viewport.Rect().SetOffsetMax({-40, -150});
    viewport.Owner().Add<RectMask>();
    RectTransform& content = Box("Content", Anchor::StretchTop, {0, 0}, {0, 0}, &viewport.Owner());
    VerticalLayout& rows = content.Owner().Add<VerticalLayout>();
    rows.padding = {.left = 16, .right = 16, .top = 16, .bottom = 16};
    rows.spacing = 16;
    rows.childForceExpandHeight = false;
    // The content starts with no height and grows to fit its rows: 6 * 144 + 5 * 16 of spacing + 2
    // * 16 of padding = 976. The viewport is 860 - 180 - 150 = 530 high, so the list runs past it
    // and has something to clip and scroll.
    content.Owner().Add<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
    const std::array rarities{Hex("#9AA5B1"), Hex("#4CAF62"), Hex("#3A8DE0"), Hex("#9B59D0"), Hex("#F2A72E")};
    for (int i = 0; i < 6; ++i) {
        Image& row = Panel("Row", card, Color::white, Anchor::Center, {0, 0}, {100, 144}, &content.Owner());
        row.Owner().Add<LayoutElement>().preferredHeight = 144;
        // Five colours for six rows: the last row takes the first colour again.
        Panel("Rarity", card, rarities[i % rarities.size()], Anchor::Left, {16, 0}, {112, 112}, &row.Owner());
        const std::array goods{"Iron ore", "Coal", "Timber", "Grain", "Fish", "Steel"};
        Label(goods[i], "lato-black", 40, Hex("#1F3A56"), Anchor::Left, {152, 28}, {480, 48}, &row.Owner());
        Label(fmt::format("{} / 40", 6 * (i + 1)), "lato-bold", 30, Hex("#5B6B7C"), Anchor::Left, {652, -24}, {160, 40},
              &row.Owner());
        Image& progress = Panel("Track", card, Hex("#DDD3C0"), Anchor::Left, {152, -24}, {480, 32}, &row.Owner());
        Image& fill = Panel("Fill", card, Hex("#2A7FC9"), Anchor::Stretch, {0, 0}, {0, 0}, &progress.Owner());
        Slider& slider = progress.Owner().Add<Slider>();
        slider.fillRect = &fill.Rect();
        // Matches the amount beside it: 6 of 40 is 0.15, and each row adds as much again, up to 36
        // of 40 at 0.9.
        slider.SetValueWithoutNotify(0.15f * static_cast<float>(i + 1));
        Button& claim = LabelledButton(i == 0 ? "Claim" : "Go to", Hex(i == 0 ? "#2E9149" : "#2A7FC9"), {0, 0},
                                       {180, 96}, &row.Owner());
        RectTransform::Of(claim.Owner()).SetAnchor(Anchor::Right);
        RectTransform::Of(claim.Owner()).SetAnchoredPosition({-24, 0});
    }
    ScrollView& scroll = viewport.Owner().Add<ScrollView>();
    scroll.content = &content;
    scroll.horizontal = false;

    // The one main action, along the bottom.
    Button& go = LabelledButton("Dispatch", Hex("#2E9149"), {0, 40}, {360, 104}, &frame);
    RectTransform::Of(go.Owner()).SetAnchor(Anchor::Bottom);
    RectTransform::Of(go.Owner()).SetAnchoredPosition({0, 40});
    RunFrames(2);

    // The window's bottom is at 540 - 430 = 110 and the button's at 150. With a height of 104 the
    // face's top edge is at 254, so y 251 lies 3 below it. Sunk by 6, the face ends at 248 and the
    // lip at 246, so the same point then shows the window. The x is 30 in from the button's left
    // side, past the rounded corner of 16.
    const Vec2 goFace(960 - 150, 540 - 430 + 40 + 101);
    const Color before = PixelAt(Shot(), goFace * canvas.ScaleFactor());
    // Press takes canvas units, unlike the pixel lookups around it. The point is 60 above the
    // button's bottom, well inside its area.
    Press({960, 540 - 430 + 40 + 60});
    EXPECT_TRUE(go.IsPressed());
    const Color pressed = PixelAt(Shot(), goFace * canvas.ScaleFactor());
    Release();
    // The face has sunk: where its top edge was, the window shows.
    EXPECT_THAT(before, IsColor(Hex("#2E9149"), 0.05f));
    EXPECT_THAT(pressed, IsColor(Hex("#F6F1E7"), 0.05f));
    // Six rows with panels, labels and buttons must still join into a few draws, so a piece that
    // breaks the batching shows up here.
    EXPECT_LE(canvas.BatchCount(), 10);
    Shot();
}

}  // namespace
}  // namespace Platform
