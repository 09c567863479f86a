#include "game/traffic/scene/vehicles/CTrafficVehicleComponent.h"

#include "game/traffic/network/CCurveSegmentBase.h"
#include "game/traffic/scene/CTrafficManager.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleBase.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CTrafficVehicleComponent)
DEFINE_COMPONENT(CTrafficEngine)

void CTrafficVehicleComponent::OnCreate() {
    engines = Owner().GetAllInChildren<CTrafficEngine>(Search::IncludeInactive);
}

void CTrafficVehicleComponent::Init(CTrafficManager& manager, OrvelEngine::CAssetsPool*) {
    trafficManager = &manager;
    for (CTrafficEngine* engine : engines)
        engine->Init();
}

void CTrafficVehicleComponent::InitAssets() {
    // TODO(traffic): the parts that load from bundles, with the trailers and their cargo holders.
}

void CTrafficVehicleComponent::Connect(CTrafficVehicleBase& owner, CTrafficVehicleComponent* previousPart,
                                       CTrafficVehicleComponent* nextPart) {
    vehicle = &owner;
    previous = previousPart;
    next = nextPart;
}

void CTrafficVehicleComponent::InitVehicleSimulation() {
    SetState(true);
}

void CTrafficVehicleComponent::Release() {
    previous = nullptr;
    next = nullptr;
    Owner().SetLocalScale(Vec3(1));
}

void CTrafficVehicleComponent::ResetHolders(float distance) {
    front = {distance};
    PlaceChain();
}

void CTrafficVehicleComponent::MoveChain(float step) {
    front.distance += step;
    PlaceChain();
}

void CTrafficVehicleComponent::ForcePosition(float step) {
    // The holders run on past the path's end on their own; each part vanishes as its front passes it.
    for (CTrafficVehicleComponent* part = this; part; part = part->next) {
        part->front.distance += step;
        part->back.distance = part->front.distance - STrafficFloat(part->holderDistance, part->multiplier);
        part->Place();
    }
}

void CTrafficVehicleComponent::PlaceChain() {
    for (CTrafficVehicleComponent* part = this; part; part = part->next) {
        if (part != this) {
            const CTrafficVehicleComponent& ahead = *part->previous;
            part->front.distance = ahead.back.distance - STrafficFloat(ahead.backSpace, ahead.multiplier) -
                                   STrafficFloat(part->frontSpace, part->multiplier);
        }
        part->back.distance = part->front.distance - STrafficFloat(part->holderDistance, part->multiplier);
        part->Place();
    }
}

Vec3 CTrafficVehicleComponent::PointAt(float distance, bool& onPath) const {
    const CTrafficVehicleData& leg = *vehicle->VehicleData();
    onPath = distance >= 0 && distance <= leg.PathDistance;
    float end = 0;
    const int index = leg.GetPathCurveIndex(std::clamp(distance, 0.0f, leg.PathDistance), end);
    const CCurveSegmentBase& segment = *leg.Path()[size_t(index)];
    const float along = std::clamp(distance, 0.0f, leg.PathDistance) - (end - segment.curveLength);
    return segment.EvaluatePosition(segment.EvaluateCurveParameter(along));
}

void CTrafficVehicleComponent::Place() {
    if (!vehicle || !vehicle->VehicleData())
        return;
    const Vec3 head = PointAt(front.distance, front.onPath);
    const Vec3 tail = PointAt(back.distance, back.onPath);
    // A part whose front has left the path, or whose back has not yet come onto it, is not drawn.
    const bool shown = front.onPath && back.onPath;
    ShowNode(shown && visible);
    if (!shown)
        return;
    Owner().SetPosition(head);
    if (glm::length(head - tail) > 0.0001f)
        Owner().SetRotation(LookRotation(head - tail, Vec3(0, 1, 0)));
}

void CTrafficVehicleComponent::SetState(bool state) {
    visible = state;
    ShowNode(state && front.onPath && back.onPath);
}

void CTrafficVehicleComponent::ShowNode(bool state) {
    // A part on the vehicle's own node stays active, or the vehicle's routines would end with it.
    if (vehicle && &Owner() == &vehicle->Owner())
        return;
    if (Owner().IsActiveSelf() != state)
        Owner().SetActive(state);
}

void CTrafficVehicleComponent::UpdateEngines(float parameter) {
    for (CTrafficEngine* engine : engines)
        engine->UpdateEngine(parameter);
}

Vec3 CTrafficVehicleComponent::CenterPosition() const {
    return Owner().Position();
}

void CTrafficVehicleComponent::OnPointerClick() {
    if (vehicle && trafficManager && vehicle->VehicleId() != ServerData::EVehicleId::None)
        trafficManager->FollowVehicle(vehicle->VehicleId(), true);
}

void CTrafficEngine::UpdateEngine(float parameter) {
    eulerRotation += rotationVector * (Time::Delta() * parameter);
    Owner().SetLocalEuler(eulerRotation);
}

}  // namespace Brinmoor
