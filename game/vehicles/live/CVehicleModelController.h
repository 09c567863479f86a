/// What a vehicle model carries for the views that show it large (the live view, the crate's showcase): its wheels,
/// which turn, and its smoke and foam, which play as the view asks.
#pragma once

#include "platform/base/Enum.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace Platform {
class MeshRenderer;
}

namespace Brinmoor {

class CVehicleParticlesController;
class CVehicleWheelRotator;

FLAGS_ENUM(EParticleType, None = 0, Smoke = 1, FoamTrail = 2);

/// How a view shows the model.
struct VehicleAttributes {
    bool canRotateWheels = false;
    /// The effects that play; an effect of another type stops.
    EParticleType particleType = EParticleType::None;
    bool useMotionBlurWheels = false;
};

class CVehicleModelController final : public Platform::Component {
public:
    void Init(const VehicleAttributes& attributes);
    /// The wheels that show: the blurred ones when they are wanted and the model has them, else the plain ones.
    std::vector<Platform::Node*> EquipWheels(bool useMotionBlurWheels);
    void StopWheels();

    const std::vector<Platform::Ref<Platform::MeshRenderer>>& Renderers() const { return renderers; }
    const std::vector<std::shared_ptr<Platform::Material>>& SharedMaterials() const { return sharedMaterials; }

    Platform::OptionalRef<CVehicleWheelRotator> wheelRotator;
    Platform::OptionalRef<CVehicleParticlesController> particlesController;
    std::vector<Platform::Ref<Platform::Node>> wheels;
    std::vector<Platform::Ref<Platform::Node>> motionBlurWheels;
    /// Every renderer of the model and their materials in the same order, as the builder lists them.
    std::vector<Platform::Ref<Platform::MeshRenderer>> renderers;
    std::vector<std::shared_ptr<Platform::Material>> sharedMaterials;

private:
    COMPONENT(CVehicleModelController, Component, wheelRotator, particlesController, wheels, motionBlurWheels,
              renderers, sharedMaterials)
};

}  // namespace Brinmoor
