/*
 * Turns the text of one localisation asset into an ordered table from key to text and answers
 * lookups on it. Load fetches the asset and hands it to Parse, which cuts lines into fields,
 * strips the quotes, turns a leading marker into a flag and stores the entry. GetText follows
 * entries flagged as aliases through the same table until it reaches a plain text.
 */
#include "engine/ui/CTranslationData.h"

#include "engine/base/CDebug.h"
#include "platform/assets/TextAsset.h"
#include "platform/scene/Stage.h"

namespace OrvelEngine {
namespace {

// Includes the quotes on both sides of the colon, so a bare colon inside a text, as in "Time: 5",
// does not cut it. The outermost quotes of the line remain for TrimQuotes.
constexpr std::string_view separator = "\":\"";
constexpr std::string_view keyPrefix = "<key>";
constexpr std::string_view newPrefix = "<new>";
constexpr size_t fieldCount = 4;

std::string_view TrimQuotes(std::string_view text) {
    while (text.starts_with('"'))
        text.remove_prefix(1);
    while (text.ends_with('"'))
        text.remove_suffix(1);
    return text;
}

/// Keeps empty pieces.
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> pieces;
    for (size_t at = line.find(separator); at != line.npos; at = line.find(separator)) {
        pieces.push_back(line.substr(0, at));
        line.remove_prefix(at + separator.size());
    }
    // The rest is always added, so 3 separators give 4 pieces and an empty line gives 1.
    pieces.push_back(line);
    return pieces;
}

std::string ReplaceEscapedLineFeeds(std::string_view text) {
    std::string replaced;
    replaced.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The file's two characters, backslash and n, become one line feed, so a\nb shrinks from 4
        // characters to 3. Any other backslash is copied, also one at the very end.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            replaced += '\n';
            ++i;
        } else {
            replaced += text[i];
        }
    }
    return replaced;
}

}  // namespace

void CTranslationData::Load(std::string_view code, bool doEscapeTags) {
    // Set before Parse, whose log names it, and changed even when no file is found.
    CurrentLang = code;
    const std::shared_ptr<TextAsset> file =
        Stage::Current().Get<AssetSource>().Find<TextAsset>(fmt::format("Localizations/{}", code));
    if (file)
        Parse(file->text, doEscapeTags);
}

void CTranslationData::Parse(std::string_view text, bool doEscapeTags) {
    Clear();
    while (!text.empty()) {
        // A line ending of two characters yields an extra empty line, which the field count below
        // drops.
        const size_t end = text.find_first_of("\r\n");
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == text.npos ? text.size() : end + 1);

        const std::vector<std::string_view> pieces = SplitFields(line);
        if (pieces.size() < fieldCount)
            continue;
        const std::string key(TrimQuotes(pieces[0]));
        std::string_view shown = TrimQuotes(pieces[3]);
        TranslationFlags flags{};
        if (doEscapeTags && shown.starts_with(keyPrefix)) {
            shown.remove_prefix(keyPrefix.size());
            flags = TranslationFlags::IsKey;
        } else if (doEscapeTags && shown.starts_with(newPrefix)) {
            shown.remove_prefix(newPrefix.size());
            flags = TranslationFlags::IsNew;
        }
        if (data.Contains(key)) {
            // The builder refuses such a file; one that slipped through keeps its first text.
            CEngineDebug::LogError(fmt::format("Translation key '{}' is twice in '{}'", key, CurrentLang));
            continue;
        }
        data.Add(key, {ReplaceEscapedLineFeeds(shown), flags, {}});
    }
}

std::optional<std::string> CTranslationData::GetText(std::string_view key) const {
    std::string current(key);
    // An alias may lead to another; a circle of them is a missing text, not an endless walk.
    for (size_t steps = 0; steps <= data.size(); ++steps) {
        const TranslationValue* const entry = data.Find(current);
        // An untranslated text counts as missing, also at the end of an alias, which lets
        // CTranslation fall back on English.
        if (!entry || (entry->Flag & TranslationFlags::IsNew) == TranslationFlags::IsNew)
            return std::nullopt;
        if ((entry->Flag & TranslationFlags::IsKey) != TranslationFlags::IsKey)
            return entry->Text;
        current = entry->Text;
    }
    CEngineDebug::LogError(fmt::format("The translation aliases of '{}' lead in a circle", key));
    return std::nullopt;
}

bool CTranslationData::HasFlag(std::string_view key, TranslationFlags flag) const {
    const TranslationValue* const entry = data.Find(std::string(key));
    return entry && (entry->Flag & flag) == flag;
}

std::optional<STextShowModifier> CTranslationData::GetTextShowModififer(std::string_view key) const {
    const TranslationValue* const entry = data.Find(std::string(key));
    if (!entry)
        return std::nullopt;
    return entry->ShowModifier;
}

std::vector<std::string> CTranslationData::GetAllValues() const {
    std::vector<std::string> values;
    values.reserve(data.size());
    for (const auto& [key, value] : data)
        values.push_back(value.Text);
    return values;
}

}  // namespace OrvelEngine
