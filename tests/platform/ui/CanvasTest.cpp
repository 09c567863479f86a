/*
 * Checks where UI rectangles land, how they look and how many draw calls they take, by building
 * small node trees on a canvas and reading the result. A test places boxes or coloured images in
 * units of a 1920 x 1080 reference, runs frames so that layout and drawing catch up, then reads
 * corners, counters or pixels of a shot. The screen starts at 1280 x 720, so a unit is 2/3 of a
 * pixel, which is why many sample points are multiplied by that. Corners of overlay rectangles and
 * hidden screen edges are in pixels instead. The batching tests tell atlases apart by giving each
 * its own one-colour texture.
 */
#include "platform/base/Json.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Mask.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/UiMaterials.h"
#include "tests/platform/ui/UiTest.h"

namespace Platform {
namespace {

using Testing::IsColor;

// Adds nothing to the shared fixture; it names the suite and is the base that BatchingTest
// extends.
class CanvasTest : public Testing::UiTest {};

TEST_F(CanvasTest, AnchorsHoldAtEveryScreenSize) {
    RectTransform& topLeft = Box("TopLeft", Anchor::TopLeft, {24, -24}, {200, 100});
    RectTransform& bottomRight = Box("BottomRight", Anchor::BottomRight, {-24, 24}, {200, 100});
    // On a stretched axis the size is what is added to the parent's: -48 leaves 24 units free at
    // each side, while 80 is a plain height, hanging down from the top edge.
    RectTransform& bar = Box("Bar", Anchor::StretchTop, {0, 0}, {-48, 80});
    RectTransform& centre = Box("Centre", Anchor::Center, {0, 0}, {1600, 900});

    struct Case {
        Int2 screen;
        float scale;
    };
    // The scale is the smaller of width / 1920 and height / 1080. For 1024 x 768 these are 0.533
    // and 0.711, so the width decides; for 2400 x 1080 they are 1.25 and 1, so the height does.
    for (const Case& each :
         {Case{{1920, 1080}, 1}, Case{{1280, 720}, 2 / 3.f}, Case{{2400, 1080}, 1}, Case{{1024, 768}, 1024 / 1920.f}}) {
        SCOPED_TRACE(fmt::format("{}x{}", each.screen.x, each.screen.y));
        Screen::Current().SetSize(each.screen);
        // The new screen size reaches the scale factor and the corners through a frame, so it has
        // to run before either is read.
        RunFrames();
        const Vec2 screen(each.screen);
        EXPECT_NEAR(canvas.ScaleFactor(), each.scale, 1e-4f);

        // Corners go clockwise from the bottom left: 0 bottom left, 1 top left, 2 top right, 3
        // bottom right. The y axis points up, so a top edge is measured down from screen.y.
        const std::array<Vec3, 4> corners = topLeft.WorldCorners();
        EXPECT_NEAR(corners[1].x, 24 * each.scale, 0.01f);
        EXPECT_NEAR(corners[1].y, screen.y - 24 * each.scale, 0.01f);
        // The right edge is the offset plus the width, 24 + 200 = 224 units, since the box hangs
        // by its own top left corner.
        EXPECT_NEAR(corners[3].x, 224 * each.scale, 0.01f);

        const std::array<Vec3, 4> low = bottomRight.WorldCorners();
        EXPECT_NEAR(low[3].x, screen.x - 24 * each.scale, 0.01f);
        EXPECT_NEAR(low[3].y, 24 * each.scale, 0.01f);

        const std::array<Vec3, 4> top = bar.WorldCorners();
        EXPECT_NEAR(top[1].x, 24 * each.scale, 0.01f);
        EXPECT_NEAR(top[2].x, screen.x - 24 * each.scale, 0.01f);
        EXPECT_NEAR(top[2].y, screen.y, 0.01f);
        EXPECT_NEAR(top[0].y, screen.y - 80 * each.scale, 0.01f);

        // What is laid out for the reference size fits on every screen.
        const std::array<Vec3, 4> middle = centre.WorldCorners();
        EXPECT_GE(middle[0].x, 0);
        EXPECT_GE(middle[0].y, 0);
        EXPECT_LE(middle[2].x, screen.x);
        EXPECT_LE(middle[2].y, screen.y);
    }
}

TEST_F(CanvasTest, TheScalerFitsTheReferenceSizeAsItsModeSays) {
    CanvasScaler scaler;
    struct Case {
        ScreenMatch match;
        float weight;
        Vec2 screen;
        float scale;
    };
    // Against 1920 x 1080, a 2400 x 1080 screen has the ratios 1.25 and 1: Expand takes the
    // smaller, Shrink the larger. A match of 0 follows the width alone and 1 the height alone. The
    // last case has ratios 0.5 and 2 with equal weight and expects 1, their geometric mean; a
    // plain average would give 1.25.
    for (const Case& each :
         {Case{ScreenMatch::Expand, 0, {2400, 1080}, 1}, Case{ScreenMatch::Shrink, 0, {2400, 1080}, 1.25f},
          Case{ScreenMatch::MatchWidthOrHeight, 0, {960, 1080}, 0.5f},
          Case{ScreenMatch::MatchWidthOrHeight, 1, {960, 1080}, 1},
          Case{ScreenMatch::MatchWidthOrHeight, 0.5f, {960, 2160}, 1}}) {
        scaler.screenMatch = each.match;
        scaler.match = each.weight;
        EXPECT_NEAR(scaler.ScaleFor(each.screen), each.scale, 1e-5f) << each.screen.x << "x" << each.screen.y;
    }
    // With a constant pixel size the screen has no say: even 100 x 100 gives back scaleFactor as
    // it was set.
    scaler.scaleMode = ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 2;
    EXPECT_EQ(scaler.ScaleFor({100, 100}), 2);
}

TEST_F(CanvasTest, TheSafeAreaKeepsClearOfWhatTheScreenHides) {
    RectTransform& safe = Box("Safe", Anchor::Center, {0, 0}, {10, 10});
    // The placement given to the box above is only a start; the component stretches the rectangle
    // over the visible part of the screen.
    safe.Owner().Add<SafeArea>();
    RectTransform& corner = Box("Corner", Anchor::TopLeft, {0, 0}, {100, 100}, &safe.Owner());
    // The first pair is hidden at the left and bottom, the second at the right and top, in pixels.
    // The expected corners below therefore carry no scale factor, unlike the anchored boxes
    // elsewhere.
    Screen::Current().SetHiddenEdges({80, 0}, {40, 20});
    RunFrames();
    const std::array<Vec3, 4> corners = safe.WorldCorners();
    EXPECT_NEAR(corners[0].x, 80, 0.01f);
    EXPECT_NEAR(corners[2].x, 1280 - 40, 0.01f);
    EXPECT_NEAR(corners[2].y, 720 - 20, 0.01f);
    // The child sits at the top left of the safe rectangle, so it moves in from the screen's edge
    // with its parent.
    EXPECT_NEAR(corner.WorldCorners()[1].x, 80, 0.01f);

    // The hidden edges outlast a change of size, and the area has to be worked out again from the
    // new width: 2400 - 40 = 2360.
    Screen::Current().SetSize({2400, 1080});
    RunFrames();
    EXPECT_NEAR(safe.WorldCorners()[2].x, 2400 - 40, 0.01f);
}

TEST_F(CanvasTest, OffsetsPivotsAndSizesAgree) {
    RectTransform& panel = Box("Panel", Anchor::Stretch, {0, 0}, {0, 0});
    panel.SetOffsetMin({10, 20});
    panel.SetOffsetMax({-30, -40});
    // The offsets are distances from the parent's lower left and upper right corners, the upper
    // ones negative when they lie inside. The width loses 10 + 30 = 40 and the height 20 + 40 =
    // 60. No frame runs in this test, so the setters must take effect at once.
    EXPECT_EQ(panel.Size(), Vec2(1920 - 40, 1080 - 60));
    EXPECT_EQ(panel.OffsetMin(), Vec2(10, 20));
    EXPECT_EQ(panel.OffsetMax(), Vec2(-30, -40));

    RectTransform& child = Box("Child", Anchor::Center, {5, 5}, {100, 50}, &panel.Owner());
    child.SetPivot({0, 0});
    // Moving the pivot keeps the anchored position and shifts the rectangle instead: its own
    // coordinates start at the pivot, so with a pivot of (0, 0) it runs from (0, 0) to (100, 50).
    EXPECT_EQ(child.AnchoredPosition(), Vec2(5, 5));
    EXPECT_EQ(child.GetRect(), (Rect{{0, 0}, {100, 50}}));

    // A child stretched across its parent follows it, and one moved by other means keeps its new place.
    RectTransform& fill = Box("Fill", Anchor::Stretch, {0, 0}, {-20, -20}, &panel.Owner());
    // Moves the node behind the rectangle's back. The anchored position must take over the 7, or
    // the next layout, caused by the parent's change of size, would put the child back at 0.
    fill.Owner().SetLocalPosition({7, 0, 0});
    panel.SetSizeDelta(panel.SizeDelta() - Vec2(100, 0));
    // The parent is now 1920 - 40 - 100 = 1780 wide, and the child's size of -20 makes it 1760.
    EXPECT_EQ(fill.Size().x, 1920 - 40 - 100 - 20);
    EXPECT_EQ(fill.AnchoredPosition(), Vec2(7, 0));
}

TEST_F(CanvasTest, ANamedPlacementSetsTheAnchorsAndThePivotContentDoesNotGive) {
    struct Case {
        const char* content;
        Vec2 anchorMin, anchorMax, pivot;
    };
    // A named anchor sets both anchors and, if the content gives no pivot, the pivot too. The
    // order of the keys does not matter, as the third case shows, and the name wins over an
    // anchorMin beside it, as the fourth does. Without a name the plain values are taken.
    for (const Case& each : {
             Case{R"({"anchor": "Right"})", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}},
             Case{R"({"anchor": "Right", "pivot": [0, 0.5]})", {1, 0.5f}, {1, 0.5f}, {0, 0.5f}},
             Case{R"({"pivot": [0.5, 0], "anchor": "StretchTop"})", {0, 1}, {1, 1}, {0.5f, 0}},
             Case{R"({"anchor": "TopLeft", "anchorMin": [0.5, 0.5], "pivot": [1, 1]})", {0, 1}, {0, 1}, {1, 1}},
             Case{R"({"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0]})", {0, 0}, {1, 0}, {0.5f, 0}},
         }) {
        SCOPED_TRACE(each.content);
        RectTransform& rect = RectTransform::Of(Node::Create("Read", &canvasNode));
        ReadValue(rect, ParseJson(each.content));
        EXPECT_EQ(rect.AnchorMin(), each.anchorMin);
        EXPECT_EQ(rect.AnchorMax(), each.anchorMax);
        EXPECT_EQ(rect.Pivot(), each.pivot);
    }

    // A panel anchored to the right edge by its left side reaches out past the edge.
    RectTransform& panel = RectTransform::Of(Node::Create("Panel", &canvasNode));
    ReadValue(panel, ParseJson(R"({"anchor": "Right", "pivot": [0, 0.5], "at": [-40, 0], "size": [300, 100]})"));
    // No frame runs before the corners are read, so the placement just read is applied by hand.
    panel.Apply();
    const std::array<Vec3, 4> corners = panel.WorldCorners();
    // The left side is 40 units inside the right edge, at 1880, and the panel is 300 wide, so it
    // ends at 2180, 260 past the edge. Vertically it is centred on 540, with 50 units to each
    // side.
    EXPECT_NEAR(corners[0].x, (1920 - 40) * canvas.ScaleFactor(), 0.01f);
    EXPECT_NEAR(corners[2].x, (1920 + 260) * canvas.ScaleFactor(), 0.01f);
    EXPECT_NEAR(corners[0].y, (540 - 50) * canvas.ScaleFactor(), 0.01f);
}

