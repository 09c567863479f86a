/// The region packs of the best-offer tab: one-time packs of a region's crate and currencies, six of them, one for each
/// of the first regions. The tab's one region-pack card shows the first pack in region order that the server offers
/// the player, unless its region is still ahead of the player's; after its purchase, the next.
#pragma once

#include "serverdata/config/ids/Currencies.h"
#include "serverdata/config/ids/Products.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Rewards.h"
#include "serverdata/config/values/Amounts.h"

#include <array>
#include <vector>

namespace Brinmoor {

class CPlayerDataStoreManager;
struct COverrideProduct;

namespace RegionPacks {

/// Pack `i` is for region `i + 1`.
constexpr std::array<ServerData::EProductId, 6> products{
    ServerData::EProductId::RegionPack1, ServerData::EProductId::RegionPack2, ServerData::EProductId::RegionPack3,
    ServerData::EProductId::RegionPack4, ServerData::EProductId::RegionPack5, ServerData::EProductId::RegionPack6};

/// `None` outside the table.
ServerData::EProductId ProductByIndex(int index);
/// Region − 1 for the regions 1 to 9, else −1.
int IndexByRegion(ServerData::ERegion region);
/// The pack the card shows: the first offered, unless its region lies beyond the player's highest; −1 for none.
int PackIndex(const CPlayerDataStoreManager& store, ServerData::ERegion highestUnlocked);
/// Whether the card shows that pack: offered, and not bought.
bool IsShown(const CPlayerDataStoreManager& store, ServerData::ERegion highestUnlocked);

/// What the card's pictures show of a pack: one crate picture with the count of all crate rewards (the last crate's
/// id), and the currency lines, each with the amount that the player's highest region gives it with the top screws'
/// modifier, the override's extras added to their lines or on the free lines left.
struct SLayout {
    ServerData::ERewardId crate = ServerData::ERewardId::None;
    int crates = 0;
    std::vector<ServerData::SCurrency> currencies;
};
SLayout Layout(ServerData::EProductId product, const COverrideProduct* productOverride,
               ServerData::ERegion highestUnlocked, size_t currencyLines);
/// The override's extra currencies: an extra of a currency already on a line adds to that line, any other takes the
/// next free line while one is left.
void AddExtraCurrencies(SLayout& layout, const COverrideProduct* productOverride, ServerData::ERegion highestUnlocked,
                        size_t currencyLines);

}  // namespace RegionPacks
}  // namespace Brinmoor
