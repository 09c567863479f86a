/*
 * Checks the player data built from a snapshot and the managers that change it. A spend or gain on
 * the client is a prediction that moves the local copy alone; the server's amounts arrive later
 * through SyncCurrencies, or in a whole delta through SyncData, and move the server copy. The
 * tests follow both paths and what hangs on them: change events, challenge and story counts,
 * analytics, the order in which a delta's areas are applied, and the refusal of incomplete data.
 */
#include "game/services/model/CAnalytics.h"
#include "platform/base/Value.h"
#include "platform/services/Services.h"
#include "serverdata/protocol/dto/UserInfo.h"
#include "tests/game/services/model/RecordingAnalytics.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CPlayerDataFixture.h"

namespace Brinmoor {
namespace {

using namespace ServerData;
using testing::ElementsAre;
using Testing::EmptyDelta;

class PlayerData : public Testing::PlayerDataTest {};

TEST_F(PlayerData, ANewPlayersSnapshotReadsBackThroughTheManagers) {
    EXPECT_EQ(progress.Level(), 1);
    EXPECT_EQ(progress.HighestUnlockedRegion(), ERegion::Region1);
    EXPECT_EQ(progress.TutorialState(), ETutorialState::None);
    EXPECT_EQ(progress.GetRegionData(ERegion::Region1).VehicleRepairsCount.LocalValue, 2);
    EXPECT_EQ(progress.GetRegionData(ERegion::Region2).VehicleRepairsCount.ServerValue, 0);
    EXPECT_EQ(currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local), 500);
    EXPECT_EQ(currencies.GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Remote), 20);
    // The snapshot has no event tokens, and a currency without an entry reads as 0 instead of
    // failing, as does a data type of None.
    EXPECT_EQ(currencies.GetCurrencyAmount(ECurrency::EventToken, EPlayerDataType::Local), 0);
    EXPECT_EQ(currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::None), 0);
    // The limit is inclusive: with 500 held a price of 500 can be paid, and 501 cannot.
    EXPECT_TRUE(currencies.HaveCurrency({ECurrency::SoftCurrency, 500}));
    EXPECT_FALSE(currencies.HaveCurrency({ECurrency::SoftCurrency, 501}));
    EXPECT_EQ(customFlags.GetValueInt(ECustomPlayerData::ComingSoonSeenLevel), 1);
    EXPECT_EQ(customFlags.GetValueInt(ECustomPlayerData::UnseenStashedBuildings), -1);
    EXPECT_FALSE(customFlags.GetValueBool(ECustomPlayerData::LeagueSeen));
    EXPECT_THAT(playerData.GetAllStoreProductIdsForPlayer(), ElementsAre("bucks.small", "bucks.large"));
    EXPECT_TRUE(playerData.Currencies().CurrencyItems.IsConsistent(false, false));
}

TEST_F(PlayerData, ASnapshotWithoutASectionThatAPartNeedsIsRefused) {
    auto snapshot = Testing::NewPlayerSnapshot();
    // One absent section is enough to make the constructor throw, so no player data with a part
    // left out comes into being.
    snapshot->Currencies.reset();
    EXPECT_THROW(CPlayerData{snapshot}, Platform::DataError);
    EXPECT_THROW(CPlayerData{nullptr}, Platform::DataError);
}

TEST_F(PlayerData, SpendingAndGainsArePredictedLocallyAndCountTowardsChallengesAndStory) {
    int changes = 0;
    std::vector<int> softChanges;
    // The listeners write to locals of this test by reference, so the event must not fire once the
    // test body has ended.
    currencies.OnChange.AddListener(Platform::Unowned([&] { ++changes; }));
    currencies.OnChangeSpecificOf(ECurrency::SoftCurrency)
        .AddListener(Platform::Unowned([&](int change, CParticleSource) { softChanges.push_back(change); }));

    // Spending nothing is no change, so no event is raised for it.
    currencies.SpendCurrency(ECurrency::SoftKey, 0);
    EXPECT_EQ(changes, 0);
    currencies.SpendCurrency(ECurrency::SoftKey, 2);
    currencies.AddCurrencyAmount(ECurrency::SoftCurrency, 40);
    // A negative gain lowers the local amount and reaches the listeners as -10, but it does not
    // take back story progress, which stays at 40.
    currencies.AddCurrencyAmount(ECurrency::SoftCurrency, -10);

    EXPECT_EQ(changes, 3);
    EXPECT_THAT(softChanges, ElementsAre(40, -10));
    EXPECT_EQ(peers.challengePoints[EChallengeId::SpendSilverKeys], 2);
    EXPECT_EQ(peers.storyProgress[EStoryProgressionRequirement::GainSilverCoins], 40);
    // 500 + 40 - 10 = 530 in the local copy, while the server's copy waits at 500 until a sync.
    EXPECT_EQ(currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local), 530);
    EXPECT_EQ(currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Remote), 500);
}

