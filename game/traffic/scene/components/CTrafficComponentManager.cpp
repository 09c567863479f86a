/*
 * Lends trailers and wagons to vehicles from one pool per kind. Init makes a hidden prototype for
 * each configured kind and fills its pool with copies. GetComponents takes parts out, copying more
 * from the prototype when the pool runs short, and ReturnComponents releases them and puts them
 * back for the next trip.
 */
#include "game/traffic/scene/components/CTrafficComponentManager.h"

#include "game/traffic/scene/CTrafficManager.h"
#include "game/traffic/scene/ITrafficContent.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleComponent.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"

#include <array>

namespace Brinmoor {

using namespace Platform;
using Kind = ETrafficComponentType;

DEFINE_COMPONENT(CTrafficComponentManagerTruck)
DEFINE_COMPONENT(CTrafficComponentManagerTrain)

namespace {

constexpr std::array truckTrays{Kind::Truck_Tray_01, Kind::Truck_Tray_02, Kind::Truck_Tray_03, Kind::Truck_Tray_04,
                                Kind::Truck_Tray_05};
constexpr std::array trainTrays{Kind::Train_Tray_01, Kind::Train_Tray_02, Kind::Train_Tray_03, Kind::Train_Tray_04,
                                Kind::Train_Tray_05};

}  // namespace

CTrafficComponentManagerTruck::CTrafficComponentManagerTruck() {
    trayComponents = truckTrays;
}

CTrafficComponentManagerTrain::CTrafficComponentManagerTrain() {
    trayComponents = trainTrays;
}

void CTrafficComponentManager::Init(CTrafficManager& manager) {
    trafficManager = &manager;
    for (const std::shared_ptr<const CConfigTrafficComponent>& config :
         manager.Content().GetComponentConfigs(TrafficType())) {
        Node* const made = manager.Content().InstantiateComponent(*config, Owner());
        CTrafficVehicleComponent* const prototype = made ? made->Get<CTrafficVehicleComponent>() : nullptr;
        if (!prototype) {
            if (made)
                made->Destroy();
            continue;
        }
        made->SetActive(false);
        // The first prototype of a kind stays; a later row that yields the same kind is logged and
        // its copy destroyed.
        if (components.contains(prototype->Type())) {
            Log::Error("Traffic Error - Component {0} is already present", prototype->Type());
            made->Destroy();
            continue;
        }
        prototypes[prototype->Type()] = prototype;
        // The pool has to exist before InitComponents, which looks it up with at(). A negative
        // size is raised to 0, as it would turn into a huge size_t; the copying loop then makes
        // nothing.
        components.try_emplace(prototype->Type(), size_t(std::max(config->Size(), 0)));
        InitComponents(prototype->Type(), config->Size());
    }
}

void CTrafficComponentManager::InitComponents(Kind kind, int count) {
    CTrafficVehicleComponent& prototype = *prototypes.at(kind);
    // The prototype is active only while it is copied, and hidden again afterwards.
    prototype.Owner().SetActive(true);
    for (int i = 0; i < count; ++i) {
        Node& copy = Instantiate(prototype.Owner(), &Owner());
        auto* const part = copy.Get<CTrafficVehicleComponent>();
        part->Init(*trafficManager, trafficManager->AssetsPool());
        components.at(kind).Add(part);
    }
    prototype.Owner().SetActive(false);
}

Kind CTrafficComponentManager::GetComponentType(int trafficId, ETrafficMaterialType material) const {
    switch (material) {
    // The id picks the tray, so a vehicle gets the same kind on each trip: with five trays, id 12
    // gives index 2, the third.
    case ETrafficMaterialType::Bulk: return trayComponents[size_t(trafficId % int(trayComponents.size()))];
    case ETrafficMaterialType::Solid: return EmptyComponent();
    default: return Kind::None;
    }
}

std::vector<CTrafficVehicleComponent*> CTrafficComponentManager::GetComponents(Kind kind, int count) {
    const auto pool = components.find(kind);
    if (pool == components.end()) {
        // A load without cargo of this type is not a fault of the trip: the vehicle drives without trailers.
        Log::Warning("Traffic Error - Component {0} is not available", kind);
        return {};
    }
    // Makes only what is lacking: a request for 5 with 2 free adds 3, so the loop below never
    // draws from an empty pool.
    if (pool->second.Size() < count)
        InitComponents(kind, count - pool->second.Size());
    std::vector<CTrafficVehicleComponent*> parts;
    for (int i = 0; i < count; ++i) {
        parts.push_back(pool->second.Dequeue());
        parts.back()->InitAssets();
    }
    return parts;
}

void CTrafficComponentManager::ReturnComponents(const std::vector<CTrafficVehicleComponent*>& parts) {
    if (parts.empty())
        return;
    // The first part's kind picks the pool for the whole list, so a list must hold one kind, as
    // those from GetComponents do.
    const auto pool = components.find(parts.front()->Type());
    if (pool == components.end())
        return;
    for (CTrafficVehicleComponent* part : parts) {
        part->Release();
        pool->second.Enqueue(part);
    }
}

int CTrafficComponentManager::FreeCount(Kind kind) const {
    const auto pool = components.find(kind);
    // -1 tells a kind without a pool from one whose parts are all lent out, which gives 0.
    return pool != components.end() ? pool->second.Size() : -1;
}

}  // namespace Brinmoor
