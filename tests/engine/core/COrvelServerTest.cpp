/*
 * Checks how a client finds its server and learns whether it is up, over two routes: a realtime
 * database and files on a content server. The database is a fake in memory, and the content server
 * is a loopback web server. Requests are started on behalf of a component and move on with the
 * stage's frames, so the helpers run frames until an answer comes or a limit is reached. The last
 * test covers the text form of the build settings.
 */
#include "engine/core/COrvelServer.h"

#include "engine/core/CTimer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/net/LoopbackHttpServer.h"
#include "tests/support/scene/StageTest.h"

#include <fmt/ranges.h>

#include <thread>

namespace OrvelEngine {
namespace {

using testing::ElementsAre;
using EServerStatusResponse = COrvelServer::EServerStatusResponse;

/// Answers each read at once as the test says, or never when it says nothing.
class CFakeDatabase : public IRealtimeDatabase {
public:
    std::shared_ptr<CRealtimeDatabaseFetch> Fetch(std::vector<std::string> path) override {
        // Recorded even when no answer follows, so that a test can check which record was asked
        // for, or that none was.
        paths.push_back(fmt::format("{}", fmt::join(path, "/")));
        auto fetch = std::make_shared<CRealtimeDatabaseFetch>();
        // The fetch can be finished before its caller first sees it, so the caller can't count on
        // a later frame to hear of it.
        if (answer)
            fetch->Finish(answer->first, answer->second);
        return fetch;
    }

    std::optional<std::pair<bool, std::string>> answer;
    std::vector<std::string> paths;
};

class COrvelServerTest : public Testing::StageTest {
protected:
    std::shared_ptr<COrvelServer::CServerIpConfigFetch> Discover(bool local, EServerType type) {
        const COrvelServer::CDesiredServerConfig desired(1100, 1102, "10.1.2.3", "1.10.2", local, type);
        auto fetch = COrvelServer::CServerIpConfigFetch::Begin(desired, requester, database);
        // The limit keeps a fetch without an answer from hanging the test. It is returned as it
        // stands, so callers check IsDone themselves.
        for (int frame = 0; frame < 400 && !fetch->IsDone(); ++frame)
            RunFrames();
        return fetch;
    }

    /// "none", or the endpoint's host, port, database and sub-type.
    std::string DiscoveredFrom(std::optional<std::pair<bool, std::string>> answer) {
        // Set before the fetch begins, because the fake looks at it in the moment of the read.
        database.answer = std::move(answer);
        const auto fetch = Discover(false, EServerType::Master);
        EXPECT_TRUE(fetch->IsDone());
        // The reason isn't kept: "none" says only that no endpoint was accepted.
        if (!fetch->IsSuccess())
            return "none";
        const CServerConfig& config = *fetch->ServerConfig();
        return fmt::format("{}:{} {} {}", config.Host(), config.Port(), config.ServerDb(), config.SubType());
    }

    CFakeDatabase database;
    Component& requester = Make<CTimer>();
};

TEST_F(COrvelServerTest, AMasterBuildReadsTheRecordOfItsVersion) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"Ip": "10-0-0-7", "Port": 1100})", "10.0.0.7:1100 Master Main"},
        {R"({"Ip": "10.0.0.7", "Port": 1101, "IsApproval": true})", "10.0.0.7:1101 MasterApproval Approval"},
        {R"({"Ip": "10-0-0-7"})", "none"},
        {R"({"Ip": "10-0-0-7", "Port": 0})", "none"},
        {R"({"Ip": "10-0-0-7", "Port": 70000})", "none"},
        {R"({"Ip": "10-0-0-7", "Port": "1100"})", "none"},
        {R"({"Ip": "ten", "Port": 1100})", "none"},
        {R"({"Ip": )", "none"},
        {R"([1, 2])", "none"},
    };
    for (const auto& [record, expected] : cases)
        EXPECT_EQ(DiscoveredFrom(std::pair(true, record)), expected) << record;
    // The dots of the version become underscores in the path, so 1.10.2 is looked up as 1_10_2.
    EXPECT_EQ(database.paths.front(), "ServerConfig/1_10_2");
}

