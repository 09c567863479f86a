/*
 * Runs the road edit: opening the menu starts the road builder and hides the main menu's buttons
 * and the name tags, and closing undoes this in two steps. Tabs report clicks to their manager,
 * which marks the chosen one and passes the state through the menu to the builder. Accept, cancel
 * and the escape key share one flag, so an edit ends only once, and then the buildings menu is
 * opened again. The tutorial drives the menu from outside through SetTutorialState, which limits
 * the buttons and places the hints. CBuildRoadSwitch is a separate sliding control for the same
 * two states.
 */
#include "game/city/ui/roads/CBuildRoadMenu.h"

#include "game/city/scene/roads/CRoadBuilderTutorial.h"
#include "game/city/scene/roads/CRoadBuilderUndo.h"
#include "game/core/camera/CInputController.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/services/model/CAnalytics.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/tutorial/CTutorialTextTooltip.h"
#include "game/ui/widgets/CMultiImage.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

#include <utility>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CBuildRoadTab)
DEFINE_COMPONENT(CBuildRoadTabManager)
DEFINE_COMPONENT(CBuildRoadSwitch)
DEFINE_COMPONENT(CBuildRoadMenu)

namespace {

CBuildRoadMenu* Menu(CMenuManagerCity& menus) {
    return menus.GetMenu<CBuildRoadMenu>(int(ECityMenuId::BuildRoads));
}

void OpenBuildRoads(CMenuManagerCity& menus) {
    // Checked first so that a city without this menu logs an error and keeps the present menu
    // open.
    if (!Menu(menus)) {
        Log::Error("The city has no build-road menu");
        return;
    }
    // The edit takes the place of the menu that opened it, the buildings menu.
    menus.OpenMenu<CBuildRoadMenu>(int(ECityMenuId::BuildRoads), nullptr, nullptr, true);
}

// False tells the caller that there is no menu and the state was not taken.
bool SetTutorialOf(CMenuManagerCity& menus, EBuilRoadTutorialState state) {
    CBuildRoadMenu* const menu = Menu(menus);
    if (menu)
        menu->SetTutorialState(state);
    return menu != nullptr;
}

}  // namespace

REGISTER_MENU_OPENER(SOpenBuildRoadsMenu, OpenBuildRoads)
REGISTER_MENU_OPENER(SBuildRoadMenuSetTutorial, SetTutorialOf)

// --- tabs

void CBuildRoadTab::Init(CBuildRoadTabManager& pManager) {
    manager = &pManager;
    image->Init();
    button->Clicked.Add(this, &CBuildRoadTab::OnButtonClick);
}

// The button may be unset, so it is tested before the listeners of this tab are removed.
void CBuildRoadTab::OnDestroy() {
    if (button)
        button->Clicked.RemoveAllOf(*this);
}

void CBuildRoadTab::SetState(bool pSelected) {
    selected = pSelected;
    image->SetImage(selected ? 0 : 1);
    // The selected tab can't be pressed again, and a tab locked by SetInteractable stays locked
    // even when it is deselected.
    button->SetInteractable(interactable && !selected);
}

void CBuildRoadTab::SetInteractable(bool enabled) {
    // The lock is stored apart from the selection: unlocking all the tabs leaves the selected one
    // unpressable and the others pressable.
    interactable = enabled;
    button->SetInteractable(interactable && !selected);
}

void CBuildRoadTab::OnButtonClick() {
    if (manager && !selected)
        manager->OnTabClick(state);
}

void CBuildRoadTabManager::Init(CBuildRoadMenu& pMenu) {
    menu = &pMenu;
    // Cleared first so that no tab of an earlier set-up stays in the map. Inactive tabs are
    // collected too, and if two tabs had the same state, the later would take the place in the
    // map.
    tabs.clear();
    for (CBuildRoadTab* tab : Owner().GetAllInChildren<CBuildRoadTab>(Search::IncludeInactive)) {
        tabs[tab->State()] = tab;
        tab->Init(*this);
    }
    ResetTabs();
}

