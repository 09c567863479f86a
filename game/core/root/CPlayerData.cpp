#include "game/core/root/CPlayerData.h"

#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataCustomFlags.h"
#include "game/core/model/CPlayerDataMessages.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/events/model/CPlayerDataChallenges.h"
#include "game/events/model/CPlayerDataLeague.h"
#include "game/events/model/CPlayerDataLiveEvents.h"
#include "game/events/model/CPlayerDataWeekendMiniEvent.h"
#include "game/pass/model/CPlayerDataTransportPass.h"
#include "game/world/model/CPlayerDataHyperloop.h"
#include "platform/base/Value.h"
#include "serverdata/protocol/dto/UserInfo.h"

namespace Brinmoor {

namespace {

template <class Section>
const Section& Required(const Section* section, std::string_view name) {
    if (!section)
        throw Platform::DataError(fmt::format("The player's snapshot has no {0}", name));
    return *section;
}

template <class Section>
const Section& Required(const std::shared_ptr<Section>& section, std::string_view name) {
    return Required(section.get(), name);
}

template <class Section>
const Section& Required(const std::optional<Section>& section, std::string_view name) {
    return Required(section ? &*section : nullptr, name);
}

}  // namespace

CPlayerData::CPlayerData(std::shared_ptr<const ServerData::CTransportUserInfoDto> userInfo)
    : originalUserInfo(std::move(userInfo)) {
    const ServerData::CTransportUserInfoDto& snapshot = Required(originalUserInfo, "content");
    profile = std::make_unique<CPlayerDataProfile>(Required(snapshot.Profile, "Profile"),
                                                   Required(snapshot.Headquarters, "Headquarters"));
    progress = std::make_unique<CPlayerDataProgress>(Required(snapshot.Progress, "Progress"));
    customData = std::make_unique<CPlayerDataCustomFlags>(Required(snapshot.CustomPlayerData, "CustomPlayerData"));
    challenges = std::make_unique<CPlayerDataChallenges>(Required(snapshot.Challenges, "Challenges"));
    transportPass = std::make_unique<CPlayerDataTransportPass>(Required(snapshot.TransportPass, "TransportPass"));
    weekendMiniEvents = std::make_unique<CPlayerDataWeekendMiniEvents>(snapshot.WeekendMiniEvent.get());
    currencies = std::make_unique<CPlayerDataCurrencies>(Required(snapshot.Currencies, "Currencies"));
    queuedRewards = std::make_unique<CPlayerDataQueuedRewards>(Required(snapshot.QueuedReward, "QueuedReward"));
    messages = std::make_unique<CPlayerDataMessages>(snapshot.MessagesData.get());
    hyperloop = std::make_unique<CPlayerDataHyperloop>(snapshot.Hyperloop.get());
    liveEvents = std::make_unique<CPlayerDataLiveEvents>(Required(snapshot.LiveEvents, "LiveEvents"));
    league = std::make_unique<CPlayerDataLeague>(snapshot.League.get(), snapshot.LeagueShop.get());
}

CPlayerData::~CPlayerData() = default;

std::vector<std::string> CPlayerData::GetAllStoreProductIdsForPlayer() const {
    std::vector<std::string> ids;
    for (const ServerData::CInAppProductDto& product :
         Required(originalUserInfo->InAppProducts, "InAppProducts").Products)
        ids.push_back(product.StoreId);
    return ids;
}

}  // namespace Brinmoor
