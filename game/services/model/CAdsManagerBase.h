/// Plays at most one advert at a time through an ordered list of providers. Providers report from any thread; every
/// report becomes an action for the main thread, delivered in a frame in which no advert is running. When the game
/// comes back to the foreground while an advert is still marked as running and its provider stays silent for two
/// seconds, the request ends as `NoCallbackFired`.
#pragma once

#include "engine/base/CEvent.h"
#include "engine/base/CMainThreadActions.h"
#include "platform/base/Clock.h"
#include "platform/base/Enum.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Brinmoor {

ENUM(EAdUnit, None = 0, Rewarded = 1, Interstitial = 2);
ENUM(EAdPlayResult, None = 0, Success = 1, Closed = 2, Failed = 3, NoCallbackFired = 4, NotReady = 5);

/// The caller's data, handed back unchanged with every report of its request.
class ICustomAdData {
public:
    virtual ~ICustomAdData() = default;
};

struct SAdFinishInfo {
    EAdPlayResult Result = EAdPlayResult::None;
    std::optional<std::string> Info;
};

struct SAdFinishData {
    SAdFinishInfo Result;
    EAdUnit Unit = EAdUnit::None;
    std::shared_ptr<ICustomAdData> CustomData;
};

struct SAdReadyData {
    EAdUnit Unit = EAdUnit::None;
    int32_t ElapsedSeconds = 0;
};

struct SAdClickData {
    EAdUnit Unit = EAdUnit::None;
    /// -1 when the provider has no figure.
    double Revenue = -1;
};

/// The provider's reports; each may be called on any thread.
struct SAdProviderCallbacks {
    std::function<void(SAdFinishInfo)> onAdFinished;
    std::function<void(EAdUnit)> onAdReady;
    std::function<void(SAdClickData)> onAdClicked;
    std::function<void()> onAdOpened;
    std::function<void()> onAdClosed;
};

class IAdProvider {
public:
    virtual ~IAdProvider() = default;
    virtual void Init(SAdProviderCallbacks callbacks, const std::optional<std::string>& userId) = 0;
    virtual bool IsAdReady(EAdUnit unit) = 0;
    virtual void Show(EAdUnit unit) = 0;
    virtual void OnApplicationPause(bool pauseStatus) = 0;
    virtual void Dispose() = 0;
};

/// The full-screen overlay shown while an advert is processed.
class IAdProcessingOverlay {
public:
    virtual ~IAdProcessingOverlay() = default;
    virtual bool IsActive() const = 0;
    virtual void SetActive(bool active) = 0;
};

struct CPlayAdCommand {
    std::function<void(std::shared_ptr<ICustomAdData>)> OnSuccessfullyFinished;
    std::function<void(SAdFinishInfo, std::shared_ptr<ICustomAdData>)> OnFailed;
    std::shared_ptr<ICustomAdData> CustomData;
    EAdUnit Unit = EAdUnit::None;
    Platform::UtcTime StartTime;
};

/// The providers in priority order, fixed when made.
class CAdProviders {
public:
    explicit CAdProviders(std::vector<std::shared_ptr<IAdProvider>> providers) : providers(std::move(providers)) {}

    void Init(const SAdProviderCallbacks& callbacks, const std::optional<std::string>& userId);
    bool IsAdReady(EAdUnit unit) const;
    /// Shows the command's unit on the first provider that has it ready; false when none has.
    bool TryShow(const CPlayAdCommand& command);
    void OnApplicationPause(bool pauseStatus);
    void Dispose();

private:
    std::vector<std::shared_ptr<IAdProvider>> providers;
};

/// The running command, read and written only under its lock; reports of any thread settle it here.
class CPlayAdCommandWrapper {
public:
    explicit CPlayAdCommandWrapper(std::shared_ptr<OrvelEngine::CMainThreadActions> runOnMainThread)
        : runOnMainThread(std::move(runOnMainThread)) {}

