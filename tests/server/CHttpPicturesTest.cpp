/*
 * Checks how the server answers http requests for offer pictures and for the two pages of the
 * settings, and how their addresses get into a connect's answer. Most requests go as text straight
 * to `HttpPictures::Respond`; one test sends them through the port of a running server. For the
 * addresses, the tests call `HttpPictures::Addressed` on offers of their own, or let the connect
 * handler answer with a context whose `picturesAddress` they set. An empty address there stands
 * for a server that serves nothing over http.
 */
#include "server/CHttpPictures.h"

#include "platform/base/Files.h"
#include "server/services/CServedPages.h"
#include "server/shop/DynamicOffersDay.h"
#include "serverdata/protocol/messages/Account.h"
#include "serverdata/protocol/messages/Profile.h"
#include "tests/server/CServerOnThread.h"
#include "tests/server/CStoredPlayer.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/net/LoopbackExchange.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace LocalServer {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

// The folder handed to the server is `served`; `secret.png` lies beside it, outside what may be
// served.
class ServedPictures : public testing::Test {
protected:
    ServedPictures() {
        std::filesystem::create_directories(folder / "served" / "offers");
        Platform::Files::Write(folder / "served" / "offers" / "Harbour.png", picture);
        Platform::Files::Write(folder / "secret.png", "not for anyone");
    }

    // Needs no server or socket: the text of a request goes in and the whole response comes out.
    std::string Respond(std::string_view head) { return HttpPictures::Respond(head, folder / "served"); }

    ::Testing::TemporaryFolder folder;
    // The file's signature and 3000 further bytes, 3008 in all. Members are initialised before the
    // constructor's body runs, so the picture is ready when it is written to the folder.
    const std::string picture = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(3000, 'p');
};

