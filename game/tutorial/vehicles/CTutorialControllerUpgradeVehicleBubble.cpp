/*
 * Places the counter bubble beside a button and writes its count, which may be set again at every
 * change.
 */
#include "game/tutorial/vehicles/CTutorialControllerUpgradeVehicleBubble.h"

#include "game/core/ui/CMenuIds.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

namespace Brinmoor {

DEFINE_COMPONENT(CTutorialControllerUpgradeVehicleBubble)

OrvelEngine::CMenuBase& CTutorialControllerUpgradeVehicleBubble::Init(OrvelEngine::CMenuManagerBase& owner) {
    countText.Init();
    return CMenuQuentaBase::Init(owner);
}

int CTutorialControllerUpgradeVehicleBubble::GetMenuId() const {
    return int(EGlobalMenuId::VehicleTutorialBubble);
}

void CTutorialControllerUpgradeVehicleBubble::SetUpgradeButtonPosition(const Platform::RectTransform& button) {
    // The button's world position is taken over first and the offset is then added to the anchored
    // position that results, which keeps the offset in canvas units. Each call starts again from
    // the button, so repeated calls do not add up their offsets.
    upgradeBubbleWrapper->Owner().SetPosition(button.Owner().Position());
    upgradeBubbleWrapper->SetAnchoredPosition(upgradeBubbleWrapper->AnchoredPosition() + offsetFromButton);
}

void CTutorialControllerUpgradeVehicleBubble::SetRemainingUpgradesCount(int count) {
    countText.SetValue(fmt::format("{}x", count));
}

std::string_view CTutorialControllerUpgradeVehicleBubble::CountText() const {
    return countText.Text();
}

}  // namespace Brinmoor
