/// The language row of the settings: one flag button for each language that the game has, the chosen one marked.
#pragma once

#include "game/ui/menus/CSettingsElements.h"
#include "platform/base/Callback.h"
#include "platform/base/Math.h"

#include <memory>
#include <vector>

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
    void SetInteractable(bool state);
    ELanguage Id() const { return id; }

private:
    Platform::Ref<Platform::Button> button;
    Platform::Ref<Platform::Image> bg;
    Platform::Color deselectedColor;
    Platform::OptionalRef<Platform::Image> flagIcon;
    /// The language's name in its own words.
    Platform::OptionalRef<Platform::Text> nameText;
    COMPONENT(CLanguageFlagButton, Component, button, bg, deselectedColor, flagIcon, nameText)

    Platform::Color selectedColor;
    ELanguage id = ELanguage::None;
};

class CMenuManagerGlobal;

class CLanguageSettingsElement final : public CSettingsElementBase {
public:
    /// Without the global menus, a language whose font is still to be downloaded is chosen as it is.
    void Construct(CMenuManagerGlobal* menus) { globalMenus = menus; }

    /// The flag of a language.
    struct SFlag {
        ELanguage Language = ELanguage::None;
        std::shared_ptr<Platform::Sprite> Sprite;
        FIELDS(Language, Sprite)
    };

    void Init() override;
    void Apply(bool save) override;
    void Refresh() override;
    /// The buttons take taps only while the menu is open.
    void SetElementsActive(bool state);
    void OnSelect(ELanguage language);
    ELanguage CurrentValue() const { return currentValue; }
    const std::vector<Platform::Ref<CLanguageFlagButton>>& Buttons() const { return buttons; }

private:
    Platform::Ref<CLanguageFlagButton> buttonTemplate;
    std::vector<SFlag> flags;
    COMPONENT(CLanguageSettingsElement, CSettingsElementBase, buttonTemplate, flags)

    void Select(ELanguage language);

    CMenuManagerGlobal* globalMenus = nullptr;
    std::vector<Platform::Ref<CLanguageFlagButton>> buttons;
    ELanguage currentValue = ELanguage::None;
};

}  // namespace Brinmoor
