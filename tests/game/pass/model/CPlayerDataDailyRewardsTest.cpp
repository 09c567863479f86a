/*
 * Checks how the claim of a welcome day's reward is paid, recorded, sent and confirmed. The
 * fixture binds the manager to one fake that plays four of its collaborators, and a lambda plays
 * the server: it notes the seed and time of each claim and replies with serverAnswer. A claim
 * changes the local values first, and the server's values follow once the reply has been pumped
 * in, so a test sets serverAnswer before it waits with PumpUntil. Rewards that need the player,
 * such as a vehicle, wait for a callback that the test runs itself. The last test needs no fixture
 * and checks the reward configuration instead.
 */
#include "game/pass/model/CPlayerDataDailyRewards.h"

#include "game/core/model/CPlayerDataProfile.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticDailyRewards.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/protocol/CServerData.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CPlayerDataFixture.h"

namespace Brinmoor {
namespace {

using namespace ServerData;
using testing::ElementsAre;
using testing::IsEmpty;

// One object behind four interfaces, so a test finds all that the manager asked of them in one
// place. Both sets of owned things start empty, so nothing counts as already obtained unless a
// test inserts it.
struct CFakeWelcomePeers final : IDailyRewardVehicles, IRewardCity, IDailyRewardScreens, IDailyRewardPeers {
    bool HasVehicle(EVehicleId vehicle) const override { return ownedVehicles.contains(vehicle); }
    ERegion GetVehicleRegion(EVehicleId) const override { return ERegion::Region1; }
    bool HasBuilding(ECityBuildingId building) const override { return ownedBuildings.contains(building); }
    // Keeps the seed so that it can be compared with the one in the request.
    void AddBuilding(ECityBuildingId building, int seed, CParticleSource, int64_t) override {
        added.emplace_back(building, seed);
    }
    // Plays no crate: the callback is stored, and the test decides when the player collects by
    // calling it. As long as it is empty, no crate opening was asked for.
    void LoadCrateOpening(EVehicleId vehicle, ERegion, Platform::Action onCollect) override {
        crateVehicle = vehicle;
        collect = std::move(onCollect);
    }
    void LoadPreviousGameMode() override { ++previousModeLoads; }
    void SyncPityGacha(const CPityGachaDto&) override { ++pitySyncs; }
    void SetWelcomeRewardNotification(int64_t delaySeconds) override { reminders.push_back(delaySeconds); }

    std::set<EVehicleId> ownedVehicles;
    std::set<ECityBuildingId> ownedBuildings;
    std::vector<std::pair<ECityBuildingId, int>> added;
    EVehicleId crateVehicle{};
    Platform::Action collect;
    int previousModeLoads = 0;
    int pitySyncs = 0;
    // Delays in seconds, one entry for each reminder scheduled; an empty list means that none was.
    std::vector<int64_t> reminders;
};

class DailyRewards : public Testing::PlayerDataTest {
protected:
    DailyRewards() {
        answer = [this](const CAnyHit& request) -> std::shared_ptr<CAnyHit> {
            if (request.Id() == EHit::ClaimDailyRewardRequest) {
                seeds.push_back(request.As<CClaimDailyRewardRequest>()->RewardGuidSeed);
                sentTimes.push_back(request.As<CClaimDailyRewardRequest>()->ClientTime);
                CClaimDailyRewardResponse response;
                // Copied when the request is answered, so a test may still set serverAnswer after
                // the claim, as long as it does so before pumping.
                response.DailyRewardsData = std::make_shared<CDailyRewardsDto>(serverAnswer);
                // An empty delta, so the changes the tests see in the wallet come from the
                // client's own payment.
                response.ModifiedData = Testing::EmptyDelta();
                // Present so that the manager has something to pass on to SyncPityGacha, which the
                // first test counts.
                response.PityGachaInfo = std::make_shared<CPityGachaDto>();
                return MakeHit(std::move(response));
            }
            return MakeHit(CHitResponseBase());
        };
        // Done in the body because the bindings refer to welcome, which is declared after the
        // manager and exists only by now.
        manager.Construct(Bindings(profile));
    }
    // The server's lambda writes to members of this class, which are destroyed before the base.
    // Requests still under way are settled here, while those members are alive.
    ~DailyRewards() override { Settle(); }

    // Takes the profile as a parameter so that the reminder test can bind further managers to
    // players in other time zones.
    CPlayerDataDailyRewardsManager::SBindings Bindings(CPlayerDataProfileManager& profileManager) {
        return {.hits = hits,
                .modifiedDataHandler = modifiedData,
                .currencies = currencies,
                .queuedRewards = queuedRewards,
                .profile = profileManager,
                .progress = progress,
                .screens = welcome,
                .vehicles = welcome,
                .city = welcome,
                .peers = welcome};
    }
    // Takes the zero-based index of the last claimed day, -1 being none: StartAt(0) makes the
    // second day the next one, StartAt(5) the seventh. Local and server values are set alike, so
    // that a later difference comes from the claim.
    void StartAt(int claimedDay) { part.ClaimedDay.UpdateValue(claimedDay, EPlayerDataType::All); }
    int Wallet(ECurrency currency) const { return currencies.GetCurrencyAmount(currency, EPlayerDataType::Local); }
    // Other kinds of request pass through the same server and are left out of the count.
    int Sent() const {
        return static_cast<int>(std::ranges::count(server.RequestIds(), EHit::ClaimDailyRewardRequest));
    }

