/// The player data's side of revealing a region on the continent view: which region is new to the player, and what
/// revealing it changes. The view shows the new-region menu, dissolves the cloud and moves the camera around it.
#pragma once

#include "platform/base/Lifetime.h"
#include "serverdata/config/ids/Regions.h"

namespace Brinmoor {

class CModifiedDataHandler;
class CPlayerDataProgressManager;
class CPlayerDataStoryProgressionManager;
class CServerHits;

}  // namespace Brinmoor

namespace ServerData {
struct CHitRegionSeenResponse;
}  // namespace ServerData

namespace Brinmoor {

class CRegionReveal final : public Platform::Tracked {
public:
    void Construct(CServerHits& hits, CPlayerDataProgressManager& progress, CModifiedDataHandler& modifiedData,
                   CPlayerDataStoryProgressionManager* storyProgression);

    /// The highest region open at the level the player last saw, when it is not the last region seen; `None` when
    /// nothing is new.
    ServerData::ERegion NewRegion() const;
    /// Credits the story's region goal, marks `region` seen and tells the server, whose answer brings the goal as it
    /// counted it.
    void OpenRegion(ServerData::ERegion region);

private:
    /// The server's answer: the region it stored as seen, and the goal as it counted it.
    void OnRegionSeenResponse(const ServerData::CHitRegionSeenResponse& response);

    CServerHits* hits = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CModifiedDataHandler* modifiedData = nullptr;
    CPlayerDataStoryProgressionManager* storyProgression = nullptr;
};

}  // namespace Brinmoor
