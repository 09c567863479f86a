/// What a wheel drives below it: the podium, the camera's movement and the crate's animator each hear of the wheel
/// once, of every change of its state, and of its release at the end of a visit.
#pragma once

#include "game/crates/scene/ECrateOpeningState.h"

namespace Brinmoor {

class CCrateOpeningWheelBase;

class ICrateOpeningWheelComponent {
public:
    virtual ~ICrateOpeningWheelComponent() = default;
    virtual void Init(CCrateOpeningWheelBase& wheel) = 0;
    virtual void ChangeState(ECrateOpeningState state) = 0;
    virtual void Release() = 0;
};

}  // namespace Brinmoor
