/*
 * Tests the intro screen's black layer and its title on an instance built from an inline prefab.
 * UpdateBlackScreen fades the layer's alpha over time and calls back at the end, while UpdateTitle
 * switches the title group at once and lets the text appear gradually. The assets must be in place
 * before the prefab is instantiated, and the translation before the title is asked for.
 */
#include "game/core/scene/CUiIntroScreen.h"

#include "engine/ui/CTranslation.h"
#include "platform/assets/TextAsset.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/render/Shader.h"
#include "platform/scene/Prefab.h"
#include "platform/text/Font.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using namespace Platform;

class IntroScreen : public Testing::StageTest {
protected:
    IntroScreen() {
        // What the title's text needs to be laid out; nothing here is drawn.
        assets.Put(Shader::kind, "text", std::make_shared<Shader>(R"(
            #pragma keywords _BITMAP
            uniform float _OutlineWidth;
            uniform vec4 _OutlineColor;)"));
        // Read from the system's fonts, so the tests need Lato Bold installed at this path.
        assets.Put(Font::kind, "lato",
                   std::make_shared<Font>(*Files::Read("/usr/share/fonts/truetype/lato/Lato-Bold.ttf")));
        // The names in CUiIntroScreen are node paths from the prefab's root, and "." is the
        // effect's own node. Renaming a child means changing its path here and in the Find()
        // calls.
        const Node& prefab = assets.AddPrefab("Intro", R"({
            "CUiIntroScreen": {"titleGroup": "Title", "blackGroup": "Black", "title": "Title/Line"},
            "children": {
                "Black": {"CanvasGroup": {}},
                "Title": {"CanvasGroup": {}, "children": {
                    "Line": {"Text": {"style": {"font": "lato", "size": 40, "wrap": false}},
                             "CGradualTextEffect": {"textLabel": "."}}}}}})");
        intro = &Instantiate(prefab.Require<CUiIntroScreen>());
        intro->Initialize();
        // Taken from the instance, not the prefab, since the fades change the instance's group.
        black = intro->Owner().Find("Black")->Get<CanvasGroup>();
    }

    Testing::InlineAssets& assets = Testing::InlineAssets::Install();
    CUiIntroScreen* intro = nullptr;
    CanvasGroup* black = nullptr;
};

TEST_F(IntroScreen, AFadeRunsAloneAndTheLayerCountsAsOnUntilItHasFadedOut) {
    EXPECT_EQ(black->Alpha(), 0);
    int done = 0;
    intro->UpdateBlackScreen(true, 0.4f, Unowned([&done] { ++done; }));
    EXPECT_TRUE(intro->IsActive());
    EXPECT_TRUE(intro->IsProcessing());
    // A second request while the first fades is ignored, and never calls back.
    intro->UpdateBlackScreen(false, 0.1f, Unowned([&done] { done += 10; }));
    // Longer than both fades, so the ignored one would have ended as well. Its callback adds 10,
    // so a stray call could not pass for the expected 1.
    RunSeconds(0.5f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(black->Alpha(), 1);
    EXPECT_TRUE(black->BlocksRaycasts());
    EXPECT_FALSE(intro->IsProcessing());

    // Accepted now because the first fade is over and IsProcessing() is false again.
    intro->UpdateBlackScreen(false, 0.4f, Unowned([&done] { ++done; }));
    // Halfway through the 0.4 seconds the layer still counts as on; the next 0.3 bring the total
    // to 0.5, past the end.
    RunSeconds(0.2f);
    EXPECT_TRUE(intro->IsActive());
    RunSeconds(0.3f);
    EXPECT_FALSE(intro->IsActive());
    EXPECT_EQ(black->Alpha(), 0);
    EXPECT_FALSE(black->BlocksRaycasts());
    EXPECT_EQ(done, 2);
}

/// The title is the translated pattern with its arguments, revealed letter by letter; an empty key takes it away.
TEST_F(IntroScreen, TheTitleFillsInItsArgumentsAndAnEmptyKeyHidesIt) {
    auto english = std::make_shared<TextAsset>();
    english->text = "\"Intro.Region\":\"\":\"\":\"Region {0}: {1}\"\n";
    assets.Put(TextAsset::kind, "Localizations/en", english);
    // The language is chosen after its table has been put among the assets, so that the key can be
    // found.
    OrvelEngine::CTranslation::Instance()->SetLanguage("en");
    CanvasGroup& titleGroup = *intro->Owner().Find("Title")->Get<CanvasGroup>();
    const Text& line = *intro->Owner().Find("Title/Line")->Get<Text>();

    // Argument 0 is a number and argument 1 a text, so "Region {0}: {1}" becomes "Region 3: Pine
    // Peaks".
    const std::array<FormatArgument, 2> args{FormatArgument(3), FormatArgument("Pine Peaks")};
    intro->UpdateTitle("Intro.Region", args);
    EXPECT_EQ(titleGroup.Alpha(), 1);
    // The group is visible before any frame runs, but the letters need time to appear.
    RunSeconds(1);
    EXPECT_EQ(line.GetText(), "Region 3: Pine Peaks");

    intro->UpdateTitle({});
    EXPECT_EQ(titleGroup.Alpha(), 0);
    EXPECT_FALSE(titleGroup.BlocksRaycasts());
}

}  // namespace
}  // namespace Brinmoor
