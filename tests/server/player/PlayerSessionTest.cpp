/*
 * Exercises one request's session over a stored player: what it accepts or refuses, the delta it
 * hands back, the client-time window and the random draws. The fixture saves a player with 100
 * soft currency, 5 hard currency and 7 coal, and the tests open sessions over that row through a
 * request context. Refusals are checked against the session's own balances, accepted changes
 * against both the delta and the state read back from the database.
 */
#include "server/CAccounts.h"
#include "server/CServer.h"
#include "server/player/CNewPlayer.h"
#include "server/player/CPlayerSession.h"
#include "server/player/CPlayerStates.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace LocalServer {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The test framework builds a new fixture for each test, so changes to the stored row never reach
// another test. The members depend on each other in declaration order: the folder holds the
// database, the accounts use it, and the player is created through them before the constructor
// body saves a state.
class PlayerSession : public testing::Test {
protected:
    PlayerSession() {
        auto state = CNewPlayer::Make(player, 0, now);
        state->Currencies = {{ECurrency::SoftCurrency, 100}, {ECurrency::HardCurrency, 5}};
        // Replaces the whole list, so coal is the only material held and the material counts below
        // are exact.
        state->Materials = std::vector{CMaterialItemDto{.Id = EMaterialId::Coal, .Amount = 7}};
        CPlayerStates(database).Save(player.id, *state);
    }

    CRequestContext Context() { return {database, accounts, options, now, player.id}; }
    // Reads through a new CPlayerStates, so the result is what was saved and not what a session
    // still holds.
    std::shared_ptr<CTransportUserInfoDto> Stored() { return CPlayerStates(database).Find(player.id); }

    static constexpr int64_t now = 1'700'000'000;
    Testing::TemporaryFolder folder;
    CDatabase database{folder / "server.db"};
    CAccounts accounts{database};
    SServerOptions options;
    const SPlayer player = accounts.Create("phone", now);
};

TEST_F(PlayerSession, RefusesWhatCannotBePaidOrHeldAndChangesNothing) {
    CRequestContext context = Context();
    CPlayerSession session(context);
    // One more than the 100 held.
    EXPECT_FALSE(session.Spend({ECurrency::SoftCurrency, 101}, ESpendCurrencySource::None));
    // A negative cost would raise the balance if it were simply subtracted.
    EXPECT_FALSE(session.Spend({ECurrency::SoftCurrency, -1}, ESpendCurrencySource::None));
    // Each 60 fits into 100, but the sum of 120 does not, so checking the entries one by one would
    // wrongly pass.
    EXPECT_FALSE(
        session.Spend({{ECurrency::SoftCurrency, 60}, {ECurrency::SoftCurrency, 60}}, ESpendCurrencySource::None))
        << "costs of one currency are paid together";
    // The soft part could be paid, the 6 hard against 5 held could not. The balance of 100 checked
    // below shows that the 10 were not taken first.
    EXPECT_FALSE(
        session.Spend({{ECurrency::SoftCurrency, 10}, {ECurrency::HardCurrency, 6}}, ESpendCurrencySource::None))
        << "all or nothing";
    // Added to the 100 held, this would overflow an int.
    EXPECT_FALSE(
        session.Credit({ECurrency::SoftCurrency, std::numeric_limits<int>::max()}, ESpendCurrencySource::None));
    EXPECT_FALSE(session.Credit({ECurrency::SoftCurrency, -5}, ESpendCurrencySource::None));
    EXPECT_FALSE(session.TakeMaterial({EMaterialId::Coal, 8}, ESpendMaterialSource::None));
    EXPECT_FALSE(session.AddMaterial({EMaterialId::Coal, -1}, ESpendMaterialSource::None));
    EXPECT_EQ(session.Balance(ECurrency::SoftCurrency), 100);
    EXPECT_EQ(session.Balance(ECurrency::HardCurrency), 5);
    EXPECT_EQ(session.Stock(EMaterialId::Coal), 7);
    EXPECT_THAT(session.Delta().AnalyticsCurrencyData, IsEmpty());
}

