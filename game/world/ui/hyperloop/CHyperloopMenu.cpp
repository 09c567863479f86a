/*
 * Runs the hyperloop window from opening to closing: it asks the manager to activate the train,
 * paints the order, keeps a countdown panel current and sends the train off. Construct must come
 * before Init, which hands the stored controllers to the parts; the parts reach the managers back
 * through their menu. Clicks that go through end in ActivateHyperloop or OnDispatch, and the
 * manager's OnStateChanged then repaints the menu or shuts the doors and closes it. rewardClaimed
 * holds the buttons and countdown still while a dispatch plays out, and recentlyActivated picks
 * the station's animation after closing.
 */
#include "game/world/ui/hyperloop/CHyperloopMenu.h"

#include "engine/base/CDebug.h"
#include "engine/base/SOrvelTimeSpan.h"
#include "engine/core/tweens/CTweener.h"
#include "engine/render/CScreen.h"
#include "engine/ui/CTranslation.h"
#include "game/core/camera/CInputController.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CServerHits.h"
#include "game/core/model/CServerTime.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CConfigShared.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CConfigDebug.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/hud/CMainMenuButtonsLayout.h"
#include "game/ui/menus/CUiConfirmOverlays.h"
#include "game/ui/overlays/CSkipMenu.h"
#include "game/ui/tutorial/CAnimaRenderer.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "game/ui/tutorial/CHintButton.h"
#include "game/ui/widgets/CMultiImage.h"
#include "game/world/ui/hyperloop/CHyperloopMenuMaterials.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/world/CConfigStaticHyperloop.h"

#include <fmt/format.h>

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using ServerData::CConfigStaticHyperloop;

DEFINE_COMPONENT(CHyperloopDoorsAnimation)
DEFINE_COMPONENT(CHyperloopMenuStateInformation)
DEFINE_COMPONENT(CHyperloopMenuTitle)
DEFINE_COMPONENT(CHyperloopMenuBusinessMan)
DEFINE_COMPONENT(CHyperloopMenu)

namespace {

/// The HUD's bottom, left and right buttons and the tray, which the menu covers.
constexpr EMainMenuButtons coveredButtons = EMainMenuButtons::BottomButtons | EMainMenuButtons::LeftButtons |
                                            EMainMenuButtons::RightButtons | EMainMenuButtons::TrayIcons;

// Without a game instance the sound is skipped, so the menu's steps can run without one.
void PlaySound(EAudioSound sound) {
    if (!CBaseGame::IsNull())
        CBaseGame::Instance()->AudioController().PlayClip(sound);
}

// Both flags go together, so a group switched here either takes taps and stops what lies behind
// it, or does neither.
void SetTaps(CanvasGroup& group, bool state) {
    group.SetInteractable(state);
    group.SetBlocksRaycasts(state);
}

using OrvelEngine::TextOrEmpty;

// A missing config counts as off. The local shared_ptr keeps the config alive while the flag is
// read.
bool DesignInfoEnabled() {
    const std::shared_ptr<CConfigDebug> config = CConfigDebug::Instance();
    return config && config->EnableDesignInfo;
}

void OpenHyperloopMenu(CMenuManagerCity& menus) {
    menus.OpenMenu<CHyperloopMenu>(int(ECityMenuId::Hyperloop), nullptr);
}

void OpenHyperloopSkipMenu(CMenuManagerGlobal& menus, Action onConfirm) {
    SSkipMenuInputData data("Dialog.Hyperloop.Cancel");
    data.SetTitle("HyperloopMenu.SkipTitle", "HyperloopMenu.SendEmpty");
    // The callback holds data and onConfirm by value, because the locals of this function are gone
    // if the menu calls back later.
    menus.OpenMenu<CSkipMenu>(int(EGlobalMenuId::SkipMenu),
                              Unowned([data, onConfirm = std::move(onConfirm)](CSkipMenu* menu) {
                                  // With no menu there is nothing to fill, and onConfirm is not
                                  // called.
                                  if (!menu)
                                      return;
                                  // The result's value is not looked at: whatever the skip menu
                                  // reports through this callback runs onConfirm.
                                  menu->Set(data, Unowned([onConfirm]([[maybe_unused]] SSkipMenuResult result) {
                                                if (onConfirm)
                                                    onConfirm();
                                            }));
                              }));
}

}  // namespace

