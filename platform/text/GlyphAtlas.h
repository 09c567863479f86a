/// Glyphs packed into textures, shelf by shelf from the bottom of a page up; a full page is followed by a new one.
#pragma once

#include "platform/render/Texture.h"

#include <memory>
#include <vector>

namespace Platform {

struct AtlasPlace {
    /// Owned by the atlas.
    Texture* texture = nullptr;
    /// In the texture's pixels.
    Rect rect;
};

class GlyphAtlas {
public:
    static constexpr int pageSize = 1024;

    explicit GlyphAtlas(PixelFormat format);

    /// Copies `pixels`, which are of the atlas's format and fit a page. The texture shows them from the next draw.
    AtlasPlace Add(const Pixels& pixels);

    /// The first page up to its highest shelf, which is what a builder stores; it must be the only page.
    Pixels UsedPart() const;
    /// Starts an empty atlas with what `UsedPart` gave, and packs further glyphs above it.
    void Restore(const Pixels& used);

    PixelFormat Format() const { return format; }
    const std::vector<std::unique_ptr<Texture>>& Pages() const { return pages; }

private:
    Texture& NewPage();

    PixelFormat format;
    std::vector<std::unique_ptr<Texture>> pages;
    Int2 cursor{};
    int shelfHeight = 0;
};

}  // namespace Platform
