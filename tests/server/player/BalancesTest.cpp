/*
 * Checks Balance and SetBalance on a state whose currency list may be absent, empty or filled.
 * Holding builds that state, and the table of cases compares the whole optional list afterwards,
 * so a needless entry fails just as a wrong amount does.
 */
#include "server/player/Balances.h"

#include <gtest/gtest.h>

namespace LocalServer {
namespace {

// The optional is moved in unchanged, so a state without a list stays distinct from one with an
// empty list.
CTransportUserInfoDto Holding(std::optional<std::vector<SCurrency>> currencies) {
    CTransportUserInfoDto state;
    state.Currencies = std::move(currencies);
    return state;
}

TEST(Balances, ACurrencyNotHeldStandsAtZero) {
    const CTransportUserInfoDto held = Holding({{{ECurrency::SoftCurrency, 40}, {ECurrency::HardCurrency, 0}}});
    EXPECT_EQ(Balance(held, ECurrency::SoftCurrency), 40);
    EXPECT_EQ(Balance(held, ECurrency::HardCurrency), 0);
    EXPECT_EQ(Balance(held, ECurrency::EventToken), 0);
    EXPECT_EQ(Balance(Holding(std::nullopt), ECurrency::SoftCurrency), 0) << "a state without currencies";
    EXPECT_EQ(Balance(Holding(std::vector<SCurrency>{}), ECurrency::SoftCurrency), 0);
}

TEST(Balances, SettingChangesTheHeldCurrencyAndAddsOthersOnlyForAnAmount) {
    struct SCase {
        const char* name;
        std::optional<std::vector<SCurrency>> before;
        SCurrency set;
        std::optional<std::vector<SCurrency>> after;
    };
    const std::vector<SCurrency> soft{{ECurrency::SoftCurrency, 40}};
    // A listed currency keeps its entry even at 0, while an unlisted one set to 0 gets none:
    // SoftKey at 3 is appended after SoftCurrency, SoftKey at 0 leaves the list, or its absence,
    // as it was.
    const SCase cases[] = {
        {"held", soft, {ECurrency::SoftCurrency, 7}, {{{ECurrency::SoftCurrency, 7}}}},
        {"held, to 0", soft, {ECurrency::SoftCurrency, 0}, {{{ECurrency::SoftCurrency, 0}}}},
        {"new", soft, {ECurrency::SoftKey, 3}, {{{ECurrency::SoftCurrency, 40}, {ECurrency::SoftKey, 3}}}},
        {"new, at 0", soft, {ECurrency::SoftKey, 0}, soft},
        {"no currencies", std::nullopt, {ECurrency::SoftKey, 3}, {{{ECurrency::SoftKey, 3}}}},
        {"no currencies, at 0", std::nullopt, {ECurrency::SoftKey, 0}, std::nullopt},
    };
    for (const SCase& test : cases) {
        CTransportUserInfoDto state = Holding(test.before);
        SetBalance(state, test.set.Id, test.set.Value);
        EXPECT_EQ(state.Currencies, test.after) << test.name;
        // Holds even where nothing was stored, since an unlisted currency reads as 0.
        EXPECT_EQ(Balance(state, test.set.Id), test.set.Value) << test.name;
    }
}

}  // namespace
}  // namespace LocalServer
