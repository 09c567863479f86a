/*
 * Opens, fills, refreshes and closes the contract and the material dispatch menu. An opener writes
 * the target onto the manager's node, then refreshes the menu in place if it is already active or
 * has the manager open it; from then on the menu reads the target back through TargetId. Refreshes
 * run through SetMenuData, which each menu implements to fill its header, strip, guide and hints
 * from the player data. MenuOpenStart slides the window in and begins to listen, MenuCloseStart
 * and MenuCloseEnd undo this in two stages, and the world's input is locked during both slides.
 * The exit button, a tap or swipe beside the window and a collected contract all end in
 * OpenMaterialMenu.
 */
#include "game/dispatch/ui/CDispatchMenuBase.h"

#include "engine/base/CPlayerPrefsX.h"
#include "engine/ui/CMenuManagerBase.h"
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/contracts/ui/CContractsMenuItem.h"
#include "game/contracts/ui/CContractsMenuItemRewards.h"
#include "game/core/base/CTweenExtensions.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CInputController.h"
#include "game/core/camera/CMovement.h"
#include "game/core/camera/CSwipeController.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CGameModeControllerWorld.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/core/ui/IWorldMap.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/dispatch/ui/CDispatchMenuAdButton.h"
#include "game/dispatch/ui/CDispatchMenuGuidance.h"
#include "game/dispatch/ui/CDispatchMenuPoolHandler.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/hud/CStatusBar.h"
#include "game/ui/hud/CWarehouseHUD.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "game/vehicles/ui/CVehicleCardWidgets.h"
#include "game/world/ui/CUiWorldBuildingWindow.h"
#include "platform/base/Log.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticWorldBuildings.h"

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::CMenuBase;
using OrvelEngine::EMenuState;
using ServerData::EVehicleId;
using ServerData::EWorldBuildingId;

DEFINE_COMPONENT(CDispatchMenuTargets)
DEFINE_COMPONENT(CDispatchForContractMenu)
DEFINE_COMPONENT(CDispatchForMaterialMenu)

CDispatchMenuTargets& CDispatchMenuTargets::Of(OrvelEngine::CMenuManagerBase& menus) {
    return menus.Owner().GetOrAdd<CDispatchMenuTargets>();
}

// --- the world manager's operations, which the menus register

namespace {

void OpenDispatchForMaterialMenu(CMenuManagerWorld& menus, EWorldBuildingId building, Action onOpened) {
    // A blocked opening leaves the stored target as it was and does not run `onOpened`.
    if (menus.MenuOpenIsBlocked())
        return;
    // Must come before the refresh or the opening below, because both read the building through
    // TargetId.
    CDispatchMenuTargets::Of(menus).Target<EWorldBuildingId>() = building;
    if (auto* menu = menus.GetExistingMenu<CDispatchForMaterialMenu>(int(EWorldMenuId::DispatchForMaterial));
        menu && menu->IsActive()) {
        // No vehicle has changed, hence None. The target may have, so the warehouse display is
        // updated too; on a fresh opening MenuOpenStart does that with ShowSpecificMaterial.
        menu->SetMenuData(EVehicleId::None, true);
        if (onOpened)
            onOpened();
        return;
    }
    // The callback holds its own copy of `onOpened` and hands it to RunWhenOpened, which keeps it
    // until the slide in has ended.
    menus.OpenMenu<CDispatchForMaterialMenu>(int(EWorldMenuId::DispatchForMaterial),
                                             Unowned([onOpened](CDispatchForMaterialMenu* menu) {
                                                 if (onOpened)
                                                     menu->RunWhenOpened(onOpened);
                                             }),
                                             nullptr, true);
}

// Works as OpenDispatchForMaterialMenu does, with the contract id as the target. The unnamed bool
// has no effect here.
void OpenDispatchForContractMenu(CMenuManagerWorld& menus, const std::string& contractId, bool, Action onOpened) {
    if (menus.MenuOpenIsBlocked())
        return;
    CDispatchMenuTargets::Of(menus).Target<std::string>() = contractId;
    if (auto* menu = menus.GetExistingMenu<CDispatchForContractMenu>(int(EWorldMenuId::DispatchForContract));
        menu && menu->IsActive()) {
        menu->SetMenuData(EVehicleId::None, true);
        if (onOpened)
            onOpened();
        return;
    }
    menus.OpenMenu<CDispatchForContractMenu>(int(EWorldMenuId::DispatchForContract),
                                             Unowned([onOpened](CDispatchForContractMenu* menu) {
                                                 if (onOpened)
                                                     menu->RunWhenOpened(onOpened);
                                             }),
                                             nullptr, true);
}

// Compares with the stored target, not with the card on show. As the opener writes the target
// first, a menu that is active for contract A answers true for B as soon as B is requested.
bool IsDispatchForContractMenuActive(const CMenuManagerWorld& menus, const std::string& contractId) {
    const auto* menu = menus.GetExistingMenu<CDispatchForContractMenu>(int(EWorldMenuId::DispatchForContract));
    return menu && menus.IsMenuActive(int(EWorldMenuId::DispatchForContract)) && menu->TargetContract() == contractId;
}

}  // namespace

