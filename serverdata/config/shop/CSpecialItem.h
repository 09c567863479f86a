/// A special item: a bundle of special materials, in one of three sizes.
#pragma once

#include "platform/base/Fields.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/RewardSizes.h"

#include <vector>

namespace ServerData {

struct CSpecialItemMaterial {
    EMaterialId MaterialId{};
    int Count = 0;
    FIELDS(MaterialId, Count)

    bool operator==(const CSpecialItemMaterial&) const = default;
};

struct CSpecialItem;

/// By rising drop chance. Never answers 0.
struct CSpecialItemComparer {
    int operator()(const CSpecialItem& x, const CSpecialItem& y) const;
};

struct CSpecialItem {
    static constexpr CSpecialItemComparer Comparer{};

    /// Known only to the tables: it is not sent, so it is 0 in an item that the player has won.
    float DropChance = 0;
    ESpecialItemSize Size{};
    std::vector<CSpecialItemMaterial> Materials;
    FIELDS(Size, Materials)

    std::vector<EMaterialId> GetMaterialIds() const;
    bool operator==(const CSpecialItem&) const = default;
};

}  // namespace ServerData
