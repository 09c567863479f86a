/// The rows of the settings menu. Each binds one control to one field of the settings data: it shows the stored value
/// when the menu opens, records the player's change, and writes it back either at once (`applyImmediately`) or when
/// the menu closes; a write-back may end with a save of all settings.
#pragma once

#include "game/core/model/CSettingsData.h"
#include "platform/base/Lifetime.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace Platform {
class Button;
class Graphic;
class Slider;
class Text;
class Toggle;
}  // namespace Platform

namespace Brinmoor {

class CSettingsElementBase : public Platform::Component {
public:
    /// By the menu, before `Init`.
    void Bind(CSettingsData& data, ISettingsTarget& settingsTarget) {
        settings = &data;
        target = &settingsTarget;
    }

    virtual void Init() {}
    /// Clears `modified`, and saves all settings when `save`. Subclasses write their value first.
    virtual void Apply(bool save);
    virtual void Refresh() {}
    /// Called by the menu around its opening and closing; a slider is usable only in between.
    virtual void OnMenuOpenStart() {}
    virtual void OnMenuCloseEnd() {}

    bool IsModified() const { return modified; }
    bool AppliesImmediately() const { return applyImmediately; }

protected:
    CSettingsData& SettingsData() const { return *settings; }
    ISettingsTarget& Target() const { return *target; }
    /// Marks the pending value as changed, and writes it back at once when the element says so.
    void Changed();

    bool modified = false;

private:
    bool applyImmediately = false;
    COMPONENT(CSettingsElementBase, Platform::Component, applyImmediately)

    CSettingsData* settings = nullptr;
    ISettingsTarget* target = nullptr;
};

/// A previous/next switch over a fixed list of values, which it cycles through in both directions.
template <class T>
struct CSettingsSwitchValue {
    T Value{};
    std::string LangKey;
    FIELDS(Value, LangKey)
};

template <class T>
class CSettingsSwitchButton : public Platform::Component {
public:
    void Init();
    void SetValue(T value) { Select(value, true); }
    void SetValueWithoutNotify(T value) { Select(value, false); }
    /// A disabled switch is drawn at half strength and takes no taps.
    void SetEnabled(bool state);
    T Value() const { return values.at(currentIndex).Value; }

    OrvelEngine::CEvent<T> onValueChanged;

private:
    void Select(T value, bool notify);
    void Step(int direction);
    void ShowLabel();

protected:
    Platform::Ref<Platform::Button> previousButton;
    Platform::Ref<Platform::Button> nextButton;
    Platform::Ref<Platform::Text> text;
    bool useLocalizations = true;
    Platform::OptionalRef<Platform::Graphic> background;
    std::vector<CSettingsSwitchValue<T>> values;
    COMPONENT(CSettingsSwitchButton, Platform::Component, previousButton, nextButton, text, useLocalizations,
              background, values)

    int currentIndex = 0;
};

class CQualitySwitchButton final : public CSettingsSwitchButton<EQualitySettings> {
    COMPONENT(CQualitySwitchButton, CSettingsSwitchButton<EQualitySettings>)
};

class CFPSSwitchButton final : public CSettingsSwitchButton<EFpsSettings> {
    COMPONENT(CFPSSwitchButton, CSettingsSwitchButton<EFpsSettings>)
};

/// The picture quality, limited by the device's memory and held at Medium while the battery saver is on.
class CQualitySettingsElement final : public CSettingsElementBase {
public:
    void Init() override;
    void Apply(bool save) override;
    void Refresh() override;
    /// The highest quality this device may use of the one asked for.
    EQualitySettings GetBestValueForSystem(EQualitySettings value) const;
    static EQualitySettings BestValueForMemory(EQualitySettings value, int memoryMegabytes);

private:
    void OnValueChanged(EQualitySettings value);
    void ConfirmValue(EQualitySettings value);
    bool Enabled() const;

    COMPONENT(CQualitySettingsElement, CSettingsElementBase)

    CQualitySwitchButton* switchButton = nullptr;
    EQualitySettings currentValue = EQualitySettings::None;
};

/// The frame rate, held at 30 while the battery saver is on.
class CFPSSettingsElement final : public CSettingsElementBase {
public:
    void Init() override;
    void Apply(bool save) override;
    void Refresh() override;

private:
    void OnValueChanged(EFpsSettings value);

    COMPONENT(CFPSSettingsElement, CSettingsElementBase)

    CFPSSwitchButton* switchButton = nullptr;
    EFpsSettings currentValue = EFpsSettings::None;
};

/// An on/off setting with "On" or "Off" written beside its toggle.
class CToggleSettingsElement : public CSettingsElementBase {
public:
    void Init() override;
    void Apply(bool save) override;
    void Refresh() override;

protected:
    virtual bool Stored() const = 0;
    virtual void Store(bool value) = 0;
    virtual void OnValueChanged(bool value);
    void ShowLabel() { ShowLabel(currentValue); }
    void ShowLabel(bool on);
    Platform::Toggle& ToggleControl() const { return *toggle; }
    Platform::Text* Label() const { return label.Get(); }

    bool currentValue = false;

private:
    Platform::OptionalRef<Platform::Text> label;
    COMPONENT(CToggleSettingsElement, CSettingsElementBase, label)

    Platform::Toggle* toggle = nullptr;
};

class CShowFPSSettingsElement final : public CToggleSettingsElement {
    bool Stored() const override { return SettingsData().Others.showFPS; }
    void Store(bool value) override { SettingsData().Others.SetShowFPS(value); }
    COMPONENT(CShowFPSSettingsElement, CToggleSettingsElement)
};

class CBatterySaverSettingsElement final : public CToggleSettingsElement {
    bool Stored() const override { return SettingsData().Others.batterySaver; }
    void Store(bool value) override { SettingsData().Others.SetBatterySaver(value, SettingsData().Video, Target()); }
    COMPONENT(CBatterySaverSettingsElement, CToggleSettingsElement)
};

/// A volume slider; it takes input only while the menu is open.
class CVolumeSliderElement : public CSettingsElementBase {
public:
    void Init() override;
    void Apply(bool save) override;
    void Refresh() override;
    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;

protected:
    virtual float Stored() const = 0;
    virtual void Store(float value) = 0;

    void OnDestroy() override;

private:
    void OnValueChanged(float value);

    COMPONENT(CVolumeSliderElement, CSettingsElementBase)

    Platform::Ref<Platform::Slider> slider;
    float currentValue = 1;
};

class CMusicSettingsElement final : public CVolumeSliderElement {
    float Stored() const override { return SettingsData().Audio.volumeMusic; }
    void Store(float value) override { SettingsData().Audio.SetVolumeMusic(value, Target()); }
    COMPONENT(CMusicSettingsElement, CVolumeSliderElement)
};

/// The sound effects' volume.
class CVolumeSettingsElement final : public CVolumeSliderElement {
    float Stored() const override { return SettingsData().Audio.volume; }
    void Store(float value) override { SettingsData().Audio.SetVolume(value, Target()); }
    COMPONENT(CVolumeSettingsElement, CVolumeSliderElement)
};

}  // namespace Brinmoor
