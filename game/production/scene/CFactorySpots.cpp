/*
 * Looks up the zone's plots by slot and, through the presentation table, the factory that belongs
 * to a slot.
 */
#include "game/production/scene/CFactorySpots.h"

#include "game/core/resources/CResources.h"
#include "platform/scene/ComponentType.h"

#include <algorithm>

namespace Brinmoor {

DEFINE_COMPONENT(CFactorySpots)

ServerData::EFactoryBuildingId CFactorySpots::GetFactory(EFactorySlot slot) {
    if (const CResources* resources = CResources::Instance())
        for (const auto& [id, config] : resources->Factories().ConfigDb)
            if (config->FactorySlot() == slot)
                return id;
    return ServerData::EFactoryBuildingId::None;
}

// The pointer goes into factoryPositions, so it holds only until that vector is resized.
CFactorySlot* CFactorySpots::FindSlot(EFactorySlot slot) {
    const auto found = std::ranges::find(factoryPositions, slot, &CFactorySlot::FactorySlot);
    return found != factoryPositions.end() ? &*found : nullptr;
}

// The search only reads, so shedding const here changes nothing.
const CFactorySlot* CFactorySpots::FindSlot(EFactorySlot slot) const {
    return const_cast<CFactorySpots*>(this)->FindSlot(slot);
}

}  // namespace Brinmoor