REGISTER_MENU_OPENER(SOpenHyperloopMenu, OpenHyperloopMenu)
REGISTER_MENU_OPENER(SOpenHyperloopSkipMenu, OpenHyperloopSkipMenu)

// The doors

void CHyperloopDoorsAnimation::SetDefaultSize() {
    // A closing tween that still runs would go on writing the size and undo the reset, so it is
    // stopped first.
    closeTween.Kill();
    doorRect->SetSizeDelta(startSize);
}

void CHyperloopDoorsAnimation::DoCloseDoor(Action onComplete) {
    PlaySound(EAudioSound::HYP_Close);
    // Only one tween may drive the doors. A second call drops the first tween and starts from a
    // fresh one.
    closeTween.Kill();
    // OutCubic starts fast and settles slowly: half-way through the one second the doors have
    // covered 1 - 0.5^3 = 87.5% of the way.
    closeTween = Tweens::SizeTo(*doorRect, finalSize, CloseSeconds)
                     .SetEase(Ease::OutCubic)
                     .OnComplete({this, [this, onComplete] {
                                      // The handle is cleared before the callback, so code that
                                      // the callback sets off finds no finished tween here.
                                      closeTween = {};
                                      if (onComplete)
                                          onComplete();
                                  }});
}

// The title and the businessman

void CHyperloopMenuTitle::SetTitlePosition() {
    // On other screens the title keeps the position it was laid out with; nothing here moves it
    // back.
    if (OrvelEngine::CScreen::IsLowAspectRatio())
        titleRectTransform->SetAnchoredPosition(lowAspectRatioAnchoredPos);
}

void CHyperloopMenuBusinessMan::Init(CHyperloopMenu& menu, CAnimaRenderer* renderer) {
    animaRenderer = renderer;
    // The choice is made once, at Init. On a low aspect ratio the graphics go off, the part is
    // taken out of the menu and Init ends before the graphics are turned on.
    if (OrvelEngine::CScreen::IsLowAspectRatio()) {
        graphics->SetActive(false);
        menu.RemoveMenuPart(*this);
        return;
    }
    graphics->SetActive(true);
}

void CHyperloopMenuBusinessMan::OnMenuOpenStart() {
    // The renderer is optional; without one the picture is not touched and showing stays false.
    if (!animaRenderer)
        return;
    animaRenderer->SetActive(true);
    animaRenderer->SetAnimaModel(EAnimaModelId::Businessman);
    // The texture is assigned only when it differs, so reopening with the same one changes
    // nothing. After a change the image is enabled only if there is a texture to draw.
    if (rawImage->GetTexture() != animaRenderer->RenderTexture()) {
        rawImage->SetTexture(animaRenderer->RenderTexture());
        rawImage->SetEnabled(rawImage->GetTexture() != nullptr);
    }
    showing = true;
}

void CHyperloopMenuBusinessMan::OnMenuCloseEnd() {
    // The renderer is passed in from outside, so it is switched off only if this part switched it
    // on.
    if (animaRenderer && showing)
        animaRenderer->SetActive(false);
    showing = false;
}

// The state panel

void CHyperloopMenuStateInformation::Init(CHyperloopMenu& menu, CInputController& input, CCameraController* camera) {
    // Set first and not checked later: Refresh, the price and the click handlers all go through
    // parentMenu, so none of them may run before Init.
    parentMenu = &menu;
    titleText.Init();
    durationText.Init();
    speedupPriceText.Init();
    hardCurrencyConfirm->Init(input, camera);
    // The listeners are added here and not per opening, so a click is handled once however often
    // the menu is reopened.
    button->Clicked.Add(this, &CHyperloopMenuStateInformation::OnClick);
    buttonAction->Clicked.Add(this, &CHyperloopMenuStateInformation::OnSkipButtonClicked);
    buttonMi->Init();
    skipButtonMi->Init();
}

