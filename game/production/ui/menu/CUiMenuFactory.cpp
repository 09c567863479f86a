/*
 * Registers the operations that open the factory menu from the city's menu manager, and runs the
 * menu itself. The openers look the menu up, respect a refusal, and then either switch the open
 * menu to the requested factory or open it there, with a highlight held back until the opening has
 * ended. SetFactory makes a factory current, listens to its data and passes its state to the
 * menu's items; later changes reach the same items through OnFactoryChanged. Construct must come
 * before Init, and Init before a factory is shown. Closing drops the listener first and the
 * current factory's id at the end.
 */
#include "game/production/ui/menu/CUiMenuFactory.h"

#include "game/core/camera/CInputController.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/events/model/CPlayerDataWeekendMiniEvent.h"
#include "game/production/model/CPlayerDataFactoriesManager.h"
#include "game/production/ui/animations/CUiMenuFactoryMaterialMakeAnimationBridge.h"
#include "game/production/ui/menu/CUiMenuFactoryAnimationController.h"
#include "game/production/ui/menu/CUiMenuFactoryFactoryButtons.h"
#include "game/production/ui/menu/CUiMenuFactoryMaterialsPanel.h"
#include "game/production/ui/menu/CUiMenuFactorySwipeController.h"
#include "game/production/ui/menu/FactoryMenuTexts.h"
#include "game/production/ui/menu/IFactoryMenuItem.h"
#include "game/production/ui/menu/completed/CUiMenuFactoryCompletedMaterialsQueue.h"
#include "game/production/ui/menu/status/CUiMenuFactoryStatusWindow.h"
#include "game/production/ui/menu/tickets/CUiMenuFactoryTicketsQueue.h"
#include "game/ui/hud/CMainMenu.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticFactories.h"

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::EMenuState;
using ServerData::CConfigStatic;
using ServerData::EFactoryBuildingId;
using ServerData::EMaterialId;
using ServerData::EWeekendEventBonus;

DEFINE_COMPONENT(CUiMenuFactory)

namespace {

// Looking up, opening and reporting the menu share this one constant, so the openers and GetMenuId
// cannot disagree.
constexpr int MenuId = int(ECityMenuId::Factories);
/// The HUD's groups that the menu covers: all but the top buttons.
constexpr auto HiddenButtons =
    EMainMenuButtons(int(EMainMenuButtons::BottomButtons) | int(EMainMenuButtons::LeftButtons) |
                     int(EMainMenuButtons::RightButtons) | int(EMainMenuButtons::TrayIcons));
constexpr float SwapFadeSeconds = 0.15f;
/// The city-building tutorial holds a player above this level out of the factories.
constexpr int CityTutorialFreeLevel = 11;

}  // namespace

// --- the city manager's operations, which the menu registers