TEST_F(CanvasTest, LaterSiblingsCoverEarlierOnesAndGroupsFade) {
    Solid("Back", red, Anchor::Center, {0, 0}, {600, 600});
    Image& front = Solid("Front", blue, Anchor::Center, {150, 0}, {400, 300});
    RunFrames();
    Pixels shot = Shot();
    const Vec2 centre(640, 360);
    // Back spans -300 to 300 units around the centre and Front -50 to 350. At +100 both are
    // present and the later one shows; at -150 there is only Back.
    EXPECT_THAT(PixelAt(shot, centre + Vec2(100 * 2 / 3.f, 0)), IsColor(blue));
    EXPECT_THAT(PixelAt(shot, centre - Vec2(150 * 2 / 3.f, 0)), IsColor(red));

    front.Owner().SetAsFirstSibling();
    canvasNode.Add<CanvasGroup>().SetAlpha(0.5f);
    RunFrames();
    shot = Shot();
    // The group fades each picture by itself, not the finished whole. Blue at half over black
    // gives 0.5 blue, then red at half over that gives 0.5 red and 0.25 blue. At +330 only Front
    // is present, so 0.5 blue is left.
    EXPECT_THAT(PixelAt(shot, centre + Vec2(100 * 2 / 3.f, 0)), IsColor({0.5f, 0, 0.25f}, 0.03f));
    EXPECT_THAT(PixelAt(shot, centre + Vec2(330 * 2 / 3.f, 0)), IsColor({0, 0, 0.5f}, 0.03f));

    // Faded out wholly, all goes but a group below that ignores the groups above it; both are still gathered.
    canvasNode.Get<CanvasGroup>()->SetAlpha(0);
    CanvasGroup& own = front.Owner().Add<CanvasGroup>();
    own.ignoreParentGroups = true;
    RunFrames();
    shot = Shot();
    EXPECT_THAT(PixelAt(shot, centre + Vec2(330 * 2 / 3.f, 0)), IsColor(blue));
    EXPECT_THAT(PixelAt(shot, centre - Vec2(250 * 2 / 3.f, 0)), IsColor({0, 0, 0}, 0.03f));
    EXPECT_EQ(canvas.Graphics().size(), 2);
}

