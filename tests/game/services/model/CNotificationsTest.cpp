/*
 * The tests follow a notification from the game to the device. SetNotification places it in the
 * provider's pending list, a loss of focus schedules that list on the device and saves it to
 * notifications_data.txt, and a return of focus empties the device's schedule again. A new
 * provider loads the file when constructed, so a test plays a restart by making another one in the
 * same data folder. Delays are measured on the manual clock, and the device is the notification
 * service held in the shared Platform::Services.
 */
#include "game/services/model/CNotifications.h"

#include "platform/base/Clock.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Files.h"
#include "platform/base/RecordFiles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using testing::ElementsAre;

class NotificationsTest : public testing::Test {
protected:
    void SetUp() override { Platform::Services::ResetToDesktop(); }
    void TearDown() override { Platform::Services::ResetToDesktop(); }

    // Ids keep the order of the pending list, so comparing them with ElementsAre checks the order
    // as well as the content.
    static std::vector<int> Ids(const CNotificationProviderVauna& provider) {
        std::vector<int> ids;
        for (const auto& entry : provider.Pending().GetNotifications())
            ids.push_back(entry.Id);
        return ids;
    }
    // Reads the device's schedule, not the provider's list; the two differ for as long as the game
    // has focus.
    static std::vector<int> Scheduled() {
        std::vector<int> ids;
        for (const auto& entry : Platform::Services::Current().notifications->Scheduled())
            ids.push_back(entry.id);
        return ids;
    }

    ::Testing::TemporaryFolder folder;
    Platform::DataFolder dataFolder{folder.Path()};
    Platform::ManualClock clock;
};

TEST_F(NotificationsTest, ThePendingListIsOrderedByTimeWithOneEntryPerId) {
    CPendingVaunaNotifications pending;
    // The last pair replaces the entry for id 2, moving it from 20 to 5 and so to the front. The
    // list becomes 2 at 5, 1 at 10, 3 at 20 and 4 at 30.
    for (const auto& [id, time] : std::vector<std::pair<int, int64_t>>{{1, 10}, {2, 20}, {3, 20}, {4, 30}, {2, 5}})
        pending.Add({{.Id = id}, time});
    std::vector<int> ids;
    for (const auto& entry : pending.GetNotifications())
        ids.push_back(entry.Id);
    EXPECT_THAT(ids, ElementsAre(2, 1, 3, 4));
    // With the limit at 10, id 2 at 5 goes and id 1 at 10 stays, which leaves three.
    pending.ClearInvalidNotifications(10);
    EXPECT_EQ(pending.GetNotifications().size(), 3u) << "an entry due exactly now stays";
}

TEST_F(NotificationsTest, NothingReachesTheDeviceUntilFocusIsLostAndTheListSurvivesARestart) {
    {
        CNotifications notifications({std::make_shared<CNotificationProviderVauna>()});
        // The template argument selects the provider by its type, and the last argument is the
        // delay in seconds from now.
        notifications.SetNotification<CNotificationProviderVauna>({.Id = 7, .Title = "Gift", .Body = "Come back"}, 60);
        notifications.SetNotification<CNotificationProviderVauna>({.Id = 8, .Title = "Late"}, -5);
        notifications.SetNotification<CNotificationProviderVauna>({.Id = 9, .Title = "Gone"}, 30);
        notifications.CancelVaunaNotification<CNotificationProviderVauna>(9);
        EXPECT_TRUE(Scheduled().empty());
        notifications.OnFocusChanged(false);
        EXPECT_THAT(Scheduled(), ElementsAre(7)) << "the one in the past is dropped";
        // Gaining focus clears the device but not the saved list, which is why the provider made
        // below still finds id 7.
        notifications.OnFocusChanged(true);
        EXPECT_TRUE(Scheduled().empty());
    }
    const std::string file = Platform::Files::Read(folder / "notifications_data.txt").value();
    EXPECT_THAT(file, testing::HasSubstr("\"notifications\":[{\"Id\":7,\"Title\":\"Gift\""));

    CNotificationProviderVauna restarted;
    EXPECT_THAT(Ids(restarted), ElementsAre(7));
    // One second past the delay of 60, so the loaded entry is overdue when focus is lost and must
    // not be scheduled.
    clock.Advance(std::chrono::seconds(61));
    ::Testing::LogCapture log;
    restarted.OnFocusChanged(false);
    EXPECT_TRUE(Scheduled().empty()) << "it fell due while the game was closed";
}

