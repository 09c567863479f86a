/// The company's headquarters in the player's city. From the level at which the company's name and logo can be
/// chosen, it shows a tag with the company's name, which carries the upgrade hint itself; before that the ordinary
/// state tags.
#pragma once

#include "game/city/scene/buildings/CCityBuildingBase.h"

namespace Brinmoor {

class CCityBuildingHeadquarters final : public CCityBuildingBase {
public:
    /// Levels up to this one show the ordinary state tags.
    static constexpr int OrdinaryTagsLevel = 27;

    void DisableNameTag() override;
    bool UseCustomUpgradeNametag() const override;

    std::optional<int> HeadquartersNameTagId() const { return headquartersNameTagId; }

protected:
    void UpdateNameTagInternal() override;

private:
    COMPONENT(CCityBuildingHeadquarters, CCityBuildingBase)

    std::optional<int> headquartersNameTagId;
};

}  // namespace Brinmoor
