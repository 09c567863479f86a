/// The base of every menu and pop-up: a component on the menu's own node that a menu manager registers under its id
/// and opens and closes on request, one request at a time. It runs the chosen strategy once a frame until it is done,
/// and tells its parts and buttons when opening and closing start and end.
///
///     class CShopMenu : public CMenuBase {
///     public:
///         int GetMenuId() const override { return int(EGlobalMenuId::Shop); }
///
///     protected:
///         void MenuOpenEnd() override {
///             CMenuBase::MenuOpenEnd();
///             ...
///         }
///         COMPONENT(CShopMenu, CMenuBase, ...)
///     };
///
/// Feature code closes a menu with `QueuCloseThisMenu`; `EnableMenu`, `DisableMenu` and `KillMenu` belong to the
/// manager's requests.
#pragma once

#include "engine/base/CEvent.h"
#include "engine/core/IMenuPart.h"
#include "engine/ui/CMenuStrategyBase.h"
#include "platform/base/Enum.h"
#include "platform/scene/Node.h"
#include "platform/ui/RectTransform.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Platform {
class Button;
class Canvas;
class CanvasGroup;
class GraphicRaycaster;
}  // namespace Platform

namespace OrvelEngine {

class CMenuManagerBase;

ENUM(EMenuState, Closed = 0, Opened = 1, Opening = 2, Closing = 3);

class CMenuBase : public Component {
public:
    virtual bool LazyInitialization() const { return lazyInitialization; }

    virtual void AddMenuPart(IMenuPart& part);
    virtual void RemoveMenuPart(IMenuPart& part);
    void AddMenuParts(std::span<IMenuPart* const> parts);
    void RemoveMenuParts(std::span<IMenuPart* const> parts);
    virtual void AddButtons(std::span<Button* const> found);

    virtual bool CanBeClosedByEscape() const { return true; }
    virtual bool CanBeClosed() const { return IsActive(); }
    virtual bool CanBeOpened() const { return true; }
    /// The id under which the manager registers the menu; a template answers it too.
    virtual int GetMenuId() const = 0;

    /// Once per instance, by its manager.
    virtual CMenuBase& Init(CMenuManagerBase& owner);

    /// Starts opening with the strategy at `strategyId`, or a random one.
    virtual void EnableMenu(std::optional<int> strategyId);
    /// Starts closing with the strategy that opened the menu; an unfinished opening is abandoned.
    void DisableMenu();
    /// Closes at once, without a strategy; a running opening or closing stops.
    void KillMenu();
    /// Asks the manager to close this menu when its turn comes.
    void QueuCloseThisMenu();

    void SetButtonsInteractable(bool state);
    void SetMenuActive(bool state);
    void SetCanvasActive(bool state);

    bool IsActive() const { return menuState == EMenuState::Opened || menuState == EMenuState::Opening; }
    EMenuState MenuState() const { return menuState; }
    void SetMenuState(EMenuState state) { menuState = state; }
    RectTransform& RootTransform() const;
    CanvasGroup* GetCanvasGroup() const { return canvasGroup.Get(); }
    CMenuManagerBase* Manager() const { return manager; }
    /// For the editor's check of a template: what is wrong with its strategies, or empty.
    std::string GetValidMessage() const;

    CEvent<CMenuBase&> OnMenuOpenStart;
    CEvent<CMenuBase&> OnMenuOpenEnd;
    CEvent<CMenuBase&> OnMenuCloseStart;
    CEvent<CMenuBase&> OnMenuCloseEnd;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    // Overrides call the base version.
    virtual void MenuOpenStart();
    virtual void MenuOpenEnd();
    virtual void MenuCloseStart();
    virtual void OnOtherMenuClosed([[maybe_unused]] CMenuBase& closedMenu) {}
    virtual void MenuCloseEnd();

private:
    friend class CMenuManagerBase;

    void BaseInit();
    void StopRoutine();
    /// Keeps the handle unless the routine ended within `Start`, where a new one may have begun meanwhile.
    void Run(Routine started);
    /// Drives the strategy once a frame until it is done, then ends the opening or closing.
    Routine RunStrategy(std::shared_ptr<CMenuStrategyBase> strategy, bool opening);

    bool useSetActive = false;
    bool setLastSibling = false;
    std::vector<std::shared_ptr<CMenuStrategyBase>> strategies;
    bool streachToFullscreen = false;
    bool lazyInitialization = false;
    OptionalRef<RectTransform> overrideRootTransform;
    COMPONENT(CMenuBase, Component, useSetActive, setLastSibling, strategies, streachToFullscreen, lazyInitialization,
              overrideRootTransform)

    CMenuManagerBase* manager = nullptr;
    RoutineHandle routine;
    std::shared_ptr<CMenuStrategyBase> currentStrategy;
    std::vector<std::shared_ptr<CMenuStrategyBase>> strategiesInstances;
    /// In the order they were added.
    std::vector<Ref<IMenuPart>> menuParts;
    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
    Ref<GraphicRaycaster> graphicRaycaster;
    bool baseInited = false;
    std::vector<Ref<Button>> buttons;
    EMenuState menuState = EMenuState::Closed;
};

/// On a button's node: the menu leaves its interactable flag alone.
class CUiSubmenuSkipAutoInteractableButtonBehaviour : public Component {
    COMPONENT(CUiSubmenuSkipAutoInteractableButtonBehaviour, Component)
};

/// A menu template for a manager, and where its copy goes.
struct CMenuReference {
    /// Instead of the manager's parent for menus.
    OptionalRef<Node> OverrideParent;
    Ref<CMenuBase> Menu;
    FIELDS(OverrideParent, Menu)
};

}  // namespace OrvelEngine
