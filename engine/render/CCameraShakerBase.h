/// Shakes its node by the sum of Perlin-noise impulses, each at full strength for its first half and then fading
/// out. When the last has ended the node eases back to where it stood.
#pragma once

#include "engine/Namespace.h"
#include "platform/base/Guid.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace OrvelEngine {

class CCameraShakerBase : public Component {
public:
    struct SShakeImpulse {
        /// None once it has ended.
        std::optional<Vec2> OffsetAt(float now) const;

        Guid Guid;
        float duration = 0;
        /// In unscaled time.
        float startTime = 0;
        float shakeSpeed = 0;
        float magnitude = 0;
        float randomStart = 0;
    };

    Guid Shake(float duration, float shakeSpeed, float magnitude);
    /// Removes the last impulse with that id.
    void StopShaker(const Guid& guid);
    void StopAllShakes() { impulses.clear(); }
    /// The sum of the impulses now, in x and y, with the axes' factors.
    Vec2 GetCurrentShakeForce();

    bool shakeRotation = false;
    /// Degrees of roll per unit of x offset.
    float rotationModificator = 100;
    Vec3 shakeAxsesModificator{1};
    /// How far the summed offset may go on each axis.
    Vec3 clamp{1};

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    /// Drops the impulses that have ended.
    Vec2 SumOfOffsets(float now);

    std::vector<SShakeImpulse> impulses;
    Vec3 originalPosition{};

    COMPONENT(CCameraShakerBase, Component, shakeRotation, rotationModificator, shakeAxsesModificator, clamp)
};

}  // namespace OrvelEngine
