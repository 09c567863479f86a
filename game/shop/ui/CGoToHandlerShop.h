/// Leads a go-to request for the shop there: the currency exchange for a missing amount, or the shop on a tab with
/// the cards of given dispatchers pulsing. The shop shows in the city and the world; a request from another mode
/// first returns to the mode before it.
#pragma once

#include "game/ui/tutorial/CGoToHandlerBase.h"

namespace Brinmoor {

class CShopMenu;

class CGoToHandlerShop final : public CGoToHandlerBase {
public:
    CGoToHandlerShop(CGoToController& controller, CShopMenu& menu) : CGoToHandlerBase(controller), shopMenu(&menu) {}

    void ProcessAction(std::shared_ptr<const IGoToData> data,
                       Platform::Callback<EGoToActionSpecialResult> onComplete) override;

private:
    CShopMenu* shopMenu;
};

}  // namespace Brinmoor
