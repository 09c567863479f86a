/*
 * Follows the remaining adverts of each place through use, a new day and the server's syncs. Every
 * record keeps a local and a server copy of its remaining uses and of its next use time: a use
 * changes the local copy as a prediction, and a sync writes the copies it names. The manager works
 * on the records of the part and reads the time from the fixture's clock, which the tests move by
 * hand.
 */
#include "game/core/model/CPlayerDataAds.h"

#include "game/core/root/CPlayerData.h"
#include "game/core/root/CPlayerDataProperties.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticAds.h"
#include "serverdata/protocol/dto/ModifiedData.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CPlayerDataFixture.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using namespace ServerData;

struct CFixedClock final : ITimeProvider {
    int64_t GetTime() const override { return now; }
    int64_t now = 1'000'000;
};

class Ads : public testing::Test {
protected:
    Ads() { manager.Construct(clock); }

    // Only for places that have a record, since Get returns null for the others. None gets one
    // only after a sync has named it.
    CRemainingAds& Record(EAdType type) { return *manager.Get(type); }

    CFixedClock clock;
    // The server's record covers DailyDeal alone; the other places come from the configuration.
    // The part is declared before the manager that works on it.
    CPlayerDataAds part{{{.AdType = EAdType::DailyDeal, .RemainingUsesCount = 3, .NextUseTime = 500}}};
    CPlayerDataAdsManager manager{part};
};

TEST_F(Ads, EveryConfiguredPlaceStartsFullAndTheServersRecordsGoOverIt) {
    EXPECT_EQ(part.AdsDb.Collection.size(), CConfigStatic::Ads().AllAdTypes.size());
    EXPECT_TRUE(part.AdsDb.IsCollectionCountValid());
    EXPECT_EQ(Record(EAdType::LuckyWheel).RemainingUses.LocalValue, 6);
    EXPECT_EQ(Record(EAdType::CrateOpening).RemainingUses.ServerValue, CRemainingAds::unlimited);
    EXPECT_EQ(Record(EAdType::DailyDeal).RemainingUses.ServerValue, 3);
    EXPECT_EQ(Record(EAdType::DailyDeal).NextUseTime.LocalValue, 500);
    EXPECT_EQ(manager.Get(EAdType::None), nullptr);
    EXPECT_FALSE(manager.AnyAdRemains(EAdType::None));
}

TEST_F(Ads, TheWheelsSixAdvertsAreUsedUpUntilTheNextDay) {
    for (int ad = 0; ad < 6; ++ad) {
        ASSERT_TRUE(manager.AnyAdRemains(EAdType::LuckyWheel)) << ad;
        manager.MarkUsed(EAdType::LuckyWheel);
        EXPECT_FALSE(manager.AnyAdRemains(EAdType::LuckyWheel)) << "the one-second cooldown";
        // One second ends the cooldown, so the next round, and the check after the loop, depend on
        // the remaining count alone.
        clock.now += 1;
    }
    EXPECT_FALSE(manager.AnyAdRemains(EAdType::LuckyWheel));
    // A seventh use is no use at all: 0 stays 0 and never reads as unlimited.
    manager.MarkUsed(EAdType::LuckyWheel);
    EXPECT_EQ(Record(EAdType::LuckyWheel).RemainingUses.LocalValue, 0);
    EXPECT_EQ(Record(EAdType::LuckyWheel).RemainingUses.ServerValue, 6) << "a prediction only";
    // An hour later the place is still used up: time alone does not refill it, only the start of a
    // new day does.
    clock.now += 3600;
    EXPECT_FALSE(manager.AnyAdRemains(EAdType::LuckyWheel));

    manager.NewDayStarted();
    // The new day fills both copies, so the difference left by the six predicted uses is gone too.
    EXPECT_EQ(Record(EAdType::LuckyWheel).RemainingUses.LocalValue, 6);
    EXPECT_EQ(Record(EAdType::LuckyWheel).RemainingUses.ServerValue, 6);
    EXPECT_TRUE(manager.AnyAdRemains(EAdType::LuckyWheel));
}