TEST_F(NotificationsTest, TheDeviceLogsANotificationWhenItFallsDue) {
    CNotificationProviderVauna provider;
    provider.SetNotification({.Id = 3, .Title = "Production", .Body = "Done"}, 10);
    // Losing focus is what hands the notification to the device; without it the updates below
    // would have nothing to show.
    provider.OnFocusChanged(false);
    ::Testing::LogCapture log;
    Platform::Services::Current().notifications->Update();
    EXPECT_TRUE(log.Infos().empty());
    // Exactly 10 seconds is enough: a notification is shown at its due time, not after it.
    clock.Advance(std::chrono::seconds(10));
    Platform::Services::Current().notifications->Update();
    EXPECT_THAT(log.Infos(), ElementsAre("Notification 3: Production - Done"));
}

TEST_F(NotificationsTest, TheDispatcherRegistersItsChannelAndPostsOnItInItsColour) {
    Platform::NotificationService& device = *Platform::Services::Current().notifications;
    // This has to come before the provider is made, because the provider's constructor registers
    // the channel of that id.
    device.Schedule({.id = 1, .title = "Nowhere", .channel = "channel_id", .fireTime = 1});
    EXPECT_TRUE(device.Scheduled().empty()) << "a phone shows nothing on a channel that is not registered";

    const Platform::Color accent{0.97f, 0.3f, 0.19f, 1};
    CNotificationProviderVauna provider(accent);
    const std::vector<Platform::NotificationService::Channel> channels = device.Channels();
    ASSERT_EQ(channels.size(), 1u);
    const Platform::NotificationService::Channel& channel = channels[0];
    EXPECT_EQ(channel.id, "channel_id");
    EXPECT_EQ(channel.name, "Default Channel");
    EXPECT_EQ(channel.description, "Generic notifications");
    EXPECT_EQ(channel.importance, 3);
    EXPECT_TRUE(channel.showBadge && channel.vibration);
    EXPECT_FALSE(channel.lights || channel.bypassDoNotDisturb);

    // The entry names neither channel nor colour; the provider adds both, taking the colour it was
    // constructed with.
    provider.SetNotification({.Id = 4, .Title = "Crate"}, 30);
    provider.OnFocusChanged(false);
    ASSERT_EQ(device.Scheduled().size(), 1u);
    EXPECT_EQ(device.Scheduled()[0].channel, "channel_id");
    EXPECT_EQ(device.Scheduled()[0].color.r, accent.r);
    EXPECT_EQ(device.Scheduled()[0].color.b, accent.b);
}

TEST_F(NotificationsTest, ADamagedFileLoadsNothingWithAWarningAndIsWrittenAnew) {
    const std::filesystem::path file = folder / "notifications_data.txt";
    const std::string good = "{\"notifications\":[{\"Id\":7,\"Title\":\"Gift\",\"TriggerEpochTime\":4102444800}]}";
    // The damage, in order: a null list, an empty file, a text cut off after 30 characters inside
    // the key "Title", a first entry whose opening brace at index 18 is replaced by a byte that is
    // not valid UTF-8 on its own, an array where an object belongs, and a file one byte over the
    // size limit.
    for (const std::string& damaged : {std::string("{\"notifications\":null}"), std::string(), good.substr(0, 30),
                                       std::string(good).replace(18, 1, "\x81"), std::string("[7]"),
                                       std::string(Platform::Files::recordLimit + 1, ' ')}) {
        Platform::Files::Write(file, damaged);
        ::Testing::LogCapture log;
        CNotificationProviderVauna provider;
        // The failure messages show only the first 40 characters, since the oversized case would
        // otherwise be printed whole.
        EXPECT_TRUE(provider.Pending().GetNotifications().empty()) << damaged.substr(0, 40);
        EXPECT_TRUE(log.Errors().empty()) << damaged.substr(0, 40);
        EXPECT_THAT(log.Warnings(), ElementsAre(testing::HasSubstr(file.string() + " is damaged")))
            << damaged.substr(0, 40);
    }
    {
        // The file still holds the last damaged text here. The block ends this provider before
        // another one reads what it wrote.
        CNotificationProviderVauna provider;
        provider.SetNotification({.Id = 8, .Title = "Late"}, 60);
        provider.OnFocusChanged(false);
    }
    EXPECT_THAT(Ids(CNotificationProviderVauna()), ElementsAre(8)) << "the next loss of focus writes the file anew";
}

TEST_F(NotificationsTest, AnUnknownProviderIsAnError) {
    CNotifications notifications({std::make_shared<CNotificationProviderVauna>()});
    ::Testing::LogCapture log;
    // The registered provider is a CNotificationProviderVauna, and a request for
    // CNotificationProvider does not find it. The call logs one error and returns instead of
    // throwing.
    notifications.SetNotification<CNotificationProvider>({.Id = 1}, 5);
    EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
}  // namespace Brinmoor