void CHyperloopMenuStateInformation::OnMenuOpenStart() {
    // None and -1 make the Refresh below lay out the button and write the price again, even if
    // neither has changed since the last opening.
    activeButtonState = EHyperloopState::None;
    isButtonDeactivated = false;
    shownPrice = -1;
    hardCurrencyConfirm->DisableImmediately();
    SetTaps(*raycaster, false);
    Refresh();
}

void CHyperloopMenuStateInformation::OnMenuCloseEnd() {
    if (buttonTweener)
        buttonTweener->Stop();
    hardCurrencyConfirm->DisableImmediately();
}

void CHyperloopMenuStateInformation::Refresh() {
    // The menu calls Refresh during its closing too. Only the pulse is stopped then, and the panel
    // keeps its last look.
    if (parentMenu->MenuState() == OrvelEngine::EMenuState::Closing) {
        if (buttonTweener)
            buttonTweener->Stop();
        return;
    }
    // While a dispatch plays out the countdown and buttons stay frozen. The flag lets the dead
    // look be painted once and not in each frame.
    if (parentMenu->RewardClaimed() != EClaimState::None) {
        if (!isButtonDeactivated)
            DeactivateButtons();
        return;
    }
    SetDurationText();
    SetButton();
}

void CHyperloopMenuStateInformation::DeactivateButtons() {
    if (buttonTweener)
        buttonTweener->Stop();
    // Image 2 of the action button is used only for this look; SetButton picks between 0 and 1.
    // For the skip button 0 is the live look and 1 this one.
    buttonMi->SetImage(2);
    skipButtonMi->SetImage(1);
    isButtonDeactivated = true;
}

void CHyperloopMenuStateInformation::SetTitleText() {
    titleText.SetText(TextOrEmpty(parentMenu->HyperloopManager().IsHyperloopInCity() ? "HyperloopMenu.LeavesIn"
                                                                                     : "HyperloopMenu.ArrivesIn"));
}

void CHyperloopMenuStateInformation::SetDurationText() {
    const CPlayerDataHyperloopManager& hyperloop = parentMenu->HyperloopManager();
    const int64_t now = parentMenu->Now();
    if (hyperloop.IsHyperloopInCity()) {
        // secondsLeft keeps its raw value and can fall below zero; the readers that need a floor
        // clamp it themselves.
        secondsLeft = hyperloop.ExpirationTime() - now;
    } else {
        secondsLeft = hyperloop.NextAvailableTime() - now;
        // An arrival countdown that has run out asks for the activation itself, with no speed-up
        // and no particles. With 1 second left nothing is asked yet, with 0 it is. A train locked
        // behind a level is left alone.
        if (secondsLeft < 1 && hyperloop.CurrentState() != EHyperloopState::LockedBehindLevel)
            parentMenu->ActivateHyperloop(false, {});
    }
    durationText.SetText(OrvelEngine::SOrvelTimeSpan(std::max<int64_t>(0, secondsLeft)).GetTime());
}

// Works from the secondsLeft that SetDurationText stored last, so the price falls in step with the
// shown countdown. A value of -3 is priced as 0 seconds.
int CHyperloopMenuStateInformation::SpeedupPrice() const {
    return CConfigStaticHyperloop::GetSpeedupPrice(std::max<int64_t>(0, secondsLeft));
}

bool CHyperloopMenuStateInformation::HaveEnoughCurrencyForSpeedup() const {
    return parentMenu->CurrencyManager().HaveCurrency({ServerData::ECurrency::HardCurrency, SpeedupPrice()});
}

