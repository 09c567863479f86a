/*
 * Checks how a player's state is kept in the database: it reads back equal except for its server
 * time, it disappears with its account, and a row that cannot be read raises an error. The tests
 * write through CPlayerStates, or straight into the table for rows that it would not write itself,
 * and then read with Find.
 */
#include "platform/base/Json.h"
#include "server/CAccounts.h"
#include "server/player/CNewPlayer.h"
#include "server/player/CPlayerStates.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace LocalServer {
namespace {

using testing::HasSubstr;

// Creates only the account; each test stores the state it needs.
class PlayerStates : public testing::Test {
protected:
    Testing::TemporaryFolder folder;
    CDatabase database{folder / "server.db"};
    CAccounts accounts{database};
    const SPlayer player = accounts.Create("phone", 1'700'000'000);
};

TEST_F(PlayerStates, AStateReadsBackAsItWasWrittenWithoutItsClock) {
    CPlayerStates states(database);
    EXPECT_EQ(states.Find(player.id), nullptr);
    const auto state = CNewPlayer::Make(player, 3600, 1'700'000'000);
    state->Progress->Xp = 42;
    // Set to a value other than zero, so that the read below proves it was dropped.
    state->ServerTimeInMs = 123;
    states.Save(player.id, *state);

    const auto stored = CPlayerStates(database).Find(player.id);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Progress->Xp, 42);
    EXPECT_EQ(stored->ServerTimeInMs, 0);
    // The clock is the one expected difference; with it cleared, the JSON of both states can be
    // compared whole.
    state->ServerTimeInMs = 0;
    EXPECT_EQ(ToJson(*stored), ToJson(*state));

    state->Progress->Xp = 43;
    states.Save(player.id, *state);
    EXPECT_EQ(states.Find(player.id)->Progress->Xp, 43) << "a second save replaces the first";
}

TEST_F(PlayerStates, GoesWithItsPlayer) {
    CPlayerStates states(database);
    states.Save(player.id, *CNewPlayer::Make(player, 0, 0));
    accounts.Delete(player.id);
    EXPECT_EQ(states.Find(player.id), nullptr);
    // The account is gone and this id was never created, so the save has no player to belong to.
    EXPECT_THROW(states.Save(player.id + 100, *CNewPlayer::Make(player, 0, 0)), CDatabaseError)
        << "no state without a player";
}

TEST_F(PlayerStates, ARowThatCannotBeReadIsRefusedNotReplaced) {
    CPlayerStates states(database);
    // A version one above the current with readable JSON, then text where a number belongs, then
    // no JSON at all.
    const std::pair<int, std::string_view> rows[] = {
        {CPlayerStates::stateVersion + 1, "{}"},
        {CPlayerStates::stateVersion, "{\"Progress\": {\"Level\": \"high\"}}"},
        {CPlayerStates::stateVersion, "not json"},
    };
    for (const auto& [version, text] : rows) {
        // All three rows share one player id, so each has to replace the one before.
        CStatement(database, "INSERT OR REPLACE INTO player_states (player_id, version, state) VALUES (?, ?, ?)")
            .Bind(1, player.id)
            .Bind(2, int64_t{version})
            .Bind(3, text)
            .Run();
        try {
            states.Find(player.id);
            // Reached only if Find returns, with a state or with null; either would hide the bad
            // row from the caller.
            ADD_FAILURE() << text;
        } catch (const CDatabaseError& error) {
            EXPECT_THAT(error.what(), HasSubstr(std::to_string(player.id)));
            // Only the second row contains this word, so that is the row this check bears on.
            EXPECT_THAT(error.what(), testing::Not(HasSubstr("high"))) << "the row is not quoted";
        }
    }
}

}  // namespace
}  // namespace LocalServer
