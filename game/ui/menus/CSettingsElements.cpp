/*
 * Moves values between the settings data and the controls of the settings menu. A player's change
 * reaches the element's `OnValueChanged`, which keeps it in `currentValue` and calls `Changed`;
 * that marks the element modified and, with `applyImmediately`, applies and saves at once.
 * Otherwise the value waits for a later `Apply`, which writes it to the settings before the base
 * clears the mark and saves. `Refresh` goes the other way, from the settings to the control.
 * `Init` must come first, since it finds the control that the other methods use without a check.
 */
#include "game/ui/menus/CSettingsElements.h"

#include "game/ui/widgets/CButtonDebugger.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <stdexcept>

namespace Brinmoor {

using namespace Platform;

// Overrides write their value before calling this, because the save happens here. They must also
// test `modified` before the call, which clears it. With `save` false the settings in memory are
// changed but not saved by this call.
void CSettingsElementBase::Apply(bool save) {
    modified = false;
    if (save)
        SettingsData().Save();
}

// Callers set `currentValue` first: with `applyImmediately` the virtual `Apply` runs inside this
// call and reads it.
void CSettingsElementBase::Changed() {
    modified = true;
    if (applyImmediately)
        Apply(true);
}

// The switch.

template <class T>
void CSettingsSwitchButton<T>::Init() {
    // The first value is only a starting point; the owning element selects the real one in its
    // `Refresh`.
    currentIndex = 0;
    CButtonDebugger::OnClickAddListener(*previousButton, {this, [this] { Step(-1); }});
    CButtonDebugger::OnClickAddListener(*nextButton, {this, [this] { Step(+1); }});
    ShowLabel();  // a translated label follows the language by itself
}

// Moves the switch to a given value. A value that is not in the list is logged and changes
// nothing: index and label stay, and no listener is called. If a value is listed twice, its first
// entry is taken.
template <class T>
void CSettingsSwitchButton<T>::Select(T value, bool notify) {
    const auto found = std::ranges::find(values, value, &CSettingsSwitchValue<T>::Value);
    if (found == values.end()) {
        Log::Warning("Attempting to set unknown value: {0}", EnumName(value));
        return;
    }
    currentIndex = int(found - values.begin());
    ShowLabel();
    if (notify)
        onValueChanged.Invoke(value);
}

template <class T>
void CSettingsSwitchButton<T>::Step(int direction) {
    if (values.empty())
        return;
    const int count = int(values.size());
    // Adding `count` keeps the left side from going negative, where `%` would give a negative
    // index. With three values, a step back from 0 gives (0 - 1 + 3) % 3 = 2, and a step forward
    // from 2 gives (2 + 1 + 3) % 3 = 0.
    currentIndex = (currentIndex + direction + count) % count;
    ShowLabel();
    onValueChanged.Invoke(values[currentIndex].Value);
}

template <class T>
void CSettingsSwitchButton<T>::ShowLabel() {
    if (values.empty())
        return;
    // `LangKey` serves two uses: a translation key, or, without localizations, the text to show as
    // it is.
    if (useLocalizations)
        text->SetKey(values[currentIndex].LangKey);
    else
        text->SetText(values[currentIndex].LangKey);
}

template <class T>
void CSettingsSwitchButton<T>::SetEnabled(bool state) {
    const float alpha = state ? 1.f : 0.5f;
    for (Button* button : {&*previousButton, &*nextButton}) {
        button->SetInteractable(state);
        if (button->targetGraphic)
            button->targetGraphic->SetAlpha(alpha);
    }
    if (background)
        background->SetAlpha(alpha);
    text->SetAlpha(alpha);
}

// The template bodies are in this source file, so other files can link only to the types
// instantiated here. A switch for a further type needs its own line.
template class CSettingsSwitchButton<EQualitySettings>;
template class CSettingsSwitchButton<EFpsSettings>;
template class CSettingsSwitchButton<ENotificationsSettings>;

// Quality.

void CQualitySettingsElement::Init() {
    CSettingsElementBase::Init();
    switchButton = Owner().Get<CQualitySwitchButton>();
    if (!switchButton)
        throw std::logic_error("the quality element needs its switch on the same node");
    switchButton->Init();
    // The listener is added after the switch has set itself up, and from then on each step by the
    // player arrives in `OnValueChanged`.
    switchButton->onValueChanged.AddListener(this, &CQualitySettingsElement::OnValueChanged);
    // The battery saver changes both the value shown and whether the switch can be used, so its
    // change repeats the whole refresh.
    SettingsData().Others.OnBatterySaverChanged.AddListener(this, [this](bool) { Refresh(); });
}

void CQualitySettingsElement::Refresh() {
    CSettingsElementBase::Refresh();
    modified = false;
    const CSettingsData& data = SettingsData();
    EQualitySettings shown = data.Video.qualityOldValue;
    // The saver lowers only the value shown: High appears as Medium, while Low stays Low. The
    // player's own choice remains in `qualityOldValue` and is shown again when the saver goes off.
    if (data.Others.batterySaver)
        shown = std::min(shown, EQualitySettings::Medium);
    switchButton->SetValue(shown);
    switchButton->SetEnabled(Enabled());
}

// The memory test matches the one in `BestValueForMemory`: at or below the Medium threshold only
// Low is allowed, so there is nothing to switch between.
bool CQualitySettingsElement::Enabled() const {
    return !SettingsData().Others.batterySaver &&
           Target().SystemMemoryMegabytes() > CSettingsDataVideo::MinimumRamForMediumQuality;
}

EQualitySettings CQualitySettingsElement::BestValueForMemory(EQualitySettings value, int memoryMegabytes) {
    // One threshold with the default quality: a device that starts at High may keep it.
    if (memoryMegabytes >= CSettingsDataVideo::MinimumRamForUnlimitedQuality)
        return value;
    const bool mediumAllowed = memoryMegabytes > CSettingsDataVideo::MinimumRamForMediumQuality;
    if (mediumAllowed && (value == EQualitySettings::Low || value == EQualitySettings::Medium))
        return value;
    // Between the two thresholds a choice above Medium becomes Low, not Medium. In a list of Low,
    // Medium, High, a step forward from Medium therefore arrives at Low; falling back to Medium
    // would leave the player stuck there.
    return EQualitySettings::Low;
}

EQualitySettings CQualitySettingsElement::GetBestValueForSystem(EQualitySettings value) const {
    return BestValueForMemory(value, Target().SystemMemoryMegabytes());
}

void CQualitySettingsElement::OnValueChanged(EQualitySettings value) {
    const EQualitySettings allowed = GetBestValueForSystem(value);
    // The switch has already moved to the refused value, so it is set back to the allowed one.
    // This is done without notifying, or the handler would be entered a second time.
    if (allowed != value)
        switchButton->SetValueWithoutNotify(allowed);
    ConfirmValue(allowed);
}

// The choice is recorded in `qualityOldValue` at once, whereas the quality itself changes only in
// `Apply`. `Changed` comes last because it may apply immediately, using `currentValue`.
void CQualitySettingsElement::ConfirmValue(EQualitySettings value) {
    currentValue = value;
    SettingsData().Video.SetQualityOldValue(value, SettingsData().Others.batterySaver);
    Changed();
}

void CQualitySettingsElement::Apply(bool save) {
    if (modified)
        SettingsData().Video.SetQuality(currentValue, Target());
    CSettingsElementBase::Apply(save);
}

// Frame rate.

void CFPSSettingsElement::Init() {
    CSettingsElementBase::Init();
    // Unlike the quality switch, which sits on the element's own node, this one is looked for
    // among the children, hidden ones included.
    switchButton = Owner().GetInChildren<CFPSSwitchButton>(Search::IncludeInactive);
    if (!switchButton)
        throw std::logic_error("the frame-rate element needs its switch among its children");
    switchButton->Init();
    switchButton->onValueChanged.AddListener(this, &CFPSSettingsElement::OnValueChanged);
    SettingsData().Others.OnBatterySaverChanged.AddListener(this, [this](bool) { Refresh(); });
}

void CFPSSettingsElement::Refresh() {
    CSettingsElementBase::Refresh();
    modified = false;
    const CSettingsData& data = SettingsData();
    // Under the battery saver the row shows 30 frames and is locked. `fpsOldValue` is only read
    // here, so the player's choice returns when the saver goes off.
    switchButton->SetValue(data.Others.batterySaver ? EFpsSettings::FPS30 : data.Video.fpsOldValue);
    switchButton->SetEnabled(!data.Others.batterySaver);
}

// Follows the same order as the quality element, but without a memory limit: every rate in the
// list is accepted as chosen.
void CFPSSettingsElement::OnValueChanged(EFpsSettings value) {
    currentValue = value;
    SettingsData().Video.SetFpsOldValue(value, SettingsData().Others.batterySaver);
    Changed();
}

void CFPSSettingsElement::Apply(bool save) {
    // The frame rate is set only after a change by the player; closing an untouched menu does not
    // set it again.
    if (modified)
        SettingsData().Video.SetFps(currentValue, Target());
    CSettingsElementBase::Apply(save);
}

// Toggles.

void CToggleSettingsElement::Init() {
    CSettingsElementBase::Init();
    toggle = Owner().GetInChildren<Toggle>(Search::IncludeInactive);
    if (!toggle)
        throw std::logic_error("a toggle element needs its toggle among its children");
    toggle->Changed.Add(this, &CToggleSettingsElement::OnValueChanged);
}

// Loads the stored value into the toggle silently, since a notification would run `OnValueChanged`
// and mark the element modified just for being shown.
void CToggleSettingsElement::Refresh() {
    CSettingsElementBase::Refresh();
    modified = false;
    currentValue = Stored();
    toggle->SetIsOnWithoutNotify(currentValue);
    ShowLabel();
}

void CToggleSettingsElement::OnValueChanged(bool value) {
    currentValue = value;
    ShowLabel();
    Changed();
}

// The label is optional. The state is passed in because a subclass may show something other than
// `currentValue`, as the master notification switch does without permission.
void CToggleSettingsElement::ShowLabel(bool on) {
    if (label)
        label->SetKey(on ? "Generic.ON" : "Generic.OFF");
}

// Stores the value even when nothing was changed, so `Refresh` must have loaded `currentValue`
// before the first `Apply`. A subclass whose `Store` has side effects has to test `modified`
// itself.
void CToggleSettingsElement::Apply(bool save) {
    Store(currentValue);
    CSettingsElementBase::Apply(save);
}

// Sliders.

void CVolumeSliderElement::Init() {
    CSettingsElementBase::Init();
    slider = Owner().GetInChildren<Slider>(Search::IncludeInactive);
    if (!slider)
        throw std::logic_error("a volume element needs its slider among its children");
    // The slider stays disabled until the menu starts to open and is disabled again once it has
    // closed, so it works only while the menu is in use.
    slider->SetEnabled(false);
    currentValue = Stored();
    // The stored volume is set before the listener is added, and silently, so that setting up the
    // row does not count as a change by the player.
    slider->SetValueWithoutNotify(currentValue);
    slider->Changed.Add(this, &CVolumeSliderElement::OnValueChanged);
}

void CVolumeSliderElement::Refresh() {
    CSettingsElementBase::Refresh();
    modified = false;
    currentValue = Stored();
    slider->SetValueWithoutNotify(currentValue);
}

// With `applyImmediately`, each change the slider reports is stored and saved, so one drag may
// save many times.
void CVolumeSliderElement::OnValueChanged(float value) {
    currentValue = value;
    Changed();
}

void CVolumeSliderElement::Apply(bool save) {
    // Unchanged, the value shown since the last refresh might be older than the setting, and nothing needs saving.
    if (!modified)
        return;
    Store(currentValue);
    CSettingsElementBase::Apply(save);
}

void CVolumeSliderElement::OnDestroy() {
    // The slider is null if `Init` never ran or found none; then there is no listener to remove.
    if (slider)
        slider->Changed.Remove(this, &CVolumeSliderElement::OnValueChanged);
    CSettingsElementBase::OnDestroy();
}

void CVolumeSliderElement::OnMenuOpenStart() {
    slider->SetEnabled(true);
}

void CVolumeSliderElement::OnMenuCloseEnd() {
    slider->SetEnabled(false);
}

DEFINE_COMPONENT(CQualitySwitchButton)
DEFINE_COMPONENT(CFPSSwitchButton)
DEFINE_COMPONENT(CQualitySettingsElement)
DEFINE_COMPONENT(CFPSSettingsElement)
DEFINE_COMPONENT(CShowFPSSettingsElement)
DEFINE_COMPONENT(CBatterySaverSettingsElement)
DEFINE_COMPONENT(CMusicSettingsElement)
DEFINE_COMPONENT(CVolumeSettingsElement)

}  // namespace Brinmoor
