/// The gate through which the level-up menu opens. A full-screen sequence (a story contract's camera intro, the
/// new-material pop-up) locks it while it runs; a level reached meanwhile waits, and its menu opens when the last lock
/// is released. A lock that comes while a menu waits for its claim closes that menu, so that it opens again later.
#pragma once

#include "game/ui/hud/ILevelUpMenus.h"
#include "platform/base/Enum.h"
#include "platform/scene/Component.h"

namespace OrvelEngine {
class CMenuManagerBase;
}

namespace Brinmoor {

class CMenuManagerGlobal;
class CNewLevelMenu;
class CPlayerDataProgressManager;

FLAGS_ENUM(ELocker, None = 0, ContractIntro = 1, NewMaterial = 2, All = -1);

class CLevelUpLocker final : public Platform::Component, public ILevelUpMenus {
public:
    void Construct(CMenuManagerGlobal& menus, CPlayerDataProgressManager& progressManager);
    /// The manager that holds the two level-up menus.
    void Init(OrvelEngine::CMenuManagerBase& menus, CPlayerDataProgressManager& progressManager);

    void TryOpenLevelUpMenu(int level, std::function<void()> onMenuOpen) override;
    bool LevelSeen() const override { return levelSeen; }
    void Lock(ELocker locker);
    void Unlock(ELocker locker);

    /// The menu for a level: the one with the list of unlocks when the level unlocks anything.
    CNewLevelMenu* GetLevelUpMenu(int level) const;

private:
    COMPONENT(CLevelUpLocker, Component)

    ELocker flags = ELocker::None;
    OrvelEngine::CMenuManagerBase* menuManager = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    int levelToOpen = -1;
    Platform::Ref<CNewLevelMenu> currentMenu;
    std::function<void()> onMenuOpen;
    bool levelSeen = true;
};

}  // namespace Brinmoor
