/// A purchase in the league shop, predicted at once and confirmed by the server: a charge of the offer, its price in
/// league coins, the currencies (for the player's highest open region) and the materials it gives, and a step of the
/// story and of the challenges that count league purchases. The server's answer takes the offer's values in place and
/// brings the queued rewards, a bought crate among them.
#pragma once

#include "game/events/model/CPlayerDataLeague.h"
#include "platform/base/Callback.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/protocol/messages/League.h"

#include <string_view>

namespace Brinmoor {

class CPlayerDataCurrencyManager;
class CPlayerDataProgressManager;
class CPlayerDataQueuedRewardsManager;
class CServerHits;
class IChallengesProgress;
class IMaterialsGains;
class IStoryProgress;

using CLeagueShopOffer = CPlayerDataLeague::CLeagueShopItemData;

/// What a purchase reaches. The optional ones may be missing, and their part is skipped.
struct SLeagueShopPeers {
    CServerHits& hits;
    CPlayerDataLeagueManager& league;
    CPlayerDataCurrencyManager& currencies;
    CPlayerDataProgressManager& progress;
    CPlayerDataQueuedRewardsManager* queuedRewards = nullptr;
    IMaterialsGains* materials = nullptr;
    IStoryProgress* storyProgression = nullptr;
    IChallengesProgress* challenges = nullptr;
};

/// Why an offer cannot be bought now; `None` when it can.
enum class ELeagueShopRefusal { None, Missing, Locked, SoldOut, TooDear };

/// The day's offer of that guid; null once a new day's assortment has replaced it.
const CLeagueShopOffer* FindLeagueShopOffer(const CPlayerDataLeagueManager& league, std::string_view guid);
/// An offer of a better league than the player's is shown, but not sold.
inline bool IsLeagueShopOfferLocked(const CPlayerDataLeagueManager& league, const CLeagueShopOffer& offer) {
    return league.CurrentLeague() < offer.UnlockLeague;
}
ELeagueShopRefusal CanBuyLeagueShopOffer(const CPlayerDataLeagueManager& league,
                                         const CPlayerDataCurrencyManager& currencies, const CLeagueShopOffer* offer);
/// How many purchases of the offer in a row the player can make now: its charges left, as far as the balance pays
/// for them; 0 when it is refused. A series of crates holds no more than this, so that each one still pays.
int LeagueShopPurchasesPaidFor(const CPlayerDataLeagueManager& league, const CPlayerDataCurrencyManager& currencies,
                               const CLeagueShopOffer* offer);
/// One purchase of the offer of `guid`; `region` is the crate opening's for a crate, `None` for the rest. The rewards
/// fly from `source`. Refused, changing and sending nothing, for the reasons above. `onAnswer` runs after the answer
/// has been applied.
ELeagueShopRefusal
BuyLeagueShopOffer(const SLeagueShopPeers& peers, std::string_view guid, ServerData::ERegion region,
                   CParticleSource source = {},
                   Platform::Callback<const ServerData::CHitBuyFromLeagueShopResponse&> onAnswer = {});

}  // namespace Brinmoor
