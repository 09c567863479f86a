/*
 * Runs the menu in front of the crate wheel, from showing the price to starting the opening and
 * speeding it up. InitData resets the menu for a visit and picks how the crate is claimed; a press
 * on the claim button then goes through an ad, a free claim or a confirmed payment, which meet in
 * StartCrateOpening. There the manager is told to buy, the buttons fade out, and the speed-up
 * appears once the reward is ready. The flag isProcessing joins these steps: it blocks further
 * presses until the claim fails or is declined, or new data arrives.
 */
#include "game/crates/ui/CMenuWheelBase.h"

#include "engine/core/CExtension.h"
#include "engine/core/tweens/CTweener.h"
#include "engine/render/CUiSheetParticleModule.h"
#include "engine/ui/CTranslation.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/crates/model/CGameModeDataCrateOpening.h"
#include "game/crates/scene/CCrateOpeningManager.h"
#include "game/crates/scene/CCrateOpeningWheelBase.h"
#include "game/crates/ui/CMenuManagerCrateOpening.h"
#include "game/services/model/CAnalytics.h"
#include "game/ui/ads/CAdsManagerFacade.h"
#include "game/ui/effects/CParticlesManager.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/tutorial/CHintButton.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "game/ui/widgets/CMultiImage.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;

namespace {

/// While the tutorial is at most here, a claim is one of the first steps the analytics follow.
constexpr ETutorialState firstClaimState = ETutorialState::LevelClaimed;

using OrvelEngine::TextOrKey;

}  // namespace

// The menu stores plain pointers and owns none of these objects, so they must outlive it. Those
// that come as pointers may be null; the ads facade and the main menu are tested before this class
// uses them.
void CMenuWheelBase::Construct(CCrateOpeningManager& manager, CPlayerDataCurrencyManager& currencies,
                               CPlayerDataAdsManager* adsData, CAdsManagerFacade* ads, CMenuManagerGlobal* globalMenus,
                               CMainMenu* pMainMenu, CPlayerDataVehiclesManager& vehicles,
                               CPlayerDataProgressManager& progress, CMenuManagerCrateOpening& menus,
                               CInputController* input, CCameraController* camera, CPlayerDataPityGatchaManager& pity,
                               CPlayerDataWeekendMiniEventManager* weekendMiniEvents) {
    crateOpeningManager = &manager;
    currencyManager = &currencies;
    adsManager = adsData;
    adsManagerFacade = ads;
    menuManagerGlobal = globalMenus;
    mainMenu = pMainMenu;
    vehiclesManager = &vehicles;
    progressManager = &progress;
    menuManager = &menus;
    inputController = input;
    cameraController = camera;
    pityGatchaManager = &pity;
    weekendMiniEventManager = weekendMiniEvents;
}

OrvelEngine::CMenuBase& CMenuWheelBase::Init(OrvelEngine::CMenuManagerBase& owner) {
    claimCanvas->Init();
    // The rarity display is optional and is found among the children even while it is inactive;
    // without one the rarities are left out.
    rarityManager = Owner().GetInChildren<ICrateOpeningRarityDisplay>(Search::IncludeInactive);
    if (rarityManager)
        rarityManager->Init(*this);
    confirm->Init(*this);
    currencyDisplay->Init(menuManagerGlobal, mainMenu, *currencyManager);
    // The listeners are added once in Init and removed in OnDestroy, so closing and reopening the
    // menu keeps them.
    RegisterEvents();
    for (const Ref<CMultiImage>& icon : currencyIcons)
        icon->Init();
    if (buttonInfo) {
        buttonInfo->Init();
        buttonInfo->AddListener({this, &CMenuWheelBase::OnInfoButtonClick});
    }
    OrvelEngine::CExtension::SetEnableCanvas(*speedUpCanvas, false);
    return CMenuQuentaBase::Init(owner);
}

