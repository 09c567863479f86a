/*
 * Turns an offer's rewards into the crates and currency amounts that its card can draw, with one
 * function for each kind of card. CratePart, MonthlyPack and LiveEventPack start from RewardsOf,
 * which chooses between the override's and the product's rewards, while ScrewPart takes a single
 * reward id. They look rewards up through Config and CurrencyReward and add the override's extras
 * by rules that differ in which reward wins, how many lines fit and whether the modifier applies.
 * No state is kept between calls.
 */
#include "game/shop/model/CSpecialOfferLayouts.h"

#include "game/shop/model/CPlayerDataStoreSortiment.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/rewards/CRewardDataBase.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"

#include <algorithm>

namespace Brinmoor::OfferLayouts {

using namespace ServerData;

namespace {

const CRewardDataBase* Config(ERewardId reward) {
    const CConfigStaticRewards& table = CConfigStatic::Rewards();
    // The pointer leads into the shared table, so callers must neither change nor free it; null
    // stands for an undefined reward.
    return table.IsRewardDefined(reward) ? &table[reward] : nullptr;
}

const CRewardConstant* CurrencyReward(const CRewardDataBase* config) {
    // Accepts the null that Config may return. A crate is turned away even if its config is a
    // CRewardConstant, so it cannot end up among the currencies.
    return config && config->rewardVisual != ERewardVisualId::Crate ? dynamic_cast<const CRewardConstant*>(config)
                                                                    : nullptr;
}

int Extra(const COverrideProduct* productOverride, ECurrency currency, ERegion highest, bool modifier) {
    // With no override this is 0, so callers can add it without a test.
    return productOverride ? productOverride->GetOverrideCurrency(currency, highest, modifier) : 0;
}

/// Each line of a currency that the override adds to takes its extra; the extras of other currencies take the free
/// lines left, in order.
void AddExtras(std::vector<SCurrency>& lines, const COverrideProduct* productOverride, ERegion highest,
               size_t maxLines) {
    if (!productOverride)
        return;
    // A copy to strike from: an extra that has gone into a line must not take a free one as well.
    std::vector<SCurrencyReward> extras = productOverride->ExtraCurrencyRewards;
    for (SCurrency& line : lines) {
        line.Value += Extra(productOverride, line.Id, highest, true);
        std::erase_if(extras, [&line](const SCurrencyReward& extra) { return extra.currency == line.Id; });
    }
    for (const SCurrencyReward& extra : extras)
        if (lines.size() < maxLines)
            lines.push_back(extra.GetModifiedCurrency(highest, true));
}

}  // namespace

std::vector<ERewardId> RewardsOf(EProductId productId, const COverrideProduct* productOverride) {
    // The override replaces the product's rewards and does not add to them, unless its list is
    // empty. An unknown product gives an empty list, and so a layout with at most the override's
    // extras.
    if (productOverride && !productOverride->Rewards.empty())
        return productOverride->Rewards;
    const CProductBase* product = CConfigStatic::StoreSortiment().GetProduct(productId);
    return product ? product->rewards : std::vector<ERewardId>();
}

SCratePart CratePart(EProductId product, const COverrideProduct* productOverride, ERegion highest,
                     size_t cratePictures) {
    SCratePart part;
    for (const ERewardId reward : RewardsOf(product, productOverride)) {
        const CRewardDataBase* config = Config(reward);
        if (!config)
            continue;
        if (config->rewardVisual == ERewardVisualId::Crate) {
            // Equal crates are found wherever they stand in the list. A crate already shown goes
            // on counting when the pictures are used up, while a new kind is dropped: A, B, A with
            // one picture gives A twice and no B.
            const auto line = std::ranges::find(part.crates, reward, &SCrateLine::first);
            if (line != part.crates.end())
                ++line->second;
            else if (part.crates.size() < cratePictures)
                part.crates.emplace_back(reward, 1);
        } else if (const CRewardConstant* constant = CurrencyReward(config); constant && !constant->reward.empty()) {
            // The extra of the line's currency is added here, and only here.
            const SCurrencyReward& first = constant->reward.front();
            // Only the first currency of a reward is used, and a later currency reward replaces an
            // earlier one together with its extra.
            part.currency = first.GetModifiedCurrency(highest, true);
            part.currency.Value += Extra(productOverride, first.currency, highest, true);
        }
    }
    // The override's first extra takes the line only if no reward filled it. GetModifiedCurrency
    // already gives its whole amount, so Extra is not added on top. If a reward did fill the line,
    // extras of other currencies are not shown.
    if (part.currency.Id == ECurrency::None && productOverride && !productOverride->ExtraCurrencyRewards.empty())
        part.currency = productOverride->ExtraCurrencyRewards.front().GetModifiedCurrency(highest, true);
    return part;
}

SScrewPart ScrewPart(ERewardId reward, const COverrideProduct* productOverride, ERegion highest, size_t screwPictures) {
    SScrewPart part;
    // Soft currency has a slot of its own and uses up no screw picture; a second amount of it
    // replaces the first. Other currencies fill the pictures in order, and those past
    // `screwPictures` are dropped.
    const auto place = [&](ECurrency currency, int amount) {
        if (currency == ECurrency::SoftCurrency)
            part.coins = {currency, amount};
        else if (part.screws.size() < screwPictures)
            part.screws.push_back({currency, amount});
    };
    // With no reward id the part is made of the override's extras alone; with neither it stays
    // empty.
    if (reward == ERewardId::None) {
        if (productOverride)
            for (const SCurrencyReward& extra : productOverride->ExtraCurrencyRewards)
                place(extra.currency, Extra(productOverride, extra.currency, highest, false));
        return part;
    }
    const CRewardConstant* constant = CurrencyReward(Config(reward));
    if (!constant)
        return part;
    for (const SCurrencyReward& currency : constant->reward) {
        const int extra = Extra(productOverride, currency.currency, highest, false);
        const bool coins = currency.currency == ECurrency::SoftCurrency;
        // The modifier applies to the reward's screws but not to its coins, and the extra is taken
        // without it in both cases. Only currencies that the reward itself holds are placed here,
        // so an extra of another currency does not show.
        place(currency.currency, currency.GetModifiedCurrency(highest, !coins).Value + extra);
    }
    return part;
}

SPackLayout MonthlyPack(EProductId product, const COverrideProduct* productOverride, ERegion highest,
                        size_t cratePictures, size_t currencyLines) {
    SPackLayout layout;
    // A copy: the tables are shared with the local server's thread. Sorted, equal crates lie side by side.
    std::vector<ERewardId> sortedRewards = RewardsOf(product, productOverride);
    std::ranges::sort(sortedRewards);
    for (const ERewardId reward : sortedRewards) {
        const CRewardDataBase* config = Config(reward);
        if (!config)
            continue;
        if (config->rewardVisual == ERewardVisualId::Crate) {
            // Comparing with the last line is enough only because the list is sorted. With A, A, B
            // and one picture, A counts 2 and B is dropped.
            if (!layout.crates.empty() && layout.crates.back().first == reward)
                ++layout.crates.back().second;
            else if (layout.crates.size() < cratePictures)
                layout.crates.emplace_back(reward, 1);
        } else if (const CRewardConstant* constant = CurrencyReward(config)) {
            // Lines from several currency rewards gather here, in the order of the sorted reward
            // ids, until `currencyLines` is reached.
            for (const SCurrencyReward& currency : constant->reward)
                if (layout.currencies.size() < currencyLines)
                    layout.currencies.push_back(currency.GetModifiedCurrency(highest, true));
        }
    }
    // Comes last, so that the pack's own currencies get the lines first and the extras only what
    // is left.
    AddExtras(layout.currencies, productOverride, highest, currencyLines);
    return layout;
}

SPackLayout LiveEventPack(EProductId product, const COverrideProduct* productOverride, ERegion highest) {
    SPackLayout layout;
    std::vector<ERewardId> sortedRewards = RewardsOf(product, productOverride);
    // The order decides the result here, as a later reward replaces an earlier one: the highest
    // crate id and the currency reward with the highest id win.
    std::ranges::sort(sortedRewards);
    for (const ERewardId reward : sortedRewards) {
        const CRewardDataBase* config = Config(reward);
        if (!config)
            continue;
        if (config->rewardVisual == ERewardVisualId::Crate) {
            // There is one crate line, and its count starts again with each new id: 3, 5, 5 gives
            // crate 5 twice, and crate 3 is gone.
            if (!layout.crates.empty() && layout.crates.front().first == reward)
                ++layout.crates.front().second;
            else
                layout.crates = {{reward, 1}};
        } else if (const CRewardConstant* constant = CurrencyReward(config); constant && !constant->reward.empty()) {
            layout.currencies = {constant->reward.front().GetModifiedCurrency(highest, true)};
        }
    }
    if (!productOverride)
        return layout;
    // The single currency line either grows by the extra of its own currency or, when no reward
    // filled it, goes to the override's first extra. Further extras are not shown.
    if (!layout.currencies.empty())
        layout.currencies.front().Value += Extra(productOverride, layout.currencies.front().Id, highest, true);
    else if (!productOverride->ExtraCurrencyRewards.empty())
        layout.currencies = {productOverride->ExtraCurrencyRewards.front().GetModifiedCurrency(highest, true)};
    return layout;
}

}  // namespace Brinmoor::OfferLayouts
