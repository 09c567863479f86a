/// The workshop in the player's city, where evolution items are merged. Its tag shows the running merge: the item,
/// how far it is and the time left; a tap then opens the workshop's tab. While a merge runs it does not move.
#pragma once

#include "game/city/scene/buildings/CCityBuildingBase.h"

namespace Brinmoor {

class CCityBuildingWorkshop final : public CCityBuildingBase {
public:
    void DisableNameTag() override;
    bool UseCustomUpgradeNametag() const override { return true; }
    bool IsMovementAvailable() const override;
    void OnPointerClick() override;

protected:
    void UpdateNameTagInternal() override;

private:
    bool IsMergeRunning() const;

    COMPONENT(CCityBuildingWorkshop, CCityBuildingBase)

    std::optional<int> workshopNameTagId;
};

}  // namespace Brinmoor
