/// What a podium asks of its wheel to show a won screw or special item: the wheel's own template model of that item,
/// which the wheel made with its items and keeps for the scene's life. The screw and special-item wheels implement it,
/// and the vehicle wheel for the screws that a vehicle owned already turns into.
#pragma once

#include "serverdata/config/ids/RewardSizes.h"
#include "serverdata/config/ids/Vehicles.h"

#include <cstdint>

namespace Platform {
class Node;
}

namespace Brinmoor {

class ICrateOpeningRewardModels {
public:
    virtual ~ICrateOpeningRewardModels() = default;
    /// The model of the screw of this id (`CCrateRules::ScrewId`), or none.
    virtual Platform::Node* GetScrew(int32_t id) = 0;
    /// The model of the special item of this id (`CCrateRules::SpecialItemId`), or none.
    virtual Platform::Node* GetSpecialItem(int32_t id) = 0;
};

}  // namespace Brinmoor