// Each tab is compared with the given state, so selecting one deselects the rest. This only paints
// the tabs; the builder's state is changed by ChangeBuildState, which in turn leaves the tabs
// alone.
void CBuildRoadTabManager::UpdateTabs(ERoadBuilderState state) {
    for (const auto& [tabState, tab] : tabs)
        tab->SetState(tabState == state);
}

void CBuildRoadTabManager::OnTabClick(ERoadBuilderState state) {
    UpdateTabs(state);
    if (menu)
        menu->ChangeBuildState(state);
}

void CBuildRoadTabManager::SetInteractable(bool enabled) {
    for (const auto& [state, tab] : tabs)
        tab->SetInteractable(enabled);
}

// Gives null for a state that has no tab.
const CBuildRoadTab* CBuildRoadTabManager::Tab(ERoadBuilderState state) const {
    const auto found = tabs.find(state);
    return found == tabs.end() ? nullptr : found->second;
}

// --- the switch

void CBuildRoadSwitch::Init() {
    // The slider must still stand at its build end here, because both ends are derived from its x:
    // at x = 10 with a move distance of 50 they would be 10 and 60. Run this before a reset or a
    // click.
    buildPosition = slider->AnchoredPosition().x;
    destroyPosition = buildPosition + SliderMoveDistance;
}

void CBuildRoadSwitch::ResetSwitch() {
    // The running move is stopped first, or it would go on pulling the slider away from the
    // position set below.
    move.Kill();
    inProgress = false;
    buildCanvas->SetActive(true);
    destroyCanvas->SetActive(false);
    slider->SetAnchoredPosition({buildPosition, slider->AnchoredPosition().y});
}

// A click during a slide is dropped whole, and its onComplete is not called. The canvases swap at
// once, before the slider arrives.
void CBuildRoadSwitch::OnSwitchButtonClick(ERoadBuilderState state, Action onComplete) {
    if (inProgress)
        return;
    inProgress = true;
    const bool building = state == ERoadBuilderState::Building;
    buildCanvas->SetActive(building);
    destroyCanvas->SetActive(!building);
    const Vec2 target{building ? buildPosition : destroyPosition, slider->AnchoredPosition().y};
    move = Tweens::MoveAnchored(*slider, target, SliderMoveTime).OnComplete({this, [this, onComplete] {
                                                                                 // The flag is cleared before the callback runs, so
                                                                                 // that the callback may itself start the next slide.
                                                                                 inProgress = false;
                                                                                 if (onComplete)
                                                                                     onComplete();
                                                                             }});
}

// --- the menu

void CBuildRoadMenu::Construct(CMainMenu& pMainMenu, CRoadBuilder& pRoadBuilder, CMenuManagerCity& pMenuManagerCity,
                               CPlayerDataProgressManager& pProgressManager, CInputController& pInputController,
                               CTutorialTextTooltipsPool* pTooltipsPool, CFactoryNameTagManager* pFactoryNameTags,
                               CCityVehicleBuildingManager* pVehicleBuildings, IWasteDumpNameTags* pWasteTags) {
    mainMenu = &pMainMenu;
    roadBuilder = &pRoadBuilder;
    menuManagerCity = &pMenuManagerCity;
    progressManager = &pProgressManager;
    inputController = &pInputController;
    tooltipsPool = pTooltipsPool;
    // The tooltips and tags come as pointers, while the references above them are required; the
    // tooltips pool is tested for null before each use.
    editTags = {.factories = pFactoryNameTags, .vehicleBuildings = pVehicleBuildings, .waste = pWasteTags};
}

