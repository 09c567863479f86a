/*
 * Runs CClientSocket over real local TCP connections against a server whose behaviour each test
 * writes as a script, so that good answers, broken frames, silence and closed connections all
 * reach the client through the system. The server works on its own thread and stores what it
 * received; Exchange lets the client send, joins that thread and only then reads the stored data.
 * Both sides share one set of cipher settings. The tests without Exchange handle the connection or
 * the timing themselves, and the last one checks the framing in CPeerBase without a client socket.
 */
#include "serverdata/protocol/CClientSocket.h"

#include "platform/net/Gzip.h"
#include "serverdata/protocol/CBaseRequestData.h"
#include "serverdata/protocol/CCipherSettings.h"
#include "serverdata/protocol/CConfigIncomingDataPreparer.h"
#include "serverdata/protocol/CSettings.h"
#include "serverdata/protocol/messages/Account.h"
#include "tests/serverdata/protocol/MemoryStream.h"
#include "tests/serverdata/protocol/SendAndWait.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <thread>

namespace ServerData {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// Random for each run, so no test can rely on fixed enciphered bytes. Client and server must both
// be built from this one object, or neither could decipher the other.
const CCipherSettings settings = CCipherSettings::Random();

/// A peer that accepts one connection and does with it what the test says.
class ScriptedServer {
public:
    using Script = std::function<void(TcpConnection& connection, ScriptedServer& server)>;

    explicit ScriptedServer(Script script)
        : thread([this, script = std::move(script)] {
              // If nobody connects within 10 seconds the script is skipped and the thread ends, so
              // Join cannot wait forever. The connection lives until the script returns and is
              // then destroyed, which is how a script hangs up without saying so.
              if (const std::unique_ptr<TcpConnection> connection = listener.Accept(10s))
                  script(*connection, *this);
          }) {}
    ~ScriptedServer() { Join(); }

    int Port() const { return listener.Port(); }
    // May be called more than once: Exchange joins to read the results, and the destructor then
    // finds nothing left to join. Without the join, destroying a running std::thread would end the
    // program.
    void Join() {
        if (thread.joinable())
            thread.join();
    }

    /// Reads the request, deciphered when `doCrypt`.
    void ReadRequest(TcpConnection& connection, bool doCrypt = true) {
        CInPacket packet(&connection, peer.BufferManager(), 0s);
        // A failed ASSERT leaves this helper but not the script that called it; request then stays
        // null.
        ASSERT_EQ(peer.ReadClientInput(connection, packet), EErrorState::Ok);
        request = CIncomingDataPreparer(crypt).DecodeIncomingHit(packet, doCrypt, false, false).hit;
    }

    void Answer(TcpConnection& connection, const CAnyHit& response, bool doCrypt = true) {
        COutPacket packet(&connection, peer.BufferManager(), 0s);
        ASSERT_EQ(COutgoingDataPreparer(crypt).PrepareOutgoingData(response, packet, doCrypt, false, false),
                  EErrorState::Ok);
        ASSERT_EQ(peer.Write(connection, packet), EErrorState::Ok);
    }

