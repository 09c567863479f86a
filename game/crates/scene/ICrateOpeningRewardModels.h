/// What a podium asks of its wheel to show a won screw or special item: the wheel's own template item, whose model the
/// wheel made with its items and keeps for the scene's life. The screw and special-item wheels implement it,
/// and the vehicle wheel for the screws that a vehicle owned already turns into.
#pragma once

#include <cstdint>

namespace Brinmoor {

class CCrateOpeningItemScrew;
class CCrateOpeningItemSpecialItem;

class ICrateOpeningRewardModels {
public:
    virtual ~ICrateOpeningRewardModels() = default;
    /// The template item of the screw of this id (`CCrateRules::ScrewId`), or none.
    virtual CCrateOpeningItemScrew* GetScrew(int32_t id) const = 0;
    /// The template item of the special item of this id (`CCrateRules::SpecialItemId`), or none.
    virtual CCrateOpeningItemSpecialItem* GetSpecialItem(int32_t id) const = 0;
};

}  // namespace Brinmoor
