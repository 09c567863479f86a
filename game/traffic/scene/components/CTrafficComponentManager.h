/// The pools of trailers and wagons of one vehicle type. A leg with a load takes its trailers here and gives them back
/// when it ends: a bulk load rides on trays, always the same kind for one vehicle, and a solid load on an empty bed or
/// flat wagon. The pools are made at start, as large as the table says, and grow only on demand.
#pragma once

#include "game/core/resources/CResourceIds.h"
#include "game/traffic/scene/CTrafficTypes.h"
#include "game/traffic/scene/vehicles/CTrafficDataQueue.h"
#include "platform/scene/Component.h"

#include <map>
#include <span>
#include <vector>

namespace Brinmoor {

class CTrafficManager;
class CTrafficVehicleComponent;

class CTrafficComponentManager : public Platform::Component, public ITrafficManager {
public:
    void Init(CTrafficManager& manager);
    /// The kind of part that a load of the type needs; the same tray kind for a vehicle every time.
    ETrafficComponentType GetComponentType(int trafficId, ETrafficMaterialType material) const;
    /// `count` parts of the kind, in their order; none, with a warning, for a kind that has no pool.
    std::vector<CTrafficVehicleComponent*> GetComponents(ETrafficComponentType kind, int count);
    /// Back into the pool of the first one's kind.
    void ReturnComponents(const std::vector<CTrafficVehicleComponent*>& parts);
    /// The free parts of the kind; -1 without a pool.
    int FreeCount(ETrafficComponentType kind) const;

protected:
    virtual ETrafficComponentType EmptyComponent() const = 0;

    /// The load kinds of bulk material, one of which a vehicle always takes by its traffic id.
    std::span<const ETrafficComponentType> trayComponents;

private:
    void InitComponents(ETrafficComponentType kind, int count);

    COMPONENT(CTrafficComponentManager, Platform::Component)

    std::map<ETrafficComponentType, CTrafficVehicleComponent*> prototypes;
    std::map<ETrafficComponentType, CTrafficDataQueue<CTrafficVehicleComponent>> components;
    CTrafficManager* trafficManager = nullptr;
};

class CTrafficComponentManagerTruck final : public CTrafficComponentManager {
public:
    CTrafficComponentManagerTruck();
    ETrafficVehicleType TrafficType() const override { return ETrafficVehicleType::Truck; }

protected:
    ETrafficComponentType EmptyComponent() const override { return ETrafficComponentType::Truck_Empty; }

private:
    COMPONENT(CTrafficComponentManagerTruck, CTrafficComponentManager)
};

class CTrafficComponentManagerTrain final : public CTrafficComponentManager {
public:
    CTrafficComponentManagerTrain();
    ETrafficVehicleType TrafficType() const override { return ETrafficVehicleType::Train; }

protected:
    ETrafficComponentType EmptyComponent() const override { return ETrafficComponentType::Train_Empty; }

private:
    COMPONENT(CTrafficComponentManagerTrain, CTrafficComponentManager)
};

}  // namespace Brinmoor
