/*
 * Opens the level-up menu, or holds it back while any lock flag is set. TryOpenLevelUpMenu
 * remembers the level and, under a lock, the callback; Unlock tries again once the flags are
 * empty. The claim callback given to the menu resets levelToOpen to -1, which ends the cycle.
 */
#include "game/ui/menus/CLevelUpLocker.h"

#include "game/core/base/CObjectList.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/menus/CNewLevelMenu.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CLevelUpLocker)

SCENE_OBJECT(Base, CLevelUpLocker);

void CLevelUpLocker::Construct(CMenuManagerGlobal& menus, CPlayerDataProgressManager& progressManager) {
    Init(menus, progressManager);
}

void CLevelUpLocker::Init(OrvelEngine::CMenuManagerBase& menus, CPlayerDataProgressManager& progressManager) {
    menuManager = &menus;
    progress = &progressManager;
}

CNewLevelMenu* CLevelUpLocker::GetLevelUpMenu(int level) const {
    const EGlobalMenuId id = CNewLevelMenu::GetUnlocksForLevel(level).empty() ? EGlobalMenuId::NewLevelWithoutUnlocks
                                                                              : EGlobalMenuId::NewLevel;
    return menuManager->GetMenu<CNewLevelMenu>(int(id));
}

void CLevelUpLocker::TryOpenLevelUpMenu(int level, std::function<void()> menuOpened) {
    if (progress->LastSeenLevel() == progress->Level()) {
        // The callback leaves the member before it runs, so a nested call cannot run it twice.
        if (const std::function<void()> stored = std::exchange(onMenuOpen, nullptr))
            stored();
        return;
    }
    // Stored before the lock check, because Unlock reads the level from here.
    levelToOpen = level;
    if (flags != ELocker::None) {
        onMenuOpen = std::move(menuOpened);
        return;
    }
    CNewLevelMenu* const menu = GetLevelUpMenu(level);
    if (!menu) {
        Platform::Log::Error("CLevelUpLocker: there is no level-up menu for level {}", level);
        return;
    }
    levelSeen = false;
    currentMenu = menu;
    menu->Set(levelToOpen, Platform::Action(this, [this] {
                  levelSeen = true;
                  levelToOpen = -1;
              }));
    if (menuOpened)
        menuOpened();
    onMenuOpen = nullptr;
}

void CLevelUpLocker::Lock(ELocker locker) {
    if ((flags & locker) == locker)
        Platform::Log::Warning("{} already locks level up menu", locker);
    // Flags are not counted: a locker that locks twice is released by one Unlock.
    flags |= locker;
    if (levelToOpen != -1 && !levelSeen && currentMenu)
        menuManager->CloseMenu(currentMenu->GetMenuId());
}

void CLevelUpLocker::Unlock(ELocker locker) {
    if ((flags & locker) != locker) {
        Platform::Log::Warning("{} does not lock level up menu", locker);
        return;
    }
    flags &= ~locker;
    // With ContractIntro (1) and NewMaterial (2) both set the flags are 3; releasing ContractIntro
    // leaves 2 and opens nothing, releasing NewMaterial gives 0 and opens the waiting menu.
    if (flags == ELocker::None && (!levelSeen || levelToOpen != -1))
        TryOpenLevelUpMenu(levelToOpen, std::exchange(onMenuOpen, nullptr));
}

}  // namespace Brinmoor
