/*
 * Runs a local server with and without its `develop` option and checks that the debug switches of
 * a connect, and the debug requests sent after it, take effect only with it. Most tests hand their
 * messages straight to the server's `Answer`, and then compare the response with the state read
 * from the database file. A refused message must leave that state as it was, which the tests see
 * by comparing its JSON before and after. The test of the delayed answer uses real sockets
 * instead, because it is about two clients at once.
 */
#include "server/CDebugHandlers.h"

#include "platform/base/Json.h"
#include "server/CServer.h"
#include "server/player/CPlayerStates.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticProfile.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/protocol/CCipherSettings.h"
#include "serverdata/protocol/CClientSocket.h"
#include "serverdata/protocol/dto/UserInfo.h"
#include "serverdata/protocol/messages/Account.h"
#include "tests/server/CServerOnThread.h"
#include "tests/serverdata/protocol/SendAndWait.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace LocalServer {
namespace {

using namespace std::chrono_literals;

// `DebugRequests` builds on this fixture. The tests here connect without keeping a token, as a
// connect needs none.
class DebugSwitches : public testing::Test {
protected:
    // The options are kept because `Stored` finds the database through their `dataDir`. A server
    // that is already running has to be stopped before this is called again.
    void Start(bool develop) {
        options = {.dataDir = folder / "data", .develop = develop, .timeoutInSecs = 10};
        server.Start(options);
    }

    CHitConnectResponse Connect(CConnectionDataDto data) {
        return *server->Answer(*MakeHit(CHitConnectRequest{.ConnectionData = std::move(data)}))
                    ->As<CHitConnectResponse>();
    }

    // Sends with whatever `token` holds, so `SignIn` has to come first.
    template <class Request>
    typename Request::Response AnswerOf(Request request) {
        request.CommunicationToken = token;
        return *server->Answer(*MakeHit(std::move(request)))->template As<typename Request::Response>();
    }

    /// The player's state as the server has stored it, as JSON.
    std::string Stored() {
        // Opens the database file anew at each call, beside the running server. Player 1 is the
        // first one made in a fresh folder; before any connect there is none, and the result is an
        // empty string.
        CDatabase database(options.dataDir / CServer::databaseName);
        const std::shared_ptr<CTransportUserInfoDto> state = CPlayerStates(database).Find(1);
        return state ? ToJson(*state) : "";
    }