namespace {

/// The menu, made on first use; null for a city that has no template of it.
CUiMenuFactory* FactoryMenu(CMenuManagerCity& menus) {
    CUiMenuFactory* menu = menus.GetMenu<CUiMenuFactory>(MenuId);
    if (!menu)
        Log::Error("The city has no factory menu");
    return menu;
}

/// Opens the menu on `factory`, or shows `factory` in it when it is open already; `highlight` runs at once then, and
/// otherwise once the opening has ended.
void Show(CMenuManagerCity& menus, CUiMenuFactory& menu, EFactoryBuildingId factory, Action highlight) {
    if (menus.IsMenuActive(MenuId)) {
        // An open menu is switched directly, without the fade of SetFactoryAnimated. The factory
        // comes first, because the highlight works on what the panels show for it.
        menu.SetFactory(factory);
        if (highlight)
            highlight();
        return;
    }
    // The callback holds its own copies of the factory and the highlight, so it does not depend on
    // this function's locals still being there when it runs.
    menus.OpenMenu<CUiMenuFactory>(MenuId, Unowned([factory, highlight](CUiMenuFactory* opened) {
                                       if (!opened)
                                           return;
                                       opened->SetFactory(factory);
                                       if (highlight)
                                           opened->RunWhenOpened(highlight);
                                   }),
                                   Action(&menu, [&menu] { menu.ForgetWhenOpened(); }), true);
}

void OpenFactoryMenu(CMenuManagerCity& menus, EFactoryBuildingId factory, bool pulseBuySlot,
                     bool pulseAnyMaterialsFinishedOrToMake) {
    CUiMenuFactory* menu = FactoryMenu(menus);
    if (!menu || menu->IsOpenRefused())
        return;
    // Read before Show, which may make the menu active. The buy slot thus pulses after a fresh
    // opening and not when the menu was already on screen.
    const bool wasActive = menus.IsMenuActive(MenuId);
    Action highlight;
    if (pulseAnyMaterialsFinishedOrToMake)
        highlight = Action(menu, [menu] { menu->HighlightCompletedOrMaterialsInPanel(); });
    Show(menus, *menu, factory, std::move(highlight));
    if (pulseBuySlot && !wasActive)
        menu->PulseBuySlot();
}

void OpenFactoryMenuHighlighting(CMenuManagerCity& menus, EFactoryBuildingId factory, EMaterialId highlightMaterial) {
    CUiMenuFactory* menu = FactoryMenu(menus);
    if (!menu || menu->IsOpenRefused())
        return;
    Action highlight;
    // With None the action stays empty, and Show then displays the factory without a highlight.
    if (highlightMaterial != EMaterialId::None)
        highlight = Action(menu, [menu, highlightMaterial] { menu->HighlightMaterial(highlightMaterial); });
    Show(menus, *menu, factory, std::move(highlight));
}

// The configuration supplies the factory, so the caller needs to know the material alone. A
// material that no factory makes is logged and opens nothing.
void OpenFactoryMenuByMaterial(CMenuManagerCity& menus, EMaterialId material) {
    const EFactoryBuildingId factory = CConfigStatic::Factories().GetFactoryThatCanMake(material);
    if (factory == EFactoryBuildingId::None) {
        Log::Error("No factory makes {}", EnumName(material));
        return;
    }
    OpenFactoryMenuHighlighting(menus, factory, material);
}

}  // namespace

// The openers sit in an unnamed namespace, so code elsewhere cannot call them by name and goes
// through these registrations.
REGISTER_MENU_OPENER(SOpenFactoryMenu, OpenFactoryMenu)
REGISTER_MENU_OPENER(SOpenFactoryMenuHighlighting, OpenFactoryMenuHighlighting)
REGISTER_MENU_OPENER(SOpenFactoryMenuByMaterial, OpenFactoryMenuByMaterial)

// --- the menu

void CUiMenuFactory::Construct(CPlayerDataProgressManager& progressManager,
                               CPlayerDataFactoriesManager& factoriesManager,
                               CPlayerDataMaterialsManager& materialsManager, CMenuManagerGlobal& globalMenus,
                               CPlayerDataCurrencyManager& currencyManager, CPlayerDataAdsManager& adsManager,
                               CAdsManagerFacade& adsFacade, CMainMenu& hud, CPulseController& pulseController,
                               CInputController& inputController, CCameraController& cameraController,
                               CSwipeController& swipeController, CHintArrowController& hintArrowController,
                               CPlayerDataWeekendMiniEventManager* weekendMiniEventManager) {
    // Just the addresses are kept, so the managers must outlive the menu. Init dereferences these
    // pointers, which is why they have to be set before it runs.
    progress = &progressManager;
    factories = &factoriesManager;
    materials = &materialsManager;
    menuManagerGlobal = &globalMenus;
    currencies = &currencyManager;
    adsData = &adsManager;
    ads = &adsFacade;
    mainMenu = &hud;
    pulse = &pulseController;
    input = &inputController;
    camera = &cameraController;
    swipe = &swipeController;
    hintArrows = &hintArrowController;
    // May be null; SetFactory then hides the boost badge.
    weekendMiniEvent = weekendMiniEventManager;
}