// Runs on each live Refresh. The images, the pulse and the price follow the stock, currency and
// time; the layout further down is redone only when the state changes.
void CHyperloopMenuStateInformation::SetButton() {
    const CPlayerDataHyperloopManager& hyperloop = parentMenu->HyperloopManager();
    const EHyperloopState state = hyperloop.CurrentState();
    const bool inCity = hyperloop.IsHyperloopInCity();
    const bool met = parentMenu->AllRequirementsAreMet();
    if (inCity || state == EHyperloopState::ReadyToActivate) {
        // Image 1 means the click will go through and 0 that it will be turned down: here by the
        // load, in the other branch by the player's hard currency.
        buttonMi->SetImage(met ? 1 : 0);
        skipButtonMi->SetImage(0);
    } else {
        buttonMi->SetImage(HaveEnoughCurrencyForSpeedup() ? 1 : 0);
    }
    if (buttonTweener) {
        // Only a full train in the city pulses. IsTweening is asked first because this runs every
        // frame and would otherwise keep restarting the tween.
        if (inCity && met) {
            if (!buttonTweener->IsTweening())
                buttonTweener->Tween();
        } else {
            buttonTweener->Stop();
        }
    }
    if (state == EHyperloopState::Waiting) {
        const int price = SpeedupPrice();
        haveEnoughCurrency = parentMenu->CurrencyManager().HaveCurrency({ServerData::ECurrency::HardCurrency, price});
        // The text is rewritten only when the price moves, while the short-of-currency look below
        // is renewed each time, since the balance can change under an unchanged price.
        if (price != shownPrice) {
            shownPrice = price;
            speedupPriceText.SetText(std::to_string(price));
        }
        if (Platform::Text* shown = speedupPriceText.TextElement())
            priceLook.Show(*shown, !haveEnoughCurrency, CResources::Instance());
    }
    // From here on the work is for a new state only. OnMenuOpenStart resets activeButtonState so
    // that the first pass gets through.
    if (state == activeButtonState)
        return;
    const CButtonState* last = nullptr;
    for (const CButtonState& look : buttonStates) {
        // If several looks list the state, the last one in buttonStates gives the size and
        // position.
        const bool applies = std::ranges::find(look.State, state) != look.State.end();
        if (look.stateGraphics)
            look.stateGraphics->SetActive(applies);
        if (applies)
            last = &look;
    }
    if (last) {
        // Looks may share one graphics node. If the first look applies and a later one with the
        // same node does not, the loop has turned the node off again, so it is turned back on
        // here.
        if (last->stateGraphics)
            last->stateGraphics->SetActive(true);
        RectTransform& rect = RectTransform::Of(button->Owner());
        rect.SetSizeDelta(last->sizeDelta);
        rect.SetAnchoredPosition(last->anchoredPosition);
    }
    speedupPrice->SetActive(state == EHyperloopState::Waiting);
    buttonAction->Owner().SetActive(inCity);
    SetTitleText();
    // A new state brings the buttons back to life after DeactivateButtons.
    isButtonDeactivated = false;
    activeButtonState = state;
}

// One button serves two actions: in the city it dispatches a full train, and in the Waiting state
// it offers the speed-up. In other states out of the city a click does nothing.
void CHyperloopMenuStateInformation::OnClick() {
    if (isButtonDeactivated || parentMenu->RewardClaimed() != EClaimState::None)
        return;
    const CPlayerDataHyperloopManager& hyperloop = parentMenu->HyperloopManager();
    if (hyperloop.IsHyperloopInCity()) {
        if (parentMenu->AllRequirementsAreMet()) {
            parentMenu->OnDispatch(true);
            return;
        }
        PlaySound(EAudioSound::ButtonDecline);
        CUiSimpleTooltip::ShowMain("HyperloopMenu.NotFullyLoaded");
        return;
    }
    if (hyperloop.CurrentState() != EHyperloopState::Waiting)
        return;
    const int price = SpeedupPrice();
    // Short of currency, the click leads to the exchange menu with the price of this moment, and
    // the confirmation is not set up.
    if (!HaveEnoughCurrencyForSpeedup()) {
        parentMenu->MenuManagerGlobal().OpenCurrencyExchangeMenu(ServerData::ECurrency::HardCurrency, price, false);
        PlaySound(EAudioSound::ButtonDefault);
        return;
    }
    // The price and the last condition are passed as functions that read secondsLeft when called,
    // so they follow the countdown while the confirmation is up and are not fixed at the click.
    // The activation is requested only from the first callback.
    hardCurrencyConfirm->Set(
        {this,
         [this] {
             parentMenu->ActivateHyperloop(true, CParticleSource(&RectTransform::Of(speedupPriceText.text->Owner())));
         }},
        [this] { return SpeedupPrice(); }, [this] { return secondsLeft > CSkipMenu::tooLateSeconds; });
    hardCurrencyConfirm->SetActive(true);
    PlaySound(EAudioSound::ButtonDefault);
}

