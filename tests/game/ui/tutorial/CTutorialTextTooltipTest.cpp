/*
 * Drives the tutorial tooltips through their pool and checks where caption, arrow and underlines
 * end up, when they appear and what is spoken. The fixture puts voice, font, shader and English
 * text under the names they are looked up by, then builds the overlay and initializes its pool.
 * AddTextTooltip hands out a tooltip that waits for its delay, shows and follows its condition;
 * the clearing calls take it away again.
 */
#include "game/ui/tutorial/CTutorialTextTooltip.h"

#include "platform/assets/TextAsset.h"
#include "platform/base/Files.h"
#include "platform/render/Shader.h"
#include "platform/scene/Prefab.h"
#include "platform/text/Font.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/tutorial/VoiceRig.h"
#include "tests/platform/ui/UiTest.h"
#include "tests/support/scene/InlineAssets.h"

#include <algorithm>

namespace Brinmoor {
namespace {

/// The tooltips' overlay with its template: a bubble with a text inset by 20 at the sides and 10 at the top and the
/// bottom, an underline, and an arrow; the tooltips speak with the narrator's voice.
class TextTooltips : public ::Testing::UiTest {
protected:
    // The assets go in before Instantiate, because the template names its voice and font, and the
    // key Tutorial.Tap is looked up in Localizations/en.
    TextTooltips() {
        assets.Put(Platform::DataAsset::kind, "Voice", voices.voice);
        assets.Put(Platform::Font::kind, "lato-bold", font);
        // What a text's material needs to be made; nothing here is drawn.
        assets.Put(Platform::Shader::kind, "text", std::make_shared<Platform::Shader>(R"(
            #pragma keywords _BITMAP
            uniform float _OutlineWidth;
            uniform vec4 _OutlineColor;)"));
        auto texts = std::make_shared<Platform::TextAsset>();
        texts->text = "\"Tutorial.Tap\":\"\":\"\":\"Tap the truck\"\n";
        assets.Put(Platform::TextAsset::kind, "Localizations/en", texts);
        // The text is stretched with a size of -40 by -20, so in the 600 by 120 bubble it starts
        // out 560 wide and 100 high; long texts wrap at that width.
        Platform::Node& overlay = Platform::Instantiate(assets.AddPrefab("Tooltips", R"({
            "RectTransform": {"anchor": "Stretch", "size": [0, 0]}, "Canvas": {},
            "CTutorialTextTooltipsPool": {"textTooltipTemplate": "Template"},
            "children": {"Template": {"RectTransform": {}, "CanvasGroup": {},
                "CTutorialTextTooltip": {"text": "Bubble/Text", "textHolderGraphics": "Bubble", "arrow": "Arrow",
                                         "underlineTemplate": "Bubble/Line", "commentatorVoice": "Voice"},
                "children": {
                    "Bubble": {"RectTransform": {"size": [600, 120]}, "Image": {}, "children": {
                        "Line": {"RectTransform": {"size": [560, 6]}, "Image": {}, "CTutorialTextTooltipUnderline": {}},
                        "Text": {"RectTransform": {"anchor": "Stretch", "size": [-40, -20]},
                                 "Text": {"style": {"font": "lato-bold", "size": 40, "wrap": true}}}}},
                    "Arrow": {"RectTransform": {"size": [48, 48]}, "Image": {}}}}}})"),
                                                        &canvasNode);
        pool = &overlay.Require<CTutorialTextTooltipsPool>();
        pool->Initialize();
        target = &Box("Truck", Platform::Anchor::Center, {0, 0}, {200, 100});
    }

    /// The bars that show now, from the top.
    static std::vector<float> BarsOf(const CTutorialTextTooltip& tooltip) {
        std::vector<float> bars;
        for (const CTutorialTextTooltipUnderline* line : tooltip.Underlines())
            if (line->Owner().IsActiveSelf())
                bars.push_back(Platform::RectTransform::Of(line->Owner()).AnchoredPosition().y);
        // Up is positive, so the largest y is the top line; the order of Underlines() plays no
        // part in the comparisons.
        std::ranges::sort(bars, std::greater());
        return bars;
    }
    // Counts the lines that hold at least one character: a line whose last index lies before its
    // first is empty and left out.
    static int LinesOf(const CTutorialTextTooltip& tooltip) {
        const Platform::TextLayout& layout = tooltip.Owner().Find("Bubble/Text")->Require<Platform::Text>().Layout();
        return static_cast<int>(std::ranges::count_if(
            layout.lines, [](const Platform::TextLine& line) { return line.lastCharacter >= line.firstCharacter; }));
    }

