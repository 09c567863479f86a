/// Many clients at once over the wire: each is answered for its own player and nobody else's.
#include "platform/net/Tcp.h"
#include "server/CServer.h"
#include "serverdata/protocol/CCipherSettings.h"
#include "serverdata/protocol/CPeerBase.h"
#include "serverdata/protocol/dto/UserInfo.h"
#include "serverdata/protocol/messages/Account.h"
#include "serverdata/protocol/messages/Profile.h"
#include "tests/server/CServerOnThread.h"
#include "tests/server/CWireClient.h"
#include "tests/support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <thread>

namespace LocalServer {
namespace {

// Each client connects twice and stores 8 values between, so a full run makes 32 * (8 + 2) = 320
// exchanges.
constexpr int clients = 32;
constexpr int requestsEach = 8;
constexpr int timeoutInSecs = 30;

/// What one client saw; empty `failure` when every answer was its own.
struct SClientRun {
    std::string failure;
    std::string publicUid;
};

/// The value that client `client` stores with its request `request`.
int ValueOf(int client, int request) {
    // No two requests share a value while `requestsEach` stays at or below 1000: client 3 stores
    // 3000 to 3007, client 4 starts at 4000. An answer meant for another client therefore shows at
    // once.
    return client * 1000 + request;
}

// Gives -1 when the player has no such entry, which `ValueOf` can't yield for the clients and
// requests used here.
int StoredValue(const CTransportUserInfoDto& state) {
    const auto found =
        std::ranges::find(*state.CustomPlayerData, ECustomPlayerData::ComingSoonSeenLevel, &CCustomPlayerDataDto::Id);
    return found == state.CustomPlayerData->end() ? -1 : found->Value.IntValue;
}

// Runs on a thread of its own and reports through the returned `failure` instead of asserting, so
// that the test can name the client at fault.
SClientRun Play(int port, const std::filesystem::path& dataDir, int client) {
    CWireClient wire(port, dataDir, timeoutInSecs);
    SClientRun run;
    const auto exchange = [&wire, &run]<class Request>(Request request) -> std::optional<typename Request::Response> {
        EErrorState error{};
        auto response = wire.Send(std::move(request), &error);
        // The error goes in first, with a space after it, because the caller then appends which
        // step failed.
        if (!response)
            run.failure = fmt::format("{} ", error);
        return response;
    };
    // The same device name in both connects is what leads back to the same player.
    const std::string device = fmt::format("device {}", client);
    const auto connected = exchange(CHitConnectRequest{.ConnectionData = {.DeviceId = device}});
    if (!connected || !connected->UserInfo) {
        run.failure += "not connected";
        return run;
    }
    run.publicUid = connected->UserInfo->Profile->PublicUid;
    for (int request = 0; request < requestsEach; ++request) {
        CHitSetCustomPlayerDataRequest set{.Id = ECustomPlayerData::ComingSoonSeenLevel,
                                           .Data = {.IntValue = ValueOf(client, request)}};
        set.CommunicationToken = connected->CommunicationToken;
        const auto answer = exchange(set);
        if (!answer || answer->Data.IntValue != ValueOf(client, request)) {
            run.failure += fmt::format("request {} was answered wrongly", request);
            return run;
        }
    }
    // Connecting again shows what this client stored last, in its own player.
    const auto again = exchange(CHitConnectRequest{.ConnectionData = {.DeviceId = device}});
    // The last request has the number 7, so client 5 must find 5007 stored.
    if (!again || !again->UserInfo || again->UserInfo->Profile->PublicUid != run.publicUid ||
        StoredValue(*again->UserInfo) != ValueOf(client, requestsEach - 1))
        run.failure += "the stored player is not what this client made it";
    return run;
}

TEST(ConcurrentClients, ThirtyTwoClientsAtOnceEachGetTheirOwnRightAnswers) {
    ::Testing::TemporaryFolder folder;
    // Declared after `folder` and so destroyed before it: the server has stopped by the time its
    // data folder goes.
    CServerOnThread server;
    server.Start({.dataDir = folder / "data", .timeoutInSecs = timeoutInSecs, .maxConnections = clients});
    std::vector<SClientRun> runs(clients);
    {
        // Leaving the block joins the threads, so `runs` is complete before it is read. The vector
        // has its full size beforehand and each thread writes just its own element, so no lock is
        // needed.
        std::vector<std::jthread> threads;
        for (int client = 0; client < clients; ++client)
            threads.emplace_back([&, client] { runs[client] = Play(server->Port(), folder / "data", client); });
    }
    // A set drops duplicates: two clients given the same player would leave 31 entries.
    std::set<std::string> players;
    for (int client = 0; client < clients; ++client) {
        EXPECT_EQ(runs[client].failure, "") << "client " << client;
        players.insert(runs[client].publicUid);
    }
    EXPECT_EQ(players.size(), size_t(clients)) << "a player of its own for each";
}

}  // namespace
}  // namespace LocalServer
