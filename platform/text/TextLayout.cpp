// The layout works in four steps: the tags are read into a style for each character, runs of characters are shaped
// with the first font of the chain that has their glyphs, lines are broken at the style's size, and the result is
// scaled to the size used and placed in the box. Auto-size repeats only the line breaking.
//
// Texts that change often, such as an animated notice, are laid out again frame after frame, so every list of the
// steps lives in one workspace per thread that keeps its room from one layout to the next: a layout into a
// `TextLayout` that has been used before allocates nothing once its text has been seen at its length.
#include "platform/text/TextLayout.h"

#include "platform/base/Strings.h"
#include "platform/base/Unicode.h"
#include "platform/text/Font.h"

#include <utf8proc.h>

#include <limits>

namespace Platform {
namespace {

/// What `EscapeTags` writes for '<': a character of the private use area that no font draws, shown as '<'.
constexpr char32_t literalLess = U'\uE03C';
constexpr float unlimited = std::numeric_limits<float>::infinity();
/// Longer ones are text: it keeps a text full of '<' from being searched again and again to its end.
constexpr size_t longestTag = 32;
/// How much `<b>` thickens a font that has no bolder face, on each side, in ems.
constexpr float syntheticBold = 0.02f;
/// For widths that are equal but for rounding.
constexpr float slack = 1e-3f;

struct CharacterStyle {
    Color color;
    /// In units at the style's size.
    float size = 0;
    float raise = 0;
    bool bold = false;
    bool underline = false;
    bool noBreak = false;
    /// Bold without a bolder face.
    bool thickened = false;
};

struct Character {
    char32_t code = 0;
    CharacterStyle style;
    Font* font = nullptr;
    /// In units at the style's size.
    float advance = 0;
    /// Its glyphs are [firstGlyph, firstGlyph + glyphCount) of the shaped glyphs.
    uint32_t firstGlyph = 0;
    uint32_t glyphCount = 0;
};

struct PlacedGlyph {
    ShapedGlyph shaped;
    Font* font = nullptr;
    /// From the start of its character, in units at the style's size.
    float pen = 0;
};

/// The stacks of the open tags, kept apart from the reader so that their room is reused.
struct TagStacks {
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::vector<float> raises;
    std::string tag;
};

/// Reads tags, with stacks so that each closing tag restores what was before its opening one.
class TagReader {
public:
    TagReader(const TextStyle& style, float size, TagStacks& stacks)
        : base{.color = style.color, .size = size},
          colors(stacks.colors),
          sizes(stacks.sizes),
          raises(stacks.raises),
          tag(stacks.tag) {
        colors.clear();
        sizes.clear();
        raises.clear();
    }

    /// Takes the tag that `text` starts with, or returns false when it is none.
    bool Take(std::u32string_view& text) {
        const size_t end = text.substr(0, longestTag).find(U'>');
        if (end == std::u32string_view::npos || end < 2)
            return false;
        tag.clear();
        for (const char32_t code : text.substr(1, end - 1))
            Unicode::Append(tag, code);
        if (!Apply(tag))
            return false;
        text.remove_prefix(end + 1);
        return true;
    }