    CPlayerDataProfileManager profile{playerData.Profile()};
    // A new player has claimed nothing.
    CPlayerDataDailyRewards part{CDailyRewardsDto{.ClaimedDay = -1, .LastAvailableClaimDay = 0}};
    CPlayerDataDailyRewardsManager manager{part};
    CFakeWelcomePeers welcome;
    CDailyRewardsDto serverAnswer;
    std::vector<int> seeds;
    std::vector<int64_t> sentTimes;
};

TEST_F(DailyRewards, TheFirstDayPaysItsCurrencyRecordsTheDayAndSchedulesTheReminder) {
    const int soft = Wallet(ECurrency::SoftCurrency);
    EXPECT_EQ(manager.NextReward(), ERewardId::DailyRewardsDay1);
    serverAnswer = {.ClaimedDay = 0};

    EXPECT_EQ(manager.ClaimReward(), EDailyRewardState::RewardClaimed);
    EXPECT_EQ(Wallet(ECurrency::SoftCurrency), soft + 100);
    EXPECT_EQ(manager.ClaimedDayIndex(), 0);
    // The claim has counted locally, but the server's value moves only with the answer.
    EXPECT_EQ(part.ClaimedDay.ServerValue, -1);
    ASSERT_TRUE(PumpUntil([&] { return part.ClaimedDay.ServerValue == 0; }));
    // The claim's day and the reminder both come from the time the request carries.
    ASSERT_EQ(sentTimes.size(), 1u);
    const int day = CServerData::EpochDays(sentTimes[0], 0);
    EXPECT_EQ(manager.LastAvailableClaimDay(), day);
    // Seconds from the claim to the end of its day: a claim at 10:00 is 36000 s into the day,
    // which leaves 86400 - 36000 = 50400.
    EXPECT_THAT(welcome.reminders, ElementsAre((day + 1) * int64_t{86400} - sentTimes[0]));
    EXPECT_EQ(welcome.pitySyncs, 1);
    EXPECT_EQ(manager.NextReward(), ERewardId::DailyRewardsDay2);
}

TEST_F(DailyRewards, AVehicleWaitsForTheCrateOpeningThenClaimsAndGoesBack) {
    StartAt(0);
    // Tapped ten seconds before midnight, the vehicle is collected after it.
    const int64_t tapped = (CServerData::EpochDays(hits.ServerTime().EpochTime, 0) + 1) * int64_t{86400} - 10;
    // The server's clock takes milliseconds, hence the factor of 1000.
    hits.ServerTime().OnTimestampReceived(tapped * 1000);
    // Nothing is recorded yet: the day stays at 0 until the crate's callback runs.
    EXPECT_EQ(manager.ClaimReward(), EDailyRewardState::WaitingForPlayerAction);
    EXPECT_EQ(manager.ClaimedDayIndex(), 0);
    EXPECT_EQ(welcome.crateVehicle, EVehicleId::LNER4468Mallard);
    // Gives a request the chance to go out, so that the zero below does not merely come from
    // looking too early.
    Settle();
    EXPECT_EQ(Sent(), 0);

    // The player looks at the vehicle for a minute, longer than a request's time may be off.
    hits.ServerTime().OnTimestampReceived((tapped + 60) * 1000);
    // Runs 50 seconds into the next day. From here on the claim goes the usual way: the day is
    // recorded locally and the request is sent.
    welcome.collect();
    EXPECT_EQ(manager.ClaimedDayIndex(), 1);
    EXPECT_EQ(welcome.previousModeLoads, 1);  // at once, not after the answer
    EXPECT_THAT(welcome.reminders, IsEmpty());
    serverAnswer = {.ClaimedDay = 1};
    ASSERT_TRUE(PumpUntil([&] { return part.ClaimedDay.ServerValue == 1; }));
    EXPECT_EQ(Sent(), 1);
    ASSERT_EQ(sentTimes.size(), 1u);
    EXPECT_GE(sentTimes[0], tapped + 60) << "stamped when sent, not when tapped";
    // Tap and collection lie on either side of midnight, so a day taken from the tap would be one
    // too low here.
    EXPECT_EQ(manager.LastAvailableClaimDay(), CServerData::EpochDays(sentTimes[0], 0))
        << "the day recorded is the day that the server records";
}

TEST_F(DailyRewards, AnOwnedVehicleStillRecordsTheDaySoLaterDaysFollow) {
    ::Testing::LogCapture log;
    StartAt(0);
    welcome.ownedVehicles.insert(EVehicleId::LNER4468Mallard);

    // No crate and no waiting: the manager logs the error, yet still moves the day from 0 to 1.
    // Were the day left alone, the player would meet the same vehicle at each claim and never get
    // to the third day.
    EXPECT_EQ(manager.ClaimReward(), EDailyRewardState::RewardAlreadyObtained);
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("player already owns vehicle:LNER4468Mallard")));
    EXPECT_EQ(manager.ClaimedDayIndex(), 1);
    EXPECT_FALSE(welcome.collect);

