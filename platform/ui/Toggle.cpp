/*
 * Switches a toggle on and off, shows its graphic to match, and keeps the toggles of a group
 * exclusive. Changes of state go through Set, which tells the group when a toggle turns on, and
 * the group then turns the others off through their own setters. A group knows only its enabled
 * toggles, which register in OnEnable or SetGroup and leave in OnDisable.
 */
#include "platform/ui/Toggle.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Graphic.h"

namespace Platform {

DEFINE_COMPONENT(Toggle)
DEFINE_COMPONENT(ToggleGroup)

void Toggle::SetGroup(ToggleGroup* value) {
    if (ToggleGroup* const old = group.Get())
        old->Unregister(*this);
    group = value;
    if (value && IsActiveAndEnabled()) {
        value->Register(*this);
        if (isOn)
            value->TurnedOn(*this, true);
    }
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (!IsInteractable())
        return;
    // Holds back taps only; code may still turn the toggle off through SetIsOn.
    if (isOn && group && !group->allowSwitchOff)
        return;
    SetIsOn(!isOn);
}

void Toggle::OnCreate() {
    Selectable::OnCreate();
    ShowGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
    if (ToggleGroup* const joined = group.Get()) {
        joined->Register(*this);
        // A toggle that is enabled while on wins over the one that was on, without raising Changed
        // on it.
        if (isOn)
            joined->TurnedOn(*this, false);
    }
}

void Toggle::OnDisable() {
    if (ToggleGroup* const joined = group.Get())
        joined->Unregister(*this);
    Selectable::OnDisable();
}

void Toggle::Set(bool state, bool notify) {
    if (isOn == state)
        return;
    // Stored before the group is told. The others are set to off, which never calls TurnedOn, so
    // the calls end there, and their Changed comes before this toggle's.
    isOn = state;
    ShowGraphic();
    if (state && group && IsActiveAndEnabled())
        group->TurnedOn(*this, notify);
    if (notify)
        Changed.Raise(state);
}

void Toggle::ShowGraphic() {
    Graphic* const shown = graphic.Get();
    if (!shown)
        return;
    // The graphic shows with what is below it, such as a label; on the toggle's own node only it can switch.
    if (Owner().IsAtOrBelow(shown->Owner()))
        shown->SetEnabled(isOn);
    else
        shown->Owner().SetActive(isOn);
}

Toggle* ToggleGroup::ActiveToggle() const {
    const auto found = std::ranges::find_if(toggles, &Toggle::IsOn);
    return found == toggles.end() ? nullptr : *found;
}

void ToggleGroup::OnStart() {
    // The first toggle to have registered is turned on, and its Changed is raised.
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles.empty())
        toggles.front()->SetIsOn(true);
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::ranges::find(toggles, &toggle) == toggles.end())
        toggles.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase(toggles, &toggle);
}

void ToggleGroup::TurnedOn(Toggle& toggle, bool notify) {
    // Goes through a copy, because a listener of Changed may enable, disable or regroup toggles
    // and so alter the list.
    for (Toggle* const other : std::vector(toggles))
        if (other != &toggle && other->IsOn())
            notify ? other->SetIsOn(false) : other->SetIsOnWithoutNotify(false);
}

}  // namespace Platform
