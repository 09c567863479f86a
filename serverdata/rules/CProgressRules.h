/// How XP fills the level bar, the same on both sides: at most one level per gain, and the bar of the last level never
/// fills.
#pragma once

#include "serverdata/Namespace.h"

namespace ServerData {

struct SXpGain {
    /// What the bar shows as gained.
    int shown = 0;
    bool levelledUp = false;
};

class CProgressRules {
public:
    /// Adds `amount` to `xp` at `level`, raising `level` by one when the bar fills.
    static SXpGain AddXp(int& level, int& xp, int amount);
};

}  // namespace ServerData
