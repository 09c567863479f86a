/// The base of every game menu: the engine's menu with the game's rules added. A full-screen menu freezes the 3D view
/// behind it and hides the name tags while it is open; a menu may close on a click behind its content; and a menu may
/// ask to be made ahead of use from a player level on.
///
///     class CShopMenu : public CMenuQuentaBase {
///     public:
///         int GetMenuId() const override { return int(EGlobalMenuId::Shop); }
///         int GetPreloadLevel() const override { return AlwaysPreloadMenu; }
///         COMPONENT(CShopMenu, CMenuQuentaBase)
///     };
#pragma once

#include "engine/ui/CMenuBase.h"
#include "game/core/ui/CMenuIds.h"

#include <string>

namespace Brinmoor {

class ILoadingScreen;

class CMenuQuentaBase : public OrvelEngine::CMenuBase, public OrvelEngine::IMenuPartAutoEnable {
public:
    static constexpr int NeverPreloadMenu = -1;
    static constexpr int AlwaysPreloadMenu = 0;

    void Construct(ILoadingScreen* screen) { loadingScreen = screen; }

    /// Game menus are made on first use or by preloading, never when their manager starts.
    bool LazyInitialization() const final { return true; }
    bool ShouldFreezeRenderer() const { return shouldFreezeRenderer; }
    /// A full-screen menu always hides them.
    bool ShouldHideNameTags() const { return shouldFreezeRenderer || shouldHideNameTags; }

    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    /// Never while the loading screen shows, nor while the menu's node is inactive.
    bool CanBeClosedByEscape() const override;
    /// The player level from which the menu is made ahead of use; `NeverPreloadMenu` or `AlwaysPreloadMenu`.
    virtual int GetPreloadLevel() const { return NeverPreloadMenu; }

    template <class T>
    static bool IsMenu(const OrvelEngine::CMenuBase* menu) {
        return dynamic_cast<const T*>(menu) != nullptr;
    }
    std::string GetMenuScreenName() const;

protected:
    void MenuOpenStart() override;
    void OnDestroy() override;

private:
    void TryCreateBgClickOverlay();
    void OnBackgroundClick();

    bool shouldFreezeRenderer = false;
    bool shouldHideNameTags = false;
    bool closeMenuOnBackgroundClick = false;
    COMPONENT(CMenuQuentaBase, OrvelEngine::CMenuBase, shouldFreezeRenderer, shouldHideNameTags,
              closeMenuOnBackgroundClick)

    Platform::Ref<Platform::Button> bgClickButton;
    ILoadingScreen* loadingScreen = nullptr;
};

}  // namespace Brinmoor