    CharacterStyle Current() const {
        CharacterStyle style = base;
        if (!colors.empty())
            style.color = colors.back();
        if (!sizes.empty())
            style.size = sizes.back();
        for (const float raise : raises)
            style.raise += raise;
        style.bold = bold > 0;
        style.underline = underline > 0;
        style.noBreak = noBreak > 0;
        return style;
    }

private:
    bool Apply(std::string_view tag) {
        if (tag.starts_with('/'))
            return Close(tag.substr(1));
        const size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        if (equals == std::string_view::npos)
            return Count(name, +1);
        std::string_view value = Trim(tag.substr(equals + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (EqualsIgnoringCase(name, "color")) {
            const std::optional<Color> color = Color::Parse(value);
            return color && (colors.push_back(*color), true);
        }
        if (EqualsIgnoringCase(name, "size")) {
            const bool percent = value.ends_with('%');
            const std::optional<float> number = ParseNumber<float>(percent ? value.substr(0, value.size() - 1) : value);
            if (!number || !(*number >= 0))
                return false;
            sizes.push_back(percent ? Current().size * *number / 100 : *number);
            return true;
        }
        if (EqualsIgnoringCase(name, "voffset")) {
            const std::optional<float> number = ParseNumber<float>(value.starts_with('+') ? value.substr(1) : value);
            return number && std::isfinite(*number) && (raises.push_back(*number), true);
        }
        return false;
    }

    /// A known closing tag is taken even when nothing is open.
    bool Close(std::string_view name) {
        if (EqualsIgnoringCase(name, "color"))
            return Pop(colors);
        if (EqualsIgnoringCase(name, "size"))
            return Pop(sizes);
        if (EqualsIgnoringCase(name, "voffset"))
            return Pop(raises);
        return Count(name, -1);
    }

    bool Count(std::string_view name, int step) {
        int* const depth = EqualsIgnoringCase(name, "b")      ? &bold
                           : EqualsIgnoringCase(name, "u")    ? &underline
                           : EqualsIgnoringCase(name, "nobr") ? &noBreak
                                                              : nullptr;
        if (depth)
            *depth = std::max(0, *depth + step);
        return depth != nullptr;
    }

    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (!stack.empty())
            stack.pop_back();
        return true;
    }

    CharacterStyle base;
    std::vector<Color>& colors;
    std::vector<float>& sizes;
    std::vector<float>& raises;
    std::string& tag;
    int bold = 0, underline = 0, noBreak = 0;
};

bool IsSpace(char32_t code) {
    return code != U'\u00A0' && code != U'\u202F' && Unicode::IsWhiteSpace(code);
}

bool IsControl(char32_t code) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(code)) == UTF8PROC_CATEGORY_CC;
}

/// Scripts that break between any two characters.
bool IsIdeographic(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xAC00 && code <= 0xD7AF) ||
           (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF) ||
           (code >= 0x20000 && code <= 0x3FFFF);
}

/// Marks, joiners, variation selectors and skin tones, which belong to the character before them.
bool JoinsPrevious(char32_t code) {
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(code));
    return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_ME || category == UTF8PROC_CATEGORY_MC ||
           code == U'\u200D' || (code >= 0xFE00 && code <= 0xFE0F) || (code >= 0x1F3FB && code <= 0x1F3FF) ||
           (code >= 0xE0020 && code <= 0xE007F) || code == U'\u20E3';
}

/// The fonts to try, the first one first and each font's fallbacks after it.
void Gather(Font& font, std::vector<Font*>& chain, int depth = 0) {
    if (std::ranges::find(chain, &font) != chain.end() || depth > 8)
        return;
    chain.push_back(&font);
    for (const std::shared_ptr<Font>& fallback : font.Fallbacks())
        Gather(*fallback, chain, depth + 1);
}

/// The characters with their styles and their fonts.
class Itemizer {
public:
    Itemizer(Font& font, std::vector<Font*>& regularChain, std::vector<Font*>& boldChain)
        : regular(regularChain), bold(boldChain) {
        regular.clear();
        bold.clear();
        Gather(font, regular);
        Gather(font.Bold(), bold);
        for (Font* const other : regular)
            Gather(*other, bold);
    }

    Font* Choose(const std::u32string& codes, size_t index, bool isBold, Font* previous) const {
        const char32_t code = codes[index];
        if (previous && (JoinsPrevious(code) || IsControl(code) || (IsSpace(code) && previous->Face().GlyphOf(code))))
            return previous;
        const std::vector<Font*>& chain = isBold ? bold : regular;
        // An emoji presentation selector asks for the colour glyph where some font has one.
        if (index + 1 < codes.size() && codes[index + 1] == U'\uFE0F')
            for (Font* const font : chain)
                if (font->IsColor() && font->Face().GlyphOf(code))
                    return font;
        for (Font* const font : chain)
            if (font->Face().GlyphOf(code))
                return font;
        return chain.front();
    }

private:
    std::vector<Font*>& regular;
    std::vector<Font*>& bold;
};

struct Shaped {
    std::u32string codes;
    std::vector<Character> characters;
    std::vector<PlacedGlyph> glyphs;
};

/// What reading and shaping need besides the result.
struct ReadLists {
    std::u32string decoded;
    std::vector<CharacterStyle> styles;
    TagStacks tags;
    std::vector<Font*> regular, bold;
    std::vector<ShapedGlyph> run;
};