OrvelEngine::CMenuBase& CBuildRoadMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    // Kept for the tutorial's arrow, which is anchored to the accept button.
    acceptRect = &acceptButton->Owner().GetOrAdd<RectTransform>();
    cancelButton->Clicked.Add(this, &CBuildRoadMenu::OnCancelButtonClick);
    acceptButton->Clicked.Add(this, &CBuildRoadMenu::OnAcceptButtonClick);
    undoButton->Clicked.Add(this, &CBuildRoadMenu::OnUndoButtonClick);
    tabManager->Init(*this);
    tutorialPanels.clear();
    for (const CTutorialData& data : tutorialData)
        if (data.Panel) {
            // Every panel starts hidden, and SetTutorialState later shows the one whose state
            // matches. Entries without a panel are left out of the map, so it holds no null.
            data.Panel->SetActive(false);
            tutorialPanels[data.State] = data.Panel.Get();
        }
    return CMenuQuentaBase::Init(owner);
}

void CBuildRoadMenu::OnDestroy() {
    CMenuQuentaBase::OnDestroy();
    for (const Ref<Button>& button : {cancelButton, acceptButton, undoButton})
        if (button)
            button->Clicked.RemoveAllOf(*this);
}

void CBuildRoadMenu::MenuOpenStart() {
    CMenuQuentaBase::MenuOpenStart();
    // The builder and the label are put in the building state before the builder is enabled, and
    // the tabs are brought in line separately below.
    ChangeBuildState(ERoadBuilderState::Building);
    mainMenu->HideButtonsAnim(true, nullptr, EMainMenuButtons::All);
    roadBuilder->EnableBuilder();
    // The road builder switches the buildings' and the hyperloop's tags off; the factories', the vehicle buildings'
    // and the waste's go too.
    editTags.SetShown(false);
    tabManager->UpdateTabs(ERoadBuilderState::Building);
    // Lets accept or cancel work again; the flag is still set from the previous time the menu was
    // left.
    inProgress = false;
}

void CBuildRoadMenu::MenuCloseStart() {
    // The builder is turned off in two parts: this one as closing starts, DisableBuilderLate when
    // it has ended. The main menu's buttons and the tags come back only with the second.
    roadBuilder->DisableBuilder();
    CMenuQuentaBase::MenuCloseStart();
}

void CBuildRoadMenu::MenuCloseEnd() {
    mainMenu->HideButtonsAnim(false, nullptr, EMainMenuButtons::All);
    roadBuilder->DisableBuilderLate();
    editTags.SetShown(true);
    CMenuQuentaBase::MenuCloseEnd();
}

// This is more than a question: a true answer has already cancelled the edit and queued the close,
// so it must not be called just to look. Until the city tutorial is done it answers false and
// cancels nothing. If the menu is already leaving, the cancel does nothing and the answer is still
// true.
bool CBuildRoadMenu::CanBeClosedByEscape() const {
    if (progressManager->TutorialStateCityBuilding() != ServerData::ETutorialStateCityBuilding::Done ||
        !CMenuQuentaBase::CanBeClosedByEscape())
        return false;
    // The key closes the menu as its cancel button does, which the manager asks of a const menu.
    const_cast<CBuildRoadMenu*>(this)->OnCancelButtonClick();
    return true;
}

void CBuildRoadMenu::ChangeBuildState(ERoadBuilderState state) {
    roadBuilder->SetBuilderState(state);
    labelInfo->SetKey(state == ERoadBuilderState::Building ? "City.BuildRoadMenu.Info"
                                                           : "City.BuildRoadMenu.InfoRemove");
}

void CBuildRoadMenu::OnAcceptButtonClick() {
    // The flag is shared with cancel, so a second click while the menu is closing can neither
    // accept again nor cancel what was accepted, and the analytics step is sent once.
    if (inProgress)
        return;
    CAnalytics::CityBuildingProgress(ETutorialBuildingCity::ClickAcceptBuildRoad);
    inProgress = true;
    roadBuilder->OnAcceptButtonClick();
    Leave();
}

void CBuildRoadMenu::OnCancelButtonClick() {
    if (inProgress)
        return;
    inProgress = true;
    roadBuilder->OnCancelButtonClick();
    Leave();
}

