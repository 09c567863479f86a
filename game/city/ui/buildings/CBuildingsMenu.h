/// The city's shop of buildings (city menu 4): a row of cards per tab (Basic, Economy, Support and the stash), the
/// day's offers in front of the Economy and Support rows, a badge per tab, a close button and the way to the road
/// builder. A card buys a building, which the builder then places, or places one from the stash. The HUD's buildings
/// button opens it; the go-to and the tutorial open it on a tab and make chosen cards pulse.
///
///     cityMenus.Open<SOpenBuildingsMenu>(EBuildingsMenuTab::Economy);
#pragma once

#include "engine/base/CListening.h"
#include "game/city/ui/buildings/CBuildingsMenuItem.h"
#include "game/core/base/EGameMode.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/ui/tabs/CTabMenuBase.h"
#include "platform/motion/Tween.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CBuildingBuilder;
class CBuildingsMenu;
class CGameModeManager;
class CMainMenu;
class CPlayerDataCityManager;
class CPlayerDataCurrencyManager;
class CPlayerDataProgressManager;
class CPlayerDataRefreshUserManager;
class CUiMarker;
class CUiSafeAreaPooledLayoutOffset;

/// One row's pooled list of cards.
class CBuildingsMenuPooledRect final : public CUiPooledLayout<CBuildingItemData> {
public:
    /// Every card shown plays its fade-in, in the order of the pool.
    void AnimateFadeIn();
    /// Every pool item that shows a card.
    template <class Visit>
    void ForEachShown(Visit visit) const {
        if (const std::shared_ptr<Pool>& items = GetPoolList())
            for (const std::shared_ptr<CPoolItem>& item : *items)
                if (!item->Available && item->ActualIndex != -1)
                    visit(*static_cast<CBuildingsMenuItem*>(item->PooledObject), item->ActualIndex);
    }

private:
    COMPONENT(CBuildingsMenuPooledRect, CUiPooledLayout<CBuildingItemData>)
};

class CBuildingsMenuSpecialItemsLayout;

/// The four rows, the order of their cards, their scrolling and pulses.
class CBuildingsMenuItemsLayout final : public Platform::Component {
public:
    static constexpr float ScrollSeconds = 0.2f;

    void Construct(CPlayerDataProgressManager& progressManager, CPlayerDataCityManager& city,
                   Platform::Container& container) {
        progress = &progressManager;
        cityManager = &city;
        diContainer = &container;
    }

    void Init(CBuildingsMenuSpecialItemsLayout& offers, CBuildingsMenu& menu);
    void SetActive(bool state);
    void OnTabsSwitched(int from, int to);
    void Refresh() { SetInventoryItems(); }
    void SetInventoryItems();
    Platform::RectTransform* GetFirstItem() const;
    void ScrollToStart();
    void ResetToStart();
    void SetPadding(ServerData::ECityBuildingType type, int activeOffers);
    void DOPulseBuilding(std::span<const ServerData::ECityBuildingId> ids, bool fullScroll);
    void DoPulseBuildings(std::span<const ServerData::ECityBuildingType> types);
    void DOPulseAll(bool fullScroll);
    void DOPulseAtIndex(ServerData::ECityBuildingType type, std::vector<int> indices, bool fullScroll);
    int FindFirstAvailable(ServerData::ECityBuildingType type) const;
    static ServerData::ECityBuildingType TabIndexToType(int index);

    const std::vector<CBuildingItemData>& Records(ServerData::ECityBuildingType type) const;
    CBuildingsMenuPooledRect* Pool(ServerData::ECityBuildingType type) const;
    int CurrentActiveTab() const { return currentActiveTab; }
    bool IsActive() const { return isActive; }

private:
    void SetItems();
    void ScrollTo(CBuildingsMenuPooledRect& pool, float position, Platform::Action onComplete);
    bool MenuOpen() const;
    Platform::Routine ScrollLock(int tab);