/// Textures of one colour, standing for two atlases.
class BatchingTest : public CanvasTest {
protected:
    // Makes a new texture on every call, so two sprites of the same colour still count as
    // different atlases. Pictures meant to share a batch must share the sprite.
    std::shared_ptr<Sprite> SpriteOf(Color color) {
        Pixels pixels(Int2(4));
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                pixels.Set({x, y}, color);
        return std::make_shared<Sprite>(std::make_shared<Texture>(pixels));
    }

    // The white tint lets the sprite's own colour through, and the bottom left anchor makes the
    // position that of the picture's lower left corner within its parent. The image is returned so
    // that a caller can tint it or hang children on it.
    Image& Picture(std::shared_ptr<Sprite> sprite, Vec2 at, Vec2 size, Node* parent = nullptr) {
        Image& image = Solid("Picture", Color::white, Anchor::BottomLeft, at, size, parent);
        image.SetSprite(std::move(sprite));
        return image;
    }

    // Made once for each test and shared by its pictures, so that pictures of one kind can be
    // drawn together.
    const std::shared_ptr<Sprite> cards = SpriteOf(green);
    const std::shared_ptr<Sprite> icons = SpriteOf(blue);
};

TEST_F(BatchingTest, FiveHundredWidgetsOfTwoAtlasesTakeTwoCalls) {
    for (int i = 0; i < 500; ++i) {
        // A grid of 25 columns and 20 rows. The steps of 76 and 52 exceed the card's 72 x 48, so
        // no card touches another and an icon overlaps only its own card. The last card ends at
        // (1906, 1046), still within the reference size.
        const Vec2 at(static_cast<float>(i % 25) * 76 + 10, static_cast<float>(i / 25) * 52 + 10);
        Image& card = Picture(cards, at, {72, 48});
        Picture(icons, {4, 4}, {40, 40}, &card.Owner());
    }
    RunFrames();
    // In tree order cards and icons alternate a thousand times. Two batches come out only if each
    // card moves back past the icons it does not touch, to join the first batch.
    EXPECT_EQ(canvas.BatchCount(), 2);
    EXPECT_EQ(rendering.DrawFrame().drawCalls, 2);
    const Pixels shot = Shot();
    // The first card starts at (10, 10) and its icon covers 14 to 54 on both axes: (70, 20) lies
    // on the bare card, (30, 30) on the icon.
    EXPECT_THAT(PixelAt(shot, Vec2(10 + 60, 10 + 10) * (2 / 3.f)), IsColor(green));
    EXPECT_THAT(PixelAt(shot, Vec2(10 + 20, 10 + 20) * (2 / 3.f)), IsColor(blue));
}

