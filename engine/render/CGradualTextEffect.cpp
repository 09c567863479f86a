/*
 * Reveals a text in chunks along the lines the layout gave it. `SetText` measures the lines,
 * `PlayAnim` walks their lengths over the text without tags, and `RichText` puts the tags back
 * into each partial output. Line breaks are written as newlines that the target text may not have,
 * so tag places are shifted by the newlines before them.
 */
#include "engine/render/CGradualTextEffect.h"

#include "platform/scene/ComponentType.h"

#include <regex>

namespace OrvelEngine {
namespace {

constexpr std::string_view newline = "\n";

// A tag's byte offset and length in the text with all its tags.
struct STag {
    int index = 0;
    int length = 0;
    std::string text;
};

const std::regex& TagPattern() {
    // Whatever stands between a pair of angle brackets counts as a tag.
    static const std::regex tag("<[^>]*>");
    return tag;
}

std::vector<STag> TagsOf(const std::string& text) {
    std::vector<STag> tags;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), TagPattern()); match != std::sregex_iterator();
         ++match)
        tags.push_back({static_cast<int>(match->position()), static_cast<int>(match->length()), match->str()});
    return tags;
}

/// The newlines within the first `count` characters of `output` (at most all but its last), times their length.
int NewlinesBefore(std::string_view output, int count) {
    const int end = std::min(count, static_cast<int>(output.size()) - 1);
    if (end <= 0)
        return 0;
    return static_cast<int>(std::ranges::count(output.substr(0, static_cast<size_t>(end)), '\n')) *
           static_cast<int>(newline.size());
}

/// The length in bytes of the `count` characters of the UTF-8 `text` from the byte `start`: the layout counts
/// characters, and a quote mark or an accent takes more than one byte.
int BytesOfCharacters(std::string_view text, int start, int count) {
    size_t end = static_cast<size_t>(start);
    // Bytes of the form 10xxxxxx continue a character: an accented e is C3 A9, and A9 masked with
    // C0 gives 80, so both bytes count as one.
    for (int character = 0; character < count && end < text.size(); ++character)
        for (++end; end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80;)
            ++end;
    return static_cast<int>(end) - start;
}

}  // namespace

DEFINE_COMPONENT(CGradualTextEffect)

void CGradualTextEffect::SetText(std::string_view text, bool forceInitialText) {
    textLabel->SetText(text);
    targetText = text;
    if (forceInitialText)
        return;
    // The label must still hold the text here, since the layout is read from it. Both ends of a
    // line are included: characters 0 to 4 make 5.
    targetTextBlock.clear();
    for (const TextLine& line : textLabel->Layout().lines)
        targetTextBlock.push_back(std::max(line.lastCharacter - line.firstCharacter + 1, 0));
    textLabel->SetText("");
}

void CGradualTextEffect::DoPlayAnim(std::function<void()> onComplete) {
    // `onComplete` is not called on this way out.
    if (!Owner().IsActive() || targetTextBlock.empty())
        return;
    // Two reveals at once would write into the same output string.
    gradualTextAnimation.Stop();
    gradualTextAnimation = Start(PlayAnim(std::move(onComplete)));
}

void CGradualTextEffect::ResetAnimation(bool resetText) {
    if (!gradualTextAnimation.IsRunning())
        return;
    gradualTextAnimation.Stop();
    if (resetText)
        SetText("", false);
}

std::string CGradualTextEffect::RichText(std::string_view targetText, std::string_view output, int printed) {
    const std::vector<STag> tags = TagsOf(std::string(targetText));
    int shown = printed;
    int before = 0;  // the lengths of the tags before this one
    for (const STag& tag : tags) {
        // Turns `shown` from a length without tags into one with them. With 3 printed, a tag at 1
        // of length 3 makes it 6, so a closing tag at 5 of length 4 counts too and makes it 10.
        if (NewlinesBefore(output, tag.index - before) + tag.index < shown)
            shown += tag.length;
        before += tag.length;
    }
    std::string rich(output);
    before = 0;
    for (const STag& tag : tags) {
        const int lines = NewlinesBefore(output, tag.index - before);
        // Counted a second time because the newlines just found push the place on, perhaps past
        // another one. The tag's index already includes the earlier tags, which are in `rich` by
        // now.
        const int place = NewlinesBefore(output, lines + tag.index - before) + tag.index;
        if (place < shown && place <= static_cast<int>(rich.size()))
            rich.insert(static_cast<size_t>(place), tag.text);
        before += tag.length;
    }
    return rich;
}

Routine CGradualTextEffect::PlayAnim(std::function<void()> onComplete) {
    outputStringBuilder.clear();
    const std::string plain = std::regex_replace(targetText, TagPattern(), "");
    int printed = 0;
    for (size_t line = 0; line < targetTextBlock.size(); ++line) {
        const int count = targetTextBlock[line];
        if (line > 0 && count > 0)
            outputStringBuilder += newline;
        for (int remaining = count; remaining > 0;) {
            // `charactersPerTick` must be at least 1, or `remaining` never shrinks. A line of 5 at
            // 2 per tick goes 2, 2, 1.
            const int chunk = std::min(charactersPerTick, remaining);
            const int start = std::min(printed, static_cast<int>(plain.size()));
            std::string_view piece = std::string_view(plain).substr(
                static_cast<size_t>(start), static_cast<size_t>(BytesOfCharacters(plain, start, chunk)));
            // Only a line's first chunk loses its leading blanks; a chunk of nothing but blanks
            // becomes empty.
            if (remaining == count)
                piece.remove_prefix(std::min(piece.find_first_not_of(" \t\r\n"), piece.size()));
            // Includes the blanks cut off above, as tag places refer to the uncut text.
            printed = start + BytesOfCharacters(plain, start, chunk);
            remaining -= chunk;
            outputStringBuilder += piece;
            textLabel->SetText(RichText(targetText, outputStringBuilder, printed));
            co_await WaitSeconds(delayBetweenTicks);
        }
    }
    outputStringBuilder.clear();
    // Cleared before the callback, so that `onComplete` finds no reveal running and may start the
    // next.
    gradualTextAnimation = {};
    if (onComplete)
        onComplete();
}

}  // namespace OrvelEngine
