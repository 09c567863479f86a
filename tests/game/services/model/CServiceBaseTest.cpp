/*
 * The tests check that a login attempt hands back a result object at once and settles it when the
 * platform answers. On the desktop the answer comes from a test sheet that the test confirms or
 * cancels; a hand-written SlowSignIn gives control over the moment of the answer and over the
 * token. Account ids and tokens are then compared with those that the test helpers compute. The
 * sign-in services sit in the shared Platform::Services, which the fixture resets around each
 * test.
 */
#include "game/services/model/CServiceBase.h"

#include "platform/base/DataFolder.h"
#include "platform/base/Files.h"
#include "platform/net/Cipher.h"
#include "platform/services/Services.h"
#include "platform/services/TestSignIn.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

class SignInTest : public testing::Test {
protected:
    void SetUp() override {
        // The last text in this file is also the first argument of TestGamesToken and
        // TestAccountToken below; the expected tokens match only while the two agree.
        Platform::Files::Write(folder / "cipher.json", R"({"r1":"a","r2":"b","r3":"c","r4":"shared secret"})");
        Platform::Services::ResetToDesktop();
    }
    void TearDown() override { Platform::Services::ResetToDesktop(); }

    ::Testing::TemporaryFolder folder;
    Platform::DataFolder dataFolder{folder.Path()};
};

TEST_F(SignInTest, TheGamesSignInGivesTheAccountNamedOnTheSheetWithATokenThatNamesIt) {
    // A cast to a reference throws std::bad_cast if the installed service is not the test sheet,
    // so a wrong setup ends the test here.
    auto& desktop = dynamic_cast<Platform::TestSignInSheetSource&>(*Platform::Services::Current().gamesSignIn);
    CGooglePlay games;
    EXPECT_FALSE(games.IsValid());
    const auto result = games.Login();
    EXPECT_FALSE(result->IsDone()) << "the sheet waits for the player";
    ASSERT_TRUE(desktop.Sheet());
    ASSERT_EQ(desktop.Sheet()->size(), 1u);
    EXPECT_THAT(desktop.Sheet()->front(), testing::StartsWith("player-")) << "a new device is offered a name";
    // Refused are an empty name, a capital letter, a space and a name of 21 characters. A refusal
    // does not settle the attempt, so the sheet can be confirmed again with a good name.
    for (const std::string_view refused : {"", "Alice", "al ice", "a-name-longer-than-16"}) {
        desktop.ConfirmSheet(refused);
        EXPECT_FALSE(result->IsDone()) << refused;
    }
    desktop.ConfirmSheet("alice");
    ASSERT_TRUE(result->IsDone());
    EXPECT_TRUE(result->IsSuccess());
    EXPECT_FALSE(desktop.Sheet());
    EXPECT_EQ(games.UserId(), "test-gp-alice");
    EXPECT_EQ(games.Token(), Platform::TestGamesToken("shared secret", "test-gp-alice"));
    // The text form must leave the token out: find gives npos only when it does not occur.
    EXPECT_EQ(games.ToString().find(games.Token()), std::string::npos);
    // No sheet is confirmed for this call; the result is already a success when Login returns.
    EXPECT_TRUE(games.Login()->IsSuccess()) << "signed in already";
    games.Logout();
    EXPECT_FALSE(games.IsAuthenticated());

    // The names used come first on the next sheet; closing it declines.
    const auto again = games.Login();
    // After the logout a login needs the sheet again, so the earlier success is not reused.
    ASSERT_TRUE(desktop.Sheet());
    EXPECT_THAT(*desktop.Sheet(), testing::ElementsAre("alice"));
    desktop.CancelSheet();
    ASSERT_TRUE(again->IsDone());
    EXPECT_FALSE(again->IsSuccess());
}

TEST_F(SignInTest, TheSocialLoginFailsInTheEditorAndTheOtherPlatformsSignInAlways) {
    // Constructed with true, the login fails at once without waiting for a sheet; the default
    // constructor below takes the normal path.
    EXPECT_FALSE(CFacebookLogin(true).Login()->IsSuccess());
    CFacebookLogin social;
    EXPECT_FALSE(social.Token());
    const auto result = social.Login();
    dynamic_cast<Platform::TestSignInSheetSource&>(*Platform::Services::Current().socialSignIn).ConfirmSheet("alice");
    EXPECT_TRUE(result->IsSuccess());
    EXPECT_TRUE(social.IsValid());
    EXPECT_EQ(social.Token(), Platform::TestAccountToken("shared secret", "fb", "test-fb-alice"));
    EXPECT_FALSE(CAppleLogin().Login()->IsSuccess());
}

/// A sign-in that answers only when told, with or without a token.
struct SlowSignIn final : Platform::SignInService {
    void Login(std::function<void(std::optional<Account>)> done) override { pending = std::move(done); }
    void Logout() override { account.reset(); }
    std::optional<Account> Current() const override { return account; }
    // The account is stored before the callback runs, so Current() already gives it inside the
    // callback, and a logout made there is not overwritten. A login must be pending, as calling an
    // empty std::function throws std::bad_function_call.
    void Answer(std::string token) {
        account = Account{"u-1", "Player", std::move(token)};
        std::exchange(pending, nullptr)(account);
    }

    std::function<void(std::optional<Account>)> pending;
    std::optional<Account> account;
};

/// Each attempt has an object of its own, which the flow may drop before the platform answers: the answer still
/// settles the attempt's result, and a games account without a token is still signed out.
TEST_F(SignInTest, AnAnswerAfterTheAttemptsObjectIsGoneStillSettlesItsResult) {
    const auto games = std::make_shared<SlowSignIn>();
    const auto social = std::make_shared<SlowSignIn>();
    Platform::Services::Current().gamesSignIn = games;
    Platform::Services::Current().socialSignIn = social;
    // The empty token gives an account that must count as a failure, the other one a success; the
    // rest of the round is the same for both.
    for (const std::string& token : {"", "token"}) {
        auto attempt = std::make_unique<CGooglePlay>();
        // The result is held through a shared pointer of its own, so it can still be read after
        // the attempt is destroyed.
        const std::shared_ptr<CServiceOperationResult> result = attempt->Login();
        attempt.reset();
        EXPECT_FALSE(result->IsDone());
        games->Answer(token);
        ASSERT_TRUE(result->IsDone());
        EXPECT_EQ(result->IsSuccess(), !token.empty()) << token;
        // SlowSignIn forgets its account only in Logout, so an empty Current() proves that the
        // logout ran although the attempt was gone.
        EXPECT_EQ(games->Current().has_value(), !token.empty());
        games->Logout();
    }
    auto attempt = std::make_unique<CFacebookLogin>();
    const std::shared_ptr<CServiceOperationResult> result = attempt->Login();
    attempt.reset();
    social->Answer("token");
    EXPECT_TRUE(result->IsDone() && result->IsSuccess());
}

TEST_F(SignInTest, ShortNamesAndTheSocialSdkOnOldDevices) {
    EXPECT_EQ(GetServiceShortName(ELoginService::FaceBook), "_fb");
    // 9 is not a known service, and the lookup throws for it instead of returning an empty name.
    EXPECT_THROW(GetServiceShortName(ELoginService(9)), std::out_of_range);
    // The level is set before Init, which reads it: at 23 the initialisation is refused, and the
    // two flags tell a failure from one that has not been tried.
    Platform::Services::Current().device.apiLevel = 23;
    CFacebook sdk;
    sdk.Init();
    EXPECT_TRUE(sdk.InitializationFailed);
    EXPECT_FALSE(sdk.IsInitialized);
}

}  // namespace
}  // namespace Brinmoor
