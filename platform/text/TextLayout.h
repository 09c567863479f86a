/// Where the glyphs of a text go in a box: wrapped, aligned, sized to fit, with rich-text tags. It is a pure function
/// of the text, the style and the box, apart from drawing glyphs that the fonts' atlases still lack.
///
/// Box space has its origin at the box's bottom left corner, with y up, in the units of the box (a canvas's units).
/// Characters are counted as the code points of the text as shown, without its tags; for text that is not read as
/// rich text, that is the code points of the text itself.
///
/// Tags, when `richText` is on: `<color=#RRGGBB>` or `#RRGGBBAA`, `<size=N>` (units) or `<size=N%>`, `<b>` (the
/// font's bold face, or its glyphs thickened when it has none), `<u>`, `<nobr>` (no line break inside) and
/// `<voffset=N>` (raised by N units), each ended by `</color>` and so on; their names have no case. Sizes and offsets
/// in tags are at the style's size and shrink with it under auto-size. A tag that is not one of these, or is
/// malformed, shows as text.
#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Fields.h"
#include "platform/base/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class Font;
class Texture;

ENUM(HorizontalAlignment, Left = 0, Center = 1, Right = 2);
ENUM(VerticalAlignment, Top = 0, Middle = 1, Bottom = 2);

struct TextStyle {
    /// Required.
    std::shared_ptr<Font> font;
    /// In units; when `autoSize` is on, `maxSize` takes its place.
    float size = 36;
    Color color = Color::white;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    /// Breaks lines that are wider than the box, between words where it can.
    bool wrap = true;
    /// Picks the largest size between `minSize` and `maxSize` at which the text fits the box without breaking a word.
    bool autoSize = false;
    float minSize = 26;
    float maxSize = 72;
    /// Added between lines, in units at the style's size.
    float lineSpacing = 0;
    /// Around each glyph, in units at the size used; 0 for none.
    float outlineWidth = 0;
    Color outlineColor = Color::black;
    /// Off for what a player wrote, such as a name, which must never be read as tags.
    bool richText = true;
    /// Shows every character in upper case; tags are read as they stand.
    bool upperCase = false;

    FIELDS(font, size, color, horizontal, vertical, wrap, autoSize, minSize, maxSize, lineSpacing, outlineWidth,
           outlineColor, richText, upperCase)
};

/// One glyph or underline to draw.
struct GlyphQuad {
    /// In box space.
    Rect rect;
    /// In `texture`, which the font owns.
    Rect uv;
    Texture* texture = nullptr;
    /// The texture holds colour pictures, such as emoji, and not distance fields.
    bool bitmap = false;
    Color color;
    /// How far the edge moves out, in the field's units: for `<b>` in a font without a bolder face.
    float thicken = 0;
    /// The character that it came from; an underline's first.
    int character = 0;

    bool operator==(const GlyphQuad&) const = default;
};

struct TextLine {
    /// The last one is -1 before the first for a line that is empty.
    int firstCharacter = 0;
    int lastCharacter = -1;
    /// In box space.
    float baseline = 0;
    float top = 0;
    float bottom = 0;
    /// Without the spaces that end it.
    float width = 0;

    bool operator==(const TextLine&) const = default;
};

/// Where one character of the text stands, glyph or not.
struct CharacterPlace {
    /// In box space; `right` is where the next character starts.
    float left = 0;
    float right = 0;
    int line = 0;

    bool operator==(const CharacterPlace&) const = default;
};

struct TextLayout {
    std::vector<GlyphQuad> quads;
    std::vector<TextLine> lines;
    /// One for each character.
    std::vector<CharacterPlace> characters;
    /// The size that was used: `size`, or what auto-size chose.
    float fontSize = 0;
    /// Of the text as laid out.
    Vec2 size{};
    /// At `size` or `maxSize`: the width without wrapping, and the height when wrapped to the box's width.
    Vec2 preferredSize{};
};

/// Throws `std::invalid_argument` for a style without a font.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 boxSize);
/// The same into `layout`, whose lists keep their room: what a text that changes often lays itself out with.
void LayOutText(std::string_view text, const TextStyle& style, Vec2 boxSize, TextLayout& layout);

/// Text that shows as it is when it is put into rich text, as a player's name is.
std::string EscapeTags(std::string_view plain);

}  // namespace Platform
