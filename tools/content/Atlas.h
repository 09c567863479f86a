/// Packs the pictures of one bundle into as few textures as will hold them, and adds a sprite for each. A picture is
/// padded with copies of its own edge, and the colour of its clear pixels is taken from their neighbours, so that
/// filtering never blends in a neighbour's colour or a dark fringe; the alpha stays straight, as the UI's shaders read
/// it.
#pragma once

#include "platform/render/Pixels.h"
#include "platform/render/Sprite.h"
#include "tools/content/Importer.h"

namespace Tools {

struct AtlasPicture {
    std::string name;
    /// RGBA, not multiplied by alpha.
    Pixels pixels;
    /// Without its rectangle, which packing gives.
    SpriteRegion region;
    /// The folder it lies in. A folder's pictures are mostly shown together, so the first page keeps whole folders.
    std::string folder;
    uint32_t origin = 0;
};

/// The widest and highest texture.
inline constexpr int largestAtlas = 2048;
/// Around each picture.
inline constexpr int atlasPadding = 2;

/// Adds textures `prefix`, `prefix.2`, ... and a sprite for each picture under its name. When one texture cannot hold
/// them all, the first takes whole folders, the smallest first: the widgets and the small sets of icons that a screen
/// draws side by side then share one texture, and so a draw call. The same pictures give the same bytes. Throws a
/// `DataError` at a picture that is too large for any atlas.
void AddAtlases(Import& import, const std::string& prefix, std::vector<AtlasPicture> pictures);

}  // namespace Tools
