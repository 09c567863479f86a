/*
 * Picks the region pack for the card and works out what its pictures show. PackIndex scans the
 * table against the player's store data, and IsShown turns its index into a product and adds the
 * check for a past purchase. Layout works apart from them, on a product id and an optional
 * override: it turns the rewards into a crate count and currency lines, then has
 * AddExtraCurrencies put the override's extras on top.
 */
#include "game/shop/model/CRegionPacks.h"

#include "game/shop/model/CPlayerDataStore.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/rewards/CRewardDataBase.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"

#include <algorithm>

namespace Brinmoor::RegionPacks {

using namespace ServerData;

EProductId ProductByIndex(int index) {
    // The sign is tested before the cast, so PackIndex's −1 can be passed straight in: index 5
    // gives the sixth pack, 6 and −1 give `None`.
    return index >= 0 && index < static_cast<int>(products.size()) ? products[static_cast<size_t>(index)]
                                                                   : EProductId::None;
}

int IndexByRegion(ERegion region) {
    const int number = static_cast<int>(region);
    return number >= 1 && number <= 9 ? number - 1 : -1;
}

int PackIndex(const CPlayerDataStoreManager& store, ERegion highestUnlocked) {
    int first = -1;
    for (size_t index = 0; index < products.size() && first < 0; ++index)
        if (store.IsSpecialOfferAvailable(products[index]))
            first = static_cast<int>(index);
    if (first < 0)
        return -1;
    // Regions 7 to 9 give 6 to 8, above every pack index, so they hold nothing back. If the first
    // pack on offer is index 2, a player at region 2 (index 1) gets −1 and one at region 3 gets 2.
    // Later packs need no look, as their regions lie further ahead still.
    const int reached = IndexByRegion(highestUnlocked);
    // A player beyond the regions of the table may have any of them.
    if (reached >= 0 && first > reached)
        return -1;
    return first;
}

bool IsShown(const CPlayerDataStoreManager& store, ERegion highestUnlocked) {
    const EProductId product = ProductByIndex(PackIndex(store, highestUnlocked));
    // A bought pack that still counts as available keeps its place in PackIndex, so the card is
    // hidden rather than moved on to the next pack.
    return product != EProductId::None && store.IsSpecialOfferAvailable(product) &&
           std::ranges::count(store.PurchasedOffers(), product) == 0;
}

SLayout Layout(EProductId productId, const COverrideProduct* productOverride, ERegion highestUnlocked,
               size_t currencyLines) {
    SLayout layout;
    const auto* product = CConfigStatic::StoreSortiment().GetProduct(productId);
    std::vector<ERewardId> rewards;
    // The override's rewards replace the product's list as a whole; an empty list leaves the
    // product's in force.
    if (productOverride && !productOverride->Rewards.empty())
        rewards = productOverride->Rewards;
    else if (product)
        rewards = product->rewards;
    const CConfigStaticRewards& table = CConfigStatic::Rewards();
    for (const ERewardId reward : rewards) {
        // Tested before the table is indexed; an undefined reward is left out of the layout.
        if (!table.IsRewardDefined(reward))
            continue;
        const CRewardDataBase& config = table[reward];
        if (config.rewardVisual == ERewardVisualId::Crate) {
            // Crates A, B, B give the picture of B with a count of 3.
            layout.crate = reward;
            ++layout.crates;
        } else if (const auto* constant = dynamic_cast<const CRewardConstant*>(&config);
                   constant && config.rewardVisual == ERewardVisualId::CurrencyGain) {
            // A later currency reward takes the lines of an earlier one.
            layout.currencies.clear();
            for (const SCurrencyReward& currency : constant->reward)
                if (layout.currencies.size() < currencyLines)
                    layout.currencies.push_back(currency.GetModifiedCurrency(highestUnlocked, true));
        }
    }
    // Has to follow the loop: a currency reward there clears the lines and would take the extras
    // with them.
    AddExtraCurrencies(layout, productOverride, highestUnlocked, currencyLines);
    return layout;
}

void AddExtraCurrencies(SLayout& layout, const COverrideProduct* productOverride, ERegion highestUnlocked,
                        size_t currencyLines) {
    if (!productOverride)
        return;
    // A copy, because extras already added to a line are struck out so that they do not take a
    // second one. With lines for coins only, extras in coins and gems, and two lines allowed,
    // coins grow and gems take the second line; with one line allowed, gems are dropped.
    std::vector<SCurrencyReward> extras = productOverride->ExtraCurrencyRewards;
    for (SCurrency& line : layout.currencies) {
        line.Value += productOverride->GetOverrideCurrency(line.Id, highestUnlocked, true);
        std::erase_if(extras, [&line](const SCurrencyReward& extra) { return extra.currency == line.Id; });
    }
    for (const SCurrencyReward& extra : extras)
        if (layout.currencies.size() < currencyLines)
            layout.currencies.push_back(extra.GetModifiedCurrency(highestUnlocked, true));
}

}  // namespace Brinmoor::RegionPacks
