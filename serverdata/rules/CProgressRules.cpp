#include "serverdata/rules/CProgressRules.h"

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticProfile.h"

#include <algorithm>

namespace ServerData {

SXpGain CProgressRules::AddXp(int& level, int& xp, int amount) {
    const int old = xp;
    xp = old + amount;
    const int needed = CConfigStatic::Profile().GetXpNeededForNextLevel(level);
    if (level < CConfigStaticProfile::MAX_LEVEL) {
        if (xp < needed)
            return {.shown = xp - old};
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
