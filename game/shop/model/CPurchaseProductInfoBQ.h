/// What the server needs to know of a real-money purchase besides its receipt. It travels inside the pending-purchase
/// record, so that a payment that the store reports after a restart can still be granted.
#pragma once

#include "game/core/model/CSerializedPurchaseStorage.h"
#include "game/shop/model/CPlayerDataStoreSortiment.h"
#include "platform/base/Fields.h"
#include "serverdata/config/ids/Products.h"
#include "serverdata/config/ids/Regions.h"

#include <optional>
#include <string>

namespace Brinmoor {

struct CPurchaseProductInfoBQ {
    bool IsValid() const { return ProductId != ServerData::EProductId::None || !DynamicOfferId.empty(); }

    /// `None` for a dynamic offer, which the guid names.
    ServerData::EProductId ProductId{};
    std::string DynamicOfferId;
    /// -1 when the purchase draws nothing.
    int RewardGenerationSeed = -1;
    std::optional<CPurchasedProductKey> ProductKey;
    ServerData::EProductId InternalProductId{};
    /// `None` for the player's own.
    ServerData::ERegion OverrideRegion{};
    FIELDS(ProductId, DynamicOfferId, RewardGenerationSeed, ProductKey, InternalProductId, OverrideRegion)
};

using CPendingPurchase = CSerializedPurchase<CPurchaseProductInfoBQ>;

}  // namespace Brinmoor