TEST_F(BatchingTest, OverlapsKeepTheirOrderAcrossBatches) {
    Picture(cards, {100, 100}, {300, 300});
    Picture(icons, {200, 200}, {300, 300});
    Picture(cards, {300, 300}, {300, 300});
    Picture(cards, {1000, 100}, {100, 100});  // touches nothing, so joins the first batch
    RunFrames();
    // The third picture overlaps the second, so joining the first batch would put it under the
    // blue one; it needs a batch of its own although it shares the first one's texture.
    EXPECT_EQ(canvas.BatchCount(), 3);
    const Pixels shot = Shot();
    // (350, 350) lies in all three squares and shows the last; (250, 250) lies in the first two
    // and shows the second.
    EXPECT_THAT(PixelAt(shot, Vec2(350, 350) * (2 / 3.f)), IsColor(green));
    EXPECT_THAT(PixelAt(shot, Vec2(250, 250) * (2 / 3.f)), IsColor(blue));
    EXPECT_THAT(PixelAt(shot, Vec2(1050, 150) * (2 / 3.f)), IsColor(green));
}

/// A row of reward cards, as a pass's track draws them: each a back, a picture of its own texture (two kinds, taken in
/// turn) and a badge of the backs' atlas over the picture. A piece goes back past every batch it does not overlap, so
/// all the backs share one call, each kind of picture one, and the badges one for each kind before them: five calls,
/// where joining the nearest batch of its kind took two for every card.
TEST_F(BatchingTest, ARowOfCardsWithPicturesOfTheirOwnShareCallsAcrossTheCards) {
    const std::array<std::shared_ptr<Sprite>, 2> pictures{SpriteOf(red), SpriteOf(blue)};
    const Color badgeColor{0.5f, 0.5f, 0.5f};
    constexpr int count = 8;
    for (int i = 0; i < count; ++i) {
        // Backs are 140 wide and 150 apart, so nothing on one card overlaps another. The picture
        // covers 10 to 110 within its card and the badge 60 to 120, so the badge must stay after
        // its own picture.
        Image& back = Picture(cards, {20 + static_cast<float>(i) * 150, 100}, {140, 140});
        Picture(pictures[i % 2], {10, 10}, {100, 100}, &back.Owner());
        Picture(cards, {60, 60}, {60, 60}, &back.Owner()).SetColor(badgeColor);
    }
    RunFrames();
    // Card 0 opens three batches: backs, red pictures, badges. Card 1's back joins the first, its
    // blue picture opens a fourth, and its badge, lying over that picture, a fifth. From card 2
    // on, every piece finds one of these to join.
    EXPECT_EQ(canvas.BatchCount(), 5);
    EXPECT_EQ(rendering.DrawFrame().drawCalls, 5);
    const Pixels shot = Shot();
    for (int i = 0; i < count; ++i) {
        const Vec2 card(20 + static_cast<float>(i) * 150, 100);
        EXPECT_THAT(PixelAt(shot, (card + Vec2(5, 5)) * (2 / 3.f)), IsColor(green)) << i;
        EXPECT_THAT(PixelAt(shot, (card + Vec2(30, 30)) * (2 / 3.f)), IsColor(i % 2 ? blue : red)) << i;
        // The badge's grey tint multiplies the green of the atlas, which gives half green. The
        // point lies on the picture too, so this also shows that the badge was drawn over it.
        EXPECT_THAT(PixelAt(shot, (card + Vec2(100, 100)) * (2 / 3.f)), IsColor({0, 0.5f, 0}, 0.03f)) << i;
    }
}

