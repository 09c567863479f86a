/// The game's ads manager: before a request plays it runs the tracking-consent prompt; while an advert is up, game
/// time stands still and the sound is off; every step goes to analytics and the crash reporter, and a rewarded advert
/// that does not pay shows the player why. Whatever way a request ends, time and sound come back with it.
#pragma once

#include "game/services/model/CAdsManagerBase.h"
#include "platform/base/Callback.h"

#include <string_view>

namespace Brinmoor {

/// The placement that asked for an advert, as analytics names it.
// clang-format off
ENUM(ERewardedVideoSource,
    None = 0, DispatcherJacob = 1, CityHallClaim = 2, DiscardContract = 3, ShopVehiclesFreeCrate = 4,
    FactorySpeedUp = 5, DailyDealFreeOffer1 = 6, BuyMaterial = 7, LuckyWheel = 8, TransportPassDoubleReward = 9,
    BuySpecialItemCityExpansions = 10, ContainerReward = 11, BuySpecialItemCityVehicleRepair = 12,
    BuySpecialItemCityWarehouseIncrease = 13, BuySpecialItemBuildingsUpgrade = 14, EventPassDoubleReward = 15,
    DiscardChallenge = 16);
// clang-format on

/// Travels with a request and comes back with each of its reports.
struct SCustomAdData final : ICustomAdData {
    explicit SCustomAdData(ERewardedVideoSource source) : AdSource(source) {}

    ERewardedVideoSource AdSource;
};

/// What the manager needs of the game around it; the root object binds it.
class IAdsManagerPeers {
public:
    virtual ~IAdsManagerPeers() = default;
    /// The tracking-consent prompt due before the first advert; `onComplete` runs once, at once when none is due.
    virtual void RunBeforeFirstAd(Platform::Action onComplete) = 0;
    virtual void ShowLocalizedTooltip(std::string_view key) = 0;
    virtual void MuteAllAudio(bool mute) = 0;
};

class CAdsManagerBQ final : public CAdsManagerBase, public Platform::Tracked {
public:
    explicit CAdsManagerBQ(IAdsManagerPeers& peers, IAdProcessingOverlay* overlay = nullptr)
        : CAdsManagerBase(overlay), peers(&peers) {}
    ~CAdsManagerBQ() override;

    void Initialize(IAdProvider* editorProvider = nullptr) override;
    void TryPlayAd(EAdUnit unit, std::function<void(std::shared_ptr<ICustomAdData>)> onSuccessfullyFinished,
                   std::function<void(SAdFinishInfo, std::shared_ptr<ICustomAdData>)> onFailed,
                   std::shared_ptr<ICustomAdData> customAdData) override;
    void SetActiveAdProcessing(bool state) override;

    /// Seconds of real time since the start at which the last request ended; now while one is being processed.
    float LastAdFinishTime() const;

private:
    void AdOpened();
    void AdClosed();
    void CallOnAdReady(SAdReadyData data);
    void AdClicked(std::shared_ptr<ICustomAdData> data, SAdClickData click);
    void OnAdFinished(SAdFinishData data);
    /// Game time and sound as an advert leaves them.
    void SetPlaying(bool playing);

    IAdsManagerPeers* peers;
    float lastAdFinishTime = 0;
    bool subscribed = false;
};

}  // namespace Brinmoor
