/// An advert provider for trying the advert flow without any service: two fake full-screen panels whose buttons
/// complete, close or fail the advert. It plays only when it is placed in the ads manager's list of providers.
#pragma once

#include "game/services/model/CAdsManagerBase.h"

namespace Brinmoor {

/// The two panels, which the scene binds.
class IFakeAdPanels {
public:
    virtual ~IFakeAdPanels() = default;
    virtual void SetRewardedVisible(bool visible) = 0;
    virtual void SetInterstitialVisible(bool visible) = 0;
};

class CEditorAdsBehaviour final : public IAdProvider {
public:
    static constexpr auto delayedShow = std::chrono::seconds(3);

    explicit CEditorAdsBehaviour(IFakeAdPanels* panels = nullptr) : panels(panels) {}

    void Init(SAdProviderCallbacks callbacks, const std::optional<std::string>& userId) override;
    bool IsAdReady(EAdUnit) override { return true; }
    void Show(EAdUnit unit) override;
    void OnApplicationPause(bool) override {}
    void Dispose() override { onAdFinished = nullptr; }
    /// Once a frame, for a delayed panel; `gameTime` in seconds.
    void Update(double gameTime);

    void SetActiveFakeAd(bool state);
    void SetActiveFakeInterstitialAd(bool state);
    // The panels' buttons.
    void button_CompleteRewardedAdInEditor();
    void button_CloseRewardedAdInEditor();
    void button_FailAdInEditor();
    void button_CloseInterstitialAdInEditor();

    bool testNoAdCallback = false;
    bool testAdsFail = false;
    float testAdDelay = 0;

private:
    void Report(EAdPlayResult result);

    IFakeAdPanels* panels;
    std::function<void(SAdFinishInfo)> onAdFinished;
    std::function<void()> onAdOpened;
    std::function<void()> onAdClosed;
    std::optional<double> showAt;
    double now = 0;
};

}  // namespace Brinmoor
