#include "platform/net/Tcp.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <cerrno>
#include <system_error>

namespace Platform {
namespace {

using namespace std::chrono_literals;

struct Pair {
    Pair() : client(TcpConnection::Connect("127.0.0.1", listener.Port(), 1s, outcome)), server(listener.Accept(1s)) {}

    TcpListener listener{0};
    NetTransfer outcome;
    std::unique_ptr<TcpConnection> client;
    std::unique_ptr<TcpConnection> server;
};

std::span<const uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

TEST(TcpConnection, CarriesBytesBothWaysAndTellsAClosedPeer) {
    Pair pair;
    ASSERT_TRUE(pair.client && pair.server) << pair.outcome.Describe();
    EXPECT_EQ(pair.client->Write(BytesOf("hello"), 1s).count, 5u);
    uint8_t buffer[16];
    const NetTransfer read = pair.server->Read(buffer, 1s);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer), read.count), "hello");

    EXPECT_EQ(pair.server->Read(buffer, 20ms).result, NetResult::TimedOut) << "nothing more came";
    pair.client->Shutdown();
    EXPECT_EQ(pair.server->Read(buffer, 1s).result, NetResult::Closed);
}

TEST(TcpConnection, AWriteToAGonePeerFails) {
    Pair pair;
    pair.server.reset();
    const std::string large(1 << 20, 'x');
    NetTransfer written;
    for (int attempt = 0; attempt < 10 && written.result == NetResult::Ok; ++attempt)
        written = pair.client->Write(BytesOf(large), 1s);
    EXPECT_EQ(written.result, NetResult::Failed);
    EXPECT_TRUE(written.code == EPIPE || written.code == ECONNRESET) << written.Describe();
}

TEST(TcpConnection, ConnectingFailsWithTheReason) {
    int port = 0;
    {
        const TcpListener gone(0);
        port = gone.Port();
    }
    NetTransfer outcome;
    EXPECT_FALSE(TcpConnection::Connect("127.0.0.1", port, 1s, outcome));
    EXPECT_EQ(outcome.code, ECONNREFUSED);
    EXPECT_FALSE(TcpConnection::Connect("not an address", port, 1s, outcome));
    EXPECT_EQ(outcome.code, EINVAL);
}

TEST(TcpListener, TakesAFreePortAndRefusesOneInUse) {
    const TcpListener first(0);
    EXPECT_GT(first.Port(), 0);
    EXPECT_THROW(TcpListener{first.Port()}, std::system_error);
    EXPECT_THROW(TcpListener{70000}, std::system_error);
    TcpListener idle(0);
    EXPECT_FALSE(idle.Accept(10ms)) << "nobody came";
}

/// This machine's IPv4 addresses other than loopback.
std::vector<std::string> OtherAddresses() {
    std::vector<std::string> addresses;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return addresses;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET)
            continue;
        const in_addr address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr;
        char text[INET_ADDRSTRLEN] = {};
        if (ntohl(address.s_addr) >> 24 != 127 && inet_ntop(AF_INET, &address, text, sizeof text))
            addresses.emplace_back(text);
    }
    freeifaddrs(list);
    return addresses;
}

TEST(TcpListener, CanBeReachedFromThisMachineOnly) {
    const TcpListener listener(0);
    const std::vector<std::string> others = OtherAddresses();
    if (others.empty())
        GTEST_SKIP() << "this machine has no address but loopback";
    for (const std::string& address : others) {
        NetTransfer outcome;
        EXPECT_FALSE(TcpConnection::Connect(address, listener.Port(), 1s, outcome)) << address;
        EXPECT_EQ(outcome.code, ECONNREFUSED) << address;
    }
}

}  // namespace
}  // namespace Platform
