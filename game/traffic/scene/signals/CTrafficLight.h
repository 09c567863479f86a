/// A traffic-light post of a junction with lights, and its lamps. Each lamp is lit in the phases of its mask; the post
/// is hidden where the player has not come yet.
#pragma once

#include "game/traffic/scene/signals/CTrafficSignals.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Platform {
class MeshRenderer;
}

namespace Brinmoor {

/// One lamp: its lit and its unlit look.
class CTrafficLightComponent final : public Platform::Component {
public:
    void SetLit(bool lit);
    bool IsLit(ETrafficLightState phase) const { return (int(state) & int(phase)) != 0; }

    ETrafficLightState state = ETrafficLightState::Red;
    Platform::Ref<Platform::MeshRenderer> activeMesh;
    Platform::Ref<Platform::MeshRenderer> disabledMesh;

private:
    COMPONENT(CTrafficLightComponent, Platform::Component, state, activeMesh, disabledMesh)
};

class CTrafficLight final : public Platform::Component {
public:
    void Init();
    /// Lights the lamps whose mask shares a bit with `phase`; a hidden post stays as it is.
    void SetState(ETrafficLightState phase);
    void SetVisible(bool visible);
    bool IsVisible() const { return isVisible; }
    ETrafficLightState LastState() const { return lastState; }

private:
    COMPONENT(CTrafficLight, Platform::Component)

    std::vector<CTrafficLightComponent*> components;
    bool isVisible = true;
    ETrafficLightState lastState = ETrafficLightState::None;
};

}  // namespace Brinmoor