TEST_F(PlayerData, ACurrencyFirstPredictedLocallyAwaitsTheServersCopy) {
    currencies.AddCurrencyAmount(ECurrency::LeagueCoin, 7);
    const auto& wallet = playerData.Currencies().CurrencyItems;
    EXPECT_EQ(wallet.Collection.at(ECurrency::LeagueCoin).LocalValue, 7);
    EXPECT_EQ(wallet.Collection.at(ECurrency::LeagueCoin).ServerValue, 0);
    // The new entry has raised the count from three to four as well, so it is the 7 against 0
    // within the cell that makes the wallet inconsistent.
    EXPECT_EQ(wallet.ServerItemsCount, 4);
    EXPECT_FALSE(wallet.IsConsistent(false, false));

    currencies.SyncCurrencies(std::vector<SCurrency>{{ECurrency::LeagueCoin, 7}}, {});
    EXPECT_TRUE(wallet.IsConsistent(false, false));
}

TEST_F(PlayerData, ACurrencyFirstReportedByTheServerTakesItsAmountInBothCopies) {
    std::vector<int> tokenChanges;
    currencies.OnChangeSpecificOf(ECurrency::EventToken)
        .AddListener(Platform::Unowned([&](int change, CParticleSource) { tokenChanges.push_back(change); }));

    // With no local prediction to keep, the new cell takes 15 in both copies, and the listener is
    // told the whole amount as the change.
    currencies.SyncCurrencies(std::vector<SCurrency>{{ECurrency::EventToken, 15}}, {});

    const CDataInt& cell = playerData.Currencies().CurrencyItems.Collection.at(ECurrency::EventToken);
    EXPECT_EQ(cell.LocalValue, 15);
    EXPECT_EQ(cell.ServerValue, 15);
    EXPECT_THAT(tokenChanges, ElementsAre(15));
    EXPECT_TRUE(playerData.Currencies().CurrencyItems.IsConsistent(false, false));
}

TEST_F(PlayerData, EachCurrencyChangeThatTheServerReportsIsLoggedWithItsServerAmount) {
    // The analytics state and the services are global. They are reset before the recorder is put
    // in and again at the end, so that later tests do not write to it.
    CAnalytics::ResetForTests();
    const auto analytics = std::make_shared<Testing::RecordingAnalytics>();
    Platform::Services::Current().appAnalytics = analytics;
    const std::vector<SModifiedCurrency> changes = {
        {.CurrencyDiff = {ECurrency::HardCurrency, -5}, .ModificationSource = ESpendCurrencySource::ShopVehicles},
        {.CurrencyDiff = {ECurrency::SoftCurrency, 0}}};

    // The amounts are applied before the changes are logged: hard currency falls from 20 to 15,
    // and the event for -5 already carries the total 15. Soft currency is logged with its
    // untouched 500.
    currencies.SyncCurrencies(std::vector<SCurrency>{{ECurrency::HardCurrency, 15}}, changes);
    // No amount is sent here, only the first change, and it still gives a third event with the
    // total as it stands.
    currencies.SyncCurrencies(std::vector<SCurrency>{}, std::span(changes).first(1));

    ASSERT_EQ(analytics->events.size(), 3u) << "one for each reported change, also when no amount changed";
    EXPECT_THAT(analytics->events[0], testing::StartsWith("CurrencyChanged"));
    EXPECT_THAT(analytics->events[0], testing::HasSubstr("ValueChange=-5, TotalValue=15"));
    EXPECT_THAT(analytics->events[1], testing::HasSubstr("ValueChange=0, TotalValue=500"));
    EXPECT_THAT(analytics->events[2], testing::HasSubstr("ValueChange=-5, TotalValue=15"));
    CAnalytics::ResetForTests();
    Platform::Services::ResetToDesktop();
}

