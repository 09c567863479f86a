/*
 * Ties the game's texts to the player's language and the shared tables. CTextValidationQuenta
 * filters typed characters by a length limit and a forbidden set, and picks its font by language.
 * CFontMaterialSwapper listens to the translation while enabled and changes its text's font and
 * material in a routine at the end of the frame. Both find the fonts through CResources::Instance,
 * and do without them while it is null.
 */
#include "game/core/resources/CTextQuenta.h"

#include "game/core/base/CObjectList.h"
#include "game/core/resources/CResources.h"
#include "platform/scene/ComponentType.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticHeadquarters.h"

namespace Brinmoor {
namespace {

/// The language that the translation shows now; none while it has none.
std::optional<ELanguage> CurrentLanguage() {
    const OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance();
    if (!translation || translation->CurrentLanguage().empty())
        return std::nullopt;
    return CSettingsData::LanguageFromString(translation->CurrentLanguage());
}

}  // namespace

// Company names

void CTextValidationQuenta::Initialize() {
    Init();
    // The table gives the forbidden characters as one string; the set built from it drops
    // duplicates.
    const std::u32string_view forbidden = ServerData::CConfigStatic::Headquarters().GetInvalidUnicodeSet();
    SetInvalidUnicodeSet(std::make_shared<const std::unordered_set<char32_t>>(forbidden.begin(), forbidden.end()));
}

char16_t CTextValidationQuenta::ParseCompanyName(std::u16string_view text, int, char16_t addedChar) const {
    // A text of 34 UTF-16 units still takes one more; at 35 any character is refused, valid or
    // not.
    if (text.size() >= longestCompanyName)
        return Terminator;
    return IsCharacterValid(addedChar) ? addedChar : Terminator;
}

std::shared_ptr<Platform::Font> CTextValidationQuenta::GetCurrentFontAsset() {
    CResources* const resources = CResources::Instance();
    if (!resources || !resources->FontAssetMappings())
        return nullptr;
    // English stands in while no language is set.
    return resources->FontAssetMappings()->GetMapping(CurrentLanguage().value_or(ELanguage::En), true).FontAsset;
}

// Fonts by language

void CFontMaterialSwapper::OnCreate() {
    // The face and material are remembered before any swap, since SetFont goes back to them
    // whatever language came in between.
    text = Owner().Get<Platform::Text>();
    if (text) {
        defaultMaterial = text->GetMaterial();
        defaultFont = text->style.font;
    }
}

void CFontMaterialSwapper::OnEnable() {
    OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance();
    if (!translation)
        return;
    translation->OnLanguageChanged.AddListener(this, &CFontMaterialSwapper::OnLanguageChanged);
    // Catches up at once with a language that was set before this component was listening.
    OnLanguageChanged(*translation);
}

void CFontMaterialSwapper::OnDisable() {
    if (OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance())
        translation->OnLanguageChanged.RemoveListener(this, &CFontMaterialSwapper::OnLanguageChanged);
}

void CFontMaterialSwapper::OnLanguageChanged(OrvelEngine::CTranslation&) {
    const std::optional<ELanguage> language = CurrentLanguage();
    // currentLanguage starts as English, so a text first enabled in English keeps the font and
    // material it was made with.
    if (!IsActiveAndEnabled() || !language || *language == currentLanguage)
        return;
    currentLanguage = *language;
    // Stops a swap still waiting for the end of its frame, so that an earlier language cannot be
    // applied after a later one.
    swap.Stop();
    swap = Start(SetFont(*language));
}

Platform::Routine CFontMaterialSwapper::SetFont(ELanguage language) {
    co_await Platform::EndOfFrame();
    CResources* const resources = CResources::Instance();
    // Checked after the wait, because the text or the resources may have gone in the meantime.
    if (!text || !resources || !resources->FontAssetMappings())
        co_return;
    CFontAssetMappings& fonts = *resources->FontAssetMappings();
    const CFontAssetMappings::CFontForLanguage& mapping = fonts.GetMapping(language, true);
    // Where the built-in family serves, a text keeps its own face of it (the titles' heavier one); only a language
    // with a font of its own changes the face.
    std::shared_ptr<Platform::Font> font = mapping.FontAsset;
    if (font && font == fonts.DefaultLanguage().Font && defaultFont)
        font = defaultFont;
    if (font && text->style.font != font)
        text->style.font = font;
    // Looks the material up from the original one, not the current one, so repeated language
    // changes do not build on each other.
    if (std::shared_ptr<Platform::Material> material = fonts.GetFontMaterialForLanguage(language, defaultMaterial);
        material != text->GetMaterial())
        text->SetMaterial(std::move(material));
}

DEFINE_COMPONENT(CTextTranslationQuenta)
DEFINE_COMPONENT(CTextValidationQuenta)
DEFINE_COMPONENT(CFontMaterialSwapper)

SCENE_OBJECT(Base, CTextValidationQuenta);

}  // namespace Brinmoor
