/*
 * Checks the services as the desktop provides them: analytics, crash log, offerwall, adverts,
 * remote values and browser. Services::Current holds one shared set that survives from test to
 * test, so tests call ResetToDesktop to begin with new ones or to drop what they changed. The logs
 * go as JSON lines into the data folder that is current, where Lines reads them back. Tests that
 * depend on time move a ManualClock by hand and then call Update or fetch again.
 */
#include "platform/services/Services.h"

#include "platform/base/DataFolder.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/services/EventLog.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

// A line counts once its newline is written: of two records where the second lacks it, one is
// returned. A missing file gives an empty list.
std::vector<Value> Lines(const std::filesystem::path& path) {
    std::vector<Value> lines;
    const std::string text = Files::Read(path).value_or("");
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start))
        lines.push_back(ParseJson(std::string_view(text).substr(start, end - start)));
    return lines;
}

TEST(EventLog, WritesOneJsonLinePerRecordAndKeepsUnderItsCap) {
    Testing::TemporaryFolder folder;
    // Ten records carry 200 letters of padding alone, so with their keys they must pass the cap of
    // 200 bytes. The newest has to stay in the main file all the same.
    EventLog log(folder / "events.jsonl", 200);
    for (int i = 0; i < 10; ++i) {
        Value record{Value::Map()};
        record["number"] = i;
        record["padding"] = std::string(20, 'x');
        log.Write(record);
    }
    EXPECT_LE(std::filesystem::file_size(folder / "events.jsonl"), 200u);
    const std::vector<Value> lines = Lines(folder / "events.jsonl");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().Find("number")->AsInteger(), 9);
    EXPECT_TRUE(std::filesystem::exists(folder / "events.jsonl.old"));
}

TEST(DesktopServices, AnalyticsReachAFileInTheDataFolderAndTheDeviceIdStays) {
    Testing::TemporaryFolder folder;
    std::string firstId;
    {
        DataFolder dataFolder(folder.Path());
        Services::ResetToDesktop();
        Services& services = Services::Current();
        EXPECT_EQ(services.device.platform, DevicePlatform::Android);
        EXPECT_EQ(services.device.installerName, "com.android.vending");
        firstId = services.device.deviceId;
        services.appAnalytics->LogEvent("LevelUp", {{"Level", Value("4")}});
        services.crashReporter->Breadcrumb("Send hit - ConnectRequest");
        // Read while the services still exist, so each event has to reach the file as it is
        // logged.
        const std::vector<Value> events = Lines(folder / "analytics.jsonl");
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].Find("name")->AsText(), "LevelUp");
        EXPECT_EQ(events[0].Find("parameters")->Find("Level")->AsText(), "4");
        EXPECT_EQ(Lines(folder / "crashes.jsonl").size(), 1u);
    }
    // The second set of services is made over the same folder, so the id has to come from what the
    // first one stored there.
    DataFolder dataFolder(folder.Path());
    Services::ResetToDesktop();
    EXPECT_EQ(Services::Current().device.deviceId, firstId);
    // Without this the comparison above would also hold for two empty ids.
    EXPECT_FALSE(firstId.empty());
}

TEST(DesktopServices, FollowTheDataFolderThatBecameCurrentSinceTheyWereMade) {
    Testing::TemporaryFolder first;
    Testing::TemporaryFolder second;
    {
        const DataFolder data(first.Path());
        // The same services serve both halves, with no reset between them, so the folder has to be
        // looked up when an event is written.
        Services::Current().appAnalytics->LogEvent("First", {});
    }
    const DataFolder data(second.Path());
    Services::Current().appAnalytics->LogEvent("Second", {});
    const std::vector<Value> events = Lines(second / "analytics.jsonl");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Find("name")->AsText(), "Second");
    EXPECT_EQ(Lines(first / "analytics.jsonl").size(), 1u);
}

TEST(DesktopServices, TheOfferwallIsATestCardThatCanBeClosedEarly) {
    ManualClock clock;
    Testing::TemporaryFolder folder;
    const DataFolder data(folder.Path());
    Services::ResetToDesktop();
    OfferwallService& wall = *Services::Current().offerwall;
    std::vector<std::string> seen;
    wall.Show();
    EXPECT_FALSE(wall.IsShowing()) << "not started";
    wall.Init("player",
              {.availabilityChanged = [&](bool available) { seen.push_back(available ? "available" : "none"); },
               .opened = [&] { seen.emplace_back("opened"); },
               .showFailed = [&](std::string why) { seen.push_back("failed: " + why); },
               .closed = [&] { seen.emplace_back("closed"); }});
    EXPECT_TRUE(wall.IsAvailable());

    wall.Show();
    // The second call while the card is up is answered by showFailed and leaves the first card
    // running.
    wall.Show();
    // One millisecond short of the time the card stays; one more closes it. Moving the clock alone
    // does not close the card, Update is what notices.
    clock.Advance(AdvertService::testDuration - std::chrono::milliseconds(1));
    wall.Update();
    EXPECT_TRUE(wall.IsShowing());
    clock.Advance(std::chrono::milliseconds(1));
    wall.Update();
    EXPECT_FALSE(wall.IsShowing());

    wall.Show();
    wall.CloseEarly();
    wall.CloseEarly();
    EXPECT_THAT(seen, testing::ElementsAre("available", "opened", "failed: The offerwall is showing", "closed",
                                           "opened", "closed"));
    // The wall's callbacks refer to locals of this test, so the services that hold them are
    // replaced before those go.
    Services::ResetToDesktop();
}

