/// The map's tutorial arrow as the world tutorial drives it: it points at a point of the world, standing on it while
/// it is on screen and at the screen's edge, turned towards it, while it is not.
#pragma once

#include "game/core/camera/CInputLock.h"
#include "platform/base/Math.h"

namespace Brinmoor {

class ITutorialSmartArrow {
public:
    virtual ~ITutorialSmartArrow() = default;
    /// `screenSpaceOffset` in screen pixels is added to the projected point once `delay` seconds have passed.
    virtual void ShowAt(Platform::Vec3 point, Platform::Vec2 screenSpaceOffset, float delay) = 0;
    virtual void SetActive(bool state) = 0;
    /// While a lock is held the arrow hides.
    virtual void AddLock(const CInputLock& lock) = 0;
    virtual void RemoveLock(const CInputLock& lock) = 0;
};

}  // namespace Brinmoor
