/*
 * Works as a per-frame poll plus a click chain. OnUpdate compares the placement's record and the
 * owner's end time with the current time and picks the countdown, the refusal or the ready face. A
 * click passes the owner's gate, the end-time check and the in-progress flag before ClickProper
 * grants a free reward, asks the facade for an advert or reports that none is left. The facade
 * answers through OnAdSucceeded or OnAdFailed, which release the flag. Init has to run first,
 * because it supplies the managers and callbacks.
 */
#include "game/ui/ads/CAdButton.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "game/core/model/CPlayerDataAds.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/scene/CBaseGame.h"
#include "game/ui/ads/CAdsManagerFacade.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiMaterials.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticAds.h"

namespace Brinmoor {

DEFINE_COMPONENT(CAdButton)

namespace {

/// The root object's audio, when there is one: a menu in a test has none.
CAudioController* Audio() {
    return CBaseGame::IsNull() ? nullptr : &CBaseGame::Instance()->AudioController();
}

void PlayClick(bool accepted) {
    if (CAudioController* audio = Audio())
        accepted ? audio->PlayClipOnButtonClick() : audio->PlayClipOnFailedButtonClick();
}

}  // namespace

void CAdButton::Init(CPlayerDataAdsManager& adsData, ServerData::EAdType type, ERewardedVideoSource source,
                     CAdsManagerFacade& facade, EAdUnit unit, Platform::Action onSuccess, Platform::Action onFailed,
                     bool markAdUsed) {
    button->Clicked.Add(this, &CAdButton::OnClick);
    playerDataAdsManager = &adsData;
    adType = type;
    rewardedVideoSource = source;
    adsManager = &facade;
    adUnit = unit;
    onAdSuccess = std::move(onSuccess);
    onAdFailed = std::move(onFailed);
    setMarkAdUsed = markAdUsed;
    LookUpRecord();
    isGrayScaleMaterialSet = false;
    // The flag was just reset to false so that this call cannot return early: the material is
    // really applied, and the button stays grey until the first Refresh.
    SetGrey(true);
    // The normal face: the countdown and the icon, no free label.
    isFreeTextSet = true;
    // With the flag set to the opposite value, ShowFreeText does its work instead of returning
    // early, whatever state the scene left the nodes in.
    ShowFreeText(false);
    nextAdIsFree = false;
}

// Without a record the placement counts as not usable, so the button is grey unless the next
// advert is free.
void CAdButton::LookUpRecord() {
    remainingAds = adType == ServerData::EAdType::None ? nullptr : playerDataAdsManager->Get(adType);
}

// The cached record belongs to the old type, so it has to be looked up again after a change.
void CAdButton::ChangeAdType(ServerData::EAdType type, ERewardedVideoSource source) {
    if (type == adType && source == rewardedVideoSource)
        return;
    adType = type;
    rewardedVideoSource = source;
    LookUpRecord();
}

void CAdButton::SetNextAdFree(bool state) {
    nextAdIsFree = state;
    ShowFreeText(state);
}

void CAdButton::SetActionWithDelayBeforeClick(Platform::Action action, float delay) {
    actionWithDelayBeforeClick = CActionWithDelayBeforeClick{std::move(action), delay};
}

void CAdButton::SetActiveObject(bool state) {
    Owner().SetActive(state && adType != ServerData::EAdType::None);
}

void CAdButton::SetInteractable(bool state) {
    button->SetInteractable(state);
}

void CAdButton::ShowFreeText(bool state) {
    if (isFreeTextSet == state)
        return;
    isFreeTextSet = state;
    if (duration)
        duration->Owner().SetActive(!state);
    if (adIconImage)
        adIconImage->Owner().SetActive(!state);
    if (freeText)
        freeText->SetActive(state);
}

bool CAdButton::isUsable() const {
    return remainingAds && remainingAds->IsUsable(Now());
}

Platform::RectTransform& CAdButton::Rect() const {
    return Platform::RectTransform::Of(Owner());
}

// Before Init there is no manager to give the time, and the result is 0.
int64_t CAdButton::Now() const {
    return playerDataAdsManager ? playerDataAdsManager->Now() : 0;
}

void CAdButton::OnUpdate() {
    if (playerDataAdsManager)
        Refresh();
}

// Runs each frame, so the setters it calls return early when nothing changes. A free advert skips
// both time checks.
void CAdButton::Refresh() {
    const int64_t now = Now();
    if (!nextAdIsFree) {
        const int64_t nextUse = remainingAds ? remainingAds->NextUseTime.LocalValue : 0;
        if (remainingAds && !remainingAds->IsUsable(now) && nextUse > now) {
            if (duration)
                duration->SetText(OrvelEngine::SOrvelTimeSpan(nextUse - now).GetTime());
            ShowFreeText(false);
            // Needed although ShowFreeText can show the countdown too: when the free label is
            // already off, that call returns early, and an earlier frame may have hidden the
            // countdown.
            if (duration)
                duration->Owner().SetActive(true);
            SetGrey(true);
            return;
        }
        if (now < completionTime) {
            // With an end time of 1000, the button still works at 939 and is refused from 940 to
            // 999. From 1000 on the outer test fails and the block is lifted. An end time of 0
            // therefore blocks nothing.
            deactivated = now + thresholdForDeactivation >= completionTime;
            if (deactivated) {
                ShowFreeText(false);
                if (duration)
                    duration->Owner().SetActive(false);
                SetGrey(true);
                return;
            }
        } else {
            deactivated = false;
        }
    }
    if (duration)
        duration->Owner().SetActive(false);
    SetGrey(!(nextAdIsFree || isUsable()));
}

void CAdButton::SetGrey(bool state) {
    if (state == isGrayScaleMaterialSet)
        return;
    // The grey material is fetched once and kept; a null material takes the grey off again.
    isGrayScaleMaterialSet = state;
    if (state && !grayScaleMaterial)
        grayScaleMaterial = Platform::UiMaterials::Grey();
    const std::shared_ptr<Platform::Material> material = state ? grayScaleMaterial : nullptr;
    bgImage->SetMaterial(material);
    if (adIconImage)
        adIconImage->SetMaterial(material);
}

void CAdButton::OnClick() {
    if (onClick && !onClick()) {
        PlayClick(false);
        return;
    }
    PlayClick(isUsable() || nextAdIsFree);
    if (deactivated) {
        CUiSimpleTooltip::ShowMain("Ads.EndsSoon");
        return;
    }
    // Set while a delayed action or an advert is pending; further clicks then start nothing.
    if (buttonActionInProgress)
        return;
    buttonActionInProgress = true;
    if (!actionWithDelayBeforeClick) {
        ClickProper();
        return;
    }
    // The member is emptied before the action runs, so the action can itself set another one for
    // the next click.
    const CActionWithDelayBeforeClick delayed = *std::exchange(actionWithDelayBeforeClick, std::nullopt);
    delayed.Action();
    Start(ClickAfter(delayed.Delay));
}

Platform::Routine CAdButton::ClickAfter(float delay) {
    co_await Platform::WaitSeconds(delay);
    ClickProper();
}

// Usability is read here and not carried over from OnClick, so a placement that ran out during the
// delay ends in the depleted branch.
void CAdButton::ClickProper() {
    if (nextAdIsFree) {
        // Cleared before the callback, so the owner can grant another free advert from inside it.
        nextAdIsFree = false;
        ShowFreeText(false);
        onAdSuccess();
        buttonActionInProgress = false;
        return;
    }
    if (isUsable()) {
        // The in-progress flag stays set on this path until the facade calls back.
        adsManager->TryPlayAd(adUnit, {this, &CAdButton::OnAdSucceeded}, {this, &CAdButton::OnAdFailed},
                              rewardedVideoSource);
        return;
    }
    CUiSimpleTooltip::ShowMain("Ads.Depleted");
    buttonActionInProgress = false;
    onAdFailed();
}

// The placement is marked before the owner is called, so the owner already sees the new cooldown.
// A type without a config is not marked.
void CAdButton::OnAdSucceeded() {
    if (setMarkAdUsed && remainingAds)
        if (const ServerData::CAdConfig* config = ServerData::CConfigStatic::Ads()[adType])
            remainingAds->MarkUsed(config->delayBetweenAdsInSecs, Now());
    buttonActionInProgress = false;
    onAdSuccess();
}

void CAdButton::OnAdFailed() {
    buttonActionInProgress = false;
    onAdFailed();
}

void CAdButton::OnDestroy() {
    if (button)
        button->Clicked.Remove({this, &CAdButton::OnClick});
}

}  // namespace Brinmoor
