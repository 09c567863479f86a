/*
 * Checks what messages carry and how the registry makes them. CBaseRequestData stamps a request
 * with values from providers held in static state, and the registry then writes it as JSON; in the
 * other direction the registry makes an empty message for an id and fills it from text. The tests
 * pin the defaults, the order of keys and the rule that an id belongs to one class. Two further
 * tests cover the choice of a login token and of a preset.
 */
#include "platform/base/Json.h"
#include "serverdata/protocol/CBaseRequestData.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/protocol/HitRegistration.h"
#include "serverdata/protocol/messages/Account.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace ServerData {
namespace {

using namespace std::chrono_literals;
using Registry = CConfigIncomingDataPreparer;
using testing::HasSubstr;
using testing::Not;

// Plays all three providers with fixed answers. CBaseRequestData keeps them beyond a single test,
// so the destructor unregisters them; otherwise the next stamping would call a destroyed object.
struct Providers : ITimeProvider, IPlatformProvider, IErrorMessageProvider {
    ~Providers() override {
        CBaseRequestData::SetTimeProvider(nullptr);
        CBaseRequestData::SetPlatformProvider(nullptr);
        CBaseRequestData::SetErrorsProvider(nullptr);
    }

    int64_t GetTime() const override { return 500; }
    EPlatform GetPlatform() const override { return EPlatform::Android; }
    // Hands the errors over once and leaves nothing behind, so a test can tell from the field
    // whether stamping has asked for them.
    std::optional<CErrorMessages> GetErrors() override { return std::exchange(errors, std::nullopt); }

    std::optional<CErrorMessages> errors = CErrorMessages{.ErrorsCount = 3, .Errors = {{{"Broken", 7}}}};
};

TEST(CHitBase, ARequestTravelsWithTheKeysOfItsBasesAndItsOwn) {
    // The clock stands at 900 and the time provider answers 500, so the JSON shows which of them
    // each time key comes from: ClientTime from the provider, ClientLocalTime from the clock.
    const ManualClock clock(UtcTime(900s));
    Providers providers;
    CBaseRequestData::SetVersion("1.2.3");
    CBaseRequestData::SetTimeProvider(&providers);
    CBaseRequestData::SetPlatformProvider(&providers);
    CBaseRequestData::SetErrorsProvider(&providers);

    CHitCreatePresetRequest request{.PresetId = "level5"};
    EXPECT_TRUE(providers.errors) << "only stamping may drain the log";
    CBaseRequestData::Stamp(request);

    // The text is compared whole, so the order of keys counts too: those of the base classes come
    // first, PresetId last. An absent list is written as null and not left out.
    EXPECT_EQ(Registry::Serialize(*MakeHit(request)), R"({
  "Hit": 104,
  "GameVersion": "1.2.3",
  "Platform": 1,
  "ClientTime": 500,
  "ClientLocalTime": 900,
  "Errors": {
    "ErrorsCount": 3,
    "Errors": [
      {
        "Error": "Broken",
        "ClientTime": 7
      }
    ],
    "Warnings": null
  },
  "CommunicationToken": "",
  "PresetId": "level5"
})");
}

TEST(CHitBase, OnlyTheTimeProviderIsNeededForStamping) {
    Providers providers;
    CHitValidateDbRequest request;
    // No provider is registered yet. This holds only if earlier tests in the process have taken
    // theirs back.
    EXPECT_THROW(CBaseRequestData::Stamp(request), std::logic_error);

    CBaseRequestData::SetTimeProvider(&providers);
    CBaseRequestData::Stamp(request);
    // Without their providers the platform and the errors keep the values of a new request.
    EXPECT_EQ(request.Platform, EPlatform::None);
    EXPECT_FALSE(request.Errors);
}