/// A window's paper over a row of reward cards, each with a picture of its own texture: the paper, drawn after them,
/// hides four of the five wholly and the fifth in part. What it hides wholly takes no call, and the picture is the same
/// as with a paper that hides nothing, pixel for pixel, whatever the paper is (for only an opaque middle that keeps
/// straight hides anything).
TEST_F(BatchingTest, WhatAnOpaquePaperHidesWhollyTakesNoCall) {
    const Color paperColor{0.9f, 0.8f, 0.6f};
    // The pixels are opaque white in both kinds, with a border of 1 around a middle of 2 x 2. Only
    // the declared flag differs, so a difference in calls comes from the flag and not from the
    // texture's content.
    const auto paperSprite = [&](bool opaqueInside) {
        Pixels pixels(Int2(4));
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                pixels.Set({x, y}, Color::white);
        return std::make_shared<Sprite>(std::make_shared<Texture>(pixels),
                                        SpriteRegion{.border = Vec4(1), .opaqueInside = opaqueInside});
    };
    struct Case {
        const char* what;
        std::shared_ptr<Sprite> paper;
        float alpha;
        float turned;
        int calls;
    };
    // Without hiding there are 7 calls: one for the backs, five for the pictures, one for the
    // paper. With it, 3 are left: the fifth card's back, its picture and the paper.
    const Case cases[] = {
        {"opaque inside", paperSprite(true), 1, 0, 3}, {"not known to be opaque inside", paperSprite(false), 1, 0, 7},
        {"plain, without a sprite", nullptr, 1, 0, 3}, {"faded by its group", paperSprite(true), 0.5f, 0, 7},
        {"turned", paperSprite(true), 1, 2, 7},
    };
    std::optional<Pixels> hiding, hidingNothing;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Clears the cards and paper of the previous case, which would otherwise add to the calls
        // and to the shot.
        canvasNode.DestroyChildren();
        for (int i = 0; i < 5; ++i) {
            // The paper spans x from 80 to 780 and y from 150 to 450. The cards start at 100, 260,
            // 420, 580 and 740 and are 140 wide, so the fourth ends at 720, under the paper, and
            // the fifth at 880, beyond it.
            Image& back = Picture(cards, {100 + static_cast<float>(i) * 160, 200}, {140, 140});
            // A sprite made for each card gives every picture its own texture, so no two pictures
            // can share a call.
            Picture(SpriteOf(i % 2 ? red : blue), {20, 20}, {100, 100}, &back.Owner());
        }
        Image& paper = Solid("Paper", paperColor, Anchor::BottomLeft, {80, 150}, {700, 300});
        paper.SetSprite(each.paper);
        paper.SetType(ImageType::Sliced);
        paper.Owner().Add<CanvasGroup>().SetAlpha(each.alpha);
        // The angle is in degrees. Two are enough for the paper's edges to be no longer straight,
        // which rules out hiding.
        paper.Owner().SetLocalRotation(glm::angleAxis(glm::radians(each.turned), Vec3(0, 0, 1)));
        RunFrames();
        EXPECT_EQ(canvas.BatchCount(), each.calls);
        const Pixels shot = Shot();
        // The point lies on the second card's picture, which covers x from 280 to 380 and y from
        // 220 to 320, so it tells whether the red shows through the paper.
        const Color underPaper = PixelAt(shot, Vec2(330, 270) * (2 / 3.f));
        if (each.alpha == 1 && each.turned == 0) {
            EXPECT_THAT(underPaper, IsColor(paperColor));
            EXPECT_THAT(PixelAt(shot, Vec2(840, 270) * (2 / 3.f)), IsColor(blue));  // the fifth card's picture
            (each.calls == 3 ? hiding : hidingNothing) = shot;
        } else if (each.alpha < 1) {
            // Half of the paper over the second card's red picture, which shows through.
            EXPECT_THAT(underPaper, IsColor({(paperColor.r + 1) / 2, paperColor.g / 2, paperColor.b / 2}, 0.03f));
        }
    }
    // Both shots must exist before they are dereferenced. The third case overwrites the first in
    // hiding, so the plain paper is what is compared with the one not known to be opaque.
    ASSERT_TRUE(hiding && hidingNothing);
    EXPECT_TRUE(hiding->bytes == hidingNothing->bytes);
}

TEST_F(BatchingTest, NothingIsGatheredAgainUntilSomethingChanges) {
    for (int i = 0; i < 20; ++i)
        Picture(cards, {static_cast<float>(i) * 50, 0}, {40, 40});
    RunFrames();
    // Both counts are taken after the first frames, so the work of building the row is not charged
    // to the idle frames that follow.
    const int rebuilds = canvas.RebuildCount();
    const int layouts = canvas.LayoutCount();
    RunFrames(10);
    rendering.DrawFrame();
    EXPECT_EQ(canvas.RebuildCount(), rebuilds);
    EXPECT_EQ(canvas.LayoutCount(), layouts);

    const Color half{0.5f, 0.5f, 0.5f};
    // The same colour is set twice before a frame runs, and together the two calls may cost one
    // rebuild only.
    canvasNode.Child(3).Require<Image>().SetColor(half);
    canvasNode.Child(3).Require<Image>().SetColor(half);
    RunFrames(3);
    EXPECT_EQ(canvas.RebuildCount(), rebuilds + 1);
    EXPECT_EQ(canvas.LayoutCount(), layouts);  // a colour changes no size
    EXPECT_THAT(PixelAt(Shot(), Vec2(170, 20) * (2 / 3.f)), IsColor({0, 0.5f, 0}));

    canvasNode.Child(3).Require<Image>().SetSprite(icons);  // which may ask another size
    RunFrames();
    EXPECT_EQ(canvas.LayoutCount(), layouts + 1);
}

