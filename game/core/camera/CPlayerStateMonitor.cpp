/*
 * Asks up to three peers in turn; the first objection makes the answer false.
 */
#include "game/core/camera/CPlayerStateMonitor.h"

#include "game/core/camera/CCameraEffectController.h"
#include "game/core/camera/CUiInputBlocker.h"
#include "platform/scene/Time.h"

namespace Brinmoor {

bool CPlayerStateMonitor::IsPlayerFree() const {
    if (ads && ads->LastAdFinishTime() > Platform::Time::RealNow())
        return false;
    if (effects && effects->IsActive())
        return false;
    // A null peer never objects, so with all three unset this returns true.
    return !blocker || !blocker->InputIsLocked();
}

}  // namespace Brinmoor
