/// The counter bubble of the vehicle-upgrade tutorial (global menu 37): it sits beside the vehicle detail's upgrade
/// button and shows how many upgrades the player can still pay for in a row, as "3x". It lets every touch through to
/// the detail below it, and the back key does not close it.
#pragma once

#include "engine/ui/CUiWrappers.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "platform/base/Math.h"

namespace Platform {
class RectTransform;
}

namespace Brinmoor {

class CTutorialControllerUpgradeVehicleBubble final : public CMenuQuentaBase {
public:
    /// Where the bubble's wrapper stands from the button's centre, in canvas units.
    static constexpr Platform::Vec2 offsetFromButton{335, 170};

    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    bool CanBeClosedByEscape() const override { return false; }
    int GetMenuId() const override;

    void SetUpgradeButtonPosition(const Platform::RectTransform& button);
    void SetRemainingUpgradesCount(int count);
    void CloseThisMenu() { QueuCloseThisMenu(); }

    std::string_view CountText() const;

private:
    Platform::Ref<Platform::RectTransform> upgradeBubbleWrapper;
    OrvelEngine::CUiText countText;
    COMPONENT(CTutorialControllerUpgradeVehicleBubble, CMenuQuentaBase, upgradeBubbleWrapper, countText)
};

}  // namespace Brinmoor