void CHyperloopMenuStateInformation::HighlightDispatchButton(CHintArrowController& arrows) {
    arrows.ShowAt(button->Owner(), EArrowDirection::Down);
}

// Leaving empty works only with the train in the city, whether or not the load is complete. The
// dispatch waits for the skip menu's callback.
void CHyperloopMenuStateInformation::OnSkipButtonClicked() {
    if (isButtonDeactivated || parentMenu->RewardClaimed() != EClaimState::None ||
        !parentMenu->HyperloopManager().IsHyperloopInCity())
        return;
    PlaySound(EAudioSound::ButtonDefault);
    parentMenu->MenuManagerGlobal().OpenHyperloopSkipMenu({this, [this] { parentMenu->OnDispatch(false); }});
}

// The menu

void CHyperloopMenu::Construct(CHyperloopController& controller, CPlayerDataHyperloopManager& hyperloop,
                               CPlayerDataMaterialsManager& materials, CPlayerDataCurrencyManager& currencies,
                               CMenuManagerGlobal& menusGlobal, CInputController& input, CCameraController* camera,
                               CMainMenu* mainMenu, CAnimaRenderer* renderer, CHintArrowController* hintArrows) {
    // The menu keeps plain pointers and owns none of these objects, so they must outlive it. The
    // reference arguments are required; hud, animaRenderer and arrowController may be null and are
    // checked where they are used.
    hyperloopController = &controller;
    hyperloopManager = &hyperloop;
    materialsManager = &materials;
    currencyManager = &currencies;
    menuManagerGlobal = &menusGlobal;
    inputController = &input;
    cameraController = camera;
    hud = mainMenu;
    animaRenderer = renderer;
    arrowController = hintArrows;
}

OrvelEngine::CMenuBase& CHyperloopMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    closeButton->Clicked.Add(this, &CHyperloopMenu::QueuCloseThisMenu);
    hintButton->Init();
    hintButton->AddListener({this, &CHyperloopMenu::OnInfoButtonClick});
    menuTitle.Init();
    if (titlePosition)
        titlePosition->SetTitlePosition();
    requirementsTitle->Init(*this);
    requirements->Init(*this);
    rewards->Init(*this);
    stateInformation->Init(*this, *inputController, cameraController);
    if (businessMan)
        businessMan->Init(*this, animaRenderer);
    EnableRaycastBlocker(false);
    completedHyperloopsText.Init();
    // Whether the count is visible is settled once here; its text is written at each opening.
    completedHyperloopsText.SetActive(DesignInfoEnabled());
    return CMenuQuentaBase::Init(owner);
}

int64_t CHyperloopMenu::Now() const {
    // Server time, so the countdowns do not depend on the device's clock. Without a game it is 0,
    // and a countdown then equals the raw timestamp.
    return CBaseGame::IsNull() ? 0 : CBaseGame::Instance()->ServerHits().ServerTime().EpochTime;
}

EHyperloopErrorState CHyperloopMenu::ActivateHyperloop(bool onSpeedup, CParticleSource particleSource) {
    const EHyperloopErrorState result = hyperloopManager->RequestActivateHyperloop(onSpeedup, particleSource);
    // Both results count as an arrival for the station's animation in MenuCloseEnd. With
    // NeedNewPlayerData the order is not there yet, so painting is left to OnActivateResponse;
    // other results leave the flag as it was.
    if (result == EHyperloopErrorState::EverythingOk || result == EHyperloopErrorState::NeedNewPlayerData)
        recentlyActivated = true;
    if (result == EHyperloopErrorState::NeedNewPlayerData)
        hyperloopManager->OnActivateResponseHitWithNewData.AddListener(this, &CHyperloopMenu::OnActivateResponse);
    return result;
}

void CHyperloopMenu::OnActivateResponse() {
    // Once: the next activation that needs new data listens again.
    hyperloopManager->OnActivateResponseHitWithNewData.RemoveListener(this, &CHyperloopMenu::OnActivateResponse);
    // The order is picked before the repaint, so that parts reading CurrentValidRequirements get
    // the new one.
    SetValidRequirements();
    RepaintMenu(false, false);
}

