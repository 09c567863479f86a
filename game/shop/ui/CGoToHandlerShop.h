/// Leads a go-to request for the shop there: the currency exchange for a missing amount, the shop on a tab with the
/// cards of given dispatchers pulsing, the vehicles tab pointing at some of its crates, the daily deals, a currency's
/// packs or a special pack. The shop shows in the city and the world; a request from another mode first returns to the
/// mode before it. Two requests are settled by handlers of their own: a hidden offer to clear, in the shop or else
/// among the day's buildings, and any box of screws, for which the one that the player can have now is chosen.
#pragma once

#include "game/ui/tutorial/CGoToHandlerBase.h"
#include "serverdata/config/ids/Products.h"

namespace Brinmoor {

class CPlayerDataCurrencyManager;
class CPlayerDataStoreManager;
class CShopMenu;

/// A hidden offer: the shop's special offer that the player has not seen yet, else the first of the day's buildings
/// that is not revealed, on the buildings menu's tab of its kind.
class CGoToHandlerShopHiddenOffer final : public CGoToHandlerBase {
public:
    CGoToHandlerShopHiddenOffer(CGoToController& controller, CShopMenu& menu,
                                const CPlayerDataStoreManager* storeManager)
        : CGoToHandlerBase(controller), shopMenu(&menu), store(storeManager) {}

    void ProcessAction(std::shared_ptr<const IGoToData> data,
                       Platform::Callback<EGoToActionSpecialResult> onComplete) override;

private:
    CShopMenu* shopMenu;
    const CPlayerDataStoreManager* store;
};

/// Any box of screws: the free or advert box while the cycle offers one, else an advanced screw box among the daily
/// deals, else the big box for hard currency.
class CGoToHandlerShopAnyScrewBox final : public CGoToHandlerBase {
public:
    CGoToHandlerShopAnyScrewBox(CGoToController& controller, const CPlayerDataStoreManager* storeManager)
        : CGoToHandlerBase(controller), store(storeManager) {}

    void ProcessAction(std::shared_ptr<const IGoToData> data,
                       Platform::Callback<EGoToActionSpecialResult> onComplete) override;

private:
    /// An advanced screw box among the day's deals with a purchase left.
    bool HasAdvancedScrewBoxDeal() const;

    const CPlayerDataStoreManager* store;
};

class CGoToHandlerShop final : public CGoToHandlerBase {
public:
    CGoToHandlerShop(CGoToController& controller, CShopMenu& menu, const CPlayerDataStoreManager* storeManager,
                     const CPlayerDataCurrencyManager* currencyManager)
        : CGoToHandlerBase(controller),
          shopMenu(&menu),
          currencies(currencyManager),
          hiddenOfferHandler(controller, menu, storeManager),
          anyScrewBox(controller, storeManager) {}

    void ProcessAction(std::shared_ptr<const IGoToData> data,
                       Platform::Callback<EGoToActionSpecialResult> onComplete) override;

private:
    /// Whether the player can pay the keys product; true when the request does not ask for it.
    bool CanPay(ServerData::EProductId product, bool mustHaveCurrency) const;

    CShopMenu* shopMenu;
    const CPlayerDataCurrencyManager* currencies;
    CGoToHandlerShopHiddenOffer hiddenOfferHandler;
    CGoToHandlerShopAnyScrewBox anyScrewBox;
};

}  // namespace Brinmoor
