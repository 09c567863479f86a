/// The plots of the city's industrial zone: where each factory's building stands and where its name tag floats.
#pragma once

#include "game/core/resources/CConfigBuildings.h"
#include "platform/base/Fields.h"
#include "platform/scene/Node.h"

#include <vector>

namespace Brinmoor {

using EFactorySlot = CConfigFactory::EFactorySlot;

/// One plot, as the zone's scene sets it.
struct CFactorySlot {
    EFactorySlot FactorySlot = EFactorySlot::None;
    /// Where the building stands.
    Platform::Ref<Platform::Node> Position;
    /// What the factory's name tag follows.
    Platform::Ref<Platform::Node> NameTagPosition;
    /// A factory stands there.
    bool IsUsed = false;
    FIELDS(FactorySlot, Position, NameTagPosition, IsUsed)
};

class CFactorySpots : public Platform::Component {
public:
    /// The first factory of the presentation table whose slot this is; `None` when none.
    static ServerData::EFactoryBuildingId GetFactory(EFactorySlot slot);
    /// Null when no plot has the slot.
    CFactorySlot* FindSlot(EFactorySlot slot);
    const CFactorySlot* FindSlot(EFactorySlot slot) const;

    std::vector<CFactorySlot> factoryPositions;

private:
    COMPONENT(CFactorySpots, Platform::Component, factoryPositions)
};

}  // namespace Brinmoor
