/// A fixture that plays the real game against this machine's server, in virtual time and with no window, as the
/// driver does, and lets a test stop and start the server, for what no journey's step can do.
#pragma once

#include "app/local/LocalServer.h"
#include "platform/base/Clock.h"
#include "platform/render/GlContext.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "tools/drive/Sight.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Brinmoor {
class CMenuManagerGlobal;
}

namespace Brinmoor::Testing {

class GameRun : public testing::Test {
protected:
    GameRun();
    ~GameRun() override;

    void StartServer();
    void StopServer();
    /// Points the game, through discovery, at the server that runs now, or at the last one after it stopped.
    void Launch(const std::string& preset = "tutorial-skipped");
    /// Starts the server and the game with `preset`, runs until the game is ready, and goes from the city, where
    /// every player past the world tutorial starts, onto the map, where these tests begin; false when it is not in
    /// time.
    bool StartReadyGame(const std::string& preset = "tutorial-skipped");
    /// Frames of a sixtieth of a second until the condition holds; false when it does not within `seconds`.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 300);
    void RunSeconds(double seconds);
    /// Ends the run as a player would, and makes the stage of the next one.
    void Quit();
    /// A new stage, whose bundles come from `folder` rather than from beside the program.
    void UseBundlesFrom(const std::filesystem::path& folder);
    /// The numbers of the start-up funnel's stages that the analytics have sent, in order.
    std::vector<int> ReportedStages() const;
    /// Presses and lets go at the middle of the visible node whose path ends with `target`; false when there is none.
    bool Tap(const std::string& target);
    /// The same for a visible text.
    bool TapText(const std::string& text);
    /// From the city, taps the HUD's globe (and, for a player of several continents, the first region) and waits
    /// until the world map is loaded and its HUD has slid in; true at once on the map, false when it does not come.
    bool GoToTheMap();
    /// Starts the server and a game on it, lets the HUD's groups slide in, taps `button` and waits until `text` shows
    /// and the menu takes taps; false when something of it fails. The player is taken onto the map first.
    bool OpenFromTheHud(const std::string& preset, const std::string& button, const std::string& text);
    /// Whether the text is on the screen now.
    static bool IsTextVisible(const std::string& text);
    /// The base scene's manager of the global menus; null before the base scene is there.
    static CMenuManagerGlobal* GlobalMenus();
    /// The first of its kind in the loaded scenes, active or not; null when there is none.
    template <class T>
    static T* FindFirst() {
        const std::vector<T*> found =
            Platform::Stage::Current().Get<Platform::Scenes>().FindAll<T>(Platform::Search::IncludeInactive);
        return found.empty() ? nullptr : found.front();
    }

    Platform::ManualClock clock;
    std::unique_ptr<Platform::Stage> stage;
    std::unique_ptr<Platform::GlContext> gl;
    std::optional<LocalServer::CServerThread> server;
    int serverPort = 0;

private:
    void OpenStage(const std::filesystem::path& bundles);
    bool TapAt(const Tools::Target& target);
};

}  // namespace Brinmoor::Testing
