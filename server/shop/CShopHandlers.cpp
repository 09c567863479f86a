// The daily deals, whose boxes join the reward queue, and the offerwall's rewards: the partner reports each completion
// to the server, which queues its reward until the player claims it.

#include "server/CDatabase.h"
#include "server/CHitHandlers.h"
#include "server/core/CLevelClaims.h"
#include "server/crates/CRewardQueue.h"
#include "server/events/CServerChallenges.h"
#include "server/player/CPlayerSession.h"
#include "server/services/AdAllowance.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/shop/CConfigStaticDailyDeals.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/protocol/messages/Shop.h"

#include <limits>

namespace LocalServer {
namespace {

/// The day's list starts with the free deal and then the one for an advert; the others are sold.
constexpr size_t freeDealIndex = 0;
constexpr size_t adDealIndex = 1;

/// How many daily deals the player has claimed in all, with this one.
int CountDealClaim(CRequestContext& context) {
    CStatement(context.database, "INSERT INTO player_counters (player_id, name, value) VALUES (?1, 'daily_deals', 1) "
                                 "ON CONFLICT (player_id, name) DO UPDATE SET value = value + 1")
        .Bind(1, context.player)
        .Run();
    CStatement count(context.database,
                     "SELECT value FROM player_counters WHERE player_id = ?1 AND name = 'daily_deals'");
    count.Bind(1, context.player).Step();
    return static_cast<int>(count.Int(0));
}

/// The deal's price is paid as its place in the list says: nothing, an advert, or its currencies.
bool PayForDeal(CPlayerSession& session, size_t index, const CDailyDealDto& deal) {
    if (index == freeDealIndex)
        return true;
    if (index == adDealIndex)
        return UseAdvert(session, EAdType::DailyDeal);
    std::vector<SCurrency> price;
    std::ranges::copy_if(deal.Price, std::back_inserter(price),
                         [](const SCurrency& entry) { return entry.Value != 0; });
    return !price.empty() && session.Spend(price, ESpendCurrencySource::None);
}

CHitDailyDealClaimResponse ClaimDailyDeal(CRequestContext& context, const CHitDailyDealClaimRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    if (!state.DailyDeals || !state.Progress || !session.IsPlausibleTime(request.RequestSendTime) ||
        (request.OverrideRegion != ERegion::None &&
         !CConfigStatic::Regions().IsRegionOpen(state.Progress->HighestUnlockedRegion, request.OverrideRegion)))
        return session.Refuse(EErrorState::InternalHitError);
    std::vector<CDailyDealDto>& deals = state.DailyDeals->DailyDeals;
    const auto deal = std::ranges::find(deals, request.Guid, &CDailyDealDto::Guid);
    if (request.Guid.empty() || deal == deals.end() || deal->RemainingCount < 1 ||
        !PayForDeal(session, static_cast<size_t>(deal - deals.begin()), *deal))
        return session.Refuse(EErrorState::InternalHitError);
    CRewardQueue queue(session);
    if (const ERewardId box = CrateOfDailyDeal(deal->DealType); box != ERewardId::None) {
        // Drawn for the region that the player chose, or else the deal's.
        const ERegion region = request.OverrideRegion != ERegion::None ? request.OverrideRegion : deal->DealRegion;
        if (region == ERegion::None || !queue.Grant(box, {.region = region}))
            return session.Refuse(EErrorState::InternalHitError);
        queue.RevealNext();
    } else if (!deal->CurrencyReward || !session.Credit(deal->CurrencyReward->Reward, ESpendCurrencySource::None)) {
        return session.Refuse(EErrorState::InternalHitError);
    }
    --deal->RemainingCount;
    Challenges::Count(session, EChallengeId::ClaimDailyDeal, 1);
    CHitDailyDealClaimResponse response;
    response.ModifiedDeal = std::make_shared<CDailyDealDto>(*deal);
    response.ClaimedDealsCount = CountDealClaim(context);
    response.QueuedRewards = queue.Copy();
    response.PityGachaInfo = CRewardQueue::Pity(session.State());
    response.ModifiedData = session.Finish();
    return response;
}

CHitOfferWallClaimResponse ClaimOfferWall(CRequestContext& context, const CHitOfferWallClaimRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    if (!state.OfferWall)
        return session.Refuse(EErrorState::InternalHitError);
    std::vector<COfferWallRewardDto>& rewards = state.OfferWall->Rewards;
    const auto claimed = std::ranges::find(rewards, request.EventId, &COfferWallRewardDto::EventId);
    // The client adds the amount as a whole number of its own, so one that does not fit is refused as well.
    if (request.EventId.empty() || claimed == rewards.end() || claimed->Reward <= 0 ||
        claimed->Reward > std::numeric_limits<int>::max() ||
        !session.Credit({ECurrency::HardCurrency, static_cast<int>(claimed->Reward)}, ESpendCurrencySource::None))
        return session.Refuse(EErrorState::InternalHitError);
    rewards.erase(claimed);
    CHitOfferWallClaimResponse response;
    response.NewOfferWallDataDto = std::make_shared<COfferWallDto>(*state.OfferWall);
    response.ModifiedDataDto = session.Finish();
    return response;
}

/// The claim's answer always carries the sortiment, which the client takes whole.
void SendSortiment(CPlayerSession& session, int, CHitClaimLevelResponse& response) {
    CTransportUserInfoDto& state = session.State();
    if (!state.StoreSortiment)
        state.StoreSortiment = std::make_shared<CPlayerDataShopSortimentDto>();
    response.ShopSortiment = state.StoreSortiment;
}

void AddShopHandlers(CHitHandlers& handlers) {
    handlers.Add<CHitDailyDealClaimRequest>(ClaimDailyDeal);
    handlers.Add<CHitOfferWallClaimRequest>(ClaimOfferWall);
}

}  // namespace

REGISTER_HANDLERS(AddShopHandlers);
REGISTER_LEVEL_CLAIM(SendSortiment);

}  // namespace LocalServer
