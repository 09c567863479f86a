/*
 * Packs glyphs left to right on shelves that are stacked upwards, keeping one cursor and one shelf
 * height for the last page. Earlier pages get no more glyphs, and a packed page can be cut out and
 * later restored as the start of a new atlas.
 */
#include "platform/text/GlyphAtlas.h"

#include <fmt/format.h>

namespace Platform {
namespace {

/// Keeps neighbours out of what linear filtering reads at a glyph's rim.
constexpr int gap = 1;

}  // namespace

GlyphAtlas::GlyphAtlas(PixelFormat format) : format(format) {}

Texture& GlyphAtlas::NewPage() {
    // Colour glyphs are drawn much smaller than they are stored; distance fields are best read without mipmaps.
    const Sampling sampling{format == PixelFormat::Rgba ? TextureFilter::Mipmaps : TextureFilter::Linear};
    cursor = {};
    shelfHeight = 0;
    return *pages.emplace_back(std::make_unique<Texture>(Pixels(Int2(pageSize), format), sampling));
}

AtlasPlace GlyphAtlas::Add(const Pixels& pixels) {
    // The gap is added on the right and top only; the next glyph or shelf starts beyond it.
    const Int2 size = pixels.size + gap;
    if (pixels.format != format || size.x > pageSize || size.y > pageSize)
        throw std::invalid_argument(
            fmt::format("A glyph of {}x{} does not fit the atlas", pixels.size.x, pixels.size.y));
    if (pages.empty())
        NewPage();
    // At x = 1000 a glyph 60 wide would pass 1024, so a shelf opens above the tallest glyph of
    // this one.
    if (cursor.x + size.x > pageSize) {
        cursor = {0, cursor.y + shelfHeight};
        shelfHeight = 0;
    }
    if (cursor.y + size.y > pageSize)
        NewPage();
    Texture& page = *pages.back();
    page.Paste(pixels, cursor);
    // The pointer outlives growth of `pages`, which moves the unique_ptrs but not the textures.
    const AtlasPlace place{&page, {cursor, pixels.size}};
    cursor.x += size.x;
    shelfHeight = std::max(shelfHeight, size.y);
    return place;
}

Pixels GlyphAtlas::UsedPart() const {
    if (pages.size() != 1)
        throw std::length_error("The glyphs must take one page");
    Pixels used(Int2(pageSize, cursor.y + shelfHeight), format);
    for (int row = 0; row < used.size.y; ++row)
        std::ranges::copy(pages.front()->GetPixels().Row(row), used.Row(row).begin());
    return used;
}

void GlyphAtlas::Restore(const Pixels& used) {
    if (used.format != format || used.size.x != pageSize || used.size.y > pageSize)
        throw std::invalid_argument("The stored glyphs do not fit the atlas");
    pages.clear();
    NewPage().Paste(used, {});
    // A restored page of full height leaves no room, so the next `Add` opens another.
    cursor = {0, used.size.y};
}

}  // namespace Platform
