/// The badges inside the shop, on its tab buttons, while the shop is open: daily deals and crates that wait, key
/// boxes that the player's keys pay for, a permanent dispatcher whose level the player has reached, and the special
/// offers. Outside the opening-to-closing span it listens to nothing and shows nothing.
#pragma once

#include "engine/base/CListening.h"
#include "platform/scene/Component.h"

namespace Brinmoor {

class CMainMenu;
class CPlayerDataCurrencyManager;
class CPlayerDataDailyDealsManager;
class CPlayerDataDispatchersManager;
class CPlayerDataProgressManager;
class CPlayerDataRefreshUserManager;
class CPlayerDataStoreManager;
class CUiMarker;

class CShopMenuMarkersController final : public Platform::Component {
public:
    void Construct(CMainMenu* hud, CPlayerDataStoreManager& storeManager,
                   CPlayerDataDailyDealsManager& dailyDealsManager, CPlayerDataProgressManager& progressManager,
                   CPlayerDataCurrencyManager& currencyManager, CPlayerDataDispatchersManager& dispatchersManager,
                   CPlayerDataRefreshUserManager* refreshManager = nullptr);
    /// Subscribes while the shop is open and shows the badges; unsubscribes and hides them when it closes.
    void SetActive(bool state);
    /// Sets every badge anew; all read 0 when `state` is false.
    void SetMarkers(bool state);

    // What each badge reads while the shop is open.
    int DailyDealsValue() const;
    int BoxValue() const;
    /// How many of the key boxes the keys in hand pay for; 0 before the tutorial's first train is claimed.
    int BoxInfoValue() const;
    /// 1 when the next permanent dispatcher for sale is one that the player's level allows.
    int DispatcherValue() const;
    int SpecialOffersValue() const;

private:
    void OnDestroy() override;
    void Refresh() { SetMarkers(true); }
    bool PastFirstTrain() const;

    Platform::OptionalRef<Platform::Node> dailyDealsMarkerHolder;
    Platform::OptionalRef<Platform::Node> boxMarkerHolder;
    Platform::OptionalRef<Platform::Node> boxInfoMarkerHolder;
    Platform::OptionalRef<Platform::Node> dispatcherMarkerHolder;
    Platform::OptionalRef<Platform::Node> specialOffersMarkerHolder;
    COMPONENT(CShopMenuMarkersController, Platform::Component, dailyDealsMarkerHolder, boxMarkerHolder,
              boxInfoMarkerHolder, dispatcherMarkerHolder, specialOffersMarkerHolder)

    CMainMenu* mainMenu = nullptr;
    CPlayerDataStoreManager* store = nullptr;
    CPlayerDataDailyDealsManager* dailyDeals = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CPlayerDataDispatchersManager* dispatchers = nullptr;
    CPlayerDataRefreshUserManager* refresh = nullptr;
    CUiMarker* dailyDealsMarker = nullptr;
    CUiMarker* boxMarker = nullptr;
    CUiMarker* boxInfoMarker = nullptr;
    CUiMarker* dispatcherMarker = nullptr;
    CUiMarker* specialOffersMarker = nullptr;
    bool active = false;
    OrvelEngine::CListening listening;
};

}  // namespace Brinmoor