TEST_F(COrvelServerTest, AFailedOrSlowReadIsAFailure) {
    EXPECT_EQ(DiscoveredFrom(std::pair(false, "")), "none");

    database.answer.reset();  // it never answers
    // The server type None waits for the database as well, which is why this fetch stays open
    // until its time runs out.
    const COrvelServer::CDesiredServerConfig desired(1100, 1102, "10.1.2.3", "1.10.2", false, EServerType::None);
    const auto fetch = COrvelServer::CServerIpConfigFetch::Begin(desired, requester, database);
    // Stops 0.1 s short of the limit, and the next run of 0.2 s ends 0.1 s past it, so both sides
    // of the limit are checked.
    RunSeconds(COrvelServer::fetchTimeoutSeconds - 0.1f);
    EXPECT_FALSE(fetch->IsDone());
    RunSeconds(0.2f);
    EXPECT_TRUE(fetch->IsDone());
    EXPECT_FALSE(fetch->IsSuccess());
}

TEST_F(COrvelServerTest, LocalAndDevelopBuildsKnowAtOnce) {
    // A local build takes the loopback address whatever host it was given. The type still decides
    // the port and the database.
    const auto localMaster = Discover(true, EServerType::Master);
    EXPECT_EQ(localMaster->ServerConfig()->ToString(),
              "Ip: 127.0.0.1, Host: 127.0.0.1, Port: 1100, ServerDb: Master, SubType: Main");
    const auto localDevelop = Discover(true, EServerType::Develop);
    EXPECT_EQ(localDevelop->ServerConfig()->Port(), 1102);
    EXPECT_EQ(localDevelop->ServerConfig()->ServerDb(), EServerDb::Develop);
    const auto develop = Discover(false, EServerType::Develop);
    EXPECT_EQ(develop->ServerConfig()->Host(), "10.1.2.3");
    // No read was recorded, so none of the three builds above asked the database.
    EXPECT_TRUE(database.paths.empty());

    // The host must be a numeric address. A name is refused when the wish is built, before any
    // fetch can begin.
    EXPECT_THROW(COrvelServer::CDesiredServerConfig(1100, 1102, "dev.example", "1", false, EServerType::Develop),
                 std::invalid_argument);
}

TEST_F(COrvelServerTest, TheStatusIsUpOnlyForOne) {
    // Only the text "1" means up, and the other texts tried here, "true" among them, mean offline.
    // An empty text, a failed read and no answer at all are unknown, and a failed read stays
    // unknown even when it carries a "1".
    const std::vector<std::pair<std::optional<std::pair<bool, std::string>>, EServerStatusResponse>> cases{
        {std::pair(true, "1"), EServerStatusResponse::ServerOk},
        {std::pair(true, "0"), EServerStatusResponse::ServerOffline},
        {std::pair(true, "2"), EServerStatusResponse::ServerOffline},
        {std::pair(true, "true"), EServerStatusResponse::ServerOffline},
        {std::pair(true, ""), EServerStatusResponse::UnknownError},
        {std::pair(false, "1"), EServerStatusResponse::UnknownError},
        {std::nullopt, EServerStatusResponse::UnknownError},
    };
    for (const auto& [answer, expected] : cases) {
        database.answer = answer;
        std::vector<EServerStatusResponse> heard;
        COrvelServer::GetServerStatus(Unowned([&](EServerStatusResponse status) { heard.push_back(status); }),
                                      requester, database);
        // Outlasts the time limit, which the case without an answer needs. A single element in the
        // list then proves that the listener was called exactly once.
        RunSeconds(COrvelServer::fetchTimeoutSeconds + 1);
        EXPECT_THAT(heard, ElementsAre(expected));
    }
    EXPECT_EQ(database.paths.back(), "ServerStatus");
}

