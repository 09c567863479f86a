/// The game's version, which every program prints and every request carries.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Platform {

/// "X.Y.Z".
std::string_view GameVersion();

/// Compares as versions do, with "1.2" before "1.2.0".
using VersionNumber = std::vector<int>;

/// Two to four whole numbers with dots between them.
std::optional<VersionNumber> ParseVersion(std::string_view text);

}  // namespace Platform