REGISTER_MENU_OPENER(SOpenDispatchForMaterialMenu, OpenDispatchForMaterialMenu)
REGISTER_MENU_OPENER(SOpenDispatchForContractMenu, OpenDispatchForContractMenu)
REGISTER_MENU_OPENER(SIsDispatchForContractMenuActive, IsDispatchForContractMenuActive)

// --- what both share

void CDispatchMenuBaseBase::RunWhenOpened(Action action) {
    // An action still waiting runs now instead of being overwritten. If A and then B are requested
    // while the menu slides in, A runs when B arrives and B runs in MenuOpenEnd.
    RunOpenedActions();
    whenOpened = std::move(action);
    if (MenuState() == EMenuState::Opened)
        RunOpenedActions();
}

void CDispatchMenuBaseBase::RunOpenedActions() {
    // The member is emptied before the call, so an action that itself calls RunWhenOpened neither
    // runs twice nor wipes out the action it has just stored.
    if (Action action = std::exchange(whenOpened, nullptr))
        action();
}

// Must run before Init, since the contract menu's Init already asks the contracts manager. What
// comes as a pointer may be null, so test it before use. The menu keeps plain pointers and owns
// none of these objects.
void CDispatchMenuBaseBase::Construct(
    CMenuManagerGlobal& menuManagerGlobal, CPlayerDataVehiclesManager& vehiclesManager,
    CPlayerDataMaterialsManager& materialsManager, CPlayerDataContractsManager& contractsManager,
    CPlayerDataDispatchersManager& dispatchersManager, CPlayerDataProgressManager& progressManager,
    CPlayerDataCurrencyManager& currencyManager, CPlayerDataLeagueManager* leagueManager,
    CGameModeControllerWorld* gameModeControllerWorld, CMainMenu* hud, CSwipeController* swipeController,
    CInputController* inputController, CCameraController* cameraController, Container& diContainer) {
    menus = &menuManagerGlobal;
    vehicles = &vehiclesManager;
    materials = &materialsManager;
    contracts = &contractsManager;
    dispatchers = &dispatchersManager;
    progress = &progressManager;
    currencies = &currencyManager;
    league = leagueManager;
    worldController = gameModeControllerWorld;
    mainMenu = hud;
    swipes = swipeController;
    input = inputController;
    camera = cameraController;
    container = &diContainer;
}

CUiVehicleDurabilityDecreaseManager* CDispatchMenuBaseBase::DurabilityDecreaseManager() const {
    return container ? container->Find<CUiVehicleDurabilityDecreaseManager>() : nullptr;
}

CMenuBase& CDispatchMenuBaseBase::Init(OrvelEngine::CMenuManagerBase& owner) {
    poolHandler->Init(*this);
    return CMenuQuentaBase::Init(owner);
}

void CDispatchMenuBaseBase::OnDestroy() {
    CMenuQuentaBase::OnDestroy();
    OnVehicleBecameVisible.RemoveAllListeners();
    OnVehicleReturnedToPool.RemoveAllListeners();
}

std::vector<EVehicleId> CDispatchMenuBaseBase::GetAllActiveVehicles() const {
    return poolHandler->GetAllActiveVehicles();
}

CDispatchMenuVehicleItem* CDispatchMenuBaseBase::GetVehicleCellAtIndex(size_t index) const {
    return poolHandler->GetVehicleAtIndex(index);
}

const std::vector<CDispatchMenuVehicleItem::CItemData>& CDispatchMenuBaseBase::GetAllVehicleCells() const {
    return poolHandler->GetAllActiveItems();
}

