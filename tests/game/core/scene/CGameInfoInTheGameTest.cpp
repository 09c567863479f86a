/// The game's corner labels in the real game: the version and, once the player shows it, the frame rate.
#include "game/core/model/CSettingsData.h"
#include "game/core/scene/CBaseGame.h"
#include "platform/input/Screen.h"
#include "tests/game/core/scene/GameRun.h"

#include <fmt/format.h>

#include <vector>

namespace Brinmoor::Testing {
namespace {

using GameInfoInTheGame = GameRun;

/// Both labels lie over the map, beside the HUD's buttons along the bottom; neither may cover a button, on each of
/// the screens that the layout must hold on.
TEST_F(GameInfoInTheGame, TheVersionAndTheFrameRateStandClearOfTheHudsButtons) {
    ASSERT_TRUE(StartReadyGame());
    CBaseGame::Instance()->Settings().Others.SetShowFPS(true);
    for (const Platform::Int2 size : {Platform::Int2{1280, 720}, Platform::Int2{800, 600}, Platform::Int2{2400, 1080},
                                      Platform::Int2{3440, 1440}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Platform::Screen::Current().SetSize(size);
        RunSeconds(1);
        const Tools::Sight sight = Tools::Sight::Now();
        std::vector<const Tools::Sighting*> labels;
        std::vector<const Tools::Sighting*> buttons;
        for (const Tools::Sighting& seen : sight.Visible())
            if (seen.path == "BaseGame/GameInfo/Version" || seen.path == "BaseGame/GameInfo/Fps")
                labels.push_back(&seen);
            else if (seen.takesTaps && seen.path.starts_with("Hud/"))
                buttons.push_back(&seen);
        ASSERT_EQ(labels.size(), 2u);
        ASSERT_FALSE(buttons.empty());
        for (const Tools::Sighting* label : labels)
            for (const Tools::Sighting* button : buttons)
                EXPECT_FALSE(label->area.Overlaps(button->area)) << label->path << " covers " << button->path;
    }
}

}  // namespace
}  // namespace Brinmoor::Testing