void CHyperloopMenu::SetValidRequirements() {
    const int64_t now = Now();
    const int64_t expiration = hyperloopManager->ExpirationTime();
    // An expiration of 0 means none is set. With expiration 5000 and next arrival 9000, time 4999
    // shows the current order and 5000 the next. With expiration 0, time 9000 still shows the
    // current order and 9001 the next.
    const bool over = hyperloopManager->NextAvailableTime() < now || (expiration != 0 && now >= expiration);
    currentValidRequirements = over ? hyperloopManager->NextRequirements() : hyperloopManager->CurrentRequirements();
}

// Paints what is already picked; the callers in this class run SetValidRequirements first. The
// countdown and buttons are left to the panel's Refresh.
void CHyperloopMenu::RepaintMenu(bool animate, bool animateRewardWindow) {
    requirementsTitle->Repaint();
    requirements->SetRequirements(animate);
    rewards->SetRewards(animate, animateRewardWindow);
    stateInformation->SetTitleText();
}

bool CHyperloopMenu::AllRequirementsAreMet() const {
    return requirements->AreAllRequirementsMet();
}

int CHyperloopMenu::GetRequirementsNotMet() const {
    return requirements->GetRequirementsNotMet();
}

void CHyperloopMenu::EnableRaycastBlocker(bool state) {
    raycastBlocker->raycastTarget = state;
}

void CHyperloopMenu::SetRaycasters(bool state) {
    SetTaps(*menuRaycaster, state);
    if (CanvasGroup* const panel = stateInformation->Raycaster())
        SetTaps(*panel, state);
}

void CHyperloopMenu::MenuOpenStart() {
    CMenuQuentaBase::MenuOpenStart();
    rewardClaimed = EClaimState::None;
    // This turns on the panel's raycaster along with the window's, so the panel has to be switched
    // off again at the end of this method.
    SetRaycasters(true);
    // Activation comes before painting, so a train that is due shows its own order at once. If new
    // data is needed, the paint below is skipped and follows with the response.
    const EHyperloopErrorState result = ActivateHyperloop(false, {});
    if (result != EHyperloopErrorState::NeedNewPlayerData) {
        SetValidRequirements();
        RepaintMenu(false, false);
    }
    // Subscribing after the first paint keeps a state change raised by the activation above from
    // starting an animated repaint. The flag prevents a second subscription.
    if (!listening) {
        hyperloopManager->OnStateChanged.AddListener(this, &CHyperloopMenu::OnHyperloopStateChanged);
        listening = true;
    }
    if (hud)
        hud->HideButtonsAnim(true, nullptr, coveredButtons);
    if (DesignInfoEnabled())
        completedHyperloopsText.SetText(fmt::format("Hyperloop count: {0}", hyperloopManager->CompletedHyperloops()));
    // The last dispatch may have left the doors shut.
    doorsAnimation->SetDefaultSize();
    hintButton->SetActive(true);
    EnableRaycastBlocker(true);
    // The panel's raycaster comes on once the menu has opened.
    if (CanvasGroup* const panel = stateInformation->Raycaster())
        SetTaps(*panel, false);
}

void CHyperloopMenu::MenuOpenEnd() {
    CMenuQuentaBase::MenuOpenEnd();
    if (CanvasGroup* const panel = stateInformation->Raycaster())
        SetTaps(*panel, true);
}

void CHyperloopMenu::MenuCloseStart() {
    CMenuQuentaBase::MenuCloseStart();
    if (listening) {
        // A state change during the closing must no longer repaint the menu or start the doors
        // again.
        hyperloopManager->OnStateChanged.RemoveListenersOf(*this);
        listening = false;
    }
    if (hud)
        hud->HideButtonsAnim(false, nullptr, coveredButtons);
    hintButton->StopTween();
    EnableRaycastBlocker(false);
}

void CHyperloopMenu::MenuCloseEnd() {
    CMenuQuentaBase::MenuCloseEnd();
    // A response may still be due when the menu is gone; it must not repaint a closed menu.
    hyperloopManager->OnActivateResponseHitWithNewData.RemoveListenersOf(*this);
    if (CHyperloopAnimationController* const animation = hyperloopController->AnimationController())
        animation->SetState(recentlyActivated ? EHyperloopAnimationState::Arrive : EHyperloopAnimationState::None);
    // Cleared only after the animation is chosen, since an opening does not reset it. Otherwise
    // the next close without an activation would play the arrival again.
    recentlyActivated = false;
}