CDispatchMenuVehicleItem* CDispatchMenuBaseBase::GetVehicle(EVehicleId vehicle) const {
    const auto* entry = poolHandler->GetPooledVehicle(vehicle, false);
    return entry ? entry->Card() : nullptr;
}

// Without a world controller the menu's own manager serves, provided it is a world manager. The
// result is null otherwise, so callers have to test it.
CMenuManagerWorld* CDispatchMenuBaseBase::WorldMenus() const {
    return worldController ? &worldController->MenuManagerWorld() : dynamic_cast<CMenuManagerWorld*>(Manager());
}

CWarehouseHUD* CDispatchMenuBaseBase::WarehouseHud() const {
    return mainMenu ? &mainMenu->StatusBar().WarehouseHUD() : nullptr;
}

// --- the frame

template <class T>
CMenuBase& CDispatchMenuBase<T>::Init(OrvelEngine::CMenuManagerBase& owner) {
    // The resting place is read here, while the window still stands where the layout put it.
    // MenuOpenStart and MenuCloseStart move it later, and a reading taken then could yield a point
    // of the slide.
    RectTransform& window = RectTransform::Of(*windowToAnimate);
    onScreenAnchorPosition = window.AnchoredPosition();
    // Without a marker node the window starts one window width to the left of its resting place:
    // resting at x = 0 with a width of 600, it starts at x = -600.
    offScreenAnchorPosition = offScreenAnimationStartPosition
                                  ? RectTransform::Of(*offScreenAnimationStartPosition).AnchoredPosition()
                                  : onScreenAnchorPosition + Vec2(-window.GetRect().size.x, 0);
    CMenuBase& result = CDispatchMenuBaseBase::Init(owner);
    if (stateMessenger)
        stateMessenger->Init(*this);
    if (playerHints)
        playerHints->Init();
    RegisterButtons();
    CTweenFirstNeededController& tweens = this->Owner().template GetOrAdd<CTweenFirstNeededController>();
    // Emptied first, so that a repeated Init does not list the same elements twice. The order of
    // the two additions below is their priority: the guide comes before the vehicle offer.
    tweens.behaviorTweens.clear();
    if (stateMessenger)
        tweens.behaviorTweens.emplace_back(stateMessenger.Get());
    if (CDispatchMenuAdButton* adButton = poolHandler->AdButton())
        if (CDispatchMenuAdButtonVehicles* vehiclesLook = adButton->VehiclesLook())
            tweens.behaviorTweens.emplace_back(vehiclesLook);
    tweenFirstNeededController = tweens;
    return result;
}

template <class T>
T CDispatchMenuBase<T>::TargetId() const {
    // Returns a copy. The holder is made on first use, so a read before any opener has written
    // gives an empty contract id or the zero value of the building id.
    return Manager() ? CDispatchMenuTargets::Of(*Manager()).template Target<T>() : T{};
}

template <class T>
void CDispatchMenuBase<T>::RegisterButtons() {
    // Registered under `this`, which is the key by which UnregisterButtons removes it.
    if (exitButton)
        exitButton->Clicked.Add(this, [this] { OpenMaterialMenu(); });
}

template <class T>
void CDispatchMenuBase<T>::UnregisterButtons() {
    if (exitButton)
        exitButton->Clicked.RemoveAllOf(*this);
}

template <class T>
bool CDispatchMenuBase<T>::CanBeClosedByEscape() const {
    // This also governs taps and swipes, through CanCloseBeside. The blockers form a set, so a
    // lock added twice still goes with one removal, while two different locks must both be
    // removed.
    return CMenuQuentaBase::CanBeClosedByEscape() && escapeBlockers.empty();
}

template <class T>
RectTransform* CDispatchMenuBase<T>::ClaimContractButtonRect() const {
    return stateMessenger ? stateMessenger->ClaimButtonRT() : nullptr;
}

template <class T>
RectTransform* CDispatchMenuBase<T>::ExitButtonRect() const {
    return exitButton ? &RectTransform::Of(exitButton->Owner()) : nullptr;
}

template <class T>
void CDispatchMenuBase<T>::OnVehicleChanged(EVehicleId vehicle) {
    if (IsActive())
        SetMenuAndTweens(vehicle);
}

