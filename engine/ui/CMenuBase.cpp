/*
 * Takes a menu through opening, opened, closing and closed. Init must come first: it gathers the
 * parts and buttons, makes the strategy instances and hides the menu. EnableMenu and DisableMenu
 * then run a strategy as a routine, or finish within the call when there is none, while KillMenu
 * closes without an animation. At each stage the menu's parts, buttons, manager and event
 * listeners are told in turn, and these may change the part list or start another stage meanwhile.
 */
#include "engine/ui/CMenuBase.h"

#include "engine/ui/CMenuManagerBase.h"
#include "platform/base/VisualRandom.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace OrvelEngine {
namespace {

// Parts that lack the hook's interface are passed over. Callers hand in a copy of the list, since
// a hook may add or remove parts during the walk.
template <class Part>
void CallEach(const std::vector<Ref<IMenuPart>>& parts, void (Part::*hook)()) {
    for (const Ref<IMenuPart>& part : parts)
        if (Part* const implementing = part.As<Part>())
            (implementing->*hook)();
}

void SetAutoEnabled(IMenuPart& part, bool state) {
    if (dynamic_cast<IMenuPartAutoEnable*>(&part))
        if (auto* const component = dynamic_cast<Component*>(&part))
            component->SetEnabled(state);
}

}  // namespace

// A menu that Init has already prepared is left alone, so a creation that comes after it, perhaps
// during an opening, does not hide the menu again.
void CMenuBase::OnCreate() {
    if (!baseInited)
        SetMenuActive(false);
}

void CMenuBase::OnDestroy() {
    OnMenuOpenStart.RemoveAllListeners();
    OnMenuOpenEnd.RemoveAllListeners();
    OnMenuCloseStart.RemoveAllListeners();
    OnMenuCloseEnd.RemoveAllListeners();
}

CMenuBase& CMenuBase::Init(CMenuManagerBase& owner) {
    if (streachToFullscreen) {
        RectTransform& rect = RectTransform::Of(Owner());
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetPivot({0.5f, 0.5f});
        Owner().SetLocalScale(Vec3(1));
    }
    manager = &owner;
    BaseInit();
    return *this;
}

void CMenuBase::BaseInit() {
    if (baseInited)
        return;
    canvas = Owner().Get<Canvas>();
    canvasGroup = Owner().Get<CanvasGroup>();
    graphicRaycaster = Owner().Get<GraphicRaycaster>();
    AddMenuParts(Owner().GetAllInChildren<IMenuPart>(Search::IncludeInactive));
    AddButtons(Owner().GetAllInChildren<Button>(Search::IncludeInactive));
    // Strategies remember the animator or clip player they took, so each menu needs its own
    // instances. Null entries are dropped, which shifts the indices: with null, A, B, strategy id
    // 0 means A.
    for (const std::shared_ptr<CMenuStrategyBase>& strategy : strategies)
        if (strategy)
            strategiesInstances.push_back(Instantiate(*strategy));
    menuState = EMenuState::Closed;
    // Has to follow the lookups above, because hiding may go through the canvas, its group and the
    // raycaster.
    SetMenuActive(false);
    baseInited = true;
}

void CMenuBase::AddMenuParts(std::span<IMenuPart* const> parts) {
    for (IMenuPart* const part : parts)
        AddMenuPart(*part);
}

void CMenuBase::RemoveMenuParts(std::span<IMenuPart* const> parts) {
    for (IMenuPart* const part : parts)
        RemoveMenuPart(*part);
}

void CMenuBase::AddMenuPart(IMenuPart& part) {
    // A part added twice is set up once and gets its hooks once.
    if (std::ranges::find(menuParts, &part) != menuParts.end())
        return;
    menuParts.emplace_back(&part);
    if (auto* const initable = dynamic_cast<IMenuPartInit*>(&part)) {
        initable->InitMenuPart();
        // Only a part that can be set up catches up with an opening that is under way or done.
        if (IsActive()) {
            if (auto* const openStart = dynamic_cast<IMenuPartOpenStart*>(&part))
                openStart->OnMenuOpenStart();
            if (auto* const openEnd = dynamic_cast<IMenuPartOpenEnd*>(&part))
                openEnd->OnMenuOpenEnd();
        }
    }
    SetAutoEnabled(part, IsActive());
}