OrvelEngine::CMenuBase& CUiMenuFactory::Init(OrvelEngine::CMenuManagerBase& owner) {
    factoryName->SetText("");
    factoryButtons->Init(*progress, *this);
    ticketsQueue->Init(*this, *factories, *currencies, *mainMenu, *menuManagerGlobal);
    materialsPanel->Init(*this, *progress, *materials, *factories, *menuManagerGlobal, *hintArrows, weekendMiniEvent);
    const std::vector<EFactoryBuildingId> onLevel = CConfigStatic::Factories().GetFactoriesOnLevel(progress->Level());
    // Before the first cut-away is made: one that waits for its bundle takes the row when it arrives.
    materialMakeAnimation->ActiveAnimationShown.Add(this, &CUiMenuFactory::PlaceCompletedMaterials);
    materialMakeAnimation->Init(onLevel, *this);
    statusWindow->Init(*currencies, *factories, *adsData, *progress, *this, *ads, *menuManagerGlobal, *input, *camera);
    completedMaterials->Init(*this, *factories, *hintArrows);
    swipeController->Init(*this, *progress, *menuManagerGlobal);
    animationControllerOnFactorySwap->Init();
    // Collected once, inactive items included, so a hidden panel is kept up to date as well.
    // SetFactory and OnFactoryChanged notify this list alone, so an item added to the tree later
    // would hear nothing.
    factoryMenuItems = Owner().GetAllInChildren<IFactoryMenuItem>(Search::IncludeInactive);
    if (auto* close = exitButton->Owner().Get<Button>())
        close->Clicked.Add(this, &CUiMenuFactory::button_CloseMenu);
    return CMenuQuentaBase::Init(owner);
}

int CUiMenuFactory::GetMenuId() const {
    return MenuId;
}

// Tied to the unlock level of the first factory in the configuration, so a change there moves the
// preload with it.
int CUiMenuFactory::GetPreloadLevel() const {
    return CConfigStatic::Factories().GetFirst().UnlockLevel;
}

// Escape works once the tutorial is done, and then still under the base class's own conditions.
bool CUiMenuFactory::CanBeClosedByEscape() const {
    return CMenuQuentaBase::CanBeClosedByEscape() && progress->TutorialState() == ServerData::ETutorialState::Done;
}

// Refuses when the city-building tutorial is unfinished and the last seen level is above 11: level
// 11 still opens the menu, level 12 does not. Once that tutorial is done, the level no longer
// matters.
bool CUiMenuFactory::IsOpenRefused() const {
    return progress->TutorialStateCityBuilding() != ServerData::ETutorialStateCityBuilding::Done &&
           progress->LastSeenLevel() > CityTutorialFreeLevel;
}

// Shows a factory at once. For the one already shown, the swap steps are skipped but the items are
// still notified, with false as the last argument. A close resets the current id to None, so
// `factoryId` must name a real factory, or the swap would be skipped on the next opening.
void CUiMenuFactory::SetFactory(EFactoryBuildingId factoryId) {
    const EFactoryBuildingId previous = currentActiveFactory;
    factoryName->SetText(FactoryMenuTexts::FactoryName(factoryId));
    // The manufacturing weekend's badge, over every factory that it speeds up.
    if (manufacturerManiaBoostsWrapper)
        manufacturerManiaBoostsWrapper->SetActive(
            weekendMiniEvent && weekendMiniEvent->IsEventWithBoostActive(EWeekendEventBonus::ManufacturingMania) &&
            CPlayerDataFactoriesManager::IsFactoryAllowedForManufacturerMania(int32_t(factoryId)));
    if (factoryId != currentActiveFactory) {
        // Must come before currentFactory is replaced, because the listener is removed from the
        // factory that the pointer still names.
        StopListening();
        currentActiveFactory = factoryId;
        if (const CResources* resources = CResources::Instance())
            if (const auto config = resources->Factories().GetConfig(factoryId))
                factoryIcon->SetSprite(config->FactoryIcon());
        currentFactory = &factories->GetFactory(factoryId);
        // Moves the finished row into the cut-away, now or, while its bundle loads, as it arrives.
        materialMakeAnimation->SetActiveFactory(factoryId);
        factoryButtons->UpdateSelectedFactory();
        completedMaterials->SetStaticScaleOfActiveTexts(true);
        ticketsQueue->SetStaticScaleOfActiveTexts(true);
    }
    // Removing first leaves a single registration when the same factory is shown again; otherwise
    // each change could reach the items twice.
    currentFactory->OnFactoryChanged.RemoveListener(this, &CUiMenuFactory::OnFactoryChanged);
    currentFactory->OnFactoryChanged.AddListener(this, &CUiMenuFactory::OnFactoryChanged);
    // One copy is taken for the whole loop, so the items all get the same state. Here it equals
    // the factory's present state, whereas OnFactoryChanged hands them the state before the
    // change.
    const CFactoryDataPrototype snapshot = currentFactory->GetPrototype();
    for (IFactoryMenuItem* item : factoryMenuItems)
        item->OnFactoryChanged(*currentFactory, snapshot, true, factoryId != previous);
}