void CMenuWheelBase::InitData(std::shared_ptr<CGameModeDataCrateOpening> data) {
    requestData = std::move(data);
    // After an opening has started, or a cancel, this is where the menu becomes responsive again.
    isProcessing = false;
    isSpeedUp = false;
    // An ad outranks a price, and a price outranks free: a request that is for an ad and also
    // carries a price of 50 is claimed by the ad. No request at all counts as free.
    const std::shared_ptr<CCrateOpeningRequest> request = requestData ? requestData->Request() : nullptr;
    if (request && request->ForAd)
        SetClaimType(ECrateOpeningClaimType::Ad);
    else if (request && request->Price.Id != ECurrency::None)
        SetClaimType(ECrateOpeningClaimType::Currency);
    else
        SetClaimType(ECrateOpeningClaimType::Free);
    // Running fades are killed before the canvases are set: one left alive would go on changing
    // the alpha, and its end would set the canvas once more.
    speedUpTween.Kill();
    speedUpShown = false;
    OrvelEngine::CExtension::SetEnableCanvas(*speedUpCanvas, false);
    for (const Tween& tween : buttonTweens)
        tween.Kill();
    buttonTweens.clear();
    if (!requestData)
        return;
    UpdateGraphics(*requestData);
    const bool available = requestData->AvailableLabelEnabled;
    OrvelEngine::CExtension::SetActiveObject(availableLabel->Owner(), available);
    OrvelEngine::CExtension::SetEnableCanvas(*availableCanvasGroup, available);
    if (available)
        availableLabel->SetText(
            fmt::format("{}: {}", TextOrKey("Generic.Available"), requestData->AvailableRequests()));
    // The turntable named its item in front before this menu was open: the menu shows it from its first frame.
    if (CCrateOpeningWheelBase* const wheel = crateOpeningManager ? crateOpeningManager->ActiveWheel() : nullptr)
        wheel->ShowMiddleItemInMenu();
}

void CMenuWheelBase::SetClaimType(ECrateOpeningClaimType type) {
    claimType = type;
    claimCanvas->SetType(type);
}

void CMenuWheelBase::UpdateGraphics(const CGameModeDataCrateOpening& data) {
    // A visit that only shows its vehicle has nothing to claim here, but may always be left.
    for (size_t i = 0; i < buttonCanvases.size() && i < 2; ++i) {
        // Canvas 0 holds the back button and canvas 1 the claim button. With ShowcaseOnly set, the
        // first is shown whatever BackButtonWheelEnabled says and the second is hidden.
        const bool shown = i == 0 ? data.BackButtonWheelEnabled || data.ShowcaseOnly : !data.ShowcaseOnly;
        buttonCanvases[i]->SetAlpha(shown ? 1 : 0);
        OrvelEngine::CExtension::SetEnableCanvas(*buttonCanvases[i], shown);
    }
    const std::shared_ptr<CConfigCrate> crate = GetCrateConfig(data.RewardId);
    const std::shared_ptr<Sprite> icon = crate ? crate->CrateIcon() : nullptr;
    crateIcon->SetSprite(icon);
    // Without a sprite the image is switched off, so that no blank picture is drawn.
    crateIcon->SetEnabled(icon != nullptr);

    const std::shared_ptr<CCrateOpeningRequest> request = data.Request();
    // The asked price is taken from the request again, which also undoes a switch to hard currency
    // made by an earlier claim press.
    productCurrency = request ? request->Price : SCurrency();
    currencyDisplay->UpdateCurrencyType(productCurrency.Id);
    if (rarityManager)
        rarityManager->SetRewardRarities(data.RewardId);
    UpdateCurrencyGraphics(productCurrency);
}

void CMenuWheelBase::UpdateCurrencyGraphics(SCurrency price) {
    const bool priced = price.Id != ECurrency::None;
    OrvelEngine::CExtension::SetEnableCanvas(*playerCurrencyCanvasGroup, priced);
    // The icons are set from the currency's number less one, so a visit without a price must not
    // reach them; its canvas is hidden instead.
    if (priced)
        for (const Ref<CMultiImage>& icon : currencyIcons)
            icon->SetImage(int(price.Id) - 1);

    // A player short of the asked price is shown the same crate's price in hard currency, where the visit has one.
    SCurrency shown = price;
    // For a price of 5 keys with 3 owned and a hard-currency request of 80, the label reads 80 and
    // the second icon changes, while the first keeps showing the keys.
    if (priced && Owned(price.Id) < price.Value && requestData && requestData->RequestHardCurrency) {
        shown = requestData->RequestHardCurrency->Price;
        if (currencyIcons.size() > 1)
            currencyIcons[1]->SetImage(int(shown.Id) - 1);
    }
    shownPrice = shown;
    rewardCurrencyText->SetText(fmt::format("{}", shown.Value));

    // The player is measured against the price shown, not the one asked: in that example 100 hard
    // currency is enough and 50 is short.
    const bool shortOfShown = shown.Id != ECurrency::None && Owned(shown.Id) < shown.Value;
    // The claim button is animated just while the shown price can be paid. An animation that
    // already runs is left alone, so a refresh does not restart it.
    if (shortOfShown) {
        if (claimButtonTween)
            claimButtonTween->Stop();
    } else if (claimButtonTween && !claimButtonTween->IsTweening()) {
        claimButtonTween->Tween();
    }
    priceLook.Show(*rewardCurrencyText, shortOfShown, CResources::Instance());
    // In the tutorial a price in hard currency cannot be claimed. This has to follow the loop in
    // UpdateGraphics, which enables the same canvas.
    if (shown.Id == ECurrency::HardCurrency && crateOpeningManager->IsTutorial && buttonCanvases.size() > 1)
        OrvelEngine::CExtension::SetEnableCanvas(*buttonCanvases[1], false);
}

