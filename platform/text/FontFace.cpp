/*
 * Opens a font from bytes in memory twice over, once with HarfBuzz for shaping and metrics and
 * once with FreeType for drawing, and turns what both return into ems. A drawn outline is rendered
 * as anti-aliased coverage, copied bottom row first, padded, and turned into a distance field by
 * two passes of a squared distance transform; colour bitmaps skip the field and only change their
 * channel order. Both libraries read the stored bytes in place. Shaping and drawing are const but
 * reuse one buffer and one glyph slot per face, so calls on the same face must not overlap.
 */
#include "platform/text/FontFace.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <stdexcept>

namespace Platform {

struct FontFace::Libraries {
    FT_Library freetype = nullptr;
    FT_Face face = nullptr;
    hb_blob_t* blob = nullptr;
    hb_face_t* shapingFace = nullptr;
    hb_font_t* font = nullptr;
    hb_buffer_t* buffer = nullptr;
    float unitsPerEm = 1;

    ~Libraries() {
        // Any of these may still be null when the constructor throws halfway; HarfBuzz's destroy
        // functions accept null. The order reverses creation.
        hb_buffer_destroy(buffer);
        hb_font_destroy(font);
        hb_face_destroy(shapingFace);
        hb_blob_destroy(blob);
        // The face goes before its library, because FT_Done_FreeType also frees the faces that are
        // still open.
        if (face)
            FT_Done_Face(face);
        if (freetype)
            FT_Done_FreeType(freetype);
    }
};

namespace {

/// Stands for a distance beyond any glyph, and keeps the sums finite.
constexpr float far = 1e20f;

void Check(FT_Error error, std::string_view doing) {
    // FT_Error_String returns null in builds of FreeType without error texts, so the bare number
    // is the fallback.
    if (error)
        throw std::runtime_error(
            fmt::format("FreeType could not {}: {}", doing,
                        FT_Error_String(error) ? FT_Error_String(error) : fmt::format("error {}", error)));
}

/// FreeType's rows run downwards, ours upwards.
Pixels CopyRows(const FT_Bitmap& bitmap, PixelFormat format) {
    Pixels pixels({static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)}, format);
    for (int row = 0; row < pixels.size.y; ++row) {
        // Steps by the pitch, not the width, since rows may be padded.
        const uint8_t* const from = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        std::span<uint8_t> to = pixels.Row(pixels.size.y - 1 - row);
        if (format == PixelFormat::Alpha) {
            std::copy_n(from, to.size(), to.begin());
            continue;
        }
        // Premultiplied blue, green, red and alpha become plain red, green, blue and alpha.
        for (size_t x = 0; x < bitmap.width; ++x) {
            const uint8_t* const bgra = from + 4 * x;
            const int alpha = bgra[3];
            const auto plain = [&](int channel) {
                // Fully transparent pixels have no colour to recover, and the test avoids dividing
                // by zero. A channel of 64 under an alpha of 128 becomes 64 * 255 / 128 = 127.
                return alpha ? static_cast<uint8_t>(std::min(255, channel * 255 / alpha)) : 0;
            };
            to[4 * x + 0] = plain(bgra[2]);
            to[4 * x + 1] = plain(bgra[1]);
            to[4 * x + 2] = plain(bgra[0]);
            to[4 * x + 3] = static_cast<uint8_t>(alpha);
        }
    }
    return pixels;
}

/// Gives each of `count` cells, `stride` apart, the least of every cell's squared distance plus the square of the way
/// to that cell: the lower envelope of the parabolas rooted at the cells (Felzenszwalb and Huttenlocher). Run over the
/// rows and then the columns, it turns squared distances to seeds into squared distances to the nearest seed.
void Transform(float* grid, int count, int stride, std::vector<float>& values, std::vector<int>& roots,
               std::vector<float>& bounds) {
    values.resize(count);
    roots.resize(count);
    bounds.resize(count + 1);
    // The costs are copied out first, because the last loop overwrites the grid while it still
    // needs them.
    for (int i = 0; i < count; ++i)
        values[i] = grid[i * stride];
    // Where the parabolas of cells q and r cross; right of it the later cell q is the nearer one.
    // An infinite value in two cells would make this NaN, which a large finite one avoids.
    const auto meeting = [&](int q, int r) {
        return ((values[q] + float(q * q)) - (values[r] + float(r * r))) / float(2 * (q - r));
    };
    int k = 0;
    roots[0] = 0;
    bounds[0] = -far;
    bounds[1] = far;
    for (int q = 1; q < count; ++q) {
        float s = meeting(q, roots[k]);
        // A parabola that the new one undercuts before its own stretch begins is nowhere lowest,
        // so it is dropped. With values 0, far, 1, cell 2 removes cell 1 and meets cell 0 at (5 -
        // 0) / 4 = 1.25.
        while (k > 0 && s <= bounds[k])
            s = meeting(q, roots[--k]);
        roots[++k] = q;
        bounds[k] = s;
        bounds[k + 1] = far;
    }
    k = 0;
    for (int q = 0; q < count; ++q) {
        // Root k rules from bounds[k] to bounds[k + 1]. As q only grows, k never steps back, which
        // keeps the pass linear. The values 0, far, 1 become 0, 1, 1.
        while (bounds[k + 1] < float(q))
            ++k;
        const float offset = float(q - roots[k]);
        grid[q * stride] = offset * offset + values[roots[k]];
    }
}

// The squared distance is a sum of an x and a y part, so each axis can be done alone. The scratch
// lists are shared so that they keep their room between lines.
void Transform(std::vector<float>& grid, Int2 size) {
    std::vector<float> values, bounds;
    std::vector<int> roots;
    for (int x = 0; x < size.x; ++x)
        Transform(grid.data() + x, size.y, size.x, values, roots, bounds);
    for (int y = 0; y < size.y; ++y)
        Transform(grid.data() + y * size.x, size.x, 1, values, roots, bounds);
}

}  // namespace