TEST_F(CanvasTest, MasksClipInPixels) {
    Image& window = Solid("Window", red, Anchor::BottomLeft, {150, 150}, {300, 300});
    window.Owner().Add<RectMask>();
    // Covers x from 0 to 600 and y from 225 to 375, so it reaches out of the window (150 to 450)
    // on both sides, yet leaves red visible above and below.
    Solid("Inside", green, Anchor::Center, {0, 0}, {600, 150}, &window.Owner());

    Image& round = Solid("Round", red, Anchor::BottomLeft, {900, 150}, {300, 300});
    round.SetType(ImageType::Filled);
    round.fillMethod = FillMethod::Radial;
    round.SetFillAmount(0.5f);  // the right half
    // The half disc still shapes the clipping, but its own red is not drawn.
    round.Owner().Add<Mask>().showMaskGraphic = false;
    // Far larger than the mask on all sides, so where blue ends is decided by the mask alone.
    Solid("Masked", blue, Anchor::Center, {0, 0}, {600, 600}, &round.Owner());
    // Badges that stand out over the corner of each mask.
    Solid("Badge", blue, Anchor::TopRight, {30, 30}, {60, 60}, &window.Owner()).SetMaskable(false);
    // Covers x from 870 to 930, across the left edge of the round mask, and lies in the half that
    // is not filled.
    Solid("Dot", green, Anchor::Left, {-30, 0}, {60, 60}, &round.Owner()).SetMaskable(false);
    // Drawn after both masks, so it shows that neither leaves its clipping switched on for what
    // comes later.
    Solid("After", Color::white, Anchor::BottomLeft, {0, 0}, {60, 60});
    RunFrames();

    const Pixels shot = Shot();
    const auto at = [&](Vec2 units) { return PixelAt(shot, units * (2 / 3.f)); };
    EXPECT_THAT(at({300, 300}), IsColor(green));
    EXPECT_THAT(at({160, 300}), IsColor(green));
    EXPECT_THAT(at({140, 300}), IsColor(Color::black));  // the rectangle mask's edge
    EXPECT_THAT(at({300, 200}), IsColor(red));
    EXPECT_THAT(at({1100, 300}), IsColor(blue));
    EXPECT_THAT(at({1000, 300}), IsColor(Color::black));  // the left half of the round mask
    EXPECT_THAT(at({1100, 470}), IsColor(Color::black));  // above it
    EXPECT_THAT(at({30, 30}), IsColor(Color::white));     // the stencil is even again
    EXPECT_THAT(at({470, 470}), IsColor(blue));
    EXPECT_THAT(at({880, 300}), IsColor(green));

    // Child 1 is the badge, as Inside was added before it.
    window.Owner().Child(1).Require<Image>().SetMaskable(true);
    RunFrames();
    EXPECT_THAT(PixelAt(Shot(), Vec2(470, 470) * (2 / 3.f)), IsColor(Color::black)) << "clipped again";
}

TEST_F(BatchingTest, AMaskThatShowsNothingAndHoldsNothingTakesNoCalls) {
    // A panel with a bar that masks its fill, as a menu waiting closed keeps them: faded out by a group above.
    struct Case {
        const char* what;
        float alpha;
        bool showMaskGraphic;
        bool filled;
        bool fillIgnoresGroups;
        int calls;
    };
    // A mask in use costs two calls besides its content: shown, that is the panel, the fill and
    // the two. Empty but visible, it still costs the two; hidden and empty, it costs nothing and
    // the panel is left alone. In the last case panel and bar are invisible, yet the mask must
    // still run to clip the fill: 2 + 1 = 3.
    const Case cases[] = {
        {"faded out", 0, true, true, false, 0},
        {"shown", 1, true, true, false, 4},
        {"the bar hidden and empty", 1, false, false, false, 1},
        {"the bar shown and empty", 1, true, false, false, 3},
        {"faded out but the fill, which ignores the groups", 0, true, true, true, 3},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        canvasNode.DestroyChildren();
        Image& panel = Solid("Panel", red, Anchor::BottomLeft, {100, 100}, {600, 300});
        panel.Owner().Add<CanvasGroup>().SetAlpha(each.alpha);
        Image& bar = Picture(cards, {100, 100}, {400, 60}, &panel.Owner());
        bar.Owner().Add<Mask>().showMaskGraphic = each.showMaskGraphic;
        Image& fill = Picture(icons, {-100, 0}, {300, 60}, &bar.Owner());  // reaches out of the bar on the left
        // An inactive child stays in the tree but does not count as content, so the mask is
        // treated as empty.
        fill.Owner().SetActive(each.filled);
        if (each.fillIgnoresGroups)
            fill.Owner().Add<CanvasGroup>().ignoreParentGroups = true;
        RunFrames();
        EXPECT_EQ(rendering.DrawFrame().drawCalls, each.calls);

        const Pixels shot = Shot();
        // On the canvas the bar covers x from 200 to 600 and y from 200 to 260, and the fill x
        // from 100 to 400. So 300 is on both, 150 on the part of the fill that is cut off, and 550
        // on the bar alone.
        const auto at = [&](Vec2 units) { return PixelAt(shot, units * (2 / 3.f)); };
        const bool shown = each.alpha > 0;
        if (each.filled && (shown || each.fillIgnoresGroups)) {
            EXPECT_THAT(at({300, 230}), IsColor(blue));
            EXPECT_THAT(at({150, 230}), IsColor(shown ? red : Color::black)) << "the fill is clipped by the bar";
        }
        if (shown)
            EXPECT_THAT(at({550, 230}), IsColor(each.showMaskGraphic ? green : red));
    }
}

TEST_F(CanvasTest, EffectsChangeHowAPictureLooks) {
    Image& grey = Solid("Grey", red, Anchor::BottomLeft, {0, 0}, {300, 300});
    grey.SetMaterial(UiMaterials::Grey());
    Image& gone = Solid("Gone", red, Anchor::BottomLeft, {300, 0}, {300, 300});
    gone.SetMaterial(UiMaterials::Dissolve(1));
    Image& shine = Solid("Shine", red, Anchor::BottomLeft, {600, 0}, {300, 300});
    shine.SetMaterial(UiMaterials::Shine(0.5f));
    RunFrames();

    const Pixels shot = Shot();
    const auto at = [&](Vec2 units) { return PixelAt(shot, units * (2 / 3.f)); };
    // Pure red turns to 0.3 grey rather than a third, as the effect weighs the channels by
    // brightness.
    EXPECT_THAT(at({150, 150}), IsColor({0.3f, 0.3f, 0.3f}, 0.02f));
    EXPECT_THAT(at({450, 150}), IsColor(Color::black));
    EXPECT_GT(at({750, 150}).g, 0.5f);  // the band crosses the middle
    // A corner far from the band keeps its colour, so the shine does not brighten the whole
    // picture.
    EXPECT_THAT(at({610, 10}), IsColor(red));
}

