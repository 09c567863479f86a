/// The shop's best-offer tab: the player's special offers as cards side by side in one sideways strip. It makes the
/// cards from its fixed list of card templates as their offers come, orders them by the server's sorting order, lays
/// them out, tells each card when it enters or leaves the visible window, fades them in as the tab opens, scrolls to
/// a given offer or to the first one still under its reveal cover, counts down to the day's refresh, and hides the
/// strip while new player data loads.
#pragma once

#include "engine/base/CListening.h"
#include "game/ui/tabs/CTabMenuBase.h"
#include "platform/motion/Tween.h"
#include "serverdata/config/ids/Products.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform {
class CanvasGroup;
class Container;
class RectTransform;
class ScrollView;
}  // namespace Platform

namespace Brinmoor {

class CHintArrowController;
class CPlayerDataProgressManager;
class CPlayerDataRefreshUserManager;
class CPlayerDataStoreManager;
class CServerHits;
class CShopMenuSpecialOfferItemBase;
class CUiCountdown;
class CUiSafeArea;
class ISceneLoader;
enum class EGameMode : int32_t;

class CShopMenuSpecialOffersContent final : public CTabContent {
public:
    /// One slot per card template. Going over it visits the cards that exist by the current sorting order of their
    /// offers, those without an offer record last; it sorts again at every pass, so the order follows the store.
    class CVariableOrderList {
    public:
        explicit CVariableOrderList(size_t slots) : array(slots, nullptr), sortedArray(slots, nullptr) {}
        size_t Length() const { return array.size(); }
        CShopMenuSpecialOfferItemBase*& operator[](size_t slot) { return array[slot]; }
        CShopMenuSpecialOfferItemBase* operator[](size_t slot) const { return array[slot]; }
        /// The existing cards in order; valid until the next call.
        const std::vector<CShopMenuSpecialOfferItemBase*>& Sorted();
        /// Empty slots last, then ascending sorting order.
        static int Compare(const CShopMenuSpecialOfferItemBase* a, const CShopMenuSpecialOfferItemBase* b);

    private:
        std::vector<CShopMenuSpecialOfferItemBase*> array;
        std::vector<CShopMenuSpecialOfferItemBase*> sortedArray;
        std::vector<CShopMenuSpecialOfferItemBase*> present;
    };

    void Construct(Platform::Container& container, CPlayerDataRefreshUserManager& refreshUserManager,
                   CPlayerDataProgressManager& playerDataProgressManager, CPlayerDataStoreManager& playerDataStore,
                   CServerHits& serverHits, CHintArrowController* hintArrows, ISceneLoader* sceneLoader = nullptr);

    void Init(CTabMenuBase& menu) override;
    void SetActive(bool state) override;
    /// Scrolls to the card that sells `productId` and points at its buy button; nothing when no shown card does.
    void PointAtSpecialOfferPack(ServerData::EProductId productId);
    /// Scrolls to the first shown card whose offer is still hidden and points at it.
    void MoveToHiddenOffer();
    /// The strip's lock and the day's countdown.
    void Refresh();
    /// Lays the shown cards out; animated only while the tab shows and not right after it opened.
    void UpdateLayout(bool justOpened);
    void Dispose();

    CPlayerDataStoreManager& StoreManager() const { return *storeManager; }
    CPlayerDataProgressManager& ProgressManager() const { return *progressManager; }
    CUiSafeArea* SafeArea() const { return safeArea; }
    /// The cards that exist, in the strip's order.
    const std::vector<CShopMenuSpecialOfferItemBase*>& Cards();
    /// The card made from template `slot`, or null.
    CShopMenuSpecialOfferItemBase* CardAt(size_t slot) const;
    int ElementCount() const { return elementCount; }
    bool RefreshInProgress() const { return refreshInProgress; }
    /// The remaining time until the day's refresh, as the countdown shows it.
    static std::string CountdownText(int64_t secondsLeft);

private:
    void OnEnable() override;
    void OnDestroy() override;
    void InstantiateNeededOffers();
    void CullOffers();
    void AnimateFadeIn();
    void SetProductsCanvas();
    /// Moves the strip to `position` and then shows a downward hint arrow at `target`.
    void ScrollThenPoint(float position, Platform::RectTransform& target, float arrowOffset);
    void OnScrollRectMoved();
    void OnSafeAreaChanged();
    void OnNewDataLoadStart();
    void OnNewDataLoaded();
    void OnLoadingDone(EGameMode mode);

    float spacing = 24;
    Platform::Ref<Platform::CanvasGroup> allBoughtCG;
    Platform::Ref<Platform::CanvasGroup> productsCG;
    Platform::Ref<CUiCountdown> countdown;
    std::vector<Platform::Ref<CShopMenuSpecialOfferItemBase>> offerTemplates;
    Platform::Ref<Platform::ScrollView> scrollRect;
    COMPONENT(CShopMenuSpecialOffersContent, CTabContent, spacing, allBoughtCG, productsCG, countdown, offerTemplates,
              scrollRect)

    Platform::Container* diContainer = nullptr;
    CPlayerDataRefreshUserManager* refreshManager = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CPlayerDataStoreManager* storeManager = nullptr;
    CServerHits* hits = nullptr;
    CHintArrowController* hintArrowController = nullptr;
    ISceneLoader* scenes = nullptr;
    CUiSafeArea* safeArea = nullptr;
    std::optional<CVariableOrderList> instantiatedOffers;
    OrvelEngine::CListening listening;
    Platform::Tween scrollTween;
    bool refreshInProgress = false;
    bool disposed = false;
    int elementCount = 0;
};

}  // namespace Brinmoor
