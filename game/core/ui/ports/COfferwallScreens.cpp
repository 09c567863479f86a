/*
 * Links the offerwall to the start-up queue, the global menus and the attached account migration,
 * keeping no state of its own beyond those links.
 */
#include "game/core/ui/ports/COfferwallScreens.h"

#include "game/core/scene/CMenuStartupQueue.h"
#include "game/core/ui/CMenuManagerGlobal.h"

namespace Brinmoor {

COfferwallScreens::COfferwallScreens(CMenuStartupQueue& queue, CMenuManagerGlobal* globalMenus)
    : startupQueue(queue), menus(globalMenus) {}

bool COfferwallScreens::IsOfferWallActionQueued() const {
    return startupQueue.IsActionOfTypeQueued(EStartupActionType::OfferWall);
}

// This does not look for an offerwall action already waiting; a caller that wants just one asks
// `IsOfferWallActionQueued` first.
void COfferwallScreens::AddOfferWallAction(Platform::Action action, std::function<bool()> isAvailable) {
    startupQueue.AddImmediateAction(
        std::make_shared<CStartupAction>(EStartupActionType::OfferWall, std::move(action), std::move(isAvailable), 1));
}

void COfferwallScreens::OpenOfferwallMenu() {
    if (menus)
        menus->Open<SOpenOfferwallMenu>();
}

bool COfferwallScreens::MigratedToNewAccountInThisSession() const {
    const IAccountMigrationState* const migration = Attached();
    // With nothing attached the null test gives false.
    return migration && migration->MigratedToNewAccountInThisSession();
}

}  // namespace Brinmoor
