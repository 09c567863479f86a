/// Which of the shop's tabs have their pages yet. A tab that has none stays out of sight, and what it would hold
/// counts towards no badge: neither its own tab's nor the shop button's in the HUD.
#pragma once

#include "game/core/model/CGoToData.h"

namespace Brinmoor {

// TODO(shop): each tab joins here as its page comes; the tab buttons and every badge of the shop follow it.
constexpr bool IsShopTabBuilt(EShopMenuTab tab) {
    return tab == EShopMenuTab::BestOffer || tab == EShopMenuTab::Vehicles || tab == EShopMenuTab::Dispatchers;
}

}  // namespace Brinmoor
