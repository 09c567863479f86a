#include "platform/services/Services.h"

#include "platform/base/DataFolder.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/services/EventLog.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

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
        const std::vector<Value> events = Lines(folder / "analytics.jsonl");
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].Find("name")->AsText(), "LevelUp");
        EXPECT_EQ(events[0].Find("parameters")->Find("Level")->AsText(), "4");
        EXPECT_EQ(Lines(folder / "crashes.jsonl").size(), 1u);
    }
    DataFolder dataFolder(folder.Path());
    Services::ResetToDesktop();
    EXPECT_EQ(Services::Current().device.deviceId, firstId);
    EXPECT_FALSE(firstId.empty());
}

TEST(DesktopServices, OnlyWebAddressesOpen) {
    for (const auto& [address, browsable] :
         std::vector<std::pair<std::string, bool>>{{"https://example.org/page", true},
                                                   {"HTTP://example.org", true},
                                                   {"file:///etc/passwd", false},
                                                   {"javascript:alert(1)", false},
                                                   {"ftp://example.org", false},
                                                   {"https://", false},
                                                   {"https://exa mple.org", false},
                                                   {"", false}})
        EXPECT_EQ(IsBrowsable(address), browsable) << address;
}

}  // namespace
}  // namespace Platform
