/// The inbox in the running game against its own server, on the inbox a new player finds, reached by taps from the
/// HUD's button as a player does: the messages newest first, a row's claim through the message menu, the community
/// posts read as they are shown, the badges of the tabs and of the button, and the side panel's ways out.
#include "game/core/model/CPlayerDataMessages.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/pass/messages/CAnnouncementsMenu.h"
#include "game/pass/messages/CAnouncementsMenuButton.h"
#include "game/ui/widgets/CUiMarker.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using Testing::PlayIn;
using Testing::Service;

// Shared by the driver's options and the scripts played on it, so both work at one screen size.
constexpr Platform::Int2 size{1280, 720};

// Stands in for the platform's browser: it keeps each address in the order asked for and reports
// success, so a tap on a link opens no real page during a test.
struct CRecordingBrowser : Platform::Browser {
    bool Open(std::string_view address) override {
        // Stored as a string of its own, because the view may not outlive the call.
        opened.emplace_back(address);
        return true;
    }
    std::vector<std::string> opened;
};

class AnnouncementsMenuInTheGame : public ::testing::Test {
protected:
    // Throws instead of returning null, so a test that asks before the inbox was opened fails with
    // a readable message rather than on a null reference. The tests ask again after each script
    // instead of keeping the reference.
    static CAnnouncementsMenu& Menu() {
        auto* menu =
            Service<CMenuManagerGlobal>().GetExistingMenu<CAnnouncementsMenu>(int(EGlobalMenuId::Announcements));
        if (!menu)
            throw std::logic_error("no announcements menu");
        return *menu;
    }
    static CPlayerDataMessagesManager& Messages() { return Service<CPlayerDataMessagesManager>(); }
    // Null when the main menu holds no such button; Shown turns that into 0.
    static const CUiMarker* HudBadge() {
        const auto* button = Service<CMainMenu>().Owner().GetInChildren<CAnouncementsMenuButton>();
        return button ? button->Marker() : nullptr;
    }
    /// The number on a badge, or 0 when there is none.
    static int Shown(const CUiMarker* marker) {
        // The text counts only while the marker is in use. On text that does not begin with a
        // number std::stoi throws, which fails the test.
        return marker && marker->IsInUse() ? std::stoi(marker->textValue->GetText()) : 0;
    }
    // Needs a running game with the HUD's button in view, so each test plays its start script
    // first.
    bool Open() { return PlayIn(driver, "tap Hud/Bottom/Messages\nsee AnnouncementsMenu/Window\nwait 1\n", size); }

    // Declared before the driver, which works in this folder: members are destroyed in reverse
    // order, so the driver is gone before its folder.
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver{{.dataFolder = folder.Path(), .size = size}};
};

TEST_F(AnnouncementsMenuInTheGame, TheMessagesStandNewestFirstAndARowsClaimClearsItsBadges) {
    ASSERT_TRUE(PlayIn(driver, "start level12\nwait 1\n", size));
    EXPECT_EQ(Shown(HudBadge()), 4) << "four unclaimed messages, urgent before the posts";
    ASSERT_TRUE(Open());

    // Used for the checks ahead of the claim; after it the rows are fetched again through Menu(),
    // as the claim fills the list anew.
    const std::vector<CAnnouncementsNewsItemData>& rows = Menu().NewsContent()->Data();
    ASSERT_EQ(rows.size(), 4u);
    std::vector<std::string> order;
    for (const CAnnouncementsNewsItemData& row : rows)
        order.push_back(row.PlayerDataMessage.Guid);
    EXPECT_THAT(order,
                testing::ElementsAre("inbox-welcome", "inbox-release-notes", "inbox-information", "inbox-thank-you"));
    // The tabs count apart, 4 messages and 3 posts, while the HUD's button showed 4 and not the
    // sum of 7.
    EXPECT_EQ(Shown(Menu().NewsMarker()), 4);
    EXPECT_EQ(Shown(Menu().CommunityMarker()), 3);
    ASSERT_TRUE(
        PlayIn(driver, "see \"WELCOME TO BRINMOOR!\"\nsee \"Yesterday\"\nsee \"2d ago\"\nshot inbox-news\n", size));

    // The welcome's row opens it; its claim, once the message menu closes, leaves the row and the tab one badge less.
    ASSERT_TRUE(PlayIn(driver,
                       "tap \"WELCOME TO BRINMOOR!\"\nsee MessageMenu/Window\nwait 1\ntap MessageMenu/Window/Claim\n"
                       "wait 1\ntap MessageMenu/Window/Close\ngone MessageMenu/Window\nwait 0.5\n"
                       "expect /MessagesData/Messages/0/IsClaimed true\n",
                       size));
    // One claim out of four leaves 3, on the tab as on the HUD's button.
    EXPECT_EQ(Shown(Menu().NewsMarker()), 3);
    EXPECT_EQ(Shown(HudBadge()), 3);
    // A claimed message keeps its place: the welcome is still the first row and differs only in
    // its flag.
    EXPECT_TRUE(Menu().NewsContent()->Data().front().PlayerDataMessage.IsClaimed) << "the list was filled anew";
}