void CMenuBase::RemoveMenuPart(IMenuPart& part) {
    const auto found = std::ranges::find(menuParts, &part);
    if (found == menuParts.end())
        return;
    // Taken out before its hooks run, so that a hook that changes the list finds it already
    // without this part.
    menuParts.erase(found);
    if (IsActive()) {
        if (auto* const closeStart = dynamic_cast<IMenuPartCloseStart*>(&part))
            closeStart->OnMenuCloseStart();
        if (auto* const closeEnd = dynamic_cast<IMenuPartCloseEnd*>(&part))
            closeEnd->OnMenuCloseEnd();
    }
    SetAutoEnabled(part, false);
}

void CMenuBase::AddButtons(std::span<Button* const> found) {
    for (Button* const button : found)
        if (!button->Owner().Get<CUiSubmenuSkipAutoInteractableButtonBehaviour>() &&
            std::ranges::find(buttons, button) == buttons.end())
            buttons.emplace_back(button);
}

void CMenuBase::EnableMenu(std::optional<int> strategyId) {
    // Set before the notifications below, so that parts and listeners which ask see the menu as
    // opening.
    menuState = EMenuState::Opening;
    if (setLastSibling)
        Owner().SetAsLastSibling();
    SetMenuActive(true);
    MenuOpenStart();
    if (manager)
        manager->OnMenuOpenStart(*this);
    if (strategiesInstances.empty()) {
        menuState = EMenuState::Opened;
        MenuOpenEnd();
        return;
    }
    // Cuts off a closing still under way, which would otherwise report the menu closed in the
    // middle of the new opening.
    StopRoutine();
    const int count = static_cast<int>(strategiesInstances.size());
    // The id counts the instances, from 0: with three of them 0 to 2 are accepted and 3 throws.
    const int index = strategyId ? *strategyId : VisualRandom::Range(0, count);
    if (index < 0 || index >= count)
        throw std::out_of_range(fmt::format("Menu {} has no strategy {}", Owner().Path(), index));
    // Kept so that DisableMenu closes with the strategy that opened the menu.
    currentStrategy = strategiesInstances[index];
    Run(RunStrategy(currentStrategy, true));
}

void CMenuBase::DisableMenu() {
    menuState = EMenuState::Closing;
    MenuCloseStart();
    StopRoutine();
    // Empty if no strategy has been run yet; the menu then closes within this call.
    if (currentStrategy) {
        Run(RunStrategy(currentStrategy, false));
    } else {
        menuState = EMenuState::Closed;
        MenuCloseEnd();
    }
}

void CMenuBase::KillMenu() {
    // A strategy left running would report the menu opened or closed again later.
    StopRoutine();
    // A menu that is not active gets no start of closing, but the end below is reported in either
    // case.
    if (IsActive())
        MenuCloseStart();
    menuState = EMenuState::Closed;
    MenuCloseEnd();
}

void CMenuBase::QueuCloseThisMenu() {
    if (manager)
        manager->CloseMenu(GetMenuId());
}

void CMenuBase::StopRoutine() {
    routine.Stop();
}

void CMenuBase::Run(Routine started) {
    RoutineHandle handle = Start(std::move(started));
    // The routine may finish inside Start, and its end hooks may already have begun another one.
    // Storing the finished handle would then overwrite the newer one, and StopRoutine could no
    // longer reach it.
    if (handle.IsRunning())
        routine = std::move(handle);
}

// Holds its own share of the strategy across the frames it waits. The condition is tested before
// the first wait, so a strategy that is done at once ends without losing a frame.
Routine CMenuBase::RunStrategy(std::shared_ptr<CMenuStrategyBase> strategy, bool opening) {
    if (opening)
        strategy->OnStartOpening(*this);
    else
        strategy->OnStartClosing(*this);
    while (opening ? !strategy->IsOpened() : !strategy->IsClosed()) {
        if (opening)
            strategy->OnUpdateOpening(*this);
        else
            strategy->OnUpdateClosing(*this);
        co_await NextFrame();
    }
    // Let go before the end hooks: one that calls DisableMenu or KillMenu would otherwise stop the
    // very routine it is running in.
    routine = {};
    if (opening) {
        strategy->OnStopOpening(*this);
        menuState = EMenuState::Opened;
        MenuOpenEnd();
    } else {
        strategy->OnStopClosing(*this);
        menuState = EMenuState::Closed;
        MenuCloseEnd();
    }
}

