/// The texts of one language, read from its localisation file: one line per key, four fields in double quotes joined
/// by colons; the key comes first and the text last. A text may stand for another key ("<key>Generic.Close") or be
/// marked as not translated yet ("<new>...").
#pragma once

#include "engine/Namespace.h"
#include "platform/base/Enum.h"
#include "platform/base/OrderedMap.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace OrvelEngine {

ENUM(ETextShowModifier, none = 0, scale = 1, scaleToWidth = 2, scaleToParentSprite = 3);

/// How a text is fitted where it is shown. The files carry none, so every entry has `none`.
struct STextShowModifier {
    ETextShowModifier Modifier = ETextShowModifier::none;
    float Value = 0;
};

/// An entry read from a file has no bit, `IsKey` or `IsNew`.
FLAGS_ENUM(ETranslationFlags, None = 1, IsNew = 2, IsKey = 4);

class CTranslationData {
public:
    using TranslationFlags = ETranslationFlags;

    struct TranslationValue {
        std::string Text;
        TranslationFlags Flag{};
        STextShowModifier ShowModifier;
    };

    /// Reads "Localizations/" + `code`; without that resource the table stays as it was.
    void Load(std::string_view code, bool doEscapeTags);
    void Parse(std::string_view text, bool doEscapeTags);

    /// None for a missing key, a text not translated yet, and an alias that leads nowhere or in a circle.
    std::optional<std::string> GetText(std::string_view key) const;
    bool KeyExists(std::string_view key) const { return data.Contains(std::string(key)); }
    /// The key exists and carries every bit of `flag`.
    bool HasFlag(std::string_view key, TranslationFlags flag) const;
    std::optional<STextShowModifier> GetTextShowModififer(std::string_view key) const;
    /// As stored, in file order: an alias gives the key it stands for.
    std::vector<std::string> GetAllValues() const;
    void Clear() { data = {}; }

    std::string CurrentLang = "en";
    std::string currentFont;

private:
    OrderedMap<std::string, TranslationValue> data;
};

}  // namespace OrvelEngine