TEST_F(AnnouncementsMenuInTheGame, TheCommunityTabReadsWhatItShowsAndTheButtonTurnsToThePosts) {
    // Every message claimed elsewhere: the button counts the unread posts instead.
    ASSERT_TRUE(PlayIn(driver, "start level12\nwait 1\nquit\n", size));
    // The edit has to fall between the quit and the next start. That start names no preset, so the
    // game comes up with the edited player instead of a fresh one.
    Testing::EditStoredPlayer(folder.Path(), [](ServerData::CTransportUserInfoDto& state) {
        for (ServerData::CMessageDto& message : state.MessagesData->Messages)
            message.IsClaimed = true;
    });
    ASSERT_TRUE(PlayIn(driver, "start\nwait 1\n", size));
    // With no unclaimed message left, the button falls back to the 3 unread posts.
    EXPECT_EQ(Shown(HudBadge()), 3);

    ASSERT_TRUE(Open());
    EXPECT_EQ(Messages().GetUnreadNews(), 3) << "nothing is read before its tab shows";
    ASSERT_TRUE(PlayIn(driver,
                       "tap AnnouncementsMenu/Window/Tabs/Community\nsee \"TEN TIPS FOR A BUSY DEPOT\"\nwait 1\n"
                       "shot inbox-community\n",
                       size));
    // Showing the tab is enough to read all three posts: none of them was tapped, yet the count
    // and both badges drop from 3 to 0.
    EXPECT_EQ(Messages().GetUnreadNews(), 0);
    EXPECT_EQ(Shown(Menu().CommunityMarker()), 0);
    EXPECT_EQ(Shown(HudBadge()), 0);
    std::vector<std::string> order;
    for (const CAnnouncementsCommunityItemData& row : Menu().CommunityContent()->Data())
        order.push_back(row.Guid);
    EXPECT_THAT(order, testing::ElementsAre("community-article", "community-video", "community-voting"));
    // Each kind of post has its own label on the button, for the article, the video and the
    // voting. Having been read is kept as IsClaimed, looked up here on the first and the third
    // stored post.
    ASSERT_TRUE(PlayIn(driver,
                       "see \"Read\"\nsee \"Watch\"\nsee \"Vote\"\nsee \"30d ago\"\n"
                       "expect /MessagesData/News/0/IsClaimed true\nexpect /MessagesData/News/2/IsClaimed true\n",
                       size));

    // A post's button opens its page.
    const auto browser = std::make_shared<CRecordingBrowser>();
    // The services are shared beyond this test, so the recorder is put in just for the tap and the
    // desktop's own set is restored afterwards. The test's own pointer lets it read what was
    // opened.
    Platform::Services::Current().browser = browser;
    ASSERT_TRUE(PlayIn(driver, "tap \"Watch\"\nwait 0.5\n", size));
    EXPECT_THAT(browser->opened, testing::ElementsAre("https://brinmoor.example/videos/new-trains"));
    Platform::Services::ResetToDesktop();
}

TEST_F(AnnouncementsMenuInTheGame, TheSidePanelLeadsToSupportTheSocialPageTheStoreAndThePromoCodes) {
    ASSERT_TRUE(PlayIn(driver, "start level12\nwait 1\n", size));
    ASSERT_TRUE(Open());
    const auto browser = std::make_shared<CRecordingBrowser>();
    Platform::Services::Current().browser = browser;
    // The mail address is no web address, so the browser never sees it; the player is told where to write.
    const std::string where = fmt::format("Write to us at support@brinmoor.example, with your player id {}",
                                          Service<CPlayerDataProfileManager>().PlayerId());
    // The id is known only at run time, hence the formatted script. The complaint about addresses
    // other than http and https is allowed ahead of the tap that leads to it.
    ASSERT_TRUE(PlayIn(driver,
                       fmt::format("allow \"Only http and https\"\ntap \"Contact us\"\nsee \"{}\"\n"
                                   "tap \"Follow us\"\nwait 0.5\ntap \"Google Play\"\nwait 0.5\n",
                                   where),
                       size));
    // Three buttons were tapped but two addresses arrived, as the mail address is not among them.
    // An ASSERT, since both elements are read next.
    ASSERT_EQ(browser->opened.size(), 2u);
    EXPECT_TRUE(browser->opened[0].starts_with("https://")) << browser->opened[0];
    EXPECT_TRUE(browser->opened[1].starts_with("https://play.google.com")) << browser->opened[1];
    // The promo codes open a menu of the game itself, so the recorder is no longer needed.
    Platform::Services::ResetToDesktop();
    ASSERT_TRUE(PlayIn(driver, "tap \"Promo code\"\nsee PromoCodeInputMenu/Window\n", size));
}

TEST_F(AnnouncementsMenuInTheGame, AnEmptyInboxSaysSo) {
    ASSERT_TRUE(PlayIn(driver, "start level12\nwait 1\nquit\n", size));
    Testing::EditStoredPlayer(folder.Path(),
                              [](ServerData::CTransportUserInfoDto& state) { state.MessagesData->Messages.clear(); });
    ASSERT_TRUE(PlayIn(driver, "start\nwait 1\n", size));
    ASSERT_TRUE(Open());
    ASSERT_TRUE(PlayIn(driver, "see \"No messages yet. News from the team will show up here.\"\n", size));
    // The sentence seen above is therefore not a row of the list.
    EXPECT_TRUE(Menu().NewsContent()->Data().empty());
}

// The subject reads "Game support - Player Id: 42-ab": its spaces become %20 and its colon %3A,
// while the hyphens stay as they are.
TEST(SupportMailAddress, NamesThePlayerInAnEscapedSubject) {
    EXPECT_EQ(SupportMailAddress("42-ab"),
              "mailto:support@brinmoor.example?subject=Game%20support%20-%20Player%20Id%3A%2042-ab");
    // EscapeUrl writes a space as a plus, so a literal plus has to become %2B or the two could not
    // be told apart. The é is escaped as its two UTF-8 bytes, C3 and A9.
    EXPECT_EQ(EscapeUrl("a+b c&d=é"), "a%2Bb+c%26d%3D%C3%A9") << "a plus of its own stays escaped";
}

}  // namespace
}  // namespace Brinmoor
