/*
 * Compares the region open to the player with the one last seen, and records a reveal locally
 * before the server confirms it. OpenRegion writes the local value and sends the hit;
 * OnRegionSeenResponse then writes the server's value over the same progress field and passes on
 * any other changed data.
 */
#include "game/world/model/CRegionReveal.h"

#include "game/contracts/model/CPlayerDataStoryProgression.h"
#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CServerHits.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/protocol/messages/World.h"

namespace Brinmoor {

using namespace ServerData;

void CRegionReveal::Construct(CServerHits& hits, CPlayerDataProgressManager& progress,
                              CModifiedDataHandler& modifiedData,
                              CPlayerDataStoryProgressionManager* storyProgression) {
    this->hits = &hits;
    this->progress = &progress;
    this->modifiedData = &modifiedData;
    this->storyProgression = storyProgression;
}

ERegion CRegionReveal::NewRegion() const {
    // Uses the level last seen, not the current one. Any difference from the last region seen
    // counts as new, whichever of the two is higher.
    const ERegion available = CConfigStatic::Regions().GetPlayerHighestAvailableRegion(progress->LastSeenLevel());
    return available != progress->LastRegionSeen() ? available : ERegion::None;
}

void CRegionReveal::OpenRegion(ERegion region) {
    // The goal is credited before the region seen moves on: it is the goal of the region that was seen last.
    if (storyProgression)
        storyProgression->IncreaseProgressRegionOpen();
    // Written before the answer arrives, so NewRegion stops offering this region at once.
    progress->UpdateLastRegionSeen(region, EPlayerDataType::Local);
    CHitRegionSeenRequest request;
    request.RegionSeen = region;
    hits->Hit(std::move(request), false)
        .SuccessCallback({this, [this](const CHitRegionSeenResponse& response) { OnRegionSeenResponse(response); }})
        .Go();
}

void CRegionReveal::OnRegionSeenResponse(const CHitRegionSeenResponse& response) {
    progress->UpdateLastRegionSeen(response.RegionSeen, EPlayerDataType::Remote);
    // Modified data is optional in the answer, and nothing here depends on whether the sync
    // succeeds.
    if (response.ModifiedData)
        (void)modifiedData->SyncData(response.ModifiedData);
}

}  // namespace Brinmoor