    // Declared before `server`, so that it is destroyed after the server's thread has ended.
    Testing::TemporaryFolder folder;
    SServerOptions options;
    CServerOnThread server;
    std::string token;
};

// The state must hold the currency `id`: the result of the search is used without comparing it
// with the end.
int Currency(const CTransportUserInfoDto& state, ECurrency id) {
    return std::ranges::find(*state.Currencies, id, &SCurrency::Id)->Value;
}

// One vehicle may be missing: if the configuration had 40, owning 39 would be enough.
bool OwnsEveryVehicle(const CTransportUserInfoDto& state) {
    return state.Vehicles->Vehicles.size() + 1 >= CConfigStatic::Vehicles().GetAllVehicles().size();
}

// `shows` is asked twice when developing: of the state in the answer and of the state in the
// database.
struct SwitchCase {
    std::string_view name;
    CConnectionDataDto data;
    /// What the signed-in state shows with `--develop`.
    std::function<bool(const CTransportUserInfoDto&)> shows;
};

TEST_F(DebugSwitches, AConnectSwitchWorksOnlyWhenDeveloping) {
    // A delay leaves no mark on the player, so the last case accepts any state and rests on the
    // error code alone.
    const SwitchCase cases[] = {
        {"LikeABoss",
         {.LikeABoss = true},
         [](const CTransportUserInfoDto& state) {
             return Currency(state, ECurrency::SoftCurrency) >= CDebugSwitches::bossAmount &&
                    Currency(state, ECurrency::HardCurrency) >= CDebugSwitches::bossAmount;
         }},
        {"LikeABossAllVehicles", {.LikeABossAllVehicles = true}, OwnsEveryVehicle},
        {"FakeDelayTimeInMs", {.FakeDelayTimeInMs = 1}, [](const CTransportUserInfoDto&) { return true; }},
    };
    for (const SwitchCase& test : cases) {
        SCOPED_TRACE(test.name);
        for (const bool develop : {false, true}) {
            Start(develop);
            // The plain connect makes the player first, so the switch meets a known one and
            // `before` holds a real state to compare with.
            ASSERT_EQ(Connect({.DeviceId = "phone"}).Error, EErrorState::Ok);
            const std::string before = Stored();
            CConnectionDataDto data = test.data;
            data.DeviceId = "phone";
            const CHitConnectResponse response = Connect(data);
            if (develop) {
                ASSERT_EQ(response.Error, EErrorState::Ok);
                EXPECT_TRUE(test.shows(*response.UserInfo));
                CDatabase database(options.dataDir / CServer::databaseName);
                EXPECT_TRUE(test.shows(*CPlayerStates(database).Find(1))) << "the switch's work is stored";
            } else {
                EXPECT_EQ(response.Error, EErrorState::InvalidServiceValidation);
                EXPECT_EQ(response.UserInfo, nullptr);
                EXPECT_EQ(Stored(), before);
            }
            // The server is stopped before its folder is removed, and the next round begins with
            // an empty one, where the player is number 1 again.
            server.Stop();
            std::filesystem::remove_all(options.dataDir);
        }
    }
}

TEST_F(DebugSwitches, SkippingTheTutorialsMakesANewPlayerPastThemAndLeavesAKnownOneBe) {
    Start(true);
    const CHitConnectResponse skipped = Connect({.DeviceId = "phone", .SkipTutorial = ESkipTutorial::All});
    ASSERT_EQ(skipped.Error, EErrorState::Ok);
    EXPECT_EQ(skipped.UserInfo->Progress->TutorialStates.TutorialStateGlobal, ETutorialState::Done);
    EXPECT_EQ(skipped.UserInfo->Progress->TutorialStates.TutorialStateLeagues, ETutorialStateLeagues::Done);
    // The second device first connects without the switch, which makes its player. When it then
    // asks to skip, the player is already known and its tutorial state has to stay at `None`.
    const CHitConnectResponse other = Connect({.DeviceId = "tablet"});
    ASSERT_EQ(other.Error, EErrorState::Ok);
    EXPECT_EQ(other.UserInfo->Progress->TutorialStates.TutorialStateGlobal, ETutorialState::None);
    const CHitConnectResponse again = Connect({.DeviceId = "tablet", .SkipTutorial = ESkipTutorial::All});
    ASSERT_EQ(again.Error, EErrorState::Ok);
    EXPECT_EQ(again.UserInfo->Progress->TutorialStates.TutorialStateGlobal, ETutorialState::None);
}

TEST_F(DebugSwitches, WithoutThemAConnectIsNotChanged) {
    Start(true);
    const CHitConnectResponse first = Connect({.DeviceId = "phone"});
    ASSERT_EQ(first.Error, EErrorState::Ok);
    // This also gives the switch table its worth: a new player doesn't meet the checks for the
    // boss amounts or the vehicles without the switches.
    EXPECT_LT(Currency(*first.UserInfo, ECurrency::SoftCurrency), CDebugSwitches::bossAmount);
    EXPECT_FALSE(OwnsEveryVehicle(*first.UserInfo));
}

TEST_F(DebugSwitches, ADelayOutOfBoundsIsRefusedEvenWhenDeveloping) {
    Start(true);
    // The first value is one past the longest delay allowed, the second the largest that the field
    // can hold.
    for (const int delay :
         {static_cast<int>(CDebugSwitches::longestDelay.count()) + 1, std::numeric_limits<int>::max()})
        EXPECT_EQ(Connect({.DeviceId = "phone", .FakeDelayTimeInMs = delay}).Error,
                  EErrorState::InvalidServiceValidation)
            << delay;
    EXPECT_EQ(Stored(), "") << "no player was made";
}

TEST_F(DebugSwitches, ADelayBelowZeroAsksForNone) {
    // Started without `develop` on purpose: a delay of 1 is refused there, so an `Ok` for -1 shows
    // that it doesn't count as using the switch.
    Start(false);
    EXPECT_EQ(Connect({.DeviceId = "phone", .FakeDelayTimeInMs = -1}).Error, EErrorState::Ok);
}

TEST_F(DebugSwitches, ADelayedAnswerHoldsUpNobodyElse) {
    Start(true);
    const auto exchange = [&](CConnectionDataDto data) {
        // A socket for each exchange keeps the two clients apart. The cipher settings come from
        // the server's own data folder, so both ends use the same ones.
        CClientSocket socket({.DoCrypt = true, .Port = server->Port()}, 1,
                             std::make_shared<CClientCrypt>(CCipherSettings::LoadOrCreate(options.dataDir)), 10);
        return Testing::SendAndWait(socket, MakeHit(CHitConnectRequest{.ConnectionData = std::move(data)}));
    };
    // Atomic, as the slow client's thread writes it while the test's thread reads it.
    std::atomic<bool> slowDone = false;
    auto slow = std::async(std::launch::async, [&] {
        const auto result = exchange({.DeviceId = "slow", .FakeDelayTimeInMs = 3000}).Result();
        slowDone = true;
        return result;
    });
    // Gives the slow request time to reach the server first. Of its 3000 ms some 2800 are then
    // left, in which the quick exchange has to finish.
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(exchange({.DeviceId = "quick"}).Result(), EErrorState::Ok);
    // Has to be read before `slow.get()`, which waits for the slow exchange to end.
    EXPECT_FALSE(slowDone) << "the quick one waited for the delayed one";
    EXPECT_EQ(slow.get(), EErrorState::Ok);
}

class DebugRequests : public DebugSwitches {
protected:
    // Keeps the token of the connect for `AnswerOf`. A failed assertion here leaves only this
    // helper, not the test that called it.
    void SignIn(bool develop) {
        Start(develop);
        const CHitConnectResponse response = Connect({.DeviceId = "phone"});
        ASSERT_EQ(response.Error, EErrorState::Ok);
        token = response.CommunicationToken;
    }
};

TEST_F(DebugRequests, AreRefusedWithoutDevelopingAndChangeNothing) {
    SignIn(false);
    // The amount and the preset below are ones that a developing server accepts, so the refusals
    // come from the missing option and not from bad values.
    const std::string before = Stored();
    EXPECT_EQ(AnswerOf(CHitFakeAddXpRequest{.Amount = 100}).Error, EErrorState::InvalidServiceValidation);
    EXPECT_EQ(AnswerOf(CHitCreatePresetRequest{.PresetId = "level30"}).Error, EErrorState::InvalidServiceValidation);
    EXPECT_EQ(AnswerOf(CHitInternalErrorRequest{}).Error, EErrorState::InvalidServiceValidation);
    EXPECT_EQ(Stored(), before);
}

TEST_F(DebugRequests, FakeXpReachesTheLevelsThatItPaysFor) {
    SignIn(true);
    const CConfigStaticProfile& profile = CConfigStatic::Profile();
    const int toSecond = profile.GetXpNeededForNextLevel(1);
    const int toThird = profile.GetXpNeededForNextLevel(2);
    // The steps add up on one player. One point short of the second level stays at level 1, a
    // single point more reaches level 2 with nothing left over, and the need of the third level
    // plus 5 reaches level 3 with 5 kept.
    struct {
        int amount;
        int level;
        int xp;
    } const steps[] = {
        {toSecond - 1, 1, toSecond - 1},
        {1, 2, 0},
        {toThird + 5, 3, 5},
    };
    for (const auto& step : steps) {
        const CHitFakeAddXpResponse response = AnswerOf(CHitFakeAddXpRequest{.Amount = step.amount});
        ASSERT_EQ(response.Error, EErrorState::Ok);
        EXPECT_EQ(response.ProgressData->Level, step.level) << step.amount;
        EXPECT_EQ(response.ProgressData->Xp, step.xp) << step.amount;
        EXPECT_EQ(response.ProgressData->LastSeenLevel, 1) << "the levels wait to be claimed";
    }
    // Taken after the steps, so that amounts of zero and below are seen to leave a player with
    // progress untouched.
    const std::string stored = Stored();
    for (const int amount : {0, -5})
        EXPECT_EQ(AnswerOf(CHitFakeAddXpRequest{.Amount = amount}).Error, EErrorState::InvalidServiceValidation);
    EXPECT_EQ(Stored(), stored);
}

TEST_F(DebugRequests, FakeXpStopsAtTheLastLevelWithoutOverflowing) {
    SignIn(true);
    CHitFakeAddXpResponse response;
    // Two such amounts already exceed what an int can hold, so a plain sum would overflow by the
    // second round. The checks below look at the answer to the last one.
    for (int i = 0; i < 3; ++i)
        response = AnswerOf(CHitFakeAddXpRequest{.Amount = std::numeric_limits<int>::max()});
    ASSERT_EQ(response.Error, EErrorState::Ok);
    EXPECT_LE(response.ProgressData->Level, CConfigStaticProfile::MAX_LEVEL);
    EXPECT_GE(response.ProgressData->Xp, 0);
}

TEST_F(DebugRequests, APresetReplacesThePlayersState) {
    SignIn(true);
    // Read before the preset is applied, to compare the account's identity across the replacement.
    const std::string uid = Connect({.DeviceId = "phone"}).UserInfo->Profile->PublicUid;
    EXPECT_EQ(AnswerOf(CHitCreatePresetRequest{.PresetId = "level30"}).Error, EErrorState::Ok);
    const CHitConnectResponse again = Connect({.DeviceId = "phone"});
    ASSERT_EQ(again.Error, EErrorState::Ok);
    EXPECT_EQ(again.UserInfo->Progress->Level, 30);
    EXPECT_EQ(again.UserInfo->Profile->PublicUid, uid) << "the account stays the same";
    // Holds the state that the preset made, which an unknown preset must not disturb.
    const std::string stored = Stored();
    EXPECT_EQ(AnswerOf(CHitCreatePresetRequest{.PresetId = "no such preset"}).Error,
              EErrorState::InvalidServiceValidation);
    EXPECT_EQ(Stored(), stored);
}

}  // namespace
}  // namespace LocalServer