    std::optional<CPlayAdCommand> GetCurrentCommand();
    bool IsRunning();
    /// Holds the command unless one runs already; returns whether it does.
    bool SetCommand(CPlayAdCommand command);
    /// Drops the running command without an outcome, for a request that no provider took.
    void ClearCommand();
    /// Takes the running command, if any, and queues for the main thread its callback and then `postProcess`. Later
    /// reports of the same request find nothing and are dropped.
    void FinalizeCommand(SAdFinishInfo result, std::function<void(const CPlayAdCommand&)> postProcess);

private:
    std::shared_ptr<OrvelEngine::CMainThreadActions> runOnMainThread;
    std::mutex lockObject;
    std::optional<CPlayAdCommand> activeCommand;
};

/// Ends a request whose provider stays silent after the game came back to the foreground. The timer runs on real
/// time, stepped by the manager's frame.
class CBrokenAdHandler {
public:
    static constexpr auto timeout = std::chrono::seconds(2);

    explicit CBrokenAdHandler(std::function<void(SAdFinishInfo)> callback) : callback(std::move(callback)) {}

    /// Stops a running timer and starts a new one.
    void Start() { runningTimer = Platform::Clock::Monotonic() + timeout; }
    void Stop() { runningTimer.reset(); }
    void Update();

private:
    std::function<void(SAdFinishInfo)> callback;
    std::optional<Platform::Duration> runningTimer;
};

class CAdsManagerBase {
public:
    explicit CAdsManagerBase(IAdProcessingOverlay* overlay = nullptr) : adProcessingOverlay(overlay) {}
    virtual ~CAdsManagerBase();

    /// Once; later calls do nothing. `editorProvider` is wired as well, but plays only when it is in the list.
    virtual void Initialize(IAdProvider* editorProvider = nullptr);
    void InitializeAdProviders(const std::optional<std::string>& userId,
                               std::vector<std::shared_ptr<IAdProvider>> providers);

    virtual bool CanPlayInterstitial() { return true; }
    bool IsAdReady(EAdUnit unit);
    bool IsAdShowing() { return playAdCommandWrapper.IsRunning(); }
    /// From the request's start until its outcome has been delivered. Kept also where no overlay is drawn, as on the
    /// desktop, whose card stands apart from the game: the checks that leave a player alone during an advert read it.
    bool IsAdProcessingOverlayActive() const { return adProcessing; }
    virtual void TryPlayAd(EAdUnit unit, std::function<void(std::shared_ptr<ICustomAdData>)> onSuccessfullyFinished,
                           std::function<void(SAdFinishInfo, std::shared_ptr<ICustomAdData>)> onFailed,
                           std::shared_ptr<ICustomAdData> customAdData);
    virtual void SetActiveAdProcessing(bool state);

    /// Once a frame.
    void Update();
    void OnApplicationPause(bool pauseStatus);
    void OnApplicationQuit() { isQuitting = true; }

    OrvelEngine::CEvent<> OnAdOpened;
    OrvelEngine::CEvent<> OnAdClosed;
    OrvelEngine::CEvent<SAdReadyData> OnAdReady;
    OrvelEngine::CEvent<SAdFinishData> OnAdFinish;
    OrvelEngine::CEvent<std::shared_ptr<ICustomAdData>, SAdClickData> OnAdClicked;

private:
    SAdProviderCallbacks Callbacks();
    void OnFinished(SAdFinishInfo result);
    void PostProcess(const CPlayAdCommand& command, const SAdFinishInfo& result);

    IAdProvider* editorAdsBehaviour = nullptr;
    IAdProcessingOverlay* adProcessingOverlay;
    /// Shared with the providers' threads, and so kept alive by what they hold.
    std::shared_ptr<OrvelEngine::CMainThreadActions> mainThreadActions =
        std::make_shared<OrvelEngine::CMainThreadActions>();
    CPlayAdCommandWrapper playAdCommandWrapper{mainThreadActions};
    CBrokenAdHandler brokenAdHandler{[this](SAdFinishInfo result) { OnFinished(std::move(result)); }};
    std::optional<CAdProviders> adProviders;
    Platform::UtcTime lastAdStartTime;
    bool baseInitialized = false;
    bool adProcessing = false;
    bool providersInitialized = false;
    bool isQuitting = false;
};

}  // namespace Brinmoor