Pixels DistanceField(const Pixels& coverage, int spread) {
    // Each pixel's coverage places the edge within it, so the field is as fine as the anti-aliasing.
    const Int2 size = coverage.size + 2 * spread;
    // The margin starts as empty space: far from the glyph and at no distance from space.
    std::vector<float> toGlyph(size.x * size.y, far), toSpace(size.x * size.y, 0.0f);
    for (int y = 0; y < coverage.size.y; ++y)
        for (int x = 0; x < coverage.size.x; ++x) {
            const float covered = coverage.Row(y)[x] / 255.0f;
            const size_t index = (y + spread) * size.x + x + spread;
            const float beyond = 0.5f - covered;  // how far the edge lies inside this pixel
            // A quarter-covered pixel has its edge 0.25 away and seeds 0.0625 here and 0 in the
            // other grid; a three-quarter-covered one does the reverse. Full and empty pixels are
            // seeds of one grid and far in the other.
            toGlyph[index] = covered >= 1 ? 0 : covered > 0 ? std::max(beyond, 0.0f) * std::max(beyond, 0.0f) : far;
            toSpace[index] = covered >= 1 ? far : std::min(beyond, 0.0f) * std::min(beyond, 0.0f);
        }
    Transform(toGlyph, size);
    Transform(toSpace, size);

    Pixels field(size, PixelFormat::Alpha);
    for (size_t i = 0; i < field.bytes.size(); ++i) {
        const float distance = std::sqrt(toGlyph[i]) - std::sqrt(toSpace[i]);  // positive outside
        // With a spread of 8, a distance of 0 gives 0.5, 8 pixels outside gives 0 and 8 inside
        // gives 1; anything further is clamped.
        const float value = std::clamp(0.5f - distance / (2.0f * spread), 0.0f, 1.0f);
        field.bytes[i] = static_cast<uint8_t>(std::lround(value * 255));
    }
    return field;
}

