/// Resolves localisation keys to the texts of the player's language, falling back on English, which always ships.
/// Everything that shows a text listens to `OnLanguageChanged`.
///
///     title->SetValue(CTranslation::Instance()->GetText("Shop.Title"));
///     price->SetValue(CTranslation::Instance()->GetText("Shop.Price", amount));
#pragma once

#include "engine/base/CEvent.h"
#include "engine/core/CSingleton.h"
#include "engine/ui/CTranslationData.h"
#include "platform/base/Format.h"

#include <memory>
#include <type_traits>

namespace OrvelEngine {

/// The device's language as the platform reports it: an ISO 639-1 code, and for Chinese the script or region after
/// an underscore ("zh_Hant", "zh_TW").
struct SDeviceLanguage {
    std::string code = "en";
};

class CTranslation : public CSingleton<CTranslation> {
public:
    using ShowModifier = STextShowModifier;
    using TextShowModifier = ETextShowModifier;

    static void SetOnLanguageChangeEventAllocationSize(size_t size) { languageChangeEventSizeToPreallocate = size; }

    /// Loads `code`, or `SystemLanguage` for none; the current language again does nothing.
    void SetLanguage(std::optional<std::string> code);
    /// Reloads the current table in `code`.
    void ChangeLanguage(std::string code);

    /// None when neither the current language nor English has a text. A key that English lacks is logged.
    std::optional<std::string> GetText(std::string_view key) const;
    /// The text as a pattern of numbered placeholders. A translated pattern that does not fit the arguments is
    /// logged and replaced by the English one, so a translation can never break the text.
    std::optional<std::string> GetTextWithArguments(std::string_view key,
                                                    std::span<const FormatArgument> arguments) const;
    template <class... Args>
    std::optional<std::string> GetText(std::string_view key, const Args&... arguments) const {
        return GetTextWithArguments(key, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
    }
    std::optional<std::string> GetTextDefaultLang(std::string_view key) const;
    std::string GetTextPrefix(std::string_view key, std::string_view prefix) const;
    bool KeyExists(std::string_view key) const;
    /// False, with `none`, when the current language lacks the key.
    bool GetTextShowModifier(std::string_view key, ShowModifier& modifier) const;
    std::vector<std::string> GetAllValues() const;
    /// The languages that ship, from "Localizations/build"; none without it.
    std::optional<std::vector<std::string>> GetSupportedLanguages() const;

    const CTranslationData* TranslationData() const { return translationData.get(); }
    const std::string& CurrentLanguage() const { return currentLanguage; }
    const std::string& SystemLanguage() const { return systemLanguage; }

    /// Raised with this after every change of language.
    CEvent<CTranslation&> OnLanguageChanged;

    /// What the platform says; set before the first use.
    static void SetDeviceLanguage(SDeviceLanguage language) { DeviceLanguage() = std::move(language); }
    /// The first of the device language's candidates that ships, else English.
    static std::string ChooseSystemLanguage(const SDeviceLanguage& device, std::span<const std::string> shipped);

protected:
    void Init() override;
    void OnDestroy() override;

private:
    static SDeviceLanguage& DeviceLanguage();

    static inline size_t languageChangeEventSizeToPreallocate = 1000;

    std::string currentLanguage;
    std::string systemLanguage;
    std::unique_ptr<CTranslationData> defaultTranslationData;
    std::unique_ptr<CTranslationData> translationData;
    bool inited = false;
    COMPONENT(CTranslation, CSingleton<CTranslation>)
};

/// A text for the screen: the player's text for `key` (as `CTranslation::GetText`), or "" when no language has one,
/// and before the texts are there.
std::string TextOrEmpty(std::string_view key);
/// The same, but a missing text shows as its key.
std::string TextOrKey(std::string_view key);
/// With arguments the text is a pattern that they fill (as `CTranslation::GetTextWithArguments`), and a key that
/// English lacks is not logged; `{}` for the arguments takes this way for a text without any.
std::string TextOrEmpty(std::string_view key, std::span<const FormatArgument> arguments);
std::string TextOrKey(std::string_view key, std::span<const FormatArgument> arguments);

template <class First, class... Rest>
    requires(!std::is_convertible_v<const First&, std::span<const FormatArgument>>)
std::string TextOrEmpty(std::string_view key, const First& first, const Rest&... rest) {
    return TextOrEmpty(key,
                       std::array<FormatArgument, 1 + sizeof...(Rest)>{FormatArgument(first), FormatArgument(rest)...});
}
template <class First, class... Rest>
    requires(!std::is_convertible_v<const First&, std::span<const FormatArgument>>)
std::string TextOrKey(std::string_view key, const First& first, const Rest&... rest) {
    return TextOrKey(key,
                     std::array<FormatArgument, 1 + sizeof...(Rest)>{FormatArgument(first), FormatArgument(rest)...});
}

}  // namespace OrvelEngine
