/*
 * Carries out requests to open or close a menu. Get takes an action from its type's pool and
 * BaseInit fills it; Execute finds the menu, asks Accepts, raises the completion and then calls
 * Apply, with Accepts and Apply supplied by the open and close types. Return resets the action and
 * puts it back for the next Get.
 */
#include "engine/ui/CMenuActions.h"

#include "engine/base/CDebug.h"
#include "engine/ui/CMenuManagerBase.h"

namespace OrvelEngine {

void CMenuActionBase::BaseInit(CMenuManagerBase& manager, int id, Callback<CMenuBase&> complete, Action fail) {
    // Listeners are added to those already there, so a reused action must have gone through Reset,
    // or the callbacks of its last request would be raised again.
    if (fail)
        onFail.AddListener(std::move(fail));
    if (complete)
        onComplete.AddListener(std::move(complete));
    menuManager = &manager;
    menuId = id;
}

void CMenuActionBase::Reset() {
    // Lets an Execute still on the stack see that its action was returned meanwhile.
    ++uses;
    onFail.RemoveAllListeners();
    onComplete.RemoveAllListeners();
    menuManager = nullptr;
}

bool CMenuActionBase::Execute() {
    CMenuBase* const menu = menuManager->GetMenu<CMenuBase>(menuId);
    if (!menu) {
        CEngineDebug::LogError(fmt::format("There is no menu with id {}", menuId));
        onFail.Invoke();
        return false;
    }
    if (!Accepts(*menu)) {
        onFail.Invoke();
        return false;
    }
    // The completion may kill the menus and drop this request with them; then it is over.
    const Ref<CMenuBase> target = menu;
    // If the completion returns this action to the pool, the count goes from, say, 4 to 5 and
    // Apply is skipped. A count still shows this when the object has already been handed out for
    // another request.
    const uint32_t use = uses;
    onComplete.Invoke(*menu);
    if (uses == use && target)
        Apply(*target);
    return true;
}

std::unique_ptr<CMenuOpenAction> CMenuOpenAction::Get(CMenuManagerBase& manager, int menuId,
                                                      Callback<CMenuBase&> onComplete, Action onFail,
                                                      std::optional<int> strategyId) {
    std::unique_ptr<CMenuOpenAction> action = CMenuActionFactory<CMenuOpenAction>::Get();
    // Reset leaves the previous id in place, so it is overwritten here even when none is given.
    action->strategyId = strategyId;
    action->BaseInit(manager, menuId, std::move(onComplete), std::move(onFail));
    return action;
}

bool CMenuOpenAction::Accepts(const CMenuBase& menu) const {
    return menu.CanBeOpened();
}

void CMenuOpenAction::Apply(CMenuBase& menu) {
    menu.EnableMenu(strategyId);
}

void CMenuOpenAction::Return(std::unique_ptr<CMenuActionBase> self) {
    CMenuActionFactory<CMenuOpenAction>::Return(
        std::unique_ptr<CMenuOpenAction>(static_cast<CMenuOpenAction*>(self.release())));
}

std::string CMenuOpenAction::ToString() const {
    return fmt::format("{0}, {1}: {2}", CMenuActionBase::ToString(), "strategyId",
                       strategyId ? std::to_string(*strategyId) : "");
}

std::unique_ptr<CMenuCloseAction> CMenuCloseAction::Get(CMenuManagerBase& manager, int menuId,
                                                        Callback<CMenuBase&> onComplete, Action onFail) {
    std::unique_ptr<CMenuCloseAction> action = CMenuActionFactory<CMenuCloseAction>::Get();
    action->BaseInit(manager, menuId, std::move(onComplete), std::move(onFail));
    return action;
}

// Reads the manager, so it may be asked only between BaseInit and Reset.
bool CMenuCloseAction::IsValid() const {
    return menuManager->IsOpeningMenu(MenuId()) || menuManager->IsOpenedMenu(MenuId());
}

bool CMenuCloseAction::Accepts(const CMenuBase& menu) const {
    return menu.CanBeClosed();
}

void CMenuCloseAction::Apply(CMenuBase& menu) {
    menu.DisableMenu();
}

void CMenuCloseAction::Return(std::unique_ptr<CMenuActionBase> self) {
    CMenuActionFactory<CMenuCloseAction>::Return(
        std::unique_ptr<CMenuCloseAction>(static_cast<CMenuCloseAction*>(self.release())));
}

}  // namespace OrvelEngine