    // Writes the bytes as they are, without building a packet, so that a script can send frames
    // that Answer would not produce.
    static void Send(TcpConnection& connection, std::string_view bytes) {
        connection.Write({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, 1s);
    }

    /// Keeps what the client sends until it closes: its acknowledgement, if it comes.
    void ReadRest(TcpConnection& connection) {
        // Reading byte by byte needs no length known beforehand. The loop also ends when a read
        // brings nothing within 5 seconds, so a client that stays connected cannot hold the
        // thread.
        uint8_t byte = 0;
        while (connection.Read({&byte, 1}, 5s).count == 1)
            acknowledgement += static_cast<char>(byte);
    }

    std::shared_ptr<const ICrypt> crypt = std::make_shared<CServerCrypt>(settings);
    CPeerBase peer{1, crypt, 1};
    // Port 0 lets the system choose a free port, which Port() then reports to the client.
    TcpListener listener{0};
    // Written on the server thread without a lock, like acknowledgement, so the test may read it
    // only after Join.
    std::shared_ptr<CAnyHit> request;
    std::string acknowledgement;

private:
    // Must stay the last member: members are built in the order they are declared, and the thread
    // starts using the listener, the peer and the crypt at once.
    std::thread thread;
};

struct Outcome : Testing::SentHit {
    /// As the server received it.
    std::shared_ptr<CAnyHit> request;
    std::string acknowledgement;
};

/// One exchange of a client with a server that follows the script.
Outcome Exchange(ScriptedServer::Script script, std::shared_ptr<CAnyHit> request, bool doCrypt = true) {
    Outcome outcome;
    // Comes before the client because the client needs the port, and the listener is already open
    // when this constructor returns.
    ScriptedServer server(std::move(script));
    {
        CClientSocket socket({.DoCrypt = doCrypt, .Port = server.Port()}, 1, std::make_shared<CClientCrypt>(settings),
                             1);
        // Assigns only the SentHit part, the client's view of the exchange. The server's view is
        // filled in after the join.
        static_cast<Testing::SentHit&>(outcome) = Testing::SendAndWait(socket, std::move(request));
    }
    // The client socket is already gone here, so a script that reads until the client closes is
    // not held up by it.
    server.Join();
    outcome.request = server.request;
    outcome.acknowledgement = server.acknowledgement;
    return outcome;
}

std::shared_ptr<CAnyHit> Refresh() {
    return MakeHit(CRefreshTokenRequest{.DeviceId = "device"});
}

TEST(CClientSocket, ExchangesARequestForItsAnswerAndAcknowledgesIt) {
    for (const bool doCrypt : {true, false}) {
        const Outcome outcome = Exchange(
            [&](TcpConnection& connection, ScriptedServer& server) {
                // The script and the client must agree on doCrypt, so the same flag goes to
                // ReadRequest, Answer and Exchange.
                server.ReadRequest(connection, doCrypt);
                server.Answer(connection, *MakeHit(CRefreshTokenResponse{.CommunicationToken = "new"}), doCrypt);
                // Keeps the connection open after the answer; the acknowledgement, a single zero
                // byte, would otherwise not be collected.
                server.ReadRest(connection);
            },
            Refresh(), doCrypt);
        ASSERT_FALSE(outcome.error) << fmt::format("{}", *outcome.error);
        EXPECT_EQ(outcome.response->As<CRefreshTokenResponse>()->CommunicationToken, "new");
        EXPECT_EQ(outcome.request->As<CRefreshTokenRequest>()->DeviceId, "device");
        EXPECT_EQ(outcome.acknowledgement, std::string(1, '\0'));
    }
}

TEST(CClientSocket, ARequestTakesTheTokenThatIsCurrentWhenItGoes) {
    CBaseRequestData::SetToken("before");
    // Built while the token is still "before". The server has to see "after", which shows that the
    // token is filled in on sending and not when the request is made.
    const auto request = MakeHit(CHitDeleteAccountRequest());
    CBaseRequestData::SetToken("after");
    const Outcome outcome = Exchange(
        [](TcpConnection& connection, ScriptedServer& server) {
            server.ReadRequest(connection);
            server.Answer(connection, *MakeHit(CHitDeleteAccountResponse()));
        },
        request);
    // The token is static and outlives this test, so it is replaced before other tests send their
    // requests.
    CBaseRequestData::SetToken("");
    EXPECT_EQ(outcome.request->As<CHitDeleteAccountRequest>()->CommunicationToken, "after");
}

/// What a peer can do wrong, and the result each gives.
TEST(CClientSocket, EachFaultOfThePeerGivesItsResult) {
    const Testing::LogCapture log;
    const auto answering = [](std::string frame) {
        // The frame is captured by value because the returned script runs after this function's
        // parameter is gone.
        return [frame](TcpConnection& connection, ScriptedServer& server) {
            server.ReadRequest(connection);
            ScriptedServer::Send(connection, frame);
            server.ReadRest(connection);
        };
    };
    // Unlike answering, this shuts the connection down straight after the bytes, so a frame cut
    // short ends the stream and does not leave the client waiting for the rest.
    const auto closingAfter = [](std::string frame) {
        return [frame](TcpConnection& connection, ScriptedServer& server) {
            server.ReadRequest(connection);
            ScriptedServer::Send(connection, frame);
            connection.Shutdown();
        };
    };
    // Deciphers and parses well, so in the frame numbered 999 the number is the only thing that
    // can be refused.
    const std::string valid = R"({"CommunicationToken": "x"})";
    // The first two scripts differ only in what follows the request: staying connected in silence
    // gives a timeout, while returning closes the connection and gives InvalidPrefix. The frame
    // cut to 8 bytes ends inside the 13-byte prefix. In the frames with a fourth argument, that
    // argument replaces the true length, so one states too little and the other one byte more than
    // MAX_MESSAGE_LENGTH.
    const std::pair<ScriptedServer::Script, EErrorState> cases[] = {
        {[](TcpConnection& connection, ScriptedServer& server) {
             server.ReadRequest(connection);
             server.ReadRest(connection);
         },
         EErrorState::ConnectionTimeout},
        {[](TcpConnection& connection, ScriptedServer& server) { server.ReadRequest(connection); },
         EErrorState::InvalidPrefix},
        {closingAfter(Testing::Frame(53, "{}").substr(0, 8)), EErrorState::UnexpectedEndOfReadStream},
        {answering(Testing::Frame(53, "", 0, 10)), EErrorState::DataTransferError},
        {answering(Testing::Frame(53, "", 0, CSettings::MAX_MESSAGE_LENGTH + 1)), EErrorState::TooLongData},
        {answering(Testing::Frame(53, "not enciphered at all, and long enough")), EErrorState::InvalidCrypting},
        {answering(Testing::Frame(999, CServerCrypt(settings).GetCrypted(valid))), EErrorState::BadGameVersion},
        {answering(Testing::Frame(53, CServerCrypt(settings).GetCrypted("[1, 2]"))), EErrorState::InternalHitError},
        {answering(Testing::Frame(53, "not gzip", 1)), EErrorState::ConnectionRejected},
        // Closing with the request unread makes the system reset the connection.
        {[](TcpConnection&, ScriptedServer&) { std::this_thread::sleep_for(200ms); }, EErrorState::DataTransferError},
    };
    for (const auto& [script, result] : cases) {
        const Outcome outcome = Exchange(script, Refresh());
        EXPECT_EQ(outcome.error, result);
        if (result == EErrorState::ConnectionTimeout)
            EXPECT_EQ(outcome.acknowledgement, "") << "an answer that never came is not acknowledged";
        if (result == EErrorState::InvalidCrypting)
            EXPECT_EQ(outcome.acknowledgement, std::string(1, '\0')) << "an undecodable answer is acknowledged";
    }
    // Comes from the frame that states a length of 10. The stated length counts the prefix itself,
    // so less than 13 is impossible.
    EXPECT_THAT(log.Errors(), testing::Contains(HasSubstr("Invalid input - prefix lenght:13, readed:10")));
}

TEST(CClientSocket, NobodyListeningIsARejection) {
    const Testing::LogCapture log;
    int port = 0;
    {
        // Opened just to learn a port number; the listener closes at the end of the block, and the
        // connect below is refused.
        const TcpListener closed(0);
        port = closed.Port();
    }
    CClientSocket socket({.Port = port}, 1, std::make_shared<CClientCrypt>(settings), 1);
    EXPECT_EQ(Testing::SendAndWait(socket, Refresh()).error, EErrorState::ConnectionRejected);
    EXPECT_THAT(log.Warnings(), testing::Contains(HasSubstr("refused")));
}

TEST(CClientSocket, AConnectThatGetsNoAnswerEndsAtTheTimeLimit) {
    const Testing::LogCapture log;
    // A listener that never accepts, with a queue of one that a first connection fills: the system then answers no
    // further connection, which waits as a server that is unreachable would make it wait.
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    // Linux queues one connection more than the backlog, so 0 leaves room for the filler alone.
    ASSERT_EQ(listen(listener, 0), 0);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);
    const int port = ntohs(address.sin_port);
    NetTransfer outcome;
    const std::unique_ptr<TcpConnection> filler = TcpConnection::Connect("127.0.0.1", port, 1s, outcome);
    // Without the filler in the queue the client would connect, and the test would no longer be
    // about connecting.
    ASSERT_TRUE(filler) << outcome.Describe();

