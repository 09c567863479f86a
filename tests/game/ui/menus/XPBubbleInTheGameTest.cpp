/// The bubble of a tap on the XP bar in the started game, against its own server: it points at the bar and leaves the
/// HUD's pills around it in sight.
#include "game/ui/hud/CWarehouseHUD.h"
#include "game/ui/hud/CXPBar.h"
#include "game/ui/tutorial/CPlainTextHintBubble.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

// Corners 0 and 2 are diagonally opposite, which is enough to rebuild the rectangle; depth is
// dropped.
Platform::Rect OnScreen(const Platform::RectTransform& rect) {
    const auto corners = rect.WorldCorners();
    return Platform::Rect::FromCorners(Platform::Vec2(corners[0]), Platform::Vec2(corners[2]));
}

// The single T in the loaded scenes. A second one fails the test, yet the first is still returned.
template <class T>
T& TheOne() {
    const std::vector<T*> all = Platform::Stage::Current().Get<Platform::Scenes>().FindAll<T>();
    EXPECT_EQ(all.size(), 1u);
    return *all.front();
}

TEST(XPBubbleInTheGame, TheBubbleHangsUnderTheBarAndBesideTheLevelAndTheWarehouse) {
    for (const Platform::Int2 size :
         {Platform::Int2{1280, 720}, Platform::Int2{2400, 1080}, Platform::Int2{1024, 768}}) {
        // Names the window size in each failure below, since the checks are the same for all
        // three.
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        const ::Testing::TemporaryFolder folder;
        Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
        // The journey has no quit step, so the game's nodes are still there for the measurements
        // that follow.
        ASSERT_TRUE(Testing::PlayIn(driver, "start level5\nwait 1\ntap XPBar\nsee \"0/50\"\nwait 1\nshot xp\n", size));
        const CPlainTextHintBubble& bubble = TheOne<CPlainTextHintBubble>();
        const Platform::Rect body = OnScreen(bubble.Content());
        const Platform::Rect pin = OnScreen(bubble.Pin());
        Platform::Node& xp = TheOne<CXPBar>().Owner();
        const Platform::Rect bar = OnScreen(Platform::RectTransform::Of(xp));
        EXPECT_FALSE(body.Overlaps(OnScreen(Platform::RectTransform::Of(TheOne<CWarehouseHUD>().Owner()))))
            << "over the warehouse";
        EXPECT_FALSE(body.Overlaps(OnScreen(Platform::RectTransform::Of(*xp.Find("Level"))))) << "over the level";
        // y grows upwards, so the top of the body must lie below the bottom of the bar.
        EXPECT_LT(body.Max().y, bar.Min().y) << "under the bar";
        // With a bar from x 100 to 300, the pin's middle must lie between 150 and 300.
        EXPECT_GT(pin.Center().x, bar.Min().x + bar.size.x / 4) << "not at the bar's left end";
        EXPECT_LT(pin.Center().x, bar.Max().x);
    }
}

}  // namespace
}  // namespace Brinmoor
