/*
 * Compares special items by drop chance and lists the material ids of one item, in the order of
 * `Materials`, without the counts and with repeats kept.
 */
#include "serverdata/config/shop/CSpecialItem.h"

namespace ServerData {

int CSpecialItemComparer::operator()(const CSpecialItem& x, const CSpecialItem& y) const {
    return x.DropChance > y.DropChance ? 1 : -1;
}

std::vector<EMaterialId> CSpecialItem::GetMaterialIds() const {
    std::vector<EMaterialId> ids;
    for (const CSpecialItemMaterial& material : Materials)
        ids.push_back(material.MaterialId);
    return ids;
}

}  // namespace ServerData
