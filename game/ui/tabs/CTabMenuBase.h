/// The base of menus that show one of several panels, chosen by a row of tab buttons: contracts, shop, vehicles,
/// warehouse, buildings, league and the like. It picks the tab that a menu opens on (a one-time choice of the caller,
/// else the tab shown last, else the default), refuses locked tabs, and passes the menu's opening and closing only to
/// the parts inside the panel that shows, so that a hidden panel's parts sleep.
///
///     shop.OverrideTabIndexOnMenuOpen(int(EShopMenuTab::Vehicles));
#pragma once

#include "engine/core/IMenuPart.h"
#include "engine/ui/CUiWrappers.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "platform/base/Enum.h"

#include <set>
#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CTabButton;
class CTabContent;
class CTabMenuBase;

/// Also the index of the tab button's picture.
ENUM(ETabMenuState, Inactive = 0, Active = 1, Locked = 2);

/// One tab's panel. Its parts hear the menu's opening and closing only while it shows.
class CTabContent : public Platform::Component {
public:
    virtual void Init(CTabMenuBase& menu);
    virtual void SetActive(bool state);

    void AddMenuPart(OrvelEngine::IMenuPart& part);
    void RemoveMenuPart(OrvelEngine::IMenuPart& part);
    void MenuPartsOpenStart();
    void MenuPartsOpenEnd();
    void MenuPartsCloseStart();
    void MenuPartsCloseEnd();

    bool IsActive = false;

private:
    COMPONENT(CTabContent, Platform::Component)

    Platform::CanvasGroup* CanvasGroup = nullptr;
    CTabMenuBase* parentMenu = nullptr;
    std::set<OrvelEngine::IMenuPart*> menuParts;
    std::vector<OrvelEngine::IMenuPart*> tempMenuParts;
};

/// A tab's button: its picture shows whether it is the active, an inactive or a locked tab, and only the active one
/// shows its name.
class CTabButton : public Platform::Component,
                   public OrvelEngine::IMenuPartOpenStart,
                   public OrvelEngine::IMenuPartCloseStart {
public:
    virtual void Init(CTabMenuBase& menu, int index);
    virtual void SetState(ETabMenuState state);
    void OnMenuOpenStart() override { SetTabName(isActive); }
    void OnMenuCloseStart() override {}
    /// Decides `isLocked`; nothing in the base.
    virtual void SetLocked() {}
    virtual void OnClick();
    /// The tooltip and the decline sound.
    void OnButtonLocked();
    virtual void ShowTooltipOnTabLocked();
    virtual void SetTabName(bool asActive);
    virtual void SetActiveTabName(bool asActive);

    bool IsLocked() const { return isLocked; }
    bool IsActiveTab() const { return isActive; }
    ETabMenuState State() const { return stateIndex; }

protected:
    void OnDestroy() override;

    bool isLocked = false;
    bool useSerializedKey = false;
    std::string tabNameLocalizedKey;
    Platform::OptionalRef<Platform::Text> tabName;
    Platform::OptionalRef<Platform::Node> tabNameGraphics;
    bool setAsLastSiblingWhenActive = false;
    Platform::OptionalRef<OrvelEngine::CMultiImageBase> multiImage;
    COMPONENT(CTabButton, Platform::Component, isLocked, useSerializedKey, tabNameLocalizedKey, tabName,
              tabNameGraphics, setAsLastSiblingWhenActive, multiImage)

    Platform::Ref<Platform::Button> button;
    CTabMenuBase* parentMenu = nullptr;
    bool isActive = false;
    int tabIndex = 0;
    ETabMenuState stateIndex = ETabMenuState::Inactive;
    bool initialized = false;
};

class CTabMenuBase : public CMenuQuentaBase {
public:
    struct SMenuTab {
        Platform::Ref<CTabButton> Button;
        Platform::Ref<CTabContent> Content;
        FIELDS(Button, Content)

        void Set(ETabMenuState buttonState, bool setActiveContent) const;
    };

    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    /// The next opening starts on this tab.
    void OverrideTabIndexOnMenuOpen(int index) { overrideTabIndex = index; }
    void SetDefaultTab(int index) { defaultTabIndex = index; }
    void SwitchTab(int index);

    void AddMenuPart(OrvelEngine::IMenuPart& part) override;
    void RemoveMenuPart(OrvelEngine::IMenuPart& part) override;

    const std::vector<SMenuTab>& Tabs() const { return tabs; }
    int CurrentActiveTab() const { return currentActiveTab; }
    /// Null past the last tab or for a panel of another class.
    template <class T>
    T* GetTab(int index) const {
        return index >= 0 && index < static_cast<int>(tabs.size()) ? dynamic_cast<T*>(tabs[index].Content.Get())
                                                                   : nullptr;
    }

protected:
    /// The old panel's parts close, the new one's open.
    virtual void OnTabsSwitched(int fromIndex, int toIndex);
    void MenuOpenStart() override;
    void MenuOpenEnd() override;
    void MenuCloseStart() override;
    void MenuCloseEnd() override;

    std::vector<SMenuTab> tabs;
    int defaultTabIndex = 0;
    COMPONENT(CTabMenuBase, CMenuQuentaBase, tabs, defaultTabIndex)

private:
    bool IsValid(int index) const { return index >= 0 && index < static_cast<int>(tabs.size()); }
    CTabContent* CurrentContent() const;

    bool initialized = false;
    int overrideTabIndex = -1;
    int currentActiveTab = -1;
};

}  // namespace Brinmoor
