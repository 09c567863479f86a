/// The help overlay in the real game, on its content: every topic opens on its own pictures and texts, a tap anywhere
/// closes it, and the back key waits until the steps are in.
#include "game/core/scene/CGameLaunch.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/descriptions/CMenuDescriptions.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/render/Rendering.h"
#include "platform/ui/Image.h"
#include "tests/game/core/scene/GameRun.h"

#include <fmt/format.h>

#include <cstdlib>

namespace Brinmoor::Testing {
namespace {

using MenuDescriptionsInTheGame = GameRun;

/// With BRINMOOR_SHOTS set, saves the frame there.
void Shot(const std::string& name) {
    // Without the variable getenv gives null and nothing is saved, so an ordinary run writes no
    // pictures.
    if (const char* const folder = std::getenv("BRINMOOR_SHOTS")) {
        const Platform::Int2 size = Platform::Screen::Current().Size();
        // The size in the name keeps shots of different screens apart: help-a taken at 1280 by 720
        // is saved as help-a-1280x720.png.
        Platform::Rendering::Current().Screenshot().SavePng(
            fmt::format("{}/{}-{}x{}.png", folder, name, size.x, size.y));
    }
}

TEST_F(MenuDescriptionsInTheGame, EveryTopicShowsItsStepsAndATapAnywhereClosesIt) {
    ASSERT_TRUE(StartReadyGame());
    ASSERT_NE(GlobalMenus(), nullptr);
    CMenuManagerGlobal& global = *GlobalMenus();
    const int id = int(EGlobalMenuId::Descriptions);

    // Each row gives a topic its own screen shape, and bounces tells whether the second step's
    // graphic is expected to be shown and moving.
    const struct {
        EMenuDescriptionId topic;
        const char* firstText;
        bool bounces;
        Platform::Int2 screen;
    } topics[] = {
        {EMenuDescriptionId::CityBuilding, "Upgrade a building to earn more.", true, {1280, 720}},
        {EMenuDescriptionId::Rarity, "Vehicles come in five rarities.", false, {2400, 1080}},
        {EMenuDescriptionId::Hyperloop, "The hyperloop arrives and asks for up to three materials.", true, {1024, 768}},
    };
    for (const auto& shown : topics) {
        SCOPED_TRACE(fmt::format("{}", shown.topic));
        Platform::Screen::Current().SetSize(shown.screen);
        global.OpenDescriptionMenu(shown.topic, false);
        // Opening takes some frames, so the topic's text is awaited before the menu is looked up.
        ASSERT_TRUE(RunUntil([&] { return IsTextVisible(shown.firstText); }, 10));
        auto* const menu = global.GetExistingMenu<CMenuDescriptions>(id);
        ASSERT_NE(menu, nullptr);
        // The checks below need the steps at rest, so they start only when the menu's loop
        // animation has ended.
        ASSERT_TRUE(RunUntil([&] { return !menu->TweenController().IsLoopAnimationInProgress(); }, 10));
        for (const std::string_view step : {"Step1", "Step2", "Step3"}) {
            const Platform::Node& picture = *menu->Owner().Find(fmt::format("ThreeColumn/{}/Holder/Picture", step));
            EXPECT_NE(picture.Require<Platform::Image>().GetSprite(), nullptr) << step;
        }
        const Platform::Node& graphic = *menu->Owner().Find("ThreeColumn/Step2/Holder/Graphic");
        // Where nothing bounces the graphic must be hidden as well as still, so one flag is held
        // against both states.
        EXPECT_EQ(graphic.IsActiveSelf(), shown.bounces);
        EXPECT_EQ(graphic.Require<CMenuDescriptionsItemAnimatedPart>().IsBouncing(), shown.bounces);
        ASSERT_TRUE(RunUntil([] { return IsTextVisible("Tap anywhere to close"); }, 5));
        RunSeconds(1);
        Shot(fmt::format("help-{}", shown.topic));
        // The tap lands on a text of the topic and not on a button, which is what shows that any
        // place will do.
        ASSERT_TRUE(TapText(shown.firstText));
        // The topics share one menu id, so the old text must be gone too before the next round
        // opens the same menu with other content.
        ASSERT_TRUE(RunUntil([&] { return !global.IsMenuActive(id) && !IsTextVisible(shown.firstText); }, 10));
    }

    // The back key is used up while the steps still come in, and closes the overlay once they are in.
    global.OpenDescriptionMenu(EMenuDescriptionId::Merging, false);
    // The menu counts as opened before its steps are in. A longer wait here would miss the stretch
    // in which the back key must leave it open.
    ASSERT_TRUE(RunUntil([&] { return global.IsOpenedMenu(id); }, 10));
    EXPECT_TRUE(global.ProcessEscape());
    RunSeconds(0.1);
    EXPECT_TRUE(global.IsOpenedMenu(id));
    // After three more seconds the steps are in, and the same call that changed nothing before now
    // closes the menu.
    RunSeconds(3);
    EXPECT_TRUE(global.ProcessEscape());
    EXPECT_TRUE(RunUntil([&] { return !global.IsMenuActive(id); }, 10));
}

}  // namespace
}  // namespace Brinmoor::Testing