void CUiMenuFactory::SetFactoryAnimated(EFactoryBuildingId factoryId) {
    // A close during the fade-out has let the factory go; showing it at the midpoint would listen to it again.
    animationControllerOnFactorySwap->Animate({this,
                                               [this, factoryId] {
                                                   if (IsActive())
                                                       SetFactory(factoryId);
                                               }},
                                              SwapFadeSeconds);
}

void CUiMenuFactory::OnFactoryChanged(CPlayerDataFactoryDecorator& factoryDecorator,
                                      const CFactoryDataPrototype& factoryDataPrototype) {
    // The third argument is false here and true in SetFactory, by which an item can tell a change
    // of data from a factory being shown.
    for (IFactoryMenuItem* item : factoryMenuItems)
        item->OnFactoryChanged(factoryDecorator, factoryDataPrototype, false, true);
    // Collecting from a factory whose finished tickets had filled its room sets its machine going again.
    const CFactoryDataPrototype& before = factoryDataPrototype;
    // The room for finished materials is one more than the queue slots: with 3 slots, 4 finished
    // ones fill it. After one of the four is collected, the old state still counts 4 and the
    // factory itself has space again.
    const bool wasFull = int(before.MaterialsInFinalState.size()) == before.QueueSlots + 1;
    // Without wasFull, any change in a factory with space and a queue would set the animation
    // going again. The queue test comes before front(), which needs an element to return.
    if (factoryDecorator.IsEnoughSpaceForFinishedMaterials() && wasFull && factoryDecorator.IsAnythingInQueue())
        materialMakeAnimation->SetMaterialInProduction(
            factoryDecorator.MaterialsInQueue().front()->Guid.LocalValue.value_or(std::string()), false);
}

// Runs each time the cut-away reports that it is shown. If either rectangle is not there, the
// finished row stays where it is.
void CUiMenuFactory::PlaceCompletedMaterials() {
    RectTransform* const wrapper = materialMakeAnimation->GetFinalMaterialsQueueWrapper();
    RectTransform* const startPoint = materialMakeAnimation->GetFinalMaterialsQueueStartPoint();
    if (wrapper && startPoint)
        completedMaterials->UpdatePosition(*wrapper, *startPoint);
}

// The pointer itself stays set; just the listener goes. This runs at a swap, at the start of a
// close and at destruction, so the listener may already be gone.
void CUiMenuFactory::StopListening() {
    if (currentFactory)
        currentFactory->OnFactoryChanged.RemoveListener(this, &CUiMenuFactory::OnFactoryChanged);
}

// The finished row wins over the panel: a material that is waiting there is highlighted in that
// row, and any other where it can be made.
void CUiMenuFactory::HighlightMaterial(EMaterialId material) {
    if (completedMaterials->IsMaterialInCompletedState(material))
        completedMaterials->HighlightMaterial(material);
    else
        materialsPanel->HighlightMaterial(material);
}

void CUiMenuFactory::HighlightCompletedOrMaterialsInPanel() {
    if (completedMaterials->IsAnyMaterialInCompletedState())
        completedMaterials->HighlightAllMaterials();
    else
        materialsPanel->HighlightAll();
}

