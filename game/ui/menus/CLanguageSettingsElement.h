/// The language row of the settings, a dropdown of the languages that the game has, and the flag button that stands
/// for one language.
#pragma once

#include "game/ui/menus/CSettingsElements.h"
#include "game/ui/widgets/CDropdownLanguages.h"
#include "platform/base/Callback.h"
#include "platform/base/Math.h"

#include <memory>

namespace Platform {
class Button;
class Image;
class Sprite;
}  // namespace Platform

namespace Brinmoor {

class CLanguageFlagButton final : public Platform::Component {
public:
    void Init(ELanguage language, std::shared_ptr<Platform::Sprite> flagSprite, Platform::Callback<ELanguage> onSelect);
    void SetSelected(bool selected);
    ELanguage Id() const { return id; }

private:
    Platform::Ref<Platform::Button> button;
    Platform::Ref<Platform::Image> bg;
    Platform::Color deselectedColor;
    Platform::OptionalRef<Platform::Image> flagIcon;
    COMPONENT(CLanguageFlagButton, Component, button, bg, deselectedColor, flagIcon)

    Platform::Color selectedColor;
    ELanguage id = ELanguage::None;
};

class CLanguageSettingsElement final : public CSettingsElementBase {
public:
    void Init() override;
    void Apply(bool save) override;
    /// Shows the stored language again, which drops a choice that was not written back.
    void Refresh() override;
    /// The dropdown shows, with the current language, only while the menu is open.
    void SetElementsActive(bool state);
    void OnSelect(ELanguage language);
    ELanguage CurrentValue() const { return currentValue; }
    CDropdownMenuLanguages& Dropdown() const { return *dropdown; }

private:
    Platform::Ref<CDropdownMenuLanguages> dropdown;
    COMPONENT(CLanguageSettingsElement, CSettingsElementBase, dropdown)

    ELanguage currentValue = ELanguage::None;
};

}  // namespace Brinmoor
