/// The numbers behind the XP bar: the level and experience it shows, where it is counting to, and how full it looks.
/// The bar's component drives it frame by frame; here is only the arithmetic, so it is tested without a window.
#pragma once

#include "game/ui/hud/CHudCounterStep.h"

#include <functional>
#include <vector>

namespace Brinmoor {

class CXPBarProgress {
public:
    /// The highest level; the bar never counts past it.
    static constexpr int maxLevel = 399;

    /// `need(level)` is the experience that fills `level`.
    explicit CXPBarProgress(std::function<int(int level)> need) : need(std::move(need)) {}

    /// Shows `level` and `xp` at once, with nothing to count.
    void Start(int level, int xp);
    /// Raises the target by `xp`, level by level; less than one unit is nothing.
    void Raise(int xp);
    /// One frame of the count-up, `timeLeft` seconds before its deadline. Says whether the shown level went up.
    bool Advance(double frameTime, double timeLeft);
    /// Shows the target at once. Gives the levels passed on the way that no `Advance` showed, lowest first, so that
    /// their level-up menus are still asked for.
    std::vector<int> Finish();

    bool Counting() const { return currentLevel != targetLevel || currentExp != targetExp; }
    /// The bar's fill, 0 to 1. Below the top level it looks full only while crossing into a new level.
    float Fill() const;

    int CurrentLevel() const { return currentLevel; }
    int CurrentExp() const { return currentExp; }
    int TargetLevel() const { return targetLevel; }
    int TargetExp() const { return targetExp; }
    int Need() const { return need(currentLevel); }

private:
    /// Experience from the shown point to the target, across the levels between.
    int64_t Remaining() const;

    std::function<int(int)> need;
    int currentLevel = 0;
    int currentExp = 0;
    int targetLevel = 0;
    int targetExp = 0;
    CHudCounterStep step;
};

}  // namespace Brinmoor
