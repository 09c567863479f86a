/*
 * Runs a discard offer with two faces, free and waiting, from one stored copy of the caller's
 * data. Set fixes the end time on the server clock and paints; OnUpdate measures what is left and
 * turns the data free once the end has passed. A discard that goes through hands the means of
 * payment to Answer and then queues the close. Construct has to come before Init, which passes the
 * managers on to the ad button, and Set before the paid handlers, which read the data.
 */
#include "game/ui/overlays/CSkipMenu.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "engine/core/CExtension.h"
#include "engine/ui/CTranslation.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/ads/CAdButton.h"
#include "game/ui/overlays/CButtonParts.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "game/ui/widgets/CUiPriceDisplay.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "serverdata/protocol/ITimeProvider.h"

namespace Brinmoor {

DEFINE_COMPONENT(CSkipMenu)

namespace {

using OrvelEngine::TextOrKey;

void PlayPaidSounds() {
    if (CBaseGame::IsNull())
        return;
    CAudioController& audio = CBaseGame::Instance()->AudioController();
    audio.PlayClipOnShopExchange();
    audio.PlayClipOnSpeedUp();
}

}  // namespace

void CSkipMenu::Construct(CMenuManagerGlobal& menus, CPlayerDataCurrencyManager& currencies,
                          CPlayerDataAdsManager& adsData, CAdsManagerFacade& ads,
                          const ServerData::ITimeProvider& clock) {
    menuManagerGlobal = &menus;
    currencyManager = &currencies;
    adsManager = &adsData;
    adsManagerFacade = &ads;
    serverTime = &clock;
}

OrvelEngine::CMenuBase& CSkipMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    if (closeButton)
        CButtonDebugger::OnClickAddListener(*closeButton, {this, &CSkipMenu::QueuCloseThisMenu});
    if (cancelButton)
        CButtonDebugger::OnClickAddListener(*cancelButton, {this, &CSkipMenu::QueuCloseThisMenu});
    CButtonDebugger::OnClickAddListener(*confirmButton, {this, &CSkipMenu::OnFreeDiscard});
    freeDiscardText.Init();
    upperText.Init();
    bottomText.Init();
    durationText.Init();
    hcButton->Init({this, &CSkipMenu::OnHcDiscard});
    adButton->Init(*adsManager, ServerData::EAdType::None, ERewardedVideoSource::None, *adsManagerFacade,
                   EAdUnit::Rewarded, {this, &CSkipMenu::OnAdDiscard}, nullptr, true);
    // The check shows the too-late tooltip itself when it answers false.
    adButton->SetOnClickCallback([this] { return CanShowAd(); });
    return CMenuQuentaBase::Init(owner);
}

int CSkipMenu::GetMenuId() const {
    return int(EGlobalMenuId::SkipMenu);
}

void CSkipMenu::Set(SSkipMenuInputData data, Platform::Callback<SSkipMenuResult> onSkipDone) {
    onConfirm = std::move(onSkipDone);
    // An absolute end: with the clock at 1000 and a wait of 60 it is 1060. What is left is always
    // a difference from the clock, so skipped or slow frames cause no drift.
    totalEndTime = serverTime->GetTime() + data.TimeNeededForFreeDiscard;
    inputData = std::move(data);
    Repaint();
}

int64_t CSkipMenu::RemainingTime() const {
    return totalEndTime - serverTime->GetTime();
}

void CSkipMenu::Repaint() {
    if (titleLabel)
        titleLabel->SetText(TextOrKey(inputData->TitleLanguageKey));
    if (confirmLabel)
        confirmLabel->SetText(TextOrKey(inputData->ConfirmLanguageKey));
    const bool free = inputData->IsDiscardFree;
    // Only the texts of the face about to show are filled; the other is hidden below and may keep
    // older ones.
    if (free) {
        freeDiscardText.SetValue(TextOrKey(inputData->FreeDiscardLanguageKey));
    } else {
        upperText.SetValue(TextOrKey(inputData->NonFreeDiscardLanguageKey));
        adButton->ChangeAdType(inputData->AdType, inputData->RewardedVideoSource);
        hcPriceDisplay->SetPrice(ServerData::ECurrency::HardCurrency, inputData->DiscardPriceInHc);
        // MenuCloseStart takes this registration back.
        hcPriceDisplay->RegisterRefresh();
    }
    OrvelEngine::CExtension::SetEnableCanvas(*freeDiscardCanvasGroup, free);
    OrvelEngine::CExtension::SetEnableCanvas(*waitingForFreeDiscardCanvasGroup, !free);
}

