// The offerwall's rewards: the partner reports each completion to the server, which queues its reward until the
// player claims it.

#include "server/CHitHandlers.h"
#include "server/player/CPlayerSession.h"
#include "serverdata/protocol/messages/Shop.h"

#include <limits>

namespace LocalServer {
namespace {

CHitOfferWallClaimResponse ClaimOfferWall(CRequestContext& context, const CHitOfferWallClaimRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    if (!state.OfferWall)
        return session.Refuse<CHitOfferWallClaimResponse>(EErrorState::InternalHitError);
    std::vector<COfferWallRewardDto>& rewards = state.OfferWall->Rewards;
    const auto claimed = std::ranges::find(rewards, request.EventId, &COfferWallRewardDto::EventId);
    // The client adds the amount as a whole number of its own, so one that does not fit is refused as well.
    if (request.EventId.empty() || claimed == rewards.end() || claimed->Reward <= 0 ||
        claimed->Reward > std::numeric_limits<int>::max() ||
        !session.Credit({ECurrency::HardCurrency, static_cast<int>(claimed->Reward)}, ESpendCurrencySource::None))
        return session.Refuse<CHitOfferWallClaimResponse>(EErrorState::InternalHitError);
    rewards.erase(claimed);
    CHitOfferWallClaimResponse response;
    response.NewOfferWallDataDto = std::make_shared<COfferWallDto>(*state.OfferWall);
    response.ModifiedDataDto = session.Finish();
    return response;
}

void AddShopHandlers(CHitHandlers& handlers) {
    handlers.Add<CHitOfferWallClaimRequest>(ClaimOfferWall);
}

}  // namespace

REGISTER_HANDLERS(AddShopHandlers);

}  // namespace LocalServer
