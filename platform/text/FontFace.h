/// A font file as the libraries read it: HarfBuzz shapes text with it and FreeType draws its glyphs, as distance fields
/// or, for a font of colour bitmaps such as emoji, as the bitmaps themselves. All lengths are in ems.
#pragma once

#include "platform/render/Pixels.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// A glyph as the atlas takes it.
struct DrawnGlyph {
    /// `Alpha` holds a distance field, where 0.5 is the edge and 0 and 1 lie `fieldSpread` pixels out and in;
    /// `Rgba` a colour bitmap. Empty for a glyph that shows nothing, such as a space.
    Pixels pixels;
    /// Where the pixels go, from the glyph's origin on the baseline, y up.
    Rect box;
};

struct FontMetrics {
    float ascender = 0;
    /// Below the baseline, so negative.
    float descender = 0;
    float lineGap = 0;
    /// Of the underline's middle, from the baseline: negative.
    float underlinePosition = 0;
    float underlineThickness = 0;
};

/// One glyph of shaped text.
struct ShapedGlyph {
    uint32_t glyph = 0;
    /// The character that it came from, counted in the text that was given.
    uint32_t character = 0;
    float advance = 0;
    Vec2 offset{};
};

/// A distance in ems as a distance field measures it, where 0.5 lies between the edge and the field's reach.
inline float FieldDistance(float ems);

/// A distance field of what an anti-aliased `Alpha` picture covers, reaching `spread` pixels beyond it on every side.
Pixels DistanceField(const Pixels& coverage, int spread);

class FontFace {
public:
    /// The size of the distance fields, and how far they reach beyond the outline, in pixels.
    static constexpr int fieldPixelsPerEm = 48;
    static constexpr int fieldSpread = 8;
    /// Stands for the field of an underline: a bar of the font's underline thickness, infinitely long, whose quad
    /// takes its length from the text and reads the one column of the field in the middle of its uv.
    static constexpr uint32_t underlineGlyph = UINT32_MAX;

    /// Throws `std::runtime_error` for what is no font.
    explicit FontFace(std::string bytes);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    /// Whether its glyphs are colour bitmaps.
    bool IsColor() const;
    /// 0, the glyph of a missing character, when it has none.
    uint32_t GlyphOf(char32_t character) const;
    const FontMetrics& Metrics() const { return metrics; }

    /// Appends the glyphs of characters [first, first + count) of `text`, which gives them their context.
    void Shape(std::u32string_view text, size_t first, size_t count, std::vector<ShapedGlyph>& glyphs) const;
    /// Throws `std::runtime_error` when FreeType cannot draw it.
    DrawnGlyph Draw(uint32_t glyph) const;

private:
    struct Libraries;

    DrawnGlyph DrawField(uint32_t glyph) const;
    DrawnGlyph DrawBitmap(uint32_t glyph) const;
    DrawnGlyph DrawUnderline() const;

    std::string bytes;
    std::unique_ptr<Libraries> libraries;
    FontMetrics metrics;
    float bitmapPixelsPerEm = 0;
};

inline float FieldDistance(float ems) {
    return ems * FontFace::fieldPixelsPerEm / (2.0f * FontFace::fieldSpread);
}

}  // namespace Platform
