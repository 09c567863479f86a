/// One part of a traffic vehicle's chain: a cab, a trailer, a wagon, a hull. Each part stands on the path between its
/// front and its back holder, `holderDistance` apart, with room before and behind it; the parts follow one another
/// along the path, so a chain bends where the road does. The front part's front holder is the vehicle's place on its
/// path. Parts are tapped through their colliders.
#pragma once

#include "game/core/ui/ICollisionHandler.h"
#include "game/traffic/scene/CTrafficTypes.h"
#include "platform/scene/Component.h"

#include <vector>

namespace OrvelEngine {
class CAssetsPool;
}

namespace Brinmoor {

class CTrafficEngine;
class CTrafficManager;
class CTrafficVehicleBase;

class CTrafficVehicleComponent : public Platform::Component, public ICollisionHandler {
public:
    /// A place on the vehicle's path.
    struct SHolder {
        float distance = 0;
        bool onPath = true;
    };

    void Init(CTrafficManager& manager, OrvelEngine::CAssetsPool* pool);
    /// The parts of the model that load later.
    void InitAssets();
    /// Links the part into the vehicle's chain for a leg.
    void Connect(CTrafficVehicleBase& owner, CTrafficVehicleComponent* previousPart,
                 CTrafficVehicleComponent* nextPart);
    void InitVehicleSimulation();
    void Release();

    /// The multiplier of the part's lengths: the city's scale of its vehicle type.
    void SetMultiplier(float value) { multiplier = value; }
    /// Front space, holder distance and back space, scaled.
    float Length() const { return STrafficFloat(frontSpace + holderDistance + backSpace, multiplier); }
    int VehicleOrder() const { return vehicleOrder; }

    /// Puts the front holder at `distance` along the path and the parts behind after it.
    void ResetHolders(float distance);
    /// Moves the whole chain on by `step`.
    void MoveChain(float step);
    /// The same at the path's end, where the holders run past it and the parts vanish into a tunnel or depot.
    void ForcePosition(float step);
    /// Hidden by culling, or as its own flag says.
    void SetState(bool visible);
    void UpdateEngines(float parameter);

    const SHolder& FrontHolder() const { return front; }
    const SHolder& BackHolder() const { return back; }
    Platform::Vec3 CenterPosition() const;

    void OnPointerClick() override;
    void OnPointerHold() override {}

    int vehicleOrder = 0;
    float holderDistance = 2;
    float frontSpace = 0.5f;
    float backSpace = 0.5f;

private:
    void OnCreate() override;
    /// Places this part and every part behind it from this part's front holder.
    void PlaceChain();
    void Place();
    void ShowNode(bool state);
    Platform::Vec3 PointAt(float distance, bool& onPath) const;

    COMPONENT(CTrafficVehicleComponent, Platform::Component, vehicleOrder, holderDistance, frontSpace, backSpace)

    CTrafficManager* trafficManager = nullptr;
    CTrafficVehicleBase* vehicle = nullptr;
    CTrafficVehicleComponent* previous = nullptr;
    CTrafficVehicleComponent* next = nullptr;
    std::vector<CTrafficEngine*> engines;
    float multiplier = 1;
    SHolder front;
    SHolder back;
    bool visible = true;
};

/// A part of a model that turns while its vehicle drives: a wheel, a propeller, a rotor.
class CTrafficEngine final : public Platform::Component {
public:
    void Init() {}
    /// Turns by `rotationVector` per second at parameter 1.
    void UpdateEngine(float parameter);

    Platform::Vec3 rotationVector{0, 10, 0};
    Platform::Vec3 eulerRotation{};

private:
    COMPONENT(CTrafficEngine, Platform::Component, rotationVector, eulerRotation)
};

}  // namespace Brinmoor