TEST_F(Ads, AnUnlimitedPlaceStaysUnlimitedAndWaitsOnlyForItsCooldown) {
    for (int ad = 0; ad < 20; ++ad)
        manager.MarkUsed(EAdType::CrateOpening);
    CRemainingAds& crates = Record(EAdType::CrateOpening);
    EXPECT_EQ(crates.RemainingUses.LocalValue, CRemainingAds::unlimited);
    // The clock did not move during the 20 uses, so they do not add up: the wait is one cooldown
    // of 3600 seconds from now. The place is usable again at that very second, not one later.
    EXPECT_EQ(crates.NextUseTime.LocalValue, clock.now + 3600);
    EXPECT_FALSE(crates.IsUsable(clock.now + 3599));
    EXPECT_TRUE(crates.IsUsable(clock.now + 3600));
    EXPECT_FALSE(manager.AnyAdRemains(EAdType::CrateOpening)) << "by the server's clock";
}

TEST_F(Ads, ASyncWritesTheCopiesItNamesAndAddsPlacesTheConfigurationLacks) {
    std::vector<int> changes;
    manager.OnAdsChange.AddListener(Platform::Unowned([&] { changes.push_back(1); }));
    CModifiedDataDto delta;
    delta.AdsComplement = {{.AdType = EAdType::LuckyWheel, .RemainingUsesCount = 2, .NextUseTime = 7},
                           {.AdType = EAdType::None, .RemainingUsesCount = 1, .NextUseTime = 9}};
    // LuckyWheel has a record, so only its server copy changes: 2 against a local 6. None has no
    // record yet, and the new one starts with the sent values in both copies. Two records in one
    // sync still raise a single change event.
    manager.SyncModifiedData(delta);
    const CRemainingAds& wheel = Record(EAdType::LuckyWheel);
    EXPECT_EQ(wheel.RemainingUses.ServerValue, 2);
    EXPECT_EQ(wheel.RemainingUses.LocalValue, 6);
    EXPECT_EQ(wheel.NextUseTime.ServerValue, 7);
    const CRemainingAds& unknown = Record(EAdType::None);
    EXPECT_EQ(unknown.RemainingUses.LocalValue, 1);
    EXPECT_EQ(unknown.RemainingUses.ServerValue, 1);
    EXPECT_THAT(changes, testing::SizeIs(1));

    // With All, both copies take the value. The reference taken earlier shows it, so the record is
    // updated in place and not replaced.
    manager.SyncAds({{.AdType = EAdType::LuckyWheel, .RemainingUsesCount = 4, .NextUseTime = 8}}, EPlayerDataType::All);
    EXPECT_EQ(wheel.RemainingUses.LocalValue, 4);
    EXPECT_EQ(wheel.RemainingUses.ServerValue, 4);
    EXPECT_THAT(changes, testing::SizeIs(2));
}

TEST_F(Ads, TheConsistencyWalkReportsAPredictedUseThatTheServerHasNotConfirmed) {
    const CPlayerData playerData(Testing::NewPlayerSnapshot());
    EXPECT_TRUE(CPlayerDataProperties::ValidateObject(playerData, false, true));
    // Used on the record directly, with a cooldown of 1 second: the local time becomes 1000000 +
    // 1, while the server's stays 0. That is the pair of numbers in the expected error.
    playerData.Ads().AdsDb.Collection.at(EAdType::LuckyWheel).MarkUsed(1, clock.now);
    ::Testing::LogCapture log;
    EXPECT_FALSE(CPlayerDataProperties::ValidateObject(playerData, false, true));
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::EndsWith(
                                  "NextUseTime LocalValue: 1000001, ServerValue: 0 in CRemainingAds")));
}

TEST(CustomPlayerDataValue, IsConsistentOnlyWhenBothHalvesAre) {
    CCustomPlayerDataValue value(false, 3);
    EXPECT_TRUE(value.IsConsistent(false, false));
    value.IntValue.UpdateValue(4, EPlayerDataType::Local);
    EXPECT_FALSE(value.IsConsistent(false, false));
    // Both copies of the number are 4 again, so from here on only the flag, true on the server and
    // false locally, can make the value inconsistent.
    value.IntValue.UpdateValue(4, EPlayerDataType::Remote);
    value.BoolValue.UpdateValue(true, EPlayerDataType::Remote);
    EXPECT_FALSE(value.IsConsistent(false, false));
    const CDataCollection<std::map<int, CCustomPlayerDataValue>> collection({{1, value}});
    EXPECT_FALSE(collection.IsConsistent(false, false)) << "a collection asks each of its values";
}

}  // namespace
}  // namespace Brinmoor
