/// The continent view reports the region that it has just revealed to the player.
#include "server/CHitHandlers.h"
#include "server/contracts/CStoryProgressionCount.h"
#include "server/player/CPlayerSession.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/protocol/messages/World.h"

namespace LocalServer {
namespace {

CHitRegionSeenResponse RegionSeen(CRequestContext& context, const CHitRegionSeenRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    if (!state.Progress)
        return session.Refuse(EErrorState::InternalHitError);
    CPlayerDataProgressDto& progress = *state.Progress;
    // Only the region that the continent view shows as new: the highest one open at the level last seen.
    const ERegion available = CConfigStatic::Regions().GetPlayerHighestAvailableRegion(progress.LastSeenLevel);
    if (request.RegionSeen == ERegion::None || request.RegionSeen != available ||
        request.RegionSeen == progress.LastRegionSeen)
        return session.Refuse(EErrorState::InternalHitError);
    CStoryProgressionCount(session).RevealedRegionAfter(progress.LastRegionSeen);
    progress.LastRegionSeen = request.RegionSeen;

    CHitRegionSeenResponse response;
    response.RegionSeen = progress.LastRegionSeen;
    response.ModifiedData = session.Finish();
    return response;
}

void AddRegionHandlers(CHitHandlers& handlers) {
    handlers.Add<CHitRegionSeenRequest>(RegionSeen);
}

}  // namespace

REGISTER_HANDLERS(AddRegionHandlers);

}  // namespace LocalServer
