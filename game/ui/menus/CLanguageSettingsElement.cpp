#include "game/ui/menus/CLanguageSettingsElement.h"

#include "engine/ui/CTranslation.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CUiMenuDownloadFont.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CLanguageFlagButton)
DEFINE_COMPONENT(CLanguageSettingsElement)

void CLanguageFlagButton::Init(ELanguage language, std::shared_ptr<Sprite> flagSprite, Callback<ELanguage> onSelect) {
    id = language;
    if (flagIcon)
        flagIcon->SetSprite(std::move(flagSprite));
    if (nameText)
        nameText->SetKey(fmt::format("SettingsMenu.Language.{}", CSettingsData::StringFromLanguage(language)));
    selectedColor = bg->GetColor();
    button->Clicked.RemoveAllOf(*this);
    CButtonDebugger::OnClickAddListener(*button, {this, [this, onSelect = std::move(onSelect)] { onSelect(id); }});
}

void CLanguageFlagButton::SetSelected(bool selected) {
    bg->SetColor(selected ? selectedColor : deselectedColor);
}

void CLanguageFlagButton::SetInteractable(bool state) {
    button->SetInteractable(state);
}

void CLanguageSettingsElement::Init() {
    CSettingsElementBase::Init();
    currentValue = SettingsData().Others.language;
    const OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance();
    const std::vector<std::string> codes =
        translation ? translation->GetSupportedLanguages().value_or(std::vector<std::string>{})
                    : std::vector<std::string>{};
    buttonTemplate->Owner().SetActive(false);
    for (const std::string& code : codes) {
        const ELanguage language = CSettingsData::LanguageFromString(code);
        if (language == ELanguage::None)
            continue;
        const auto flag = std::ranges::find(flags, language, &SFlag::Language);
        CLanguageFlagButton& button = Instantiate(*buttonTemplate, buttonTemplate->Owner().Parent());
        button.Owner().SetActive(true);
        button.Init(language, flag == flags.end() ? nullptr : flag->Sprite,
                    Callback<ELanguage>(this, &CLanguageSettingsElement::OnSelect));
        buttons.emplace_back(button);
    }
    SetElementsActive(false);
}

void CLanguageSettingsElement::Refresh() {
    CSettingsElementBase::Refresh();
    currentValue = SettingsData().Others.language;
    for (const Ref<CLanguageFlagButton>& button : buttons)
        button->SetSelected(button->Id() == currentValue);
}

void CLanguageSettingsElement::SetElementsActive(bool state) {
    for (const Ref<CLanguageFlagButton>& button : buttons)
        button->SetInteractable(state);
}

void CLanguageSettingsElement::OnSelect(ELanguage language) {
    if (language == currentValue)
        return;
    if (globalMenus && CUiMenuDownloadFont::IsNeededFor(language)) {
        globalMenus->OpenMenu<CUiMenuDownloadFont>(int(EGlobalMenuId::DownloadFont),
                                                   {this, [this, language](CUiMenuDownloadFont* menu) {
                                                        menu->DownloadLanguagePack(
                                                            {this, [this, language] { Select(language); }});
                                                    }});
        return;
    }
    Select(language);
}

void CLanguageSettingsElement::Select(ELanguage language) {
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