TEST(CHitBase, AResponseWithoutAResultIsOkUnlessItIsBare) {
    for (const auto& [id, error] :
         {std::pair(EHit::BaseResponse, EErrorState::None), std::pair(EHit::RefreshTokenResponse, EErrorState::Ok)}) {
        const std::shared_ptr<CAnyHit> hit = Registry::GetIncomingEmptyHit(id);
        // An empty object touches no key, so the defaults set at construction remain.
        Registry::Fill(*hit, "{}");
        EXPECT_EQ(hit->As<CHitResponseBase>()->Error, error);
        EXPECT_EQ(hit->As<CHitResponseBase>()->Hit, id);
    }
}

TEST(CHitBase, APeerCannotChangeAMessagesClass) {
    const std::shared_ptr<CAnyHit> hit = Registry::GetIncomingEmptyHit(EHit::BanResponse);
    // The text claims another id, but the class was fixed when the object was made. As goes by
    // that class and gives null for the others.
    Registry::Fill(*hit, R"({"Hit": 175})");
    EXPECT_EQ(hit->Id(), EHit::BanResponse);
    EXPECT_TRUE(hit->As<CBanResponse>());
    EXPECT_FALSE(hit->As<CHitBadGameVersionResponse>());
    EXPECT_FALSE(hit->As<CHitRequestBase>());
}

TEST(CConfigIncomingDataPreparer, KnowsNoClassForBasesAdministrationAndStrangers) {
    for (const int id : {0, 103, 176, 2000, 2044, 46, -1})
        EXPECT_FALSE(Registry::GetIncomingEmptyHit(EHit(id))) << id;
}

TEST(CConfigIncomingDataPreparer, TheFirstClassKeepsAnId) {
    // Claims an id that CBanResponse already holds. The registry is shared by the whole process,
    // so a successful takeover would also change what other tests get.
    struct Usurper : CResponse<EHit::BanResponse> {};
    const Testing::LogCapture log;
    EXPECT_FALSE(RegisterHit<Usurper>());
    EXPECT_THAT(log.Errors(), testing::ElementsAre(HasSubstr("CBanResponse"), HasSubstr("Usurper")));
    EXPECT_TRUE(Registry::GetIncomingEmptyHit(EHit::BanResponse)->As<CBanResponse>());
}

TEST(CServiceAuth, GivesItsServicesTokenAndNeverPrintsOne) {
    // All four kinds of login data are present at once, so the token returned depends on
    // LoginService alone. Each token contains "secret", which lets one search of the printed text
    // cover them all.
    CServiceAuth auth{.GoogleData = {{.Token = "secret1", .Name = "Ann"}},
                      .FacebookData = {{.UserId = "42", .Token = "secret2"}},
                      .AuthData = {{"secret3"}},
                      .AppleData = {{"secret4"}}};
    const std::pair<ELoginService, std::optional<std::string>> cases[] = {
        {ELoginService::GooglePlay, "secret1"},  {ELoginService::FaceBook, "secret2"},
        {ELoginService::AppleLogin, "secret4"},  {ELoginService::AuthToken, std::nullopt},
        {ELoginService::DeviceId, std::nullopt},
    };
    for (const auto& [service, token] : cases) {
        auth.LoginService = service;
        EXPECT_EQ(auth.GetToken(), token);
    }
    EXPECT_THAT(auth.ToString(), testing::AllOf(HasSubstr("Name: Ann"), Not(HasSubstr("secret"))));
    // The chosen service has no data here, which must give no token and not fail.
    EXPECT_FALSE(CServiceAuth{.LoginService = ELoginService::GooglePlay}.GetToken());
}

TEST(CConnectionDataDto, ANumberedPresetWinsOverANamedOne) {
    EXPECT_FALSE(CConnectionDataDto().GetPreset());
    CConnectionDataDto data{.ManualPlayerPreset = "new"};
    EXPECT_EQ(data.GetPreset(), "new");
    // ManualPlayerPreset is still "new", so the enum wins, and it is returned under its
    // enumerator's name.
    data.PlayerPreset = ELikeABossPreset::level12;
    EXPECT_EQ(data.GetPreset(), "level12");
}

}  // namespace
}  // namespace ServerData
