/// Pictures of models for menus, all at one three-quarter angle. They are drawn in software, so that the build needs
/// no GL and gives the same bytes on every machine.
#pragma once

#include "tools/content/models/Solids.h"

#include <cstdint>
#include <vector>

namespace Tools {

/// The model as large as fits, with a soft shadow on a clear ground: RGBA rows from the top, multiplied by alpha.
std::vector<uint8_t> DrawPicture(const Solid& faces, Int2 size);

}  // namespace Tools
