/*
 * Prepares a vehicle model for a view: it picks the plain or the blurred wheels, gives the picked
 * ones to the rotator and passes the wanted effect types on to the particles. The rotator and the
 * particles are optional, and a model lacking one skips that step.
 */
#include "game/vehicles/live/CVehicleModelController.h"

#include "game/vehicles/live/CVehicleParticlesController.h"
#include "game/vehicles/live/CVehicleWheelRotator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CVehicleModelController)

namespace {

std::vector<Node*> Nodes(const std::vector<Ref<Node>>& refs) {
    std::vector<Node*> nodes;
    nodes.reserve(refs.size());
    // Empty references stay in the list as null, so its size and order match `refs`; whoever uses
    // the result must test its entries.
    for (const Ref<Node>& node : refs)
        nodes.push_back(node.Get());
    return nodes;
}

}  // namespace

void CVehicleModelController::Init(const VehicleAttributes& attributes) {
    const std::vector<Node*> shown = EquipWheels(attributes.useMotionBlurWheels);
    if (attributes.canRotateWheels && wheelRotator)
        wheelRotator->Init(shown);
    if (particlesController)
        particlesController->Init(attributes.particleType);
}

std::vector<Node*> CVehicleModelController::EquipWheels(bool useMotionBlurWheels) {
    // Without a blurred set the plain wheels are returned untouched, whatever was asked; going on
    // could hide them with nothing in their place.
    if (motionBlurWheels.empty())
        return Nodes(wheels);
    for (const Ref<Node>& wheel : wheels)
        if (wheel)
            wheel->SetActive(!useMotionBlurWheels);
    for (const Ref<Node>& wheel : motionBlurWheels)
        if (wheel)
            wheel->SetActive(useMotionBlurWheels);
    return Nodes(useMotionBlurWheels ? motionBlurWheels : wheels);
}

void CVehicleModelController::StopWheels() {
    if (wheelRotator)
        wheelRotator->StopWheels();
}

}  // namespace Brinmoor
