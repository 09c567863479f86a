#include "game/ui/tutorial/CTutorialTextTooltip.h"

#include "platform/assets/TextAsset.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTest.h"
#include "tests/support/scene/InlineAssets.h"

namespace Brinmoor {
namespace {

/// The tooltips' overlay with its template: a bubble with a text and an underline, and an arrow.
class TextTooltips : public Testing::UiTest {
protected:
    TextTooltips() {
        auto texts = std::make_shared<Platform::TextAsset>();
        texts->text = "\"Tutorial.Tap\":\"\":\"\":\"Tap the truck\"\n";
        assets.Put(Platform::TextAsset::kind, "Localizations/en", texts);
        Platform::Node& overlay = Platform::Instantiate(assets.AddPrefab("Tooltips", R"({
            "RectTransform": {"anchor": "Stretch", "size": [0, 0]}, "Canvas": {},
            "CTutorialTextTooltipsPool": {"textTooltipTemplate": "Template"},
            "children": {"Template": {"RectTransform": {}, "CanvasGroup": {},
                "CTutorialTextTooltip": {"text": "Bubble/Text", "textHolderGraphics": "Bubble", "arrow": "Arrow",
                                         "underlineTemplate": "Bubble/Line"},
                "children": {
                    "Bubble": {"RectTransform": {"size": [600, 120]}, "Image": {}, "children": {
                        "Line": {"RectTransform": {"size": [560, 6]}, "Image": {}, "CTutorialTextTooltipUnderline": {}},
                        "Text": {"RectTransform": {"anchor": "Stretch", "size": [0, 0]},
                                 "Text": {"style": {"size": 40, "wrap": true}}}}},
                    "Arrow": {"RectTransform": {"size": [48, 48]}, "Image": {}}}}}})"),
                                                        &canvasNode);
        pool = &overlay.Require<CTutorialTextTooltipsPool>();
        pool->Initialize();
        target = &Box("Truck", Platform::Anchor::Center, {0, 0}, {200, 100});
    }

    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    CTutorialTextTooltipsPool* pool = nullptr;
    Platform::RectTransform* target = nullptr;
};

TEST_F(TextTooltips, ATextShowsInCapitalsAfterItsDelayInABubbleOfAtLeastTwoLines) {
    CTutorialTextTooltip& tooltip = pool->AddTextTooltip({.textContent = "Tutorial.Tap"}, *target, 0.5f);
    EXPECT_TRUE(pool->IsActive());
    RunSeconds(0.3f);
    EXPECT_EQ(tooltip.Alpha(), 0);
    RunSeconds(0.7f);
    EXPECT_NEAR(tooltip.Alpha(), 1, 1e-3f);
    EXPECT_EQ(tooltip.ShownText(), "TAP THE TRUCK");
    EXPECT_FLOAT_EQ(tooltip.Owner().Find("Bubble")->Require<Platform::RectTransform>().Size().y, 2 * 59);
}

TEST_F(TextTooltips, AConditionHidesAShownTooltipAndClearingDuringTheDelayShowsNothing) {
    bool visible = true;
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
    CTutorialTextTooltip& later = pool->AddTextTooltip({.textContent = "Later", .isLocalized = false}, *target, 1);
    pool->ClearAllTooltips();
    RunSeconds(1.5f);
    EXPECT_FALSE(later.Owner().IsActiveSelf());
}

}  // namespace
}  // namespace Brinmoor
