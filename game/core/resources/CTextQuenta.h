/// The game's texts: the translated text component, the filter of the company's name, and the swapper that gives a
/// text the font and material of the player's language.
#pragma once

#include "engine/ui/CTextTranslation.h"
#include "engine/ui/CTextValidation.h"
#include "game/core/model/CSettingsData.h"
#include "platform/scene/Container.h"
#include "platform/scene/Routine.h"

namespace Brinmoor {

class CTextTranslationQuenta : public OrvelEngine::CTextTranslation {
    COMPONENT(CTextTranslationQuenta, CTextTranslation)
};

/// Judges each character that the player types into the company's name.
class CTextValidationQuenta : public OrvelEngine::CTextValidation, public Platform::IInitializable {
public:
    /// A company's name holds at most this many characters.
    static constexpr size_t longestCompanyName = 35;

    /// Listens to the language, and forbids what the shared table forbids in a company's name.
    void Initialize() override;
    /// The character to insert: `addedChar` itself, or `Terminator` to refuse it.
    char16_t ParseCompanyName(std::u16string_view text, int charIndex, char16_t addedChar) const;

protected:
    std::shared_ptr<Platform::Font> GetCurrentFontAsset() override;

private:
    COMPONENT(CTextValidationQuenta, CTextValidation)
};

/// Beside a text: switches its font, and its material to the same preset of the new font, when the language changes.
class CFontMaterialSwapper : public Platform::Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLanguageChanged(OrvelEngine::CTranslation& translation);
    Platform::Routine SetFont(ELanguage language);

    COMPONENT(CFontMaterialSwapper, Component)

    std::shared_ptr<Platform::Material> defaultMaterial;
    std::shared_ptr<Platform::Font> defaultFont;
    ELanguage currentLanguage = ELanguage::En;
    Platform::Ref<Platform::Text> text;
    Platform::RoutineHandle swap;
};

}  // namespace Brinmoor
