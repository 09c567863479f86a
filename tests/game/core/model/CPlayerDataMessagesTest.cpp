/*
 * Reads messages and news items through the manager against a scripted server. A claim marks the
 * item locally at once and then sends a request; the answer may mark more items or carry modified
 * data, which is passed on to the currencies and messages. Tests pump until an answer is in, then
 * settle so that a surplus request would show up in the counts.
 */
#include "game/core/model/CPlayerDataMessages.h"

#include "tests/support/game/CPlayerDataFixture.h"

namespace Brinmoor {
namespace {

using namespace ServerData;
using testing::ElementsAre;

CCommunityNewsDto News(std::string guid, bool read = false) {
    return {.Guid = std::move(guid), .IsClaimed = read};
}

class Messages : public Testing::PlayerDataTest {
protected:
    Messages() {
        // The two managers need each other: messages hand the modified data of an answer over, and
        // modifiedData passes a delta's messages back to them.
        messages.Construct(hits, modifiedData);
        modifiedData.Construct(currencies, toRequest, {.messages = &messages});
        // Plays the server. The lists are read when a request is answered, so a test can still
        // fill alsoRead after the fixture is built.
        answer = [this](const CAnyHit& request) -> std::shared_ptr<CAnyHit> {
            if (const auto* read = request.As<CHitClaimCommunityNewsRequest>()) {
                asked.push_back(read->ArticleId);
                CHitClaimCommunityNewsResponse response;
                response.RedNews = {read->ArticleId};
                response.RedNews.insert(response.RedNews.end(), alsoRead.begin(), alsoRead.end());
                return MakeHit(std::move(response));
            }
            if (request.As<CHitClaimMessagesRequest>()) {
                ++messageClaims;
                CHitClaimMessagesResponse response;
                response.ModifiedData = Testing::EmptyDelta();
                response.ModifiedData->NewCurrencyVal = {{ECurrency::SoftCurrency, 600}};
                return MakeHit(std::move(response));
            }
            return MakeHit(CHitResponseBase());
        };
        CMessagesData start;
        // One message and three news items start unread; "m2" and "old" are already claimed.
        start.Messages = {{.Guid = "m1"}, {.Guid = "m2", .IsClaimed = true}};
        start.News = {News("n1"), News("n2"), News("n3"), News("old", true)};
        part.ReplaceMessages(start.Messages);
        part.ReplaceNews(start.News);
    }
    // Requests still under way are finished here, while the members that the answer function
    // writes to are alive.
    ~Messages() override { Settle(); }

    CPlayerDataMessages& part = playerData.Messages();
    int messageClaims = 0;
    CPlayerDataMessagesManager messages{part};
    std::vector<std::string> asked;
    std::vector<std::string> alsoRead;
};

TEST_F(Messages, ASyncMergesItemsInPlaceAndNeverRemovesAny) {
    int changes = 0;
    messages.OnMessagesChanged.AddListener(Platform::Unowned([&] { ++changes; }));
    auto delta = Testing::EmptyDelta();
    delta->MessagesComplement = std::make_shared<CMessagesData>();
    delta->MessagesComplement->Messages = {{.Guid = "m1", .Header = "Hello", .IsClaimed = true}, {.Guid = "m3"}};

    // The same delta is sent twice: "m3" must be added once, giving 3 messages and not 4, though
    // each sync raises the change event. "m2" is not in the delta and stays.
    ASSERT_TRUE(modifiedData.SyncData(delta));
    ASSERT_TRUE(modifiedData.SyncData(delta));

    ASSERT_EQ(part.Messages.size(), 3u);
    EXPECT_EQ(part.Messages[0].Header, "Hello");
    EXPECT_TRUE(part.Messages[0].IsClaimed);
    EXPECT_EQ(part.Messages[1].Guid, "m2");
    EXPECT_EQ(messages.GetUnreadMessages(), 1);
    EXPECT_EQ(part.CommunityNews.size(), 4u);
    EXPECT_EQ(changes, 2);
}

TEST_F(Messages, NewsReadQuicklyIsMarkedOnTheServerOneAtATimeInOrder) {
    EXPECT_EQ(messages.GetUnreadNews(), 3);
    // All four are claimed before any answer can arrive. "old" was read before and sends nothing,
    // so three requests are left, in the order of the calls.
    for (const char* guid : {"n2", "n1", "n3", "old"})
        messages.ClaimCommunityNews(guid);
    EXPECT_EQ(messages.GetUnreadNews(), 0);

    ASSERT_TRUE(PumpUntil([&] { return asked.size() == 3; }));
    Settle();
    EXPECT_THAT(asked, ElementsAre("n2", "n1", "n3"));
    EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(Messages, AReadAnswerMarksEveryItemItNames) {
    // "n3" is marked though it was never asked for, and "unknown" matches no item and changes
    // nothing.
    alsoRead = {"n3", "unknown"};
    messages.ClaimCommunityNews("n1");
    ASSERT_TRUE(PumpUntil([&] { return messages.GetNews("n3")->IsClaimed; }));
    EXPECT_FALSE(messages.GetNews("n2")->IsClaimed);
    EXPECT_THAT(asked, ElementsAre("n1"));
}

TEST_F(Messages, AClaimedMessagesRewardArrivesWithItsModifiedData) {
    bool answered = false;
    messages.ClaimMessage("m1", Platform::Unowned([&](const CHitClaimMessagesResponse&) { answered = true; }));
    // Claimed before the server has answered, which is what stops the second tap below.
    EXPECT_TRUE(messages.GetMessage("m1")->IsClaimed);
    ASSERT_TRUE(PumpUntil([&] { return answered; }));
    EXPECT_EQ(currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Remote), 600);

    // A second tap, and a message claimed before, send nothing.
    messages.ClaimMessage("m1", Platform::Unowned([](const CHitClaimMessagesResponse&) {}));
    messages.ClaimMessage("m2", Platform::Unowned([](const CHitClaimMessagesResponse&) {}));
    Settle();
    EXPECT_EQ(messageClaims, 1);
}

}  // namespace
}  // namespace Brinmoor
