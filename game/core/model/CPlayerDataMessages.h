/// The notes that the server posts to the player: messages, which may carry a currency reward to claim, and community
/// news, which the player marks as read. The manager merges the server's updates, counts what is unread for the menu
/// markers, and sends the claims and reads, the reads one at a time in the order the player read them.
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/model/CData.h"
#include "game/core/model/CPlayerDataManagerBase.h"
#include "game/core/model/IPlayerDataPeers.h"
#include "serverdata/protocol/dto/Inbox.h"
#include "serverdata/protocol/messages/Challenges.h"

#include <deque>
#include <span>

namespace Brinmoor {

class CModifiedDataHandler;
class CServerHits;

struct CPlayerDataMessages : IPlayerData {
    struct CMessage {
        std::string Guid;
        ServerData::EMessageType Type{};
        int64_t CreationDate = 0;
        std::string Header;
        std::string Content;
        std::vector<ServerData::SCurrency> Reward;
        bool IsClaimed = false;
    };
    struct CCommunityNews {
        std::string Guid;
        ServerData::ECommunityMessageType Type{};
        std::string Header;
        std::string Content;
        int64_t CreationDate = 0;
        /// Read.
        bool IsClaimed = false;
    };

    explicit CPlayerDataMessages(const ServerData::CMessagesData* data);

    /// An item the list has is overwritten, a new one appended; nothing is removed.
    void ReplaceMessages(std::span<const ServerData::CMessageDto> messages);
    void ReplaceNews(std::span<const ServerData::CCommunityNewsDto> news);

    /// In the order the items first arrived.
    std::vector<CMessage> Messages;
    std::vector<CCommunityNews> CommunityNews;
};

class CPlayerDataMessagesManager final : public CPlayerDataManagerBase<CPlayerDataMessages>,
                                         public IModifiedDataSection {
public:
    explicit CPlayerDataMessagesManager(CPlayerDataMessages& data) : CPlayerDataManagerBase(data) {}

    void Construct(CServerHits& serverHits, CModifiedDataHandler& handler) {
        hits = &serverHits;
        modifiedDataHandler = &handler;
    }

    /// In the order the items first arrived.
    const std::vector<CPlayerDataMessages::CMessage>& Messages() const { return data->Messages; }
    const std::vector<CPlayerDataMessages::CCommunityNews>& CommunityNews() const { return data->CommunityNews; }
    CPlayerDataMessages::CMessage* GetMessage(std::string_view guid) const;
    CPlayerDataMessages::CCommunityNews* GetNews(std::string_view guid) const;
    int GetUnreadMessages() const;
    /// News that is waiting to be marked read counts as read already.
    int GetUnreadNews() const;
    bool IsNewsClaimed(std::string_view guid) const;

    /// Claims a message's reward, which the response's modified data delivers.
    void ClaimMessage(std::string_view guid,
                      Platform::Callback<const ServerData::CHitClaimMessagesResponse&> successCallback = {});
    void ClaimCommunityNews(std::string guid);

    void Sync(const ServerData::CMessagesData* messagesData);
    void SyncModifiedData(const ServerData::CModifiedDataDto& delta) override { Sync(delta.MessagesComplement.get()); }

    void Dispose() { OnMessagesChanged.Dispose(); }

    OrvelEngine::CEvent<> OnMessagesChanged;

private:
    void ClaimNextNews();
    void OnNewsRead(const ServerData::CHitClaimCommunityNewsResponse& response);

    CServerHits* hits = nullptr;
    CModifiedDataHandler* modifiedDataHandler = nullptr;
    std::deque<std::string> newsToClaim;
    bool claimingNews = false;
};

}  // namespace Brinmoor