    CClientSocket socket({.Port = port}, 1, std::make_shared<CClientCrypt>(settings), 1);
    // Sending on another thread lets the test limit its own wait. The future is declared after the
    // socket and so destroyed before it; its destructor waits for the task, which uses the socket
    // by reference.
    std::future<Testing::SentHit> sent =
        std::async(std::launch::async, [&] { return Testing::SendAndWait(socket, Refresh()); });
    // Two attempts of a second each; without a limit of its own a connect waits for minutes.
    ASSERT_EQ(sent.wait_for(15s), std::future_status::ready);
    EXPECT_EQ(sent.get().error, EErrorState::ConnectionTimeout);
    EXPECT_THAT(log.Warnings(), testing::Contains(HasSubstr("Exception error code: 110")));
    close(listener);
}

TEST(CClientSocket, AfterAResetTheRunningExchangeEndsOnTheWireButReachesNobody) {
    // The two promises fix the order: the server has read the request before the reset, and
    // answers only after it. Both are declared before the server, whose thread uses them by
    // reference.
    std::promise<void> requestRead;
    std::promise<void> resetDone;
    ScriptedServer server([&](TcpConnection& connection, ScriptedServer& self) {
        self.ReadRequest(connection);
        requestRead.set_value();
        resetDone.get_future().wait();
        self.Answer(connection, *MakeHit(CRefreshTokenResponse()));
        self.ReadRest(connection);
    });
    std::atomic<int> calls = 0;
    {
        CClientSocket socket({.Port = server.Port()}, 1, std::make_shared<CClientCrypt>(settings), 5);
        const auto count = [&](auto&&...) { ++calls; };
        socket.SendData(std::make_shared<COutgoingPacket>(Refresh(), count, count));
        requestRead.get_future().wait();
        // Sent while the first exchange is held up by the server, so the reset meets one running
        // and one waiting packet.
        socket.SendData(std::make_shared<COutgoingPacket>(Refresh(), count, count));
        socket.Reset();
        // Until this is set the server does not answer. It has to happen inside the block, while
        // the client is still there to read the answer.
        resetDone.set_value();
    }
    server.Join();
    EXPECT_EQ(calls, 0) << "neither the running exchange nor the waiting one reported";
    // The zero byte shows that the client read the answer to its end, although neither callback
    // was called.
    EXPECT_EQ(server.acknowledgement, std::string(1, '\0'));
}

TEST(CClientSocket, CompressesATextOfMoreThan4096Bytes) {
    const std::string bare = CConfigIncomingDataPreparer::Serialize(*MakeHit(CHitCreatePresetRequest()));
    for (const size_t length : {4096u, 4097u}) {
        std::pair<bool, size_t> seen;
        // Each 'p' adds one byte to the serialized text, so the text comes to exactly 4096 or 4097
        // bytes. This needs bare to be no longer than 4096, as the subtraction is unsigned.
        const auto request = MakeHit(CHitCreatePresetRequest{.PresetId = std::string(length - bare.size(), 'p')});
        const Outcome outcome = Exchange(
            [&](TcpConnection& connection, ScriptedServer& server) {
                // Reads the packet here and not through ReadRequest, because the compression flag
                // and the length on the wire are wanted. The 13 bytes taken off below are the
                // prefix.
                CInPacket packet(&connection, server.peer.BufferManager(), 0s);
                ASSERT_EQ(server.peer.ReadClientInput(connection, packet), EErrorState::Ok);
                seen = {packet.IsCompressed(), static_cast<size_t>(packet.GetDataLenght() - 13)};
                server.Answer(connection, *MakeHit(CHitCreatePresetResponse()), false);
            },
            request, false);
        EXPECT_EQ(outcome.Result(), EErrorState::Ok);
        EXPECT_EQ(seen.first, length > 4096) << length;
        // With ciphering off, an uncompressed payload is as long as the text: 4096 arrives as
        // 4096, while 4097 arrives compressed with another length.
        EXPECT_EQ(seen.second == length, length <= 4096) << length;
    }
}

TEST(CPeerBase, APayloadOfTwoBlocksCrossesARealConnectionIntact) {
    // With the 13-byte prefix the frame comes to 409601 bytes, which takes two buffers, as checked
    // below.
    std::string payload(409588, '\0');
    // The added quotient is 0 up to the last index, 409587, where it is 1. The last byte thus
    // breaks the pattern, and a wrong byte at the end would show.
    for (size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<char>(i * 13 + i / 409587);
    ScriptedServer server([&](TcpConnection& connection, ScriptedServer& self) {
        COutPacket packet(&connection, self.peer.BufferManager(), 0s);
        ASSERT_EQ(packet.WriteToOutPacket({reinterpret_cast<const uint8_t*>(payload.data()), payload.size()}, false,
                                          EHit::RefreshTokenResponse),
                  EErrorState::Ok);
        EXPECT_EQ(packet.BufferIndexes.size(), 2u);
        EXPECT_EQ(self.peer.Write(connection, packet), EErrorState::Ok);
    });
    NetTransfer outcome;
    const std::unique_ptr<TcpConnection> connection = TcpConnection::Connect("127.0.0.1", server.Port(), 1s, outcome);
    ASSERT_TRUE(connection) << outcome.Describe();
    // Needs no crypt, since the frame is sent plain and is compared without being decoded.
    CPeerBase peer(1, nullptr, 5);
    CInPacket packet(connection.get(), peer.BufferManager(), 0s);
    ASSERT_EQ(peer.ReadClientInput(*connection, packet), EErrorState::Ok);
    const std::vector<uint8_t> frame = packet.GetMergedData();
    EXPECT_EQ(std::string(frame.begin() + 13, frame.end()), payload);
}

}  // namespace
}  // namespace ServerData
