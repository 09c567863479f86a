#include "platform/base/Clock.h"
#include "platform/net/Cipher.h"
#include "server/CServer.h"
#include "server/player/Balances.h"
#include "serverdata/protocol/CCipherSettings.h"
#include "serverdata/protocol/dto/UserInfo.h"
#include "serverdata/protocol/messages/Account.h"
#include "tests/server/CServerOnThread.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace LocalServer {
namespace {

/// Two devices, each with its own player, and the desktop's test accounts of the two sign-in services.
class SignIn : public testing::Test {
protected:
    struct SDevice {
        std::string id;
        std::string token;
        std::string publicUid;
    };

    SignIn() {
        server.Start({.dataDir = folder / "data", .timeoutInSecs = 10});
        secret = CCipherSettings::LoadOrCreate(folder / "data").r4;
        first = Connect("aaaaaaaa-device");
        second = Connect("bbbbbbbb-device");
    }

    SDevice Connect(const std::string& deviceId, std::optional<std::string> authToken = std::nullopt) {
        CHitConnectRequest request{.ConnectionData = {.DeviceId = deviceId}, .AuthToken = std::move(authToken)};
        const auto response = *server->Answer(*MakeHit(std::move(request)))->As<CHitConnectResponse>();
        EXPECT_EQ(response.Error, EErrorState::Ok);
        return {deviceId, response.CommunicationToken, response.UserInfo ? response.UserInfo->Profile->PublicUid : ""};
    }

    /// The player's state as a connect from the device hands it over.
    std::shared_ptr<CTransportUserInfoDto> StateOf(const SDevice& device) {
        CHitConnectRequest request{.ConnectionData = {.DeviceId = device.id}};
        return server->Answer(*MakeHit(std::move(request)))->As<CHitConnectResponse>()->UserInfo;
    }

    template <class Request>
    typename Request::Response Send(const SDevice& device, Request request) {
        request.CommunicationToken = device.token;
        return *server->Answer(*MakeHit(std::move(request)))->template As<typename Request::Response>();
    }

    CServiceAuth Social(const std::string& userId) const {
        return {.LoginService = ELoginService::FaceBook,
                .FacebookData = CFacebookAuth{userId, Platform::TestAccountToken(secret, "fb", userId)}};
    }

    CServiceAuth Games(const std::string& name) const {
        const std::string userId = Platform::TestAccountUserId("gp", name);
        return {.LoginService = ELoginService::GooglePlay,
                .GoogleData = CGoogleLoginData{Platform::TestGamesToken(secret, userId), name}};
    }

