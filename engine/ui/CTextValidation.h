/// Filters what the player types, such as the company's name: a character passes only when the font of the current
/// language can draw it and it is not forbidden. The characters that could break a text's tags, a message or a file
/// are forbidden from the start.
#pragma once

#include "engine/core/IMenuPart.h"
#include "engine/ui/CTranslation.h"

#include <memory>
#include <unordered_set>

namespace Platform {
class Font;
}

namespace OrvelEngine {

class CTextValidation : public Component {
public:
    static constexpr char16_t Terminator = 0;

    /// Listens to the language, and takes the font of the current one.
    void Init();
    void RefreshValidUnicodeSet();
    bool IsCharacterValid(char16_t character) const;
    /// What passes, in order. Characters are judged one UTF-16 unit at a time, so one beyond the basic plane, such as
    /// an emoji, never passes.
    std::string ParsePlayerInput(std::string_view text) const;
    void SetInvalidUnicodeSet(std::shared_ptr<const std::unordered_set<char32_t>> set);

protected:
    void OnDestroy() override;

    /// Null when the current language has none.
    virtual std::shared_ptr<Font> GetCurrentFontAsset() = 0;
    virtual void OnLanguageChanged(CTranslation& translation);

private:
    /// Stands for the set of what it can draw.
    std::shared_ptr<Font> validFont;
    std::shared_ptr<const std::unordered_set<char32_t>> invalidUnicodeSet;
    COMPONENT(CTextValidation, Component)
};

/// Marks a node that the check of the UI leaves alone.
class CSkipUiValidation : public Component {
    COMPONENT(CSkipUiValidation, Component)
};

/// Marks the caret of a text input for the check of the UI.
class CSkipUiValidationTextCaret : public Component, public IMenuPartInit {
public:
    void InitMenuPart() override {}

private:
    COMPONENT(CSkipUiValidationTextCaret, Component)
};

}  // namespace OrvelEngine
