/*
 * Passes advert requests on to the shared adverts manager and relays its events while the scene
 * runs. Construct supplies the managers, Initialize subscribes to the events and Dispose undoes
 * both the relay and the subscriptions. Each request carries a share of one flag that Dispose
 * clears, so an answer that comes later is dropped.
 */
#include "game/ui/ads/CAdsManagerFacade.h"

#include "game/core/base/CObjectList.h"
#include "game/core/model/IPlayerDataPeers.h"
#include "platform/scene/ComponentType.h"
#include "platform/services/Services.h"

#include <fmt/format.h>

namespace Brinmoor {

DEFINE_COMPONENT(CAdsManagerFacade)

SCENE_OBJECT(Base, CAdsManagerFacade);

void CAdsManagerFacade::Construct(IChallengesProgress& challenges, CAdsManagerBQ& adsManager) {
    challengesManager = &challenges;
    ads = &adsManager;
}

void CAdsManagerFacade::Initialize() {
    ads->OnAdReady.AddListener(this, &CAdsManagerFacade::OnAdReadyCallback);
    ads->OnAdFinish.AddListener(this, &CAdsManagerFacade::OnRewardedFinished);
}

void CAdsManagerFacade::Dispose() {
    *running = false;
    OnAdReady.RemoveAllListeners();
    // A facade that was never constructed listens to nothing.
    if (!ads)
        return;
    ads->OnAdReady.RemoveListener(this, &CAdsManagerFacade::OnAdReadyCallback);
    ads->OnAdFinish.RemoveListener(this, &CAdsManagerFacade::OnRewardedFinished);
}

void CAdsManagerFacade::TryPlayAd(EAdUnit unit, Platform::Action onSuccessfullyFinished, Platform::Action onFailed,
                                  ERewardedVideoSource adSource) {
    if (const auto& reporter = Platform::Services::Current().crashReporter)
        reporter->Breadcrumb(fmt::format("Try play ad - {0}", Platform::EnumName(adSource)));
    // The lambdas capture the shared flag and not the facade, so they can still test it after the
    // facade is destroyed. The placement travels with the request as custom data.
    ads->TryPlayAd(
        unit,
        [success = std::move(onSuccessfullyFinished), running = running](std::shared_ptr<ICustomAdData>) {
            if (*running)
                success();
        },
        [failed = std::move(onFailed), running = running](SAdFinishInfo, std::shared_ptr<ICustomAdData>) {
            if (*running)
                failed();
        },
        std::make_shared<SCustomAdData>(adSource));
}

// Types outside these four have no label here and give None.
ERewardedVideoSource CAdsManagerFacade::GetRewardedVideoSourceFromAdType(ServerData::EAdType adType) {
    using ServerData::EAdType;
    switch (adType) {
    case EAdType::BuySpecialItemCityExpansions: return ERewardedVideoSource::BuySpecialItemCityExpansions;
    case EAdType::BuySpecialItemVehicleRepair: return ERewardedVideoSource::BuySpecialItemCityVehicleRepair;
    case EAdType::BuySpecialItemWarehouseIncrease: return ERewardedVideoSource::BuySpecialItemCityWarehouseIncrease;
    case EAdType::BuySpecialItemBuildingsUpgrade: return ERewardedVideoSource::BuySpecialItemBuildingsUpgrade;
    default: return ERewardedVideoSource::None;
    }
}

// Driven by the manager's finish event, not by the callbacks given to TryPlayAd, so the challenge
// counts even when the requester passed an empty callback. A failed advert or one of another unit
// adds nothing.
void CAdsManagerFacade::OnRewardedFinished(SAdFinishData data) {
    if (data.Result.Result == EAdPlayResult::Success && data.Unit == EAdUnit::Rewarded && challengesManager)
        challengesManager->AddChallengeProgress(ServerData::EChallengeId::WatchAd, 1);
}

}  // namespace Brinmoor
