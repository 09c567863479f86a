/*
 * Runs one ad request from its start to its outcome. TryPlayAd stores the command in the wrapper
 * and then asks the providers in turn; their reports pass through the callbacks into a queue that
 * Update runs on the main thread. The first finish report, or the silence timer after a return to
 * the foreground, takes the command out, so later reports find nothing to settle. Requests that
 * cannot start end inside TryPlayAd, without the queue. Update does not run the queue before
 * Initialize has been called.
 */
#include "game/services/model/CAdsManagerBase.h"

#include "platform/services/Services.h"

namespace Brinmoor {

// The providers

void CAdProviders::Init(const SAdProviderCallbacks& callbacks, const std::optional<std::string>& userId) {
    // Each provider gets the same callbacks, so a report does not tell which provider made it.
    for (const std::shared_ptr<IAdProvider>& provider : providers)
        provider->Init(callbacks, userId);
}

bool CAdProviders::IsAdReady(EAdUnit unit) const {
    return std::ranges::any_of(providers, [unit](const auto& provider) { return provider->IsAdReady(unit); });
}

bool CAdProviders::TryShow(const CPlayAdCommand& command) {
    for (const std::shared_ptr<IAdProvider>& provider : providers)
        if (provider->IsAdReady(command.Unit)) {
            // Priority is the list order: with the first provider empty and the second and third
            // ready, the second shows and the third is not asked. True means that Show was called,
            // not that an advert has opened.
            provider->Show(command.Unit);
            return true;
        }
    return false;
}

void CAdProviders::OnApplicationPause(bool pauseStatus) {
    for (const std::shared_ptr<IAdProvider>& provider : providers)
        provider->OnApplicationPause(pauseStatus);
}

void CAdProviders::Dispose() {
    for (const std::shared_ptr<IAdProvider>& provider : providers)
        provider->Dispose();
}

// The running command

std::optional<CPlayAdCommand> CPlayAdCommandWrapper::GetCurrentCommand() {
    const std::lock_guard lock(lockObject);
    return activeCommand;
}

bool CPlayAdCommandWrapper::IsRunning() {
    const std::lock_guard lock(lockObject);
    return activeCommand.has_value();
}

bool CPlayAdCommandWrapper::SetCommand(CPlayAdCommand command) {
    const std::lock_guard lock(lockObject);
    if (activeCommand)
        return false;
    activeCommand = std::move(command);
    return true;
}

void CPlayAdCommandWrapper::ClearCommand() {
    const std::lock_guard lock(lockObject);
    activeCommand.reset();
}

void CPlayAdCommandWrapper::FinalizeCommand(SAdFinishInfo result,
                                            std::function<void(const CPlayAdCommand&)> postProcess) {
    std::optional<CPlayAdCommand> command;
    {
        const std::lock_guard lock(lockObject);
        // Reading and clearing are one step under the lock: when a provider's report and the timer
        // compete, one gets the command and the other finds it empty.
        command = std::exchange(activeCommand, std::nullopt);
    }
    if (!command)
        return;  // a later report of a request that has ended
    // Queued once the lock is free: the queue has a lock of its own.
    runOnMainThread->AddAction(Platform::Unowned(
        [command = std::move(*command), result = std::move(result), postProcess = std::move(postProcess)] {
            if (result.Result == EAdPlayResult::Success) {
                if (command.OnSuccessfullyFinished)
                    command.OnSuccessfullyFinished(command.CustomData);
            } else if (command.OnFailed) {
                command.OnFailed(result, command.CustomData);
            }
            // Comes after the request's own callback, which therefore runs before PostProcess
            // clears the processing state.
            postProcess(command);
        }));
}

// The missing report

void CBrokenAdHandler::Update() {
    if (runningTimer && Platform::Clock::Monotonic() >= *runningTimer) {
        // Cleared before the call, so that one start fires once. With a return to the foreground
        // at 100 s and the timeout of 2 s, the first frame at or after 102 s ends the request.
        runningTimer.reset();
        callback({EAdPlayResult::NoCallbackFired, std::nullopt});
    }
}

// The manager

CAdsManagerBase::~CAdsManagerBase() {
    // The queue is already closed if a provider still reports from inside Dispose.
    mainThreadActions->Close();
    if (adProviders)
        adProviders->Dispose();
}

SAdProviderCallbacks CAdsManagerBase::Callbacks() {
    const std::shared_ptr<OrvelEngine::CMainThreadActions> actions = mainThreadActions;
    return {
        .onAdFinished = [this](SAdFinishInfo result) { OnFinished(std::move(result)); },
        .onAdReady =
            [this, actions](EAdUnit unit) {
                actions->AddAction(Platform::Unowned([this, unit] {
                    // Measured when the action runs, from the last time processing was switched on
                    // or, before the first request, from the providers' initialisation. Rounded
                    // down: 12.9 seconds give 12.
                    const auto elapsed =
                        std::chrono::floor<std::chrono::seconds>(Platform::Clock::UtcNow() - lastAdStartTime);
                    OnAdReady.Invoke({unit, static_cast<int32_t>(elapsed.count())});
                }));
            },
        .onAdClicked =
            [this, actions](SAdClickData click) {
                // Fetched at the time of the report, as a copy: when the action runs, the request
                // may have ended and its command be gone.
                const std::optional<CPlayAdCommand> command = playAdCommandWrapper.GetCurrentCommand();
                if (!command)
                    return;  // nothing runs: the report is dropped
                actions->AddAction(
                    Platform::Unowned([this, data = command->CustomData, click] { OnAdClicked.Invoke(data, click); }));
            },
        .onAdOpened = [this, actions] { actions->AddAction(Platform::Unowned([this] { OnAdOpened.Invoke(); })); },
        .onAdClosed = [this, actions] { actions->AddAction(Platform::Unowned([this] { OnAdClosed.Invoke(); })); },
    };
}

void CAdsManagerBase::Initialize(IAdProvider* editorProvider) {
    if (baseInitialized)
        return;
    editorAdsBehaviour = editorProvider;
    if (editorAdsBehaviour)
        editorAdsBehaviour->Init(Callbacks(), std::nullopt);
    SetActiveAdProcessing(false);
    baseInitialized = true;
}

void CAdsManagerBase::InitializeAdProviders(const std::optional<std::string>& userId,
                                            std::vector<std::shared_ptr<IAdProvider>> providers) {
    if (providersInitialized)
        return;
    adProviders.emplace(std::move(providers));
    adProviders->Init(Callbacks(), userId);
    lastAdStartTime = Platform::Clock::UtcNow();
    providersInitialized = true;
}

bool CAdsManagerBase::IsAdReady(EAdUnit unit) {
    if (unit == EAdUnit::Interstitial && !CanPlayInterstitial())
        return false;
    // The providers are empty until InitializeAdProviders has run, so no unit is ready before
    // then. TryPlayAd relies on this when it dereferences them.
    return adProviders && adProviders->IsAdReady(unit);
}

void CAdsManagerBase::TryPlayAd(EAdUnit unit,
                                std::function<void(std::shared_ptr<ICustomAdData>)> onSuccessfullyFinished,
                                std::function<void(SAdFinishInfo, std::shared_ptr<ICustomAdData>)> onFailed,
                                std::shared_ptr<ICustomAdData> customAdData) {
    SAdFinishInfo result{EAdPlayResult::NotReady, std::nullopt};
    if (IsAdReady(unit)) {
        CPlayAdCommand command{std::move(onSuccessfullyFinished), onFailed, customAdData, unit,
                               Platform::Clock::UtcNow()};
        // Held before the provider is asked: a provider may report its finish from inside `Show`.
        if (!playAdCommandWrapper.SetCommand(command)) {
            result = {EAdPlayResult::Failed, std::nullopt};
        } else {
            SetActiveAdProcessing(true);
            if (adProviders->TryShow(command))
                return;
            // Readiness can change between the check and the show. The slot and the processing
            // state are given back, and the result is still NotReady.
            playAdCommandWrapper.ClearCommand();
            SetActiveAdProcessing(false);
        }
    }
    if (onFailed)
        onFailed(result, customAdData);
    OnAdFinish.Invoke({result, unit, customAdData});
}

void CAdsManagerBase::OnFinished(SAdFinishInfo result) {
    const SAdFinishInfo finish = result;
    // The action runs only while the manager lives: it closes the queue when it goes.
    playAdCommandWrapper.FinalizeCommand(
        std::move(result), [this, finish](const CPlayAdCommand& command) { PostProcess(command, finish); });
}

void CAdsManagerBase::PostProcess(const CPlayAdCommand& command, const SAdFinishInfo& result) {
    brokenAdHandler.Stop();
    // Processing ends before the event, so a listener that asks already sees the request as over.
    SetActiveAdProcessing(false);
    OnAdFinish.Invoke({result, command.Unit, command.CustomData});
}

void CAdsManagerBase::SetActiveAdProcessing(bool state) {
    if (state)
        lastAdStartTime = Platform::Clock::UtcNow();
    adProcessing = state;
    if (adProcessingOverlay && adProcessingOverlay->IsActive() != state)
        adProcessingOverlay->SetActive(state);
    Platform::SetScreenAlwaysOn(state);
}

void CAdsManagerBase::Update() {
    // Stepped before the queue, so that a timeout noticed now can be delivered in the same frame.
    brokenAdHandler.Update();
    // Also while an advert shows: the game runs on under it, so its opening must stop time and sound at once, not
    // only once it has closed.
    if (baseInitialized)
        mainThreadActions->Run();
}

void CAdsManagerBase::OnApplicationPause(bool pauseStatus) {
    if (!baseInitialized || isQuitting)
        return;
    // Only a return to the foreground starts the timer, and only while a command is held.
    // PostProcess stops it once an outcome is delivered.
    if (!pauseStatus && IsAdShowing())
        brokenAdHandler.Start();
    if (adProviders)
        adProviders->OnApplicationPause(pauseStatus);
}

}  // namespace Brinmoor
