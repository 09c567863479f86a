/// The particles of a cut-away that show while its factory stands idle: the machine's pilot light, a little steam.
#pragma once

#include "platform/base/Enum.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Platform {
class UiParticles;
}

namespace Brinmoor {

ENUM(EParticlesState, None = 0, Playing = 1, Stopped = 2);

class CUiMenuFactoryIdleParticles final : public Platform::Component {
public:
    void Init() {}
    /// Enables and plays them all; nothing while they play.
    void Enable();
    /// Stops them all, and disables them too with `deactivateFactory`; nothing while they are stopped.
    void Disable(bool deactivateFactory);

    EParticlesState State() const { return currentState; }

private:
    std::vector<Platform::Ref<Platform::UiParticles>> idleParticles;
    COMPONENT(CUiMenuFactoryIdleParticles, Platform::Component, idleParticles)

    EParticlesState currentState = EParticlesState::None;
};

}  // namespace Brinmoor
