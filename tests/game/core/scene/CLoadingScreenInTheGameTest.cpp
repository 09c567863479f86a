/// The loading screen in the real game: what it covers as the scenes switch, and what lies over it.
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/scene/CUiLoadingScreen.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Canvas.h"
#include "tests/game/core/scene/GameRun.h"

#include <string>
#include <vector>

namespace Brinmoor::Testing {
namespace {

using LoadingScreenInTheGame = GameRun;

/// The paths of the canvases, shown or not, that are drawn in the loading screen's place or above it.
std::vector<std::string> DrawnOver(const Platform::Canvas& screen) {
    std::vector<std::string> over;
    for (const Platform::Canvas* canvas : Platform::Stage::Current().Get<Platform::Scenes>().FindAll<Platform::Canvas>(
             Platform::Search::IncludeInactive))
        if (canvas != &screen && canvas->IsDrawnAlone() && canvas->sortingOrder >= screen.sortingOrder)
            over.push_back(canvas->Owner().Path());
    return over;
}

/// A refusal just before the switch to the city is still rising as the loading screen fades in: the screen covers it,
/// as it covers the hint bubble, and only the screens that belong over a load lie above it: the dialogs, the
/// network's sign, the waiting screen, the version label and the store's, sign-in's and advert's sheets.
TEST_F(LoadingScreenInTheGame, ItCoversTheScenesExplanationsAndOnlyTheScreensOverALoadLieAboveIt) {
    ASSERT_TRUE(StartReadyGame());
    CUiLoadingScreen* const loading = FindFirst<CUiLoadingScreen>();
    CUiSimpleTooltip* const tooltip = CUiSimpleTooltip::Main();
    ASSERT_TRUE(loading && tooltip);
    const Platform::Canvas& screen = loading->Owner().Require<Platform::Canvas>();
    const auto expected = testing::UnorderedElementsAre(
        testing::EndsWith("BasicMenus"), testing::EndsWith("NetworkStatus"), testing::EndsWith("WaitingScreen"),
        testing::EndsWith("GameInfo"), testing::HasSubstr("StoreSheet"), testing::HasSubstr("SignInSheet"),
        testing::HasSubstr("AdvertCard"));

    tooltip->ShowLocalized("SettingsMenu.Main.PageUnavailable");
    ASSERT_TRUE(Tap("MaterialMenu/City"));
    ASSERT_TRUE(RunUntil([&] { return loading->IsActive(); }, 10));
    EXPECT_TRUE(tooltip->IsShowing());
    EXPECT_THAT(DrawnOver(screen), expected) << "in the world, as the load starts";

    ASSERT_TRUE(RunUntil([&] { return !loading->IsActive(); }, 60));
    EXPECT_THAT(DrawnOver(screen), expected) << "in the city";
}

}  // namespace
}  // namespace Brinmoor::Testing
