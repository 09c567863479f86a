/// One marker of a road run as it is drawn: its start, its end, or the arrow at its corner. It lies on the middle of
/// its cell, just above the road.
#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Platform {
class MeshRenderer;
}

namespace Brinmoor {

class CRoadBuilderFlag final : public Platform::Component {
public:
    /// Collects the marker's renderers and hides it.
    void Init();
    /// Hiding also turns it back to no rotation.
    void SetState(bool shown);
    void SetPosition(Platform::Int3 cell);
    void SetRotation(Platform::Quat rotation);

    bool IsShown() const { return shown; }
    Platform::Int3 Cell() const { return cell; }

    Platform::Vec3 offset{0.5f, 0.05f, 0.5f};

private:
    COMPONENT(CRoadBuilderFlag, Platform::Component, offset)

    std::vector<Platform::Ref<Platform::MeshRenderer>> renderers;
    bool shown = false;
    Platform::Int3 cell{};
};

}  // namespace Brinmoor
