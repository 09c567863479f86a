/// The game's version, which every program prints and every request carries.
#pragma once

#include <string_view>

namespace Platform {

/// "X.Y.Z".
std::string_view GameVersion();

}  // namespace Platform
