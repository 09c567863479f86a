/// The player's city as a reward that holds a building sees it: the welcome rewards and both passes add their building
/// to the stash, with the identifier that the claim's seed gives on both sides.
#pragma once

#include "game/core/model/CPlayerDataCurrencies.h"
#include "serverdata/config/ids/City.h"

#include <cstdint>

namespace Brinmoor {

class IRewardCity {
public:
    virtual ~IRewardCity() = default;
    virtual bool HasBuilding(ServerData::ECityBuildingId building) const = 0;
    /// Into the stash, its identifier derived from the seed as the server derives it; -1 for the server's time now.
    virtual void AddBuilding(ServerData::ECityBuildingId building, int seed, CParticleSource source,
                             int64_t overrideTime) = 0;
};

}  // namespace Brinmoor
