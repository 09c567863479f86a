/*
 * Slides a panel in and out to show the production that runs, and offers two ways to finish it
 * early. OnFactoryChanged stores the factory and chooses between sliding out, a full Show and a
 * plain overlay update. Show chains AnimateOut, Fill and AnimateIn, so the ticket is swapped while
 * the panel is out of view. The speed-up components ask the window for its factory whenever they
 * act, in delayed callbacks too, because it can change in between. Slides go through SlideTo,
 * which clears `resting` until a slide in has ended.
 */
#include "game/production/ui/menu/status/CUiMenuFactoryStatusWindow.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/production/model/CPlayerDataFactoriesManager.h"
#include "game/production/ui/menu/tickets/FactoryMenuPartsUi.h"
#include "game/production/ui/menu/tickets/IFactoryMenuHost.h"
#include "game/ui/ads/CAdButton.h"
#include "game/ui/menus/CUiConfirmOverlays.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

#include <cmath>

namespace Brinmoor {

using namespace Platform;
using namespace FactoryMenuParts;
using ServerData::CConfigStaticFactories;
using ServerData::ECurrency;
using ServerData::EMaterialId;
using ServerData::ETutorialState;
using EPointAtButtons = CGoToBuilding::CGoToFactory::EPointAtButtons;
using OrvelEngine::TextOrEmpty;

DEFINE_COMPONENT(CUiMenuFactoryStatusWindowTicket)
DEFINE_COMPONENT(CUiMenuFactoryStatusWindowSpeedupForCurrency)
DEFINE_COMPONENT(CUiMenuFactoryStatusWindowSpeedupForAd)
DEFINE_COMPONENT(CUiMenuFactoryStatusWindow)

namespace {

constexpr std::string_view factoryFullKey = "FactoryMenu.JumboPacks.Full";

}  // namespace

// --- the ticket

void CUiMenuFactoryStatusWindowTicket::SetData(EMaterialId materialId, int materialAmount) {
    icon->SetSprite(MaterialSprite(materialId));
    count->SetText(std::to_string(materialAmount));
    ResetPosition();
}

void CUiMenuFactoryStatusWindowTicket::ResetPosition() {
    // A pull-out that still runs would keep moving the holder after it was placed, so it is
    // stopped first. The start point is read as a world position, so the two nodes need no common
    // parent.
    Tweens::Kill(*ticketVisualHolder);
    ticketVisualHolder->Owner().SetPosition(animStartPos->Owner().Position());
}

void CUiMenuFactoryStatusWindowTicket::PlayPullOutAnim() {
    // Just the y is animated; the holder keeps its own x. The target y is an anchored value, so
    // the holder meets the end point when both rects are anchored alike.
    const Vec2 at = ticketVisualHolder->AnchoredPosition();
    Tweens::MoveAnchored(*ticketVisualHolder, Vec2(at.x, animEndPos->AnchoredPosition().y), 0.25f);
}

// --- the hard-currency speed-up

void CUiMenuFactoryStatusWindowSpeedupForCurrency::Init(
    CPlayerDataProgressManager& progressManager, CPlayerDataCurrencyManager& currencyManager,
    CPlayerDataFactoriesManager& factoriesManager, IFactoryMenuHost& menu, CMenuManagerGlobal& globalMenus,
    CUiMenuFactoryStatusWindow& window, CInputController& inputController, CCameraController& cameraController) {
    playerDataProgressManager = &progressManager;
    playerDataCurrencyManager = &currencyManager;
    playerDataFactoriesManager = &factoriesManager;
    factoryMenu = &menu;
    menuManagerGlobal = &globalMenus;
    statusWindow = &window;
    if (hardCurrencyConfirm)
        hardCurrencyConfirm->Init(inputController, &cameraController);
    button->Clicked.Add(this, &CUiMenuFactoryStatusWindowSpeedupForCurrency::button_Click);
}

void CUiMenuFactoryStatusWindowSpeedupForCurrency::OnDestroy() {
    // Drops the handler that Init added, so the button cannot call into a destroyed component.
    if (button)
        button->Clicked.RemoveAllOf(*this);
}

bool CUiMenuFactoryStatusWindowSpeedupForCurrency::IsTutorialFinished() const {
    // Compares by the order of the states: a state that ranks after Done counts as finished too.
    return playerDataProgressManager->TutorialState() >= ETutorialState::Done;
}

void CUiMenuFactoryStatusWindowSpeedupForCurrency::SetData() {
    // RepaintPrice leaves the text alone during the tutorial, so this label stays until the
    // tutorial is done; the next frame's repaint then writes the number over it.
    if (!IsTutorialFinished())
        price->SetText(TextOrEmpty("Generic.Free", {}));
    if (hardCurrencyConfirm)
        hardCurrencyConfirm->DisableImmediately();
    RepaintPrice();
}

void CUiMenuFactoryStatusWindowSpeedupForCurrency::RepaintPrice() {
    // OnUpdate can run before Init, when the window and the managers are still null. The missing
    // window yields no factory, and the test below then returns before IsTutorialFinished touches
    // a manager.
    CPlayerDataFactoryDecorator* factory = statusWindow ? statusWindow->Factory() : nullptr;
    if (!factory || !IsTutorialFinished())
        return;
    // The price depends on the remaining time, so it is worked out anew on each call, but the text
    // is written just when the number differs.
    const int cost = CConfigStaticFactories::SpeedupPrice(factory->RemainingTime());
    const std::string shown = std::to_string(cost);
    if (price->GetText() != shown)
        price->SetText(shown);
    const bool affordable =
        playerDataCurrencyManager->GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local) >= cost;
    priceLook.Show(*price, !affordable, CResources::Instance());
}