TEST_F(PlayerData, ADeltaAppliedTwiceChangesNothingTheSecondTime) {
    currencies.SpendCurrency(ECurrency::HardCurrency, 5);  // the prediction of a purchase
    int changes = 0;
    int specific = 0;
    currencies.OnChange.AddListener(Platform::Unowned([&] { ++changes; }));
    for (const ECurrency currency : {ECurrency::HardCurrency, ECurrency::SoftKey})
        currencies.OnChangeSpecificOf(currency).AddListener(
            Platform::Unowned([&](int, CParticleSource) { ++specific; }));
    const auto delta = EmptyDelta();
    // Hard currency goes from 20 to the predicted 15 on the server's side. The key goes from 3 to
    // 4 there, and its local copy stays at 3.
    delta->NewCurrencyVal = {{ECurrency::HardCurrency, 15}, {ECurrency::SoftKey, 4}};

    // The first pass moves two server copies and raises OnChange once for both. The second finds
    // equal amounts and raises nothing.
    ASSERT_TRUE(modifiedData.SyncData(delta));
    ASSERT_TRUE(modifiedData.SyncData(delta));

    EXPECT_EQ(changes, 1);
    EXPECT_EQ(specific, 0);  // server copies only: the local ones stay as predicted
    EXPECT_EQ(currencies.GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Remote), 15);
    EXPECT_EQ(currencies.GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local), 15);
    EXPECT_EQ(currencies.GetCurrencyAmount(ECurrency::SoftKey, EPlayerDataType::Local), 3);
}

struct CRecordingSection final : IModifiedDataSection {
    CRecordingSection(std::vector<std::string>& calls, std::string name) : calls(&calls), name(std::move(name)) {}
    void SyncModifiedData(const CModifiedDataDto&) override { calls->push_back(name); }
    // Points to the test's list, which must outlive the section.
    std::vector<std::string>* calls;
    std::string name;
};

TEST_F(PlayerData, TheAreasOfADeltaAreAppliedInTheirFixedOrder) {
    std::vector<std::string> calls;
    std::vector<CRecordingSection> areas;
    for (const char* name : {"ads", "dispatchers", "vehicles", "materials", "challenges", "story", "city", "messages",
                             "profile", "offerwall", "league", "events"})
        areas.emplace_back(calls, name);
    // The addresses are taken only after the loop has ended, since a growing vector moves its
    // elements and would leave earlier pointers dangling.
    modifiedData.Construct(currencies, toRequest,
                           {&areas[0], &areas[1], &areas[2], &areas[3], &areas[4], &areas[5], &areas[6], &areas[7],
                            &areas[8], &areas[9], &areas[10], &areas[11]});
    // Currencies are not among the recording areas, so their place in the order is read from their
    // event.
    currencies.OnChange.AddListener(Platform::Unowned([&] { calls.push_back("currencies"); }));
    const auto delta = EmptyDelta();
    // The amount must differ from the 500 held, or no event would fire and "currencies" would be
    // missing from the list.
    delta->NewCurrencyVal = {{ECurrency::SoftCurrency, 600}};

    ASSERT_TRUE(modifiedData.SyncData(delta));

    EXPECT_THAT(calls, ElementsAre("ads", "dispatchers", "currencies", "vehicles", "materials", "challenges", "story",
                                   "city", "messages", "profile", "offerwall", "league", "events"));
}

TEST_F(PlayerData, ADeltaWithoutARequiredSectionIsRefusedWholeAndLogged) {
    std::vector<std::string> calls;
    CRecordingSection ads(calls, "ads");
    // Adverts come first in the order, so an empty list of calls shows that the delta was refused
    // before its first area was applied.
    modifiedData.Construct(currencies, toRequest, {.ads = &ads});
    const auto delta = EmptyDelta();
    delta->NewCurrencyVal = {{ECurrency::SoftCurrency, 600}};
    // The currencies in this delta are valid, yet they must not be applied either: the server copy
    // stays at 500. A null delta is refused in the same way, with an error of its own.
    delta->CityHall.reset();
    ::Testing::LogCapture log;

    EXPECT_FALSE(modifiedData.SyncData(delta));
    EXPECT_FALSE(modifiedData.SyncData(std::shared_ptr<CModifiedDataDto>()));

    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Remote), 500);
    EXPECT_EQ(log.Errors().size(), 2u);
}

}  // namespace
}  // namespace Brinmoor