// Both ways out end here, after the builder has been told the outcome. The buildings menu gave way
// to this one on opening, so it is opened again, with no tab asked for.
void CBuildRoadMenu::Leave() {
    QueuCloseThisMenu();
    menuManagerCity->Open<SOpenBuildingsMenu>(EBuildingsMenuTab::None);
}

void CBuildRoadMenu::OnUndoButtonClick() {
    // The builder may have no undo object, and then the click does nothing.
    if (CRoadBuilderUndo* const undo = roadBuilder->Undo())
        undo->Apply();
}

// Accept is set apart from the rest because the tutorial needs it alone: with (true, false) the
// player can only accept, without cancelling, undoing or changing tabs.
void CBuildRoadMenu::SetButtons(bool accept, bool others) {
    acceptButton->SetInteractable(accept);
    cancelButton->SetInteractable(others);
    undoButton->SetInteractable(others);
    tabManager->SetInteractable(others);
}

void CBuildRoadMenu::SetTutorialState(EBuilRoadTutorialState state) {
    // A repeated state is ignored, so calling this again doesn't restart the hand or add another
    // arrow.
    if (state == tutorialState)
        return;
    tutorialState = state;
    // A state without a panel of its own hides them all.
    for (const auto& [panelState, panel] : tutorialPanels)
        panel->SetActive(panelState == state);
    // Old hints go before the switch, since the cases below add the new ones.
    if (tooltipsPool)
        tooltipsPool->ClearAllTooltips();
    switch (state) {
    case EBuilRoadTutorialState::Done:
        // Listening must stop here, or letting go of the pointer would bring the hand back beside
        // the arrow.
        ListenToPointer(false);
        // The arrow stands over the tick, its tip at the top edge, so that the tick stays in sight.
        if (tooltipsPool && acceptRect)
            tooltipsPool->AddTextTooltip({.textContent = "",
                                          .isLocalized = true,
                                          .tooltipOffset = {0, 0},
                                          .arrowOffset = {-48, 55},
                                          .arrowRotation = 0},
                                         *acceptRect, 0);
        SetButtons(true, false);
        break;
    case EBuilRoadTutorialState::Building:
        // The hand shows the drag to make, and the pointer is followed so that it gives way while
        // the player draws. All the buttons are locked until the state changes.
        ListenToPointer(true);
        ShowHand(0.8f);
        SetButtons(false, false);
        break;
    case EBuilRoadTutorialState::None:
        ListenToPointer(false);
        SetButtons(true, true);
        break;
    }
}

void CBuildRoadMenu::ListenToPointer(bool state) {
    // Registers and removes the listener at most once per change, whatever order the tutorial
    // states come in.
    if (state == listeningToPointer)
        return;
    listeningToPointer = state;
    if (state)
        inputController->AddKeyListener(EInputKey::LeftMouseButton, {this, &CBuildRoadMenu::OnPointerChange});
    else
        inputController->RemoveKeyListener(EInputKey::LeftMouseButton, {this, &CBuildRoadMenu::OnPointerChange});
}

void CBuildRoadMenu::ShowHand(float delay) {
    // The hand runs between the two positions fixed by the road tutorial, after the given delay.
    if (tooltipsPool)
        tooltipsPool->AddHandTooltip(CRoadBuilderTutorial::OriginPosition, CRoadBuilderTutorial::TargetPosition, delay);
}

void CBuildRoadMenu::OnPointerChange(EInputKeyState keyState) {
    if (!tooltipsPool)
        return;
    // Pressing clears the hints, and releasing brings the hand back after 0.2, sooner than the 0.8
    // it waits at first. If the release completes the step, the change of state clears the hand
    // again.
    if (keyState == EInputKeyState::Down)
        tooltipsPool->ClearAllTooltips();
    else if (keyState == EInputKeyState::Up)
        ShowHand(0.2f);
}

}  // namespace Brinmoor
