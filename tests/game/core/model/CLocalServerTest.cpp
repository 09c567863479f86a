/// The server client against the local game server, in this process: the real accounts, tokens and answers.
#include "engine/core/COrvelServer.h"
#include "engine/core/CTimer.h"
#include "game/core/model/CServerHits.h"
#include "platform/base/DataFolder.h"
#include "platform/scene/Node.h"
#include "platform/scene/Stage.h"
#include "server/CServer.h"
#include "serverdata/protocol/CCipherSettings.h"
#include "serverdata/protocol/HitRegistration.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <future>

namespace Brinmoor {
namespace {

using namespace std::chrono_literals;
using namespace ServerData;

/// A request that the game never sends and no feature answers: the id of the administrators' watchdog, which only
/// this test defines and answers, so that it can count what reaches the server.
struct CCountedResponse : CResponse<EHit::AdminWatchdogResponse> {};
struct CCountedRequest : CRequest<EHit::AdminWatchdogRequest, CCountedResponse> {};
REGISTER_HIT(CCountedRequest);
REGISTER_HIT(CCountedResponse);

std::atomic<int> requestsServed = 0;
/// While it is set, a counted request waits to be answered, so that a test can queue requests behind it.
std::atomic<bool> holdRequests = false;

void AddRequestCounter(LocalServer::CHitHandlers& handlers) {
    handlers.Add<CCountedRequest>([](LocalServer::CRequestContext&, const CCountedRequest&) {
        while (holdRequests)
            std::this_thread::sleep_for(1ms);
        ++requestsServed;
        return CCountedResponse();
    });
}
REGISTER_HANDLERS(AddRequestCounter);

/// The realtime database of the discovery, holding the record of the server that the test runs.
class CDiscoveryRecord final : public OrvelEngine::IRealtimeDatabase {
public:
    explicit CDiscoveryRecord(int port) : port(port) {}

    std::shared_ptr<OrvelEngine::CRealtimeDatabaseFetch> Fetch(std::vector<std::string> path) override {
        auto fetch = std::make_shared<OrvelEngine::CRealtimeDatabaseFetch>();
        if (path == OrvelEngine::COrvelServer::ConfigPathOf(gameVersion))
            fetch->Finish(true, fmt::format(R"({{"Ip": "127-0-0-1", "Port": {}, "IsApproval": false}})", port));
        else
            fetch->Finish(false, "");
        return fetch;
    }

    static constexpr std::string_view gameVersion = "1.0.0";

private:
    int port;
};

class LocalServerTest : public testing::Test {
protected:
    void SetUp() override {
        requestsServed = 0;
        server = std::make_unique<LocalServer::CServer>(
            LocalServer::SServerOptions{.dataDir = folder / "server", .develop = true});
        running = std::async(std::launch::async, [this] { return server->Run(); });
        // The address comes from the discovery record, as the game finds its server.
        CDiscoveryRecord database(server->Port());
        const OrvelEngine::COrvelServer::CDesiredServerConfig desired(
            0, 0, "127.0.0.1", std::string(CDiscoveryRecord::gameVersion), false, OrvelEngine::EServerType::Master);
        auto& requester = Platform::Node::Create("discovery").Add<OrvelEngine::CTimer>();
        const auto discovery = OrvelEngine::COrvelServer::CServerIpConfigFetch::Begin(desired, requester, database);
        for (int frame = 0; frame < 400 && !discovery->IsDone(); ++frame) {
            clock.Advance(16ms);
            stage.RunFrame();
        }
        ASSERT_TRUE(discovery->IsSuccess());
        hits.Init({.doCrypt = true,
                   .ip = discovery->ServerConfig()->Host(),
                   .port = discovery->ServerConfig()->Port(),
                   .crypt = std::make_shared<CClientCrypt>(CCipherSettings::LoadOrCreate(folder / "server"))},
                  std::string(CDiscoveryRecord::gameVersion));
        hits.InitAuthService();
        hits.ConnectHit(Platform::Unowned([this](const CHitConnectResponse&) { connected = true; }),
                        Platform::Unowned([](EErrorState error) { FAIL() << fmt::format("{}", error); }));
        ASSERT_TRUE(PumpUntil([&] { return connected; }));
    }
    void TearDown() override {
        hits.OnApplicationQuit();
        server->Stop();
        running.wait();
        CBaseRequestData::SetToken({});
        Platform::Services::ResetToDesktop();
    }

    bool PumpUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 2500 && !condition(); ++frame) {
            hits.Update();
            std::this_thread::sleep_for(2ms);
        }
        return condition();
    }

    /// Answered by the server with an error, on purpose.
    void FailOnPurpose(std::vector<std::string>& events, std::string name) {
        hits.Hit(CHitInternalErrorRequest(), false)
            .ErrorCallback(Platform::Unowned(
                [&events, name](EErrorState error) { events.push_back(fmt::format("{} {}", name, error)); }))
            .Go();
    }
    void Count(std::vector<std::string>& events, std::string name) {
        hits.Hit(CCountedRequest(), false)
            .SuccessCallback(
                Platform::Unowned([&events, name](const CCountedResponse&) { events.push_back(name + " ok"); }))
            .ErrorCallback(Platform::Unowned(
                [&events, name](EErrorState error) { events.push_back(fmt::format("{} {}", name, error)); }))
            .Go();
    }

    ::Testing::TemporaryFolder folder;
    Platform::DataFolder dataFolder{folder / "client"};
    Platform::ManualClock clock;
    Platform::Stage stage;
    std::unique_ptr<LocalServer::CServer> server;
    std::future<bool> running;
    CServerHits hits{{}};
    bool connected = false;
};

TEST_F(LocalServerTest, TheTokenIsRenewedFirstOnlyPastNineteenMinutes) {
    const std::string signedIn = CBaseRequestData::Token();
    ASSERT_FALSE(signedIn.empty());
    std::vector<std::string> events;
    clock.Advance(19min);
    FailOnPurpose(events, "at 19:00");
    ASSERT_TRUE(PumpUntil([&] { return events.size() == 1; }));
    EXPECT_EQ(CBaseRequestData::Token(), signedIn) << "no refresh at exactly nineteen minutes";

    clock.Advance(1s);  // a failed exchange does not move the clock of the last one
    FailOnPurpose(events, "at 19:01");
    ASSERT_TRUE(PumpUntil([&] { return events.size() == 2; }));
    EXPECT_NE(CBaseRequestData::Token(), signedIn) << "the server issued a new token first";
    EXPECT_THAT(events, testing::ElementsAre("at 19:00 InternalServerError", "at 19:01 InternalServerError"));
}

TEST_F(LocalServerTest, AServerErrorOnTheSecondOfThreeRequestsMeansTheThirdIsNeverSent) {
    std::vector<std::string> events;
    holdRequests = true;  // all three are queued before the first is answered, however busy the machine
    Count(events, "first");
    FailOnPurpose(events, "second");
    Count(events, "third");
    holdRequests = false;
    ASSERT_TRUE(PumpUntil([&] { return events.size() == 2; }));
    std::this_thread::sleep_for(100ms);
    hits.Update();
    EXPECT_THAT(events, testing::ElementsAre("first ok", "second InternalServerError"));
    EXPECT_EQ(requestsServed, 1);
    EXPECT_EQ(hits.ServerClient()->QueueSize(), 0);
}

}  // namespace
}  // namespace Brinmoor