void CMenuWheelBase::OnClaimButtonClick() {
    if (isProcessing)
        return;
    // Set before the claim starts, since a claim that fails at once clears it again, and setting
    // it afterwards would leave the menu stuck.
    isProcessing = true;
    switch (claimType) {
    case ECrateOpeningClaimType::Ad: ProcessClaimAd(); break;
    case ECrateOpeningClaimType::Free: ProcessClaimFree(); break;
    case ECrateOpeningClaimType::Currency: ProcessClaimCurrency(); break;
    case ECrateOpeningClaimType::None: break;  // busy until the next crate's data
    }
    // The comparison relies on the order of the tutorial's states and includes LevelClaimed
    // itself. The press is reported even when the claim was refused for lack of currency.
    if (progressManager->TutorialState() <= firstClaimState)
        CAnalytics::FirstTimeGameProgress(EFirstTimeGameProgress::ClickOpenCrate);
}

void CMenuWheelBase::ProcessClaimCurrency() {
    // With 3 of 5 keys and a hard-currency request of 80, productCurrency becomes 80 hard
    // currency, and the check, the confirmation and the exchange below all work with that.
    if (Owned(productCurrency.Id) < productCurrency.Value && requestData && requestData->RequestHardCurrency)
        productCurrency = requestData->RequestHardCurrency->Price;  // as the manager buys it
    if (Owned(productCurrency.Id) >= productCurrency.Value) {
        PlaySound(false);
        // isProcessing stays set while the question is open. The first callback starts the
        // opening, the second frees the menu when the player declines.
        confirm->RequestConfirm({this,
                                 [this] {
                                     // The splash belongs to payments in hard currency and is
                                     // skipped without a main menu or its particle module; the
                                     // opening starts either way.
                                     if (productCurrency.Id == ECurrency::HardCurrency && mainMenu)
                                         if (OrvelEngine::CUiSheetParticleModule* const splash =
                                                 mainMenu->ParticlesManager()[EParticleModule::HardCurrencySplash]) {
                                             Node& button = claimButton->Owner();
                                             splash->Emit(hardCurrencySplashCount, 0, button.Position(), button);
                                         }
                                     StartCrateOpening();
                                 }},
                                {this, [this] { isProcessing = false; }});
        return;
    }
    // Reached when the balance is too small: hard and soft currency lead to the exchange with the
    // price wanted, keys bring a tooltip, and anything else gives just the failure sound.
    switch (productCurrency.Id) {
    case ECurrency::HardCurrency:
    case ECurrency::SoftCurrency:
        menuManager->OpenCurrencyExchangeMenu(productCurrency.Id, productCurrency.Value);
        break;
    case ECurrency::SoftKey:
    case ECurrency::HardKey: CUiSimpleTooltip::ShowMain("Generic.NotEnoughKeys"); break;
    default: break;
    }
    PlaySound(true);
    // The press is over without an opening, so the player can try again, for instance after an
    // exchange.
    isProcessing = false;
}

void CMenuWheelBase::ProcessClaimFree() {
    PlaySound(false);
    StartCrateOpening();
}

