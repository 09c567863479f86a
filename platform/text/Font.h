/// A typeface for text: its file, the atlas of the glyphs drawn from it so far, the face that `<b>` switches to, and
/// the fonts that stand in for characters that it lacks. The content builder draws the glyphs of the common characters
/// in advance, so that the game seldom draws one while it runs; others are drawn on first use. A font loaded from a
/// bundle reads its file only when its face is first needed, so a fallback that no text has needed (the colour emoji's
/// 11 MB) takes no memory. A font is used from one thread at a time.
#pragma once

#include "platform/scene/RereadingSource.h"
#include "platform/text/FontFace.h"
#include "platform/text/GlyphAtlas.h"

#include <span>
#include <unordered_map>

namespace Platform {

/// A glyph in its atlas.
struct AtlasGlyph {
    /// Null for a glyph that shows nothing. Owned by the font.
    Texture* texture = nullptr;
    Rect uv;
    /// From the glyph's origin on the baseline, y up, in ems.
    Rect box;
};

class Font : public Asset {
public:
    static constexpr std::string_view kind = "font";

    /// What an importer stores for `Load`, with the glyphs of `bake` drawn. Throws `std::runtime_error` for a file
    /// that is no font.
    static Value Store(std::string file, std::span<const std::string> fallbackNames, std::string_view boldName,
                       std::u32string_view bake);
    static std::shared_ptr<Font> Load(std::string_view name, const Value& stored, AssetSource& assets);

    /// Throws `std::runtime_error` for a file that is no font.
    explicit Font(std::string file, std::vector<std::shared_ptr<Font>> fallbacks = {}, std::shared_ptr<Font> bold = {});
    /// Reads its file from `stored`, the font's stored value, when its face is first needed.
    Font(Rereader stored, bool color, std::vector<std::shared_ptr<Font>> fallbacks, std::shared_ptr<Font> bold);

    /// Reads the file the first time. Throws `DataError` when the font's bundle has been closed by then, or the file
    /// is no font.
    const FontFace& Face() const;
    /// Whether its glyphs are colour bitmaps, known without reading the file.
    bool IsColor() const { return color; }
    /// Whether its file has been read.
    bool IsRead() const { return face != nullptr; }
    /// In the order in which they are tried.
    std::span<const std::shared_ptr<Font>> Fallbacks() const { return fallbacks; }
    /// Tried after the others; a font that is there already, or the font itself, is not added again.
    void AddFallback(std::shared_ptr<Font> fallback);
    /// Itself when it has no bolder face.
    Font& Bold() { return bold ? *bold : *this; }

    /// Draws the glyph when it is not yet in the atlas.
    const AtlasGlyph& Glyph(uint32_t glyph);
    const GlyphAtlas& Atlas() const { return atlas; }
    /// How many glyphs were drawn since the font was made or loaded.
    int GlyphsDrawn() const { return glyphsDrawn; }

private:
    const AtlasGlyph& Place(uint32_t glyph, const DrawnGlyph& drawn);

    mutable std::unique_ptr<FontFace> face;
    Rereader stored;
    bool color = false;
    std::vector<std::shared_ptr<Font>> fallbacks;
    std::shared_ptr<Font> bold;
    GlyphAtlas atlas;
    std::unordered_map<uint32_t, AtlasGlyph> glyphs;
    int glyphsDrawn = 0;
};

}  // namespace Platform
