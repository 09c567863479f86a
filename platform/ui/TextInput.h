/// A line that the player types into once it has been tapped. Every character typed or pasted passes the filter
/// first, which may refuse it or put another in its place; Enter, or a tap elsewhere, ends the typing.
#pragma once

#include "platform/base/Signal.h"
#include "platform/ui/Selectable.h"

#include <functional>
#include <string>

namespace Platform {

class Text;

class TextInput : public Selectable, public IPointerClickHandler, public IDeselectHandler {
public:
    /// Returns the character to add at `index` (counted in characters) of `text`, or 0 to refuse it.
    using Filter = std::function<char32_t(std::u32string_view text, size_t index, char32_t added)>;

    /// UTF-8.
    const std::string& Text() const { return text; }
    void SetText(std::string_view value) { Set(value, true); }
    void SetTextWithoutNotify(std::string_view value) { Set(value, false); }

    bool IsFocused() const { return focused; }
    void Focus();
    void EndTyping();
    /// Where the next character goes, in characters from the start.
    size_t Caret() const { return caret; }

    void OnPointerClick(PointerEvent& event) override;
    void OnDeselect() override;

    /// Digits only, with a minus sign in front.
    static char32_t IntegerFilter(std::u32string_view text, size_t index, char32_t added);

    Signal<const std::string&> Changed;
    /// Typing ended with Enter.
    Signal<const std::string&> Submitted;
    /// Typing ended, either way.
    Signal<const std::string&> Ended;

    Filter filter;
    /// 0 for no limit; in characters.
    int characterLimit = 0;
    /// Shows what has been typed.
    OptionalRef<Platform::Text> textView;
    /// Stands where the next character goes, and blinks while typing goes on.
    OptionalRef<Graphic> caretGraphic;
    /// Shown instead while nothing has been typed.
    OptionalRef<Graphic> placeholder;

private:
    void OnUpdate() override;
    void OnDisable() override;
    void Set(std::string_view value, bool notify);
    void Type(std::string_view typed);
    void Edit(std::u32string characters, size_t newCaret);
    void Show();
    void ShowCaret();

    std::string text;
    COMPONENT(TextInput, Selectable, text, characterLimit, textView, caretGraphic, placeholder)

    size_t caret = 0;
    bool focused = false;
    float typedAt = 0;
};

}  // namespace Platform