    const int screws = Wallet(ECurrency::CommonScrew);
    EXPECT_EQ(manager.ClaimReward(), EDailyRewardState::RewardClaimed);
    EXPECT_EQ(Wallet(ECurrency::CommonScrew), screws + 200);
    EXPECT_EQ(manager.ClaimedDayIndex(), 2);
    // Both claims reach the server, including the one that gave no vehicle.
    ASSERT_TRUE(PumpUntil([&] { return Sent() == 2; }));
}

TEST_F(DailyRewards, TheLastDaysBuildingGetsTheSeedThatIsSent) {
    // Index 5 is the sixth day, so the claim takes the seventh and last.
    StartAt(5);
    EXPECT_EQ(manager.ClaimReward(), EDailyRewardState::RewardClaimed);
    ASSERT_EQ(welcome.added.size(), 1u);
    EXPECT_EQ(welcome.added[0].first, ECityBuildingId::TwinPeaks);
    EXPECT_TRUE(manager.AllRewardsClaimed());
    EXPECT_EQ(manager.NextReward(), ERewardId::None);
    ASSERT_TRUE(PumpUntil([&] { return !seeds.empty(); }));
    // The building is added at once with a seed drawn on the client, and the request must carry
    // that same seed rather than a second draw.
    EXPECT_EQ(seeds[0], welcome.added[0].second);
    EXPECT_GE(seeds[0], 0);
}

TEST_F(DailyRewards, AnOwnedBuildingIsReportedAndTheDayStillCounts) {
    ::Testing::LogCapture log;
    StartAt(5);
    welcome.ownedBuildings.insert(ECityBuildingId::TwinPeaks);
    EXPECT_EQ(manager.ClaimReward(), EDailyRewardState::RewardAlreadyObtained);
    EXPECT_THAT(welcome.added, IsEmpty());
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("player already owns building:TwinPeaks")));
    // The day advances to the last index although no building was added, and the claim is sent as
    // well.
    EXPECT_EQ(manager.ClaimedDayIndex(), 6);
    ASSERT_TRUE(PumpUntil([&] { return Sent() == 1; }));
}

TEST_F(DailyRewards, TheReminderComesAtTheNextLocalMidnightAndOnlyAfterTheFirstDay) {
    // The reward passed in is the one just claimed; for the second day nothing is scheduled,
    // whatever the time.
    manager.UpdateNotifications(ERewardId::DailyRewardsDay2, 20000LL * 86400);
    EXPECT_THAT(welcome.reminders, IsEmpty());

    const auto snapshot = Testing::NewPlayerSnapshot();
    // At 23:00 on the player's clock the next local midnight is an hour away, east or west of the server's zone.
    for (const auto& [offset, delay] :
         {std::pair<int64_t, int64_t>{0, 3600}, {3600, 3600}, {-5 * 3600, 3600}, {-23 * 3600, 3600}}) {
        // A copy of a new player's profile in which just the time zone differs.
        ServerData::CPlayerDataProfileDto dto = *snapshot->Profile;
        dto.TimeZoneOffset = offset;
        CPlayerDataProfile zone{dto, *snapshot->Headquarters};
        CPlayerDataProfileManager zoneProfile{zone};
        CPlayerDataDailyRewardsManager zoned{part};
        zoned.Construct(Bindings(zoneProfile));
        // The fake is shared by all rounds, so the reminder of the round before has to go first.
        welcome.reminders.clear();
        // 23:00 on the player's clock.
        zoned.UpdateNotifications(ERewardId::DailyRewardsDay1, 20000LL * 86400 + 23 * 3600 - offset);
        // At an offset of -5 h, 23:00 local is 04:00 UTC on day 20001 and local midnight is 05:00
        // UTC: 3600 s. Counting to the next UTC midnight would give 72000.
        EXPECT_THAT(welcome.reminders, ElementsAre(delay)) << offset;
    }
}

TEST(DailyRewardTable, EveryWelcomeCurrencyIsAFixedAmountInEveryRegion) {
    // The client pays a day's currency itself and the server pays it in its own draw: only a fixed amount agrees.
    const CConfigStaticDailyRewards& days = CConfigStatic::DailyRewards();
    // With an empty table the loop would check nothing and the test would pass.
    ASSERT_GT(days.GetRewardsCount(), 0);
    for (int day = 0; day < days.GetRewardsCount(); ++day) {
        const auto* reward = CConfigStatic::Rewards().Get<CRewardConstant>(days.GetDailyReward(day));
        // Days whose reward is of another kind, or holds no entry, have no amount to compare.
        if (!reward || reward->reward.empty())
            continue;
        for (const ERegion region : EnumValues<ERegion>()) {
            if (region == ERegion::None)
                continue;
            const SMinMax range = reward->reward.front().GetCurrency(region, false);
            EXPECT_EQ(range.min, range.max) << "day " << day << " in " << Platform::EnumName(region);
        }
    }
}

}  // namespace
}  // namespace Brinmoor
