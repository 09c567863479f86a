#include "server/CServer.h"

#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/net/Cipher.h"
#include "serverdata/protocol/CBaseRequestData.h"
#include "serverdata/protocol/CCipherSettings.h"
#include "serverdata/protocol/CClientSocket.h"
#include "serverdata/protocol/CConfigIncomingDataPreparer.h"
#include "serverdata/protocol/HitRegistration.h"
#include "serverdata/protocol/dto/UserInfo.h"
#include "serverdata/protocol/messages/Account.h"
#include "serverdata/protocol/messages/Profile.h"
#include "tests/server/CServerOnThread.h"
#include "tests/serverdata/protocol/MemoryStream.h"
#include "tests/serverdata/protocol/SendAndWait.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <future>

namespace LocalServer {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// Messages of the tests alone, with ids that no game message has.
struct CHitTestStoreResponse : CResponse<EHit(9002)> {};
/// Stores a player of the given name, then fails as the name says.
struct CHitTestStoreRequest : CRequest<EHit(9001), CHitTestStoreResponse> {
    std::string Name;
    HIT_FIELDS(Name)
};
struct CHitTestHugeResponse : CResponse<EHit(9004)> {
    std::string Text;
    HIT_FIELDS(Text)
};
/// Stores a player, and answers with more than a frame can hold.
struct CHitTestHugeRequest : CRequest<EHit(9003), CHitTestHugeResponse> {
    std::string Name;
    HIT_FIELDS(Name)
};
/// Known, but answered by no handler.
struct CHitTestUnansweredRequest : CRequest<EHit(9005), CHitResponseBase> {};
REGISTER_HIT(CHitTestStoreResponse);
REGISTER_HIT(CHitTestStoreRequest);
REGISTER_HIT(CHitTestHugeResponse);
REGISTER_HIT(CHitTestHugeRequest);
REGISTER_HIT(CHitTestUnansweredRequest);

void AddTestHandlers(CHitHandlers& handlers) {
    handlers.Add<CHitTestStoreRequest>([](CRequestContext& context, const CHitTestStoreRequest& request) {
        context.accounts.Create(request.Name, context.now);
        if (request.Name == "damaged")
            throw CDatabaseError("server.db is damaged; it was left as it is", true);
        if (request.Name.starts_with("throw"))
            throw std::runtime_error("Broken on purpose");
        CHitTestStoreResponse response;
        if (request.Name.starts_with("refuse"))
            response.Error = EErrorState::PlayerLocked;
        return response;
    });
    handlers.Add<CHitTestHugeRequest>([](CRequestContext& context, const CHitTestHugeRequest& request) {
        context.accounts.Create(request.Name, context.now);
        CHitTestHugeResponse response;
        response.Text = Base64Encode(SecureRandomBytes(8 << 20));  // random text does not compress
        return response;
    });
}
REGISTER_HANDLERS(AddTestHandlers);

class Server : public testing::Test {
protected:
    void Start(bool develop = false, bool doCrypt = true, int maxConnections = 32) {
        options = {.dataDir = folder / "data",
                   .develop = develop,
                   .doCrypt = doCrypt,
                   .timeoutInSecs = timeoutInSecs,
                   .maxConnections = maxConnections};
        server.Start(options);
    }

    void Stop() { server.Stop(); }

    Testing::SentHit Exchange(std::shared_ptr<CAnyHit> request, bool doCrypt = true) {
        CClientSocket socket({.DoCrypt = doCrypt, .Port = server->Port()}, 1,
                             std::make_shared<CClientCrypt>(CCipherSettings::LoadOrCreate(options.dataDir)),
                             timeoutInSecs);
        return Testing::SendAndWait(socket, std::move(request));
    }

