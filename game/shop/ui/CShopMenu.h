/// The shop: one global menu of five tabs (best offer, daily deals, vehicles, dollars and coins, dispatchers) that
/// opens on the tab that suits the player, keeps the go-to requests that arrive while it opens for the end of its
/// opening, and offers the entry points with which the go-to requests and the HUD point the player at something in
/// it. All of its tabs are built. While a crate that it sold opens, it stays open out of sight, and shows again when
/// the player comes back.
#pragma once

#include "engine/base/CEvent.h"
#include "engine/base/CListening.h"
#include "game/core/model/CGoToData.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/ui/tabs/CLockedTabButton.h"
#include "serverdata/config/ids/Currencies.h"
#include "serverdata/config/ids/CustomPlayerData.h"
#include "serverdata/config/ids/Dispatchers.h"
#include "serverdata/config/ids/Offers.h"
#include "serverdata/config/ids/Products.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {
class Button;
class Image;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CGameModeManager;
class CGoToController;
class CMenuManagerGlobal;
class CPlayerDataCurrencyManager;
class CPlayerDataProgressManager;
class CPlayerDataPurchasesManager;
class CPlayerDataStoreManager;
class CShopMenuCurrencyContent;
class CShopMenuDailyDealsContent;
class CShopMenuDispatchersContent;
class CShopMenuMarkersController;
class CShopMenuSpecialOffersContent;
class CShopMenuVehiclesContent;
class ISceneLoader;

/// A tab's button: locked below the tab's opening level, which its padlock names.
class CShopTabButton final : public CLockedTabButton {
public:
    /// The level from which `tab` opens; 0 for one that is always open.
    static int UnlockLevel(EShopMenuTab tab);

    /// The active tab keeps its place in the row of tabs, which lines them up side by side.
    void SetState(ETabMenuState state) override;
    EShopMenuTab Tab() const { return tab; }

protected:
    int TabUnlockLevel() const override { return UnlockLevel(tab); }
    ServerData::ECustomPlayerData TabUnlockSeenFlag() const override;
    std::string_view LockedTextKey() const override { return "ShopMenu.TabLocked"; }

private:
    EShopMenuTab tab = EShopMenuTab::None;
    COMPONENT(CShopTabButton, CLockedTabButton, tab)
};

class CShopMenu final : public CTabMenuBase, public CMenuUnderlay::IUnderlayMenu {
public:
    void Construct(CPlayerDataProgressManager& progressManager, CGameModeManager& gameModeManager,
                   CGoToController& goToController, CMenuManagerGlobal& menuManagerGlobal,
                   CPlayerDataPurchasesManager* purchasesManager = nullptr, ISceneLoader* sceneLoader = nullptr,
                   CPlayerDataStoreManager* storeManager = nullptr,
                   CPlayerDataCurrencyManager* currencyManager = nullptr);

    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(EGlobalMenuId::Shop); }
    /// Made with the global menus, so that go-to requests for the shop find their handler from the start.
    int GetPreloadLevel() const override { return AlwaysPreloadMenu; }
    bool CanBeClosedByEscape() const override;

    /// Best offer, else daily deals, else vehicles, by which of them the player's level has opened.
    EShopMenuTab GetAppropriateDefaultTab() const;

    /// Switches to the dispatchers and pulses the cards that sell `dispatchers`: at once when the shop is open,
    /// else at the end of its opening.
    void PulseDispatchers(std::vector<ServerData::EDispatcher> dispatchers);
    /// Switches to the dollars-and-coins tab and scrolls to the packs that sell `currency`: at once when the shop is
    /// open, else at the end of its opening.
    void ScrollToCurrency(ServerData::ECurrency currency);
    /// Pulses the packs of soft currency on the dollars-and-coins tab.
    void PulseSoftCurrency();
    // The vehicles tab: each switches to it and points at some of its crates, at once or at the end of the opening.
    void PulseKeyButtons(ServerData::ECurrency keyType);
    void PulseScrewsBoxes(bool freeBoxOnly, bool hcBoxOnly);
    void PulseSpecialBox();
    void PulseVehicleBoxes(bool ignoreAdvancedVehicleBox, bool ignorePremium);
    /// The daily deals tab: the free deal, or all of them, or the first card of a kind of deal, each pulsing with a
    /// hint arrow, at once or at the end of the opening.
    void PulseDailyDeals(bool pulseOnlyFreeDailyDeal);
    void PulseDailyDeal(ServerData::EDailyDealType dealType);
    /// The best-offer tab: each switches to it and, at once or at the end of the opening, scrolls to the card that
    /// sells `productId`, or to the first offer still under its cover, and points at it.
    void PulseSpecialOfferPack(ServerData::EProductId productId);
    void MoveToHiddenOffer();
    /// Runs `action` now when the shop is open, else when its opening ends.
    void RunWhenOpened(std::function<void()> action);

    CShopMenuCurrencyContent* CurrencyContent() const;
    CShopMenuDispatchersContent* DispatchersContent() const;
    CShopMenuDailyDealsContent* DailyDealsContent() const;
    CShopMenuSpecialOffersContent* SpecialOffersContent() const;
    CShopMenuVehiclesContent* VehiclesContent() const;

    /// Raised at every end of opening.
    OrvelEngine::CEvent<> OnMenuOpenEnd;

protected:
    void MenuOpenStart() override;
    void MenuOpenEnd() override;
    void MenuCloseEnd() override;

private:
    /// The tab buttons' padlocks follow the level while the shop is open.
    void SetTabAnimations(bool state);
    /// The designers' figures of the player's purchases, when the debug configuration asks for them.
    void RefreshStatistics();
    void OnDisable() override;
    void OnDestroy() override;
    /// Out of sight while a crate opens, back for any other mode.
    void OnLoadingStart(EGameMode mode);
    /// Switches to the vehicles tab and hands `pulse` its content.
    void OnVehiclesTab(std::function<void(CShopMenuVehiclesContent&)> pulse);

    Platform::Ref<Platform::Button> closeButton;
    Platform::OptionalRef<CShopMenuMarkersController> markersController;
    Platform::OptionalRef<Platform::Text> purchasesDebugText;
    COMPONENT(CShopMenu, CTabMenuBase, closeButton, markersController, purchasesDebugText)

    CPlayerDataProgressManager* progress = nullptr;
    CGameModeManager* modes = nullptr;
    CGoToController* goTo = nullptr;
    CMenuManagerGlobal* menus = nullptr;
    CPlayerDataPurchasesManager* playerDataPurchasesManager = nullptr;
    ISceneLoader* scenes = nullptr;
    /// Switched off while a crate opens, to be switched on again as the player comes back.
    bool hiddenForCrate = false;
    CPlayerDataStoreManager* store = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    /// On from the menu's making until it is first switched off.
    OrvelEngine::CListening followingPurchases;
    /// What waits for the end of the opening, in the order it came.
    std::vector<std::function<void()>> onOpenActions;
};

}  // namespace Brinmoor