// The action waits in whenOpened, which learns from MenuOpenEnd that the opening has ended. Show
// stores its highlight this way, and ForgetWhenOpened drops what is waiting.
void CUiMenuFactory::RunWhenOpened(Action action) {
    whenOpened.Run(*this, std::move(action));
}

void CUiMenuFactory::ForgetWhenOpened() {
    whenOpened.Forget();
}

void CUiMenuFactory::PulseBuySlot() {
    RunWhenOpened({this, [this] { ticketsQueue->PulseBuySlot(); }});
}

// The choice of buttons is captured by value, because the action can run after this call has
// returned.
void CUiMenuFactory::PointAtSpeedupButtons(EPointAtButtons pointAtButtons) {
    RunWhenOpened({this, [this, pointAtButtons] { statusWindow->PointAtButtons(pointAtButtons); }});
}

// Before a factory has been shown there is none to ask, so the answer is None and no request is
// made. Otherwise the result is the factories manager's own.
EFactoryErrorState CUiMenuFactory::StartMakeMaterial(EMaterialId material) {
    if (!currentFactory)
        return EFactoryErrorState::None;
    return factories->RequestFactoryMakeMaterial(*currentFactory, material);
}

// Does nothing while the menu is not active. When finished materials fill the factory's room, the
// status window is shown but the cut-away is not started; OnFactoryChanged starts it after a
// material has been collected.
void CUiMenuFactory::SetMaterialInProduction(const std::string& materialGuid) {
    if (!IsActive())
        return;
    if (currentFactory && currentFactory->IsEnoughSpaceForFinishedMaterials())
        materialMakeAnimation->SetMaterialInProduction(materialGuid, false);
    statusWindow->Show();
}

void CUiMenuFactory::CallOnMaterialButtonStateChanged(CUiMenuFactoryMaterial& button, bool newState) {
    OnMaterialButtonStateChanged.Invoke(button, newState);
}

void CUiMenuFactory::button_CloseMenu() {
    QueuCloseThisMenu();
}

RectTransform* CUiMenuFactory::GetFirstFactoryItem() const {
    return materialsPanel->GetFirstFactoryItem();
}

RectTransform* CUiMenuFactory::GetFirstCompletedMaterial() const {
    return completedMaterials->GetTutorialHighlightRect();
}

RectTransform* CUiMenuFactory::MaterialAnimationStartPoint() const {
    return materialMakeAnimation->GetStartPoint();
}

RectTransform* CUiMenuFactory::SpeedupButtonTransform() const {
    return statusWindow->SpeedupButton();
}

void CUiMenuFactory::MenuOpenStart() {
    // MenuCloseStart passes the same mask, so the groups hidden here are the ones brought back.
    mainMenu->HideButtonsAnim(true, nullptr, HiddenButtons);
    CMenuQuentaBase::MenuOpenStart();
}

void CUiMenuFactory::MenuOpenEnd() {
    CMenuQuentaBase::MenuOpenEnd();
    // Comes after the base class's part, so the waiting highlights and pulses find its work on the
    // opening done.
    whenOpened.OpeningEnded();
}

void CUiMenuFactory::MenuCloseStart() {
    CMenuQuentaBase::MenuCloseStart();
    // From here on, changes in the factory no longer reach the items, so they are not updated
    // through this listener while the menu closes.
    StopListening();
    mainMenu->HideButtonsAnim(false, nullptr, HiddenButtons);
}

void CUiMenuFactory::MenuCloseEnd() {
    CMenuQuentaBase::MenuCloseEnd();
    // Makes the next SetFactory treat even the same factory as new, so the icon, the cut-away and
    // the buttons are set again and the items are told of a switch.
    currentActiveFactory = EFactoryBuildingId::None;
}

void CUiMenuFactory::OnDestroy() {
    CMenuQuentaBase::OnDestroy();
    // Needed when the menu is destroyed while open: MenuCloseStart has not run then, and the
    // factory's event would keep a listener on a dead object.
    StopListening();
    OnMaterialButtonStateChanged.RemoveAllListeners();
}

}  // namespace Brinmoor