void CMenuWheelBase::ProcessClaimAd() {
    PlaySound(false);
    // Without an ads facade no callback would ever come, so the menu is freed at once.
    if (!adsManagerFacade) {
        isProcessing = false;
        return;
    }
    // The crate opens only when the ad reports that it has finished; a failed ad just makes the
    // menu responsive again.
    const Action onFinished(this, &CMenuWheelBase::StartCrateOpening);
    const Action onFailed(this, [this] { isProcessing = false; });
    adsManagerFacade->TryPlayAd(EAdUnit::Rewarded, onFinished, onFailed, ERewardedVideoSource::ShopVehiclesFreeCrate);
}

void CMenuWheelBase::StartCrateOpening() {
    isProcessing = true;
    // The purchase is started before the fade, so the answer may arrive while the buttons are
    // still fading; OnRewardReceived then shows the speed-up and the check after the fade changes
    // nothing.
    crateOpeningManager->OnBuyButtonClick();
    // The server may have answered at once; otherwise its answer brings the speed-up.
    SetButtonState(false, {this, [this] {
                               if (crateOpeningManager->IsRewardReady())
                                   SetSpeedUpState(true);
                           }});
}

void CMenuWheelBase::SetButtonState(bool state, Action onComplete) {
    // Each canvas gets the same callback, so with two canvases it runs twice. StartCrateOpening
    // can bear that because SetSpeedUpState ignores a state that is already set.
    for (const Ref<CanvasGroup>& group : buttonCanvases)
        Fade(*group, state, onComplete);
    Fade(*availableCanvasGroup, state);
}

void CMenuWheelBase::Fade(CanvasGroup& group, bool state, Action onComplete) {
    // A fading group takes no presses; whether it takes them afterwards is settled when the fade
    // completes.
    group.SetInteractable(false);
    // The fades are collected so that InitData can kill those still running when the next visit
    // begins.
    buttonTweens.push_back(
        Tweens::Of(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, state ? 1.f : 0.f, fadeSeconds)
            .OnComplete({this, [&group, state, onComplete] {
                             OrvelEngine::CExtension::SetEnableCanvas(group, state);
                             if (onComplete)
                                 onComplete();
                         }}));
}

void CMenuWheelBase::SetSpeedUpState(bool state) {
    // A repeated request is dropped, so a fade under way is not started over.
    if (state == speedUpShown)
        return;
    speedUpShown = state;
    // The opposite fade may still be running, and its end would set the canvas to the old state.
    speedUpTween.Kill();
    speedUpCanvas->SetInteractable(false);
    speedUpTween =
        Tweens::Of(*speedUpCanvas, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, state ? 1.f : 0.f, fadeSeconds)
            .OnComplete({this, [this, state] { OrvelEngine::CExtension::SetEnableCanvas(*speedUpCanvas, state); }});
}

void CMenuWheelBase::OnRewardReceived() {
    // Only an opening under way is sped up; the speed-up of a used one does not come back.
    if (isProcessing && !isSpeedUp)
        SetSpeedUpState(true);
}

void CMenuWheelBase::OnSpeedUpButtonClick() {
    if (isSpeedUp || !speedUpShown)
        return;
    // Marked as used before the button is hidden, so that a reward arriving later does not bring
    // it back.
    isSpeedUp = true;
    if (!CBaseGame::IsNull())
        CBaseGame::Instance()->AudioController().PlayClipOnSpeedUp();
    crateOpeningManager->OnSpeedUpButtonClick();
    SetSpeedUpState(false);
}

void CMenuWheelBase::OnCancelButtonClick() {
    // An open confirmation has already set isProcessing, yet the player may still leave from it;
    // an opening under way may not be cancelled.
    if (isProcessing && !confirm->IsActive())
        return;
    // Stays set while the menu closes, so that no claim can follow the cancel; the next InitData
    // clears it.
    isProcessing = true;
    QueuCloseThisMenu();
    PlaySound(false);
    crateOpeningManager->OnCancelButtonClick();
}

bool CMenuWheelBase::CanBeClosedByEscape() const {
    // The back key is stricter than the button: it is refused while a confirmation is open, since
    // isProcessing is set then.
    if (!CMenuQuentaBase::CanBeClosedByEscape() || isProcessing || !requestData || !requestData->BackButtonWheelEnabled)
        return false;
    // The question itself carries out the cancel, which is why the const has to be cast away.
    // Calling this just to ask would close the menu.
    const_cast<CMenuWheelBase*>(this)->OnCancelButtonClick();
    return true;
}

