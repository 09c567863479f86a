/*
 * Gathers the components below a world's node that wait for injected graphics, then hands the
 * world to the traffic manager. The lookups of signals and stations cope with a missing match by
 * returning null or an empty record.
 */
#include "game/traffic/scene/CTrafficWorld.h"

#include "game/core/base/CObjectList.h"
#include "game/traffic/scene/CTrafficManager.h"
#include "game/traffic/scene/CTrafficManagerData.h"
#include "game/traffic/scene/ITrafficInject.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CTrafficWorld)

SCENE_OBJECT(City, CTrafficWorld);
SCENE_OBJECT(Continent, CTrafficWorld);

void CTrafficWorld::Initialize() {
    injectData.clear();
    Owner().VisitTree(Search::IncludeInactive, [this](Node& node) {
        for (const std::unique_ptr<Component>& component : node.Components())
            if (auto* required = dynamic_cast<ITrafficInjectRequired*>(component.get()))
                injectData.emplace_back(component.get(), required);
    });
    // Comes last, so that the list of waiting components is complete before the manager sees this
    // world.
    if (trafficManager)
        trafficManager->RegisterWorld(*this);
}

Node* CTrafficWorld::SignalsNode() const {
    return Owner().Find("Signals");
}

const STrafficWorldData& CTrafficWorld::GetStationData(ETrafficVehicleType type) const {
    // Static because the method returns a reference, which has to outlive the call.
    static const STrafficWorldData empty = STrafficWorldData::Empty();
    const CTrafficWorldStations* const stations =
        trafficManager ? trafficManager->TrafficData().WorldStations(trafficWorld) : nullptr;
    return stations ? stations->GetStationData(type) : empty;
}

}  // namespace Brinmoor
