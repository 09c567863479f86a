/*
 * Starts a server on a temporary data folder and connects to it through an encrypted socket, to
 * check which state a connect returns and what survives a restart. The folder outlives each Stop,
 * so the next Start reads the database that the run before it wrote. Between two runs some tests
 * open that database themselves and change a stored state. Connect reports failures as a response
 * with an Error too, so refusals and successes are checked alike.
 */
#include "server/CServer.h"
#include "server/player/CPlayerStates.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/protocol/CCipherSettings.h"
#include "serverdata/protocol/CClientSocket.h"
#include "serverdata/protocol/messages/Account.h"
#include "tests/server/CServerOnThread.h"
#include "tests/serverdata/protocol/SendAndWait.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>

namespace LocalServer {
namespace {

/// A server on a loopback port, and connects to it over the socket.
class ConnectState : public testing::Test {
protected:
    void Start(bool develop) {
        // The data folder is the same on every call, which lets a restarted server find its
        // players again. No port is set here: Connect asks the running server for it.
        options = {.dataDir = folder / "data", .develop = develop, .timeoutInSecs = 2};
        server.Start(options);
    }

    void Stop() { server.Stop(); }

    CHitConnectResponse Connect(std::string deviceId, std::string preset = "", int64_t timeZoneOffset = 0) {
        // Each call opens a socket of its own. The cipher settings are loaded from the folder that
        // the server was started with, so Start must have filled the options first.
        CClientSocket socket({.DoCrypt = true, .Port = server->Port()}, 1,
                             std::make_shared<CClientCrypt>(CCipherSettings::LoadOrCreate(options.dataDir)), 2);
        CConnectionDataDto data{.DeviceId = std::move(deviceId),
                                .ClientTimeZoneOffset = timeZoneOffset,
                                .ManualPlayerPreset = std::move(preset)};
        const Testing::SentHit sent =
            Testing::SendAndWait(socket, MakeHit(CHitConnectRequest{.ConnectionData = std::move(data)}));
        // With no response, or one of another type, the result of the send becomes the Error of an
        // otherwise default response.
        if (const auto* response = sent.response ? sent.response->As<CHitConnectResponse>() : nullptr)
            return *response;
        CHitConnectResponse failed;
        failed.Error = sent.Result();
        return failed;
    }

    // Declared before the server, so it is destroyed after it and the folder lasts as long as the
    // server does.
    Testing::TemporaryFolder folder;
    SServerOptions options;
    CServerOnThread server;
};

TEST_F(ConnectState, AConnectAnswersWithTheWholeStateThatTheServerKeeps) {
    Start(false);
    const CHitConnectResponse first = Connect("phone");
    ASSERT_EQ(first.Error, EErrorState::Ok);
    ASSERT_TRUE(first.UserInfo && first.UserInfo->City && first.UserInfo->Vehicles && first.UserInfo->Contracts);
    EXPECT_EQ(first.UserInfo->City->Buildings.size(), 7u);
    EXPECT_GT(first.UserInfo->ServerTimeInMs, first.UserInfo->DayRefreshTime) << "milliseconds against seconds";
    const std::string contract = first.UserInfo->Contracts->Contracts.at(0).Id;
    Stop();

    // Progress made while the server was down stands for the next connect.
    {
        // The inner block closes this database before the server starts again on the same file.
        CDatabase database(options.dataDir / CServer::databaseName);
        CPlayerStates states(database);
        // The profile holds the player's id as text, while the stored states are looked up by
        // number.
        const int64_t player = std::stoll(first.UserInfo->Profile->PlayerId);
        const auto state = states.Find(player);
        ASSERT_NE(state, nullptr);
        state->Progress->Xp = 42;
        states.Save(player, *state);
    }
    Start(false);
    const CHitConnectResponse again = Connect("phone");
    ASSERT_EQ(again.Error, EErrorState::Ok);
    EXPECT_EQ(again.UserInfo->Progress->Xp, 42);
    EXPECT_EQ(again.UserInfo->Contracts->Contracts.at(0).Id, contract);
    EXPECT_EQ(again.UserInfo->Profile->PublicUid, first.UserInfo->Profile->PublicUid);
}

TEST_F(ConnectState, AStateThatCannotBeReadLocksOutItsPlayerAlone) {
    Start(false);
    const std::string player = Connect("phone").UserInfo->Profile->PlayerId;
    Stop();
    {
        CDatabase database(options.dataDir / CServer::databaseName);
        // This is valid JSON, but Progress is a number where a state has a whole section, so the
        // row exists and still cannot become a state.
        CStatement(database, "UPDATE player_states SET state = '{\"Progress\": 5}' WHERE player_id = ?")
            .Bind(1, std::stoll(player))
            .Run();
    }
    Start(false);
    Testing::LogCapture log;
    EXPECT_EQ(Connect("phone").Error, EErrorState::InternalServerError);
    // ElementsAre demands exactly one error, so this stands before the second connect, which could
    // log another.
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("cannot be read")));
    EXPECT_EQ(Connect("phone").Error, EErrorState::InternalServerError) << "the row is not replaced by a new player";
    // The tablet has no row yet and gets a new player, though the phone's row is still damaged.
    EXPECT_EQ(Connect("tablet").Error, EErrorState::Ok);
}

