/*
 * Works out what a dynamic offer shows: the price to pay, the crossed-out price, the theme colours
 * and whether any buy is left.
 */
#include "serverdata/config/shop/CPlayerDataDynamicOffersDto.h"

#include <algorithm>

namespace ServerData {

namespace {

// Real money wins when both are set; with neither, the result is a default Amount.
SClientDynamicOfferPrice::Amount FirstThatIsSet(EInAppPrice realMoney, SCurrency inGame) {
    if (realMoney != EInAppPrice::None)
        return realMoney;
    if (inGame.Id != ECurrency::None)
        return inGame;
    return {};
}

}  // namespace

auto SClientDynamicOfferPrice::ToPay() const -> Amount {
    return FirstThatIsSet(PriceId, InGameCurrencyPrice);
}

auto SClientDynamicOfferPrice::CrossedOut() const -> Amount {
    return FirstThatIsSet(FakePriceId, FakeInGameCurrencyPrice);
}

auto CPlayerDataDynamicOfferDto::ThemeColors() const -> SThemeColors {
    // The two colours go together: if either is missing, both defaults are used.
    if (HexColorBackground.empty() || HexColorForeground.empty())
        return {"#4EA2DD", "#76BEF1"};
    return {HexColorBackground, HexColorForeground};
}

bool CPlayerDataDynamicOffersSetDto::HasBuysLeft() const {
    return std::ranges::any_of(Offers, [](const auto& offer) { return offer.RemainingBuysCount > 0; });
}

}  // namespace ServerData
