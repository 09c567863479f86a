/*
 * Gives the map's tutorial steps a visibility test for the arrow, a block on the back key in the
 * two dispatch menus, and an arrow above a contract. The block works in pairs: the lock handed to
 * the adding method has to be handed to the removing one.
 */
#include "game/tutorial/world/CTutorialPhaseWorld.h"

#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/dispatch/ui/CDispatchMenuBase.h"
#include "game/ui/tutorial/ITutorialSmartArrow.h"
#include "platform/base/Lifetime.h"
#include "platform/scene/Node.h"

namespace Brinmoor {

namespace {

constexpr Platform::Vec2 arrowAboveContract{0, 150};
constexpr float arrowDelaySeconds = 0.5f;

}  // namespace

std::function<bool()> CTutorialPhaseWorld::shouldBeArrowVisible() const {
    // The returned test captures a Ref to the menu manager and not the phase, so it can be called
    // after the phase has gone. Once the manager itself is gone, it answers false.
    const Platform::Ref<CMenuManagerGlobal> menus = controller.MenuManagerGlobal();
    return [menus] {
        return menus && !menus->IsMenuActive(int(EGlobalMenuId::Shop)) &&
               !menus->IsMenuActive(int(EGlobalMenuId::Warehouse));
    };
}

void CTutorialPhaseWorld::AddDispatcherMenuEscapeBlock(const CInputLock& escapeMenuLock) {
    CMenuManagerWorld& menus = controller.MenuManagerWorld();
    if (auto* menu = menus.GetMenu<CDispatchForContractMenu>(int(EWorldMenuId::DispatchForContract)))
        menu->AddEscapeBlocker(escapeMenuLock);
    if (auto* menu = menus.GetMenu<CDispatchForMaterialMenu>(int(EWorldMenuId::DispatchForMaterial)))
        menu->AddEscapeBlocker(escapeMenuLock);
}

void CTutorialPhaseWorld::RemoveDispatcherMenuEscapeBlock(const CInputLock& escapeMenuLock) {
    const CMenuManagerWorld& menus = controller.MenuManagerWorld();
    // Only existing menus are asked for here, unlike when adding, since a menu that does not exist
    // holds no blocker to remove.
    if (auto* menu = menus.GetExistingMenu<CDispatchForContractMenu>(int(EWorldMenuId::DispatchForContract)))
        menu->RemoveEscapeBlocker(escapeMenuLock);
    if (auto* menu = menus.GetExistingMenu<CDispatchForMaterialMenu>(int(EWorldMenuId::DispatchForMaterial)))
        menu->RemoveEscapeBlocker(escapeMenuLock);
}

void CTutorialPhaseWorld::WaterPurifierFirstArrow(const Platform::Node& contractPos) {
    // The arrow gets the contract's position as it is at this call, not the node itself. Without
    // an arrow nothing is shown.
    if (ITutorialSmartArrow* arrow = controller.TutorialSmartArrow())
        arrow->ShowAt(contractPos.Position(), arrowAboveContract, arrowDelaySeconds);
}

}  // namespace Brinmoor
