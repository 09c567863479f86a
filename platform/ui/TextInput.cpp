/*
 * Turns the frame's keystrokes into edits of one line of text and shows the result through a text,
 * a caret and a hint. Focus starts the typing and EndTyping stops it, whether by Enter, by losing
 * the selection or by being disabled. While focused, OnUpdate hands each keystroke to Type or
 * Edit, and Edit stores the text, refreshes the view and raises Changed. The text is kept as
 * UTF-8, but the caret counts decoded characters, so each edit decodes, changes and encodes again.
 */
#include "platform/ui/TextInput.h"

#include "platform/base/Unicode.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Platform {

DEFINE_COMPONENT(TextInput)

void TextInput::Focus() {
    if (focused || !IsInteractable())
        return;
    focused = true;
    // Typing starts at the end of the text, wherever the tap fell.
    caret = Unicode::Decode(text).size();
    typedAt = Time::UnscaledNow();
    EventSystem::Current().SetSelected(this);
    Show();
}

void TextInput::EndTyping() {
    // The flag is cleared before anything else, so if clearing the selection comes back through
    // OnDeselect, the second call returns here and Ended is raised once.
    if (!std::exchange(focused, false))
        return;
    // When something else has been selected meanwhile, that selection is left alone.
    if (EventSystem::Current().Selected() == this)
        EventSystem::Current().SetSelected(nullptr);
    Show();
    Ended.Raise(text);
}

void TextInput::OnPointerClick(PointerEvent&) {
    Focus();
}

void TextInput::OnDeselect() {
    EndTyping();
}

void TextInput::OnDisable() {
    EndTyping();
    Selectable::OnDisable();
}

// Cuts the value to the limit before comparing: with a limit of 4 and the text "abcd", setting
// "abcdef" changes nothing and raises nothing. The filter is not asked here, only in Type.
void TextInput::Set(std::string_view value, bool notify) {
    std::u32string characters = Unicode::Decode(value);
    if (characterLimit > 0 && characters.size() > static_cast<size_t>(characterLimit))
        characters.resize(characterLimit);
    std::string wanted = Unicode::Encode(characters);
    if (wanted == text)
        return;
    text = std::move(wanted);
    // A shorter text may end before the caret, which must never lie beyond the last character.
    caret = std::min(caret, characters.size());
    Show();
    if (notify)
        Changed.Raise(text);
}

void TextInput::OnUpdate() {
    if (!focused)
        return;
    if (!Input::Current().Keystrokes().empty())
        typedAt = Time::UnscaledNow();
    ShowCaret();
    for (const Keystroke& stroke : Input::Current().Keystrokes()) {
        // Decoded afresh for every stroke, since the stroke before it, or a listener of Changed,
        // may have altered the text.
        std::u32string characters = Unicode::Decode(text);
        switch (stroke.key) {
        case Key::None: Type(stroke.text); break;
        // In "abc" with the caret at 2, Backspace leaves "ac" with the caret at 1, while Delete
        // leaves "ab" with the caret still at 2.
        case Key::Backspace:
            if (caret > 0) {
                characters.erase(caret - 1, 1);
                Edit(std::move(characters), caret - 1);
            }
            break;
        case Key::Delete:
            if (caret < characters.size()) {
                characters.erase(caret, 1);
                Edit(std::move(characters), caret);
            }
            break;
        case Key::Left: caret = caret > 0 ? caret - 1 : 0; break;
        case Key::Right: caret = std::min(caret + 1, characters.size()); break;
        case Key::Home: caret = 0; break;
        case Key::End: caret = characters.size(); break;
        case Key::Enter:
            // Submitted comes before Ended, and strokes after Enter in the same frame are dropped.
            Submitted.Raise(text);
            EndTyping();
            return;
        default: break;
        }
    }
}

// Inserts what it can at the caret and reports one change for the whole run. With a limit of 5,
// typing "XYZ" at caret 1 of "abc" gives "aXYbc" with the caret at 3, and the Z is dropped.
void TextInput::Type(std::string_view typed) {
    std::u32string characters = Unicode::Decode(text);
    size_t place = caret;
    while (!typed.empty()) {
        const char32_t character = Unicode::TakeFirst(typed);
        if (characterLimit > 0 && characters.size() >= static_cast<size_t>(characterLimit))
            break;
        // The filter sees the characters already taken from this run. Refusing one skips only that
        // one, and a line break is dropped even when the filter returns it.
        const char32_t kept = filter ? filter(characters, place, character) : character;
        if (kept == 0 || kept == U'\n' || kept == U'\r')
            continue;
        characters.insert(characters.begin() + static_cast<ptrdiff_t>(place), kept);
        ++place;
    }
    Edit(std::move(characters), place);
}

void TextInput::Edit(std::u32string characters, size_t newCaret) {
    std::string edited = Unicode::Encode(characters);
    // Set before the signal, so that listeners see the text and the caret agree.
    caret = newCaret;
    if (edited == text)
        return ShowCaret();
    text = std::move(edited);
    Show();
    Changed.Raise(text);
}

void TextInput::Show() {
    if (Platform::Text* const view = textView.Get()) {
        view->style.richText = false;  // what a player types is never read as tags
        view->SetText(text);
    }
    // The hint goes as soon as the line has focus, even while it is still empty.
    if (Graphic* const hint = placeholder.Get())
        hint->SetEnabled(text.empty() && !focused);
    ShowCaret();
}

void TextInput::ShowCaret() {
    Graphic* const mark = caretGraphic.Get();
    if (!mark)
        return;
    // Steady while typing goes on, then on and off twice a second.
    const bool shown = focused && std::fmod(Time::UnscaledNow() - typedAt, 1.f) < 0.5f;
    mark->SetEnabled(shown);
    Platform::Text* const view = textView.Get();
    if (!shown || !view)
        return;
    const TextLayout& layout = view->Layout();
    const std::vector<CharacterPlace>& places = layout.characters;
    // In a text of three characters, caret 2 stands at the left edge of the third and caret 3 at
    // the right edge of the last.
    const float x = places.empty() ? 0 : caret < places.size() ? places[caret].left : places.back().right;
    // From the text's rectangle into the caret's parent's space.
    const Platform::Rect box = view->Rect().GetRect();
    const Vec3 world = view->Owner().ToWorld(Vec3(box.Min().x + x, box.Center().y, 0));
    RectTransform& rect = mark->Rect();
    const Node* const parent = mark->Owner().Parent();
    const Vec3 local = parent ? parent->ToLocal(world) : world;
    // Moves by the difference only, which works whatever the anchors are: if the caret is at local
    // x -40 and belongs at -25, its anchored position grows by 15. Its height stays.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(local.x - mark->Owner().LocalPosition().x, 0));
}

// Nothing may go in front of a minus sign: at index 0 of "-5" both a digit and a second minus are
// refused, while a minus at index 0 of "5" is accepted.
char32_t TextInput::IntegerFilter(std::u32string_view text, size_t index, char32_t added) {
    if (added >= U'0' && added <= U'9')
        return index == 0 && !text.empty() && text.front() == U'-' ? 0 : added;
    return added == U'-' && index == 0 && (text.empty() || text.front() != U'-') ? added : 0;
}

}  // namespace Platform
