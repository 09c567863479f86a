/*
 * Buys dispatchers for hard currency against a database in a temporary folder and checks what is
 * stored after each purchase. The fixture saves a new player with 10,000 hard currency; each
 * purchase then runs in its own session, and the checks read the player back from the database.
 * The products for bought time are looked up in the shop's configuration by dispatcher and
 * minutes. The steps of the test build on one another, since they share one stored player.
 */
#include "server/dispatch/CDispatcherPurchases.h"

#include "server/CAccounts.h"
#include "server/CServer.h"
#include "server/player/CNewPlayer.h"
#include "server/player/CPlayerStates.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace LocalServer {
namespace {

// Every session runs at this same moment, so sums of bought time come out exact.
constexpr int64_t now = 1'700'000'000;
constexpr int64_t day = 86400;

/// The hard-currency product that grants the dispatcher for so many minutes.
EProductId ProductFor(EDispatcher dispatcher, int minutes) {
    for (const auto& [id, product] : CConfigStatic::StoreSortiment().Products) {
        const auto* internal = dynamic_cast<const CProductInternalStore*>(product.get());
        // The cast gives null for a product of another kind; such products, and those whose first
        // reward is not defined, are passed over before the reward is fetched.
        if (!internal || internal->rewards.empty() || !CConfigStatic::Rewards().IsRewardDefined(internal->rewards[0]))
            continue;
        const auto* reward = CConfigStatic::Rewards().Get<CRewardConstant>(internal->rewards[0]);
        // Only the first reward and its first dispatcher are compared.
        if (reward && !reward->dispatchers.empty() && reward->dispatchers[0].dispatcherId == dispatcher &&
            reward->dispatchers[0].durationInMinutes == minutes)
            return id;
    }
    return EProductId::None;
}

class DispatcherPurchases : public testing::Test {
protected:
    DispatcherPurchases() {
        auto state = CNewPlayer::Make(player, 0, now);
        // The list is replaced by a single entry, which is what lets HardCurrency() read the front
        // one.
        state->Currencies = {{ECurrency::HardCurrency, 10'000}};
        CPlayerStates(database).Save(player.id, *state);
    }

    /// Buys in a session of its own, which is stored when the purchase goes through.
    bool Buy(EProductId product) {
        CRequestContext context{database, accounts, options, now, player.id};
        CPlayerSession session(context);
        if (!CDispatcherPurchases::BuyForInternalCurrency(session, product))
            return false;
        (void)session.Finish();
        return true;
    }

    std::optional<CDispatcherItemDto> Stored(EDispatcher id) {
        const auto state = CPlayerStates(database).Find(player.id);
        const auto found = std::ranges::find(*state->Dispatchers, id, &CDispatcherItemDto::Id);
        // The record is copied out, because the loaded state ends with this function.
        return found != state->Dispatchers->end() ? std::optional(*found) : std::nullopt;
    }

    int HardCurrency() { return CPlayerStates(database).Find(player.id)->Currencies->front().Value; }

    // The order of these members matters: the database lies in the folder, the accounts use the
    // database and the player comes from the accounts. They are destroyed in reverse, so the
    // database goes before its folder.
    Testing::TemporaryFolder folder;
    CDatabase database{folder / "server.db"};
    CAccounts accounts{database};
    SServerOptions options;
    const SPlayer player = accounts.Create("phone", now);
};

TEST_F(DispatcherPurchases, TimeBoughtAddsUpAndADispatcherWaitsForThoseItNeeds) {
    const EProductId carolineDay = ProductFor(EDispatcher::Caroline, 1440);
    const EProductId carolineWeek = ProductFor(EDispatcher::Caroline, 10080);
    const EProductId oliverDay = ProductFor(EDispatcher::Oliver, 1440);
    ASSERT_NE(carolineDay, EProductId::None);
    ASSERT_NE(oliverDay, EProductId::None);
    EXPECT_TRUE(CDispatcherPurchases::GrantsDispatchers(carolineDay));

    ASSERT_TRUE(Buy(carolineDay));
    EXPECT_EQ(Stored(EDispatcher::Caroline)->ExpirationTime, now + day);
    const int afterOne = HardCurrency();
    EXPECT_LT(afterOne, 10'000);
    ASSERT_TRUE(Buy(carolineWeek));
    // The week is added to the day still left, 1 + 7 = 8 days; counted from the purchase it would
    // end at now + 7 days.
    EXPECT_EQ(Stored(EDispatcher::Caroline)->ExpirationTime, now + 8 * day);

    // Oliver needs Maurice as well: refused, and nothing is paid.
    const int before = HardCurrency();
    EXPECT_FALSE(Buy(oliverDay));
    EXPECT_EQ(HardCurrency(), before);
    EXPECT_FALSE(Stored(EDispatcher::Oliver));
    // Jacob's advert has the whole allowance before its first use, and then waits out its pause.
    ASSERT_TRUE(Buy(EProductId::DispatcherJacob));
    ASSERT_TRUE(Stored(EDispatcher::Jacob));
    // The clock has not moved since the first use, so the pause cannot be over.
    EXPECT_FALSE(Buy(EProductId::DispatcherJacob));
}

}  // namespace
}  // namespace LocalServer
