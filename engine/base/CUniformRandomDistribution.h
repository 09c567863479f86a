/// A test of luck whose chance grows with every miss and falls back after a hit. In the long run it succeeds as often
/// as the nominal chance says, but without long dry streaks.
#pragma once

#include "engine/Namespace.h"

#include <climits>
#include <map>

namespace OrvelEngine {

class CUniformRandomDistribution {
public:
    /// `chance` is from 0 to 1. The check also succeeds once `ChecksCount` reaches `overrideMaxChecksCount`.
    bool Check(double chance, int overrideMaxChecksCount = INT_MAX, bool resetChecksCount = true);

    /// The chance in whole percent.
    static int GetIndex(double chance);
    void ResetChance(int index, bool resetChecksCount);
    void ResetChecksCount() { ChecksCount = 0; }

    /// Checks since the last reset, whatever their chance.
    int ChecksCount = 0;

private:
    float& TryCreateAccumulatedIndex(int index);

    /// The chance of the next check, by nominal chance in percent.
    std::map<int, float> accumulatedChances;
};

}  // namespace OrvelEngine
