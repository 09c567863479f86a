/// A pedestal of the turntable as the wheel and its states use it. The wheel copies its template twelve times, 30
/// degrees apart, and puts the models of its items on them as the turntable turns; the one in front of the player is
/// lit.
#pragma once

#include <cstdint>

namespace Brinmoor {

class CCrateOpeningItemBase;
class CCrateOpeningWheelBase;

class ICrateOpeningItemHolder {
public:
    virtual ~ICrateOpeningItemHolder() = default;
    /// Once, right after the wheel has copied the template; `yaw` in whole degrees.
    virtual void Init(CCrateOpeningWheelBase& wheel, int yaw) = 0;
    /// The item now stands here; its model moves onto the pedestal.
    virtual void SetReward(CCrateOpeningItemBase& item) = 0;
    /// Whether this is the pedestal in front of the player, which glows.
    virtual void SetRewardState(bool state) = 0;
    /// Every frame in which the turntable turns, in degrees per second.
    virtual void UpdateRotationSpeed(float speed) = 0;
    /// The hop out, as the reward is presented or the list changes.
    virtual void Animate() = 0;
    /// The hop back.
    virtual void ResetAnimation() = 0;
    /// The glass of the won vehicle breaks; the other pedestals keep theirs.
    virtual void UpdateGlass(int32_t rewardId) = 0;
    virtual void DisableGlass() = 0;
    /// Shows or hides the whole pedestal.
    virtual void SetState(bool state) = 0;
    virtual void Release() = 0;
};

}  // namespace Brinmoor