TEST(DesktopServices, AnAcquisitionSourceIsLoggedWithItsService) {
    Testing::TemporaryFolder folder;
    const DataFolder data(folder.Path());
    Services::ResetToDesktop();
    AnalyticsService& engine = *Services::Current().engineAnalytics;
    engine.SetAcquisitionSource({.channel = "video", .campaignName = "Spring", .cost = 12, .network = "net"});
    engine.SetCollectionEnabled(false);
    engine.SetAcquisitionSource({.channel = "off"});
    const std::vector<Value> lines = Lines(folder / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 1u) << "nothing is collected once collection is off";
    EXPECT_EQ(lines[0].Find("service")->AsText(), "engine");
    EXPECT_EQ(lines[0].Find("kind")->AsText(), "acquisitionSource");
    EXPECT_EQ(lines[0].Find("campaignName")->AsText(), "Spring");
    // A field left unset is written as empty text and not left out.
    EXPECT_EQ(lines[0].Find("creativeId")->AsText(), "");
    EXPECT_EQ(lines[0].Find("cost")->AsReal(), 12);
    Services::ResetToDesktop();
}

/// The consent and settings given before the start, and every pause, reach the adverts' log in their order. The card
/// plays apart from the game, as a phone's advert does, so a game that comes back after its time finds it over.
TEST(DesktopServices, TheAdvertsLogTheirSettingsAndPausesAndTheCardRunsOnMeanwhile) {
    ManualClock clock;
    Testing::TemporaryFolder folder;
    const DataFolder data(folder.Path());
    Services::ResetToDesktop();
    AdvertService& adverts = *Services::Current().adverts;
    adverts.SetConsent(true);
    adverts.SetMetaData("do_not_sell", "false");
    adverts.Init("key", "player", {});
    adverts.Show(AdvertService::Kind::Rewarded);
    clock.Advance(std::chrono::seconds(1));
    adverts.OnApplicationPause(true);
    adverts.SetPauseGame(true);
    clock.Advance(std::chrono::seconds(2));
    adverts.OnApplicationPause(false);
    // The card ran 1 s before the pause and 2 s during it. Both count, so it is over at the first
    // Update.
    adverts.Update();
    EXPECT_FALSE(adverts.Showing());

    std::vector<std::string> kinds;
    for (const Value& line : Lines(folder / "adverts.jsonl")) {
        // init has no value and is listed by its kind alone. The other values are written as JSON,
        // so the text false has quotes and the truth value has none.
        const Value* value = line.Find("value");
        kinds.push_back(line.Find("kind")->AsText() + (value ? "=" + WriteJson(*value) : ""));
    }
    EXPECT_THAT(kinds, testing::ElementsAre("consent=true", "metaData=\"false\"", "init", "pause=true",
                                            "pauseGame=true", "pause=false"));
    Services::ResetToDesktop();
}

/// The remote values come from the cache while they are younger than the expiration the caller gives.
TEST(DesktopServices, ARemoteFetchAnswersFromItsCacheUntilItExpires) {
    ManualClock clock;
    Testing::TemporaryFolder folder;
    const DataFolder data(folder.Path());
    Services::ResetToDesktop();
    ProviderBackEnd& backEnd = *Services::Current().backEnd;
    const auto fetch = [&backEnd] {
        // The callback writes to this local, so it has to run before the fetch returns; an unset
        // answer fails the check.
        std::optional<ProviderBackEnd::FetchStatus> answer;
        backEnd.FetchRemoteConfig(std::chrono::hours(12),
                                  [&answer](ProviderBackEnd::FetchStatus status) { answer = status; });
        EXPECT_EQ(answer, ProviderBackEnd::FetchStatus::Success) << "the desktop answers at once";
        return backEnd.RemoteFetchTime();
    };
    const UtcTime first = fetch();
    clock.Advance(std::chrono::hours(12) - std::chrono::seconds(1));
    EXPECT_EQ(fetch(), first);
    // At exactly 12 hours the values count as expired; a second earlier they still came from the
    // cache.
    clock.Advance(std::chrono::seconds(1));
    EXPECT_EQ(fetch(), Clock::UtcNow());
    // Shows that the clock has moved, without which the line above would prove nothing.
    EXPECT_NE(first, Clock::UtcNow());
    Services::ResetToDesktop();
}

TEST(DesktopServices, OnlyWebAddressesOpen) {
    // The scheme must be http or https, in upper or lower case, and a host must follow. A blank in
    // the host or a control character such as 0x7F in the path makes the address fail.
    for (const auto& [address, browsable] :
         std::vector<std::pair<std::string, bool>>{{"https://example.org/page", true},
                                                   {"HTTP://example.org", true},
                                                   {"file:///etc/passwd", false},
                                                   {"javascript:alert(1)", false},
                                                   {"mailto:support@example.org?subject=Game%20support", false},
                                                   {"ftp://example.org", false},
                                                   {"https://", false},
                                                   {"https://exa mple.org", false},
                                                   {"https://example.org/\x7f", false},
                                                   {"", false}})
        EXPECT_EQ(IsBrowsable(address), browsable) << address;
}

TEST(DesktopServices, OnlyAWebAddressReachesTheBrowser) {
    struct Recording : Browser {
        bool Open(std::string_view address) override {
            opened.emplace_back(address);
            return true;
        }
        std::vector<std::string> opened;
    };
    const auto browser = std::make_shared<Recording>();
    // The recorder replaces the desktop's browser, so no real one opens, and its list shows that
    // the refused address never got as far as the browser.
    Services::Current().browser = browser;
    EXPECT_FALSE(OpenUrl("file:///etc/passwd"));
    EXPECT_TRUE(OpenUrl("https://example.org/page"));
    EXPECT_THAT(browser->opened, testing::ElementsAre("https://example.org/page"));
    Services::ResetToDesktop();
}

}  // namespace
}  // namespace Platform
