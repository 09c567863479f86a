/// The base of the main tutorial's phases in the city.
#pragma once

#include "game/tutorial/base/CTutorialPhaseBase.h"
#include "game/tutorial/city/CTutorialControllerCity.h"

namespace Brinmoor {

class CTutorialPhaseCity : public CTutorialPhaseBase<CTutorialControllerCity> {
public:
    using CTutorialPhaseBase::CTutorialPhaseBase;
};

}  // namespace Brinmoor
