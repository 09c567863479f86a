/// The base of the menu managers, one for each game mode. It owns the menus of its mode by id, makes them from their
/// templates, and runs every open and close request through one queue, so that at most one menu is opening or closing
/// at a time. Open menus form a stack: the last is the current one, which the back key closes.
///
///     manager.OpenMenu<CShopMenu>(int(EGlobalMenuId::Shop), {this, [this](CShopMenu* shop) { shop->Show(offer); }});
///     manager.CloseMenu(int(EGlobalMenuId::Shop));
///
/// Pop-ups are menus of their own kind that wait in a queue by priority, apart from the requests.
#pragma once

#include "engine/ui/CMenuActions.h"
#include "engine/ui/CMenuBase.h"
#include "engine/ui/CPopupBase.h"
#include "platform/base/OrderedMap.h"

#include <memory>
#include <optional>
#include <vector>

namespace OrvelEngine {

/// Makes menus from their templates.
class IMenuInstantiator {
public:
    virtual ~IMenuInstantiator() = default;
    virtual CMenuBase& Instantiate(const CMenuBase& original, Node* parent) = 0;
};

/// The platform's plain copy; the game's own also injects the menu's collaborators.
class CBaseMenuInstantiator final : public IMenuInstantiator {
public:
    CMenuBase& Instantiate(const CMenuBase& original, Node* parent) override {
        return Platform::Instantiate(original, parent);
    }
};

class CMenuManagerBase : public Component {
public:
    /// Registers, makes and sets up the menus and pop-ups; once, by the manager's owner.
    virtual void Init();

    /// Closes the menu first when it is open, opening or queued to open, then opens it anew. `onSuccess` gets the
    /// menu as a `T` (null when it is none) just before it starts opening; `onFail` runs when it refuses.
    template <class T = CMenuBase>
    void OpenMenu(int id, std::type_identity_t<Callback<T*>> onSuccess = nullptr, Action onFail = nullptr,
                  bool closeCurrent = false, std::optional<int> strategy = std::nullopt) {
        Callback<CMenuBase&> onOpened;
        if (onSuccess)
            onOpened = Unowned([onSuccess](CMenuBase& menu) { onSuccess(dynamic_cast<T*>(&menu)); });
        OpenAnyMenu(id, std::move(onOpened), std::move(onFail), closeCurrent, strategy);
    }
    /// `onComplete` gets the menu just before it starts closing. A menu that is not open when the request's turn
    /// comes calls neither.
    virtual void CloseMenu(int id, Callback<CMenuBase&> onComplete = nullptr, Action onFail = nullptr);
    void CloseCurrentMenu() { CloseMenu(GetCurrentMenuId()); }
    /// One after another, the top first.
    virtual void CloseAllMenus();
    /// Closes every menu at once and drops the queued requests, without their callbacks.
    void KillAllMenus();
    /// Closes the current menu, unless something animates or it refuses the back key.
    bool TryEscapeCurrentMenu(Callback<CMenuBase&> onComplete = nullptr);

    /// The menu that is being opened, else the top open menu, else -1.
    int GetCurrentMenuId() const;
    bool IsActive() const { return !OpenedMenus.empty() || CurrentProcessingMenu != nullptr; }
    bool IsMenuActive(int id) const { return IsOpeningMenu(id) || IsOpenedMenu(id); }
    bool IsMenuActiveOrInQueue(int id) const;
    /// A lazy template that was never asked for has no menu yet.
    bool MenuExists(int id) const { return menusDb.Contains(id); }

    /// Makes and sets up a lazy menu on first use. Null for an id without a menu or template, or another class.
    template <class T>
    T* GetMenu(int id) {
        return dynamic_cast<T*>(GetMenuBase(id));
    }
    template <class T>
    T* GetExistingMenu(int id) const {
        const Ref<CMenuBase>* found = menusDb.Find(id);
        return found ? dynamic_cast<T*>(found->Get()) : nullptr;
    }
    /// The lazy menus' templates, in their order.
    const std::vector<CMenuReference>& MenuTemplates() const { return menuTemplates; }
    /// Not yet set up; null when the id is taken.
    CMenuBase* InstantiateMenu(const CMenuReference& reference);

