/// The game's server of this machine, on a thread of its own, and a client that has connected to it as one player:
/// the real accounts, handlers, tables and storage. A feature's test builds its managers on `Snapshot()`, plays
/// through `Hits()`, and ends with `Reconnect()` to see that the server kept what the client shows.
#pragma once

#include "game/core/model/CServerHits.h"
#include "game/core/model/IServerClientScreens.h"
#include "server/CServer.h"
#include "serverdata/protocol/CBaseRequestData.h"
#include "serverdata/protocol/dto/Connection.h"
#include "serverdata/protocol/dto/UserInfo.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/game/CKillableServer.h"

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

namespace Brinmoor::Testing {

/// The server client's error dialogs: every refusal that reached the client, whoever sent the request.
struct CRefusals final : IServerErrorDialogs {
    void ShowError(ServerData::EErrorState error) override { errors.push_back(error); }
    void ShowBanDialog() override {}
    void ShowBadGameVersionDialog(int64_t, int64_t) override {}
    void ShowAwaitingValidationPurchaseDialog() override {}
    void ShowAccountDeletionDialog(int64_t, Platform::Action) override {}

    std::vector<ServerData::EErrorState> errors;
};

class CLocalGame {
public:
    /// A new player who has skipped the tutorials, or with `preset` one of the development presets ("new" at the
    /// tutorial's start, "level30" and the others). With `serverInItsOwnProcess` the server runs as a program of
    /// its own, which `KillServer` kills and `RestartServer` starts again; `Answer` is not there then.
    explicit CLocalGame(std::string preset = "tutorial-skipped", bool serverInItsOwnProcess = false);
    ~CLocalGame();
    CLocalGame(const CLocalGame&) = delete;
    CLocalGame& operator=(const CLocalGame&) = delete;

    /// False, with the reason logged, when the connect failed.
    bool IsConnected() const { return snapshot != nullptr; }
    CServerHits& Hits() { return *hits; }
    /// The errors that the server answered the client's requests with, over every connection.
    const std::vector<ServerData::EErrorState>& Refusals() const { return refusals.errors; }
    /// The state that the last connect answered with.
    std::shared_ptr<ServerData::CTransportUserInfoDto> Snapshot() const { return snapshot; }

    /// Ends the client as the game does when it quits, and connects again as the same player; null when that
    /// failed. The client of the old connection lives on, quiet, for the managers that still refer to it.
    std::shared_ptr<ServerData::CTransportUserInfoDto> Reconnect();
    /// Moves the clocks of server and client on, as if the game had been closed for that long. Undone at the end.
    void PassTime(int64_t seconds);
    /// What `PassTime` moved the server's clock on by, which the device's clock, and so the store's receipts, never
    /// saw.
    int64_t TimePassed() const { return timePassed; }

    /// The server in its own process killed with SIGKILL at once, from any thread; what the client sends then fails.
    void KillServer();
    /// After `KillServer`, the server started again on the same data folder, at the clock that the test has moved
    /// to; the client reaches it with its next connect. False when it did not start.
    bool RestartServer();
    bool IsServerKilled() const { return process && process->IsKilled(); }
    /// Forgets the errors of the requests that a killed server left unanswered.
    void ForgetRefusals() { refusals.errors.clear(); }
    /// The folder of the server's database, cipher.json and store.json.
    std::filesystem::path ServerFolder() const { return folder / "server"; }

    /// Runs the client's step until the condition holds, for at most about five seconds.
    bool PumpUntil(const std::function<bool()>& condition);
    /// Until no request is queued or in flight; a batch that waits for more is sent at once.
    bool Settle();

    /// Changes the player's state as the server stores it, as a test's set-up; the client sees it after `Reconnect()`.
    void EditState(const std::function<void(ServerData::CTransportUserInfoDto& state)>& edit);
    /// The server's storage itself, for a set-up that no request makes, such as a refund that the store reported.
    void EditStorage(const std::function<void(LocalServer::CDatabase& database)>& edit);
    /// The same for the one player of a server that keeps its data in `serverFolder`.
    static void EditStoredState(const std::filesystem::path& serverFolder,
                                const std::function<void(ServerData::CTransportUserInfoDto& state)>& edit);

    /// The remote-configuration values that the next connects carry, as the game sends those of its own.
    std::optional<ServerData::CRemoteConfigDto> remoteConfig;

    /// A request answered by the server directly, as if it had come over the wire, without the client's queue.
    std::shared_ptr<ServerData::CAnyHit> Answer(const ServerData::CAnyHit& request);
    /// Sends `request` as the client would make it now, its clock `clockOffset` seconds off, and says whether the
    /// server accepted it: for the refusals that the client's own checks never let through.
    template <class Request>
    bool Accepts(Request request, int64_t clockOffset = 0) {
        ServerData::CBaseRequestData::Stamp(request);
        request.ClientTime += clockOffset;
        request.CommunicationToken = ServerData::CBaseRequestData::Token();
        const auto answer = Answer(*ServerData::MakeHit(request));
        const auto* response = answer->template As<typename Request::Response>();
        return response && response->Error == ServerData::EErrorState::Ok;
    }

private:
    bool Connect();
    int ServerPort() const;

    ::Testing::TemporaryFolder folder;
    CRefusals refusals;
    std::string preset;
    std::unique_ptr<LocalServer::CServer> server;
    std::unique_ptr<CKillableServer> process;
    std::future<bool> running;
    std::unique_ptr<CServerHits> hits;
    std::vector<std::unique_ptr<CServerHits>> retired;
    std::shared_ptr<ServerData::CTransportUserInfoDto> snapshot;
    int64_t timePassed = 0;
};

/// A story goal's progress as the server stored it; 0 for one that it has no record of.
inline int StoredGoalProgress(const ServerData::CTransportUserInfoDto& state, ServerData::EStoryProgressionTaskId id) {
    for (const ServerData::CStoryProgressionTaskDto& task : state.StoryProgression->ActiveTasks)
        if (task.Id == id)
            return task.Progress;
    return 0;
}

}  // namespace Brinmoor::Testing
