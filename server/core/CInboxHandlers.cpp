// Claiming an inbox message's reward, and the news that the player has opened.

#include "server/CHitHandlers.h"
#include "server/player/CPlayerSession.h"
#include "serverdata/protocol/messages/Challenges.h"

#include <algorithm>

namespace LocalServer {
namespace {

/// The item of `items` with that guid, or null.
template <class Item>
Item* FindByGuid(std::vector<Item>* items, std::string_view guid) {
    // Null stands for a player without an inbox, so both handlers treat that like an unknown guid.
    // The result points into the vector and holds only while its elements stay put.
    if (!items)
        return nullptr;
    const auto found = std::ranges::find(*items, guid, &Item::Guid);
    return found != items->end() ? &*found : nullptr;
}

// Unknown and already claimed messages are refused alike, so that a claimed message does not pay
// again. A message without a reward is still marked and returned as read.
CHitClaimMessagesResponse ClaimMessage(CRequestContext& context, const CHitClaimMessagesRequest& request) {
    CPlayerSession session(context);
    CMessagesData* inbox = session.State().MessagesData.get();
    CMessageDto* message = FindByGuid(inbox ? &inbox->Messages : nullptr, request.MessageId);
    if (!message || message->IsClaimed)
        return session.Refuse(EErrorState::InternalHitError);
    // Marked ahead of the credits. One credit that fails refuses the whole claim, so the answer
    // lists the message only when all its rewards went through.
    message->IsClaimed = true;
    if (message->Reward)
        for (const SCurrency& reward : message->Reward->Rewards)
            if (!session.Credit(reward, ESpendCurrencySource::None))
                return session.Refuse(EErrorState::InternalHitError);
    CHitClaimMessagesResponse response;
    response.ReadedMessages.push_back(message->Guid);
    response.ModifiedData = session.Finish();
    return response;
}

CHitClaimCommunityNewsResponse ClaimNews(CRequestContext& context, const CHitClaimCommunityNewsRequest& request) {
    CPlayerSession session(context);
    CMessagesData* inbox = session.State().MessagesData.get();
    CCommunityNewsDto* news = FindByGuid(inbox ? &inbox->News : nullptr, request.ArticleId);
    if (!news)
        return session.Refuse(EErrorState::InternalHitError);
    news->IsClaimed = true;  // opening an article again is harmless
    // Nothing is paid for news, so the claimed flag is not tested beforehand and the answer
    // carries no delta; Save is called here in place of Finish.
    session.Save();
    CHitClaimCommunityNewsResponse response;
    response.RedNews.push_back(news->Guid);
    return response;
}

void AddInboxHandlers(CHitHandlers& handlers) {
    handlers.Add<CHitClaimMessagesRequest>(ClaimMessage);
    handlers.Add<CHitClaimCommunityNewsRequest>(ClaimNews);
}

}  // namespace

REGISTER_HANDLERS(AddInboxHandlers);

}  // namespace LocalServer
