/// The played game that the benchmarks of whole frames share.
#pragma once

#include "app/local/LocalServer.h"
#include "game/core/model/CServerHits.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CGameLaunch.h"
#include "platform/assets/Assets.h"
#include "platform/base/Clock.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "platform/input/Screen.h"
#include "platform/render/GlContext.h"
#include "platform/scene/BackgroundWork.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/ui/EventSystem.h"
#include "tools/bench/ScratchFolder.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Tools {

/// The whole game of a preset's player against this machine's server, with no window, in frames of virtual time as
/// the driver plays it, where it opens. It keeps what the game and its server log as errors, so
/// that a run in which a request was refused is not taken for a measurement.
class PlayedGame {
public:
    explicit PlayedGame(const std::string& preset) {
        data = std::make_unique<Platform::DataFolder>(folder.path);
        stage = std::make_unique<Platform::Stage>();
        stage->Get<Platform::BackgroundWork>().awaited = true;
        gl = std::make_unique<Platform::GlContext>();
        Platform::Screen::Current().SetSize({1280, 720});
        Platform::Assets::Install();
        Platform::EventSystem::Current();
        server = std::make_unique<LocalServer::CServerThread>(folder.path, true);
        Brinmoor::LaunchGame({.serverIp = "127.0.0.1", .serverPort = server->Port(), .preset = preset});
        for (int frame = 0; !Brinmoor::IsGameReady() && frame < 60 * 120; ++frame)
            RunFrame();
    }
    ~PlayedGame() {
        if (stage)
            stage->Quit();
        stage.reset();
        server.reset();
        gl.reset();
    }
    PlayedGame(const PlayedGame&) = delete;
    PlayedGame& operator=(const PlayedGame&) = delete;

    /// One frame of the game, as the driver runs it: the server's answers first, then a sixtieth of a second.
    void RunFrame() {
        Brinmoor::AwaitServerExchange();
        clock.Advance(Platform::Duration(16'667));
        stage->RunFrame();
    }
    void RunSeconds(int seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame)
            RunFrame();
    }
    /// Until the requests made so far have their answers.
    void Settle() {
        Brinmoor::CServerHits& hits = Brinmoor::CBaseGame::Instance()->ServerHits();
        for (int frame = 0; (hits.HitsInQueue() > 0 || hits.ProcessingHits() > 0) && frame < 60 * 30; ++frame)
            RunFrame();
    }
    /// The first of its kind in the loaded scenes, active or not.
    template <class T>
    T* Find() const {
        const std::vector<T*> found = stage->Get<Platform::Scenes>().FindAll<T>(Platform::Search::IncludeInactive);
        return found.empty() ? nullptr : found.front();
    }
    /// The first error logged so far; empty when there was none.
    std::string FirstError() const {
        const std::lock_guard lock(errorLock);
        return firstError;
    }

private:
    ScratchFolder folder;
    Platform::ManualClock clock{Platform::UtcTime(std::chrono::seconds(1'748'822'400))};
    mutable std::mutex errorLock;
    std::string firstError;
    // The server logs on its own thread.
    Platform::Log::Listener errors{[this](Platform::Log::Severity severity, std::string_view text) {
        const std::lock_guard lock(errorLock);
        if (severity == Platform::Log::Severity::Error && firstError.empty())
            firstError = text;
    }};
    std::unique_ptr<Platform::DataFolder> data;
    std::unique_ptr<Platform::Stage> stage;
    std::unique_ptr<Platform::GlContext> gl;
    std::unique_ptr<LocalServer::CServerThread> server;
};

}  // namespace Tools
