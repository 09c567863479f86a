/// Turns the game's requests into a strictly serial conversation with the game server: one exchange in flight, the
/// others waiting in order. Mergeable requests of one kind are folded into a batch that leaves after its delay. Results
/// come back on a pool thread and are handed to the main thread, where `Update` delivers them.
///
/// A callback may add requests or even `Reset` the client that is calling it; after a reset nothing of the earlier
/// conversation reaches anybody.
#pragma once

#include "engine/base/CDebug.h"
#include "engine/core/CBuildSettings.h"
#include "game/core/model/IServerClientScreens.h"
#include "platform/base/Callback.h"
#include "platform/base/Clock.h"
#include "serverdata/protocol/CAnyHit.h"
#include "serverdata/protocol/CClientSocket.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <typeindex>

namespace Brinmoor {

using ServerData::EErrorState;
using FailCallback = Platform::Callback<EErrorState>;

class CServerClient {
public:
    struct SSettings {
        bool doCrypt = true;
        OrvelEngine::EServerType serverType = OrvelEngine::EServerType::Master;
        bool localServer = false;
        int overrideTimeoutTimeInSecs = 0;
        std::string ip = "127.0.0.1";
        int port = 0;
        std::shared_ptr<const ServerData::ICrypt> crypt;
    };

    /// Queue length up to which no waiting screen is forced.
    static constexpr int MaxHitInQueueWithoutWaitingScreen = 4;
    static constexpr int defaultTimeoutInSecs = 20;

    CServerClient(const SSettings& settings, SServerClientBindings bindings);
    ~CServerClient();

    /// Queues or merges a request; starts the next exchange when none is in flight. Main thread.
    template <class TRequest>
    void AddHit(TRequest request, std::vector<FailCallback> onFail,
                Platform::Callback<const typename TRequest::Response&> onSuccess, bool lockScreen);

    void Update();
    /// Puts the pending batch into the queue now.
    void ExecuteMultiHit();
    /// Checks the local copy of the player data against the server's, when nothing waits, is in flight or is pending
    /// and no blocker is set. An error that the server reported blocks it until `Reset`; a lost exchange does not.
    void ValidatePlayer();
    /// Empties everything: the exchange in flight goes on, but its result reaches nobody.
    void Reset();
    /// Before the process ends: the batch and the queue go out, and this waits up to `limit` for them.
    void Flush(std::chrono::milliseconds limit);

    void AddValidationBlock(const void* blocker) { validatePlayerBlockers.insert(blocker); }
    void RemoveValidationBlock(const void* blocker) { validatePlayerBlockers.erase(blocker); }
    /// A request of one of these exact classes waits in the queue or is the pending batch.
    bool IsAnyHitProcessing(std::initializer_list<ServerData::EHit> types);

    const OrvelEngine::CBuildSettings& BuildSettings() const { return buildSettings; }
    /// The endpoint that server discovery chose; every later exchange goes there.
    void SetServersConfig(std::shared_ptr<const OrvelEngine::CServerConfig> config);
    int ProcessingHits();
    /// An exchange is on the wire: sent, and neither answered nor failed yet. A failed one still counts among
    /// `ProcessingHits` until the main thread has handled it.
    bool IsExchangeOnWire() const { return exchangesOnWire.load() > 0; }
    int QueueSize();
    Platform::UtcTime LastCommunicationTime();

    /// One queued request: its message, whether it holds the waiting screen, and who hears how it ended.
    struct IRequest {
        virtual ~IRequest() = default;
        virtual void OnCommunicationSuccess(ServerData::CAnyHit& response) = 0;
        void Fail(EErrorState error) const;

        std::shared_ptr<ServerData::CAnyHit> BaseRequest;
        bool LockScreen = false;
        std::vector<FailCallback> OnFail;
    };

    template <class TRequest>
    struct CQueuedRequest final : IRequest {
        void OnCommunicationSuccess(ServerData::CAnyHit& response) override;

        Platform::Callback<const typename TRequest::Response&> onSuccess;
    };

    /// The waiting requests, first in first out, except that a priority request goes ahead of all that were not
    /// added as one, behind the earlier priority ones. Every operation holds its own lock. It decides about the
    /// waiting screen but never touches it: the decision is applied on the main thread.
    class CRequestQueue {
    public:
        void Add(std::shared_ptr<IRequest> request);
        void AddPriority(std::shared_ptr<IRequest> request);
        std::shared_ptr<IRequest> GetNext();
        bool AreHitsInQueue(std::initializer_list<ServerData::EHit> types);
        bool IsHitInQueue(ServerData::EHit type) { return AreHitsInQueue({type}); }
        /// Returns whether a dropped request had raised the waiting screen.
        bool Clear();
        int Count();
        /// The last decision about the waiting screen that nobody has applied yet.
        std::optional<bool> TakeWaitingScreenChange();

