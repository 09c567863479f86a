/// Texts that count something, in the form that the player's language uses for the count: "Open a vehicle crate",
/// "Open 3 vehicle crates". Such a text is written as its forms, `<key>.One` and `<key>.Other` (docs/content.md).
///
///     label->SetText(CCountedText::Get(*translation, "Challenge.14.Info", target).value_or(""));
#pragma once

#include "platform/base/Format.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace OrvelEngine {

class CTranslation;

class CCountedText {
public:
    /// The text for `count` things, with `count` as {0} and `more` after it. A key with one text for every count is
    /// used as it stands; a form that the language lacks falls back on the English one. None, logged, without either.
    static std::optional<std::string> Get(const CTranslation& translation, std::string_view key, int64_t count,
                                          std::span<const Platform::FormatArgument> more = {});
    /// The form that `language` uses for `count` things: "One" or "Other".
    static std::string_view Form(std::string_view language, int64_t count);
};

}  // namespace OrvelEngine
