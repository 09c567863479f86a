// The reward queue's exchanges: the head of the queue revealed, a dynamic reward drawn for the region that the player
// chose, and a revealed reward given once the client confirms it.

#include "server/CHitHandlers.h"
#include "server/crates/CRewardQueue.h"
#include "server/player/CPlayerSession.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/protocol/messages/Rewards.h"

#include <algorithm>

namespace LocalServer {
namespace {

// Repeating the request is harmless: RevealNext does nothing while a reward is revealed or a
// dynamic one waits. The save is needed because revealing can draw a crate's content and takes the
// stored row away.
CClaimQueuedRewardResponse ClaimQueuedReward(CRequestContext& context, const CClaimQueuedRewardRequest&) {
    CPlayerSession session(context);
    CRewardQueue queue(session);
    queue.RevealNext();
    CClaimQueuedRewardResponse response;
    response.QueuedRewards = queue.Copy();
    session.Save();
    return response;
}

CHitClaimDynamicRewardResponse ClaimDynamicReward(CRequestContext& context,
                                                  const CHitClaimDynamicRewardRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    CRewardQueue queue(session);
    // A reference to the live list, so `found` points into the queue itself and stays valid until
    // the erase below.
    auto& dynamic = queue.Queue().DynamicRewardsInQueue;
    const auto found = std::ranges::find(dynamic, request.RewardGuid, &CPlayerQueuedRewardDynamicDto::Guid);
    // One reward is revealed at a time: the one before must be confirmed first.
    if (found == dynamic.end() || queue.Queue().QueuedReward || !state.Progress)
        return session.Refuse(EErrorState::InternalHitError);
    // A region fixed on the reward wins; the player's choice counts only when there is none.
    const ERegion region = found->OverrideRegion != ERegion::None ? found->OverrideRegion : request.Region;
    // Only vehicle crates can be opened this way, and only in a region open to the player. Both
    // are checked before OpenVehicleCrate, which already changes the pity count.
    const auto* crate = CConfigStatic::Rewards().Get<CRewardGeneratedVehicle>(found->SourceReward);
    if (!crate || !CConfigStatic::Regions().IsRegionOpen(state.Progress->HighestUnlockedRegion, region))
        return session.Refuse(EErrorState::InternalHitError);
    std::shared_ptr<CPlayerQueuedRewardDto> reward =
        CRewardQueue::OpenVehicleCrate(state, *crate, region, session.Now());
    if (!reward)
        return session.Refuse(EErrorState::InternalHitError);
    // The product and guid must be copied before the erase, which invalidates `found`.
    reward->SourceProduct = found->SourceProduct;
    reward->Guid = found->Guid;
    dynamic.erase(found);
    queue.Queue().QueuedReward = reward;
    // Until now the guid stood only in the dynamic list. Confirm refuses a guid that is not in
    // RewardsInQueue, so without this the reward could not be claimed; it goes first because it is
    // the one revealed.
    queue.Queue().RewardsInQueue.insert(queue.Queue().RewardsInQueue.begin(), reward->Guid);
    CHitClaimDynamicRewardResponse response;
    // Read after the opening, so the client gets the count that includes this crate.
    response.PityGachaInfo = CRewardQueue::Pity(state);
    response.QueuedRewards = queue.Copy();
    response.ModifiedData = session.Finish();
    return response;
}

// Confirm gives the content and removes the guid from the queue, so a second confirmation of the
// same reward is refused.
CRewardSeenResponse RewardSeen(CRequestContext& context, const CRewardSeenRequest& request) {
    CPlayerSession session(context);
    CRewardQueue queue(session);
    if (!queue.Confirm(request.RewardGuid))
        return session.Refuse(EErrorState::InternalHitError);
    CRewardSeenResponse response;
    response.QueuedRewards = queue.Copy();
    response.ModifiedDataDto = session.Finish();
    return response;
}

void AddCrateHandlers(CHitHandlers& handlers) {
    handlers.Add<CClaimQueuedRewardRequest>(ClaimQueuedReward);
    handlers.Add<CHitClaimDynamicRewardRequest>(ClaimDynamicReward);
    handlers.Add<CRewardSeenRequest>(RewardSeen);
}
REGISTER_HANDLERS(AddCrateHandlers);

}  // namespace
}  // namespace LocalServer
