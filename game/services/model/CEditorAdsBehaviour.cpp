/*
 * Imitates an advert's life with a panel. Show fails at once, opens the panel, or sets a time at
 * which Update opens it; a rewarded panel's button then goes through Report, which gives the
 * result and closes the panel.
 */
#include "game/services/model/CEditorAdsBehaviour.h"

namespace Brinmoor {

void CEditorAdsBehaviour::Init(SAdProviderCallbacks callbacks, const std::optional<std::string>&) {
    onAdFinished = std::move(callbacks.onAdFinished);
    onAdOpened = std::move(callbacks.onAdOpened);
    onAdClosed = std::move(callbacks.onAdClosed);
}

void CEditorAdsBehaviour::Show(EAdUnit) {
    if (testAdsFail) {
        if (onAdFinished)
            onAdFinished({EAdPlayResult::Failed, std::nullopt});
        return;
    }
    if (testAdDelay > 0)
        showAt = now + static_cast<double>(delayedShow.count());  // any positive delay waits the same
    else
        SetActiveFakeAd(true);
}

void CEditorAdsBehaviour::Update(double gameTime) {
    now = gameTime;
    if (showAt && now >= *showAt) {
        // Cleared before the opened callback, so a Show made from inside it can set a new time.
        showAt.reset();
        SetActiveFakeAd(true);
    }
}

void CEditorAdsBehaviour::SetActiveFakeAd(bool state) {
    if (panels)
        panels->SetRewardedVisible(state);
    const std::function<void()>& callback = state ? onAdOpened : onAdClosed;
    if (callback)
        callback();
}

void CEditorAdsBehaviour::SetActiveFakeInterstitialAd(bool state) {
    if (panels)
        panels->SetInterstitialVisible(state);
}

void CEditorAdsBehaviour::Report(EAdPlayResult result) {
    // The result comes before the closed callback, which still runs when testNoAdCallback
    // withholds the result.
    if (!testNoAdCallback && onAdFinished)
        onAdFinished({result, std::nullopt});
    SetActiveFakeAd(false);
}

void CEditorAdsBehaviour::button_CompleteRewardedAdInEditor() {
    Report(EAdPlayResult::Success);
}

void CEditorAdsBehaviour::button_CloseRewardedAdInEditor() {
    Report(EAdPlayResult::Closed);
}

void CEditorAdsBehaviour::button_FailAdInEditor() {
    Report(EAdPlayResult::Failed);
}

void CEditorAdsBehaviour::button_CloseInterstitialAdInEditor() {
    SetActiveFakeInterstitialAd(false);
}

}  // namespace Brinmoor