void CUiMenuFactoryStatusWindowSpeedupForCurrency::button_Click() {
    // A tap does nothing while the blocked overlay is up, in the tutorial as well.
    CPlayerDataFactoryDecorator* factory = statusWindow->Factory();
    if (!factory || statusWindow->IsBlocked())
        return;
    const int cost = CConfigStaticFactories::SpeedupPrice(factory->RemainingTime());
    if (!IsTutorialFinished()) {
        // The tutorial's speed-up is free and asks nothing.
        SpeedUp();
        return;
    }
    // Comes after the tutorial branch, so a player without enough hard currency is not sent to the
    // exchange menu while the speed-up is free.
    if (!playerDataCurrencyManager->HaveCurrency({ECurrency::HardCurrency, cost})) {
        Play(&CAudioController::PlayClipOnSpeedUp);
        menuManagerGlobal->OpenCurrencyExchangeMenu(ECurrency::HardCurrency, cost, false);
        return;
    }
    // The overlay is optional; without one the tap itself starts the speed-up.
    if (!hardCurrencyConfirm) {
        SpeedUp();
        return;
    }
    // The last callback reads the factory again instead of using the one from the tap, and turns
    // false once there is no factory or the manager finds it too late for a speed-up.
    hardCurrencyConfirm->Set({this, [this] { SpeedUp(); }}, {}, [this] {
        CPlayerDataFactoryDecorator* shown = statusWindow->Factory();
        return shown && !playerDataFactoriesManager->IsSpeedupTooLate(*shown);
    });
}

void CUiMenuFactoryStatusWindowSpeedupForCurrency::SpeedUp() {
    // Can run some time after the tap, from the confirmation, so the factory is fetched and tested
    // again.
    CPlayerDataFactoryDecorator* factory = statusWindow->Factory();
    if (!factory)
        return;
    RectTransform& source = hardCurrencySheetStartPoint ? *hardCurrencySheetStartPoint : Rect();
    const EFactoryErrorState state = playerDataFactoriesManager->RequestFactorySpeedup(*factory, false, source);
    // Independent of the sound below: a factory without room gives both the tooltip and the
    // failed-click sound.
    if (state == EFactoryErrorState::NotEnoughSpaceForFinishedMaterial)
        CUiSimpleTooltip::ShowMain(factoryFullKey);
    if (state == EFactoryErrorState::EverythingOk)
        Play(&CAudioController::PlayClipOnSpeedUp);
    else
        Play(&CAudioController::PlayClipOnFailedButtonClick);
}

void CUiMenuFactoryStatusWindowSpeedupForCurrency::SetInteractable(bool state) {
    button->SetInteractable(state);
}

RectTransform& CUiMenuFactoryStatusWindowSpeedupForCurrency::Rect() const {
    return RectTransform::Of(Owner());
}

// --- the advert speed-up

void CUiMenuFactoryStatusWindowSpeedupForAd::Init(CPlayerDataAdsManager& adsManager, IFactoryMenuHost& menu,
                                                  CPlayerDataFactoriesManager& factoriesManager,
                                                  CAdsManagerFacade& adsFacade, CUiMenuFactoryStatusWindow& window) {
    factoryMenu = &menu;
    playerDataFactoriesManager = &factoriesManager;
    statusWindow = &window;
    // The manager marks the advert used as part of the speed-up.
    adButton->Init(adsManager, ServerData::EAdType::FactorySpeedup, ERewardedVideoSource::FactorySpeedUp, adsFacade,
                   EAdUnit::Rewarded, {this, &CUiMenuFactoryStatusWindowSpeedupForAd::OnAdSuccess}, {}, false);
    // The returned bool tells the button whether to go on, so OnClick can stop an advert that
    // could not be turned into a speed-up.
    adButton->SetOnClickCallback([this] { return OnClick(); });
}

