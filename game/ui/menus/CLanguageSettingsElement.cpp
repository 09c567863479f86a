/*
 * Runs the language row of the settings and the flag button for a single language. A pick in the
 * dropdown goes to OnSelect, which keeps it in currentValue and reports the change; Apply then
 * copies currentValue into the settings data, and Refresh reads it back from there.
 */
#include "game/ui/menus/CLanguageSettingsElement.h"

#include "game/ui/widgets/CButtonDebugger.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CLanguageFlagButton)
DEFINE_COMPONENT(CLanguageSettingsElement)

void CLanguageFlagButton::Init(ELanguage language, std::shared_ptr<Sprite> flagSprite, Callback<ELanguage> onSelect) {
    id = language;
    if (flagIcon)
        flagIcon->SetSprite(std::move(flagSprite));
    // The selected colour is whatever the background has now, so Init has to run before
    // SetSelected paints the deselected one.
    selectedColor = bg->GetColor();
    // Without this a second Init would leave two listeners, and one tap would select twice.
    button->Clicked.RemoveAllOf(*this);
    CButtonDebugger::OnClickAddListener(*button, {this, [this, onSelect = std::move(onSelect)] { onSelect(id); }});
}

void CLanguageFlagButton::SetSelected(bool selected) {
    bg->SetColor(selected ? selectedColor : deselectedColor);
}

void CLanguageSettingsElement::Init() {
    CSettingsElementBase::Init();
    currentValue = SettingsData().Others.language;
    dropdown->Init();
    dropdown->SetSelectCallback([this](ELanguage language) { OnSelect(language); });
}

void CLanguageSettingsElement::Refresh() {
    CSettingsElementBase::Refresh();
    currentValue = SettingsData().Others.language;
    dropdown->Enable(currentValue);
}

void CLanguageSettingsElement::SetElementsActive(bool state) {
    if (state)
        dropdown->Enable(currentValue);
    else
        dropdown->Release();
}

void CLanguageSettingsElement::OnSelect(ELanguage language) {
    // Picking the language already shown is not a change and must not be reported as one.
    if (language == currentValue)
        return;
    currentValue = language;
    Changed();
    // Without writing back at once the choice is dropped again; the row is set to write back at once.
    Refresh();
}

void CLanguageSettingsElement::Apply(bool save) {
    SettingsData().Others.SetLanguage(currentValue, Target());
    CSettingsElementBase::Apply(save);
}

}  // namespace Brinmoor
