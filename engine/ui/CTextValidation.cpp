/*
 * Decides which typed characters are kept, from the current font and a set of forbidden
 * characters. Init must run for a font to be taken; after that each language change asks the
 * derived class for the font again. Until there is a font, no character passes.
 */
#include "engine/ui/CTextValidation.h"

#include "platform/base/Unicode.h"
#include "platform/scene/ComponentType.h"
#include "platform/text/Font.h"

namespace OrvelEngine {
namespace {

// Built on first use and shared by every validator that has no set of its own.
const std::shared_ptr<const std::unordered_set<char32_t>>& DefaultInvalidSet() {
    static const auto set = std::make_shared<const std::unordered_set<char32_t>>(
        std::initializer_list<char32_t>{U'<', U'>', U'"', U';', U'\'', U')', U'(', U'&', U'\n', U'\t'});
    return set;
}

}  // namespace

void CTextValidation::Init() {
    // A set supplied before Init is kept.
    if (!invalidUnicodeSet)
        invalidUnicodeSet = DefaultInvalidSet();
    if (CTranslation* const translation = CTranslation::Instance())
        translation->OnLanguageChanged.AddListener(this, &CTextValidation::OnLanguageChanged);
    RefreshValidUnicodeSet();
}

void CTextValidation::RefreshValidUnicodeSet() {
    // When there is no font for the language, the former one stays in use.
    if (std::shared_ptr<Font> font = GetCurrentFontAsset())
        validFont = std::move(font);
}

bool CTextValidation::IsCharacterValid(char16_t character) const {
    // Covers calls before Init and a set that was reset to null.
    const auto& invalid = invalidUnicodeSet ? invalidUnicodeSet : DefaultInvalidSet();
    // A lone surrogate is half of a character, and never valid.
    if (character >= 0xD800 && character <= 0xDFFF)
        return false;
    return validFont && validFont->Face().GlyphOf(character) != 0 && !invalid->contains(character);
}

std::string CTextValidation::ParsePlayerInput(std::string_view text) const {
    std::string passed;
    // If the font draws the rest, "Acme (1)" comes out as "Acme 1": rejected units are dropped,
    // not replaced.
    for (const char16_t unit : Unicode::ToUtf16(text))
        if (IsCharacterValid(unit))
            Unicode::Append(passed, unit);
    return passed;
}

void CTextValidation::SetInvalidUnicodeSet(std::shared_ptr<const std::unordered_set<char32_t>> set) {
    invalidUnicodeSet = std::move(set);
}

void CTextValidation::OnLanguageChanged([[maybe_unused]] CTranslation& translation) {
    RefreshValidUnicodeSet();
}

void CTextValidation::OnDestroy() {
    // Checked first, so that the service is not asked for once it is gone.
    if (!CTranslation::IsNull())
        CTranslation::Instance()->OnLanguageChanged.RemoveListener(this, &CTextValidation::OnLanguageChanged);
}

DEFINE_COMPONENT(CSkipUiValidation)
DEFINE_COMPONENT(CSkipUiValidationTextCaret)

}  // namespace OrvelEngine