template <class T>
void CDispatchMenuBase<T>::SetMenuAndTweens(EVehicleId vehicle) {
    // The target is the same as before, so the warehouse display is left alone. The tween
    // controller is told after the refresh, because the refresh can change which element asks for
    // attention. It is null until Init has run.
    SetMenuData(vehicle, false);
    if (tweenFirstNeededController)
        tweenFirstNeededController->OnMenuSetLate();
}

template <class T>
void CDispatchMenuBase<T>::OnDispatcherChanged(CPlayerDataDispatcherDecorator& dispatcher,
                                               const SDispatcherItemPrototype&) {
    // A trip's end, a send or a collection reaches the menu as its vehicle's change; a time-limited dispatcher that
    // runs out changes no vehicle.
    if (IsActive() && dispatcher.IsTemporary() && dispatcher.IsExpiredAndRemainingTimeRanOut())
        SetMenuAndTweens(EVehicleId::None);
}

template <class T>
void CDispatchMenuBase<T>::MenuOpenStart() {
    // Fills the menu before the window moves, so that it slides in with the current target's
    // content.
    SetMenuAndTweens(EVehicleId::None);
    vehicles->SubscribeForVehiclesChange(*this);
    RectTransform& window = RectTransform::Of(*windowToAnimate);
    // A slide still running from an earlier close would go on moving the window, so it is
    // completed before the window is put at its starting point.
    Tweens::Complete(window.Owner());
    window.SetAnchoredPosition(offScreenAnchorPosition);
    Tweens::MoveAnchored(window, onScreenAnchorPosition, WindowToAnimateTweenDuration);
    if (CWarehouseHUD* warehouse = WarehouseHud()) {
        const auto [material, fetched] = TargetMaterial();
        // A contract that has gone closes the menu instead; an unknown building is a fault of its caller.
        if (material == ServerData::EMaterialId::None && !IsContractMenu())
            Log::Error("Unable to show specific material from warehouse");
        warehouse->ShowSpecificMaterial(material, fetched);
    }
    // MenuCloseStart passes the same value to bring the buttons back, so the two calls must change
    // together.
    if (mainMenu)
        mainMenu->HideButtonsAnim(true, nullptr, EMainMenuButtons(30));
    // This listening lasts until MenuCloseEnd. Should the menu open again before its close has
    // ended, the check keeps a second handler from being added.
    if (swipes && !swipeListening.IsOn())
        swipeListening.Add(swipes->OnSwipe, this, &CDispatchMenuBase<T>::OnSwipe);
    // Stopped already in MenuCloseStart, unlike the swipe. Dispatcher changes are followed even
    // where there is no input controller.
    if (!listening.IsOn()) {
        if (input)
            input->AddKeyListener(listening, EInputKey::LeftMouseButton, {this, &CDispatchMenuBase<T>::OnPointer});
        listening.Add(dispatchers->OnChange, this, &CDispatchMenuBase<T>::OnDispatcherChanged);
    }
    // Released in MenuOpenEnd. The close takes a lock of its own and releases it in MenuCloseEnd,
    // so each Add has its matching Remove.
    if (worldController)
        worldController->AddWorldInputLock(true);
    CMenuQuentaBase::MenuOpenStart();
}

template <class T>
void CDispatchMenuBase<T>::MenuOpenEnd() {
    CMenuQuentaBase::MenuOpenEnd();
    if (worldController)
        worldController->RemoveWorldInputLock();
    // Runs last, when the base class has finished the opening and this menu's input lock is gone.
    RunOpenedActions();
}

template <class T>
void CDispatchMenuBase<T>::MenuCloseStart() {
    // Does something only when the menu closes before it has finished opening; after a full
    // opening MenuOpenEnd has already emptied the action.
    RunOpenedActions();
    CMenuQuentaBase::MenuCloseStart();
    vehicles->UnsubscribeFromVehiclesChange(*this);
    if (CWarehouseHUD* warehouse = WarehouseHud())
        warehouse->HideShownMaterial();
    Tweens::MoveAnchored(RectTransform::Of(*windowToAnimate), offScreenAnchorPosition, WindowToAnimateTweenDuration);
    if (mainMenu)
        mainMenu->HideButtonsAnim(false, nullptr, EMainMenuButtons(30));
    // No tap beside the menu counts while it slides out; a swipe is turned away by the menu's state until it is gone.
    listening.Stop();
    if (worldController)
        worldController->AddWorldInputLock(true);
}

