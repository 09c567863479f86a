/// How game code plays adverts: it takes plain callbacks, tags each request with the placement that asked for it,
/// counts a watched rewarded advert towards the watch-an-advert challenge and passes on the ready event.
///
///     ads.TryPlayAd(EAdUnit::Rewarded, {this, &CLuckyWheelMenu::Spin}, {}, ERewardedVideoSource::LuckyWheel);
#pragma once

#include "engine/base/CEvent.h"
#include "game/services/model/CAdsManagerBQ.h"
#include "platform/base/Callback.h"
#include "platform/scene/Container.h"
#include "platform/scene/Node.h"
#include "serverdata/config/ids/Ads.h"

namespace Brinmoor {

class IChallengesProgress;

class CAdsManagerFacade : public Platform::Component, public Platform::IInitializable, public Platform::IDisposable {
public:
    /// `adsManager` is the root object's, which outlives the scene.
    void Construct(IChallengesProgress& challenges, CAdsManagerBQ& adsManager);
    void Initialize() override;
    void Dispose() override;

    CAdsManagerBQ& AdsManager() const { return *ads; }
    /// Either callback may be empty.
    void TryPlayAd(EAdUnit unit, Platform::Action onSuccessfullyFinished, Platform::Action onFailed,
                   ERewardedVideoSource adSource);
    float LastAdFinishTime() const { return ads->LastAdFinishTime(); }
    /// The label of the advert buttons of the requirement rows.
    static ERewardedVideoSource GetRewardedVideoSourceFromAdType(ServerData::EAdType adType);

    OrvelEngine::CEvent<SAdReadyData> OnAdReady;

private:
    void OnAdReadyCallback(SAdReadyData data) { OnAdReady.Invoke(data); }
    void OnRewardedFinished(SAdFinishData data);

    COMPONENT(CAdsManagerFacade, Platform::Component)

    IChallengesProgress* challengesManager = nullptr;
    CAdsManagerBQ* ads = nullptr;
    /// Until the facade is disposed. An advert may outlast the run that asked for it: a restart disposes the facade
    /// and drops the player data while the card is still up, and the requester's callbacks would reach both.
    std::shared_ptr<bool> running = std::make_shared<bool>(true);
};

}  // namespace Brinmoor
