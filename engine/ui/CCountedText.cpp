#include "engine/ui/CCountedText.h"

#include "engine/base/CDebug.h"
#include "engine/ui/CTranslation.h"

#include <vector>

namespace OrvelEngine {

std::string_view CCountedText::Form(std::string_view, int64_t count) {
    // Every language of the game tells one thing apart from the rest; a language with more forms (a few, many) gets
    // its rule here when it comes.
    return count == 1 ? "One" : "Other";
}

std::optional<std::string> CCountedText::Get(const CTranslation& translation, std::string_view key, int64_t count,
                                             std::span<const Platform::FormatArgument> more) {
    std::vector<Platform::FormatArgument> arguments{Platform::FormatArgument(count)};
    arguments.insert(arguments.end(), more.begin(), more.end());
    if (translation.KeyExists(key))
        return translation.GetTextWithArguments(key, arguments);
    const std::string form = fmt::format("{}.{}", key, Form(translation.CurrentLanguage(), count));
    if (translation.KeyExists(form))
        return translation.GetTextWithArguments(form, arguments);
    const std::string other = fmt::format("{}.Other", key);
    if (!translation.KeyExists(other)) {
        CEngineDebug::LogError(fmt::format("There is no translation of '{}'", key));
        return std::nullopt;
    }
    return translation.GetTextWithArguments(other, arguments);
}

}  // namespace OrvelEngine
