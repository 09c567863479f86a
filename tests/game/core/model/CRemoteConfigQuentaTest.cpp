#include "game/core/model/CRemoteConfigQuenta.h"

#include "game/services/model/CAnalytics.h"
#include "game/services/model/CFirebase.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/scene/Container.h"
#include "platform/scene/Node.h"
#include "tests/game/services/model/RecordingAnalytics.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using Testing::RecordingAnalytics;

class RemoteConfigTest : public testing::Test {
protected:
    /// A new process whose service file holds `remote`.
    void Start(std::string remote) {
        Platform::Files::Write(folder / "services.json", remote);
        Platform::Services::ResetToDesktop();
        CAnalytics::ResetForTests();
        // The recorder goes in after the reset, so that it belongs to the services the test will
        // use.
        Platform::Services::Current().appAnalytics = analytics = std::make_shared<RecordingAnalytics>();
    }
    // Analytics and services are shared by the whole process, so they are put back while the
    // temporary folder still exists.
    void TearDown() override {
        CAnalytics::ResetForTests();
        Platform::Services::ResetToDesktop();
    }

    ::Testing::TemporaryFolder folder;
    Platform::DataFolder dataFolder{folder.Path()};
    std::shared_ptr<RecordingAnalytics> analytics;
};

// "true" is stored as "1", and the float is the integer divided by 100: 1 gives 0.01 and 150 gives
// 1.5. Spaces around a number do not matter, and 150 does not count as true.
TEST(CRemoteConfigValue, ReadsOneTextFourWays) {
    const CRemoteConfigValue yes = CRemoteConfigValue().Init("k", "true");
    EXPECT_EQ(yes.StringValue, "1");
    EXPECT_TRUE(yes.BoolValue);
    EXPECT_FLOAT_EQ(yes.FloatValue, 0.01f);
    const CRemoteConfigValue number = CRemoteConfigValue().Init("k", " 150 ");
    EXPECT_EQ(number.IntValue, 150);
    EXPECT_FALSE(number.BoolValue);
    EXPECT_FLOAT_EQ(number.FloatValue, 1.5f);
    // A second `Init` on the same object replaces the text, but changes the integer only if the
    // new text is one.
    CRemoteConfigValue kept = CRemoteConfigValue().Init("k", "7");
    kept.Init("k", "1.5");
    EXPECT_EQ(kept.IntValue, 7) << "a text that is no integer keeps the number";
    EXPECT_EQ(kept.StringValue, "1.5");
}

// Each value starts at 3, so a 3 in the table means that the text was refused. "+0 " gives 0 and
// is therefore accepted, while 2147483648 is one above the largest `int32_t` and is refused
// instead of wrapping.
TEST(CRemoteConfigValue, AnIntegerHasOneSignAtMost) {
    for (const auto& [text, number] : std::vector<std::pair<std::string, int32_t>>{{"+5", 5},
                                                                                   {" -5", -5},
                                                                                   {"+0 ", 0},
                                                                                   {"+-5", 3},
                                                                                   {"-+5", 3},
                                                                                   {"++5", 3},
                                                                                   {"+", 3},
                                                                                   {"+ 5", 3},
                                                                                   {"2147483648", 3}}) {
        CRemoteConfigValue value = CRemoteConfigValue().Init("k", "3");
        EXPECT_EQ(value.Init("k", text).IntValue, number) << text;
    }
}

TEST_F(RemoteConfigTest, DefaultsHoldUntilFetchedValuesAreActivated) {
    Start(
        R"({"remoteConfig": {"abtest_shop_rewardedscrewbox": "2", "abtest_show_att_preprompt": "true", "unknown": "x"}})");
    CRemoteConfigQuenta remote;
    CFirebase<CRemoteConfigQuenta> firebase(remote);
    ASSERT_TRUE(firebase.Init());
    EXPECT_EQ(remote.GetValue(ERemoteConfigKey::DispatcherSpeedUpPrice)->IntValue, 15);
    // This key has no default, so there is no value at all until one is fetched.
    EXPECT_FALSE(remote.GetValue(ERemoteConfigKey::DynamicPopUpOffer));
    const ServerData::CRemoteConfigDto before = remote.GetRemoteConfigDto();
    // -1 stands for "never activated".
    EXPECT_EQ(before.LastDataActivationTime, -1);
    ASSERT_EQ(before.Records.size(), 5u);
    EXPECT_EQ(before.Records[0].Key, ERemoteConfigKey::PredictionChurnAndroid);
    EXPECT_EQ(before.Records[0].Value, "0");

    remote.TryFetch();
    EXPECT_EQ(remote.GetValue(ERemoteConfigKey::ScrewBoxAB)->IntValue, 2);
    EXPECT_TRUE(remote.GetValue(ERemoteConfigKey::ShowAttPreprompt)->BoolValue);
    // Of the three fetched entries just this one is reported to analytics; neither the other known
    // key nor "unknown" appears in the property.
    EXPECT_THAT(analytics->properties, testing::Contains(R"(remote_config={"abtest_shop_rewardedscrewbox":"2"})"));
    EXPECT_GT(remote.GetRemoteConfigDto().LastDataActivationTime, 0);
}