TEST_F(ServedPictures, ServesAnOffersPictureAndNothingElse) {
    const std::string found = Respond("GET /offers/Harbour.png HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    EXPECT_THAT(found, StartsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_THAT(found, HasSubstr("Content-Type: image/png\r\n"));
    EXPECT_THAT(found, HasSubstr(fmt::format("Content-Length: {}\r\n", picture.size())));
    // Matching the blank line together with the picture shows that the body begins right after the
    // head and that nothing follows it.
    EXPECT_TRUE(found.ends_with("\r\n\r\n" + picture));
    const std::string head = Respond("HEAD /offers/Harbour.png HTTP/1.0\r\n\r\n");
    EXPECT_THAT(head, StartsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_TRUE(head.ends_with("\r\n\r\n")) << "a HEAD has no body";

    // A well-formed request for a path that isn't served gets 404, and another method on a served
    // path gets 405. The 400s are malformed: no version, two spaces, a protocol other than HTTP,
    // and a head without its closing blank line.
    const struct {
        std::string_view request;
        std::string_view status;
    } refused[] = {
        {"GET /offers/Missing.png HTTP/1.1\r\n\r\n", "404"},
        {"GET /offers/../secret.png HTTP/1.1\r\n\r\n", "404"},
        {"GET /offers/..%2Fsecret.png HTTP/1.1\r\n\r\n", "404"},
        {"GET /offers/sub/Harbour.png HTTP/1.1\r\n\r\n", "404"},
        {"GET /offers/Harbour.png?x=1 HTTP/1.1\r\n\r\n", "404"},
        {"GET /offers/.png HTTP/1.1\r\n\r\n", "404"},
        {"GET /secret.png HTTP/1.1\r\n\r\n", "404"},
        {"GET //offers/Harbour.png HTTP/1.1\r\n\r\n", "404"},
        {"POST /offers/Harbour.png HTTP/1.1\r\n\r\n", "405"},
        {"GET /offers/Harbour.png\r\n\r\n", "400"},
        {"GET  /offers/Harbour.png HTTP/1.1\r\n\r\n", "400"},
        {"GET /offers/Harbour.png FTP/1.0\r\n\r\n", "400"},
        {"GET /offers/Harbour.png HTTP/1.1", "400"},
    };
    // The space after the status makes the whole code count, not just its first digits.
    for (const auto& each : refused)
        EXPECT_THAT(Respond(each.request), StartsWith(fmt::format("HTTP/1.1 {} ", each.status))) << each.request;
    EXPECT_THAT(HttpPictures::Respond("GET /offers/Harbour.png HTTP/1.1\r\n\r\n", {}), StartsWith("HTTP/1.1 404 "))
        << "a server without a folder serves none";
}

/// The server's own port answers a request of http as well as its frames, and a head that never ends gets nothing.
TEST_F(ServedPictures, TheServersPortAnswersOverTheWire) {
    // A local of the test, so it stops before the fixture removes the folder that it serves from.
    CServerOnThread server;
    server.Start({.dataDir = folder / "data", .timeoutInSecs = 2, .servedDir = folder / "served"});
    const auto exchange = [&](std::string_view request) {
        return ::Testing::ExchangeOverLoopback(server->Port(), request);
    };
    const std::string answer = exchange("GET /offers/Harbour.png HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_TRUE(answer.ends_with(picture));
    // More than 9000 bytes without a blank line: the server answers that the head is too large
    // instead of reading on for its end.
    EXPECT_THAT(exchange("GET /offers/Harbour.png HTTP/1.1\r\n" + std::string(9000, 'x')), StartsWith("HTTP/1.1 431 "));
    // Unlike `Respond`, which answers 400 to a head without its end, the port sends nothing back
    // for one.
    EXPECT_EQ(exchange("GET /offers/Harbour.png HTTP/1.1\r\nHost"), "") << "a head cut short";
}

TEST_F(ServedPictures, TheOffersLeaveWithTheServersAddressBeforeTheirPaths) {
    // Three offers for three cases: a path of the server's own, a full address elsewhere, and no
    // picture at all. Only the first may be changed.
    std::vector<ServerData::CPlayerDataDynamicOffersSetDto> sets(1);
    sets[0].Offers.resize(3);
    sets[0].Offers[0].CustomImageUrl = HttpPictures::PathOf("Harbour");
    sets[0].Offers[1].CustomImageUrl = "https://example.org/Far.png";
    HttpPictures::Addressed(sets, "http://127.0.0.1:4000");
    EXPECT_EQ(sets[0].Offers[0].CustomImageUrl, "http://127.0.0.1:4000/offers/Harbour.png");
    EXPECT_EQ(sets[0].Offers[1].CustomImageUrl, "https://example.org/Far.png");
    EXPECT_EQ(sets[0].Offers[2].CustomImageUrl, "");
    // Set again because the call above has replaced the path in place.
    sets[0].Offers[0].CustomImageUrl = HttpPictures::PathOf("Harbour");
    HttpPictures::Addressed(sets, "");
    EXPECT_EQ(sets[0].Offers[0].CustomImageUrl, "") << "where none are served, an offer has no picture";
}

/// The state keeps the picture's path; the connect answer carries it with the running server's address before it.
TEST_F(ServedPictures, TheConnectAnswerNamesThePicturesAtTheServersAddress) {
    constexpr int64_t day = 86400;
    // One hour into a day, in seconds: 19,677 * 86,400 + 3,600 = 1,700,096,400.
    constexpr int64_t now = 19'677 * day + 3600;
    // The player's second day, whose pop-up offer is the supply bundle with its picture.
    Testing::CStoredPlayer player(now, [](CTransportUserInfoDto& state) {
        // Set before the offers are made, since `OfTheDay` takes this state: with the first entry
        // a day before `now`, it picks those of the second day.
        state.Profile->FirstEntryTime = now - day;
        state.DynamicOffers = std::make_shared<CPlayerDataDynamicOffersDto>(DynamicOffers::OfTheDay(state, now));
    });
    ASSERT_EQ(player.State()->DynamicOffers->OffersSets.at(0).Offers.at(0).CustomImageUrl, "/offers/SupplyHarbour.png");
    CRequestContext context = player.Context();
    // No server runs here, so the test supplies the address itself.
    context.picturesAddress = "http://127.0.0.1:4000";
    const auto answer = CHitHandlers::WithAllFeatures().Handle(
        context, *MakeHit(CHitConnectRequest{.ConnectionData = {.DeviceId = "phone"}}));
    const CHitConnectResponse& connected = *answer->As<CHitConnectResponse>();
    ASSERT_EQ(connected.Error, EErrorState::Ok);
    EXPECT_EQ(connected.UserInfo->DynamicOffers->OffersSets.at(0).Offers.at(0).CustomImageUrl,
              "http://127.0.0.1:4000/offers/SupplyHarbour.png");
    // Read from the store again after the connect: a stored full address would go stale once the
    // server ran at another one.
    EXPECT_EQ(player.State()->DynamicOffers->OffersSets.at(0).Offers.at(0).CustomImageUrl, "/offers/SupplyHarbour.png")
        << "the state keeps the path";
}

/// The settings' two pages: served at their paths, whatever the pictures' folder, and named with the server's address
/// in the remote configuration of every connect's answer.
TEST_F(ServedPictures, TheDeploymentsPagesAreServedAndNamedAtTheConnect) {
    // The empty folder path shows that the pages don't come from the pictures' folder; a picture
    // asked for in the same way gets 404.
    for (const std::string_view path : {ServedPages::privacyPath, ServedPages::termsPath}) {
        const std::string page = HttpPictures::Respond(fmt::format("GET {} HTTP/1.1\r\n\r\n", path), {});
        EXPECT_THAT(page, StartsWith("HTTP/1.1 200 OK\r\n")) << path;
        EXPECT_THAT(page, HasSubstr("Content-Type: text/html; charset=utf-8\r\n")) << path;
        EXPECT_THAT(page, HasSubstr("<!DOCTYPE html>")) << path;
    }
    EXPECT_THAT(Respond("GET /pages/other.html HTTP/1.1\r\n\r\n"), StartsWith("HTTP/1.1 404 "));
    EXPECT_THAT(Respond("POST /pages/terms.html HTTP/1.1\r\n\r\n"), StartsWith("HTTP/1.1 405 "));

    Testing::CStoredPlayer player(19'677 * 86400);
    // Gives the remote configuration of one connect made with `address`, for the same player at
    // both calls.
    const auto connect = [&](std::string_view address) {
        CRequestContext context = player.Context();
        context.picturesAddress = address;
        const auto answer = CHitHandlers::WithAllFeatures().Handle(
            context, *MakeHit(CHitConnectRequest{.ConnectionData = {.DeviceId = "phone"}}));
        return answer->As<CHitConnectResponse>()->RemoteConfigOverrides;
    };
    const std::optional<CRemoteConfigDto> named = connect("http://127.0.0.1:4000");
    ASSERT_TRUE(named);
    // Copied into pairs so that the matcher can compare key and value together. `ElementsAre`
    // demands exactly these two records, in this order.
    std::vector<std::pair<ERemoteConfigKey, std::string>> records;
    for (const CRemoteConfigValueDto& record : named->Records)
        records.emplace_back(record.Key, record.Value);
    EXPECT_THAT(records, testing::ElementsAre(
                             std::pair(ERemoteConfigKey::PrivacyPolicyURL, "http://127.0.0.1:4000/pages/privacy.html"),
                             std::pair(ERemoteConfigKey::TermsOfServiceURL, "http://127.0.0.1:4000/pages/terms.html")));
    // Tests the optional itself: there must be no overrides at all, not merely an empty list of
    // them.
    EXPECT_FALSE(connect("")) << "a server that serves nothing over http names no page";
}

}  // namespace
}  // namespace LocalServer
