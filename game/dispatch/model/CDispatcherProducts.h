/// The shop's products that grant a dispatcher: those whose first reward is a constant one naming it. The shop's cards
/// show them and the dispatchers' offers ask whether there are any.
#pragma once

#include "serverdata/config/ids/Dispatchers.h"
#include "serverdata/config/shop/CProductBase.h"

#include <vector>

namespace Brinmoor {

struct CDispatcherProducts {
    /// In the store's order.
    static std::vector<const ServerData::CProductBase*> DispatcherToProduct(ServerData::EDispatcher dispatcher);
    /// That of the first dispatcher entry of the product's first reward, in minutes; -1 is for ever, and 0 for a
    /// product that grants no dispatcher.
    static int DurationInMinutes(const ServerData::CProductBase& product);
};

}  // namespace Brinmoor
