/*
 * Wraps a drawn model in a node that carries the vehicle component, and sizes its parts from the
 * bounds of the meshes below them. MakeVehicle works front first: the model gets its front part
 * and is measured without the trailer, and only then is the trailer moved beside it and measured
 * whole. MakeTrailer gives a single model the same measure.
 */
#include "game/traffic/scene/components/CTrafficModelParts.h"

#include "game/traffic/scene/vehicles/CTrafficVehicleBase.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleComponent.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Node.h"

namespace Brinmoor {

using namespace Platform;

namespace {

/// Front and rear reach along z of what `node` draws, from its own origin, leaving out the subtree of `except`.
std::pair<float, float> Reach(Node& node, const Node* except) {
    Bounds bounds;
    node.VisitTree(Search::IncludeInactive, [&](Node& below) {
        // A node inside the excepted subtree meets `except` on its way up before it reaches
        // `node`, and is left out. With a null `except` the test never holds and everything below
        // counts.
        for (const Node* up = &below; up; up = up->Parent()) {
            if (up == except)
                return;
            if (up == &node)
                break;
        }
        if (const MeshRenderer* renderer = below.Get<MeshRenderer>(); renderer && !renderer->WorldBounds().IsEmpty()) {
            bounds.Encapsulate(renderer->WorldBounds().min);
            bounds.Encapsulate(renderer->WorldBounds().max);
        }
    });
    // With nothing drawn the reach is 2 each way, which Measure turns into a holder distance of
    // 3.2 and a space of 0.4 at each end.
    if (bounds.IsEmpty())
        return {2, 2};
    const float origin = node.Position().z;
    // The floor of 0.5 keeps both reaches positive even where the origin lies outside the drawn
    // bounds.
    return {std::max(bounds.max.z - origin, 0.5f), std::max(origin - bounds.min.z, 0.5f)};
}

/// The part's axles where four fifths of its shorter half reach, and the rest as room before and behind.
void Measure(CTrafficVehicleComponent& part, const Node* except) {
    const auto [front, back] = Reach(part.Owner(), except);
    // With front 3 and back 5 the distance is 3 * 1.6 = 4.8, leaving 0.6 before and 2.6 behind;
    // the three add up to the full 8. Half the distance is 0.8 of the shorter reach, so neither
    // space goes negative.
    part.holderDistance = std::min(front, back) * 1.6f;
    part.frontSpace = front - part.holderDistance / 2;
    part.backSpace = back - part.holderDistance / 2;
}

// Ambient wins over the type; trucks, trains and ships share the plain part.
CTrafficVehicleComponent& AddFrontPart(Node& model, ETrafficVehicleType type, bool ambient) {
    if (ambient)
        return model.Add<CTrafficVehicleComponentEnviro>();
    switch (type) {
    case ETrafficVehicleType::Helicopter: return model.Add<CTrafficVehicleComponentHelicopter>();
    case ETrafficVehicleType::Plane: return model.Add<CTrafficVehicleComponentPlane>();
    default: return model.Add<CTrafficVehicleComponent>();
    }
}

void AddVehicle(Node& node, ETrafficVehicleType type) {
    switch (type) {
    case ETrafficVehicleType::Truck: node.Add<CTrafficVehicleTruck>(); break;
    case ETrafficVehicleType::Train: node.Add<CTrafficVehicleTrain>(); break;
    case ETrafficVehicleType::Ship: node.Add<CTrafficVehicleShip>(); break;
    case ETrafficVehicleType::Plane: node.Add<CTrafficVehiclePlane>(); break;
    default: node.Add<CTrafficVehicleHelicopter>(); break;
    }
}

}  // namespace

Node& CTrafficModelParts::MakeVehicle(Node& model, Node& parent, ETrafficVehicleType type, bool ambient) {
    if (model.Get<CTrafficVehicleBase>())
        return model;
    Node& vehicle = Node::Create(model.name, &parent);
    model.SetParent(&vehicle, Keep::LocalPose);
    AddVehicle(vehicle, type);
    Node* const trailer = model.Find(TrailerPiece);
    CTrafficVehicleComponent& front = AddFrontPart(model, type, ambient);
    Measure(front, trailer);
    if (trailer) {
        // The trailer rides on its own holders, hitched to the cab's rear axle.
        trailer->SetParent(&vehicle, Keep::WorldPose);
        auto& part = trailer->Add<CTrafficVehicleComponentTrailer>();
        part.vehicleOrder = 1;
        Measure(part, nullptr);
    }
    for (const char* name : {"Rotor", "Rotor2", "Rotor3"})
        if (Node* rotor = model.Find(name)) {
            auto& engine = rotor->Add<CTrafficEngine>();
            engine.rotationVector = {0, 1080, 0};
            engine.eulerRotation = rotor->LocalEuler();
        }
    return vehicle;
}

void CTrafficModelParts::MakeTrailer(Node& model, ETrafficComponentType kind) {
    if (model.Get<CTrafficVehicleComponent>())
        return;
    auto& part = model.Add<CTrafficVehicleComponentTrailer>();
    part.type = kind;
    Measure(part, nullptr);
}

}  // namespace Brinmoor