void Read(std::string_view text, const TextStyle& style, float size, ReadLists& lists, Shaped& shaped) {
    shaped.codes.clear();
    shaped.characters.clear();
    shaped.glyphs.clear();
    std::u32string& decoded = lists.decoded;
    decoded.clear();
    for (std::string_view bytes = text; !bytes.empty();)
        decoded += Unicode::TakeFirst(bytes);
    TagReader tags(style, size, lists.tags);
    std::vector<CharacterStyle>& styles = lists.styles;
    styles.clear();
    for (std::u32string_view rest = decoded; !rest.empty();) {
        if (style.richText && rest.front() == U'<' && tags.Take(rest))
            continue;
        const char32_t code = rest.front() == literalLess ? U'<' : rest.front();
        shaped.codes.push_back(style.upperCase ? Unicode::ToUpper(code) : code);
        styles.push_back(tags.Current());
        rest.remove_prefix(1);
    }

    const Itemizer itemizer(*style.font, lists.regular, lists.bold);
    shaped.characters.resize(shaped.codes.size());
    for (size_t i = 0; i < shaped.codes.size(); ++i) {
        Character& character = shaped.characters[i];
        character.code = shaped.codes[i];
        character.style = styles[i];
        character.style.thickened = styles[i].bold && &style.font->Bold() == style.font.get();
        character.font =
            itemizer.Choose(shaped.codes, i, styles[i].bold, i > 0 ? shaped.characters[i - 1].font : nullptr);
    }
}

/// Shapes each run of one font, with the whole text as its context.
void Shape(Shaped& text, std::vector<ShapedGlyph>& run) {
    for (size_t first = 0; first < text.characters.size();) {
        Font* const font = text.characters[first].font;
        size_t end = first + 1;
        while (end < text.characters.size() && text.characters[end].font == font)
            ++end;
        run.clear();
        font->Face().Shape(text.codes, first, end - first, run);
        for (const ShapedGlyph& glyph : run) {
            Character& character = text.characters.at(glyph.character);
            if (character.glyphCount == 0)
                character.firstGlyph = static_cast<uint32_t>(text.glyphs.size());
            ++character.glyphCount;
            text.glyphs.push_back({glyph, font, character.advance});
            if (!IsControl(character.code))
                character.advance +=
                    (glyph.advance + (character.style.thickened ? 2 * syntheticBold : 0)) * character.style.size;
        }
        first = end;
    }
}

struct LineBreak {
    int first = 0;
    int last = -1;
};

struct Lines {
    std::vector<LineBreak> breaks;
    std::vector<float> widths;
    /// From the top of the text; the baseline and the extents above and below it.
    std::vector<float> baselines, ascents, descents;
    float width = 0;
    float height = 0;
    /// A word had to be broken.
    bool brokeWord = false;

    void Clear() {
        breaks.clear();
        widths.clear();
        baselines.clear();
        ascents.clear();
        descents.clear();
        width = 0;
        height = 0;
        brokeWord = false;
    }
};

class LineBreaker {
public:
    LineBreaker(const Shaped& text, const TextStyle& style, float size)
        : text(text), metrics(style.font->Face().Metrics()), size(size), spacing(style.lineSpacing) {}

    /// Into `lines`, which keeps its room.
    void Break(float maxWidth, Lines& lines) const {
        lines.Clear();
        const int count = static_cast<int>(text.characters.size());
        int start = 0;
        while (start < count) {
            const int end = LineEnd(start, maxWidth, lines.brokeWord);
            lines.breaks.push_back({start, end});
            start = end + 1;
        }
        if (count > 0 && text.characters.back().code == U'\n')
            lines.breaks.push_back({count, count - 1});
        Measure(lines);
    }

private:
    bool BreaksAfter(int index) const {
        const Character& here = text.characters[index];
        const Character& next = text.characters[index + 1];
        if (here.style.noBreak && next.style.noBreak)
            return false;
        if (IsSpace(here.code))
            return !IsSpace(next.code);
        if (IsSpace(next.code) || JoinsPrevious(next.code))
            return false;
        const bool dash =
            here.code == U'-' || here.code == U'\u2010' || here.code == U'\u2013' || here.code == U'\u2014';
        return (dash && index > 0 && !IsSpace(text.characters[index - 1].code)) || IsIdeographic(here.code) ||
               IsIdeographic(next.code);
    }

