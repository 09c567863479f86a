/*
 * Keeps a shown point and a target, each a level with the experience inside it. Raise moves the
 * target, Advance walks the shown point towards it, and Finish jumps whatever is left.
 */
#include "game/ui/hud/CXPBarProgress.h"

#include <algorithm>

namespace Brinmoor {

void CXPBarProgress::Start(int level, int xp) {
    currentLevel = targetLevel = std::min(level, maxLevel);
    currentExp = targetExp = xp;
    step.Reset();
}

void CXPBarProgress::Raise(int xp) {
    int64_t left = xp;
    if (left < 1)
        return;
    // With 100 needed here and 200 on the next level, 80 plus a gain of 150 ends at 130 in the
    // next level. An exact fill moves up with 0.
    while (targetLevel < maxLevel) {
        int needed = need(targetLevel);
        if (targetExp + left < needed) {
            targetExp += static_cast<int>(left);
            return;
        }
        left = targetExp + left - needed;
        ++targetLevel;
        targetExp = 0;
        if (left < 1)
            return;
    }
    targetExp = static_cast<int>(std::min<int64_t>(need(maxLevel), targetExp + left));
}

// Goes up one level per call at most and keeps the surplus: 115 where 100 are needed becomes 15 in
// the next level.
bool CXPBarProgress::Advance(double frameTime, double timeLeft) {
    currentExp += static_cast<int>(step.Even(Remaining(), frameTime, timeLeft));
    int needed = need(currentLevel);
    if (currentLevel >= targetLevel || currentExp < needed)
        return false;
    ++currentLevel;
    currentExp -= needed;
    return true;
}

std::vector<int> CXPBarProgress::Finish() {
    std::vector<int> passed;
    for (int level = currentLevel + 1; level <= targetLevel; ++level)
        passed.push_back(level);
    currentLevel = targetLevel;
    currentExp = targetExp;
    step.Reset();
    return passed;
}

float CXPBarProgress::Fill() const {
    // At the target level 99 of 100 shows as 0.98, not as full.
    float cap = currentLevel == targetLevel && currentLevel != maxLevel ? 0.98f : 1.0f;
    int needed = need(currentLevel);
    if (needed == 0)
        return cap;
    return std::min(static_cast<float>((step.Partial() + currentExp) / needed), cap);
}

// From 40 in level 3 to 10 in level 5, with needs of 100 and 200, it is 10 - 40 + 100 + 200 = 270.
int64_t CXPBarProgress::Remaining() const {
    int64_t remaining = int64_t{targetExp} - currentExp;
    for (int level = currentLevel; level < targetLevel; ++level)
        remaining += need(level);
    return remaining;
}

}  // namespace Brinmoor
