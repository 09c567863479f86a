/// The level-up locker as the XP bar sees it: it opens the level-up menu of a level, or, while it is locked, only
/// notes the level for later. The global menu manager's locker implements it; the bar takes it in `Construct`.
#pragma once

#include <functional>

namespace Brinmoor {

class ILevelUpMenus {
public:
    virtual ~ILevelUpMenus() = default;
    /// `onMenuOpen`, which may be empty, is called once the menu is on screen.
    virtual void TryOpenLevelUpMenu(int level, std::function<void()> onMenuOpen) = 0;
    /// False while a level-up menu is open and not yet claimed.
    virtual bool LevelSeen() const = 0;
};

}  // namespace Brinmoor
