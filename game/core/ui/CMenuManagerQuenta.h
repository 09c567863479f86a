/// The base of the game's menu managers. On top of the engine's manager it makes menus through the container, so that
/// each gets its collaborators; makes them ahead of use, one a frame, from the player level each asks for; freezes the
/// 3D view while a full-screen menu is open and hides the name tags while a menu asks for it; and registers with the
/// global manager, the toasts and the start-up pop-ups.
///
/// The managers of the modes count the global manager's menus as their own (`GetOtherMenuManagers`), so that the
/// mode whose view is shown decides about the freeze.
#pragma once

#include "engine/ui/CMenuManagerBase.h"
#include "game/core/resources/CResourceIds.h"
#include "game/core/scene/CMenuStartupQueue.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "platform/scene/Container.h"

#include <set>
#include <vector>

namespace Brinmoor {

class CCameraController;
class CGameModeManager;
class CMenuManagerGlobal;
class CMenuStartupQueue;
class CMenuUnderlay;
class CPlayerDataLiveEventsManager;
class CPlayerDataProgressManager;
class IEscapeHandler;
class IEscapeHandlers;
class IMenuManagerRegistry;
class INameTagsVisibility;
class ISceneLoader;

class CMenuManagerQuenta : public OrvelEngine::CMenuManagerBase,
                           public IStartupQueueMenus,
                           public Platform::IInitializable,
                           public Platform::IDisposable {
public:
    void Construct(CCameraController* cameraController, CGameModeManager& gameModeManager,
                   Platform::Container& container, std::vector<IMenuManagerRegistry*> registries,
                   INameTagsVisibility* nameTags, CMenuManagerGlobal& globalManager,
                   CPlayerDataProgressManager& progress, CPlayerDataLiveEventsManager& liveEvents, ISceneLoader& scenes,
                   CMenuUnderlay* underlay, IEscapeHandlers* escapeHandlers, CMenuStartupQueue* startupQueue);

    void Init() override;
    void Initialize() override;
    void Dispose() override;
    /// The mode flags of the manager's mode.
    virtual EGameMode GetParentGameMode() const = 0;
    bool IsAnyFullscreenMenuOpened() const override { return IsActive(); }

    /// Opening, open or about to open, here and in the other managers; a queued menu that does not exist yet is made.
    const std::vector<CMenuQuentaBase*>& GetActiveMenus();
    const std::vector<CMenuQuentaBase*>& GetClosingMenus();
    /// Whether a menu covers the world: the world's material menu alone does not.
    bool IsAnyMenuOpened();
    /// Whether clicks on the world must wait.
    bool IsPointerInteractionBlocked();
    /// The mode of these menus is the one shown; true without a mode manager.
    bool IsParentGameModeActive() const;
    /// Makes the menus that are due at this level, one a frame; only while the manager's node is active.
    void InstantiateMenusForLevels(int playerLevel);
    /// What the manager makes its menus through; an opener may look up what it needs there.
    Platform::Container* DiContainer() const { return diContainer; }

    /// The shared open of the managers that take the back key: makes this manager the back key's handler, runs the
    /// caller's set-up and tells the underlay, before the opening starts.
    void OnMenuCloseStart(OrvelEngine::CMenuBase& menu) override;
    /// The one veil of the game's menus, wherever it stands now: behind the last menu that it served, which may lie in
    /// another mode's menus. Null where no veil is bound.
    CMenuUnderlay* Underlay() const { return menuUnderlay; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OpenAnyMenu(int id, Platform::Callback<OrvelEngine::CMenuBase&> onSuccess, Platform::Action onFail,
                     bool closeCurrent, std::optional<int> strategy) override;
    std::unique_ptr<OrvelEngine::IMenuInstantiator> GetInstantiator() override;
    /// The managers whose menus count as this one's.
    virtual std::vector<CMenuManagerQuenta*> GetOtherMenuManagers() const = 0;
    /// The handler that the shared open activates; null for a manager that does not take the back key.
    virtual IEscapeHandler* EscapeHandler() { return nullptr; }
    /// Null where nothing takes the back key.
    IEscapeHandlers* EscapeController() const { return escapeController; }

    CGameModeManager& GameModeManager() const { return *gameModeManager; }
    CMenuManagerGlobal& GlobalManager() const { return *menuManagerGlobal; }
    CPlayerDataProgressManager& ProgressManager() const { return *progressManager; }

private:
    bool ShouldUpdateRenderer() const;
    void OnAnMenuOpenStart(OrvelEngine::CMenuBase& menu);
    void OnAnyMenuCloseStart(OrvelEngine::CMenuBase& menu);
    void OnOnMenuClosedCallback(OrvelEngine::CMenuBase& menu);
    void OnGameModeChanged(EGameMode mode);
    void OnLevelChanged(int level);
    void UpdateView();
    void UpdateFreezeRenderer();
    void UpdateNameTags();
    bool ShouldFreezeRenderer();
    bool ShouldHideNameTags();
    const std::vector<CMenuQuentaBase*>& CollectAll(bool opening, std::vector<CMenuQuentaBase*>& into);
    static void CollectMenus(CMenuManagerQuenta& manager, bool opening, std::vector<CMenuQuentaBase*>& into);
    Platform::Routine PreloadMenus(int playerLevel);
    bool IsDue(const CMenuQuentaBase& menu, int playerLevel) const;
    static bool IsMaterialMenu(const CMenuQuentaBase& menu);
    static bool IsFollowVehicleMenu(const CMenuQuentaBase& menu);

    COMPONENT(CMenuManagerQuenta, OrvelEngine::CMenuManagerBase)

    std::vector<Platform::Ref<CMenuManagerQuenta>> otherManagers;
    CCameraController* postProcessController = nullptr;
    Platform::Ref<CGameModeManager> gameModeManager;
    Platform::Container* diContainer = nullptr;
    std::vector<IMenuManagerRegistry*> menuManagerRegistries;
    INameTagsVisibility* nameTagManagerGlobal = nullptr;
    Platform::Ref<CMenuManagerGlobal> menuManagerGlobal;
    CPlayerDataLiveEventsManager* liveEventsManager = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    ISceneLoader* sceneLoader = nullptr;
    CMenuUnderlay* menuUnderlay = nullptr;
    IEscapeHandlers* escapeController = nullptr;
    /// Null where no start-up pop-ups run.
    Platform::Ref<CMenuStartupQueue> menuStartupQueue;
    bool disposed = false;
    const std::set<EGameMode> gameModesWithAllowedFreezeRenderer{EGameMode::City, EGameMode::World};
    std::vector<CMenuQuentaBase*> activeMenus;
    std::vector<CMenuQuentaBase*> closingMenus;
};

}  // namespace Brinmoor
