/*
 * Checks the walk that compares the local and the server copy of the player's values. Copies that
 * agree pass silently; otherwise the first mismatch gives false and one error with the cell, both
 * values and the record that holds it. Apart from the first, the tests spoil chosen cells of the
 * fixture's data, validate, and read the captured log.
 */
#include "game/core/root/CPlayerDataProperties.h"

#include "tests/support/LogCapture.h"
#include "tests/support/game/CPlayerDataFixture.h"

namespace Brinmoor {
namespace {

using namespace ServerData;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class Consistency : public Testing::PlayerDataTest {
protected:
    // The first flag logs the properties walked as infos, the second logs a mismatch as an error.
    bool Validate() { return CPlayerDataProperties::ValidateObject(playerData, false, true); }

    ::Testing::LogCapture log;
};

TEST_F(Consistency, APlayerWhoseCopiesAgreeIsConsistentAndNothingIsWritten) {
    EXPECT_TRUE(Validate());
    EXPECT_THAT(log.Errors(), IsEmpty());
    EXPECT_THAT(log.Infos(), IsEmpty());
}

TEST_F(Consistency, AnInconsistentCurrencyIsReportedOnceAsItsDictionaryEntry) {
    playerData.Currencies().CurrencyItems.Collection.at(ECurrency::SoftCurrency).LocalValue = 120;
    playerData.Currencies().CurrencyItems.Collection.at(ECurrency::SoftCurrency).ServerValue = 100;
    EXPECT_FALSE(Validate());
    EXPECT_THAT(log.Errors(), ElementsAre("Inconsistent player data on Value LocalValue: 120, ServerValue: 100 in "
                                          "[SoftCurrency, LocalValue: 120, ServerValue: 100]"));
}

TEST_F(Consistency, ACountedCollectionWithAWrongCountIsReportedWithBothCounts) {
    // The wallet holds three currencies, so the message ends in 2/3: the server's count, then the
    // number held.
    playerData.Currencies().CurrencyItems.ServerItemsCount = 2;
    EXPECT_FALSE(Validate());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_THAT(log.Errors()[0], testing::StartsWith("Inconsistent player data on CurrencyItems"));
    EXPECT_THAT(log.Errors()[0], EndsWith("2/3 in CPlayerDataCurrencies"));
}

TEST_F(Consistency, OnlyTheFirstInconsistentCellInWalkOrderIsReported) {
    // The currency is spoilt first but Xp is reported, because the walk's order decides.
    playerData.Currencies().CurrencyItems.Collection.at(ECurrency::HardCurrency).LocalValue = 1;
    playerData.Progress().Xp.LocalValue = 7;
    playerData.QueuedRewards().RewardsInQueue = {"never walked"};
    EXPECT_FALSE(Validate());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_THAT(log.Errors()[0], testing::HasSubstr("on Xp"));
    // Without the error flag the answer is still false, and the log keeps its single entry.
    EXPECT_FALSE(CPlayerDataProperties::ValidateObject(playerData, false, false));
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(Consistency, ACustomFlagIsReportedInItsRecord) {
    playerData.CustomData().Data.Collection.at(ECustomPlayerData::ComingSoonSeenLevel).IntValue.LocalValue = 4;
    EXPECT_FALSE(CPlayerDataProperties::ValidateObject(playerData, true, true));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_THAT(log.Errors()[0], EndsWith("IntValue LocalValue: 4, ServerValue: 1 in CCustomPlayerDataValue"));
    EXPECT_THAT(log.Infos(), testing::Contains("ValidateObject - property 'Level' LocalValue: 1, ServerValue: 1"));
}

}  // namespace
}  // namespace Brinmoor
