/*
 * Sends queued requests to the server one at a time and brings each outcome back to the main
 * thread. TryProcessNextHit starts an exchange when none is under way, and a good reply starts the
 * next at once. OnHitComplete and OnHitFail post actions that Update later runs, and these call
 * the request's callbacks or show a dialog. Reset raises generation, by which outcomes of earlier
 * exchanges are recognised and dropped. Locks are taken in the order completeHitLock,
 * processingHitLock, then the queue's own; another order could deadlock.
 */
#include "game/core/model/CServerClient.h"

#include "game/services/model/CAnalytics.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "serverdata/protocol/messages/Account.h"

#include <algorithm>

namespace Brinmoor {

using OrvelEngine::COrvelServer;
using ServerData::CAnyHit;
using ServerData::EHit;

namespace {

/// Takes an exchange off the wire when it goes out of scope.
struct SOffTheWire {
    explicit SOffTheWire(std::atomic<int>& count) : count(count) {}
    ~SOffTheWire() { --count; }
    SOffTheWire(const SOffTheWire&) = delete;
    SOffTheWire& operator=(const SOffTheWire&) = delete;
    std::atomic<int>& count;
};

// The override counts only for a Develop server and when above zero; otherwise the default
// applies.
int TimeoutOf(const CServerClient::SSettings& settings) {
    if (settings.overrideTimeoutTimeInSecs > 0 && settings.serverType == OrvelEngine::EServerType::Develop)
        return settings.overrideTimeoutTimeInSecs;
    return CServerClient::defaultTimeoutInSecs;
}

std::unique_ptr<ServerData::CClientSocket> MakeSocket(const CServerClient::SSettings& settings) {
    return std::make_unique<ServerData::CClientSocket>(
        ServerData::SClientSocketSettings{.DoCrypt = settings.doCrypt, .Ip = settings.ip, .Port = settings.port}, 1,
        settings.crypt, TimeoutOf(settings));
}

/// Exchanges whose latency is always reported.
bool IsConnectHit(EHit hit) {
    return hit == EHit::ServiceConnectRequest;
}

}  // namespace

void CServerClient::IRequest::Fail(EErrorState error) const {
    for (const FailCallback& callback : OnFail)
        callback(error);
}

// The queue

bool CServerClient::CRequestQueue::IsComplete(const std::shared_ptr<IRequest>& request) {
    if (request && request->BaseRequest)
        return true;
    OrvelEngine::CDebug::LogError("??? a request without a message");
    return false;
}

void CServerClient::CRequestQueue::Add(std::shared_ptr<IRequest> request) {
    const std::lock_guard lock(lockObject);
    if (!IsComplete(request))
        return;
    requests.push_back(std::move(request));
    RefreshWaitingScreen(false);
}

// Priority requests stand before the ordinary ones and keep their own order. With one priority
// request in [p1, a, b], a new p2 goes in at index 1, giving [p1, p2, a, b] and a count of 2.
void CServerClient::CRequestQueue::AddPriority(std::shared_ptr<IRequest> request) {
    const std::lock_guard lock(lockObject);
    if (!IsComplete(request))
        return;
    requests.insert(requests.begin() + static_cast<std::ptrdiff_t>(priorityHits), std::move(request));
    ++priorityHits;
    RefreshWaitingScreen(false);
}

std::shared_ptr<CServerClient::IRequest> CServerClient::CRequestQueue::GetNext() {
    const std::lock_guard lock(lockObject);
    if (requests.empty())
        return nullptr;
    std::shared_ptr<IRequest> next = std::move(requests.front());
    requests.erase(requests.begin());
    // The front request is a priority one whenever the count is above zero, so removing it lowers
    // the count; at zero an ordinary request was taken.
    priorityHits = priorityHits > 0 ? priorityHits - 1 : 0;
    RefreshWaitingScreen(next->LockScreen);
    return next;
}

bool CServerClient::CRequestQueue::AreHitsInQueue(std::initializer_list<EHit> types) {
    const std::lock_guard lock(lockObject);
    return std::ranges::any_of(requests, [&](const std::shared_ptr<IRequest>& request) {
        return std::ranges::find(types, request->BaseRequest->Id()) != types.end();
    });
}

bool CServerClient::CRequestQueue::Clear() {
    const std::lock_guard lock(lockObject);
    // Must be worked out before the requests are dropped, as it also looks for those that lock the
    // screen. The result tells the caller whether a waiting screen has to be hidden.
    const bool raised = showWaitingScreen || std::ranges::any_of(requests, &IRequest::LockScreen);
    requests.clear();
    priorityHits = 0;  // or the next priority request would be put past the end
    showWaitingScreen = false;
    if (raised)
        waitingScreenChange = false;  // or a dropped request's waiting screen would stay up
    return raised;
}

int CServerClient::CRequestQueue::Count() {
    const std::lock_guard lock(lockObject);
    return static_cast<int>(requests.size());
}

std::optional<bool> CServerClient::CRequestQueue::TakeWaitingScreenChange() {
    const std::lock_guard lock(lockObject);
    // Hands each change over once. Several changes between two calls collapse into the last one.
    return std::exchange(waitingScreenChange, std::nullopt);
}

// Expects lockObject to be held. The screen goes up when the queue is longer than the limit, but
// does not come down merely because the queue is shorter again: the request just taken and those
// still waiting must all be ones that do not lock the screen.
void CServerClient::CRequestQueue::RefreshWaitingScreen(bool currentIsWaiting) {
    if (static_cast<int>(requests.size()) > MaxHitInQueueWithoutWaitingScreen) {
        showWaitingScreen = true;
        waitingScreenChange = true;
        return;
    }
    if (showWaitingScreen && !currentIsWaiting && std::ranges::none_of(requests, &IRequest::LockScreen)) {
        showWaitingScreen = false;
        waitingScreenChange = false;
    }
}

// The client

CServerClient::CServerClient(const SSettings& settings, SServerClientBindings bindings)
    : settings(settings),
      buildSettings(settings.doCrypt, settings.serverType != OrvelEngine::EServerType::Master, settings.serverType,
                    settings.localServer),
      bindings(bindings),
      clientSocket(MakeSocket(settings)) {}

void CServerClient::SetServersConfig(std::shared_ptr<const OrvelEngine::CServerConfig> config) {
    // The address and port are copied into settings before config is moved away, and MakeSocket
    // reads them from there.
    settings.ip = config->Ip().ToString();
    settings.port = config->Port();
    buildSettings.SetServersConfig(std::move(config));
    // A socket's endpoint is fixed; the old one waits for an exchange in flight, whose result is dropped.
    clientSocket = MakeSocket(settings);
}

CServerClient::~CServerClient() {
    Reset();
    clientSocket.reset();  // waits for the exchange in flight, whose result is dropped
}

int CServerClient::ProcessingHits() {
    const std::lock_guard lock(processingHitLock);
    return processingHits;
}

int CServerClient::QueueSize() {
    return requestsQueue.Count();
}

Platform::UtcTime CServerClient::LastCommunicationTime() {
    const std::lock_guard lock(completeHitLock);
    return lastCommunicationTime;
}

// Covers the multi-hit that is held back and the requests still waiting. GetNext removes a request
// before it is sent, so one in flight is not seen here.
bool CServerClient::IsAnyHitProcessing(std::initializer_list<EHit> types) {
    if (activeMultiHit && std::ranges::find(types, activeMultiHit->Hit->Id()) != types.end())
        return true;
    return requestsQueue.AreHitsInQueue(types);
}

void CServerClient::Enqueue(std::shared_ptr<IRequest> request) {
    requestsQueue.Add(std::move(request));
}

void CServerClient::ExecuteMultiHit() {
    if (!activeMultiHit)
        return;
    // The action is moved out and the slot emptied before the call, so the action can safely set
    // up a new multi-hit.
    const std::function<void()> enqueue = std::move(activeMultiHit->EnqueueAction);
    activeMultiHit.reset();
    enqueue();
}

void CServerClient::TryProcessNextHit() {
    // Held through the check and the start, so that this call and a completion cannot both begin
    // an exchange.
    const std::lock_guard lock(processingHitLock);
    if (processingHits >= 1)
        return;
    if (std::shared_ptr<IRequest> next = requestsQueue.GetNext())
        ProcessHit(std::move(next));
}

// The caller must hold processingHitLock. The callbacks share ownership of the request, which
// keeps it alive until the outcome is handled, and carry the generation at the time of sending.
void CServerClient::ProcessHit(std::shared_ptr<IRequest> request) {
    ++processingHits;
    inFlightLocksScreen = request->LockScreen;
    processingChanged.notify_all();
    ++exchangesOnWire;
    const Platform::UtcTime sent = Platform::Clock::UtcNow();
    const uint64_t exchange = generation;
    auto packet = std::make_shared<ServerData::COutgoingPacket>(
        request->BaseRequest,
        [this, request, exchange, sent](std::shared_ptr<CAnyHit> response) {
            OnHitComplete(request, exchange, sent, std::move(response));
        },
        [this, request, exchange, sent](EErrorState error) { OnHitFail(request, exchange, sent, error); });
    clientSocket->SendData(std::move(packet));
}

// Needs both locks, since it reads processingHits and appends to actionsOnMainThread. It runs
// before the finished exchange is taken off the count.
void CServerClient::SampleLatency(const IRequest& request, Platform::UtcTime sent) {
    const EHit hit = request.BaseRequest->Id();
    if (processingHits % 10 != 1 && !IsConnectHit(hit))
        return;
    const auto elapsed = std::chrono::duration<double, std::milli>(Platform::Clock::UtcNow() - sent).count();
    const int milliseconds = Platform::Truncate(std::floor(elapsed));  // a clock that jumps gives no undefined cast
    actionsOnMainThread.emplace_back([hit, milliseconds] { CAnalytics::ServerHitLatency(hit, milliseconds); });
}

void CServerClient::OnHitComplete(const std::shared_ptr<IRequest>& request, uint64_t exchange, Platform::UtcTime sent,
                                  std::shared_ptr<CAnyHit> response) {
    // Declared before the locks, so it is destroyed after them. If a next exchange starts here,
    // exchangesOnWire goes 1, 2, 1 and never touches 0 in between.
    const SOffTheWire done(exchangesOnWire);  // after the next exchange, if any, has begun
    const std::lock_guard complete(completeHitLock);
    const std::lock_guard processing(processingHitLock);
    // Generation changes only with both locks held, so the value cannot move during this method.
    // Returning without lowering the count is right, because Reset has already set it to zero.
    if (exchange != generation)
        return;  // a reset came in between
    SampleLatency(*request, sent);
    // Any reply counts as communication, even one that carries an error; a transport failure in
    // OnHitFail does not.
    lastCommunicationTime = Platform::Clock::UtcNow();
    auto* base = response ? response->As<ServerData::CHitResponseBase>() : nullptr;
    // Read before the response is moved into the action below, as it decides what happens to the
    // queue.
    const EErrorState error = base ? base->Error : EErrorState::InternalHitError;
    // The generation is tested again when the action runs, because a reset can come between
    // posting and running.
    actionsOnMainThread.emplace_back([this, request, response = std::move(response), exchange] {
        if (exchange == generation)
            HandleResult(request, *response);
    });
    processingHits = std::max(processingHits - 1, 0);
    // A waiting Flush needs processingHitLock to test its condition, so it sees the state only
    // after the next request has started or the queue has been cleared.
    processingChanged.notify_all();
    if (error == EErrorState::Ok) {
        if (std::shared_ptr<IRequest> next = requestsQueue.GetNext())
            ProcessHit(std::move(next));
    } else {
        // After an error reply nothing more is sent: the requests still waiting are dropped
        // without their callbacks being called.
        requestsQueue.Clear();
    }
}

void CServerClient::OnHitFail(const std::shared_ptr<IRequest>& request, uint64_t exchange, Platform::UtcTime sent,
                              EErrorState error) {
    const SOffTheWire done(exchangesOnWire);
    const std::lock_guard complete(completeHitLock);
    if (exchange != generation)
        return;
    {
        const std::lock_guard processing(processingHitLock);  // the sample reads the count
        SampleLatency(*request, sent);
    }
    // The count stays up until HandleFailure lowers it, so TryProcessNextHit starts nothing before
    // the main thread has dealt with the failure.
    actionsOnMainThread.emplace_back([this, request, error, exchange] {
        if (exchange == generation)
            HandleFailure(request, error);
    });
}

void CServerClient::HandleResult(const std::shared_ptr<IRequest>& request, CAnyHit& response) {
    if (request->LockScreen)
        HideWaitingScreen();
    auto* base = response.As<ServerData::CHitResponseBase>();
    if (!base) {
        TryPreprocessError(EErrorState::InternalHitError, *request);
        return;
    }
    if (base->Error != EErrorState::Ok) {
        // Dropped before the caller hears of it, with their waiting screen: what the caller sends then is kept.
        if (requestsQueue.Clear())
            HideWaitingScreen();
        // Applies the change that Clear recorded now. Left for Update, it would hide a waiting
        // screen that a failure callback raises in the meantime.
        ApplyWaitingScreen();
        AddValidationBlock(&errorStatusLock);  // stays until the restart
        TryPreprocessError(base->Error, *request);
        return;
    }
    // These replies carry no error, yet they end in a dialog: neither the success callback nor the
    // failure callbacks are called for them or for a ban.
    if (auto* badVersion = response.As<ServerData::CHitBadGameVersionResponse>()) {
        if (bindings.dialogs)
            bindings.dialogs->ShowBadGameVersionDialog(badVersion->ServerStartTime, badVersion->CurrentServerTime);
        return;
    }
    if (response.Id() == EHit::BanResponse) {
        if (bindings.dialogs)
            bindings.dialogs->ShowBanDialog();
        return;
    }
    const uint64_t exchange = generation;
    request->OnCommunicationSuccess(response);
    if (exchange == generation)  // a callback that reset the client ended this conversation, validation with it
        ValidatePlayer();
}

void CServerClient::HandleFailure(const std::shared_ptr<IRequest>& request, EErrorState error) {
    // Hidden whether or not this request locked the screen.
    HideWaitingScreen();
    {
        const std::lock_guard lock(processingHitLock);
        processingHits = std::max(processingHits - 1, 0);
        processingChanged.notify_all();
    }
    if (error == EErrorState::ConnectionRejected && bindings.serverStatus) {
        // Keeps ValidatePlayer from running while the status is being asked for. After a reset the
        // answer is ignored, and the block needs no removal because Reset has cleared the
        // blockers.
        AddValidationBlock(&serverStatusLock);
        const uint64_t asked = generation;
        bindings.serverStatus->GetServerStatus(
            Platform::Unowned([this, request, asked](COrvelServer::EServerStatusResponse status) {
                if (asked != generation)
                    return;
                RemoveValidationBlock(&serverStatusLock);
                // The status refines the rejection: an unknown state is reported as the client
                // being offline, a stopped server as maintenance, and a running server leaves the
                // rejection as it was.
                switch (status) {
                case COrvelServer::EServerStatusResponse::UnknownError:
                    TryPreprocessError(EErrorState::ClientOffline, *request);
                    break;
                case COrvelServer::EServerStatusResponse::ServerOffline:
                    TryPreprocessError(EErrorState::PlannedMaintenance, *request);
                    break;
                case COrvelServer::EServerStatusResponse::ServerOk:
                    TryPreprocessError(EErrorState::ConnectionRejected, *request);
                    break;
                default: break;
                }
            }));
        return;
    }
    // A pending purchase is not reported as a failure: the request's OnFail callbacks are not
    // called.
    if (error == EErrorState::PurchasePending) {
        if (bindings.dialogs)
            bindings.dialogs->ShowAwaitingValidationPurchaseDialog();
        return;
    }
    TryPreprocessError(error, *request);
}

// Failure callbacks, if the request has any, replace the general error dialog; the two are never
// both used.
void CServerClient::TryPreprocessError(EErrorState error, const IRequest& request) {
    if (!request.OnFail.empty()) {
        request.Fail(error);
        return;
    }
    HideWaitingScreen();
    if (bindings.dialogs)
        bindings.dialogs->ShowError(error);
}

// Meant to be called every frame. Actions run with no lock held, so they may enqueue, reset the
// client or take the locks themselves; anything posted meanwhile waits for the next call.
void CServerClient::Update() {
    std::vector<std::function<void()>> actions;
    uint64_t started = 0;
    {
        const std::lock_guard lock(completeHitLock);
        actions.swap(actionsOnMainThread);
        started = generation;
        actionsLeftInRun = actions.size();
    }
    // Taken out first, so that an action that throws cannot make the others run again next frame.
    for (std::function<void()>& action : actions) {
        {
            const std::lock_guard lock(completeHitLock);
            if (started != generation)
                break;  // an action reset the client: the rest belongs to a conversation that is over
            // Counts the actions after the current one. With three actions it is 2 while the first
            // runs, so a ValidatePlayer call from it returns early; during the last it is 0.
            actionsLeftInRun = actionsLeftInRun > 0 ? actionsLeftInRun - 1 : 0;
        }
        Platform::Log::Guard(action);
    }
    {
        const std::lock_guard lock(completeHitLock);
        actionsLeftInRun = 0;
    }
    // Skipped after a reset, since the actions taken belonged to the ended conversation.
    if (!actions.empty() && started == generation)
        ValidatePlayer();
    if (activeMultiHit && activeMultiHit->TimeToSend <= Platform::Clock::Monotonic())
        ExecuteMultiHit();
    ApplyWaitingScreen();
}

// Validates only when the client is idle: no actions outstanding, nothing queued or in flight, no
// blocker and no multi-hit held back. The first lock is released before ProcessingHits takes the
// other.
void CServerClient::ValidatePlayer() {
    {
        const std::lock_guard lock(completeHitLock);
        if (actionsLeftInRun > 0 || !actionsOnMainThread.empty())
            return;
    }
    if (requestsQueue.Count() > 0 || ProcessingHits() > 0 || !validatePlayerBlockers.empty() || activeMultiHit)
        return;
    if (bindings.validator)
        bindings.validator->ValidatePlayer();
}

// Drops the held multi-hit, queued requests and unhandled outcomes without calling their
// callbacks.
void CServerClient::Reset() {
    validatePlayerBlockers.clear();
    activeMultiHit.reset();
    bool lockedScreen = false;
    {
        const std::lock_guard complete(completeHitLock);
        const std::lock_guard processing(processingHitLock);
        ++generation;
        // Must come before the count is zeroed, or a screen locked by the exchange in flight would
        // not be noticed and would stay up.
        lockedScreen = std::exchange(inFlightLocksScreen, false) && processingHits > 0;
        processingHits = 0;
        processingChanged.notify_all();
        actionsOnMainThread.clear();
        actionsLeftInRun = 0;
    }
    if (requestsQueue.Clear() || lockedScreen)
        HideWaitingScreen();
    // Discards the change that Clear may just have recorded. The screen is already hidden, and a
    // leftover change would hide one shown later.
    requestsQueue.TakeWaitingScreenChange();
    clientSocket->Reset();
}

void CServerClient::Flush(std::chrono::milliseconds limit) {
    // Sends a held multi-hit now, without waiting for its TimeToSend.
    ExecuteMultiHit();
    TryProcessNextHit();
    std::unique_lock lock(processingHitLock);
    // Each completion starts the next exchange by itself, so this only waits. A transport failure leaves the count up
    // until the main thread would see it; the limit ends the wait then.
    processingChanged.wait_for(lock, limit, [&] { return processingHits == 0 && requestsQueue.Count() == 0; });
}

void CServerClient::ApplyWaitingScreen() {
    if (const std::optional<bool> change = requestsQueue.TakeWaitingScreenChange())
        *change ? ShowWaitingScreen() : HideWaitingScreen();
}

void CServerClient::ShowWaitingScreen() {
    if (bindings.waitingScreen)
        bindings.waitingScreen->Show();
}

void CServerClient::HideWaitingScreen() {
    if (bindings.waitingScreen)
        bindings.waitingScreen->Hide();
}

}  // namespace Brinmoor
