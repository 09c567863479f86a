#include "game/core/scene/CUiIntroScreen.h"

#include "platform/scene/Prefab.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using namespace Platform;

class IntroScreen : public Testing::StageTest {
protected:
    IntroScreen() {
        Testing::InlineAssets& assets = Testing::InlineAssets::Install();
        const Node& prefab = assets.AddPrefab("Intro", R"({
            "CUiIntroScreen": {"titleGroup": "Title", "blackGroup": "Black", "title": "Title/Line"},
            "children": {
                "Black": {"CanvasGroup": {}},
                "Title": {"CanvasGroup": {}, "children": {
                    "Line": {"Text": {}, "CGradualTextEffect": {"textLabel": "."}}}}}})");
        intro = &Instantiate(prefab.Require<CUiIntroScreen>());
        intro->Initialize();
        black = intro->Owner().Find("Black")->Get<CanvasGroup>();
    }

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
    RunSeconds(0.5f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(black->Alpha(), 1);
    EXPECT_TRUE(black->BlocksRaycasts());
    EXPECT_FALSE(intro->IsProcessing());

    intro->UpdateBlackScreen(false, 0.4f, Unowned([&done] { ++done; }));
    RunSeconds(0.2f);
    EXPECT_TRUE(intro->IsActive());
    RunSeconds(0.3f);
    EXPECT_FALSE(intro->IsActive());
    EXPECT_EQ(black->Alpha(), 0);
    EXPECT_FALSE(black->BlocksRaycasts());
    EXPECT_EQ(done, 2);
}

}  // namespace
}  // namespace Brinmoor