void CMenuWheelBase::OnOtherMenuClosed(OrvelEngine::CMenuBase& closedMenu) {
    CMenuQuentaBase::OnOtherMenuClosed(closedMenu);
    // Currency bought in the exchange changes the price's colour, the fallback and the balance.
    if (closedMenu.GetMenuId() == int(EGlobalMenuId::CurrencyExchange) && requestData)
        UpdateGraphics(*requestData);
}

void CMenuWheelBase::RegisterEvents() {
    CButtonDebugger::OnClickAddListener(*claimButton, {this, &CMenuWheelBase::OnClaimButtonClick});
    CButtonDebugger::OnClickAddListener(*cancelButton, {this, &CMenuWheelBase::OnCancelButtonClick});
    CButtonDebugger::OnClickAddListener(*speedUpButton, {this, &CMenuWheelBase::OnSpeedUpButtonClick});
    // The manager is a separate object that keeps this listener, so UnregisterEvents has to remove
    // it before the menu is gone.
    crateOpeningManager->OnRewardReceived.AddListener(this, &CMenuWheelBase::OnRewardReceived);
}

void CMenuWheelBase::UnregisterEvents() {
    // Each part is tested before use, so the clean-up also works for a menu whose buttons or
    // manager were not set.
    if (claimButton)
        CButtonDebugger::OnClickRemoveListener(*claimButton, {this, &CMenuWheelBase::OnClaimButtonClick});
    if (cancelButton)
        CButtonDebugger::OnClickRemoveListener(*cancelButton, {this, &CMenuWheelBase::OnCancelButtonClick});
    if (speedUpButton)
        CButtonDebugger::OnClickRemoveListener(*speedUpButton, {this, &CMenuWheelBase::OnSpeedUpButtonClick});
    if (crateOpeningManager)
        crateOpeningManager->OnRewardReceived.RemoveListener(this, &CMenuWheelBase::OnRewardReceived);
    if (buttonInfo)
        buttonInfo->RemoveListener();
}

void CMenuWheelBase::OnDestroy() {
    // The listeners go first, while the base is still intact.
    UnregisterEvents();
    CMenuQuentaBase::OnDestroy();
}

void CMenuWheelBase::MenuOpenStart() {
    CMenuQuentaBase::MenuOpenStart();
    if (buttonInfo)
        buttonInfo->SetActive(true);
}

void CMenuWheelBase::MenuCloseStart() {
    CMenuQuentaBase::MenuCloseStart();
    if (buttonInfo)
        buttonInfo->StopTween();
}

void CMenuWheelBase::MenuCloseEnd() {
    // The claim button's animation would otherwise run on in the closed menu;
    // UpdateCurrencyGraphics starts it again on the next visit.
    if (claimButtonTween)
        claimButtonTween->Stop();
    // The menu's parts are released before the base finishes the close.
    claimCanvas->Release();
    currencyDisplay->Release();
    confirm->Release();
    CMenuQuentaBase::MenuCloseEnd();
}

int CMenuWheelBase::Owned(ECurrency currency) const {
    // No currency counts as an amount of 0, so the currency manager is not asked about None.
    return currency == ECurrency::None ? 0 : currencyManager->GetCurrencyAmount(currency, EPlayerDataType::Local);
}

void CMenuWheelBase::PlaySound(bool failed) {
    // Without a running game there is no audio controller, and the press stays silent.
    if (CBaseGame::IsNull())
        return;
    CAudioController& audio = CBaseGame::Instance()->AudioController();
    if (failed)
        audio.PlayClipOnFailedButtonClick();
    else
        audio.PlayClipOnButtonClick();
}

RectTransform& CMenuWheelBase::ClaimButton() const {
    return RectTransform::Of(claimButton->Owner());
}

RectTransform& CMenuWheelBase::CancelButton() const {
    return RectTransform::Of(cancelButton->Owner());
}

std::shared_ptr<CConfigCrate> CMenuWheelBase::GetCrateConfig(ERewardId crate) {
    // Without loaded resources the result is null; UpdateGraphics then hides the crate's icon.
    const CResources* const resources = CResources::Instance();
    return resources ? resources->Crates().GetConfig(crate) : nullptr;
}

std::shared_ptr<CConfigRarity> CMenuWheelBase::GetRarityConfig(ERarity rarity) {
    const CResources* const resources = CResources::Instance();
    return resources ? resources->Rarity().GetConfig(rarity) : nullptr;
}

}  // namespace Brinmoor
