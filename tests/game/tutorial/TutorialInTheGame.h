/// What the tutorials' tests in the started game share: a stored player changed before the game starts, and taps on
/// whatever the tutorial's highlight frames.
#pragma once

#include "game/ui/tutorial/CTutorialHighlight.h"
#include "game/ui/tutorial/CTutorialTextTooltip.h"
#include "platform/scene/Node.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace Brinmoor::Testing {

template <class T>
T* FindInScenes() {
    const auto found = Platform::Stage::Current().Get<Platform::Scenes>().FindAll<T>(Platform::Search::IncludeInactive);
    return found.empty() ? nullptr : found.front();
}

/// The screen rectangle of a transform in the overlay, from its corners.
inline Platform::Rect ScreenBounds(const Platform::RectTransform& rect) {
    const auto corners = rect.WorldCorners();
    Platform::Vec2 min(corners[0]), max(corners[0]);
    for (const Platform::Vec3& corner : corners) {
        min = glm::min(min, Platform::Vec2(corner));
        max = glm::max(max, Platform::Vec2(corner));
    }
    return Platform::Rect::FromCorners(min, max);
}

/// Every caption that shows, and its arrow, lie wholly on the screen, and the caption leaves `target` uncovered.
inline ::testing::AssertionResult CaptionsLeaveClear(const Platform::RectTransform& target, Platform::Int2 size) {
    const Platform::Rect covered = ScreenBounds(target);
    int shown = 0;
    for (const CTutorialTextTooltip* tooltip :
         Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CTutorialTextTooltip>()) {
        if (tooltip->Alpha() <= 0 || tooltip->ShownText().empty())
            continue;
        ++shown;
        const auto onScreen = [size](const Platform::Rect& box) {
            return box.Min().x >= 0 && box.Min().y >= 0 && box.Max().x <= float(size.x) && box.Max().y <= float(size.y);
        };
        const Platform::Rect box = ScreenBounds(tooltip->Bubble());
        if (!onScreen(box))
            return ::testing::AssertionFailure() << "\"" << tooltip->ShownText() << "\" reaches off the screen";
        if (!onScreen(ScreenBounds(tooltip->Pointer())))
            return ::testing::AssertionFailure()
                   << "the arrow of \"" << tooltip->ShownText() << "\" reaches off the screen";
        const bool apart = box.Max().x <= covered.Min().x || covered.Max().x <= box.Min().x ||
                           box.Max().y <= covered.Min().y || covered.Max().y <= box.Min().y;
        if (!apart)
            return ::testing::AssertionFailure() << "\"" << tooltip->ShownText() << "\" covers its target";
    }
    if (shown == 0)
        return ::testing::AssertionFailure() << "no caption shows";
    return ::testing::AssertionSuccess();
}

class TutorialInTheGame : public ::testing::Test {
protected:
    /// Plays `preset` once, changes the stored player with `edit` while the game is closed, and starts again with
    /// `restart`.
    void StartEdited(const std::string& preset, const std::function<void(ServerData::CTransportUserInfoDto&)>& edit,
                     const std::string& restart = "start\nwait 3\n") {
        {
            Tools::Driver first({.dataFolder = folder.Path(), .size = size});
            ASSERT_TRUE(PlayIn(first, fmt::format("start {}\nquit\n", preset), size));
        }
        EditStoredPlayer(folder.Path(), edit);
        driver.emplace(Tools::DriveOptions{.dataFolder = folder.Path(), .size = size});
        ASSERT_TRUE(Play(restart));
    }
    bool Play(std::string text) { return PlayIn(*driver, std::move(text), size); }

    const CTutorialHighlight& Highlight() const { return Service<CTutorialHighlight>(); }

    /// Taps the middle of what the highlight frames, then waits.
    bool TapTarget(float wait = 1) {
        const Platform::RectTransform* target = Highlight().Target();
        EXPECT_NE(target, nullptr);
        if (!target)
            return false;
        const auto corners = target->WorldCorners();
        const Platform::Vec3 middle = (corners[0] + corners[2]) * 0.5f;
        return Play(fmt::format("tap {},{}\nwait {}\n", int(middle.x), int(float(size.y) - middle.y), wait));
    }

    ::Testing::TemporaryFolder folder;
    Platform::Int2 size{1280, 720};
    std::optional<Tools::Driver> driver;
};

}  // namespace Brinmoor::Testing
