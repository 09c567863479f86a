/*
 * Keeps two tables of texts, one for the player's language and one for English, and answers key
 * lookups from the first, then the second. Init picks the system language, loads the English table
 * and gives the stage's texts a translator that calls back into this object. The player's table
 * exists only after SetLanguage or ChangeLanguage; until then lookups go straight to English. Both
 * load first, then tell the stage's texts, then raise the event, so listeners already read the new
 * language. The free functions at the end turn a lookup into a plain string.
 */
#include "engine/ui/CTranslation.h"

#include "platform/assets/TextAsset.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Text.h"

namespace OrvelEngine {
namespace {

constexpr const char* englishCode = "en";
constexpr const char* hindiCode = "hi";

struct SLanguageCandidates {
    std::string_view device;
    std::vector<std::string_view> codes;
};

/// The device's language, and the codes tried for it against those that ship, best first.
const std::vector<SLanguageCandidates>& Candidates() {
    // The codes on the right are compared with the build list and can differ from the device's
    // own: "ja" looks for "jp" and "sv" for "se".
    static const std::vector<SLanguageCandidates> rows{
        {"cs", {"cs", "sk"}},
        {"sk", {"sk", "cs"}},
        {"de", {"de"}},
        {"en", {"en"}},
        {"es", {"es"}},
        {"fr", {"fr"}},
        {"pt", {"pt-br", "pt"}},
        {"uk", {"uk"}},
        {"ru", {"ru"}},
        {"zh", {"zh", "zh-hans", "zh-hant"}},
        {"zh_Hans", {"zh-hans", "zh-hant", "zh"}},
        {"zh_CN", {"zh-hans", "zh-hant", "zh"}},
        {"zh_Hant", {"zh-hant", "zh-hans", "zh"}},
        {"zh_TW", {"zh-hant", "zh-hans", "zh"}},
        {"it", {"it"}},
        {"vi", {"vi"}},
        {"ja", {"jp"}},
        {"ro", {"ro"}},
        {"hu", {"hu"}},
        {"pl", {"pl"}},
        {"id", {"id"}},
        {"tr", {"tr"}},
        {"ko", {"ko"}},
        {"sv", {"se"}},
        {"nl", {"nl"}},
    };
    return rows;
}

}  // namespace

// One value for the whole program, created on first use, so the platform can set it before any
// instance exists. Init reads it once.
SDeviceLanguage& CTranslation::DeviceLanguage() {
    static SDeviceLanguage language;
    return language;
}

void CTranslation::Init() {
    // Sets the flag and reads its old value in one step, so a second call leaves the loaded tables
    // and the event alone.
    if (std::exchange(inited, true))
        return;
    // Without a build list the span is empty, no candidate ships and the result is English.
    systemLanguage =
        ChooseSystemLanguage(DeviceLanguage(), GetSupportedLanguages().value_or(std::vector<std::string>{}));
    defaultTranslationData = std::make_unique<CTranslationData>();
    defaultTranslationData->Load(englishCode, true);
    // The size is read here, so setting it after Init has no effect on this event.
    OnLanguageChanged = CEvent<CTranslation&>(languageChangeEventSizeToPreallocate);
    // KeyExists comes first so that an unknown key gives none without GetText's error log. The
    // lambda holds this object's pointer, which is why OnDestroy takes it out again.
    Stage::Current().Get<TextTranslations>().SetTranslator(
        [this](std::string_view key) { return KeyExists(key) ? GetText(key) : std::nullopt; });
}

void CTranslation::OnDestroy() {
    OnLanguageChanged.RemoveAllListeners();
    // The stage can be gone before this object, so its existence is checked before it is used.
    if (TextTranslations* const texts = Stage::Exists() ? Stage::Current().Find<TextTranslations>() : nullptr)
        texts->SetTranslator(nullptr);
    defaultTranslationData = nullptr;
    translationData = nullptr;
    CSingleton::OnDestroy();
}

std::string CTranslation::ChooseSystemLanguage(const SDeviceLanguage& language, std::span<const std::string> shipped) {
    const auto ships = [&](std::string_view code) { return std::ranges::find(shipped, code) != shipped.end(); };
    const std::string& device = language.code;
    // Hindi has no row in the table. If it does not ship, the search below finds nothing and the
    // answer is English.
    if (device == hindiCode && ships(hindiCode))
        return hindiCode;
    // The most specific row first: "zh_TW" before "zh".
    const SLanguageCandidates* row = nullptr;
    // The loop runs to the end: an exact match replaces an earlier one, while a prefix match
    // counts only if no row is set yet. "zh_TW" first takes the "zh" row, then its own. The
    // underscore test keeps "est" from matching "es", yet lets "pt_BR" take the "pt" row.
    for (const SLanguageCandidates& candidates : Candidates())
        if (device == candidates.device ||
            (!row && device.starts_with(candidates.device) && device.size() > candidates.device.size() &&
             device[candidates.device.size()] == '_'))
            row = &candidates;
    // Only a language without a row is logged. A known one whose candidates do not ship gets
    // English silently.
    if (!row) {
        CEngineDebug::LogError(fmt::format("{} sa nenachadza v dictionary languages", device));
        return englishCode;
    }
    for (const std::string_view code : row->codes)
        if (ships(code))
            return std::string(code);
    return englishCode;
}

void CTranslation::SetLanguage(std::optional<std::string> code) {
    // Only an explicit code is compared; none goes on to load the system language.
    if (!currentLanguage.empty() && code && currentLanguage == *code)
        return;
    currentLanguage = code ? std::move(*code) : systemLanguage;
    // A fresh table matters because Load leaves the old entries when the file is missing: here
    // that gives an empty table and English texts. Pointers from TranslationData() end here,
    // whereas ChangeLanguage reloads the same object.
    translationData = std::make_unique<CTranslationData>();
    translationData->Load(currentLanguage, true);
    Stage::Current().Get<TextTranslations>().LanguageChanged();
    OnLanguageChanged.Invoke(*this);
}

void CTranslation::ChangeLanguage(std::string code) {
    currentLanguage = std::move(code);
    if (!translationData)
        translationData = std::make_unique<CTranslationData>();
    translationData->Load(currentLanguage, true);
    Stage::Current().Get<TextTranslations>().LanguageChanged();
    OnLanguageChanged.Invoke(*this);
}

std::optional<std::string> CTranslation::GetText(std::string_view key) const {
    // An empty translation counts as missing and falls through to English.
    if (translationData)
        if (std::optional<std::string> text = translationData->GetText(key); text && !text->empty())
            return text;
    std::optional<std::string> english = GetTextDefaultLang(key);
    if (!english)
        CEngineDebug::LogError(fmt::format("There is no translation of '{}'", key));
    return english;
}

std::optional<std::string> CTranslation::GetTextWithArguments(std::string_view key,
                                                              std::span<const FormatArgument> arguments) const {
    // KeyExists looks only at the English table, so a key that English lacks gives none here,
    // without a log.
    if (!KeyExists(key))
        return std::nullopt;
    const std::optional<std::string> pattern = GetText(key);
    if (!pattern)
        return std::nullopt;
    // Spare arguments are allowed, missing ones are not: a pattern that needs 1 fits 2 arguments,
    // but one that needs 2 does not fit 1.
    const auto fits = [&](std::string_view text) {
        const std::optional<size_t> needed = CountFormatArguments(text);
        return needed && *needed <= arguments.size();
    };
    if (fits(*pattern))
        return FormatList(*pattern, arguments);
    CEngineDebug::LogError(fmt::format("The {} text of '{}' does not fit {} arguments: \"{}\"", currentLanguage, key,
                                       arguments.size(), *pattern));
    const std::optional<std::string> english = GetTextDefaultLang(key);
    // If the English pattern does not fit either, the first pattern is formatted all the same.
    return FormatList(english && fits(*english) ? *english : *pattern, arguments);
}

std::optional<std::string> CTranslation::GetTextDefaultLang(std::string_view key) const {
    return defaultTranslationData ? defaultTranslationData->GetText(key) : std::nullopt;
}

std::string CTranslation::GetTextPrefix(std::string_view key, std::string_view prefix) const {
    return fmt::format("{}{}", prefix, GetText(key).value_or(""));
}

// Tells whether English has an entry, not whether it has a text: an entry marked as new exists,
// though GetText gives none for it.
bool CTranslation::KeyExists(std::string_view key) const {
    return !key.empty() && defaultTranslationData && defaultTranslationData->KeyExists(key);
}

bool CTranslation::GetTextShowModifier(std::string_view key, ShowModifier& modifier) const {
    // Reset first, so that a false return never leaves the caller's old modifier in place. English
    // is not asked here.
    modifier = {};
    if (!translationData)
        return false;
    const std::optional<STextShowModifier> found = translationData->GetTextShowModififer(key);
    if (found)
        modifier = *found;
    return found.has_value();
}

std::vector<std::string> CTranslation::GetAllValues() const {
    return translationData ? translationData->GetAllValues() : std::vector<std::string>{};
}

std::optional<std::vector<std::string>> CTranslation::GetSupportedLanguages() const {
    const std::shared_ptr<TextAsset> build = Stage::Current().Get<AssetSource>().Find<TextAsset>("Localizations/build");
    if (!build)
        return std::nullopt;
    std::vector<std::string> codes;
    // Codes are trimmed because ChooseSystemLanguage compares them exactly.
    for (const std::string_view line : Split(build->text, "\r\n"))
        if (!Trim(line).empty())
            codes.emplace_back(Trim(line));
    return codes;
}

std::string TextOrEmpty(std::string_view key) {
    const CTranslation* const translation = CTranslation::Instance();
    return translation ? translation->GetText(key).value_or(std::string()) : std::string();
}

std::string TextOrKey(std::string_view key) {
    const CTranslation* const translation = CTranslation::Instance();
    return translation ? translation->GetText(key).value_or(std::string(key)) : std::string(key);
}

std::string TextOrEmpty(std::string_view key, std::span<const FormatArgument> arguments) {
    const CTranslation* const translation = CTranslation::Instance();
    return translation ? translation->GetTextWithArguments(key, arguments).value_or(std::string()) : std::string();
}

std::string TextOrKey(std::string_view key, std::span<const FormatArgument> arguments) {
    const CTranslation* const translation = CTranslation::Instance();
    return translation ? translation->GetTextWithArguments(key, arguments).value_or(std::string(key))
                       : std::string(key);
}

DEFINE_COMPONENT(CTranslation)

}  // namespace OrvelEngine
