/*
 * Ties the back button's click to loading the previous game mode, from `Init` until `Dispose`, and
 * leaves the rest of both steps to the base menu manager.
 */
#include "game/vehicles/live/CMenuManagerVehicleLive.h"

#include "game/core/base/CObjectList.h"
#include "game/core/ui/CGameModeManager.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CMenuManagerVehicleLive)

SCENE_OBJECT(VehicleLive, CMenuManagerVehicleLive, CMenuManagerQuenta);

void CMenuManagerVehicleLive::Init() {
    goBackToCity->Clicked.Add(this, &CMenuManagerVehicleLive::BackToPreviousScene);
    CMenuManagerQuenta::Init();
}

void CMenuManagerVehicleLive::Dispose() {
    // Unlike `Init`, which needs the button, this also runs without one.
    if (goBackToCity)
        goBackToCity->Clicked.Remove(this, &CMenuManagerVehicleLive::BackToPreviousScene);
    CMenuManagerQuenta::Dispose();
}

void CMenuManagerVehicleLive::BackToPreviousScene() {
    GameModeManager().LoadPreviousGameMode(nullptr);
}

}  // namespace Brinmoor