template <class T>
void CDispatchMenuBase<T>::MenuCloseEnd() {
    // The cards are hidden only now, so that they stay in place while the window slides out.
    poolHandler->ShowVehicles(false);
    CMenuQuentaBase::MenuCloseEnd();
    swipeListening.Stop();
    if (worldController)
        worldController->RemoveWorldInputLock();
}

template <class T>
void CDispatchMenuBase<T>::OnOtherMenuClosed(CMenuBase& closedMenu) {
    CMenuQuentaBase::OnOtherMenuClosed(closedMenu);
    if (IsActive())
        SetMenuAndTweens(EVehicleId::None);
}

template <class T>
void CDispatchMenuBase<T>::OnDestroy() {
    CDispatchMenuBaseBase::OnDestroy();
    UnregisterButtons();
    // A menu that went through MenuCloseStart has already unsubscribed; this covers one destroyed
    // while still active. `vehicles` is null if Construct never ran.
    if (vehicles && IsActive())
        vehicles->UnsubscribeFromVehiclesChange(*this);
}

template <class T>
void CDispatchMenuBase<T>::OpenMaterialMenu() {
    // Every way out ends here, so while the map is processing a building the exit button, taps,
    // swipes and the exit after a collected contract are all ignored.
    if (worldController && worldController->WorldMap() && worldController->WorldMap()->IsBuildingManagerProcessing())
        return;
    if (worldController)
        worldController->CameraMovement().ReturnToCachedZoom();
    CMenuManagerWorld* world = WorldMenus();
    // Where the world has no materials menu of its own, leaving closes the dispatch menu alone.
    if (world && world->MenuExists(int(EWorldMenuId::Materials)))
        world->OpenMaterialMenu();
    else
        QueuCloseThisMenu();
}

template <class T>
bool CDispatchMenuBase<T>::CanCloseBeside() const {
    // Stricter than the exit button, which skips these tests. A tap or swipe is ignored while the
    // window slides, while an escape blocker is held and while a global menu is active.
    return CanBeClosedByEscape() && !MenuManagerGlobal().IsActive() && MenuState() == EMenuState::Opened;
}

template <class T>
void CDispatchMenuBase<T>::OnSwipe(Vec2 start, Vec2) {
    if (!CanCloseBeside())
        return;
    const RectTransform& window = RectTransform::Of(*windowToAnimate);
    // Only the start of the swipe decides. One that begins on the window and ends over the map
    // does not close the menu; a start that cannot be mapped to the window counts as beside it.
    const std::optional<Vec2> local = window.ScreenToLocal(start, camera ? camera->UiCamera() : nullptr);
    if (local && window.Contains(*local)) {
        // Clearing the flag matters as much as returning. If OnPointer has set it and started the
        // exit in this frame, ExitNextFrame finds it false in the next frame and the menu stays
        // open.
        canMenuBeClosedAfterClickOrSwipe = false;
        return;
    }
    canMenuBeClosedAfterClickOrSwipe = true;
    TryExitMenu();
}

template <class T>
void CDispatchMenuBase<T>::OnPointer(EInputKeyState state) {
    // Acts on the release of the button, not on the press.
    if (state != EInputKeyState::Up || !CanCloseBeside())
        return;
    // The menu's own window is UI as well, so a tap on it ends here.
    if (camera && camera->IsPointerOverUi())
        return;
    canMenuBeClosedAfterClickOrSwipe = true;
    TryExitMenu();
}

template <class T>
void CDispatchMenuBase<T>::TryExitMenu() {
    // At most one exit waits at a time. A second request before the next frame changes nothing but
    // the flag, which both handlers set before they call this.
    if (!exitRoutine.IsRunning())
        exitRoutine = Start(ExitNextFrame());
}

template <class T>
Routine CDispatchMenuBase<T>::ExitNextFrame() {
    // The wait lets the other handler of the same frame clear the flag before it is read.
    co_await NextFrame{};
    if (canMenuBeClosedAfterClickOrSwipe)
        OpenMaterialMenu();
}

// The template's bodies are in this source file, so each target type needs an instantiation here.
// A menu with a new target type would fail to link without one.
template class CDispatchMenuBase<std::string>;
template class CDispatchMenuBase<EWorldBuildingId>;

