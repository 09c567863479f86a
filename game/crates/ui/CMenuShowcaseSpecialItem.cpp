/*
 * Presents a won special item by handing it to an info manager, which draws its contents. Init
 * prepares that manager with the player's progress, and the opener's callback supplies the visit's
 * data before the item.
 */
#include "game/crates/ui/CMenuShowcaseSpecialItem.h"

#include "game/core/ui/CMenuIds.h"
#include "game/crates/ui/CCrateOpeningSpecialItemInfoManager.h"
#include "game/crates/ui/CMenuManagerCrateOpening.h"
#include "platform/base/Callback.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Brinmoor {

DEFINE_COMPONENT(CMenuShowcaseSpecialItem)

int CMenuShowcaseSpecialItem::GetMenuId() const {
    return int(ECrateOpeningMenuId::SpecialItemShowcase);
}

OrvelEngine::CMenuBase& CMenuShowcaseSpecialItem::Init(OrvelEngine::CMenuManagerBase& owner) {
    // The progress manager is dereferenced here, so the base's Construct must have provided it
    // before Init.
    infoManager->Init(*progressManager);
    return CMenuShowcaseBase::Init(owner);
}

void CMenuShowcaseSpecialItem::UpdateSpecialItem(const CCrateOpeningItemBase& item) {
    infoManager->UpdateItem(item);
}

void OpenShowcaseSpecialItem(CMenuManagerCrateOpening& menus, const std::shared_ptr<CGameModeDataCrateOpening>& data,
                             const CCrateOpeningItemBase& item) {
    // The item lives with its wheel for the scene's life, as long as the menu can show it.
    const auto setUp = [data, &item](CMenuShowcaseSpecialItem* menu) {
        // The set-up may be called without a menu, and then it does nothing.
        if (!menu)
            return;
        // The visit's data goes first, so the base is ready for this visit when the item is drawn.
        menu->InitData(data);
        menu->UpdateSpecialItem(item);
    };
    menus.OpenShowcase<CMenuShowcaseSpecialItem>(ECrateOpeningMenuId::SpecialItemShowcase, setUp);
}
REGISTER_MENU_OPENER(SOpenShowcaseSpecialItem, OpenShowcaseSpecialItem)

}  // namespace Brinmoor
