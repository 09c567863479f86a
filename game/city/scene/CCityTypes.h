/// The small enumerations that the city's scene objects share: what a building object is doing, what it shows of
/// its upgrade, what the builder holds, and the city's pools.
#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Math.h"

#include <cstdint>

namespace Brinmoor {

/// What a building object is doing: restored and resting (`None`), loading a model, placed or settled since the city
/// loaded (`Static`), or held by the builder (`Moving`).
ENUM(ECityBuildingState, None = 0, Loading = 1, Static = 2, Moving = 3);

/// What a building shows of its upgrade, read from its record.
ENUM(ECityBuildingUpgradeState, None = 0, Upgrading = 1, Approval = 2);

/// What a mesh part of a building's model is to the batching.
ENUM(ECityBuildingComponentType, None = 0, StaticMesh = 1, ShadowMesh = 2, ParticleSystem = 3);

/// Build mode: off, a building held and dragged, or on with nothing held.
ENUM(EBuildBuildingState, None = 0, Edit = 1, View = 2);

/// What the builder's request does: place a new building, move a placed one, or place one from the stash.
ENUM(EBuilderRequestType, None = 0, Build = 1, Move = 2, Stash = 3);

ENUM(EBuildingParticleType, None = 0, Drop = 1, Scaffolding = 2, Upgrade = 3);

/// The long press's hammer: may the building move, or not.
ENUM(EBuildingHammerState, None = 0, Base = 1, Error = 2);

/// The city's three pools.
ENUM(EPoolWrapperIdCity, None = 0, Roads = 1, CityBuildings = 2, Others = 3);

/// The small marker objects of the city's third pool.
ENUM(EPoolOthers, None = 0, BuildingPedestal = 1, BuildingOutline = 2, HammerOutline = 3, PollutionParticle = 4);

/// Keys world cells and grid positions in the city's maps.
struct SCellHash {
    size_t operator()(Platform::Int3 c) const {
        return static_cast<size_t>((c.x + 50) * 100 + (c.z + 50)) ^ (static_cast<size_t>(c.y) << 20);
    }
};

}  // namespace Brinmoor