// --- the contract menu

CMenuBase& CDispatchForContractMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    // True when the region's description need not be shown: either the story contract is finished
    // or an earlier opening has saved the preference.
    firstRegionTwoContractSelected =
        contracts->IsStoryContractFinished(ServerData::EStoryContract::Region2_CrudeOilField) ||
        OrvelEngine::CPlayerPrefsX::GetBool(FirstContractInRegionTwoKey);
    poolHandler->RegisterContractItem(*contractMenuItem);
    contractMenuItem->InitDispatchMenu(nullptr);
    return CDispatchMenuBase::Init(owner);
}

std::pair<ServerData::EMaterialId, bool> CDispatchForContractMenu::TargetMaterial() const {
    // A contract that is gone gives None, which MenuOpenStart accepts without an error for this
    // menu. The false says that the material is not being fetched.
    const CContractDecoratorPtr contract = contracts->GetContract(TargetId(), true);
    return {contract ? contract->Contract->MaterialToTransport : ServerData::EMaterialId::None, false};
}

void CDispatchForContractMenu::SetMenuData(EVehicleId changedVehicle, bool updateMaterialFromWarehouse) {
    const CContractDecoratorPtr contract = contracts->GetContract(TargetId(), true);
    if (!contract) {
        // The contract was collected or discarded meanwhile: nothing is left to send for.
        poolHandler->ShowVehicles(false);
        if (IsActive())
            OpenMaterialMenu();
        return;
    }
    // Without a mode manager the mode counts as World. In modes other than City and World the card
    // keeps its previous contents, while the strip, the guide and the hints are still refreshed.
    const EGameMode mode = modes ? modes->ActiveGameMode() : EGameMode::World;
    if (mode == EGameMode::City || mode == EGameMode::World) {
        CContractsMenuItemData data(contract, nullptr, true, -1, false);
        contractMenuItem->Set(data);
    }
    // Kept for MenuCloseEnd, which reports the id when the contract may already be gone. The early
    // return above leaves the last valid id in place.
    shownContract = contract->Id();
    if (updateMaterialFromWarehouse)
        if (CWarehouseHUD* warehouse = WarehouseHud())
            warehouse->UpdateShownMaterial(contract->Contract->MaterialToTransport, false);
    // A fully transported contract needs no more vehicles, so the strip is hidden and the guide is
    // told as much.
    const bool fully = contracts->IsContractFullyTransported(*contract);
    if (fully)
        poolHandler->ShowVehicles(false);
    else
        poolHandler->Set(nullptr, changedVehicle);
    // Must come before SetHints, which asks the messenger what it is showing and hides the hints
    // accordingly.
    if (StateMessenger())
        StateMessenger()->Set(contract, fully);
    SetHints(*contract, fully);
}

// The first matching case wins, so the order is the priority. With nothing missing but the
// contract not yet fully transported, the hint is to wait, even if every dispatcher is busy. One
// unit in the warehouse is enough for the hint to send: with 50 missing and 1 in stock the player
// is told to send, with 0 in stock that there is not enough.
void CDispatchForContractMenu::SetHints(const CPlayerDataContractDecorator& contract, bool fully) {
    CDispatchMenuPlayerHints* hints = PlayerHints();
    if (!hints)
        return;
    const ServerData::EMaterialId material = contract.Contract->MaterialToTransport;
    if (fully || (StateMessenger() && StateMessenger()->IsVuzirVisibleAboveMenu()))
        hints->Hide();
    else if (contracts->GetMaterialMissingForContract(contract.Id()) == 0)
        hints->SetPlayerHasToWaitForVehiclesInContract();
    else if (dispatchers->IsEveryoneBusy())
        hints->SetPlayerHasNoFreeDispatcher();
    else if (materials->HaveMaterial(material, 1))
        hints->SetPlayerHasToSentMaterialForContract(material);
    else
        hints->SetPlayerHasNotEnoughMaterial(material);
}