TEST_F(CanvasTest, ACameraCanvasFillsItsCameraAndTakesTaps) {
    Camera& camera = Node::Create("Camera").Add<Camera>();
    camera.background = Color::black;
    canvas.renderMode = RenderMode::Camera;
    canvas.camera = &camera;
    canvas.planeDistance = 10;
    canvasNode.Add<GraphicRaycaster>();
    Solid("Corner", green, Anchor::TopRight, {0, 0}, {200, 200});
    Image& middle = Solid("Middle", red, Anchor::Center, {0, 0}, {200, 200});
    int clicks = 0;
    middle.Owner().Add<Button>().Clicked.Add(&middle, [&] { ++clicks; });
    RunFrames();

    const Pixels shot = Shot();
    EXPECT_THAT(shot.At({640, 360}), IsColor(red));
    // Samples here are plain pixels. The corner picture is 200 units, or 133 pixels, a side: 60
    // pixels in from the top right falls on it, and 200 down from the top falls below it.
    EXPECT_THAT(shot.At({1280 - 60, 720 - 60}), IsColor(green));
    EXPECT_THAT(shot.At({1280 - 60, 720 - 200}), IsColor(Color::black));
    // Taps are given in canvas units: (960, 540) is the middle of the reference size, pixel (640,
    // 360).
    Tap({960, 540});
    EXPECT_EQ(clicks, 1);
}

/// A screen point falls on a rectangle of the overlay straight on, whatever camera the caller names; on a camera's
/// canvas it falls through that camera.
TEST_F(CanvasTest, AScreenPointFallsOnTheOverlayWithoutTheCamera) {
    Camera& camera = Node::Create("Camera").Add<Camera>();
    // An odd place and a narrow view, so that a conversion that went through this camera would
    // give a clearly different point.
    camera.Owner().SetPosition({500, -300, -40});
    camera.fieldOfView = 30;
    const RectTransform& onOverlay = Box("Box", Anchor::BottomLeft, {300, 300}, {200, 200});
    RunFrames();
    // Local coordinates start at the pivot, here the lower left corner, so y = -20 lies below the
    // box. The conversion finds a point on the rectangle's plane and is not limited to its inside.
    const Vec2 point = OnScreen(onOverlay.Owner(), {10, -20});
    EXPECT_EQ(onOverlay.ScreenToLocal(point, &camera), onOverlay.ScreenToLocal(point, nullptr));
    // Two empty results would also compare equal above, so the value itself is checked against the
    // point it started from.
    EXPECT_NEAR(glm::distance(*onOverlay.ScreenToLocal(point, &camera), Vec2(10, -20)), 0, 1e-3f);

    canvas.renderMode = RenderMode::Camera;
    canvas.camera = &camera;
    canvas.planeDistance = 10;
    RunFrames();
    const Vec2 seen = Vec2(camera.WorldToScreen(onOverlay.Owner().ToWorld(Vec3(10, -20, 0))));
    EXPECT_NEAR(glm::distance(*onOverlay.ScreenToLocal(seen, &camera), Vec2(10, -20)), 0, 1e-2f);
}

TEST_F(CanvasTest, AWorldCanvasStandsWhereItsNodeIsAndTakesTaps) {
    Camera& camera = Node::Create("Camera").Add<Camera>();
    camera.Owner().tag = "MainCamera";
    camera.fieldOfView = 90;
    Node& sign = Node::Create("Sign");
    sign.SetPosition({0, 0, 10});
    // Brings canvas units down to world units: 400 x 0.01 makes the sign 4 units wide and high.
    sign.SetLocalScale(Vec3(0.01f));
    Canvas& inWorld = sign.Add<Canvas>();
    inWorld.renderMode = RenderMode::World;
    sign.Add<GraphicRaycaster>();
    RectTransform::Of(sign).SetSizeDelta({400, 400});
    Image& board = Solid("Board", blue, Anchor::Stretch, {0, 0}, {0, 0}, &sign);
    int clicks = 0;
    board.Owner().Add<Button>().Clicked.Add(&board, [&] { ++clicks; });
    RunFrames();

    const Vec2 middle(camera.WorldToScreen(sign.Position()));
    EXPECT_THAT(PixelAt(Shot(), middle), IsColor(blue));
    // At a distance of 10, a view of 90 degrees spans 20 units. The sign reaches 2 units from its
    // middle, a tenth of that span and at most 128 of 1280 pixels, so 200 pixels up is clear of
    // it.
    EXPECT_THAT(PixelAt(Shot(), middle + Vec2(0, 200)), IsColor(Color::black));  // 2 units wide, 10 away
    // Tap takes units of the overlay canvas, so the pixel position is divided by that canvas's
    // scale, not the sign's.
    Tap(middle / canvas.ScaleFactor());
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasTest, AnImageShowsWhatACameraDrewIntoItsTarget) {
    Camera& camera = Node::Create("Camera").Add<Camera>();
    camera.background = green;
    camera.target = std::make_shared<RenderTexture>(TargetFormat{.size = Int2(32), .depth = true});
    Image& picture = Solid("Picture", Color::white, Anchor::Center, {0, 0}, {300, 300});
    picture.SetTexture(camera.target);
    RunFrames();
    EXPECT_THAT(PixelAt(Shot(), {640, 360}), IsColor(green));
    // The preferred size comes from the target's 32 x 32 pixels, not from the 300 x 300 rectangle
    // the picture is stretched over.
    EXPECT_EQ(picture.PreferredSize(), Vec2(32));
}

