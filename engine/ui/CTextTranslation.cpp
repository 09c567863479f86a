/*
 * Looks up a key's text in the translation service and writes it to a text component. Start,
 * enabling and a language change all lead to OnLanguageChanged, which calls the derived SetText.
 * Listening lasts from enable to disable, which is why enabling also refreshes at once.
 */
#include "engine/ui/CTextTranslation.h"

#include "engine/base/CDebug.h"
#include "engine/ui/CTextChanges.h"
#include "platform/base/Unicode.h"
#include "platform/scene/ComponentType.h"

namespace OrvelEngine {

void CTextMeshTranslationBase::OnCreate() {
    translation = CTranslation::Instance();
}

void CTextMeshTranslationBase::OnStart() {
    if (translation)
        OnLanguageChanged(*translation);
}

void CTextMeshTranslationBase::OnEnable() {
    if (!translation || CTranslation::IsNull())
        return;
    translation->OnLanguageChanged.AddListener(this, &CTextMeshTranslationBase::OnLanguageChanged);
    OnLanguageChanged(*translation);
}

void CTextMeshTranslationBase::OnDisable() {
    if (translation && !CTranslation::IsNull())
        translation->OnLanguageChanged.RemoveListener(this, &CTextMeshTranslationBase::OnLanguageChanged);
}

void CTextMeshTranslationBase::OnLanguageChanged(CTranslation& trans) {
    // Cleared first, so that a failed lookup doesn't leave the modifier of an earlier text behind.
    showModifier = {};
    if (key.IsEmpty())
        CDebug::LogError(fmt::format("Object {} has empty localization key !!", Owner().name), {}, Owner().Path());
    const std::optional<std::string> text = key.IsEmpty() ? std::nullopt : trans.GetText(key.name);
    // A missing or empty translation leaves the text on screen as it was.
    if (!text || text->empty())
        return;
    trans.GetTextShowModifier(key.name, showModifier);
    SetText(*text);
}

Text* CTextTranslation::GetTextElement() {
    // The flag, not the reference, records the lookup, so a node without a text is searched just
    // once.
    if (!std::exchange(lookedUp, true))
        textElement = Owner().Get<Text>();
    return textElement.Get();
}

void CTextTranslation::SetText(std::string_view text) {
    if (text.empty())
        return;
    if (Text* const element = GetTextElement())
        CTextChanges::Write(*element, capitalize ? Unicode::ToUpper(text) : std::string(text));
}

DEFINE_COMPONENT(CTextTranslation)

}  // namespace OrvelEngine