void CDispatchForContractMenu::MenuOpenEnd() {
    CDispatchMenuBase::MenuOpenEnd();
    // Leaving here skips the region's description without marking it as shown, so a later opening
    // can still show it.
    if (MenuManagerGlobal().IsMenuActive(int(EGlobalMenuId::Contracts))) {
        OpenMaterialMenu();
        return;
    }
    const CContractDecoratorPtr contract = contracts->GetContract(TargetId(), true);
    if (contract && contract->Contract->Region == ServerData::ERegion::Region2 && !firstRegionTwoContractSelected) {
        MenuManagerGlobal().OpenDescriptionMenu(EMenuDescriptionId::VehicleRegion, false);
        // The preference lasts into later sessions; the member covers this one, because the
        // preference is read only in Init.
        OrvelEngine::CPlayerPrefsX::SetBool(FirstContractInRegionTwoKey, true);
        firstRegionTwoContractSelected = true;
    }
}

void CDispatchForContractMenu::MenuCloseEnd() {
    contractMenuItem->OnRecycle();
    CDispatchMenuBase::MenuCloseEnd();
    // Passes the id of the last refresh instead of TargetId, which an opener may have overwritten
    // by now. It comes after the base class's close, so listeners find the closing done.
    if (CMenuManagerWorld* world = WorldMenus())
        world->OnDispatchForContractMenuChanged.Invoke(shownContract);
}

void CDispatchForContractMenu::OnContractComplete() {
    const CContractDecoratorPtr contract = contracts->GetContract(TargetId(), true);
    // If the request is refused the menu stays open and nothing else changes.
    if (contract && contracts->RequestCollectContractRewards(contract->Id(), {}))
        OpenMaterialMenu();
}

std::string CDispatchForContractMenu::ActualContractId() const {
    // The contract on the card, which can differ from TargetId: the target is written before the
    // refresh, and the card is not set in every game mode. Empty while the card has no contract.
    const CContractDecoratorPtr& contract = contractMenuItem->ContractData();
    return contract ? contract->Id() : std::string();
}

ServerData::EStoryContract CDispatchForContractMenu::ActualStoryContractId() const {
    const CContractDecoratorPtr& contract = contractMenuItem->ContractData();
    return contract ? contract->Contract->ContractStoryContext.Story : ServerData::EStoryContract::None;
}

RectTransform* CDispatchForContractMenu::GetMoreMaterialsButton() const {
    return poolHandler->GetMoreButton();
}

RectTransform* CDispatchForContractMenu::MaterialForContractRect() const {
    return contractMenuItem->MaterialImageRT();
}

// --- the material menu

CMenuBase& CDispatchForMaterialMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    if (infoWindow)
        infoWindow->Init();
    return CDispatchMenuBase::Init(owner);
}

std::pair<ServerData::EMaterialId, bool> CDispatchForMaterialMenu::TargetMaterial() const {
    // An unknown building gives None, which MenuOpenStart logs for this menu. The true says that
    // the material is being fetched.
    const auto* building = ServerData::CConfigStatic::WorldBuildings().GetBuilding(TargetId());
    return {building ? building->GeneratedMaterial : ServerData::EMaterialId::None, true};
}

void CDispatchForMaterialMenu::SetMenuData(EVehicleId changedVehicle, bool updateMaterialFromWarehouse) {
    const auto* building = ServerData::CConfigStatic::WorldBuildings().GetBuilding(TargetId());
    // Unlike a contract that is gone, an unknown building does not close the menu: the error is
    // logged and the previous contents stay.
    if (!building) {
        Log::Error("No world building {} to fetch from", Platform::EnumName(TargetId()));
        return;
    }
    if (infoWindow)
        infoWindow->Set(*building);
    if (updateMaterialFromWarehouse)
        if (CWarehouseHUD* warehouse = WarehouseHud())
            warehouse->UpdateShownMaterial(building->GeneratedMaterial, true);
    // The building tells the strip where to fetch from; the contract menu passes null in its
    // place.
    poolHandler->Set(building, changedVehicle);
    if (StateMessenger())
        StateMessenger()->Set(*building);
    if (CDispatchMenuPlayerHints* hints = PlayerHints()) {
        // Reads the messenger after its Set above, as the contract menu does. Neither an amount
        // still missing nor the warehouse stock is tested, since the material comes from the
        // building.
        if (StateMessenger() && StateMessenger()->IsVuzirVisibleAboveMenu())
            hints->Hide();
        else if (dispatchers->IsEveryoneBusy())
            hints->SetPlayerHasNoFreeDispatcher();
        else
            hints->SetPlayerIsGoingForMaterial(building->GeneratedMaterial);
    }
}

}  // namespace Brinmoor
