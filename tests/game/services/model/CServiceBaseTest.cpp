#include "game/services/model/CServiceBase.h"

#include "platform/base/DataFolder.h"
#include "platform/base/Files.h"
#include "platform/net/Cipher.h"
#include "platform/services/Services.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

class SignInTest : public testing::Test {
protected:
    void SetUp() override {
        Platform::Files::Write(folder / "cipher.json", R"({"r1":"a","r2":"b","r3":"c","r4":"shared secret"})");
        Platform::Services::ResetToDesktop();
    }
    void TearDown() override { Platform::Services::ResetToDesktop(); }

    ::Testing::TemporaryFolder folder;
    Platform::DataFolder dataFolder{folder.Path()};
};

TEST_F(SignInTest, TheGamesSignInGivesATestAccountWhoseTokenTheServerCanCheck) {
    CGooglePlay games;
    EXPECT_FALSE(games.IsValid());
    const auto result = games.Login();
    ASSERT_TRUE(result->IsDone());
    EXPECT_TRUE(result->IsSuccess());
    ASSERT_TRUE(games.UserId());
    EXPECT_EQ(games.Token(), Platform::TestAccountToken("shared secret", "gp", *games.UserId()));
    EXPECT_EQ(games.Token().size(), 64u);
    EXPECT_EQ(games.ToString().find(games.Token()), std::string::npos);
    EXPECT_TRUE(games.Login()->IsSuccess()) << "signed in already";
    games.Logout();
    EXPECT_FALSE(games.IsAuthenticated());
}

TEST_F(SignInTest, TheSocialLoginFailsInTheEditorAndTheOtherPlatformsSignInAlways) {
    EXPECT_FALSE(CFacebookLogin(true).Login()->IsSuccess());
    CFacebookLogin social;
    EXPECT_FALSE(social.Token());
    EXPECT_TRUE(social.Login()->IsSuccess());
    EXPECT_TRUE(social.IsValid());
    EXPECT_FALSE(CAppleLogin().Login()->IsSuccess());
}

TEST_F(SignInTest, ShortNamesAndTheSocialSdkOnOldDevices) {
    EXPECT_EQ(GetServiceShortName(ELoginService::FaceBook), "_fb");
    EXPECT_THROW(GetServiceShortName(ELoginService(9)), std::out_of_range);
    Platform::Services::Current().device.apiLevel = 23;
    CFacebook sdk;
    sdk.Init();
    EXPECT_TRUE(sdk.InitializationFailed);
    EXPECT_FALSE(sdk.IsInitialized);
}

}  // namespace
}  // namespace Brinmoor