    /// The last character of the line that starts at `start`.
    int LineEnd(int start, float maxWidth, bool& brokeWord) const {
        const int count = static_cast<int>(text.characters.size());
        float x = 0;
        int lastBreak = -1;
        for (int i = start; i < count; ++i) {
            const Character& character = text.characters[i];
            if (character.code == U'\n')
                return i;
            if (x + character.advance > maxWidth + slack && i > start && !IsSpace(character.code) &&
                !JoinsPrevious(character.code)) {
                if (lastBreak >= start)
                    return lastBreak;
                brokeWord = true;
                return i - 1;
            }
            x += character.advance;
            if (i + 1 < count && BreaksAfter(i))
                lastBreak = i;
        }
        return count - 1;
    }

    void Measure(Lines& lines) const {
        float baseline = 0;
        for (size_t index = 0; index < lines.breaks.size(); ++index) {
            const LineBreak& line = lines.breaks[index];
            float width = 0, trimmed = 0, largest = 0;
            for (int i = line.first; i <= line.last; ++i) {
                const Character& character = text.characters[i];
                width += character.advance;
                if (!IsSpace(character.code))
                    trimmed = width;
                largest = std::max(largest, character.style.size);
            }
            if (largest == 0)  // an empty line takes the size of the character that ends the line before
                largest = line.first > 0 ? text.characters[line.first - 1].style.size : size;
            const float ascent = metrics.ascender * largest, descent = metrics.descender * largest;
            baseline -= index == 0 ? ascent : ascent - lines.descents.back() + metrics.lineGap * largest + spacing;
            lines.widths.push_back(trimmed);
            lines.baselines.push_back(baseline);
            lines.ascents.push_back(ascent);
            lines.descents.push_back(descent);
            lines.width = std::max(lines.width, trimmed);
        }
        lines.height = lines.breaks.empty() ? 0 : -(baseline + lines.descents.back());
    }

    const Shaped& text;
    const FontMetrics& metrics;
    float size;
    float spacing;
};

bool Fits(const Lines& lines, float scale, Vec2 box) {
    return !lines.brokeWord && lines.width * scale <= box.x + slack && lines.height * scale <= box.y + slack;
}

