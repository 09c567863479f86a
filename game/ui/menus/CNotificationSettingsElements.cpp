/*
 * Connects the notification rows of the settings menu to the shared
 * `SettingsData().Notifications`. The master switch writes the enabled flag there; the dispatcher
 * row and the kind switches listen to `OnNotificationsChanged` and read that flag again to lock or
 * unlock themselves. A dispatcher option reports to its parent row only when it turns on, and the
 * row keeps the choice in `currentValue` until `Apply` writes it. Each option needs its `Init`
 * before it is shown or changed, because `Init` finds the toggle and records the colours.
 */
#include "game/ui/menus/CNotificationSettingsElements.h"

#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/services/model/CAnalytics.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CNotificationsSwitchButton)
DEFINE_COMPONENT(CSettingsNotificationToggle)
DEFINE_COMPONENT(CNotificationsSettingsElement)
DEFINE_COMPONENT(CNotificationDispatcherSettingsElement)
DEFINE_COMPONENT(CNotificationProductionCompleteSettingsElement)
DEFINE_COMPONENT(CNotificationsGiftsSettingsElement)
DEFINE_COMPONENT(CMenuNotificationPermissionNeeded)

// One option of the dispatcher notifications.

void CSettingsNotificationToggle::Init(CNotificationDispatcherSettingsElement& parent) {
    parentElement = &parent;
    toggle = Owner().GetInChildren<Platform::Toggle>(Search::IncludeInactive);
    if (!toggle)
        throw std::logic_error("a notification option needs its toggle among its children");
    // Both colours are read before the first `ShowVisual`, which overwrites them on the images;
    // read later, they could be the colours of the other state.
    activeOutlineColor = outline->GetColor();
    inactiveBackgroundColor = background->GetColor();
    toggle->Changed.Add(this, &CSettingsNotificationToggle::OnToggle);
    ShowVisual(toggle->IsOn());
}

// An option that turns off only changes its look. The option that replaces it makes the report, so
// one change of choice reaches the parent once.
void CSettingsNotificationToggle::OnToggle(bool state) {
    ShowVisual(state);
    if (state)
        parentElement->OnValueChanged(id);
}

void CSettingsNotificationToggle::ShowVisual(bool state) {
    // The outline is hidden through its alpha and keeps its hue, so the recorded colour brings it
    // back unchanged.
    outline->SetColor(state ? activeOutlineColor : activeOutlineColor.WithAlpha(0));
    background->SetColor(state ? Color(1, 1, 1, 1) : inactiveBackgroundColor);
}

// Setting the toggle silently skips `OnToggle`, so the look has to be updated here by hand. The
// parent hears nothing, which lets its `Refresh` call this for each option without reporting a new
// choice.
void CSettingsNotificationToggle::SetSelectedWithoutNotify(bool state) {
    toggle->SetIsOnWithoutNotify(state);
    ShowVisual(state);
}

void CSettingsNotificationToggle::SetEnabled(bool state) {
    toggle->SetInteractable(state);
    if (!state)
        SetSelectedWithoutNotify(false);
}

// The master switch.

void CNotificationsSettingsElement::Refresh() {
    CToggleSettingsElement::Refresh();
    // Without the system's permission the switch only shows off: the player's own choice stays as it was, to hold
    // again once the system allows notifications.
    const bool shown = currentValue && Target().NotificationsPermitted();
    ToggleControl().SetIsOnWithoutNotify(shown);
    ShowLabel(shown);
}

void CNotificationsSettingsElement::Apply(bool save) {
    // Storing an unchanged choice would ask the system for its permission again, at every close of the menu.
    if (modified)
        CToggleSettingsElement::Apply(save);
    else
        CSettingsElementBase::Apply(save);
}

void CNotificationsSettingsElement::OnValueChanged(bool value) {
    // Returning before the base handler leaves `currentValue` and `modified` as they were, so a
    // refused attempt is not stored by a later `Apply`. The toggle is put back silently, or this
    // handler would run again for the correction.
    if (value && !Target().NotificationsPermitted()) {
        ToggleControl().SetIsOnWithoutNotify(false);
        if (menuManagerGlobal)
            menuManagerGlobal->OpenMenu(int(EGlobalMenuId::NotificationPermissionNeeded));
        else
            Log::Warning("CNotificationsSettingsElement: the game does not permit notifications");
        return;
    }
    CToggleSettingsElement::OnValueChanged(value);
}