    std::vector<Platform::Ref<CBuildingsMenuPooledRect>> pools;
    Platform::OptionalRef<Platform::CanvasGroup> noBuildingsCG;
    COMPONENT(CBuildingsMenuItemsLayout, Platform::Component, pools, noBuildingsCG)

    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataCityManager* cityManager = nullptr;
    Platform::Container* diContainer = nullptr;
    CBuildingsMenuSpecialItemsLayout* specialLayout = nullptr;
    CBuildingsMenu* parentMenu = nullptr;
    std::map<ServerData::ECityBuildingType, std::vector<CBuildingItemData>> data;
    int currentActiveTab = 0;
    bool isActive = false;
    Platform::Tween scrollTween;
};

/// The day's offers in front of the Economy and Support rows, and the room that the rows leave for them.
class CBuildingsMenuSpecialItemsLayout final : public Platform::Component {
public:
    static constexpr float OfferSpacing = 405;
    static constexpr float FirstOfferX = 218.7759f;

    void Construct(CPlayerDataCityManager& city, Platform::Container& container, CHintArrowController* arrows) {
        cityManager = &city;
        diContainer = &container;
        hintArrowController = arrows;
    }

    void Init(CBuildingsMenu& menu, CBuildingsMenuItemsLayout& rows);
    void Set();
    void SetInactive();
    int ActiveOffers(ServerData::ECityBuildingType type) const;
    void HighlightHiddenOffer(int tabIndex);
    void SetSpecialOfferDividers(int economic, int support);
    /// The offer cards of Economy or Support, in use or not.
    std::vector<IDailyBuildingItem*> Offers(ServerData::ECityBuildingType type) const;

private:
    IDailyBuildingItem& Take(std::vector<IDailyBuildingItem*>& list, int index);

    Platform::Ref<CBuildingOfferEconomicItem> economicDailyOffer;
    Platform::Ref<CBuildingOfferSupportItem> supportDailyOffer;
    Platform::OptionalRef<Platform::Node> economicDivider;
    Platform::OptionalRef<Platform::Node> supportDivider;
    COMPONENT(CBuildingsMenuSpecialItemsLayout, Platform::Component, economicDailyOffer, supportDailyOffer,
              economicDivider, supportDivider)

    CPlayerDataCityManager* cityManager = nullptr;
    Platform::Container* diContainer = nullptr;
    CHintArrowController* hintArrowController = nullptr;
    CBuildingsMenu* parentMenu = nullptr;
    CBuildingsMenuItemsLayout* itemsLayout = nullptr;
    std::vector<IDailyBuildingItem*> economicDailyOffers;
    std::vector<IDailyBuildingItem*> supportDailyOffers;
    float originalEconomicDividerPosition = 0;
    float originalSupportDividerPosition = 0;
};

/// A tab's two badges: a plain number of what can still be built, and a critical one of offers still hidden (or of
/// stashed buildings not seen yet).
struct CTabMarker {
    ServerData::ECityBuildingType type{};
    Platform::Ref<Platform::Text> text;
    Platform::Ref<Platform::Node> markerHolder;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    FIELDS(type, text, markerHolder, canvasGroup)

    CUiMarker* marker = nullptr;
};

class CBuildingsMenuMarkersController final : public Platform::Component {
public:
    /// Without the HUD no critical badge shows; the plain ones still count.
    void Construct(CPlayerDataProgressManager& progressManager, CPlayerDataCityManager& city, CMainMenu* hud) {
        progress = &progressManager;
        cityManager = &city;
        mainMenu = hud;
    }
    void Set();
    void SetZeroes();
    CTabMarker* GetMarker(ServerData::ECityBuildingType type);
    int GetBuildingCount(ServerData::ECityBuildingId id) const;
    int SpecialOfferMarkerValue(ServerData::ECityBuildingType type) const;

private:
    void SetTabMarker(ServerData::ECityBuildingType type);
    void SetInventoryTabMarker();

    std::vector<CTabMarker> markerValues;
    COMPONENT(CBuildingsMenuMarkersController, Platform::Component, markerValues)

    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataCityManager* cityManager = nullptr;
    CMainMenu* mainMenu = nullptr;
};