TEST_F(ConnectState, AClockThatNoTimeZoneHasIsRefused) {
    Start(false);
    Testing::LogCapture log;
    // The limits are -12 and +14 hours, both included: -13 * 3600 = -46800 is refused and -12 *
    // 3600 = -43200 passes. The smallest int64_t is among the refused because its negation does
    // not fit the type, so a check that takes the absolute value would overflow.
    for (const int64_t offset : {std::numeric_limits<int64_t>::min(), int64_t{-13 * 3600}, int64_t{15 * 3600}})
        EXPECT_EQ(Connect("phone", "", offset).Error, EErrorState::InvalidServiceValidation) << offset;
    // The second connect comes from a player who exists already, so a known player may change its
    // time zone.
    for (const int64_t offset : {int64_t{-12 * 3600}, int64_t{14 * 3600}})
        EXPECT_EQ(Connect("phone", "", offset).Error, EErrorState::Ok) << offset;
}

TEST_F(ConnectState, APresetIsHonouredOnlyForANewPlayerOfADevelopingServer) {
    Start(false);
    // Here the preset's name is ignored, not refused: the connect succeeds and stores an ordinary
    // player. That stored player is what the next check, on a developing server, relies on.
    EXPECT_EQ(Connect("phone", "level30").UserInfo->Progress->Level, 1) << "without --develop";
    Stop();

    Start(true);
    EXPECT_EQ(Connect("phone", "level30").UserInfo->Progress->Level, 1) << "the player has a state already";
    const CHitConnectResponse preset = Connect("tablet", "level30");
    ASSERT_EQ(preset.Error, EErrorState::Ok);
    EXPECT_EQ(preset.UserInfo->Progress->Level, 30);
    EXPECT_EQ(preset.UserInfo->Progress->HighestUnlockedRegion, CConfigStatic::Regions().GetMaxRegion(30));
    EXPECT_EQ(Connect("tablet").UserInfo->Progress->Level, 30) << "and it is kept";

    Testing::LogCapture log;
    EXPECT_EQ(Connect("laptop", "level31").Error, EErrorState::InvalidServiceValidation);
    // The one warning has to mention the preset without repeating the name that the client sent.
    EXPECT_THAT(log.Warnings(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("preset"),
                                                                    testing::Not(testing::HasSubstr("level31")))));
    EXPECT_EQ(Connect("laptop").UserInfo->Progress->Level, 1) << "the refused connect left no player behind";
}

TEST_F(ConnectState, APresetsRemoteSwitchesComeWithEveryConnectOfItsPlayer) {
    Start(true);
    // Every connect names the server's pages too; the switches are the rest.
    const auto switches = [](const CHitConnectResponse& response) {
        std::vector<std::pair<ERemoteConfigKey, std::string>> records;
        // A response without overrides counts as one with no records.
        for (const CRemoteConfigValueDto& record : response.RemoteConfigOverrides.value_or(CRemoteConfigDto{}).Records)
            if (record.Key != ERemoteConfigKey::PrivacyPolicyURL && record.Key != ERemoteConfigKey::TermsOfServiceURL)
                records.emplace_back(record.Key, record.Value);
        return records;
    };
    const auto outro = testing::ElementsAre(std::pair(ERemoteConfigKey::ShowOutroAB, std::string("1")));
    // This connect creates the phone's player, so when the phone names zizud-outro at the end, the
    // preset comes too late to switch anything.
    EXPECT_THAT(switches(Connect("phone", "zizud-ready")), testing::IsEmpty()) << "a preset that switches nothing";
    EXPECT_THAT(switches(Connect("tablet", "zizud-outro")), outro);
    EXPECT_THAT(switches(Connect("tablet")), outro) << "kept for a connect that names no preset";
    EXPECT_THAT(switches(Connect("phone", "zizud-outro")), testing::IsEmpty())
        << "a preset counts only for a new player";
}

}  // namespace
}  // namespace LocalServer
