/// Answers the system's low-memory warning by letting go of the assets that nothing uses, at most once in two
/// minutes, and never in the first two minutes of the run.
#pragma once

#include "platform/scene/Component.h"

namespace Brinmoor {

class CLowMemoryHandler final : public Platform::Component {
public:
    static constexpr float minSecondsBetweenUnloads = 120;

private:
    void OnLowMemory() override;
    Platform::Routine UnloadUnusedAssets();

    COMPONENT(CLowMemoryHandler, Platform::Component)

    /// Seconds since the run began.
    float lastResourcesUnloadTime = 0;
};

}  // namespace Brinmoor
