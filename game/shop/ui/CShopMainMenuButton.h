/// The shop's button on the HUD, beside the currencies: it opens the shop on the shop's own choice of tab, and its
/// badge counts the daily deals, crates and special offers that wait for the player once the tutorial has passed
/// the first train.
#pragma once

#include "engine/base/CListening.h"
#include "game/ui/hud/CMainMenu.h"
#include "platform/scene/Component.h"

namespace Platform {
class Button;
}

namespace OrvelEngine {
class CMultiImageBase;
}

namespace Brinmoor {

class CMenuManagerGlobal;
class CPlayerDataCurrencyManager;
class CPlayerDataDailyDealsManager;
class CPlayerDataProgressManager;
class CPlayerDataRefreshUserManager;
class CPlayerDataStoreManager;
class CUiMarker;

class CShopMainMenuButton final : public Platform::Component, public IMainMenuButton {
public:
    void Construct(CMenuManagerGlobal& menuManager, CMainMenu& hud, CPlayerDataProgressManager& progressManager,
                   CPlayerDataDailyDealsManager& dailyDealsManager, CPlayerDataStoreManager& storeManager,
                   CPlayerDataRefreshUserManager& refreshManager, CPlayerDataCurrencyManager& currencyManager);
    void Init() override;
    void Dispose() override;

    /// What the badge counts; 0 before the tutorial's first train is claimed.
    int MarkerValue() const;

private:
    void OnDestroy() override { Dispose(); }
    void Refresh();
    void OnClick();

    Platform::OptionalRef<OrvelEngine::CMultiImageBase> icon;
    Platform::OptionalRef<Platform::Node> markerHolder;
    COMPONENT(CShopMainMenuButton, Platform::Component, icon, markerHolder)

    CMenuManagerGlobal* menus = nullptr;
    CMainMenu* mainMenu = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataDailyDealsManager* dailyDeals = nullptr;
    CPlayerDataStoreManager* store = nullptr;
    CPlayerDataRefreshUserManager* refresh = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    Platform::Button* btn = nullptr;
    CUiMarker* marker = nullptr;
    OrvelEngine::CListening listening;
};

}  // namespace Brinmoor
