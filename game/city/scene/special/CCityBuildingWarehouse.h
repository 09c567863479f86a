/// The warehouse in the player's city: a tap opens the warehouse's menu once a road leads to it.
#pragma once

#include "game/city/scene/buildings/CCityBuildingBase.h"

namespace Brinmoor {

class CCityBuildingWarehouse final : public CCityBuildingBase {
public:
    void OnPointerClick() override;

private:
    COMPONENT(CCityBuildingWarehouse, CCityBuildingBase)
};

}  // namespace Brinmoor