/// The largest scale in [smallest, 1] at which the text fits, or `smallest`.
float FitScale(const LineBreaker& breaker, float smallest, Vec2 box, bool wrap, Lines& tried) {
    const auto fits = [&](float scale) {
        breaker.Break(wrap ? box.x / scale : unlimited, tried);
        return Fits(tried, scale, box);
    };
    if (fits(1))
        return 1;
    float low = smallest, high = 1;
    for (int step = 0; step < 12; ++step) {
        const float middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

class Placer {
public:
    Placer(Shaped& text, const Lines& lines, const TextStyle& style, float scale, Vec2 box)
        : text(text), lines(lines), style(style), scale(scale), box(box) {}

    void Place(TextLayout& layout) {
        const float height = lines.height * scale;
        const float top = style.vertical == VerticalAlignment::Top      ? box.y
                          : style.vertical == VerticalAlignment::Middle ? (box.y + height) / 2
                                                                        : height;
        layout.characters.clear();
        layout.characters.resize(text.characters.size());
        for (size_t index = 0; index < lines.breaks.size(); ++index) {
            const float width = lines.widths[index] * scale;
            const float left = style.horizontal == HorizontalAlignment::Left     ? 0
                               : style.horizontal == HorizontalAlignment::Center ? (box.x - width) / 2
                                                                                 : box.x - width;
            const TextLine line{.firstCharacter = lines.breaks[index].first,
                                .lastCharacter = lines.breaks[index].last,
                                .baseline = top + lines.baselines[index] * scale,
                                .top = top + (lines.baselines[index] + lines.ascents[index]) * scale,
                                .bottom = top + (lines.baselines[index] + lines.descents[index]) * scale,
                                .width = width};
            PlaceLine(line, static_cast<int>(index), left, layout);
            layout.lines.push_back(line);
        }
    }

private:
    void PlaceLine(const TextLine& line, int index, float left, TextLayout& layout) {
        float x = left;
        for (int i = line.firstCharacter; i <= line.lastCharacter; ++i) {
            const Character& character = text.characters[i];
            const float right = x + character.advance * scale;
            layout.characters[i] = {.left = x, .right = right, .line = index};
            if (!IsControl(character.code))
                for (uint32_t g = character.firstGlyph; g < character.firstGlyph + character.glyphCount; ++g)
                    AddGlyph(text.glyphs[g], character, i, {x, line.baseline}, layout);
            x = right;
        }
        Underline(line, layout);
    }

    void AddGlyph(const PlacedGlyph& placed, const Character& character, int index, Vec2 origin, TextLayout& layout) {
        const AtlasGlyph& glyph = placed.font->Glyph(placed.shaped.glyph);
        if (!glyph.texture)
            return;
        const float size = character.style.size * scale;
        const bool bitmap = placed.font->IsColor();
        const bool thickened = character.style.thickened && !bitmap;
        const Vec2 at =
            origin + Vec2(placed.pen * scale + (thickened ? syntheticBold * size : 0), character.style.raise * scale) +
            placed.shaped.offset * size;
        layout.quads.push_back(
            {.rect = {at + glyph.box.position * size, glyph.box.size * size},
             .uv = glyph.uv,
             .texture = glyph.texture,
             .bitmap = bitmap,
             .color = bitmap ? Color::white.WithAlpha(character.style.color.a) : character.style.color,
             .thicken = thickened ? FieldDistance(syntheticBold) : 0,
             .character = index});
    }

    /// One quad for each stretch of underlined characters, without the spaces that end the line.
    void Underline(const TextLine& line, TextLayout& layout) {
        Font& font = *style.font;
        if (font.IsColor())
            return;
        int last = line.lastCharacter;
        while (last >= line.firstCharacter && IsSpace(text.characters[last].code))
            --last;
        for (int first = line.firstCharacter; first <= last; ++first) {
            const Character& start = text.characters[first];
            if (!start.style.underline)
                continue;
            int end = first;
            while (end + 1 <= last && text.characters[end + 1].style.underline)
                ++end;
            const AtlasGlyph& bar = font.Glyph(FontFace::underlineGlyph);
            const float size = start.style.size * scale;
            const float from = layout.characters[first].left, to = layout.characters[end].right;
            layout.quads.push_back(
                {.rect = {{from, line.baseline + bar.box.position.y * size}, {to - from, bar.box.size.y * size}},
                 .uv = {{bar.uv.Center().x, bar.uv.position.y}, {0, bar.uv.size.y}},
                 .texture = bar.texture,
                 .color = start.style.color,
                 .character = first});
            first = end;
        }
    }

    Shaped& text;
    const Lines& lines;
    const TextStyle& style;
    float scale;
    Vec2 box;
};

/// Every list of one layout's steps.
struct Workspace {
    ReadLists read;
    Shaped shaped;
    Lines tried, lines, unwrapped, wrapped;
};

}  // namespace

void LayOutText(std::string_view text, const TextStyle& style, Vec2 boxSize, TextLayout& layout) {
    if (!style.font)
        throw std::invalid_argument("A text style needs a font");
    // A layout calls nothing that lays out text, so one workspace per thread is never in use twice.
    thread_local Workspace work;
    const float size = style.autoSize ? style.maxSize : style.size;
    Read(text, style, size, work.read, work.shaped);
    Shape(work.shaped, work.read.run);

    const LineBreaker breaker(work.shaped, style, size);
    const bool wraps = style.wrap && boxSize.x > 0;
    const float scale = style.autoSize && size > 0 ? FitScale(breaker, std::clamp(style.minSize / size, 0.0f, 1.0f),
                                                              boxSize, wraps, work.tried)
                                                   : 1.0f;
    breaker.Break(wraps ? boxSize.x / scale : unlimited, work.lines);

    layout.quads.clear();
    layout.lines.clear();
    layout.fontSize = size * scale;
    layout.size = Vec2(work.lines.width, work.lines.height) * scale;
    breaker.Break(unlimited, work.unwrapped);
    float wrappedHeight = work.unwrapped.height;
    if (wraps) {
        breaker.Break(boxSize.x, work.wrapped);
        wrappedHeight = work.wrapped.height;
    }
    layout.preferredSize = {work.unwrapped.width, wrappedHeight};
    Placer(work.shaped, work.lines, style, scale, boxSize).Place(layout);
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 boxSize) {
    TextLayout layout;
    LayOutText(text, style, boxSize, layout);
    return layout;
}

std::string EscapeTags(std::string_view plain) {
    std::string escaped;
    for (std::string_view rest = plain; !rest.empty();) {
        const char32_t code = Unicode::TakeFirst(rest);
        Unicode::Append(escaped, code == U'<' ? literalLess : code);
    }
    return escaped;
}

}  // namespace Platform