    void AppendMenuAction(std::unique_ptr<CMenuActionBase> action) { QueuedActions.push_back(std::move(action)); }
    void ProcessQueuedActions();

    /// Whether the action under way opens `id`.
    bool IsOpeningMenu(int id) const;
    bool IsOpenedMenu(int id) const;

    // Pop-ups

    void OpenPopup(int popupId, std::optional<int> strategy = std::nullopt);
    /// Starts closing the pop-up under way; false when there is none.
    bool CloseCurrentPopup();
    void OnPopupClose(CPopupBase& popup);
    bool IsPopupActive() const { return !QueuedPopups.empty() || CurrentProcessingPopup.has_value(); }
    CPopupBase* GetPopupMenu(int id) const;

    // Called by the menus.

    virtual void OnMenuOpenStart(CMenuBase& menu) { OnMenuOpenStartCallback.Invoke(menu); }
    virtual void OnMenuOpenEnd(CMenuBase& menu);
    virtual void OnMenuCloseStart(CMenuBase& menu) { OnMenuCloseStartCallback.Invoke(menu); }
    virtual void OnMenuClosed(CMenuBase& menu);
    void SendCallbackToOpenedMenusThatOtherMenuClosed(CMenuBase& closedMenu);

    void DebugLog(std::string_view text) const;

    /// In the order their opening ended; the last is the top one.
    std::vector<Ref<CMenuBase>> OpenedMenus;
    std::vector<std::unique_ptr<CMenuActionBase>> QueuedActions;
    std::unique_ptr<CMenuActionBase> CurrentProcessingMenu;
    std::vector<SQueuedPopup> QueuedPopups;
    std::optional<SQueuedPopup> CurrentProcessingPopup;

    CEvent<> OnAllPopupsClosed;
    CEvent<> OnFirstPopupsOpen;
    /// A close left no menu open and nothing under way.
    CEvent<> OnLastMenuCloseEnd;
    CEvent<CMenuBase&> OnMenuClosedCallback;
    CEvent<CMenuBase&> OnMenuCloseStartCallback;
    CEvent<CMenuBase&> OnMenuOpenEndCallback;
    CEvent<CMenuBase&> OnMenuOpenStartCallback;

protected:
    void OnDestroy() override;

    /// What `OpenMenu` comes to, whatever the class of the menu.
    virtual void OpenAnyMenu(int id, Callback<CMenuBase&> onSuccess, Action onFail, bool closeCurrent,
                             std::optional<int> strategy);
    virtual std::unique_ptr<IMenuInstantiator> GetInstantiator() { return std::make_unique<CBaseMenuInstantiator>(); }

private:
    void InitMenus();
    void InitPopups();
    void ProcessPopups();
    CMenuBase* GetMenuBase(int id);
    Node* ParentFor(const CMenuReference& reference) const;
    /// Whether the action under way is a request for `menu`.
    bool IsProcessing(const CMenuBase& menu) const;
    void ReturnCurrentAction();
    static void ReturnAction(std::unique_ptr<CMenuActionBase> action);

    std::vector<OptionalRef<CMenuBase>> inGameMenus;
    std::vector<CMenuReference> menuTemplates;
    std::vector<CMenuReference> popupTemplates;
    OptionalRef<Node> menuParent;
    COMPONENT(CMenuManagerBase, Component, inGameMenus, menuTemplates, popupTemplates, menuParent)

    /// In the order of registration.
    OrderedMap<int, Ref<CMenuBase>> menusDb;
    OrderedMap<int, Ref<CPopupBase>> popupsDb;
    std::unique_ptr<IMenuInstantiator> menuInstantiator;
    /// Counts the actions that have been under way, so that a refusal ends only its own.
    uint64_t processingSerial = 0;
};

}  // namespace OrvelEngine
