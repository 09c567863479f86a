/*
 * Gathers the texts of each language into a table by key, checks them against English and adds a
 * text asset for each language and one that lists them. All tables are filled before LineFor runs,
 * because a key's English text may stand in another file. The tables point into the tree's
 * documents, which must be parsed beforehand. A text that fails its check is reported and left
 * out.
 */
#include "tools/content/Translations.h"

#include "platform/assets/TextAsset.h"
#include "platform/base/Strings.h"
#include "tools/content/BuiltAssets.h"
#include "tools/content/BundlePlan.h"
#include "tools/content/SourceTree.h"

namespace Tools {
namespace {

/// Every key has a text in this language, on which the others fall back.
constexpr const char* fallbackLanguage = "en";
constexpr std::string_view aliasMark = "<key>";

/// By key.
using Table = std::map<std::string, const Value*, std::less<>>;

/// Nested maps spell a key from its parts: `Shop: {Title: ...}` is "Shop.Title".
void Collect(const Value& texts, const std::string& prefix, Table& table, SourceTree& tree) {
    // When a key comes up again, from this file or another, the first text stays and the later one
    // is reported.
    for (const auto& [part, text] : texts.AsMap()) {
        const std::string key = prefix + part;
        if (text.IsMap())
            Collect(text, key + ".", table, tree);
        else if (const auto [first, isNew] = table.emplace(key, &text); !isNew)
            tree.Report(text.origin,
                        fmt::format("'{}' is already defined at {}", key, tree.Place(first->second->origin)));
    }
}

void CheckAlias(const Value& alias, const Table& english) {
    std::string_view text = alias.AsText();
    for (size_t steps = 0; text.starts_with(aliasMark); ++steps) {
        const auto target = english.find(text.substr(aliasMark.size()));
        if (target == english.end())
            alias.Fail(fmt::format("there is no translation key '{}'", text.substr(aliasMark.size())));
        // A chain without a repeat cannot outlast the table. With two English keys that name each
        // other, `steps` reaches 3 in the fourth round, and the check ends the loop.
        if (steps > english.size())
            alias.Fail("the aliases lead in a circle");
        text = target->second->AsText();
    }
}

std::string LineFor(const std::string& key, const Value& text, const Table& english) {
    if (!english.contains(key))
        text.Fail(fmt::format("'{}' has no English text", key));
    // Key and text each stand between quotes on a single line, which these characters would break.
    // A line break within the text is allowed, since it is written below as a backslash and an n.
    if (key.find_first_of("\"\r\n") != key.npos || text.AsText().find_first_of("\"\r") != std::string::npos)
        text.Fail("a translation cannot hold a straight double quote; use “ and ”");
    // The alias is only checked here; its mark and key are written out as they stand.
    CheckAlias(text, english);
    return fmt::format("\"{}\":\"\":\"\":\"{}\"\n", key, fmt::join(Split(text.AsText(), "\n"), "\\n"));
}

}  // namespace

void AddTranslations(SourceTree& tree, const BundlePlan& plan, BuiltAssets& assets) {
    std::map<std::string, Table> languages;
    for (const SourceFile* file : tree.WithEnding(textsEnding))
        for (const Value::Member& language : file->document.AsMap())
            tree.Attempt(file->origin, [&] { Collect(language.value, "", languages[language.key], tree); });
    if (languages.empty())
        return;

    const auto addText = [&](const std::string& name, std::string text) {
        BuiltAsset asset =
            BuiltAsset::From({std::string(TextAsset::kind), "Localizations/" + name}, std::move(text), 0);
        asset.bundle = plan.BuiltInBundle();
        assets.Add(std::move(asset), tree);
    };
    // Makes an empty table when no file has English, and LineFor then reports each key of the
    // other languages.
    const Table& english = languages[fallbackLanguage];
    std::vector<std::string> codes;
    for (const auto& [code, table] : languages) {
        std::string lines;
        for (const auto& [key, text] : table)
            tree.Attempt(text->origin, [&] { lines += LineFor(key, *text, english); });
        addText(code, std::move(lines));
        codes.push_back(code);
    }
    addText("build", fmt::format("{}", fmt::join(codes, "\n")));
    for (const auto& [key, text] : english)
        assets.textKeys.insert(key);
}

}  // namespace Tools
