/// What the tutorials' tests in the started game share: a stored player changed before the game starts, and taps on
/// whatever the tutorial's highlight frames.
#pragma once

#include "game/ui/tutorial/CTutorialHighlight.h"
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
