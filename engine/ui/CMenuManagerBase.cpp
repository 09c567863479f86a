/*
 * Turns open and close requests into queued actions and runs them one by one. OpenAnyMenu and
 * CloseMenu append actions, ProcessQueuedActions moves the front one into CurrentProcessingMenu
 * and executes it, and the menu's report through OnMenuOpenEnd or OnMenuClosed releases it and
 * starts the next. OpenedMenus changes in those reports, so a menu still opening is not in it,
 * while one still closing is. Pop-ups follow a separate path: ProcessPopups starts one, and
 * OnPopupClose lets the next begin. Callbacks may call back into the manager at nearly any point,
 * which is why state is updated before calls go out and lists are copied before they are walked.
 */
#include "engine/ui/CMenuManagerBase.h"

#include "engine/base/CDebug.h"
#include "platform/base/Log.h"

namespace OrvelEngine {

void CMenuManagerBase::Init() {
    // Must be settled before the two steps below, which place their copies under this node unless
    // a template names its own parent.
    if (!menuParent)
        menuParent = Owner();
    InitMenus();
    InitPopups();
}

void CMenuManagerBase::InitMenus() {
    for (size_t i = 0; i < inGameMenus.size(); ++i) {
        CMenuBase* const menu = inGameMenus[i].Get();
        if (!menu) {
            CEngineDebug::LogError(fmt::format("Polozka {0} v ingame menus menumanageru není vyplněná !", i),
                                   Owner().Path());
            continue;
        }
        if (menusDb.Contains(menu->GetMenuId())) {
            CEngineDebug::LogError(fmt::format("Menu s id {0} je již v databázi", menu->GetMenuId()), Owner().Path());
            return;
        }
        menusDb.Add(menu->GetMenuId(), menu);
    }
    menuInstantiator = GetInstantiator();
    // Lazy templates are left for GetMenuBase, which makes them on first request.
    for (const CMenuReference& reference : menuTemplates)
        if (reference.Menu && !reference.Menu->LazyInitialization())
            InstantiateMenu(reference);
    // Init runs only after the menus above are registered, so one menu can already find another.
    // The loop walks a copy because an Init that asks for a lazy menu adds to menusDb; GetMenuBase
    // sets that one up itself, so it is not set up twice.
    const std::vector<std::pair<int, Ref<CMenuBase>>> registered(menusDb.begin(), menusDb.end());
    for (const auto& [id, menu] : registered)
        if (menu)
            menu->Init(*this);
}

void CMenuManagerBase::InitPopups() {
    for (size_t i = 0; i < popupTemplates.size(); ++i) {
        const CMenuReference& reference = popupTemplates[i];
        if (!reference.Menu) {
            CEngineDebug::LogError(fmt::format("Polozka {0} v popup templates menumanageru není vyplněná !", i),
                                   Owner().Path());
            continue;
        }
        // The id is read from the template, so a taken id is noticed before a copy is made.
        const int id = reference.Menu->GetMenuId();
        if (popupsDb.Contains(id)) {
            CEngineDebug::LogError(fmt::format("Menu s id {0} je již v databázi", id), Owner().Path());
            return;
        }
        Node& copy = Platform::Instantiate(reference.Menu->Owner(), ParentFor(reference));
        if (CPopupBase* const popup = copy.Get<CPopupBase>()) {
            popupsDb.Add(id, popup);
            popup->Init(*this);
        } else {
            CEngineDebug::LogError(fmt::format("Menu s id {0} není popup!", id), copy.Path());
        }
    }
}

Node* CMenuManagerBase::ParentFor(const CMenuReference& reference) const {
    return reference.OverrideParent ? reference.OverrideParent.Get() : menuParent.Get();
}

CMenuBase* CMenuManagerBase::InstantiateMenu(const CMenuReference& reference) {
    const int id = reference.Menu->GetMenuId();
    if (menusDb.Contains(id)) {
        CEngineDebug::LogError(fmt::format("Menu s id {0} je již v databázi", id), Owner().Path());
        return nullptr;
    }
    // Covers a call that comes before InitMenus has chosen the instantiator.
    if (!menuInstantiator)
        menuInstantiator = GetInstantiator();
    CMenuBase& menu = menuInstantiator->Instantiate(*reference.Menu, ParentFor(reference));
    menusDb.Add(id, menu);
    return &menu;
}

CMenuBase* CMenuManagerBase::GetMenuBase(int id) {
    // A registered id is answered from the map alone, and the templates are not consulted.
    if (const Ref<CMenuBase>* const found = menusDb.Find(id))
        return found->Get();
    for (const CMenuReference& reference : menuTemplates)
        if (reference.Menu && reference.Menu->GetMenuId() == id) {
            // The menu is registered before its Init runs, so an Init that asks for its own id
            // finds the menu instead of making another.
            CMenuBase* const menu = InstantiateMenu(reference);
            if (menu)
                menu->Init(*this);
            return menu;
        }
    return nullptr;
}

void CMenuManagerBase::OpenAnyMenu(int id, Callback<CMenuBase&> onSuccess, Action onFail, bool closeCurrent,
                                   std::optional<int> strategy) {
    // -1 means that there is no current menu. With menu 4 open, a request for 7 with
    // `closeCurrent` queues close 4, then open 7.
    if (closeCurrent)
        if (const int current = GetCurrentMenuId(); current >= 0)
            AppendMenuAction(CMenuCloseAction::Get(*this, current, nullptr, nullptr));
    // A menu that is open, opening or queued to open closes first, and then opens again.
    if (IsOpeningMenu(id)) {
        AppendMenuAction(CMenuCloseAction::Get(*this, id, nullptr, nullptr));
    } else {
        if (IsOpenedMenu(id))
            AppendMenuAction(CMenuCloseAction::Get(*this, id, nullptr, nullptr));
        // Only queued opens count here; a queued close for the same id needs no further close. The
        // cast tells the two kinds of action apart.
        const bool queuedToOpen = std::ranges::any_of(QueuedActions, [id](const auto& action) {
            return action->MenuId() == id && dynamic_cast<const CMenuOpenAction*>(action.get());
        });
        if (queuedToOpen)
            AppendMenuAction(CMenuCloseAction::Get(*this, id, nullptr, nullptr));
    }
    AppendMenuAction(CMenuOpenAction::Get(*this, id, std::move(onSuccess), std::move(onFail), strategy));
    ProcessQueuedActions();
}

// Nothing is checked here, not even whether the id exists: the request is judged when its turn
// comes, since requests ahead of it may still open or close the menu.
void CMenuManagerBase::CloseMenu(int id, Callback<CMenuBase&> onComplete, Action onFail) {
    AppendMenuAction(CMenuCloseAction::Get(*this, id, std::move(onComplete), std::move(onFail)));
    ProcessQueuedActions();
}

void CMenuManagerBase::ProcessQueuedActions() {
    // Re-entrant: an action that completes at once ends itself through OnMenuOpenEnd or OnMenuClosed, which come back
    // here; this loop then goes on with whatever is left.
    while (!CurrentProcessingMenu && !QueuedActions.empty()) {
        // Taken out of the queue before it runs, because Execute may append requests or empty the
        // queue.
        std::unique_ptr<CMenuActionBase> action = std::move(QueuedActions.front());
        QueuedActions.erase(QueuedActions.begin());
        if (!action->IsValid()) {
            ReturnAction(std::move(action));
            continue;
        }
        CMenuActionBase& executing = *action;
        CurrentProcessingMenu = std::move(action);
        // Tells this action from one started by a nested call. If action 5 ends inside Execute and
        // the nested loop starts action 6, processingSerial is 6 on return, and the checks below
        // leave the newer action alone.
        const uint64_t serial = ++processingSerial;
        bool started = false;
        try {
            started = executing.Execute();
        } catch (...) {
            // Frees the slot before the exception travels on; otherwise CurrentProcessingMenu
            // would stay set and block later requests.
            if (processingSerial == serial && CurrentProcessingMenu)
                ReturnCurrentAction();
            throw;
        }
        // A refused request or an unknown menu never ends by itself, and must not hold up the others.
        if (!started && processingSerial == serial && CurrentProcessingMenu)
            ReturnCurrentAction();
    }
}

void CMenuManagerBase::ReturnAction(std::unique_ptr<CMenuActionBase> action) {
    // The action receives ownership of itself, so the reference is taken before the pointer is
    // moved from.
    CMenuActionBase& returned = *action;
    returned.Return(std::move(action));
}

void CMenuManagerBase::ReturnCurrentAction() {
    // Needs an action under way. The move leaves CurrentProcessingMenu null before Return is
    // called.
    ReturnAction(std::move(CurrentProcessingMenu));
}

bool CMenuManagerBase::IsProcessing(const CMenuBase& menu) const {
    // Compares the menu object rather than the id: pop-ups are kept in popupsDb, so a pop-up with
    // id 3 does not pass for menu 3.
    return CurrentProcessingMenu && GetExistingMenu<CMenuBase>(CurrentProcessingMenu->MenuId()) == &menu;
}

bool CMenuManagerBase::IsOpeningMenu(int id) const {
    return CurrentProcessingMenu && CurrentProcessingMenu->MenuId() == id &&
           dynamic_cast<const CMenuOpenAction*>(CurrentProcessingMenu.get());
}

bool CMenuManagerBase::IsOpenedMenu(int id) const {
    return std::any_of(OpenedMenus.rbegin(), OpenedMenus.rend(),
                       [id](const Ref<CMenuBase>& menu) { return menu && menu->GetMenuId() == id; });
}

bool CMenuManagerBase::IsMenuActiveOrInQueue(int id) const {
    return IsMenuActive(id) ||
           std::ranges::any_of(QueuedActions, [id](const auto& action) { return action->MenuId() == id; });
}

int CMenuManagerBase::GetCurrentMenuId() const {
    // Only an opening takes precedence. A menu being closed stays in OpenedMenus until
    // OnMenuClosed, so it can still be the current one.
    if (CurrentProcessingMenu && dynamic_cast<const CMenuOpenAction*>(CurrentProcessingMenu.get()))
        return CurrentProcessingMenu->MenuId();
    for (auto menu = OpenedMenus.rbegin(); menu != OpenedMenus.rend(); ++menu)
        if (*menu)
            return (*menu)->GetMenuId();
    return -1;
}

void CMenuManagerBase::OnMenuOpenEnd(CMenuBase& menu) {
    // On the stack before anyone is told, so listeners already see it as open.
    OpenedMenus.emplace_back(&menu);
    // Only the request for this menu ends here: a pop-up opens beside the requests.
    const bool ended = IsProcessing(menu);
    if (ended)
        ReturnCurrentAction();
    // Runs after the action is released but before the next one starts; `ended` was stored because
    // IsProcessing would now say no.
    OnMenuOpenEndCallback.Invoke(menu);
    if (ended)
        ProcessQueuedActions();
}

void CMenuManagerBase::OnMenuClosed(CMenuBase& menu) {
    if (const auto found = std::ranges::find(OpenedMenus, &menu); found != OpenedMenus.end())
        OpenedMenus.erase(found);
    if (IsProcessing(menu)) {
        // The next request starts before the check for the last menu. With close 4 and open 7
        // queued, 7 is already under way or open when IsActive is asked, so OnLastMenuCloseEnd
        // stays silent.
        ReturnCurrentAction();
        ProcessQueuedActions();
    }
    if (!IsActive())
        OnLastMenuCloseEnd.Invoke();
    SendCallbackToOpenedMenusThatOtherMenuClosed(menu);
}

void CMenuManagerBase::SendCallbackToOpenedMenusThatOtherMenuClosed(CMenuBase& closedMenu) {
    // A copy, because a handler may open or close menus and change OpenedMenus during the walk.
    const std::vector<Ref<CMenuBase>> opened = OpenedMenus;
    for (auto menu = opened.rbegin(); menu != opened.rend(); ++menu)
        if (*menu)
            (*menu)->OnOtherMenuClosed(closedMenu);
    OnMenuClosedCallback.Invoke(closedMenu);
}

void CMenuManagerBase::CloseAllMenus() {
    // A menu still opening is not yet in OpenedMenus and needs its own request. With 1, 2 and 3
    // open and 5 opening, the closes are queued as 5, 3, 2, 1.
    if (CurrentProcessingMenu && dynamic_cast<const CMenuOpenAction*>(CurrentProcessingMenu.get()))
        CloseMenu(CurrentProcessingMenu->MenuId());
    // CloseMenu may finish a close at once and erase from OpenedMenus, so the walk uses a copy.
    const std::vector<Ref<CMenuBase>> opened = OpenedMenus;
    for (auto menu = opened.rbegin(); menu != opened.rend(); ++menu)
        if (*menu)
            CloseMenu((*menu)->GetMenuId());
}

// Pop-ups, both queued and showing, are left as they are.
void CMenuManagerBase::KillAllMenus() {
    // Dropped uncalled; the pools take them back, for one may still be on the stack.
    for (std::unique_ptr<CMenuActionBase>& action : std::exchange(QueuedActions, {}))
        ReturnAction(std::move(action));
    if (CurrentProcessingMenu) {
        const int id = CurrentProcessingMenu->MenuId();
        // Released before the kill, so the menu's report finds no request of its own to end. The
        // id is read first because the action is gone afterwards.
        ReturnCurrentAction();
        if (CMenuBase* const menu = GetExistingMenu<CMenuBase>(id))
            menu->KillMenu();
    }
    // With 1 and 2 open, killing 2 normally removes it through OnMenuClosed; the back is then 1,
    // and nothing more is popped.
    while (!OpenedMenus.empty()) {
        const Ref<CMenuBase> top = OpenedMenus.back();
        if (top)
            top->KillMenu();
        // One that reports elsewhere, or died, must not hold the loop.
        if (!OpenedMenus.empty() && OpenedMenus.back() == top)
            OpenedMenus.pop_back();
    }
}

bool CMenuManagerBase::TryEscapeCurrentMenu(Callback<CMenuBase&> onComplete) {
    // A pop-up under way blocks the back key too, and is not closed by it.
    if (CurrentProcessingMenu || CurrentProcessingPopup || OpenedMenus.empty())
        return false;
    const Ref<CMenuBase> top = OpenedMenus.back();
    if (!top || !top->CanBeClosedByEscape())
        return false;
    CloseMenu(top->GetMenuId(), std::move(onComplete));
    // True means that the close was requested, not that the menu has closed.
    return true;
}

void CMenuManagerBase::OpenPopup(int popupId, std::optional<int> strategy) {
    CPopupBase* const popup = GetPopupMenu(popupId);
    if (!popup) {
        CEngineDebug::LogError(fmt::format("Popup s id {0} nebyl nalezen v databázi", popupId), Owner().Path());
        return;
    }
    QueuedPopups.push_back({strategy, popup});
    ProcessPopups();
}

void CMenuManagerBase::ProcessPopups() {
    while (true) {
        if (QueuedPopups.empty()) {
            OnAllPopupsClosed.Invoke();
            return;
        }
        if (CurrentProcessingPopup)
            return;
        if (QueuedPopups.size() == 1)
            OnFirstPopupsOpen.Invoke();
        // Sorted at each turn, so a late but more urgent pop-up overtakes those waiting, though
        // not the one showing. The stable sort keeps the order of requests among equals.
        std::ranges::stable_sort(QueuedPopups, CPopupPriorityComparer());
        const SQueuedPopup next = QueuedPopups.front();
        QueuedPopups.erase(QueuedPopups.begin());
        // A pop-up that is gone or refuses to open is dropped, and the loop tries the next.
        if (!next.Popup || !next.Popup->CanBeOpened())
            continue;
        // Set before EnableMenu, so that a pop-up closing at once is recognised by OnPopupClose.
        // The rest of the queue waits for that call.
        CurrentProcessingPopup = next;
        next.Popup->EnableMenu(next.Strategy);
        return;
    }
}

bool CMenuManagerBase::CloseCurrentPopup() {
    if (!CurrentProcessingPopup || !CurrentProcessingPopup->Popup)
        return false;
    // Only starts the closing: CurrentProcessingPopup stays set until OnPopupClose, so the next
    // pop-up cannot begin over this one.
    CurrentProcessingPopup->Popup->DisableMenu();
    return true;
}

void CMenuManagerBase::OnPopupClose(CPopupBase& popup) {
    // A report from another pop-up does not free the slot.
    if (CurrentProcessingPopup && CurrentProcessingPopup->Popup == &popup)
        CurrentProcessingPopup.reset();
    ProcessPopups();
}

CPopupBase* CMenuManagerBase::GetPopupMenu(int id) const {
    const Ref<CPopupBase>* const found = popupsDb.Find(id);
    return found ? found->Get() : nullptr;
}

void CMenuManagerBase::DebugLog(std::string_view text) const {
    Log::Write(Log::Severity::Info, text);
}

void CMenuManagerBase::OnDestroy() {
    menusDb = {};
    popupsDb = {};
    OpenedMenus.clear();
    // Handed back like finished actions instead of being destroyed along with the manager.
    for (std::unique_ptr<CMenuActionBase>& action : std::exchange(QueuedActions, {}))
        ReturnAction(std::move(action));
    QueuedPopups.clear();
    if (CurrentProcessingMenu)
        ReturnCurrentAction();
    OnAllPopupsClosed.RemoveAllListeners();
    OnFirstPopupsOpen.RemoveAllListeners();
    OnLastMenuCloseEnd.RemoveAllListeners();
    OnMenuClosedCallback.RemoveAllListeners();
    OnMenuCloseStartCallback.RemoveAllListeners();
    OnMenuOpenEndCallback.RemoveAllListeners();
    OnMenuOpenStartCallback.RemoveAllListeners();
}

}  // namespace OrvelEngine
