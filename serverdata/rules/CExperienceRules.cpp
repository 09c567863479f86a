/*
 * Adds a gain to a level and its bar, using the configured need of the level held before the gain.
 */
#include "serverdata/rules/CExperienceRules.h"

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticProfile.h"

#include <algorithm>

namespace ServerData {

auto CExperienceRules::AddXp(SLevelAndXp progress, int amount) -> SLevelAndXp {
    const int needed = CConfigStatic::Profile().GetXpNeededForNextLevel(progress.Level);
    progress.Xp += amount;
    if (progress.Level < CConfigStaticProfile::MAX_LEVEL) {
        if (progress.Xp >= needed) {
            ++progress.Level;
            // The surplus is carried over whole: 90 and a gain of 30 against a need of 100 leave
            // 20.
            progress.Xp -= needed;
        }
    } else if (progress.Level == CConfigStaticProfile::MAX_LEVEL) {
        progress.Xp = std::min(progress.Xp, needed - 1);
    } else {
        progress.Xp = 0;
    }
    return progress;
}

}  // namespace ServerData
