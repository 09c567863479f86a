/*
 * Adds a gain to the bar, then settles it by level: below the maximum, at it, or beyond it, where
 * the bar stays empty.
 */
#include "serverdata/rules/CProgressRules.h"

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticProfile.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace ServerData {

SXpGain CProgressRules::AddXp(int& level, int& xp, int amount) {
    const int old = xp;
    xp = static_cast<int>(
        std::clamp<int64_t>(int64_t{old} + amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    const int needed = CConfigStatic::Profile().GetXpNeededForNextLevel(level);
    if (level < CConfigStaticProfile::MAX_LEVEL) {
        if (xp < needed)
            return {.shown = xp - old};
        // One level per call: with 100 needed, 90 plus 250 leaves 240, and any further level waits
        // for the next call.
        ++level;
        xp -= needed;
        return {.shown = amount, .levelledUp = true};
    }
    if (level == CConfigStaticProfile::MAX_LEVEL) {
        xp = std::min(xp, needed - 1);
        return {.shown = xp - old};
    }
    xp = 0;
    return {};
}

}  // namespace ServerData
