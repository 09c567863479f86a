/// How long a dispatcher's trip lasts and what it carries, as client and server both reckon them. The client predicts
/// every trip and the server books it, so both must reach the same second and the same load.
#pragma once

#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/StoryContracts.h"
#include "serverdata/config/ids/Tutorials.h"
#include "serverdata/config/ids/Vehicles.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace ServerData {

struct CDispatchTrips {
    /// The end of a trip to a contract whose one trip takes `contractTravelTime` seconds before the vehicle's speed.
    static int64_t ContractTripCompletion(int64_t start, int64_t contractTravelTime, EVehicleId vehicle);
    /// The end of a trip that fetches the material from the world building that yields it. A beginner's trip is
    /// shorter. Throws when no world building yields the material.
    static int64_t MaterialTripCompletion(int64_t start, EMaterialId material, EVehicleId vehicle, int playerLevel,
                                          ETutorialState tutorialState);
    /// The story whose final reward opens the world building; until it is finished no trip goes there. `None` for a
    /// building that is open from the start.
    static EStoryContract StoryOpening(EWorldBuildingId site);
    /// What a trip to a contract carries: what the contract still misses, at most what the warehouse holds and the
    /// vehicle takes, and never below 0.
    static int ContractTripLoad(int missing, int inWarehouse, int vehicleCapacity);

    /// A duration that never runs out, and the expiry of a dispatcher held for ever.
    static constexpr int64_t Forever = -1;
    /// A dispatcher's expiry after a grant of `duration` seconds (or `Forever`); `held` is its expiry before, none
    /// for a new one. A grant for ever, or a dispatcher held for ever, stays for ever; time adds to what is left.
    static int64_t ExpiryAfterGrant(std::optional<int64_t> held, int64_t now, int64_t duration) {
        if (duration == Forever || (held && *held <= 0))
            return Forever;
        return std::max(held.value_or(now), now) + duration;
    }
};

}  // namespace ServerData