    private:
        /// False, having logged it, for a request without its message.
        static bool IsComplete(const std::shared_ptr<IRequest>& request);
        void RefreshWaitingScreen(bool currentIsWaiting);

        std::mutex lockObject;
        std::vector<std::shared_ptr<IRequest>> requests;
        /// How many requests at the front were added with `AddPriority`.
        size_t priorityHits = 0;
        bool showWaitingScreen = false;
        std::optional<bool> waitingScreenChange;
    };

private:
    struct CMultiHit {
        std::shared_ptr<ServerData::CAnyHit> Hit;
        std::function<void()> EnqueueAction;
        Platform::Duration TimeToSend;
    };

    void Enqueue(std::shared_ptr<IRequest> request);
    void TryProcessNextHit();
    void ProcessHit(std::shared_ptr<IRequest> request);
    void OnHitComplete(const std::shared_ptr<IRequest>& request, uint64_t generation, Platform::UtcTime sent,
                       std::shared_ptr<ServerData::CAnyHit> response);
    void OnHitFail(const std::shared_ptr<IRequest>& request, uint64_t generation, Platform::UtcTime sent,
                   EErrorState error);
    /// Under `completeHitLock` and `processingHitLock`.
    void SampleLatency(const IRequest& request, Platform::UtcTime sent);
    void HandleResult(const std::shared_ptr<IRequest>& request, ServerData::CAnyHit& response);
    void HandleFailure(const std::shared_ptr<IRequest>& request, EErrorState error);
    void TryPreprocessError(EErrorState error, const IRequest& request);
    void ApplyWaitingScreen();
    void ShowWaitingScreen();
    void HideWaitingScreen();

    std::optional<CMultiHit> activeMultiHit;
    SSettings settings;
    OrvelEngine::CBuildSettings buildSettings;
    SServerClientBindings bindings;
    CRequestQueue requestsQueue;

    // Taken in this order only, and never while a caller's code runs.
    std::mutex completeHitLock;
    std::mutex processingHitLock;

    std::vector<std::function<void()>> actionsOnMainThread;
    /// Actions of the batch that `Update` is running, not counting the one that runs.
    size_t actionsLeftInRun = 0;
    int processingHits = 0;
    std::atomic<int> exchangesOnWire = 0;
    /// The exchange in flight raised the waiting screen.
    bool inFlightLocksScreen = false;
    std::condition_variable processingChanged;
    /// Moves on at every reset, so that what an earlier conversation hands over is dropped.
    uint64_t generation = 0;
    Platform::UtcTime lastCommunicationTime;

    std::set<const void*> validatePlayerBlockers;
    const char serverStatusLock = 0;
    const char errorStatusLock = 0;

    std::unique_ptr<ServerData::CClientSocket> clientSocket;
};

template <class TRequest>
void CServerClient::CQueuedRequest<TRequest>::OnCommunicationSuccess(ServerData::CAnyHit& response) {
    if (auto* typed = response.As<typename TRequest::Response>()) {
        onSuccess(*typed);
        return;
    }
    OrvelEngine::CDebug::LogError(fmt::format("Unable to cast {0} to {1}", response.Id(), TRequest::Response::hitId));
    Fail(EErrorState::InternalHitError);
}

template <class TRequest>
void CServerClient::AddHit(TRequest request, std::vector<FailCallback> onFail,
                           Platform::Callback<const typename TRequest::Response&> onSuccess, bool lockScreen) {
    auto wrapper = std::make_shared<CQueuedRequest<TRequest>>();
    wrapper->OnFail = std::move(onFail);
    wrapper->onSuccess = std::move(onSuccess);
    wrapper->LockScreen = lockScreen;
    if constexpr (!ServerData::IMultiHit<TRequest>) {
        wrapper->BaseRequest = ServerData::MakeHit(std::move(request));
        ExecuteMultiHit();  // the batch keeps its place before this request
        Enqueue(wrapper);
        if (lockScreen)
            ShowWaitingScreen();
        TryProcessNextHit();
        ApplyWaitingScreen();
    } else {
        if (activeMultiHit && activeMultiHit->Hit->Id() == TRequest::hitId) {
            activeMultiHit->Hit->template As<TRequest>()->MergeHits(request);
            activeMultiHit->EnqueueAction = [this, wrapper, batch = activeMultiHit->Hit] {
                wrapper->BaseRequest = batch;
                Enqueue(wrapper);
                TryProcessNextHit();
            };
            return;
        }
        ExecuteMultiHit();
        const int delay = request.MultiHitDelay;
        wrapper->BaseRequest = ServerData::MakeHit(std::move(request));
        activeMultiHit = CMultiHit{
            .Hit = wrapper->BaseRequest,
            .EnqueueAction =
                [this, wrapper] {
                    Enqueue(wrapper);
                    TryProcessNextHit();
                },
            .TimeToSend = Platform::Clock::Monotonic() + std::chrono::seconds(delay),
        };
    }
}

}  // namespace Brinmoor