class CBuildingsMenu final : public CTabMenuBase, public CMenuUnderlay::IUnderlayMenu {
public:
    void Construct(CPlayerDataCurrencyManager& currencies, CBuildingBuilder& builder, CPlayerDataCityManager& city,
                   CPlayerDataRefreshUserManager& refresh, CGameModeManager& modes,
                   CPlayerDataProgressManager& progressManager, CMainMenu* hud) {
        mainMenu = hud;
        playerDataCurrencyManager = &currencies;
        buildingBuilder = &builder;
        cityManager = &city;
        refreshManager = &refresh;
        gameModeManager = &modes;
        progress = &progressManager;
    }

    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(ECityMenuId::Buildings); }
    int GetPreloadLevel() const override { return 12; }
    bool CanBeClosedByEscape() const override;
    void Dispose();

    void RequestBuild(ServerData::ECityBuildingId id, const std::string& offerGuid);
    void RequestPlaceFromStash(int buildingUid);
    void PulseBuilding(ServerData::ECityBuildingId id);
    void PulseBuildings(std::vector<ServerData::ECityBuildingId> ids);
    void PulseBuildings(std::vector<ServerData::ECityBuildingType> types);
    void HighlightHiddenOffer(int tabIndex);
    void ScrollToStart();
    Platform::RectTransform* GetFirstItem() const;
    void Refresh();
    void OpenBuildRoadsMenu();
    Platform::Node* BuildRoadButtonTrans() const;

    CBuildingsMenuItemsLayout& Layout() const { return *layout; }
    CBuildingsMenuSpecialItemsLayout& SpecialLayout() const { return *specialLayout; }
    CBuildingsMenuMarkersController& Markers() const { return *markersController; }
    CPlayerDataCityManager& CityManager() const { return *cityManager; }

protected:
    void MenuOpenStart() override;
    void MenuOpenEnd() override;
    void MenuCloseStart() override;
    void MenuCloseEnd() override;
    void OnTabsSwitched(int from, int to) override;
    void OnDestroy() override;

private:
    void RegisterCallbacks();
    void UnregisterCallbacks();
    void OnGameModeChanged(EGameMode mode);
    /// The day's new offers.
    void OnDayRefreshDone() { Refresh(); }
    void OnSafeAreaChanged();

    Platform::Ref<Platform::Button> closeButton;
    Platform::Ref<Platform::Button> buildRoadsButton;
    Platform::Ref<CBuildingsMenuItemsLayout> layout;
    Platform::Ref<CBuildingsMenuSpecialItemsLayout> specialLayout;
    Platform::Ref<CBuildingsMenuMarkersController> markersController;
    COMPONENT(CBuildingsMenu, CTabMenuBase, closeButton, buildRoadsButton, layout, specialLayout, markersController)

    CMenuManagerCity* menuManagerCity = nullptr;
    CMainMenu* mainMenu = nullptr;
    CPlayerDataCurrencyManager* playerDataCurrencyManager = nullptr;
    CBuildingBuilder* buildingBuilder = nullptr;
    CPlayerDataCityManager* cityManager = nullptr;
    CPlayerDataRefreshUserManager* refreshManager = nullptr;
    CGameModeManager* gameModeManager = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    std::vector<CUiSafeAreaPooledLayoutOffset*> safeAreas;
    std::vector<ServerData::ECityBuildingId> buildingsToPulse;
    bool pulseBuilding = false;
    std::vector<ServerData::ECityBuildingType> buildingTypesToPulse;
    bool pulseBuildings = false;
    OrvelEngine::CListening callbacks;
    OrvelEngine::CListening modeListening;
    bool callbacksRegistered = false;
    /// The first card asked for closes the menu; its close waits for build mode's menu to open, and a second tap in
    /// those frames (a double tap) would ask for a second building while the first is held.
    bool buildAskedFor = false;
};

}  // namespace Brinmoor