void CHyperloopMenu::OnLateUpdate() {
    // Refresh runs while the menu is opening and closing as well, and tells the closing case apart
    // itself.
    if (MenuState() != OrvelEngine::EMenuState::Closed)
        stateInformation->Refresh();
}

void CHyperloopMenu::OnHyperloopStateChanged(EHyperloopState state) {
    // During a dispatch the repaint is held back, so the order that was just sent stays on view
    // while the doors shut.
    if (rewardClaimed == EClaimState::None) {
        SetValidRequirements();
        RepaintMenu(true, hyperloopManager->IsHyperloopInCity());
    }
    if (state != EHyperloopState::Waiting)
        return;
    // rewardClaimed is reset only when the doors are shut, which keeps the buttons blocked for the
    // whole animation. After a dispatch the path is OnDispatch, the manager's state change, the
    // doors, then the queued close.
    doorsAnimation->DoCloseDoor({this, [this] {
                                     QueuCloseThisMenu();
                                     rewardClaimed = EClaimState::None;
                                 }});
}

void CHyperloopMenu::OnDispatch(bool isClaim) {
    // The state change that the manager raises on success closes the doors, so the claim's kind is set first.
    rewardClaimed = isClaim ? EClaimState::Claim : EClaimState::Skip;
    CHyperloopAnimationController* const animation = hyperloopController->AnimationController();
    if (animation)
        animation->SetClaimState(rewardClaimed);
    // Only a claim has rewards to fly out of the window; an empty departure passes an empty
    // source.
    const CRewardsParticleSource source = isClaim ? rewards->GetRewardsParticleSource() : CRewardsParticleSource();
    const EHyperloopErrorState result = hyperloopManager->RequestClaimRewards(source, isClaim);
    if (result != EHyperloopErrorState::EverythingOk) {
        // Refused (the window ran out, or the load went): the buttons stay alive for the next try.
        rewardClaimed = EClaimState::None;
        // The station was told of the claim before the request, so its copy is put back along with
        // the menu's. A claim left in rewardClaimed would make the panel ignore further clicks.
        if (animation)
            animation->SetClaimState(EClaimState::None);
        return;
    }
    // The window takes no more taps after a successful dispatch; the next MenuOpenStart turns them
    // on again.
    SetRaycasters(false);
    PlaySound(EAudioSound::HYP_Button);
}

void CHyperloopMenu::OnOtherMenuClosed(OrvelEngine::CMenuBase& closedMenu) {
    CMenuQuentaBase::OnOtherMenuClosed(closedMenu);
    // Menu ids come from separate enums for city and global menus and can share a number, so the
    // manager's type is checked along with the id.
    const bool global = dynamic_cast<const CMenuManagerGlobal*>(closedMenu.Manager()) != nullptr;
    const int id = closedMenu.GetMenuId();
    if (global && (id == int(EGlobalMenuId::SkipMenu) || id == int(EGlobalMenuId::DestroyMaterial)))
        return;
    // Other menus may have changed the stock or the currencies while they lay on top, so the
    // materials and rewards are painted again with animation.
    requirements->RepaintMaterials(true);
    rewards->SetRewards(true, true);
}

void CHyperloopMenu::HighlightDispatchButton() {
    if (!arrowController)
        return;
    // An arrow placed before the menu has opened would point at a button that is not yet at rest,
    // so in other states it waits for OnMenuOpenEnd.
    if (MenuState() == OrvelEngine::EMenuState::Opened) {
        stateInformation->HighlightDispatchButton(*arrowController);
        return;
    }
    // Once, as the menu finishes opening.
    OnMenuOpenEnd.AddListener(this, [this](OrvelEngine::CMenuBase&) {
        OnMenuOpenEnd.RemoveListenersOf(*this);
        stateInformation->HighlightDispatchButton(*arrowController);
    });
}

void CHyperloopMenu::OnInfoButtonClick() {
    menuManagerGlobal->OpenDescriptionMenu(EMenuDescriptionId::Hyperloop, false);
}

}  // namespace Brinmoor
