/// The ways in which a tween gathers and loses speed.
#pragma once

#include "platform/base/Enum.h"

namespace Platform {

ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InBack,
     OutBack, InOutBack);

/// How far along the way is at time `t`, both from 0 to 1. The back eases overshoot.
float Eased(Ease ease, float t);

}  // namespace Platform