// The file offers "5" and the override says "9". With overrides enabled a fetch has no effect: the
// listener is not called and the activation time stays at -1.
TEST_F(RemoteConfigTest, LocalOverridesWinAndNothingIsActivated) {
    Start(R"({"remoteConfig": {"abtest_sps": "5"}})");
    CRemoteConfigQuenta remote({.isEnabled = true, .overrides = {{"abtest_sps", ERemoteConfigKey::Sps, "9"}}});
    remote.Init();
    int completed = 0;
    remote.OnFetchComplete.AddListener(Platform::Unowned([&] { ++completed; }));
    remote.TryFetch();
    EXPECT_EQ(remote.GetValue(ERemoteConfigKey::Sps)->StringValue, "9");
    // Named neither by the overrides nor by the file, so its default answers.
    EXPECT_EQ(remote.GetValue(ERemoteConfigKey::RateUsAB)->StringValue, "1");
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(remote.GetRemoteConfigDto().LastDataActivationTime, -1);
}

TEST_F(RemoteConfigTest, TheServersValuesWinOverTheServiceUntilTheNextConnectReplacesThem) {
    Start(R"({"remoteConfig": {"abtest_showoutro": "0", "abtest_sps": "5"}})");
    CRemoteConfigQuenta remote;
    remote.Init();
    remote.TryFetch();
    // The record carries just the enum key and the text; the name "abtest_showoutro" checked below
    // is still there after the replacement.
    remote.SetServerValues({.Records = {{ERemoteConfigKey::ShowOutroAB, "1"}}});
    EXPECT_EQ(remote.GetValue(ERemoteConfigKey::ShowOutroAB)->IntValue, 1);
    EXPECT_EQ(remote.GetValue(ERemoteConfigKey::ShowOutroAB)->StringKey, "abtest_showoutro");
    EXPECT_EQ(remote.GetValue(ERemoteConfigKey::Sps)->IntValue, 5) << "the others stay the service's";
    // An empty set clears the earlier server values, and the "0" fetched from the service shows
    // again.
    remote.SetServerValues({});
    EXPECT_EQ(remote.GetValue(ERemoteConfigKey::ShowOutroAB)->IntValue, 0);
}

// An empty country must not be stored as if it were known, or the second start would keep it and
// not look for "NO".
TEST_F(RemoteConfigTest, AnEmptyCountryIsNotKeptAndTheNextStartAsksAgain) {
    Start(R"({"country": ""})");
    CGeoLocationHandler::TryRefresh();
    EXPECT_EQ(CGeoLocationHandler::GeoLocation(), std::nullopt);
    Start(R"({"country": "NO"})");
    CGeoLocationHandler::TryRefresh();
    EXPECT_EQ(CGeoLocationHandler::GeoLocation(), "NO");
}

TEST_F(RemoteConfigTest, TheDesktopDatabaseAnswersByPath) {
    Start(R"({"database": {"ServerStatus": 1}, "country": "CZ"})");
    // Written after `Start`, because the record goes into the back end of the services that
    // `Start` has just set up.
    Platform::Services::Current().backEnd->WriteDatabase({"ServerConfig", "1_0_0"},
                                                         Platform::ParseJson(R"({"Ip": "10-0-0-5", "Port": 1100})"));
    CFirebaseRealtimeDatabase database;
    const auto record = database.Fetch({"ServerConfig", "1_0_0"});
    EXPECT_TRUE(record->IsSuccess());
    // The response is the record as compact JSON text: the spaces of the input are gone. A bare
    // number comes back as its digits.
    EXPECT_EQ(record->Response(), R"({"Ip":"10-0-0-5","Port":1100})");
    EXPECT_EQ(database.Fetch({"ServerStatus"})->Response(), "1");
    EXPECT_FALSE(database.Fetch({"Missing"})->IsSuccess());

    CGeoLocationHandler::TryRefresh();
    EXPECT_EQ(CGeoLocationHandler::GeoLocation(), "CZ");
}

class RemoteValueDisablerTest : public ::Testing::StageTest {
protected:
    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    ::Testing::TemporaryFolder folder;
    Platform::DataFolder dataFolder{folder.Path()};
};

TEST_F(RemoteValueDisablerTest, KeepsItsNodeActiveOnlyWhileTheValueMatches) {
    // The folder is new and holds no service file, so the config answers with its defaults.
    Platform::Services::ResetToDesktop();
    CRemoteConfigQuenta remote;
    CFirebase<CRemoteConfigQuenta> firebase(remote);
    ASSERT_TRUE(firebase.Init());
    Platform::Container container;
    container.Bind<CRemoteConfigQuenta>(remote);
    // The texts are compared exactly, so "15 " does not match 15. A key without a value matches
    // nothing, not even an empty text.
    const std::vector<std::pair<std::string, bool>> cases = {
        {R"({"key": "DispatcherSpeedUpPrice", "value": "15"})", true},  // its default
        {R"({"key": "DispatcherSpeedUpPrice", "value": "16"})", false},
        {R"({"key": "DispatcherSpeedUpPrice", "value": "15 "})", false},
        {R"({"key": "DynamicPopUpOffer", "value": ""})", false},  // a key without a value
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& [fields, active] = cases[i];
        // The doubled braces are literal ones for `fmt`: the result is an object with the
        // component's name as key and `fields` as its value. The index gives each prefab its own
        // name.
        const Platform::Node& original = assets.AddPrefab(
            fmt::format("Background{}", i), fmt::format(R"({{"CRemoteConfigValueBasedDisabler": {}}})", fields));
        Platform::Node& node = Platform::Instantiate(original, nullptr, &container);
        // The component decides once frames run, not while the prefab is instantiated.
        RunFrames();
        EXPECT_EQ(node.IsActiveSelf(), active) << fields;
    }
    CAnalytics::ResetForTests();
    Platform::Services::ResetToDesktop();
}

}  // namespace
}  // namespace Brinmoor
