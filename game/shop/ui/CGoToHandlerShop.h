/// Leads a go-to request for the shop there: the currency exchange for a missing amount, the shop on a tab with the
/// cards of given dispatchers pulsing, or the vehicles tab pointing at some of its crates. The shop shows in the city
/// and the world; a request from another mode first returns to the mode before it. The request for any box of screws
/// is settled by its own handler, which picks the box that the player can have now.
#pragma once

#include "game/ui/tutorial/CGoToHandlerBase.h"
#include "serverdata/config/ids/Products.h"

namespace Brinmoor {

class CPlayerDataCurrencyManager;
class CPlayerDataStoreManager;
class CShopMenu;

/// Any box of screws: the free or advert box while the cycle offers one, else the big box for hard currency.
class CGoToHandlerShopAnyScrewBox final : public CGoToHandlerBase {
public:
    CGoToHandlerShopAnyScrewBox(CGoToController& controller, const CPlayerDataStoreManager* storeManager)
        : CGoToHandlerBase(controller), store(storeManager) {}

    void ProcessAction(std::shared_ptr<const IGoToData> data,
                       Platform::Callback<EGoToActionSpecialResult> onComplete) override;

private:
    const CPlayerDataStoreManager* store;
};

class CGoToHandlerShop final : public CGoToHandlerBase {
public:
    CGoToHandlerShop(CGoToController& controller, CShopMenu& menu, const CPlayerDataStoreManager* storeManager,
                     const CPlayerDataCurrencyManager* currencyManager)
        : CGoToHandlerBase(controller),
          shopMenu(&menu),
          currencies(currencyManager),
          anyScrewBox(controller, storeManager) {}

    void ProcessAction(std::shared_ptr<const IGoToData> data,
                       Platform::Callback<EGoToActionSpecialResult> onComplete) override;

private:
    /// Whether the player can pay the keys product; true when the request does not ask for it.
    bool CanPay(ServerData::EProductId product, bool mustHaveCurrency) const;

    CShopMenu* shopMenu;
    const CPlayerDataCurrencyManager* currencies;
    CGoToHandlerShopAnyScrewBox anyScrewBox;
};

}  // namespace Brinmoor
