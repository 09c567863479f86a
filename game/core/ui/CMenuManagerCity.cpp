/*
 * Ties the city's menus to the back key and to the day's refresh. Init and OpenPopup make this
 * manager the active escape handler, Initialize signs it up for the refresh, and Dispose undoes
 * both before the base class shuts down. Either collaborator may be null and is then passed over.
 */
#include "game/core/ui/CMenuManagerCity.h"

#include "game/core/base/CObjectList.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CMenuManagerCity)

SCENE_OBJECT(City, CMenuManagerCity);

void CMenuManagerCity::Init() {
    CMenuManagerQuenta::Init();
    // The main menu finds it among the global manager's registered managers.
    if (EscapeController())
        EscapeController()->SetActiveEscapeHandler(*this);
}

void CMenuManagerCity::Initialize() {
    CMenuManagerQuenta::Initialize();
    if (playerDataRefreshUserManager)
        playerDataRefreshUserManager->AddCityMenuManager(*this);
}

void CMenuManagerCity::Dispose() {
    if (EscapeController())
        EscapeController()->RemoveHandler(*this);
    if (playerDataRefreshUserManager)
        playerDataRefreshUserManager->RemoveCityMenuManager(*this);
    CMenuManagerQuenta::Dispose();
}

// An inactive manager returns false without trying to close a menu.
bool CMenuManagerCity::ProcessEscape() {
    return IsActive() && TryEscapeCurrentMenu();
}

void CMenuManagerCity::OpenPopup(int popupId, std::optional<int> strategy) {
    if (EscapeController())
        EscapeController()->SetActiveEscapeHandler(*this);
    // The qualified call goes straight to the engine base, past CMenuManagerQuenta.
    CMenuManagerBase::OpenPopup(popupId, strategy);
}

std::vector<CMenuManagerQuenta*> CMenuManagerCity::GetOtherMenuManagers() const {
    return {&GlobalManager()};
}

}  // namespace Brinmoor