/// Discovery from the content server: the list of versions over HTTP, then the host by name.
class CContentServerDiscoveryTest : public Testing::StageTest {
protected:
    std::string Discover(std::string version, EServerType type, bool local = false) {
        COrvelServer server;
        // The develop port is 1102, the master port 1100 and the approval port 1101, so the port
        // in the result tells which server was chosen.
        server.Init(std::move(version), type, local, "127.0.0.1", 1102, "localhost", 1100, 1101, http.AddressOf(""));
        std::string result;
        requester.Start(server.GetServerConfig(Unowned([&](COrvelServer::EErrorState state,
                                                           std::shared_ptr<const CServerConfig> config) {
            // There is no config when discovery fails, and the result is then the state alone.
            result = config ? fmt::format("{} {}:{} {}", state, config->Port(), config->ServerDb(), config->SubType())
                            : fmt::format("{}", state);
        })));
        // A transfer takes real time, which frames alone don't wait for, so each turn sleeps for a
        // millisecond. The callback writes some text in either case, so an empty result means that
        // no answer has come yet.
        for (int frame = 0; frame < 5000 && result.empty(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RunFrames();
        }
        return result;
    }

    Testing::LoopbackHttpServer http;
    Component& requester = Make<CTimer>();
};

TEST_F(CContentServerDiscoveryTest, TheFirstRowThatTakesTheVersionChoosesTheServer) {
    http.Serve(
        "/Data/VersionServerConfig.json",
        {.body = R"({"data": [{"MinVersion": "1.2", "Approval": false}, {"MinVersion": "1.9.0", "Approval": true},
                                     {"MinVersion": "bad"}]})"});
    // 1.1.5 is below 1.2, so the first row takes it. 1.5.0 is past 1.2 but below 1.9.0 and falls
    // to the second row, the one for approval. 2.0.0 is past both, and the row with the unreadable
    // version doesn't take it either, so the request fails.
    EXPECT_EQ(Discover("1.1.5", EServerType::Master), "Ok 1100:Master Main");
    EXPECT_EQ(Discover("1.5.0", EServerType::Master), "Ok 1101:MasterApproval Approval");
    EXPECT_EQ(Discover("2.0.0", EServerType::Master), "IpRequestFailed");
    // The first row would take 1.0.0 and lead to port 1100, but a develop build goes to its own
    // port.
    EXPECT_EQ(Discover("1.0.0", EServerType::Develop), "Ok 1102:Develop Main");
    EXPECT_EQ(Discover("1.0.0", EServerType::Master, true), "Ok 1100:Master Main");

    const Testing::LogCapture log;
    // The same path now answers 404. Version 1.1.5 found its server above, so the failure comes
    // from the lost list alone.
    http.Serve("/Data/VersionServerConfig.json", {.status = 404});
    EXPECT_EQ(Discover("1.1.5", EServerType::Master), "IpRequestFailed");
    EXPECT_THAT(log.Errors(), testing::Contains("Server IP sync failed"));
}

TEST_F(CContentServerDiscoveryTest, TheStatusFileSaysWhetherTheServerIsUp) {
    COrvelServer server;
    server.Init("1.0.0", EServerType::Master, false, "127.0.0.1", 1102, "localhost", 1100, 1101, http.AddressOf(""));
    std::vector<std::pair<bool, bool>> heard;
    const auto ask = [&] {
        // The list grows over the calls, so each call waits for one entry more than there was, not
        // just for a list that isn't empty.
        const size_t before = heard.size();
        requester.Start(server.GetServerStatus(Unowned([&](bool ok, bool up) { heard.emplace_back(ok, up); })));
        for (int frame = 0; frame < 5000 && heard.size() == before; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RunFrames();
        }
    };
    http.Serve("/Data/ServerStatus.json", {.body = R"({"status": true})"});
    ask();
    // Broken JSON gives false for both flags, so the second says something about the server only
    // when the first is true.
    http.Serve("/Data/ServerStatus.json", {.body = "{"});
    const Testing::LogCapture log;
    ask();
    EXPECT_THAT(heard, ElementsAre(std::pair(true, true), std::pair(false, false)));
}

TEST(CBuildSettingsTest, ListsItsSettings) {
    CBuildSettings settings(true, false, EServerType::Master, false);
    // The server's config is given after construction, and its own text closes the text of the
    // settings.
    settings.SetServersConfig(
        std::make_shared<CServerConfig>(SIpAddress::Loopback(), 1100, EServerDb::Master, EServerSubType::Main));
    EXPECT_EQ(settings.ToString(),
              "DoCrypt: True, DebugMode: False, TestBan: True, IsLocal: False, simulatedDelayInMs: 0, debugDelayInMs: "
              "0, ServerType: Master, ServerCfg: Ip: 127.0.0.1, Host: 127.0.0.1, Port: 1100, ServerDb: Master, "
              "SubType: Main");
}

}  // namespace
}  // namespace OrvelEngine
