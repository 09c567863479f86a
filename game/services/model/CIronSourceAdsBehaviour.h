/// The advert provider over the ad-mediation service: it starts the service with the app key of the running platform,
/// shows rewarded videos and interstitials, and turns the service's events into the ads manager's reports. A click
/// carries the revenue of the impression being shown.
#pragma once

#include "game/services/model/CAdsManagerBase.h"
#include "platform/services/Services.h"

namespace Brinmoor {

class CIronSourceAdsBehaviour : public IAdProvider {
public:
    CIronSourceAdsBehaviour(std::string googleId, std::string iosId)
        : googleId(std::move(googleId)), iosId(std::move(iosId)) {}

    std::string AppKey() const;

    void Init(SAdProviderCallbacks callbacks, const std::optional<std::string>& userId) override;
    bool IsAdReady(EAdUnit unit) override;
    /// Throws `std::out_of_range` for a unit that is neither kind.
    void Show(EAdUnit unit) override;
    /// Once the service has started, hands it the pause state.
    void OnApplicationPause(bool pauseStatus) override;
    void Dispose() override;
    double GetLastAdRevenue();

    /// Logs the impression to the app-analytics service under its four names.
    virtual void ImpressionDataReadyEvent(const Platform::AdvertService::Impression& impression);

private:
    std::string googleId;
    std::string iosId;
    SAdProviderCallbacks callbacks;
    std::mutex mutex;
    std::optional<Platform::AdvertService::Impression> lastImpressionData;
    std::atomic<bool> isInitialized = false;
};

/// The game's provider, which also reports each impression's revenue to attribution and to the analytics facade.
class CIronSourceAdsBehaviourBQ final : public CIronSourceAdsBehaviour {
public:
    using CIronSourceAdsBehaviour::CIronSourceAdsBehaviour;

    void ImpressionDataReadyEvent(const Platform::AdvertService::Impression& impression) override;
};

}  // namespace Brinmoor
