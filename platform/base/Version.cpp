/*
 * Gives the version set at build time, and parses dotted versions of two to four numbers.
 */
#include "platform/base/Version.h"

#include "platform/base/Strings.h"

namespace Platform {

std::string_view GameVersion() {
    return BRINMOOR_VERSION;
}

std::optional<VersionNumber> ParseVersion(std::string_view text) {
    VersionNumber version;
    for (const std::string_view piece : Split(text, ".")) {
        // Spaces around a number are accepted, as in "1. 2"; an empty piece, as in "1..2", spells
        // no number and rejects the whole text.
        const std::optional<int> number = ParseNumber<int>(Trim(piece));
        if (!number || *number < 0)
            return std::nullopt;
        version.push_back(*number);
    }
    return version.size() >= 2 && version.size() <= 4 ? std::optional(version) : std::nullopt;
}

}  // namespace Platform