void CSkipMenu::OnUpdate() {
    // Only the wait counts down.
    if (!inputData || inputData->IsDiscardFree)
        return;
    const int64_t remaining = RemainingTime();
    // Strictly below zero, so at exactly 0 the countdown still stands. The data must turn free
    // before Repaint, which picks the face by it; the test at the top then keeps this branch from
    // running again.
    if (remaining < 0) {
        inputData->SetDiscardFree();
        Repaint();
        return;
    }
    durationText.SetValue(OrvelEngine::SOrvelTimeSpan(remaining, OrvelEngine::SOrvelTimeSpan::DefaultFormatTwoParts));
}

bool CSkipMenu::TryShowSpeedupNotPossible() const {
    // With the limit at 2, a remaining 3 lets the payment go on, while 2, 1, 0 or a passed end
    // shows the tooltip and refuses.
    if (RemainingTime() > tooLateSeconds)
        return false;
    CUiSimpleTooltip::ShowMain("ConfirmHardCurrency.SpeedupTooLate");
    return true;
}

void CSkipMenu::Answer(SSkipMenuResult result) {
    // The member is emptied before the call, so a callback that calls Set again keeps its new
    // answer. With nothing stored, the result is dropped silently.
    if (Platform::Callback<SSkipMenuResult> answer = std::exchange(onConfirm, nullptr))
        answer(result);
}

void CSkipMenu::OnFreeDiscard() {
    Answer({.AdUsed = false, .HcUsed = false});
    QueuCloseThisMenu();
}

void CSkipMenu::OnHcDiscard() {
    if (TryShowSpeedupNotPossible())
        return;
    const int32_t price = inputData->DiscardPriceInHc;
    // Too little currency gives no answer and queues no close, so the callback stays pending and
    // the player can tap again after an exchange. The balance is only checked here; paying is left
    // to the caller.
    if (!currencyManager->HaveCurrency({ServerData::ECurrency::HardCurrency, price})) {
        menuManagerGlobal->OpenCurrencyExchangeMenu(ServerData::ECurrency::HardCurrency, price, false);
        return;
    }
    // The particle source points at this menu's own button, so the caller may use it only while
    // the menu exists.
    Answer({.AdUsed = false,
            .HcUsed = true,
            .HcParticleSource = &Platform::RectTransform::Of(hcButton->Button().Owner())});
    PlayPaidSounds();
    QueuCloseThisMenu();
}

bool CSkipMenu::CanShowAd() {
    return !TryShowSpeedupNotPossible();
}

void CSkipMenu::OnAdDiscard() {
    // Lateness is not tested again here: an advert that ends after the limit still gets its
    // answer.
    Answer({.AdUsed = true, .HcUsed = false});
    PlayPaidSounds();
    QueuCloseThisMenu();
}

void CSkipMenu::MenuCloseStart() {
    CMenuQuentaBase::MenuCloseStart();
    hcPriceDisplay->UnregisterRefresh();
    // Closing without a discard drops the callback, so the caller hears nothing of a cancel. This
    // is also why the handlers answer before they queue the close.
    onConfirm = nullptr;
}

void CSkipMenu::OnDestroy() {
    CMenuQuentaBase::OnDestroy();
    onConfirm = nullptr;
    if (closeButton)
        CButtonDebugger::OnClickRemoveListener(*closeButton, {this, &CSkipMenu::QueuCloseThisMenu});
    if (cancelButton)
        CButtonDebugger::OnClickRemoveListener(*cancelButton, {this, &CSkipMenu::QueuCloseThisMenu});
    if (confirmButton)
        CButtonDebugger::OnClickRemoveListener(*confirmButton, {this, &CSkipMenu::OnFreeDiscard});
}

}  // namespace Brinmoor
