/*
 * Builds a font's glyph table from two sources: glyphs baked into a stored page, and glyphs drawn
 * when first asked for. `Store` runs a temporary font through the same `Glyph` path as the game
 * and writes out the resulting boxes and pixels; `Load` puts them back into the atlas and the
 * table. `Glyph` looks in that table first, so baked glyphs never touch the font file. Otherwise
 * it goes through `Face`, which may open the file at that moment, and `Place`, which records the
 * result.
 */
#include "platform/text/Font.h"

#include "platform/render/StoredBytes.h"
#include "platform/scene/AssetKind.h"

namespace Platform {
namespace {

/// A baked glyph as it is stored.
struct StoredGlyph {
    // The face's own glyph index, as `GlyphOf` gives it, not a character code.
    uint32_t glyph = 0;
    /// In the stored page's pixels; a glyph that shows nothing has no width.
    uint16_t x = 0, y = 0, width = 0, height = 0;
    /// In ems.
    float left = 0, bottom = 0, right = 0, top = 0;
};

std::shared_ptr<Font> FindFont(const Value& name, AssetSource& assets) {
    std::shared_ptr<Font> font = assets.Find<Font>(name.AsText());
    if (!font)
        name.Fail(fmt::format("there is no font '{}'", name.AsText()));
    return font;
}

}  // namespace

DEFINE_ASSET_KIND(Font)

Value Font::Store(std::string file, std::span<const std::string> fallbackNames, std::string_view boldName,
                  std::u32string_view bake) {
    Font font(file);
    // The underline glyph is baked whatever the text. Index 0 means that the face lacks the
    // character, and characters that share a glyph add it once.
    std::vector<uint32_t> toDraw{FontFace::underlineGlyph};
    for (const char32_t character : bake)
        if (const uint32_t glyph = font.Face().GlyphOf(character);
            glyph != 0 && std::ranges::find(toDraw, glyph) == toDraw.end())
            toDraw.push_back(glyph);
    std::vector<StoredGlyph> baked;
    for (const uint32_t glyph : toDraw) {
        const AtlasGlyph& placed = font.Glyph(glyph);
        // Turns the texture coordinates back into whole pixels. The product can land just beside
        // the integer, such as 9.9999 for 10, so the values are rounded below rather than cut off.
        const Rect rect = placed.texture ? Rect{placed.uv.position * float(GlyphAtlas::pageSize),
                                                placed.uv.size * float(GlyphAtlas::pageSize)}
                                         : Rect{};
        baked.push_back({.glyph = glyph,
                         .x = static_cast<uint16_t>(std::lround(rect.position.x)),
                         .y = static_cast<uint16_t>(std::lround(rect.position.y)),
                         .width = static_cast<uint16_t>(std::lround(rect.size.x)),
                         .height = static_cast<uint16_t>(std::lround(rect.size.y)),
                         .left = placed.box.Min().x,
                         .bottom = placed.box.Min().y,
                         .right = placed.box.Max().x,
                         .top = placed.box.Max().y});
    }

    Value stored;
    stored["file"] = std::move(file);
    stored["color"] = font.color;
    Value::List names(fallbackNames.begin(), fallbackNames.end());
    stored["fallbacks"] = std::move(names);
    if (!boldName.empty())
        stored["bold"] = boldName;
    stored["glyphs"] = StoreBytes(baked);
    // There is no page when every baked glyph is blank; `Load` then accepts only empty rectangles.
    if (!font.atlas.Pages().empty())
        stored["page"] = Texture::Store(font.atlas.UsedPart());
    return stored;
}

std::shared_ptr<Font> Font::Load(std::string_view name, const Value& stored, AssetSource& assets) {
    std::vector<std::shared_ptr<Font>> fallbacks;
    for (const Value& fallback : stored.At("fallbacks").AsList())
        fallbacks.push_back(FindFont(fallback, assets));
    const Value* const boldName = stored.Find("bold");
    std::shared_ptr<Font> bold = boldName ? FindFont(*boldName, assets) : nullptr;

    std::shared_ptr<Font> font;
    const Value* const color = stored.Find("color");
    // Reading later needs the stored colour flag, because the atlas's pixel format is fixed at
    // construction, before the face exists. Without the flag or a rereader the file is opened
    // here.
    if (Rereader again = RereaderOf(assets, kind, name); again && color)
        font = std::make_shared<Font>(std::move(again), color->AsBool(), std::move(fallbacks), std::move(bold));
    else
        try {
            font = std::make_shared<Font>(stored.At("file").AsText(), std::move(fallbacks), std::move(bold));
        } catch (const std::runtime_error& error) {
            stored.At("file").Fail(error.what());
        }
    Int2 pageSize{};
    Texture* texture = nullptr;
    if (const Value* const page = stored.Find("page")) {
        const std::shared_ptr<Texture> baked = Texture::FromStored(*page);
        const Pixels& pixels = baked->GetPixels();
        // The width must be the full page's, but the height may be less, since only the used part
        // is stored.
        if (pixels.size.x != GlyphAtlas::pageSize || pixels.size.y > GlyphAtlas::pageSize ||
            pixels.format != font->atlas.Format())
            page->Fail("the page of glyphs does not fit the atlas");
        font->atlas.Restore(pixels);
        pageSize = pixels.size;
        texture = font->atlas.Pages().front().get();
    }
    for (const StoredGlyph& glyph : LoadBytes<StoredGlyph>(stored.At("glyphs"))) {
        const Rect rect{{glyph.x, glyph.y}, {glyph.width, glyph.height}};
        // Touching the edge is allowed: on a page 200 pixels high, a glyph at y 190 with height 10
        // passes and one with height 11 fails. Without a page the limit is 0, which a blank glyph
        // at the origin still meets.
        if (rect.Max().y > pageSize.y || rect.Max().x > pageSize.x)
            stored.At("glyphs").Fail("a glyph lies outside its page");
        // Filled directly rather than through `Place`, so baked glyphs do not count in
        // `glyphsDrawn`.
        font->glyphs[glyph.glyph] = {
            .texture = rect.IsEmpty() ? nullptr : texture,
            .uv = {rect.position / float(GlyphAtlas::pageSize), rect.size / float(GlyphAtlas::pageSize)},
            .box = Rect::FromCorners({glyph.left, glyph.bottom}, {glyph.right, glyph.top})};
    }
    return font;
}

// The initialisers depend on the order in which the header declares the members: `face` before
// `color`, and `color` before `atlas`.
Font::Font(std::string file, std::vector<std::shared_ptr<Font>> fallbacks, std::shared_ptr<Font> bold)
    : face(std::make_unique<FontFace>(std::move(file))),
      color(face->IsColor()),
      fallbacks(std::move(fallbacks)),
      bold(std::move(bold)),
      atlas(color ? PixelFormat::Rgba : PixelFormat::Alpha) {}

Font::Font(Rereader stored, bool color, std::vector<std::shared_ptr<Font>> fallbacks, std::shared_ptr<Font> bold)
    : stored(std::move(stored)),
      color(color),
      fallbacks(std::move(fallbacks)),
      bold(std::move(bold)),
      atlas(color ? PixelFormat::Rgba : PixelFormat::Alpha) {}

const FontFace& Font::Face() const {
    if (!face) {
        // Reached only by a font made from a rereader, as the other constructor sets `face` at
        // once. `read` must outlive `file`, which refers into it.
        std::optional<Value> read = stored();
        if (!read)
            throw DataError("the font's bundle was closed before its file was read");
        const Value& file = read->At("file");
        try {
            face = std::make_unique<FontFace>(file.AsText());
        } catch (const std::runtime_error& error) {
            file.Fail(error.what());
        }
        if (face->IsColor() != color)
            throw DataError("the font's file is not of the kind that its bundle says");
    }
    return *face;
}

// The reference stays good while further glyphs are added, because an unordered map does not move
// its elements when it grows.
const AtlasGlyph& Font::Glyph(uint32_t glyph) {
    if (const auto found = glyphs.find(glyph); found != glyphs.end())
        return found->second;
    ++glyphsDrawn;
    return Place(glyph, Face().Draw(glyph));
}

void Font::AddFallback(std::shared_ptr<Font> fallback) {
    if (fallback && fallback.get() != this && std::ranges::count(fallbacks, fallback) == 0)
        fallbacks.push_back(std::move(fallback));
}

const AtlasGlyph& Font::Place(uint32_t glyph, const DrawnGlyph& drawn) {
    // The entry is made before the size check, so a blank glyph is remembered with a null texture
    // and is not drawn again.
    AtlasGlyph& placed = glyphs[glyph];
    if (drawn.pixels.size.x < 1 || drawn.pixels.size.y < 1)
        return placed;
    const AtlasPlace place = atlas.Add(drawn.pixels);
    const Vec2 pageSize(place.texture->Size());
    placed = {
        .texture = place.texture, .uv = {place.rect.position / pageSize, place.rect.size / pageSize}, .box = drawn.box};
    return placed;
}

}  // namespace Platform