void CUiMenuFactoryStatusWindowSpeedupForAd::SetData() {
    // The button gets the completion time moved back by the grace: for a completion time of 1000
    // it is given 1005. It is set once per Fill, since each production ends at its own time.
    if (CPlayerDataFactoryDecorator* factory = statusWindow->Factory())
        adButton->SetCompletionTimeToBlockClickBeforeTimeEnds(factory->CompletionTime() + EndsSoonGraceSeconds);
}

bool CUiMenuFactoryStatusWindowSpeedupForAd::OnClick() {
    CPlayerDataFactoryDecorator* factory = statusWindow->Factory();
    if (!factory || statusWindow->IsBlocked())
        return false;
    // The overlay is set just in Fill and OnFactoryChanged, so the factory itself is asked as
    // well. The tooltip appears when the factory is full but the overlay is not up yet.
    if (factory->IsEnoughSpaceForFinishedMaterials())
        return true;
    CUiSimpleTooltip::ShowMain(factoryFullKey);
    return false;
}

void CUiMenuFactoryStatusWindowSpeedupForAd::OnAdSuccess() {
    // Time has passed since OnClick, so the factory is looked up again. The `true` marks this as
    // the advert speed-up, where the hard-currency path passes false.
    if (CPlayerDataFactoryDecorator* factory = statusWindow->Factory())
        playerDataFactoriesManager->RequestFactorySpeedup(*factory, true, adButton->Rect());
}

void CUiMenuFactoryStatusWindowSpeedupForAd::SetInteractable(bool state) {
    adButton->SetInteractable(state);
}

RectTransform& CUiMenuFactoryStatusWindowSpeedupForAd::Rect() const {
    return RectTransform::Of(Owner());
}

// --- the window

void CUiMenuFactoryStatusWindow::Init(CPlayerDataCurrencyManager& currencyManager,
                                      CPlayerDataFactoriesManager& factoriesManager, CPlayerDataAdsManager& adsManager,
                                      CPlayerDataProgressManager& progressManager, IFactoryMenuHost& menu,
                                      CAdsManagerFacade& adsFacade, CMenuManagerGlobal& menuManagerGlobal,
                                      CInputController& inputController, CCameraController& cameraController) {
    ticket->Init();
    speedupForCurrency->Init(progressManager, currencyManager, factoriesManager, menu, menuManagerGlobal, *this,
                             inputController, cameraController);
    speedupForAd->Init(adsManager, menu, factoriesManager, adsFacade, *this);
    factoryMenu = &menu;
    // Taps stay off until the first slide in has ended.
    dynamicElementsRaycaster->SetBlocksRaycasts(false);
}

RectTransform& CUiMenuFactoryStatusWindow::Rect() const {
    return RectTransform::Of(Owner());
}

bool CUiMenuFactoryStatusWindow::IsBlocked() const {
    // The overlay node is itself the state: whatever shows or hides it also decides whether the
    // speed-ups accept a tap.
    return blockedStateOverlay->IsActiveSelf();
}

bool CUiMenuFactoryStatusWindow::IsShown() const {
    return resting;
}

void CUiMenuFactoryStatusWindow::Refresh() {
    // Called every frame from OnLateUpdate, also before the first OnFactoryChanged has supplied a
    // factory.
    if (!factory)
        return;
    countdown->SetText(
        OrvelEngine::SOrvelTimeSpan(factory->RemainingTime(), OrvelEngine::SOrvelTimeSpan::DefaultFormatTwoParts)
            .GetTime());
    // Sets the bar without raising the slider's change event, as this is display and not input.
    fillBar->SetValueWithoutNotify(factory->MaterialMakeProgress());
}

void CUiMenuFactoryStatusWindow::OnFactoryChanged(CPlayerDataFactoryDecorator& shown, const CFactoryDataPrototype&,
                                                  bool isInitialSet, bool) {
    // Stored before anything else, because Show, Fill and the speed-ups read it from here.
    factory = &shown;
    if (isInitialSet)
        ResetPosition();
    // Tested after the reset, so a window that opens on an idle factory starts hidden and stays
    // there.
    if (!shown.IsMaterialInProcess()) {
        AnimateOut();
        return;
    }
    if (isInitialSet) {
        Show();
        return;
    }
    // A new production has taken the head of the queue: the window comes back once its ticket reaches the machine.
    if (shown.MaterialInProcess()->Guid.LocalValue != currentMaterialMakeGuid)
        AnimateOut();
    blockedStateOverlay->SetActive(!shown.IsEnoughSpaceForFinishedMaterials());
}

void CUiMenuFactoryStatusWindow::Show() {
    // On an initial set the window already stands hidden, so the slide out takes zero seconds and
    // leads straight on to Fill.
    AnimateOut({this, &CUiMenuFactoryStatusWindow::Fill});
}