    Platform::ManualClock clock;
    ::Testing::TemporaryFolder folder;
    CServerOnThread server;
    std::string secret;
    SDevice first;
    SDevice second;
};

TEST_F(SignIn, ALinkedAccountIsOfferedOnAnotherDeviceAndContinuesThere) {
    const CServiceAuth account = Social("test-fb-aaaaaaaa");
    const auto unknown = Send(first, CHitServiceMigrationInfoRequest{.ServiceAuth = account});
    ASSERT_EQ(unknown.Error, EErrorState::Ok);
    EXPECT_EQ(unknown.ExistingPlayerLevel, 0);
    const auto linked = Send(first, CHitServiceMigrationRequest{.DeviceId = first.id, .ServiceAuth = account});
    ASSERT_EQ(linked.Error, EErrorState::Ok);
    ASSERT_EQ(linked.Services.Services.size(), 1u);
    EXPECT_EQ(linked.Services.Services[0].Service, ELoginService::FaceBook);
    EXPECT_FALSE(linked.Services.AuthToken.empty());
    // Asking again from the same player finds nobody else.
    EXPECT_EQ(Send(first, CHitServiceMigrationInfoRequest{.ServiceAuth = account}).ExistingPlayerLevel, 0);

    const auto offered = Send(second, CHitServiceMigrationInfoRequest{.ServiceAuth = account});
    ASSERT_EQ(offered.Error, EErrorState::Ok);
    EXPECT_EQ(offered.ExistingPlayerLevel, 1);
    const auto moved = Send(
        second, CHitServiceMigrationRequest{.DeviceId = second.id, .UseRemoteAccount = true, .ServiceAuth = account});
    ASSERT_EQ(moved.Error, EErrorState::Ok);
    EXPECT_EQ(Connect(second.id, moved.Services.AuthToken).publicUid, first.publicUid);
}

TEST_F(SignIn, TheFirstLinkSavesTheProgressAndPaysItsRewardOnce) {
    const int before = Balance(*StateOf(first), ECurrency::HardCurrency);
    ASSERT_FALSE(StateOf(first)->Profile->SaveProgressDone);
    ASSERT_EQ(Send(first, CHitServiceMigrationRequest{.DeviceId = first.id, .ServiceAuth = Games("alice")}).Error,
              EErrorState::Ok);
    EXPECT_TRUE(StateOf(first)->Profile->SaveProgressDone);
    EXPECT_EQ(Balance(*StateOf(first), ECurrency::HardCurrency), before + 20);
    // Linking again, the same service or the other, pays nothing more.
    first = Connect(first.id);
    ASSERT_EQ(Send(first, CHitServiceMigrationRequest{.DeviceId = first.id, .ServiceAuth = Games("alice")}).Error,
              EErrorState::Ok);
    ASSERT_EQ(
        Send(first, CHitServiceMigrationRequest{.DeviceId = first.id, .ServiceAuth = Social("test-fb-aaaaaaaa")}).Error,
        EErrorState::Ok);
    EXPECT_EQ(Balance(*StateOf(first), ECurrency::HardCurrency), before + 20);
    // Taking over a linked player is no link of one's own.
    const auto moved =
        Send(second, CHitServiceMigrationRequest{
                         .DeviceId = second.id, .UseRemoteAccount = true, .ServiceAuth = Social("test-fb-aaaaaaaa")});
    ASSERT_EQ(moved.Error, EErrorState::Ok);
    EXPECT_FALSE(StateOf(second)->Profile->SaveProgressDone);
}

TEST_F(SignIn, KeepingTheCurrentPlayerTakesTheLinkOver) {
    const CServiceAuth account = Social("test-fb-aaaaaaaa");
    ASSERT_EQ(Send(first, CHitServiceMigrationRequest{.DeviceId = first.id, .ServiceAuth = account}).Error,
              EErrorState::Ok);
    ASSERT_EQ(Send(second, CHitServiceMigrationRequest{.DeviceId = second.id, .ServiceAuth = account}).Error,
              EErrorState::Ok);
    EXPECT_EQ(Send(second, CHitServiceMigrationInfoRequest{.ServiceAuth = account}).ExistingPlayerLevel, 0);
    EXPECT_EQ(Send(first, CHitServiceMigrationInfoRequest{.ServiceAuth = account}).ExistingPlayerLevel, 1);
}

TEST_F(SignIn, AnAccountScheduledForDeletionIsReportedAndCanBeRestored) {
    const CServiceAuth account = Social("test-fb-aaaaaaaa");
    ASSERT_EQ(Send(first, CHitServiceMigrationRequest{.DeviceId = first.id, .ServiceAuth = account}).Error,
              EErrorState::Ok);
    ASSERT_EQ(Send(first, CHitDeleteAccountRequest()).Error, EErrorState::Ok);

    const auto notice = Send(second, CHitServiceMigrationInfoRequest{.ServiceAuth = account});
    EXPECT_GE(notice.TimeToDeleteAccount, CAccounts::deletionDelaySeconds - 60);
    EXPECT_EQ(notice.ExistingPlayerLevel, 0);
    EXPECT_EQ(Send(second,
                   CHitServiceMigrationRequest{.DeviceId = second.id, .UseRemoteAccount = true, .ServiceAuth = account})
                  .Error,
              EErrorState::PlayerNotFound);
    const auto restored =
        Send(second, CHitServiceMigrationInfoRequest{.ServiceAuth = account, .CancelAccountDeletion = true});
    EXPECT_EQ(restored.TimeToDeleteAccount, 0);
    EXPECT_EQ(restored.ExistingPlayerLevel, 1);
}

TEST_F(SignIn, TheGamesTokenNamesTheAccountThatItProves) {
    ASSERT_EQ(Send(first, CHitServiceMigrationRequest{.DeviceId = first.id, .ServiceAuth = Games("alice")}).Error,
              EErrorState::Ok);
    // The same name on another device is the same account, which holds the first device's company.
    EXPECT_EQ(Send(second, CHitServiceMigrationInfoRequest{.ServiceAuth = Games("alice")}).ExistingPlayerLevel, 1);
    EXPECT_EQ(Send(second, CHitServiceMigrationInfoRequest{.ServiceAuth = Games("bob")}).ExistingPlayerLevel, 0);
    // A proof of one name does not sign in another, nor a token that names nobody.
    const std::string alice = Platform::TestAccountUserId("gp", "alice");
    const std::string proof = Platform::TestAccountToken(secret, "gp", alice);
    for (const std::string& forged : {Platform::TestAccountUserId("gp", "bob") + ":" + proof, proof, ":" + proof,
                                      alice + ":", alice + ":" + Platform::TestAccountToken(secret, "fb", alice)}) {
        const CServiceAuth auth{.LoginService = ELoginService::GooglePlay, .GoogleData = CGoogleLoginData{forged, ""}};
        EXPECT_EQ(Send(second, CHitServiceMigrationInfoRequest{.ServiceAuth = auth}).Error,
                  EErrorState::InvalidServiceValidation)
            << forged;
    }
}

TEST_F(SignIn, TwoDevicesInOneAccountKeepTheirOwnLoginTokens) {
    const auto linked = Send(first, CHitServiceMigrationRequest{.DeviceId = first.id, .ServiceAuth = Games("alice")});
    const auto moved = Send(
        second,
        CHitServiceMigrationRequest{.DeviceId = second.id, .UseRemoteAccount = true, .ServiceAuth = Games("alice")});
    ASSERT_EQ(moved.Error, EErrorState::Ok);
    // Each device connects with its own token, again and again, and both play the first device's player.
    std::string firstToken = linked.Services.AuthToken;
    std::string secondToken = moved.Services.AuthToken;
    for (int round = 0; round < 2; ++round) {
        for (auto [device, token] : {std::pair{&first, &firstToken}, std::pair{&second, &secondToken}}) {
            CHitConnectRequest request{.ConnectionData = {.DeviceId = device->id}, .AuthToken = *token};
            const auto response = *server->Answer(*MakeHit(std::move(request)))->As<CHitConnectResponse>();
            ASSERT_EQ(response.Error, EErrorState::Ok);
            EXPECT_EQ(response.UserInfo->Profile->PublicUid, first.publicUid);
            *token = response.AuthTokenService->AuthToken;
        }
    }
}

TEST_F(SignIn, ADeletionThatFallsDueAtAConnectLeavesTheConnectingDeviceItsOwnPlayer) {
    ASSERT_EQ(Send(first, CHitServiceMigrationRequest{.DeviceId = first.id, .ServiceAuth = Games("alice")}).Error,
              EErrorState::Ok);
    const auto moved = Send(
        second,
        CHitServiceMigrationRequest{.DeviceId = second.id, .UseRemoteAccount = true, .ServiceAuth = Games("alice")});
    ASSERT_EQ(moved.Error, EErrorState::Ok);
    ASSERT_EQ(Send(first, CHitDeleteAccountRequest()).Error, EErrorState::Ok);
    clock.Advance(std::chrono::seconds(CAccounts::deletionDelaySeconds + 60));
    // The second device comes back to its own company; the first, whose player is gone, starts anew.
    CHitConnectRequest request{.ConnectionData = {.DeviceId = second.id}, .AuthToken = moved.Services.AuthToken};
    const auto back = *server->Answer(*MakeHit(std::move(request)))->As<CHitConnectResponse>();
    ASSERT_EQ(back.Error, EErrorState::Ok);
    EXPECT_EQ(back.UserInfo->Profile->PublicUid, second.publicUid);
    const SDevice renewed = Connect(first.id);
    EXPECT_NE(renewed.publicUid, first.publicUid);
    EXPECT_NE(renewed.publicUid, second.publicUid);
}

TEST_F(SignIn, CredentialsThatTheServiceDidNotIssueAreRefused) {
    CServiceAuth otherUsersToken = Social("test-fb-aaaaaaaa");
    otherUsersToken.FacebookData->UserId = "test-fb-bbbbbbbb";
    CServiceAuth shortened = Social("test-fb-aaaaaaaa");
    shortened.FacebookData->Token.pop_back();
    CServiceAuth upperCase = Social("test-fb-aaaaaaaa");
    std::ranges::transform(upperCase.FacebookData->Token, upperCase.FacebookData->Token.begin(), ::toupper);
    CServiceAuth wrongService = Social("test-fb-aaaaaaaa");
    wrongService.LoginService = ELoginService::GooglePlay;
    const std::string userId = "test-fb-aaaaaaaa";
    const std::string withoutSecret = Platform::TestAccountToken("", "fb", userId);
    const CServiceAuth cases[] = {
        otherUsersToken,
        shortened,
        upperCase,
        wrongService,
        {.LoginService = ELoginService::FaceBook, .FacebookData = CFacebookAuth{userId, withoutSecret}},
        {.LoginService = ELoginService::FaceBook, .FacebookData = CFacebookAuth{"", ""}},
        {.LoginService = ELoginService::FaceBook},
        {.LoginService = ELoginService::AppleLogin, .AppleData = CAppleAuth{userId}},
        {.LoginService = ELoginService::DeviceId},
        {.LoginService = ELoginService::AuthToken, .AuthData = CAuthLoginData{"anything"}},
    };
    for (const CServiceAuth& auth : cases) {
        EXPECT_EQ(Send(first, CHitServiceMigrationInfoRequest{.ServiceAuth = auth}).Error,
                  EErrorState::InvalidServiceValidation)
            << auth.ToString();
        EXPECT_EQ(Send(first, CHitServiceMigrationRequest{.DeviceId = first.id, .ServiceAuth = auth}).Error,
                  EErrorState::InvalidServiceValidation)
            << auth.ToString();
    }
    // Nothing was linked on the way.
    EXPECT_EQ(Send(second, CHitServiceMigrationInfoRequest{.ServiceAuth = Social(userId)}).ExistingPlayerLevel, 0);
    EXPECT_EQ(Send(first, CHitServiceMigrationRequest{.ServiceAuth = Social(userId)}).Error,
              EErrorState::InvalidServiceValidation);  // no device
}

}  // namespace
}  // namespace LocalServer
