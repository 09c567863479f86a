/*
 * Hooks the game into the events of the ads manager it derives from. Initialize subscribes
 * handlers that leave breadcrumbs, stop or resume game time and sound, and pass figures to
 * analytics; the destructor takes them off again. A request goes through the peers' prompt and
 * then to the base class, whose finish event reaches OnAdFinished for played and refused requests
 * alike.
 */
#include "game/services/model/CAdsManagerBQ.h"

#include "game/services/model/CAnalytics.h"
#include "platform/scene/Time.h"
#include "platform/services/Services.h"

namespace Brinmoor {

namespace {

void Breadcrumb(std::string_view text) {
    if (const auto& reporter = Platform::Services::Current().crashReporter)
        reporter->Breadcrumb(text);
}

/// The tooltip and the analytics name of a failed advert.
struct SFailText {
    EAdPlayResult result;
    std::string_view tooltipKey;
    std::string_view failInfo;
};

// Two results share the tooltip Ads.AdFailed but keep separate analytics names, so a silent
// provider can be told from a reported failure. Success needs no row because OnAdFinished returns
// before the search.
constexpr SFailText failTexts[] = {
    {EAdPlayResult::Closed, "Ads.Closed", "Ads.Closed"},
    {EAdPlayResult::Failed, "Ads.AdFailed", "Ads.AdFailed"},
    {EAdPlayResult::NoCallbackFired, "Ads.AdFailed", "Ads.NoCallbackFired"},
    {EAdPlayResult::NotReady, "Ads.NotReady", "Ads.NotReady"},
};

}  // namespace

CAdsManagerBQ::~CAdsManagerBQ() {
    if (!subscribed)
        return;
    OnAdFinish.RemoveListenersOf(*this);
    OnAdReady.RemoveListenersOf(*this);
    OnAdClicked.RemoveListenersOf(*this);
    OnAdOpened.RemoveListenersOf(*this);
    OnAdClosed.RemoveListenersOf(*this);
}

void CAdsManagerBQ::Initialize(IAdProvider* editorProvider) {
    CAdsManagerBase::Initialize(editorProvider);
    // The base class ignores a second call by itself; this check keeps the listeners from being
    // added again.
    if (subscribed)
        return;
    subscribed = true;
    OnAdFinish.AddListener(this, &CAdsManagerBQ::OnAdFinished);
    OnAdReady.AddListener(this, &CAdsManagerBQ::CallOnAdReady);
    OnAdClicked.AddListener(this, &CAdsManagerBQ::AdClicked);
    OnAdOpened.AddListener(this, &CAdsManagerBQ::AdOpened);
    OnAdClosed.AddListener(this, &CAdsManagerBQ::AdClosed);
}

void CAdsManagerBQ::TryPlayAd(EAdUnit unit, std::function<void(std::shared_ptr<ICustomAdData>)> onSuccessfullyFinished,
                              std::function<void(SAdFinishInfo, std::shared_ptr<ICustomAdData>)> onFailed,
                              std::shared_ptr<ICustomAdData> customAdData) {
    // The callbacks and the data move into the closure, since the prompt may complete after this
    // method has returned. The qualified call goes straight to the base class; an unqualified one
    // would land here again.
    peers->RunBeforeFirstAd(
        {this, [this, unit, success = std::move(onSuccessfullyFinished), failed = std::move(onFailed),
                data = std::move(customAdData)] { CAdsManagerBase::TryPlayAd(unit, success, failed, data); }});
}

void CAdsManagerBQ::SetActiveAdProcessing(bool state) {
    CAdsManagerBase::SetActiveAdProcessing(state);
    CAnalytics::SetActiveAdProcessing(state);
}

float CAdsManagerBQ::LastAdFinishTime() const {
    return IsAdProcessingOverlayActive() ? Platform::Time::RealNow() : lastAdFinishTime;
}

void CAdsManagerBQ::AdOpened() {
    Breadcrumb("AdOpened");
    SetPlaying(true);
}

void CAdsManagerBQ::AdClosed() {
    Breadcrumb("AdClosed");
    SetPlaying(false);
}

void CAdsManagerBQ::SetPlaying(bool playing) {
    // Fixed values, not a counter: a close followed by the finish sets the same state twice.
    Platform::Time::SetScale(playing ? 0.0f : 1.0f);
    peers->MuteAllAudio(playing);
}

void CAdsManagerBQ::CallOnAdReady(SAdReadyData data) {
    CAnalytics::SendAdReady(data.ElapsedSeconds);
}

void CAdsManagerBQ::AdClicked(std::shared_ptr<ICustomAdData> data, SAdClickData click) {
    Breadcrumb("AdClicked");
    // The cast yields null for missing data as well as for data of another type, and the click
    // then goes unreported.
    if (const auto* custom = dynamic_cast<const SCustomAdData*>(data.get()))
        CAnalytics::AdClicked(custom->AdSource, click.Revenue);
}

void CAdsManagerBQ::OnAdFinished(SAdFinishData data) {
    Breadcrumb("OnAdFinished");
    lastAdFinishTime = Platform::Time::RealNow();
    // A provider may end a request without reporting the close: the request's end gives time and sound back.
    SetPlaying(false);
    const auto* custom = dynamic_cast<const SCustomAdData*>(data.CustomData.get());
    if (data.Result.Result == EAdPlayResult::Success) {
        if (data.Unit == EAdUnit::Rewarded && custom)
            CAnalytics::FinishRewardedVideo(custom->AdSource);
        return;
    }
    // Without the game's own data there is no placement to report, and the player sees no tooltip
    // either.
    if (!custom)
        return;
    for (const SFailText& text : failTexts) {
        if (text.result != data.Result.Result)
            continue;
        peers->ShowLocalizedTooltip(text.tooltipKey);
        CAnalytics::AdsFailInfo(text.failInfo, custom->AdSource, data.Result.Info.value_or(""));
    }
}

}  // namespace Brinmoor