    /// Signs a device in, in the server's own process.
    CHitConnectResponse Connect(std::string deviceId, std::string overrideUid = "", bool cancelDeletion = false) {
        CHitConnectRequest request{.ConnectionData = {.DeviceId = std::move(deviceId), .OverrideUid = overrideUid},
                                   .CancelAccountDeletion = cancelDeletion};
        return *server->Answer(*MakeHit(request))->As<CHitConnectResponse>();
    }

    template <class Request>
    typename Request::Response AnswerOf(Request request) {
        return *server->Answer(*MakeHit(std::move(request)))->template As<typename Request::Response>();
    }

    /// Sends raw bytes and returns the frame that comes back, if any, which it acknowledges. With `thenClose` the
    /// client sends nothing more, and so the frame is cut short.
    std::string SendRaw(std::string_view bytes, bool thenClose = false) {
        NetTransfer outcome;
        const std::unique_ptr<TcpConnection> connection =
            TcpConnection::Connect("127.0.0.1", server->Port(), 1s, outcome);
        connection->Write({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, 1s);
        if (thenClose)
            connection->Shutdown();
        std::string answer;
        uint8_t buffer[4096];
        while (answer.size() < 4 || answer.size() < static_cast<size_t>(CPacketBase::GetInt(
                                                        reinterpret_cast<const uint8_t*>(answer.data()), 0))) {
            const NetTransfer read = connection->Read(buffer, 5s);
            if (read.result != NetResult::Ok)
                return answer;
            answer.append(reinterpret_cast<const char*>(buffer), read.count);
        }
        const uint8_t acknowledgement = 0;
        connection->Write({&acknowledgement, 1}, 1s);
        return answer;
    }

    Testing::TemporaryFolder folder;
    /// Of both sides.
    int timeoutInSecs = 2;
    SServerOptions options;
    CServerOnThread server;
};

TEST_F(Server, ADeviceKeepsItsPlayerAndGetsFreshTokens) {
    Start();
    const CHitConnectResponse first = Connect("phone");
    ASSERT_EQ(first.Error, EErrorState::Ok);
    EXPECT_EQ(first.TimeToDeleteAccount, 0);
    EXPECT_GE(first.CommunicationToken.size(), 40u);
    ASSERT_TRUE(first.AuthTokenService);
    const CHitConnectResponse again = Connect("phone");
    EXPECT_NE(again.CommunicationToken, first.CommunicationToken);
    ASSERT_TRUE(first.UserInfo && again.UserInfo);
    EXPECT_EQ(again.UserInfo->Profile->PublicUid, first.UserInfo->Profile->PublicUid);
    EXPECT_EQ(again.UserInfo->Profile->GlobalSeed, first.UserInfo->Profile->GlobalSeed);
    EXPECT_NE(Connect("tablet").UserInfo->Profile->PublicUid, first.UserInfo->Profile->PublicUid);
    EXPECT_EQ(AnswerOf(CHitConnectRequest{.AuthToken = again.AuthTokenService->AuthToken}).Error, EErrorState::Ok)
        << "the login token signs the same player in without the device";
    EXPECT_EQ(AnswerOf(CHitConnectRequest{.AuthToken = "made up"}).Error, EErrorState::InvalidServiceValidation);
    EXPECT_EQ(AnswerOf(CHitConnectRequest()).Error, EErrorState::InvalidServiceValidation)
        << "neither device nor token";
}

TEST_F(Server, AnswersOverTheWireWithTheCipherOnAndOff) {
    for (const bool doCrypt : {true, false}) {
        Start(false, doCrypt);
        const Testing::SentHit connected =
            Exchange(MakeHit(CHitConnectRequest{.ConnectionData = {.DeviceId = "phone", .ClientTimeZoneOffset = 3600}}),
                     doCrypt);
        ASSERT_EQ(connected.Result(), EErrorState::Ok);
        const CHitConnectResponse& response = *connected.response->As<CHitConnectResponse>();
        ASSERT_TRUE(response.UserInfo && response.UserInfo->Profile && response.UserInfo->Progress);
        EXPECT_EQ(response.UserInfo->Profile->TimeZoneOffset, 3600);
        EXPECT_EQ(response.UserInfo->Progress->Level, 1);
        const std::string token = response.CommunicationToken;
        const Testing::SentHit refreshed =
            Exchange(MakeHit(CRefreshTokenRequest{.CommunicationToken = token}), doCrypt);
        ASSERT_EQ(refreshed.Result(), EErrorState::Ok);
        EXPECT_NE(refreshed.response->As<CRefreshTokenResponse>()->CommunicationToken, token);
        EXPECT_EQ(Exchange(MakeHit(CRefreshTokenRequest{.CommunicationToken = "wrong"}), doCrypt).Result(),
                  EErrorState::InvalidCommunicationToken);
        EXPECT_EQ(Exchange(MakeHit(CHitDeleteAccountRequest()), doCrypt).Result(),
                  EErrorState::InvalidCommunicationToken)
            << "a request without a token";
        Stop();
    }
}

TEST_F(Server, ATokenEndsSoonAfterItsRefreshAndAfterTwentyIdleMinutesOnceItsPlayerHasANewerOne) {
    ManualClock clock;
    Start();
    const std::string token = Connect("phone").CommunicationToken;
    const auto refresh = [&](const std::string& old) {
        const CRefreshTokenResponse response = AnswerOf(CRefreshTokenRequest{.CommunicationToken = old});
        return response.Error == EErrorState::Ok ? std::optional(response.CommunicationToken) : std::nullopt;
    };
    clock.Advance(19min);
    const std::optional<std::string> fresh = refresh(token);
    ASSERT_TRUE(fresh) << "use within 20 minutes";
    clock.Advance(59s);
    EXPECT_TRUE(refresh(token)) << "the old one is still taken for a little while";
    clock.Advance(2s);
    EXPECT_FALSE(refresh(token));
    clock.Advance(18min);
    EXPECT_TRUE(refresh(*fresh));

    // A game that reloaded has connected again: what it held before lapses, and its new token outlives any pause.
    const std::string before = Connect("tablet").CommunicationToken;
    const std::string newest = Connect("tablet").CommunicationToken;
    clock.Advance(20min);
    EXPECT_FALSE(refresh(before));
    clock.Advance(3h);
    Connect("laptop");  // which clears away the tokens that nobody can use any more
    const std::optional<std::string> afterThePause = refresh(newest);
    ASSERT_TRUE(afterThePause) << "a game that held its reload back goes on";
    clock.Advance(61s);
    EXPECT_FALSE(refresh(newest)) << "once refreshed, it is replaced all the same";
    EXPECT_TRUE(refresh(*afterThePause));
}

TEST_F(Server, StoresNoTokenInTheClearAndOnlyForItsOwnerToRead) {
    Start();
    const CHitConnectResponse connected = Connect("phone");
    for (const auto& entry : std::filesystem::directory_iterator(options.dataDir))
        EXPECT_EQ(entry.status().permissions() & std::filesystem::perms::mask, Files::ownerOnly) << entry.path();
    EXPECT_TRUE(std::filesystem::exists(options.dataDir / "server.db-wal")) << "its journal too";
    Stop();
    std::string stored;
    for (const auto& entry : std::filesystem::directory_iterator(options.dataDir))
        stored += Files::Read(entry.path()).value_or("");
    EXPECT_THAT(stored, HasSubstr("phone"));
    EXPECT_THAT(stored, testing::Not(HasSubstr(connected.CommunicationToken)));
    EXPECT_THAT(stored, testing::Not(HasSubstr(connected.AuthTokenService->AuthToken)));
}

TEST_F(Server, ADeletedAccountGivesNoticeUntilTheDeletionIsCancelledOrDone) {
    ManualClock clock;
    Start();
    const std::string token = Connect("phone").CommunicationToken;
    CHitDeleteAccountRequest deletion;
    deletion.CommunicationToken = token;
    ASSERT_EQ(AnswerOf(deletion).Error, EErrorState::Ok);
    EXPECT_EQ(AnswerOf(deletion).Error, EErrorState::InvalidCommunicationToken) << "the account's tokens end with it";

    clock.Advance(1h);
    const CHitConnectResponse notice = Connect("phone");
    EXPECT_EQ(notice.TimeToDeleteAccount, CAccounts::deletionDelaySeconds - 3600);
    EXPECT_TRUE(notice.CommunicationToken.empty());
    EXPECT_FALSE(notice.AuthTokenService || notice.UserInfo);

    EXPECT_FALSE(Connect("phone", "", true).CommunicationToken.empty()) << "cancelled";
    EXPECT_EQ(Connect("phone").TimeToDeleteAccount, 0);
}

TEST_F(Server, DebugSwitchesAreHonouredOnlyWhenDeveloping) {
    Start();
    ASSERT_EQ(Connect("phone").Error, EErrorState::Ok);
    EXPECT_EQ(AnswerOf(CHitPlayerDeleteRequest{.DeviceId = "phone"}).Error, EErrorState::InvalidServiceValidation);
    EXPECT_EQ(AnswerOf(CHitValidateDbRequest()).Error, EErrorState::InvalidServiceValidation);
    const std::string uid = Connect("phone").UserInfo->Profile->PublicUid;
    EXPECT_NE(Connect("intruder", uid).UserInfo->Profile->PublicUid, uid) << "the switch is passed over";
    Stop();

    Start(true);
    EXPECT_EQ(Connect("intruder", uid).UserInfo->Profile->PublicUid, uid);
    EXPECT_EQ(Connect("intruder", "no such uid").Error, EErrorState::InvalidServiceValidation);
    EXPECT_TRUE(AnswerOf(CHitValidateDbRequest()).IsSuccess);
    EXPECT_EQ(AnswerOf(CHitPlayerDeleteRequest{.DeviceId = "phone"}).Error, EErrorState::Ok);
    EXPECT_EQ(AnswerOf(CHitPlayerDeleteRequest{.DeviceId = "phone"}).Error, EErrorState::PlayerNotFound);
}

TEST_F(Server, ARefusedOrFailedRequestChangesNothing) {
    const Testing::LogCapture log;
    Start();
    const std::string token = Connect("phone").CommunicationToken;
    const auto create = [&](std::string name) {
        CHitTestStoreRequest request{.Name = std::move(name)};
        request.CommunicationToken = token;
        return AnswerOf(request).Error;
    };
    for (const std::string name : {"refused", "throws"}) {
        const EErrorState result = create(name);
        EXPECT_EQ(result, name == "refused" ? EErrorState::PlayerLocked : EErrorState::InternalServerError);
        EXPECT_EQ(create(name), result)
            << "the player that the first call stored is gone, or this would break the device's uniqueness";
    }
    EXPECT_EQ(create("kept"), EErrorState::Ok);
    EXPECT_EQ(create("kept"), EErrorState::InternalServerError);
    EXPECT_THAT(log.Errors(), testing::Contains(HasSubstr("UNIQUE")));
}

TEST_F(Server, DamageFoundWhileServingStopsTheServer) {
    const Testing::LogCapture log;
    Start();
    CHitTestStoreRequest request{.Name = "damaged"};
    request.CommunicationToken = Connect("phone").CommunicationToken;
    EXPECT_EQ(AnswerOf(request).Error, EErrorState::InternalServerError);
    ASSERT_EQ(server.Running().wait_for(5s), std::future_status::ready) << "it goes on serving";
    EXPECT_FALSE(server.Running().get()) << "it says that the storage failed";
    server.Stop();
    EXPECT_THAT(log.Errors(), testing::Contains(HasSubstr("is damaged")));
}

TEST_F(Server, AnAnswerTooLongToSendChangesNothing) {
    const Testing::LogCapture log;
    timeoutInSecs = 60;  // for the server to find out, the slow way, that the answer is too long
    Start(false, true, 1);
    const std::string token = Connect("phone").CommunicationToken;
    CBaseRequestData::SetToken(token);
    const Testing::SentHit sent = Exchange(MakeHit(CHitTestHugeRequest{.Name = "huge"}));
    CBaseRequestData::SetToken("");
    EXPECT_EQ(sent.Result(), EErrorState::InternalServerError);
    EXPECT_THAT(log.Errors(), testing::Contains(HasSubstr("too long to send")));
    CHitTestStoreRequest again{.Name = "huge"};
    again.CommunicationToken = token;
    EXPECT_EQ(AnswerOf(again).Error, EErrorState::Ok) << "the player that the first request stored is gone";
}

TEST_F(Server, BadInputGetsAnErrorOrAClosedConnection) {
    const Testing::LogCapture log;
    Start(false, false);
    const auto resultOf = [&](std::string_view frame, bool thenClose = false) {
        Testing::MemoryStream answer(SendRaw(frame, thenClose));
        if (answer.input.size() < 14)
            return std::optional<EErrorState>();
        const auto crypt = std::make_shared<CClientCrypt>(CCipherSettings::LoadOrCreate(options.dataDir));
        CPeerBase peer(1, crypt, 1);
        CInPacket packet(&answer, peer.BufferManager(), 0s);
        EXPECT_EQ(peer.ReadClientInput(answer, packet), EErrorState::Ok);
        const SHitWrapper decoded =
            CIncomingDataPreparer(crypt).DecodeIncomingHit(packet, options.doCrypt, false, false);
        return std::optional(decoded.hit->As<CHitResponseBase>()->Error);
    };
    std::string nested = "1";
    for (int depth = 0; depth < 100; ++depth)
        nested = "[" + nested + "]";
    EXPECT_EQ(resultOf(Testing::Frame(52, "{}", 0, 9)), std::nullopt) << "announced too short";
    EXPECT_EQ(resultOf(Testing::Frame(52, "{}").substr(0, 11), true), std::nullopt) << "cut short";
    EXPECT_EQ(resultOf(Testing::Frame(52, "{}", 0, 20000000)), std::nullopt) << "oversized";
    EXPECT_EQ(resultOf(Testing::Frame(52, R"({"DeviceId": )" + nested + "}")), EErrorState::InternalHitError);
    EXPECT_EQ(resultOf(Testing::Frame(52, "{not json")), EErrorState::InternalHitError);
    EXPECT_EQ(resultOf(Testing::Frame(52, "\x1f\x8b garbage", 1)), EErrorState::ConnectionRejected);
    EXPECT_EQ(resultOf(Testing::Frame(1234, "{}")), EErrorState::ParseUnkownHitName) << "unknown id";
    EXPECT_EQ(resultOf(Testing::Frame(53, "{}")), EErrorState::ParseUnkownHitName) << "a response for a request";
    EXPECT_EQ(resultOf(Testing::Frame(9005, "{}")), EErrorState::ParseUnkownHitName) << "a request that has no handler";
    Stop();
    Start(false, true);
    EXPECT_EQ(resultOf(Testing::Frame(52, "{}")), EErrorState::InvalidCrypting) << "plain to an enciphering server";
}

TEST_F(Server, AClientThatStallsHoldsNobodyElseUp) {
    Start();
    const std::string token = Connect("phone").CommunicationToken;
    NetTransfer outcome;
    const auto staller = TcpConnection::Connect("127.0.0.1", server->Port(), 1s, outcome);
    const std::string half = Testing::Frame(52, std::string(100, 'x')).substr(0, 20);
    staller->Write({reinterpret_cast<const uint8_t*>(half.data()), half.size()}, 1s);
    EXPECT_EQ(Exchange(MakeHit(CRefreshTokenRequest{.CommunicationToken = token})).Result(), EErrorState::Ok);
    uint8_t byte = 0;
    EXPECT_EQ(staller->Read({&byte, 1}, 0s).result, NetResult::TimedOut)
        << "the other exchange was answered while the server still waited for this one";
}

TEST_F(Server, ServesManyClientsAtOnce) {
    // The requests are answered one after another, so the last waits for all the others: each client waits as
    // long as the game's does, and how long the answers take is for the benchmarks to show.
    timeoutInSecs = SServerOptions().timeoutInSecs;
    Start();
    std::vector<std::future<std::string>> uids;
    for (int client = 0; client < 16; ++client)
        uids.push_back(std::async(std::launch::async, [this, client] {
            const Testing::SentHit connected = Exchange(
                MakeHit(CHitConnectRequest{.ConnectionData = {.DeviceId = fmt::format("device {}", client % 8)}}));
            return connected.Result() == EErrorState::Ok
                       ? connected.response->As<CHitConnectResponse>()->UserInfo->Profile->PublicUid
                       : std::string();
        }));
    std::set<std::string> distinct;
    for (auto& uid : uids)
        distinct.insert(uid.get());
    EXPECT_EQ(distinct.size(), 8u) << "each device has one player, however its connects interleave";
    EXPECT_FALSE(distinct.contains(""));
}

TEST(CDatabase, ADamagedOrNewerFileIsRefusedAndLeftAsItIs) {
    const Testing::TemporaryFolder folder;
    const std::filesystem::path path = folder / "server.db";
    const std::string sound = [&] {
        {
            CDatabase database(path);
            for (int row = 0; row < 200; ++row)
                database.Execute(fmt::format("INSERT INTO players (public_uid, device_id, created) VALUES "
                                             "('{0}', 'device of player {0} with room to fill pages', 0)",
                                             row));
        }
        const std::string bytes = Files::Read(path).value();
        std::filesystem::remove(path);
        return bytes;
    }();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 0)
        << "a new file is made whole, and nothing of its making is left beside it";
    const struct {
        std::string_view name;
        std::string content;
    } cases[] = {
        {"empty", ""},
        {"cut to half", sound.substr(0, sound.size() / 2)},
        {"cut to its first page", sound.substr(0, 4096)},
        {"no database", std::string(8192, 'x')},
        {"a bare header", std::string("SQLite format 3") + std::string(100, '\0')},
    };
    for (const auto& [name, content] : cases) {
        Files::Write(path, content);
        try {
            CDatabase database(path);
            ADD_FAILURE() << name << ": opened";
        } catch (const CDatabaseError& error) {
            EXPECT_TRUE(error.damaged) << name;
            EXPECT_THAT(error.what(), HasSubstr("server.db is damaged; it was left as it is")) << name;
        }
        EXPECT_EQ(Files::Read(path), content) << name;
        EXPECT_FALSE(std::filesystem::exists(folder / "server.db-wal")) << name;
    }
    std::filesystem::remove(path);
    {
        CDatabase database(path);
        database.Execute("PRAGMA user_version = 99");
    }
    EXPECT_THAT([&] { CDatabase database(path); },
                testing::ThrowsMessage<CDatabaseError>(HasSubstr("made by a newer server")));
}

TEST(CDatabase, ADamagedFileStopsTheServerWithAClearMessage) {
    const Testing::TemporaryFolder folder;
    {
        const CServer made({.dataDir = folder.Path()});
    }
    std::string bytes = Files::Read(folder / "server.db").value();
    bytes.replace(100, 200, std::string(200, '\x7f'));
    Files::Write(folder / "server.db", bytes);
    std::filesystem::remove(folder / "server.db-wal");
    EXPECT_THAT([&] { CServer broken({.dataDir = folder.Path()}); },
                testing::ThrowsMessage<CDatabaseError>(HasSubstr("is damaged")));
    EXPECT_EQ(Files::Read(folder / "server.db"), bytes);
}

}  // namespace
}  // namespace LocalServer
