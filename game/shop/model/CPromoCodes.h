/// Redeeming a promo code: the question to the server about what a code gives, and its claim, whose currencies join
/// the player's at once and whose other rewards come through the reward queue. A claim that the server refuses after
/// all takes the currencies back. The menus, the tests and the play bot redeem through these operations alike.
#pragma once

#include "game/core/model/CPlayerDataCurrencies.h"
#include "platform/base/Callback.h"
#include "serverdata/protocol/messages/Shop.h"

#include <string>
#include <string_view>
#include <vector>

namespace Brinmoor {

class CModifiedDataHandler;
class CPlayerDataPityGatchaManager;
class CPlayerDataQueuedRewardsManager;
class CServerHits;

class CPromoCodes {
public:
    /// The level that the codes of the later regions ask for, which the refusal names.
    static constexpr int eventLevel = 20;

    struct SCollaborators {
        CServerHits& hits;
        CPlayerDataCurrencyManager& currencies;
        CModifiedDataHandler* modifiedData = nullptr;
        CPlayerDataQueuedRewardsManager* queuedRewards = nullptr;
        CPlayerDataPityGatchaManager* pity = nullptr;
    };

    /// The text of a refusal, by its reason.
    static std::string_view NoticeKey(ServerData::EPromoCodeState state);

    /// Asks the server about the code as typed, behind the waiting screen; `answered` hears the code as it was sent
    /// with the answer.
    static void
    AskAbout(CServerHits& hits, std::string_view typed,
             Platform::Callback<const std::string&, const ServerData::CHitGetPromoCodeInfoResponse&> answered);
    /// Adds `currencies` at once, with their flight from `source`, and claims the code. A refusal takes the currencies
    /// back and tells `refused` why.
    static void Claim(const SCollaborators& with, const std::string& code,
                      std::vector<ServerData::SCurrency> currencies, CParticleSource source = {},
                      Platform::Callback<ServerData::EPromoCodeState> refused = {});
};

}  // namespace Brinmoor
