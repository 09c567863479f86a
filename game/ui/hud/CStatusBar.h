/// The HUD's top bar: the XP bar, the currency counters and the keys. It starts each of them on the player data, and
/// shows the gold keys only from the level at which they are first offered.
#pragma once

#include "platform/scene/Component.h"

namespace Platform {
class RectTransform;
}

namespace Brinmoor {

class CCurrencyDisplay;
class CMainMenu;
class CPlayerDataCurrencyManager;
class CPlayerDataProgressManager;
class CWarehouseHUD;
class CXPBar;
class ILevelUpMenus;
class IMainMenuButton;

class CStatusBar final : public Platform::Component {
public:
    /// The last seen level from which the gold keys' counter shows.
    static constexpr int goldKeysFromLevel = 18;

    void Construct(CMainMenu& mainMenu, CPlayerDataCurrencyManager& currencyManager,
                   CPlayerDataProgressManager& progressManager);
    /// The main menu calls it.
    void Init();

    CXPBar& XPBar() const { return *xpBar; }
    CCurrencyDisplay& SoftCurrencyDisplay() const { return *softCurrencyDisplay; }
    CWarehouseHUD& WarehouseHUD() const { return *warehouseHUD; }
    /// Where the tutorials and the rewards aim: the keys' counter, the shop's button (null before the shop is on the
    /// HUD) and the warehouse's widget.
    Platform::RectTransform& SilverKeysButtonTransform() const;
    Platform::RectTransform* ShopButtonTransform() const;
    Platform::RectTransform& WarehouseButton() const;

private:
    void ApplySeenLevel(int level);

    Platform::Ref<CWarehouseHUD> warehouseHUD;
    Platform::Ref<CXPBar> xpBar;
    Platform::Ref<CCurrencyDisplay> softCurrencyDisplay;
    Platform::Ref<CCurrencyDisplay> hardCurrencyDisplay;
    Platform::Ref<CCurrencyDisplay> keysDisplay;
    Platform::Ref<CCurrencyDisplay> goldKeysDisplay;
    /// The gate through which the XP bar opens the level-up menus.
    Platform::Ref<ILevelUpMenus> levelUpMenus;
    /// The shop's button beside the currencies; it comes with the shop.
    Platform::OptionalRef<IMainMenuButton> shopButton;
    COMPONENT(CStatusBar, Component, warehouseHUD, xpBar, softCurrencyDisplay, hardCurrencyDisplay, keysDisplay,
              goldKeysDisplay, levelUpMenus, shopButton)

    CMainMenu* main = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
};

}  // namespace Brinmoor
