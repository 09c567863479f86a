/// A switch that a tap turns on or off, showing `graphic` while on. Toggles of one group are exclusive: turning one on
/// turns the others off, and unless the group allows it, the one that is on cannot be turned off by a tap.
#pragma once

#include "platform/base/Signal.h"
#include "platform/ui/Selectable.h"

#include <vector>

namespace Platform {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return isOn; }
    void SetIsOn(bool state) { Set(state, true); }
    void SetIsOnWithoutNotify(bool state) { Set(state, false); }
    ToggleGroup* Group() const { return group.Get(); }
    void SetGroup(ToggleGroup* value);

    void OnPointerClick(PointerEvent& event) override;

    Signal<bool> Changed;
    /// Its node, with all below it, is active only while the toggle is on.
    OptionalRef<Graphic> graphic;

private:
    void OnCreate() override;
    /// Fields set after it was added have taken effect by now.
    void OnStart() override { ShowGraphic(); }
    void OnEnable() override;
    void OnDisable() override;
    void Set(bool state, bool notify);
    void ShowGraphic();

    bool isOn = false;
    OptionalRef<ToggleGroup> group;
    COMPONENT(Toggle, Selectable, isOn, graphic, group)
};

class ToggleGroup : public Component {
public:
    /// The first that is on, or null.
    Toggle* ActiveToggle() const;
    bool AnyTogglesOn() const { return ActiveToggle() != nullptr; }
    std::span<Toggle* const> Toggles() const { return toggles; }

    bool allowSwitchOff = false;

private:
    friend class Toggle;

    void OnStart() override;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    /// Turns the others off.
    void TurnedOn(Toggle& toggle, bool notify);

    std::vector<Toggle*> toggles;
    COMPONENT(ToggleGroup, Component, allowSwitchOff)
};

}  // namespace Platform