    /// So that the texts are laid out in lines.
    std::shared_ptr<Platform::Font> font =
        std::make_shared<Platform::Font>(*Platform::Files::Read("/usr/share/fonts/truetype/lato/Lato-Bold.ttf"));
    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    CAudioController& audio = Make<CAudioController>();
    Testing::VoiceRig voices{audio};
    CTutorialTextTooltipsPool* pool = nullptr;
    Platform::RectTransform* target = nullptr;
};

TEST_F(TextTooltips, ATextShowsInCapitalsAfterItsDelayInABubbleOfAtLeastTwoLines) {
    // isLocalized is left at its default here, so the content is a key, and the shown text is the
    // English entry turned into capitals.
    CTutorialTextTooltip& tooltip = pool->AddTextTooltip({.textContent = "Tutorial.Tap"}, *target, 0.5f);
    EXPECT_TRUE(pool->IsActive());
    RunSeconds(0.3f);
    EXPECT_EQ(tooltip.Alpha(), 0);
    RunSeconds(0.7f);
    EXPECT_NEAR(tooltip.Alpha(), 1, 1e-3f);
    EXPECT_EQ(tooltip.ShownText(), "TAP THE TRUCK");
    // The text takes one line of 59, yet the height allows for two: 10 + 20 + 118 = 148. The
    // single bar still belongs to the one line, at -95.
    EXPECT_FLOAT_EQ(tooltip.Owner().Find("Bubble")->Require<Platform::RectTransform>().Size().y, 10 + 20 + 2 * 59);
    EXPECT_THAT(BarsOf(tooltip), testing::ElementsAre(-(75 + 20)));
}

TEST_F(TextTooltips, ACaptionBesideTheScreensEdgeGoesOverToTheTargetsOtherSideOrSlidesBackOntoTheScreen) {
    const auto left = [](const Platform::RectTransform& rect) {
        const auto corners = rect.WorldCorners();
        return std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    };
    const auto centre = [](const Platform::RectTransform& rect) {
        const auto corners = rect.WorldCorners();
        return (corners[0].x + corners[2].x) / 2;
    };
    // Where the caption and the arrow are placed from: the target's own point, here its left edge.
    const Platform::RectTransform& screen = Platform::RectTransform::Of(canvasNode);
    // Off the left edge with room on the right: the caption stands as far right of the target as it was left.
    Platform::RectTransform& edge = Box("Edge", Platform::Anchor::Left, {0, 0}, {100, 100});
    // Placed as told, the bubble, 600 wide around -400, would reach from 700 to 100 units left of
    // the target's point. Mirrored to +400 it covers 100 to 700 on the right, where there is room.
    CTutorialTextTooltip& across = pool->AddTextTooltip(
        {.textContent = "Tutorial.Tap", .tooltipOffset = {-400, 0}, .arrowOffset = {-60, 0}}, edge, 0);
    RunSeconds(1);
    const Platform::RectTransform& bubble = Platform::RectTransform::Of(*across.Owner().Find("Bubble"));
    // World units per canvas unit: the bubble's width in the world over its 600 units in the
    // prefab.
    const float scale = (bubble.WorldCorners()[2].x - left(bubble)) / 600;
    EXPECT_NEAR(centre(bubble), edge.Owner().Position().x + 400 * scale, 1);
    // The arrow is no caption: it points where it was told to, off the edge or not.
    EXPECT_LT(left(Platform::RectTransform::Of(*across.Owner().Find("Arrow"))), left(screen));
    pool->ClearAllTooltips();

    // Without room on the other side either, it slides in up to the edge.
    CTutorialTextTooltip& slid =
        pool->AddTextTooltip({.textContent = "Tutorial.Tap", .tooltipOffset = {-3000, 0}}, edge, 0);
    // At -3000 the mirrored place, +3000, lies beyond the canvas as well, so the bubble is moved
    // just far enough for its left side to meet the screen's.
    RunSeconds(1);
    EXPECT_NEAR(left(Platform::RectTransform::Of(*slid.Owner().Find("Bubble"))), left(screen), 0.5f);
}

TEST_F(TextTooltips, AnArrowCountsFromTheTargetsPivotOrFromItsMiddleWhenAskedTo) {
    // A card of a strip: its pivot at its left edge, its middle 165 to the right of it.
    Platform::RectTransform& card = Box("Card", Platform::Anchor::Center, {0, 0}, {330, 420});
    card.SetPivot({0, 0.5f});
    // Averages two opposite corners, which gives the middle wherever the pivot is; Position()
    // gives the pivot's own point.
    const auto middleOf = [](const Platform::RectTransform& rect) {
        const auto corners = rect.WorldCorners();
        return Platform::Vec2(corners[0] + corners[2]) * 0.5f;
    };
    const Platform::Vec2 pivot(card.Owner().Position());
    const Platform::Vec2 middle = middleOf(card);
    // With pivot and middle in one place, both cases would pass whichever point was used.
    ASSERT_GT(middle.x - pivot.x, 100) << "the card's pivot is not its middle";
    struct SCase {
        const char* what;
        bool fromMiddle;
        Platform::Vec2 expected;
    };
    const SCase cases[] = {{"from the pivot, as most targets", false, pivot}, {"from the middle", true, middle}};
    for (const SCase& test : cases) {
        CTutorialTextTooltip& tooltip = pool->AddTextTooltip(
            {.textContent = "", .isLocalized = false, .fromTargetsMiddle = test.fromMiddle}, card, 0);
        RunSeconds(1);
        const Platform::Vec2 arrow = middleOf(Platform::RectTransform::Of(*tooltip.Owner().Find("Arrow")));
        EXPECT_NEAR(arrow.x, test.expected.x, 0.5f) << test.what;
        EXPECT_NEAR(arrow.y, test.expected.y, 0.5f) << test.what;
        pool->ClearAllTooltips();
        RunSeconds(1);
    }
}

TEST_F(TextTooltips, EachLineGetsItsBarAndTheNextTextOfTheSameTooltipTakesItsBarsAfresh) {
    CTutorialTextTooltip& tooltip = pool->AddTextTooltip(
        {.textContent = "Send the truck to the coal mine and bring the coal back to the steel works",
         .isLocalized = false},
        *target, 0);
    RunSeconds(0.5f);
    // The number of lines comes from the layout, as it depends on the font's widths. At least
    // three are needed, so that the bubble outgrows its two-line minimum and there are bars to
    // give back later.
    const int lines = LinesOf(tooltip);
    ASSERT_GE(lines, 3);
    // One bar per line, 59 apart from the first at -95: for three lines -95, -154 and -213. These
    // whole numbers are exact in a float, so the vectors can be compared for equality.
    std::vector<float> expected;
    for (int n = 1; n <= lines; ++n)
        expected.push_back(-(59.0f * static_cast<float>(n - 1) + 20 + 75));
    EXPECT_EQ(BarsOf(tooltip), expected);
    EXPECT_FLOAT_EQ(tooltip.Owner().Find("Bubble")->Require<Platform::RectTransform>().Size().y,
                    10 + 20 + 59.0f * static_cast<float>(lines));

    // Shown again on the tooltip itself, without clearing it first, so the bars of the long text
    // are still out when the short one comes.
    tooltip.ShowAt({.textContent = "Go", .isLocalized = false}, *target, 0, {});
    RunSeconds(0.5f);
    EXPECT_EQ(BarsOf(tooltip).size(), 1u) << "the bars of the longer text went back to the pool";
    EXPECT_EQ(tooltip.Underlines().size(), 1u);
}

TEST_F(TextTooltips, AnArrowWithoutTextStillSpeaksItsLineAndFadesInAndClearingStopsTheLine) {
    CTutorialTextTooltip& tooltip =
        pool->AddTextTooltip({.textContent = "", .voiceId = ETutorialVoice::TooltipOpenShop}, *target, 0.2f);
    RunSeconds(0.1f);
    EXPECT_FALSE(voices.IsPlaying(voices.openShop)) << "not before its delay";
    RunSeconds(0.6f);
    EXPECT_TRUE(voices.IsPlaying(voices.openShop));
    EXPECT_TRUE(tooltip.Owner().Find("Arrow")->IsActiveSelf());
    // With no text the bubble's node is switched off, so the tooltip's alpha of 1 brings up the
    // arrow alone.
    EXPECT_FALSE(tooltip.Owner().Find("Bubble")->IsActiveSelf());
    EXPECT_NEAR(tooltip.Alpha(), 1, 1e-3f);
    pool->ClearTooltip(tooltip, true);
    RunFrames(2);
    EXPECT_FALSE(voices.IsPlaying(voices.openShop));
}

TEST_F(TextTooltips, AConditionHidesAShownTooltipAndClearingDuringTheDelayShowsNothing) {
    bool visible = true;
    // The condition captures the flag by reference, so flipping it shows at the next frame, and
    // goes straight to 0 or 1 with no fade between.
    CTutorialTextTooltip& tooltip =
        pool->AddTextTooltip({.textContent = "Tap", .isLocalized = false}, *target, 0, [&] { return visible; });
    RunSeconds(0.6f);
    visible = false;
    RunFrames(1);
    EXPECT_EQ(tooltip.Alpha(), 0);
    visible = true;
    RunFrames(1);
    EXPECT_EQ(tooltip.Alpha(), 1);

    pool->ClearAllTooltips();
    RunSeconds(0.5f);
    EXPECT_FALSE(pool->IsActive());
    // The delay of 1 s is still running when the tooltip is cleared; 1.5 s later it would be up if
    // the pending start had survived.
    CTutorialTextTooltip& later = pool->AddTextTooltip({.textContent = "Later", .isLocalized = false}, *target, 1);
    pool->ClearAllTooltips();
    RunSeconds(1.5f);
    EXPECT_FALSE(later.Owner().IsActiveSelf());
}

}  // namespace
}  // namespace Brinmoor