void CUiMenuFactoryStatusWindow::Fill() {
    // Runs at the end of a slide, by which time the production may have ended; the window then
    // stays out.
    if (!factory || !factory->IsMaterialInProcess())
        return;
    const auto material = factory->MaterialInProcess();
    // From here on OnFactoryChanged takes this production as the one shown. Without the new guid,
    // the next change would slide the window out again.
    currentMaterialMakeGuid = material->Guid.LocalValue;
    speedupForCurrency->SetData();
    speedupForAd->SetData();
    fillBar->SetValueWithoutNotify(factory->MaterialMakeProgress());
    blockedStateOverlay->SetActive(!factory->IsEnoughSpaceForFinishedMaterials());
    // Also tucks the ticket back in, so it must come before AnimateIn, whose end pulls the ticket
    // out.
    ticket->SetData(material->Id.LocalValue, RecipeAmount(factory->BuildingId(), material->Id.LocalValue));
    Refresh();
    AnimateIn();
}

void CUiMenuFactoryStatusWindow::SlideTo(float anchorX, float seconds, Action onComplete) {
    RectTransform& rect = Rect();
    // One slide at a time: a running one is stopped, and the new one starts from wherever the
    // window stands, keeping its height.
    Tweens::Kill(rect);
    resting = false;
    Tweens::MoveAnchored(rect, Vec2(anchorX, rect.AnchoredPosition().y), seconds).OnComplete(std::move(onComplete));
}

void CUiMenuFactoryStatusWindow::AnimateOut(Action onComplete) {
    // Buttons and touch input go off before the slide starts, so a window on its way out takes no
    // taps.
    SetButtonsInteractable(false);
    dynamicElementsRaycaster->SetBlocksRaycasts(false);
    // A window that is partly in leaves in its share of a full slide.
    const float distance = WindowHiddenPosition_AnchorX - WindowIdlePosition_AnchorX;
    // The distance is 700 - (-50) = 750. From the idle place this gives 750 / 750 * 0.3 = 0.3
    // seconds, from x = 325 it gives 375 / 750 * 0.3 = 0.15, and from the hidden place 0.
    const float seconds =
        std::abs(WindowHiddenPosition_AnchorX - Rect().AnchoredPosition().x) / distance * SlideSeconds;
    SlideTo(WindowHiddenPosition_AnchorX, seconds, std::move(onComplete));
}

void CUiMenuFactoryStatusWindow::AnimateIn() {
    // The buttons get their enabled look as the slide begins, but taps reach them just after it
    // ends, when the raycaster is switched on. Unlike the slide out, this one takes the full time
    // from any position.
    SetButtonsInteractable(true);
    SlideTo(WindowIdlePosition_AnchorX, SlideSeconds, {this, [this] {
                                                           resting = true;
                                                           ticket->PlayPullOutAnim();
                                                           dynamicElementsRaycaster->SetBlocksRaycasts(true);
                                                       }});
}

void CUiMenuFactoryStatusWindow::ResetPosition() {
    // Leaves the buttons and the raycaster as they are; in OnFactoryChanged both ways on from here
    // go through AnimateOut, which switches them off.
    RectTransform& rect = Rect();
    Tweens::Kill(rect);
    resting = false;
    // Hidden to the side, at the height the layout gave it.
    rect.SetAnchoredPosition(Vec2(WindowHiddenPosition_AnchorX, rect.AnchoredPosition().y));
}

void CUiMenuFactoryStatusWindow::PointAtButtons(EPointAtButtons pointAtButtons) {
    CHintArrowController& arrows = factoryMenu->HintArrowController();
    // The value is a set of bits, so one call can point at both buttons.
    const int flags = static_cast<int>(pointAtButtons);
    if (flags & static_cast<int>(EPointAtButtons::AdSpeedup))
        arrows.ShowAt(speedupForAd->Owner(), EArrowDirection::Down, 0);
    if (flags & static_cast<int>(EPointAtButtons::HcSpeedup))
        arrows.ShowAt(speedupForCurrency->Owner(), EArrowDirection::Down, 0);
}

void CUiMenuFactoryStatusWindow::SetButtonsInteractable(bool state) {
    speedupForAd->SetInteractable(state);
    speedupForCurrency->SetInteractable(state);
}

RectTransform* CUiMenuFactoryStatusWindow::SpeedupButton() const {
    return &speedupForCurrency->Rect();
}

void CUiMenuFactoryStatusWindow::OnMenuCloseEnd() {
    // Stops a slide halfway and leaves the window where it stands; the next initial
    // OnFactoryChanged puts it back to the hidden place.
    dynamicElementsRaycaster->SetBlocksRaycasts(false);
    Tweens::Kill(Rect());
    resting = false;
}

}  // namespace Brinmoor