TEST_F(CanvasTest, ANestedCanvasThatSortsItselfDrawsInItsOwnOrder) {
    Image& popup = Solid("Popup", blue, Anchor::Center, {0, 0}, {400, 400});
    Canvas& own = popup.Owner().Add<Canvas>();
    Solid("Later", red, Anchor::Center, {0, 0}, {200, 200});
    RunFrames();
    const Vec2 centre(640, 360);
    EXPECT_THAT(PixelAt(Shot(), centre), IsColor(red));  // drawn in place, below its later sibling

    own.overrideSorting = true;
    own.sortingOrder = 1;
    RunFrames();
    EXPECT_THAT(PixelAt(Shot(), centre), IsColor(blue));
    // Each canvas counts its own pictures: the outer one holds only Later, the nested one only
    // Popup.
    EXPECT_EQ(canvas.BatchCount(), 1);
    EXPECT_EQ(own.BatchCount(), 1);

    // A group around it fades it all the same.
    CanvasGroup& group = canvasNode.Add<CanvasGroup>();
    // A frame runs while the group is still at full alpha, so the fade below arrives as a change
    // to a group already known, and must still reach the nested canvas.
    RunFrames();
    group.SetAlpha(0.5f);
    RunFrames();
    // Popup now lies on top: half blue over red that is itself at half over black, which leaves
    // 0.25 red and 0.5 blue.
    EXPECT_THAT(PixelAt(Shot(), centre), IsColor({0.25f, 0, 0.5f}, 0.03f));
}

TEST_F(CanvasTest, ImagesSliceFillAndKeepTheirAspect) {
    // A sprite of 8 x 8 pixels whose rim of 2 is red and whose middle is green.
    Pixels pixels(Int2(8));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            pixels.Set({x, y}, x < 2 || y < 2 || x >= 6 || y >= 6 ? red : green);
    // Nearest filtering keeps the border between red and green sharp; blending would blur it over
    // the large stretched pixels.
    const auto texture = std::make_shared<Texture>(pixels, Sampling{.filter = TextureFilter::Nearest});
    // At 0.1 pixels for a unit, one pixel takes 10 units: the rim of 2 becomes 20 units and the
    // whole sprite 80 x 80.
    const auto framed = std::make_shared<Sprite>(texture, SpriteRegion{.border = Vec4(2), .pixelsPerUnit = 0.1f});

    Image& sliced = Solid("Sliced", Color::white, Anchor::BottomLeft, {0, 0}, {600, 300});
    sliced.SetSprite(framed);
    sliced.SetType(ImageType::Sliced);
    Image& kept = Solid("Kept", Color::white, Anchor::BottomLeft, {700, 0}, {600, 300});
    kept.SetSprite(framed);
    kept.preserveAspect = true;
    Image& bar = Solid("Bar", blue, Anchor::BottomLeft, {0, 600}, {1000, 100});
    bar.SetType(ImageType::Filled);
    bar.SetFillAmount(0.25f);
    RunFrames();

    const Pixels shot = Shot();
    const auto at = [&](Vec2 units) { return PixelAt(shot, units * (2 / 3.f)); };
    EXPECT_THAT(at({10, 150}), IsColor(red));    // the rim keeps its 20 units
    EXPECT_THAT(at({30, 150}), IsColor(green));  // and the middle stretches
    EXPECT_THAT(at({580, 290}), IsColor(red));
    // The kept picture's square is 300 a side, centred in 700 to 1300, so it covers 850 to 1150.
    // 750 falls beside it and 1000 in its green middle.
    EXPECT_THAT(at({750, 150}), IsColor(Color::black));  // a square in the middle of the wide rectangle
    EXPECT_THAT(at({1000, 150}), IsColor(green));
    // A quarter of 1000 units fills up to x = 250, so 240 is inside and 260 outside.
    EXPECT_THAT(at({240, 650}), IsColor(blue));
    EXPECT_THAT(at({260, 650}), IsColor(Color::black));

    sliced.SetNativeSize();
    EXPECT_EQ(sliced.Rect().Size(), Vec2(80, 80));

    // A custom mesh is stretched over the rectangle, whatever its own size.
    MeshData triangle;
    triangle.AddTriangle({0, 0, 0}, {5, 10, 0}, {10, 0, 0}, Color::white);
    bar.customMesh = std::make_shared<Mesh>(triangle);
    // customMesh is a plain field, and assigning it tells the canvas nothing. Without this call
    // the bar would keep the shape gathered before.
    bar.SetVerticesDirty();
    RunFrames();
    const Pixels after = Shot();
    const auto now = [&](Vec2 units) { return PixelAt(after, units * (2 / 3.f)); };
    // The 10 x 10 triangle becomes 1000 x 100, with its tip at (500, 700). At y = 690 it spans
    // only 450 to 550, so 900 is outside; at 605 it reaches 975, so 900 is inside. That point also
    // lies past the quarter fill, which no longer cuts the shape.
    EXPECT_THAT(now({500, 610}), IsColor(blue));
    EXPECT_THAT(now({900, 690}), IsColor(Color::black));
    EXPECT_THAT(now({900, 605}), IsColor(blue));
}

}  // namespace
}  // namespace Platform
