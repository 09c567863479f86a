/// Menus, parts and texts that write down what happens to them, and a manager for them, for prefabs in tests.
#pragma once

#include "engine/ui/CMenuManagerBase.h"
#include "engine/ui/CPopupBase.h"

#include <string>
#include <vector>

namespace OrvelEngine {

/// A log that menus and parts share, so that a test sees the order of their hooks.
using CHookLog = std::vector<std::string>;
inline CHookLog hookLog;

class CTestMenu : public CMenuBase {
public:
    int GetMenuId() const override { return menuId; }
    bool CanBeOpened() const override { return !refuses; }

    int menuId = 0;
    bool refuses = false;
    bool escapable = true;
    bool CanBeClosedByEscape() const override { return escapable; }

protected:
    void MenuOpenStart() override;
    void MenuOpenEnd() override;
    void MenuCloseStart() override;
    void MenuCloseEnd() override;
    void OnOtherMenuClosed(CMenuBase& closedMenu) override;

private:
    void Note(std::string_view hook) const;
    COMPONENT(CTestMenu, CMenuBase, menuId, refuses, escapable)
};

class CTestPopup : public CPopupBase {
public:
    int GetMenuId() const override { return menuId; }
    bool CanBeOpened() const override { return !refuses; }

    int menuId = 0;
    bool refuses = false;
    COMPONENT(CTestPopup, CPopupBase, menuId, refuses)
};

/// Notes every hook of a part.
class CTestPart : public Component,
                  public IMenuPartInit,
                  public IMenuPartOpenStart,
                  public IMenuPartOpenEnd,
                  public IMenuPartCloseStart,
                  public IMenuPartCloseEnd,
                  public IMenuPartAutoEnable {
public:
    void InitMenuPart() override { hookLog.push_back(Owner().name + ".Init"); }
    void OnMenuOpenStart() override { hookLog.push_back(Owner().name + ".OpenStart"); }
    void OnMenuOpenEnd() override { hookLog.push_back(Owner().name + ".OpenEnd"); }
    void OnMenuCloseStart() override { hookLog.push_back(Owner().name + ".CloseStart"); }
    void OnMenuCloseEnd() override { hookLog.push_back(Owner().name + ".CloseEnd"); }
    COMPONENT(CTestPart, Component)
};

/// A part that cannot be set up, and so gets no catching-up calls.
class CTestPlainPart : public Component, public IMenuPartOpenStart, public IMenuPartCloseEnd {
public:
    void OnMenuOpenStart() override { hookLog.push_back(Owner().name + ".OpenStart"); }
    void OnMenuCloseEnd() override { hookLog.push_back(Owner().name + ".CloseEnd"); }
    COMPONENT(CTestPlainPart, Component)
};

class CTestMenuManager : public CMenuManagerBase {
    COMPONENT(CTestMenuManager, CMenuManagerBase)
};

}  // namespace OrvelEngine
