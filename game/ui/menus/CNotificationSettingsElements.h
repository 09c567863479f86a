/// The rows of the settings menu for notifications: the master switch, which asks the platform for permission; the
/// choice of dispatcher notifications; and the production and gift switches, which follow the master switch.
#pragma once

#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/ui/menus/CSettingsElements.h"

#include <vector>

namespace Platform {
class Button;
class Image;
class ToggleGroup;
}  // namespace Platform

namespace Brinmoor {

class CMenuManagerGlobal;
class CNotificationDispatcherSettingsElement;

/// The dispatcher notifications as a previous/next switch, for a row that has no room for one toggle per option.
class CNotificationsSwitchButton final : public CSettingsSwitchButton<ENotificationsSettings> {
    COMPONENT(CNotificationsSwitchButton, CSettingsSwitchButton<ENotificationsSettings>)
};

/// One option of the dispatcher notifications: outlined and white while chosen.
class CSettingsNotificationToggle final : public Platform::Component {
public:
    void Init(CNotificationDispatcherSettingsElement& parent);
    ENotificationsSettings Id() const { return id; }
    Platform::Toggle& ToggleControl() const { return *toggle; }
    void SetSelectedWithoutNotify(bool state);
    /// A disabled option is also deselected.
    void SetEnabled(bool state);

private:
    void OnToggle(bool state);
    void ShowVisual(bool state);

    Platform::Ref<Platform::Image> outline;
    Platform::Ref<Platform::Image> background;
    ENotificationsSettings id = ENotificationsSettings::None;
    COMPONENT(CSettingsNotificationToggle, Component, outline, background, id)

    Platform::Toggle* toggle = nullptr;
    CNotificationDispatcherSettingsElement* parentElement = nullptr;
    Platform::Color activeOutlineColor;
    Platform::Color inactiveBackgroundColor;
};

/// Every notification of the game. Switching it on asks the platform; without permission the notice of menu 61 opens
/// and the switch stays off. Switching it off withdraws what is already scheduled.
class CNotificationsSettingsElement final : public CToggleSettingsElement {
public:
    /// Null in a scene that shows the menu alone.
    void Construct(CMenuManagerGlobal* menus) { menuManagerGlobal = menus; }
    void Refresh() override;
    void Apply(bool save) override;

protected:
    bool Stored() const override { return SettingsData().Notifications.NotificationsEnabled(); }
    void Store(bool value) override;
    void OnValueChanged(bool value) override;

private:
    COMPONENT(CNotificationsSettingsElement, CToggleSettingsElement)

    CMenuManagerGlobal* menuManagerGlobal = nullptr;
};

/// Which dispatcher notifications there are: none, when all are idle, or also for each that becomes idle.
class CNotificationDispatcherSettingsElement final : public CSettingsElementBase {
public:
    void Init() override;
    void Refresh() override;
    void Apply(bool save) override;
    /// An option turned on reports itself.
    void OnValueChanged(ENotificationsSettings value);
    ENotificationsSettings CurrentValue() const { return currentValue; }

private:
    std::vector<Platform::Ref<CSettingsNotificationToggle>> toggles;
    Platform::Ref<Platform::ToggleGroup> toggleGroup;
    COMPONENT(CNotificationDispatcherSettingsElement, CSettingsElementBase, toggles, toggleGroup)

    ENotificationsSettings currentValue = ENotificationsSettings::None;
};

/// An on/off kind of notification, which can be changed only while notifications are on.
class CNotificationKindSettingsElement : public CToggleSettingsElement {
public:
    void Init() override;
    void Refresh() override;

private:
    void ShowInteractable();

    COMPONENT(CNotificationKindSettingsElement, CToggleSettingsElement)
};

class CNotificationProductionCompleteSettingsElement final : public CNotificationKindSettingsElement {
    bool Stored() const override { return SettingsData().Notifications.productionCompleted; }
    void Store(bool value) override { SettingsData().Notifications.productionCompleted = value; }
    COMPONENT(CNotificationProductionCompleteSettingsElement, CNotificationKindSettingsElement)
};

class CNotificationsGiftsSettingsElement final : public CNotificationKindSettingsElement {
    bool Stored() const override { return SettingsData().Notifications.giftsAndBonuses; }
    void Store(bool value) override { SettingsData().Notifications.giftsAndBonuses = value; }
    COMPONENT(CNotificationsGiftsSettingsElement, CNotificationKindSettingsElement)
};

/// The notice that the platform does not let the game post notifications.
class CMenuNotificationPermissionNeeded final : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(EGlobalMenuId::NotificationPermissionNeeded); }
    void button_Ok() { QueuCloseThisMenu(); }

private:
    Platform::Ref<Platform::Button> okButton;
    COMPONENT(CMenuNotificationPermissionNeeded, CMenuQuentaBase, okButton)
};

}  // namespace Brinmoor