void CNotificationsSettingsElement::Store(bool value) {
    const bool wasEnabled = SettingsData().Notifications.NotificationsEnabled();
    // The old state is read before this line because the setter replaces it, and the check below
    // needs both: only a change from on to off cancels, not off to off.
    SettingsData().Notifications.SetNotificationsEnabled(value, Target());
    // What was scheduled before must not be posted after the player said no.
    if (wasEnabled && !value)
        Target().CancelPendingNotifications();
}

// The dispatchers' choice.

void CNotificationDispatcherSettingsElement::Init() {
    CSettingsElementBase::Init();
    currentValue = SettingsData().Notifications.dispatcherIsAvailable;
    for (const Ref<CSettingsNotificationToggle>& option : toggles)
        option->Init(*this);
    SettingsData().Notifications.OnNotificationsChanged.AddListener(this, [this] { Refresh(); });
}

void CNotificationDispatcherSettingsElement::Refresh() {
    CSettingsElementBase::Refresh();
    const bool enabled = SettingsData().Notifications.NotificationsEnabled();
    // With notifications on, the group has to keep one option chosen. With them off, the loop
    // below deselects every option, so the group must first allow that none is on.
    toggleGroup->allowSwitchOff = !enabled;
    for (const Ref<CSettingsNotificationToggle>& option : toggles) {
        // Selection comes before `SetEnabled`, which clears it again when notifications are off.
        // `currentValue` is not touched by that, so the same option is selected again once they
        // are back on.
        option->SetSelectedWithoutNotify(option->Id() == currentValue);
        option->SetEnabled(enabled);
    }
}

void CNotificationDispatcherSettingsElement::OnValueChanged(ENotificationsSettings value) {
    const ENotificationsSettings previous = currentValue;
    // The new value is kept before `Changed`, which may call `Apply` at once, and `Apply` reads
    // `currentValue`. An option that reports the value already held changes nothing.
    currentValue = value;
    if (value != previous)
        Changed();
}

void CNotificationDispatcherSettingsElement::Apply(bool save) {
    if (!modified)
        return;
    // A player may pick another option and return to the first before applying. Then `modified` is
    // set but the value equals the stored one, so no analytics event is sent, while the base call
    // still clears the mark and saves if asked.
    if (SettingsData().Notifications.dispatcherIsAvailable != currentValue) {
        CAnalytics::DispatcherNotificationSettingsChanged(currentValue);
        SettingsData().Notifications.dispatcherIsAvailable = currentValue;
    }
    CSettingsElementBase::Apply(save);
}

// Production and gifts.

void CNotificationKindSettingsElement::Init() {
    CToggleSettingsElement::Init();
    // Only the lock follows the master switch here, not the whole `Refresh`, so a value changed
    // but not yet applied is kept.
    SettingsData().Notifications.OnNotificationsChanged.AddListener(this, [this] { ShowInteractable(); });
}

void CNotificationKindSettingsElement::Refresh() {
    CToggleSettingsElement::Refresh();
    ShowInteractable();
}

// Locks the toggle and dims its label while notifications are off. The on/off value is left alone,
// so the player's choice shows through the lock and holds again afterwards. A row without a label
// only locks.
void CNotificationKindSettingsElement::ShowInteractable() {
    const bool enabled = SettingsData().Notifications.NotificationsEnabled();
    ToggleControl().SetInteractable(enabled);
    if (Text* const label = Label())
        label->SetAlpha(enabled ? 1 : 0.5f);
}

// The notice.

OrvelEngine::CMenuBase& CMenuNotificationPermissionNeeded::Init(OrvelEngine::CMenuManagerBase& owner) {
    CButtonDebugger::OnClickAddListener(*okButton, {this, &CMenuNotificationPermissionNeeded::button_Ok});
    return CMenuQuentaBase::Init(owner);
}

}  // namespace Brinmoor
