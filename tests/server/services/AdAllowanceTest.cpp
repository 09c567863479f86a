/*
 * Plays advert uses one request at a time against a database in a temporary folder, and checks the
 * remaining count, the cooldown and the challenge progress that they leave. Each use opens its own
 * session on the stored player and finishes it only when the advert was allowed. The tests move
 * the clock by changing the fixture's time between uses, and read the player back from the
 * database to see what was kept.
 */
#include "server/services/AdAllowance.h"

#include "server/CServer.h"
#include "server/player/CNewPlayer.h"
#include "server/player/CPlayerStates.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace LocalServer {
namespace {

class AdAllowance : public testing::Test {
protected:
    AdAllowance() { CPlayerStates(database).Save(player.id, *CNewPlayer::Make(player, 0, now)); }

    /// One request's use of an advert, stored when it was allowed.
    bool Use(EAdType type) {
        CRequestContext context{database, accounts, options, now, player.id};
        CPlayerSession session(context);
        // A refusal returns before Finish, so lastDelta still holds what the last allowed use
        // reported.
        if (!UseAdvert(session, type))
            return false;
        lastDelta = session.Finish()->AdsComplement;
        return true;
    }

    const CRemainingAdDto& Stored(EAdType type) {
        // The result refers into this member, so it is valid only until the next call replaces the
        // state. The type must have an entry, since the search result is dereferenced unchecked.
        state = CPlayerStates(database).Find(player.id);
        return *std::ranges::find(*state->RemainingAds, type, &CRemainingAdDto::AdType);
    }

    int64_t now = 1'700'000'000;
    ::Testing::TemporaryFolder folder;
    // Members are built in this order and destroyed in reverse: the database needs the folder's
    // path, and it is gone before the folder is.
    CDatabase database{folder / "server.db"};
    CAccounts accounts{database};
    SServerOptions options;
    const SPlayer player = accounts.Create("phone", now);
    std::shared_ptr<CTransportUserInfoDto> state;
    std::vector<CRemainingAdDto> lastDelta;
};

TEST_F(AdAllowance, TheWheelsSixAdvertsWaitForTheirCooldownAndTheNextDay) {
    for (int ad = 0; ad < 6; ++ad) {
        ASSERT_TRUE(Use(EAdType::LuckyWheel)) << ad;
        EXPECT_FALSE(Use(EAdType::LuckyWheel)) << "the one-second cooldown";
        now += 1;
    }
    // The loop's last step has already passed the cooldown, so it is the spent count that refuses
    // this seventh use.
    EXPECT_FALSE(Use(EAdType::LuckyWheel));
    EXPECT_EQ(Stored(EAdType::LuckyWheel).RemainingUsesCount, 0) << "never -1, which is unlimited";
    ASSERT_EQ(lastDelta.size(), 1u);
    EXPECT_EQ(lastDelta[0].RemainingUsesCount, 0);

    // This works on the copy that Stored loaded, so it must be saved before the next session can
    // see it. The use after it leaves 6 - 1 = 5.
    RefreshAdsDay(*state);
    CPlayerStates(database).Save(player.id, *state);
    EXPECT_TRUE(Use(EAdType::LuckyWheel));
    EXPECT_EQ(Stored(EAdType::LuckyWheel).RemainingUsesCount, 5);
}

TEST_F(AdAllowance, AnUnlimitedPlaceStaysUnlimitedAndAnUnknownOneHasNone) {
    ASSERT_TRUE(Use(EAdType::CrateOpening));
    EXPECT_EQ(Stored(EAdType::CrateOpening).RemainingUsesCount, -1);
    EXPECT_EQ(Stored(EAdType::CrateOpening).NextUseTime, now + 3600);
    // The clock now equals NextUseTime exactly, and that second is already allowed.
    now += 3600;
    EXPECT_TRUE(Use(EAdType::CrateOpening));
    EXPECT_FALSE(Use(EAdType::None));
}

TEST_F(AdAllowance, EveryAdvertWatchedCountsOnceTowardsTheWatchAdChallenge) {
    state = CPlayerStates(database).Find(player.id);
    state->Progress->Level = 10;
    state->Challenges = std::make_shared<CChallengesDto>();
    state->Challenges->ActiveChallenges = {
        {.Id = EChallengeId::WatchAd, .Type = EChallengeType::Daily, .Guid = "watch", .TargetProgressPoints = 5}};
    CPlayerStates(database).Save(player.id, *state);
    ASSERT_TRUE(Use(EAdType::DiscardContract));
    ASSERT_TRUE(Use(EAdType::FactorySpeedup));
    EXPECT_FALSE(Use(EAdType::FactorySpeedup)) << "a refused advert counts nothing";
    EXPECT_EQ(CPlayerStates(database).Find(player.id)->Challenges->ActiveChallenges.front().ProgressPoints, 2);
}

}  // namespace
}  // namespace LocalServer
