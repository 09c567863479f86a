/// The shop's daily deals tab: the day's deals that the server made, in one sideways row that starts with the free
/// card, and the time left until the next day brings new ones. While the new day's deals load the cards stay out of
/// sight, and they show the new deals as soon as they are there.
#pragma once

#include "engine/base/CListening.h"
#include "game/ui/tabs/CTabMenuBase.h"
#include "serverdata/config/ids/Offers.h"

#include <vector>

namespace Platform {
class CanvasGroup;
class ScrollView;
}  // namespace Platform

namespace Brinmoor {

class CPlayerDataDailyDealsManager;
class CPlayerDataRefreshUserManager;
class CServerHits;
class CShopMenu;
class CShopMenuDailyDealFreeItem;
class CShopMenuDailyDealItem;
class CUiCountdown;
class ISceneLoader;
enum class EGameMode : int32_t;

class CShopMenuDailyDealsContent final : public CTabContent {
public:
    void Construct(CPlayerDataDailyDealsManager& dailyDealsManager, CPlayerDataRefreshUserManager& refreshManager,
                   CServerHits& serverHits, ISceneLoader* sceneLoader);
    void Init(CTabMenuBase& menu) override;
    void SetActive(bool state) override;
    void Dispose();

    /// The free card and, unless only it is asked for, every deal, each with a hint arrow at its button; at the end
    /// of the shop's opening when it is still opening.
    void PulseDailyDeals(bool pulseOnlyFreeDailyDeal);
    /// Scrolls to the first card whose deal is of `deal` and points at it.
    void PulseDailyDeal(ServerData::EDailyDealType dealType);

    CShopMenuDailyDealFreeItem& FreeItem() const { return *freeItem; }
    /// In the row's order.
    std::vector<CShopMenuDailyDealItem*> Items() const;

private:
    void OnDestroy() override;
    void SetContentSize();
    void SetItemsActive(bool state);
    void Refresh();
    void ApplyOverlay();
    void OnNewDataLoadStart();
    void OnNewDataLoaded();
    void OnLoadingDone(EGameMode mode);
    void OnAdFinished();
    /// Runs now when the shop is open, else when its opening ends.
    bool WaitForOpening(std::function<void()> action);

    Platform::Ref<CUiCountdown> countdown;
    Platform::Ref<CShopMenuDailyDealFreeItem> freeItem;
    std::vector<Platform::Ref<CShopMenuDailyDealItem>> items;
    Platform::Ref<Platform::CanvasGroup> productsCG;
    Platform::Ref<Platform::ScrollView> scrollRect;
    /// Between the cards, and before the first and after the last.
    float spacing = 10;
    COMPONENT(CShopMenuDailyDealsContent, CTabContent, countdown, freeItem, items, productsCG, scrollRect, spacing)

    CPlayerDataDailyDealsManager* dailyDeals = nullptr;
    CPlayerDataRefreshUserManager* refresh = nullptr;
    CServerHits* hits = nullptr;
    ISceneLoader* scenes = nullptr;
    CShopMenu* shop = nullptr;
    OrvelEngine::CListening syncing;
    bool refreshInProgress = false;
    bool disposed = false;
};

}  // namespace Brinmoor
