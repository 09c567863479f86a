#include "server/CAccounts.h"
#include "server/CServer.h"
#include "server/core/CDayRefresh.h"
#include "server/player/CNewPlayer.h"
#include "server/player/CPlayerSession.h"
#include "server/player/CPlayerStates.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace LocalServer {
namespace {

/// A new day of these tests' own: it counts the renewals in the XP, which no other part of a day touches.
void CountRenewals(CTransportUserInfoDto& state, int64_t) {
    ++state.Progress->Xp;
}
REGISTER_DAY_REFRESH(CountRenewals);

class DayRefresh : public testing::Test {
protected:
    DayRefresh() {
        auto state = CNewPlayer::Make(player, timeZone, start);
        CPlayerStates(database).Save(player.id, *state);
        CDayRefresh::Apply(database, player.id, *state, start);
    }

    /// The XP after a request at `at`: the client's ask for its new day, or with `asksForDay` false any other.
    int Renewals(int64_t at, bool asksForDay = true) {
        CRequestContext context{database, accounts, options, at, player.id};
        CPlayerSession session(context);
        if (asksForDay)
            session.RenewDay();
        session.Save();
        return session.State().Progress->Xp;
    }

    /// Half past eleven in the evening, in a time zone two hours ahead of UTC.
    static constexpr int64_t timeZone = 2 * 3600;
    static constexpr int64_t start = 1'700'000'000 - 1'700'000'000 % 86400 + 86400 - timeZone - 1800;
    Testing::TemporaryFolder folder;
    CDatabase database{folder / "server.db"};
    CAccounts accounts{database};
    SServerOptions options;
    const SPlayer player = accounts.Create("phone", start);
};

TEST_F(DayRefresh, RenewsOncePerDayOfThePlayersTimeZone) {
    EXPECT_EQ(Renewals(start + 60), 0) << "the state was made today";
    EXPECT_EQ(Renewals(start + 1799), 0);
    EXPECT_EQ(Renewals(start + 1800, false), 0) << "a request that does not ask for the new day keeps the old one";
    EXPECT_EQ(Renewals(start + 1800), 1) << "midnight where the player lives";
    EXPECT_EQ(Renewals(start + 5000), 1) << "once a day";
    EXPECT_EQ(Renewals(start + 3 * 86400), 2) << "days missed are renewed once";
    EXPECT_EQ(Renewals(start), 2) << "a clock that goes back renews nothing";
}

TEST_F(DayRefresh, TheComplementCarriesTheSectionsOfTheDay) {
    auto state = CNewPlayer::Make(player, timeZone, start);
    const CTransportUserInfoComplement complement = CDayRefresh::Complement(*state);
    EXPECT_EQ(complement.DailyDeals, state->DailyDeals);
    EXPECT_EQ(complement.WheelDataDto, state->LuckyWheel);
    EXPECT_EQ(complement.ContainersDto, state->WasteContainers);
    EXPECT_EQ(complement.WasteDumpsDto, state->WasteDumps);
    EXPECT_EQ(complement.Challenges, state->Challenges);
    EXPECT_GT(complement.DayRefreshTime, 0);
}

}  // namespace
}  // namespace LocalServer
