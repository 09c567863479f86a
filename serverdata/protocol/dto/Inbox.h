/// The player's inbox as the server keeps it: messages, some with a reward, and community news. Their texts are shown
/// as sent; they are no keys of translations.
#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Fields.h"
#include "serverdata/config/values/Amounts.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ServerData {

ENUM(EMessageType, None = 0, News = 1, ReleaseNotes = 2, Information = 3);

ENUM(ECommunityMessageType, None = 0, Article = 1, Video = 2, Voting = 3);

struct CMessageRewardDto {
    std::vector<SCurrency> Rewards;
    FIELDS(Rewards)
};

struct CMessageDto {
    EMessageType Type{};
    std::string Guid;
    std::string Header;
    std::string Content;
    bool IsClaimed = false;
    std::shared_ptr<CMessageRewardDto> Reward;
    int64_t CreationDate = 0;
    FIELDS(Type, Guid, Header, Content, IsClaimed, Reward, CreationDate)
};

struct CCommunityNewsDto {
    ECommunityMessageType Type{};
    std::string Guid;
    std::string Header;
    std::string Content;
    int64_t CreationDate = 0;
    /// The player has opened it.
    bool IsClaimed = false;
    FIELDS(Type, Guid, Header, Content, CreationDate, IsClaimed)
};

struct CMessagesData {
    int NotClaimedMessagesCount() const;
    int NotClaimedNewsCount() const;
    bool HasMessage(std::string_view guid) const;
    bool HasNews(std::string_view guid) const;

    std::vector<CMessageDto> Messages;
    std::vector<CCommunityNewsDto> News;
    FIELDS(Messages, News)
};

/// One collection of a building's postal bonus.
struct CHitClaimPostalPackagesRecord {
    /// Mail collected.
    int PackageCount = 0;
    /// The instance id of the building.
    int BuildingUid = 0;
    int64_t ClientTime = 0;
    FIELDS(PackageCount, BuildingUid, ClientTime)
};

}  // namespace ServerData
