/// What the world's menus share: a material's picture and whether its bundle is there, and the sound of a refused tap
/// where there is a game (tests run these menus without one).
#pragma once

#include "game/core/resources/CImageData.h"
#include "platform/base/Format.h"
#include "serverdata/config/ids/Materials.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Brinmoor::WorldUi {

/// Null for `None` or a material without pictures.
std::shared_ptr<Platform::Sprite> MaterialImage(ServerData::EMaterialId material, EImageSize size);
/// Whether the bundles of the material's pictures are loaded, or of its first alone; pictures that come with the build
/// are always there, and so is every picture where the game's presentation tables are not.
bool IsMaterialImageLoaded(ServerData::EMaterialId material, bool firstOnly);
void PlayFailedClick();

}  // namespace Brinmoor::WorldUi