void CMenuBase::MenuOpenStart() {
    // Walked from the last, on a copy, so that parts may add or remove parts meanwhile.
    const std::vector<Ref<IMenuPart>> parts = menuParts;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        if (!*part)
            continue;
        if (auto* const openStart = part->As<IMenuPartOpenStart>())
            openStart->OnMenuOpenStart();
        // Tested again because the hook may have destroyed the part.
        if (*part)
            SetAutoEnabled(**part, true);
    }
    // Buttons stay locked until MenuOpenEnd, so presses during the animation do nothing. Unlike in
    // the other stages, the manager is told after the event, by EnableMenu.
    SetButtonsInteractable(false);
    OnMenuOpenStart.Invoke(*this);
}

void CMenuBase::MenuOpenEnd() {
    CallEach<IMenuPartOpenEnd>(std::vector(menuParts), &IMenuPartOpenEnd::OnMenuOpenEnd);
    SetButtonsInteractable(true);
    if (manager)
        manager->OnMenuOpenEnd(*this);
    OnMenuOpenEnd.Invoke(*this);
}

void CMenuBase::MenuCloseStart() {
    CallEach<IMenuPartCloseStart>(std::vector(menuParts), &IMenuPartCloseStart::OnMenuCloseStart);
    SetButtonsInteractable(false);
    if (manager)
        manager->OnMenuCloseStart(*this);
    OnMenuCloseStart.Invoke(*this);
}

void CMenuBase::MenuCloseEnd() {
    // The menu is hidden first, so the closing hooks below run when it is already out of sight.
    SetMenuActive(false);
    const std::vector<Ref<IMenuPart>> parts = menuParts;
    for (const Ref<IMenuPart>& part : parts) {
        if (auto* const closeEnd = part.As<IMenuPartCloseEnd>())
            closeEnd->OnMenuCloseEnd();
        if (part)
            SetAutoEnabled(*part, false);
    }
    // Undoes the lock of the closing; the next MenuOpenStart sets it again.
    SetButtonsInteractable(true);
    if (manager)
        manager->OnMenuClosed(*this);
    OnMenuCloseEnd.Invoke(*this);
}

// Overwrites whatever state a button had, so one that manages its own must carry the skip
// behaviour that AddButtons looks for.
void CMenuBase::SetButtonsInteractable(bool state) {
    for (const Ref<Button>& button : buttons)
        if (button)
            button->SetInteractable(state);
}

// With `useSetActive` the whole node is switched; otherwise the node stays active and just its
// drawing and input are turned off.
void CMenuBase::SetMenuActive(bool state) {
    if (dynamic_cast<IMenuPartAutoEnable*>(this))
        SetEnabled(state);
    if (useSetActive)
        Owner().SetActive(state);
    else
        SetCanvasActive(state);
}

void CMenuBase::SetCanvasActive(bool state) {
    if (graphicRaycaster && graphicRaycaster->IsEnabled() != state)
        graphicRaycaster->SetEnabled(state);
    // The group is used only when there is no canvas. At zero alpha it would still catch presses,
    // hence the raycast switch.
    if (canvas) {
        if (canvas->IsEnabled() != state)
            canvas->SetEnabled(state);
    } else if (canvasGroup) {
        canvasGroup->SetAlpha(state ? 1.f : 0.f);
        canvasGroup->SetBlocksRaycasts(state);
    }
}

RectTransform& CMenuBase::RootTransform() const {
    return overrideRootTransform ? *overrideRootTransform : RectTransform::Of(Owner());
}

// Returns the first problem found, or an empty text if there is none. It reads the assigned assets
// and not the instances, so it works before Init and reports the null entries that BaseInit skips.
std::string CMenuBase::GetValidMessage() const {
    for (const std::shared_ptr<CMenuStrategyBase>& strategy : strategies) {
        if (!strategy)
            return "Strategie je null";
        if (std::string message = strategy->IsValid(*this); !message.empty())
            return message;
    }
    return {};
}

DEFINE_COMPONENT(CUiSubmenuSkipAutoInteractableButtonBehaviour)

}  // namespace OrvelEngine
