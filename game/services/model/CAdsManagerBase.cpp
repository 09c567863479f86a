#include "game/services/model/CAdsManagerBase.h"

#include "platform/services/Services.h"

namespace Brinmoor {

CAdsManagerBase::~CAdsManagerBase() {
    mainThreadActions->Close();
    for (const std::shared_ptr<IAdProvider>& provider : adProviders)
        provider->Dispose();
}

SAdProviderCallbacks CAdsManagerBase::Callbacks() {
    const std::shared_ptr<OrvelEngine::CMainThreadActions> actions = mainThreadActions;
    return {
        .onAdFinished = [this](SAdFinishInfo result) { OnFinished(std::move(result)); },
        .onAdReady =
            [this, actions](EAdUnit unit) {
                actions->AddAction(Platform::Unowned([this, unit] {
                    const auto elapsed =
                        std::chrono::floor<std::chrono::seconds>(Platform::Clock::UtcNow() - lastAdStartTime);
                    OnAdReady.Invoke({unit, static_cast<int32_t>(elapsed.count())});
                }));
            },
        .onAdClicked =
            [this, actions](SAdClickData click) {
                std::shared_ptr<ICustomAdData> data;
                {
                    const std::lock_guard lock(lockObject);
                    if (!activeCommand)
                        return;  // nothing runs: the report is dropped
                    data = activeCommand->CustomData;
                }
                actions->AddAction(Platform::Unowned([this, data, click] { OnAdClicked.Invoke(data, click); }));
            },
        .onAdOpened = [this, actions] { actions->AddAction(Platform::Unowned([this] { OnAdOpened.Invoke(); })); },
        .onAdClosed = [this, actions] { actions->AddAction(Platform::Unowned([this] { OnAdClosed.Invoke(); })); },
    };
}

void CAdsManagerBase::Initialize(IAdProvider* editorProvider) {
    if (baseInitialized)
        return;
    if (editorProvider)
        editorProvider->Init(Callbacks(), std::nullopt);
    SetActiveAdProcessing(false);
    baseInitialized = true;
}

void CAdsManagerBase::InitializeAdProviders(const std::optional<std::string>& userId,
                                            std::vector<std::shared_ptr<IAdProvider>> providers) {
    if (providersInitialized)
        return;
    adProviders = std::move(providers);
    for (const std::shared_ptr<IAdProvider>& provider : adProviders)
        provider->Init(Callbacks(), userId);
    lastAdStartTime = Platform::Clock::UtcNow();
    providersInitialized = true;
}

bool CAdsManagerBase::IsAdReady(EAdUnit unit) {
    if (unit == EAdUnit::Interstitial && !CanPlayInterstitial())
        return false;
    return std::ranges::any_of(adProviders, [unit](const auto& provider) { return provider->IsAdReady(unit); });
}

bool CAdsManagerBase::IsAdShowing() {
    const std::lock_guard lock(lockObject);
    return activeCommand.has_value();
}

void CAdsManagerBase::TryPlayAd(EAdUnit unit,
                                std::function<void(std::shared_ptr<ICustomAdData>)> onSuccessfullyFinished,
                                std::function<void(SAdFinishInfo, std::shared_ptr<ICustomAdData>)> onFailed,
                                std::shared_ptr<ICustomAdData> customAdData) {
    SAdFinishInfo result{EAdPlayResult::NotReady, std::nullopt};
    if (IsAdReady(unit)) {
        CPlayAdCommand command{std::move(onSuccessfullyFinished), onFailed, customAdData, unit,
                               Platform::Clock::UtcNow()};
        {
            const std::lock_guard lock(lockObject);
            if (activeCommand) {
                result = {EAdPlayResult::Failed, std::nullopt};
            } else {
                // Stored before the provider is asked: a provider may report its finish from inside `Show`.
                activeCommand = std::move(command);
            }
        }
        if (result.Result != EAdPlayResult::Failed) {
            SetActiveAdProcessing(true);
            for (const std::shared_ptr<IAdProvider>& provider : adProviders)
                if (provider->IsAdReady(unit)) {
                    provider->Show(unit);
                    return;
                }
            {
                const std::lock_guard lock(lockObject);
                activeCommand.reset();
            }
            SetActiveAdProcessing(false);
            result = {EAdPlayResult::NotReady, std::nullopt};
        }
    }
    if (onFailed)
        onFailed(result, customAdData);
    OnAdFinish.Invoke({result, unit, customAdData});
}

void CAdsManagerBase::OnFinished(SAdFinishInfo result) {
    std::optional<CPlayAdCommand> command;
    {
        const std::lock_guard lock(lockObject);
        command = std::exchange(activeCommand, std::nullopt);
    }
    if (!command)
        return;  // a later report of a request that has ended
    mainThreadActions->AddAction(Platform::Unowned(
        [this, command = std::move(*command), result = std::move(result)] { Finish(command, result); }));
}

void CAdsManagerBase::Finish(const CPlayAdCommand& command, const SAdFinishInfo& result) {
    if (result.Result == EAdPlayResult::Success) {
        if (command.OnSuccessfullyFinished)
            command.OnSuccessfullyFinished(command.CustomData);
    } else if (command.OnFailed) {
        command.OnFailed(result, command.CustomData);
    }
    brokenAdDeadline.reset();
    SetActiveAdProcessing(false);
    OnAdFinish.Invoke({result, command.Unit, command.CustomData});
}

void CAdsManagerBase::SetActiveAdProcessing(bool state) {
    if (state)
        lastAdStartTime = Platform::Clock::UtcNow();
    if (adProcessingOverlay && adProcessingOverlay->IsActive() != state)
        adProcessingOverlay->SetActive(state);
    Platform::SetScreenAlwaysOn(state);
}

void CAdsManagerBase::Update() {
    if (!baseInitialized || IsAdShowing()) {
        if (brokenAdDeadline && Platform::Clock::Monotonic() >= *brokenAdDeadline) {
            brokenAdDeadline.reset();
            OnFinished({EAdPlayResult::NoCallbackFired, std::nullopt});
        }
        if (!baseInitialized || IsAdShowing())
            return;
    }
    mainThreadActions->Run();
}

void CAdsManagerBase::OnApplicationPause(bool pauseStatus) {
    if (!baseInitialized || isQuitting)
        return;
    if (!pauseStatus && IsAdShowing())
        brokenAdDeadline = Platform::Clock::Monotonic() + brokenAdTimeout;  // restarts a running one
    for (const std::shared_ptr<IAdProvider>& provider : adProviders)
        provider->OnApplicationPause(pauseStatus);
}

}  // namespace Brinmoor
