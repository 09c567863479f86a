/*
 * Finds a currency by linear search of the state's optional list, where a missing list, a missing
 * entry and a 0 entry all read as 0.
 */
#include "server/player/Balances.h"

#include <algorithm>

namespace LocalServer {

int Balance(const CTransportUserInfoDto& state, ECurrency currency) {
    if (!state.Currencies)
        return 0;
    const auto held = std::ranges::find(*state.Currencies, currency, &SCurrency::Id);
    return held != state.Currencies->end() ? held->Value : 0;
}

void SetBalance(CTransportUserInfoDto& state, ECurrency currency, int value) {
    if (!state.Currencies && value == 0)
        return;
    // Without a list, only a nonzero value gets here.
    std::vector<SCurrency>& currencies = state.Currencies ? *state.Currencies : state.Currencies.emplace();
    // A held currency set to 0 keeps its entry.
    if (const auto held = std::ranges::find(currencies, currency, &SCurrency::Id); held != currencies.end())
        held->Value = value;
    else if (value != 0)
        currencies.push_back({currency, value});
}

}  // namespace LocalServer
