/// The watch-an-advert button of many menus. It ties one advert placement to the player's allowance for it: it shows
/// the cooldown, greys itself out while no advert can be watched, plays the advert through the facade and, when it
/// paid, marks the placement used and calls its owner. A click runs at most once at a time.
///
///     adButton->Init(ads, EAdType::DispatcherJacob, ERewardedVideoSource::DispatcherJacob, facade, EAdUnit::Rewarded,
///                    {this, &CJacobOffer::Grant}, {}, true);
#pragma once

#include "game/services/model/CAdsManagerBQ.h"
#include "platform/base/Callback.h"
#include "platform/scene/Node.h"
#include "platform/scene/Routine.h"
#include "serverdata/config/ids/Ads.h"

#include <functional>
#include <optional>

namespace Platform {
class Button;
class Image;
class Material;
class RectTransform;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CAdsManagerFacade;
class CPlayerDataAdsManager;
struct CRemainingAds;

class CAdButton : public Platform::Component {
public:
    /// A click within this many seconds of the owner's end time is refused.
    static constexpr int64_t thresholdForDeactivation = 60;

    /// A one-shot action before the click proper, which follows it after `Delay` seconds of game time.
    struct CActionWithDelayBeforeClick {
        Platform::Action Action;
        float Delay = 0;
    };

    void Init(CPlayerDataAdsManager& adsData, ServerData::EAdType type, ERewardedVideoSource source,
              CAdsManagerFacade& facade, EAdUnit unit, Platform::Action onSuccess, Platform::Action onFailed,
              bool markAdUsed);
    void ChangeAdType(ServerData::EAdType type, ERewardedVideoSource source);
    /// The next click grants the reward without an advert.
    void SetNextAdFree(bool state);
    void SetActionWithDelayBeforeClick(Platform::Action action, float delay);
    /// Asked before anything else on a click; false refuses it.
    void SetOnClickCallback(std::function<bool()> gate) { onClick = std::move(gate); }
    /// Server seconds at which the owner's timer ends; 0 for none.
    void SetCompletionTimeToBlockClickBeforeTimeEnds(int64_t time) { completionTime = time; }
    /// Shown only with a placement.
    void SetActiveObject(bool state);
    void SetInteractable(bool state);
    void ShowFreeText(bool state);

    bool isUsable() const;
    bool IsGrey() const { return isGrayScaleMaterialSet; }
    bool IsDeactivated() const { return deactivated; }
    bool ActionInProgress() const { return buttonActionInProgress; }
    ServerData::EAdType AdType() const { return adType; }
    Platform::RectTransform& Rect() const;

    /// The button's click, also for a test that has no pointer.
    void OnClick();

private:
    void OnUpdate() override;
    void OnDestroy() override;
    void Refresh();
    void ClickProper();
    Platform::Routine ClickAfter(float delay);
    void OnAdSucceeded();
    void OnAdFailed();
    void SetGrey(bool state);
    void LookUpRecord();
    int64_t Now() const;

    Platform::Ref<Platform::Button> button;
    Platform::Ref<Platform::Image> bgImage;
    Platform::OptionalRef<Platform::Image> adIconImage;
    Platform::OptionalRef<Platform::Text> duration;
    Platform::OptionalRef<Platform::Node> freeText;
    /// The grey look; the kit's own grey when unset.
    std::shared_ptr<Platform::Material> grayScaleMaterial;
    COMPONENT(CAdButton, Platform::Component, button, bgImage, adIconImage, duration, freeText, grayScaleMaterial)

    ServerData::EAdType adType = ServerData::EAdType::None;
    ERewardedVideoSource rewardedVideoSource = ERewardedVideoSource::None;
    EAdUnit adUnit = EAdUnit::Rewarded;
    Platform::Action onAdSuccess;
    Platform::Action onAdFailed;
    bool setMarkAdUsed = false;
    bool isGrayScaleMaterialSet = false;
    bool isFreeTextSet = false;
    bool nextAdIsFree = false;
    bool deactivated = false;
    int64_t completionTime = 0;
    bool buttonActionInProgress = false;
    std::function<bool()> onClick;
    std::optional<CActionWithDelayBeforeClick> actionWithDelayBeforeClick;
    CAdsManagerFacade* adsManager = nullptr;
    CPlayerDataAdsManager* playerDataAdsManager = nullptr;
    CRemainingAds* remainingAds = nullptr;
};

}  // namespace Brinmoor