TEST_F(PlayerSession, FinishesWithTheTotalsOfWhatChangedAndStoresThem) {
    CRequestContext context = Context();
    CPlayerSession session(context);
    ASSERT_TRUE(session.Spend({ECurrency::SoftCurrency, 30}, ESpendCurrencySource::ShopVehicles));
    // The player holds no soft keys yet, so this credit has to add an entry to the balances.
    ASSERT_TRUE(session.Credit({ECurrency::SoftKey, 25}, ESpendCurrencySource::EventLeaderboards));
    ASSERT_TRUE(session.TakeMaterial({EMaterialId::Coal, 7}, ESpendMaterialSource::ContractStory));
    ASSERT_TRUE(session.AddMaterial({EMaterialId::Wood, 3}, ESpendMaterialSource::DispatcherCollect));
    const auto delta = session.Finish();

    // Totals, not differences: 100 - 30 = 70 and 0 + 25 = 25. Hard currency did not change and is
    // left out.
    EXPECT_THAT(delta->NewCurrencyVal, testing::UnorderedElementsAre(SCurrency{ECurrency::SoftCurrency, 70},
                                                                     SCurrency{ECurrency::SoftKey, 25}));
    ASSERT_EQ(delta->AnalyticsCurrencyData.size(), 2);
    // The analytics entries carry the signed difference instead, in the order of the changes, so
    // the spend comes first.
    EXPECT_EQ(delta->AnalyticsCurrencyData[0].CurrencyDiff, (SCurrency{ECurrency::SoftCurrency, -30}));
    EXPECT_EQ(delta->Materials.TotalCollectionLenght, 2);
    ASSERT_EQ(delta->Materials.Collection.size(), 2);
    EXPECT_EQ(delta->Materials.Collection[0].Amount, 0) << "an emptied material stays, at 0";
    // With no dispatcher changed, the collection is empty while the total still counts all that
    // are stored.
    EXPECT_EQ(delta->Dispatchers.TotalCollectionLenght, static_cast<int>(Stored()->Dispatchers->size()));
    EXPECT_THAT(delta->Dispatchers.Collection, IsEmpty());
    EXPECT_NE(delta->CityHall, nullptr) << "every delta carries the city hall";

    const auto stored = Stored();
    // The stored list keeps untouched currencies too, and the new one goes to the end, as
    // ElementsAre also checks the order.
    EXPECT_THAT(*stored->Currencies,
                ElementsAre(SCurrency{ECurrency::SoftCurrency, 70}, SCurrency{ECurrency::HardCurrency, 5},
                            SCurrency{ECurrency::SoftKey, 25}));
}

TEST_F(PlayerSession, AStoredStateWithoutCurrenciesHoldsNoneAndGains) {
    auto state = Stored();
    state->Currencies.reset();
    CPlayerStates(database).Save(player.id, *state);
    CRequestContext context = Context();
    CPlayerSession session(context);
    EXPECT_EQ(session.Balance(ECurrency::SoftCurrency), 0);
    EXPECT_FALSE(session.Spend({ECurrency::SoftCurrency, 1}, ESpendCurrencySource::None));
    // A cost of zero is payable even from nothing, and the delta below shows that it leaves no
    // entry for soft currency.
    ASSERT_TRUE(session.Spend({ECurrency::SoftCurrency, 0}, ESpendCurrencySource::None));
    ASSERT_TRUE(session.Credit({ECurrency::HardCurrency, 9}, ESpendCurrencySource::None));
    EXPECT_THAT(session.Finish()->NewCurrencyVal, ElementsAre(SCurrency{ECurrency::HardCurrency, 9}));
    EXPECT_THAT(*Stored()->Currencies, ElementsAre(SCurrency{ECurrency::HardCurrency, 9}));
}

TEST_F(PlayerSession, AcceptsClientTimesWithinFortySeconds) {
    CRequestContext context = Context();
    const CPlayerSession session(context);
    // The limit itself still counts on both sides: 40 seconds pass, 41 do not.
    for (const auto& [offset, plausible] : {std::pair{0, true}, {40, true}, {-40, true}, {41, false}, {-41, false}}) {
        CHitRequestBase request(EHit::None);
        request.ClientTime = now + offset;
        EXPECT_EQ(session.IsPlausibleClientTime(request), plausible) << offset;
    }
}

TEST_F(PlayerSession, DrawsFollowFromThePlayerAndTheRequestsBeforeIt) {
    const auto drawsOfOneRequest = [this] {
        CRequestContext context = Context();
        CPlayerSession session(context);
        std::vector<int> drawn;
        // Four draws from a range of a million make an accidental match between two lists
        // practically impossible.
        for (int i = 0; i < 4; ++i)
            drawn.push_back(OrvelEngine::CThreadSafeRandom::Next(1'000'000));
        session.Save();
        return drawn;
    };
    const std::vector<int> first = drawsOfOneRequest();
    const std::vector<int> second = drawsOfOneRequest();
    EXPECT_NE(first, second) << "each request draws afresh, also after a save";

    // Puts the stored count back to its start, so the next request must repeat the first one's
    // list.
    CStatement(database, "UPDATE player_states SET draws = 0 WHERE player_id = ?").Bind(1, player.id).Run();
    EXPECT_EQ(drawsOfOneRequest(), first) << "the same count repeats the same draws";
}

}  // namespace
}  // namespace LocalServer
