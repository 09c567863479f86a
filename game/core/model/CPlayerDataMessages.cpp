/*
 * Keeps messages and community news in two lists matched by guid, and sends the player's claims.
 * Server data enters through the constructor or Sync, and both merge it, so known items keep their
 * position. Claiming a message marks it and sends the request directly, while news guids pass
 * through a queue: ClaimNextNews takes the next one to send, and OnNewsRead calls it again when
 * the answer comes. Construct must have run before any claim.
 */
#include "game/core/model/CPlayerDataMessages.h"

#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CServerHits.h"
#include "platform/base/Log.h"

#include <algorithm>

namespace Brinmoor {

namespace {

// The pointer goes into the vector, so a later append may leave it dangling; use it before the
// next merge.
template <class Item>
Item* FindByGuid(std::vector<Item>& items, std::string_view guid) {
    const auto item = std::ranges::find(items, guid, &Item::Guid);
    return item == items.end() ? nullptr : &*item;
}

/// Overwrites the item of the same id, or appends a new one.
template <class Item, class Dto>
void Merge(std::vector<Item>& items, std::span<const Dto> dtos, Item (*from)(const Dto&)) {
    // Each dto is looked up afresh, so a guid that occurs twice in one update ends as one item
    // with the later contents.
    for (const Dto& dto : dtos) {
        if (Item* known = FindByGuid(items, dto.Guid))
            *known = from(dto);
        else
            items.push_back(from(dto));
    }
}

CPlayerDataMessages::CMessage MessageOf(const ServerData::CMessageDto& dto) {
    return {.Guid = dto.Guid,
            .Type = dto.Type,
            .CreationDate = dto.CreationDate,
            .Header = dto.Header,
            .Content = dto.Content,
            .Reward = dto.Reward ? dto.Reward->Rewards : std::vector<ServerData::SCurrency>(),
            .IsClaimed = dto.IsClaimed};
}

CPlayerDataMessages::CCommunityNews NewsOf(const ServerData::CCommunityNewsDto& dto) {
    return {.Guid = dto.Guid,
            .Type = dto.Type,
            .Header = dto.Header,
            .Content = dto.Content,
            .CreationDate = dto.CreationDate,
            .IsClaimed = dto.IsClaimed};
}

}  // namespace

CPlayerDataMessages::CPlayerDataMessages(const ServerData::CMessagesData* data) {
    if (data) {
        ReplaceMessages(data->Messages);
        ReplaceNews(data->News);
    }
}

void CPlayerDataMessages::ReplaceMessages(std::span<const ServerData::CMessageDto> messages) {
    Merge(Messages, messages, &MessageOf);
}

void CPlayerDataMessages::ReplaceNews(std::span<const ServerData::CCommunityNewsDto> news) {
    Merge(CommunityNews, news, &NewsOf);
}

CPlayerDataMessages::CMessage* CPlayerDataMessagesManager::GetMessage(std::string_view guid) const {
    return FindByGuid(data->Messages, guid);
}

CPlayerDataMessages::CCommunityNews* CPlayerDataMessagesManager::GetNews(std::string_view guid) const {
    return FindByGuid(data->CommunityNews, guid);
}

int CPlayerDataMessagesManager::GetUnreadMessages() const {
    return static_cast<int>(std::ranges::count(data->Messages, false, &CPlayerDataMessages::CMessage::IsClaimed));
}

int CPlayerDataMessagesManager::GetUnreadNews() const {
    return static_cast<int>(std::ranges::count_if(
        data->CommunityNews, [this](const auto& news) { return !news.IsClaimed && !IsNewsClaimed(news.Guid); }));
}

bool CPlayerDataMessagesManager::IsNewsClaimed(std::string_view guid) const {
    // The queue is searched first because an item waiting there may still have IsClaimed false;
    // ClaimNextNews sets it when the guid leaves the queue.
    if (std::ranges::find(newsToClaim, guid) != newsToClaim.end())
        return true;
    const CPlayerDataMessages::CCommunityNews* news = GetNews(guid);
    return news && news->IsClaimed;
}

void CPlayerDataMessagesManager::ClaimMessage(
    std::string_view guid, Platform::Callback<const ServerData::CHitClaimMessagesResponse&> successCallback) {
    CPlayerDataMessages::CMessage* message = GetMessage(guid);
    if (!message) {
        Platform::Log::Error("No message {0} to claim", guid);
        return;
    }
    // A second tap would only be refused by the server, whose error restarts the game.
    if (message->IsClaimed) {
        Platform::Log::Warning("Message {0} is claimed already", guid);
        return;
    }
    // Set before the request goes out, so that a second call meanwhile ends at the check above and
    // the unread count drops at once.
    message->IsClaimed = true;
    hits->Hit(ServerData::CHitClaimMessagesRequest{.MessageId = std::string(guid)}, false)
        .SuccessCallback({this,
                          [this, successCallback](const ServerData::CHitClaimMessagesResponse& response) {
                              // The caller hears of the claim only when SyncData returns true for
                              // the delta.
                              if (modifiedDataHandler->SyncData(response.ModifiedData))
                                  successCallback(response);
                          }})
        .Go();
    OnMessagesChanged.Invoke();
}

void CPlayerDataMessagesManager::ClaimCommunityNews(std::string guid) {
    newsToClaim.push_back(std::move(guid));
    if (!claimingNews)
        ClaimNextNews();
    OnMessagesChanged.Invoke();
}

void CPlayerDataMessagesManager::Sync(const ServerData::CMessagesData* messagesData) {
    if (!messagesData)
        return;
    data->ReplaceMessages(messagesData->Messages);
    data->ReplaceNews(messagesData->News);
    ClaimNextNews();
    OnMessagesChanged.Invoke();
}

void CPlayerDataMessagesManager::ClaimNextNews() {
    CPlayerDataMessages::CCommunityNews* next = nullptr;
    // Drops guids that have no item or whose item is read already: with A read, B unknown and C
    // unread in the queue, A and B go and C is sent. The pointer leads into the news list, so
    // removing the guid from the queue does not affect it.
    while (!next && !newsToClaim.empty()) {
        next = GetNews(newsToClaim.front());
        if (next && next->IsClaimed)
            next = nullptr;
        newsToClaim.pop_front();
    }
    // Falls back to false once nothing is left to send, which lets the next ClaimCommunityNews
    // start the chain again.
    claimingNews = next != nullptr;
    if (!next)
        return;
    next->IsClaimed = true;
    hits->Hit(ServerData::CHitClaimCommunityNewsRequest{.ArticleId = next->Guid}, false)
        .SuccessCallback({this, &CPlayerDataMessagesManager::OnNewsRead})
        .Go();
}

void CPlayerDataMessagesManager::OnNewsRead(const ServerData::CHitClaimCommunityNewsResponse& response) {
    // Marking comes before the next claim, so queued news that this answer already lists is
    // skipped there.
    for (const std::string& guid : response.RedNews)
        if (CPlayerDataMessages::CCommunityNews* news = GetNews(guid))
            news->IsClaimed = true;
    ClaimNextNews();
}

}  // namespace Brinmoor