// `bytes` is declared before `libraries`, so it is filled first and destroyed last, as the
// libraries' pointers into it require. If a step below throws, the finished `libraries` member
// still frees what was opened.
FontFace::FontFace(std::string fileBytes) : bytes(std::move(fileBytes)), libraries(std::make_unique<Libraries>()) {
    Libraries& l = *libraries;
    Check(FT_Init_FreeType(&l.freetype), "start");
    Check(FT_New_Memory_Face(l.freetype, reinterpret_cast<const FT_Byte*>(bytes.data()),
                             static_cast<FT_Long>(bytes.size()), 0, &l.face),
          "read the font");
    if (IsColor()) {
        if (l.face->num_fixed_sizes < 1)
            throw std::runtime_error("A colour font needs a bitmap size");
        Check(FT_Select_Size(l.face, 0), "choose the bitmap size");
        // The size is in 26.6 fixed point, so 6976 stands for 109 pixels.
        bitmapPixelsPerEm = static_cast<float>(l.face->available_sizes[0].y_ppem) / 64;
    } else {
        Check(FT_Set_Pixel_Sizes(l.face, 0, fieldPixelsPerEm), "set the size");
    }

    l.blob =
        hb_blob_create(bytes.data(), static_cast<unsigned>(bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    l.shapingFace = hb_face_create(l.blob, 0);
    // A new HarfBuzz font is scaled to its units per em, so positions come out in font units and
    // are divided by `unitsPerEm`.
    l.font = hb_font_create(l.shapingFace);
    l.buffer = hb_buffer_create();
    l.unitsPerEm = static_cast<float>(hb_face_get_upem(l.shapingFace));

    hb_font_extents_t extents{};
    hb_font_get_h_extents(l.font, &extents);
    hb_position_t underlineOffset = 0, underlineSize = 0;
    hb_ot_metrics_get_position_with_fallback(l.font, HB_OT_METRICS_TAG_UNDERLINE_OFFSET, &underlineOffset);
    hb_ot_metrics_get_position_with_fallback(l.font, HB_OT_METRICS_TAG_UNDERLINE_SIZE, &underlineSize);
    const auto ems = [&](hb_position_t units) { return static_cast<float>(units) / l.unitsPerEm; };
    // The offset marks the underline's top, so half the thickness is taken off to reach its
    // middle: at 1000 units per em, -100 and 50 give -0.125.
    metrics = {.ascender = ems(extents.ascender),
               .descender = ems(extents.descender),
               .lineGap = ems(extents.line_gap),
               .underlinePosition = ems(underlineOffset) - ems(underlineSize) / 2,
               .underlineThickness = ems(underlineSize)};
}

// Defined here because the unique_ptr can delete `Libraries` only where that type is complete.
FontFace::~FontFace() = default;

bool FontFace::IsColor() const {
    return FT_HAS_COLOR(libraries->face);
}

uint32_t FontFace::GlyphOf(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(libraries->font, character, &glyph) ? glyph : 0;
}

void FontFace::Shape(std::u32string_view text, size_t first, size_t count, std::vector<ShapedGlyph>& glyphs) const {
    hb_buffer_t* const buffer = libraries->buffer;
    hb_buffer_clear_contents(buffer);
    // Clusters count from the start of the whole text, not from `first`, so callers can use them
    // as indices into it. Characters merged into a ligature share one cluster, and the others get
    // no glyph of their own.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(first), static_cast<int>(count));
    hb_buffer_guess_segment_properties(buffer);
    // Every text runs left to right: no language of the game is written the other way, and no typeface of it has
    // letters of such a script, so neither a translation nor a name typed into the game can hold one.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_shape(libraries->font, buffer, nullptr, 0);

    unsigned length = 0;
    const hb_glyph_info_t* const infos = hb_buffer_get_glyph_infos(buffer, &length);
    const hb_glyph_position_t* const positions = hb_buffer_get_glyph_positions(buffer, &length);
    const float scale = 1 / libraries->unitsPerEm;
    for (unsigned i = 0; i < length; ++i)
        glyphs.push_back({.glyph = infos[i].codepoint,
                          .character = infos[i].cluster,
                          .advance = static_cast<float>(positions[i].x_advance) * scale,
                          .offset = Vec2(positions[i].x_offset, positions[i].y_offset) * scale});
}

DrawnGlyph FontFace::Draw(uint32_t glyph) const {
    // The underline's number is no glyph index, so it is caught before it can reach FreeType.
    if (glyph == underlineGlyph)
        return IsColor() ? DrawnGlyph{} : DrawUnderline();
    return IsColor() ? DrawBitmap(glyph) : DrawField(glyph);
}

DrawnGlyph FontFace::DrawUnderline() const {
    constexpr float perPixel = 1.0f / fieldPixelsPerEm;
    // At least one pixel thick. A thickness of 0.05 em is 2.4 pixels, which makes 3 + 2 * 8 = 19
    // rows; the middle row holds 0.5 + 1.2 / 16 = 0.575, stored as 147.
    const float thickness = std::max(metrics.underlineThickness * fieldPixelsPerEm, 1.0f);
    const int rows = static_cast<int>(std::ceil(thickness)) + 2 * fieldSpread;
    Pixels pixels({3, rows}, PixelFormat::Alpha);
    const float middle = rows / 2.0f;
    for (int y = 0; y < rows; ++y) {
        const float inside = thickness / 2 - std::abs(y + 0.5f - middle);
        const float field = std::clamp(0.5f + inside / (2 * fieldSpread), 0.0f, 1.0f);
        // Three equal columns, so that linear filtering in the middle one reads the same value on
        // both sides.
        for (int x = 0; x < 3; ++x)
            pixels.Row(y)[x] = static_cast<uint8_t>(std::lround(field * 255));
    }
    const float bottom = metrics.underlinePosition - rows * perPixel / 2;
    return {std::move(pixels), {{0, bottom}, {0, rows * perPixel}}};
}

DrawnGlyph FontFace::DrawField(uint32_t glyph) const {
    FT_Face face = libraries->face;
    // Without hinting the outline keeps its true shape for scaling to other sizes, and embedded
    // bitmaps are refused because the field needs an outline.
    Check(FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP), "load a glyph");
    if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE || face->glyph->outline.n_contours == 0)
        return {};
    Check(FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL), "draw a glyph");
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0)
        return {};
    constexpr float perPixel = 1.0f / fieldPixelsPerEm;
    // The bitmap belongs to the face's glyph slot, which the next load overwrites, so it is copied
    // here.
    Pixels field = DistanceField(CopyRows(bitmap, PixelFormat::Alpha), fieldSpread);
    // `bitmap_top` is the height of the top row, so the rows are subtracted to reach the bottom,
    // and the spread moves the corner outwards. Left 2, top 30 and 32 rows give (-6, -10) pixels.
    const Vec2 corner(face->glyph->bitmap_left - fieldSpread,
                      face->glyph->bitmap_top - static_cast<int>(bitmap.rows) - fieldSpread);
    // Read before `field` is moved from.
    const Vec2 size(field.size);
    return {std::move(field), {corner * perPixel, size * perPixel}};
}

DrawnGlyph FontFace::DrawBitmap(uint32_t glyph) const {
    FT_Face face = libraries->face;
    Check(FT_Load_Glyph(face, glyph, FT_LOAD_COLOR), "load a colour glyph");
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // A glyph without a colour bitmap comes back empty instead of failing.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.width == 0 || bitmap.rows == 0)
        return {};
    const float perPixel = 1 / bitmapPixelsPerEm;
    const Vec2 size(bitmap.width, bitmap.rows);
    const Vec2 corner(face->glyph->bitmap_left, face->glyph->bitmap_top - static_cast<int>(bitmap.rows));
    return {CopyRows(bitmap, PixelFormat::Rgba), {corner * perPixel, size * perPixel}};
}

}  // namespace Platform
