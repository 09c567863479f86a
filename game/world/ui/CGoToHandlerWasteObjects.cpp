#include "game/world/ui/CGoToHandlerWasteObjects.h"

#include "engine/base/CDebug.h"
#include "game/core/camera/CMovement.h"
#include "game/core/model/CGoToData.h"
#include "game/core/ui/CGameModeControllerCity.h"
#include "game/core/ui/CGameModeControllerWorld.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "game/world/model/CPlayerDataWasteContainers.h"
#include "game/world/model/CPlayerDataWasteDumps.h"
#include "game/world/scene/waste/CWasteDumpNameTagManager.h"
#include "game/world/scene/waste/CWasteObjects.h"
#include "game/world/scene/waste/CWasteSpawner.h"
#include "platform/ui/RectTransform.h"

namespace Brinmoor {

using ServerData::EContinent;

namespace {

/// The continent that the map shows; `None` off the map.
EContinent ShownContinent(const CGameModeManager& modes) {
    if (modes.ActiveGameMode() != EGameMode::World)
        return EContinent::None;
    return CGameModeDataWorld::ContinentToShow(modes.GameModeData().get());
}

}  // namespace

REGISTER_GOTO_HANDLER(CGoToWasteObject, MakeGoToHandler<CGoToHandlerWasteObjects>)

void CGoToHandlerWasteObjects::ProcessAction(std::shared_ptr<const IGoToData> data,
                                             Platform::Callback<EGoToActionSpecialResult> complete) {
    CGoToHandlerBase::ProcessAction(data, std::move(complete));
    const auto* request = dynamic_cast<const CGoToWasteObject*>(data.get());
    const bool dump = !request || request->FindWasteDump;
    const std::string_view noneKey = dump ? noDumpKey : noContainerKey;
    const auto* dumps = goToController->WasteDumpsManager();
    const auto* containers = goToController->ContainersManager();
    const auto* spawner = goToController->WasteDumpsController();
    if (dump && dumps && dumps->GetRewardsClaimed() >= RewardedDumpsPerDay) {
        Refuse(enoughDumpsKey);
        return;
    }
    const int active = dump ? (dumps ? dumps->ActiveWasteDumps : 0) : (containers ? containers->ContainersActive : 0);
    if (active == 0 || !spawner) {
        Refuse(noneKey);
        return;
    }
    switch (ActiveGameMode()) {
    case EGameMode::World:
        if (spawner->GetObjects(EGameMode::World, ShownContinent(goToController->GameModeManager()), dump) > 0)
            break;
        if (spawner->GetObjects(EGameMode::City, EContinent::None, dump) > 0) {
            KillCityAndGlobalMenus();
            SwitchGameMode(EGameMode::City, data);
        } else {
            SwitchToWorldObject(*spawner, dump, data);
        }
        return;
    case EGameMode::City:
        if (spawner->GetObjects(EGameMode::City, EContinent::None, dump) > 0)
            break;
        SwitchToWorldObject(*spawner, dump, data);
        return;
    default: break;
    }
    CloseAllMenus();
    goToController->StartRoutine(FlyToObject(dump, data));
}

void CGoToHandlerWasteObjects::SwitchToWorldObject(const CWasteSpawnerControllerMain& spawner, bool dump,
                                                   std::shared_ptr<const IGoToData> data) {
    // An object given to a continent whose scene has not been shown yet stands only once the map shows it: the switch
    // places it, and the request that comes back there flies to it (or says that none could stand).
    SActiveWasteObject found;
    if (!spawner.TryGetActiveWasteObjectPosition(dump, true, found, EContinent::None)) {
        Refuse(dump ? noDumpKey : noContainerKey);
        return;
    }
    SwitchToContinent(found.Continent, std::move(data));
}

void CGoToHandlerWasteObjects::SwitchToContinent(EContinent continent, std::shared_ptr<const IGoToData> data) {
    KillCityAndGlobalMenus();
    auto modeData = std::make_shared<CGameModeDataWorld>();
    modeData->SetContinent(continent);
    SwitchGameMode(EGameMode::World, std::move(data), std::move(modeData));
}

void CGoToHandlerWasteObjects::KillCityAndGlobalMenus() {
    if (auto* city =
            goToController->GameModeManager().TryGetGameModeController<CGameModeControllerCity>(EGameMode::City))
        city->MenuManagerCity().KillAllMenus();
    goToController->MenuManagerGlobal().KillAllMenus();
}

Platform::Routine CGoToHandlerWasteObjects::FlyToObject(bool dump, std::shared_ptr<const IGoToData> data) {
    co_await Platform::WaitSeconds(0.2f);
    const auto* spawner = goToController->WasteDumpsController();
    CGameModeManager& modes = goToController->GameModeManager();
    const EGameMode mode = modes.ActiveGameMode();
    if (mode != EGameMode::World && mode != EGameMode::City) {
        OrvelEngine::CDebug::LogError("A waste go-to reached a mode without waste");
        InvokeOnCompleteAction(EGoToActionSpecialResult::None);
        co_return;
    }
    const bool world = mode == EGameMode::World;
    const EContinent continent = ShownContinent(modes);
    SActiveWasteObject found;
    if (!spawner || !spawner->TryGetActiveWasteObjectPosition(dump, world, found, continent) || !found.WasteObject) {
        Refuse(dump ? noDumpKey : noContainerKey);
        co_return;
    }
    if (world && found.Continent != continent) {
        SwitchToContinent(found.Continent, std::move(data));
        co_return;
    }
    CMovement* movement = nullptr;
    if (auto* map = modes.TryGetGameModeController<CGameModeControllerWorld>(EGameMode::World); map && world)
        movement = &map->CameraMovement();
    else if (auto* city = modes.TryGetGameModeController<CGameModeControllerCity>(EGameMode::City); city && !world)
        movement = &city->CameraMovement();
    if (movement) {
        // The map's heaps lie on hills: the ground beneath one is far from the middle of a close view. The view's
        // middle is the tag's, with the heap just below it, so that the arrow over the tag keeps clear of the HUD's
        // bubbles along the top.
        movement->MoveToSeeWorldPosition(found.WasteObject->NameTagPosition());
        movement->UpdateZoomInBoundingBox(world ? worldZoomShare : 0);
    }
    // The arrow comes once the camera is there: the tag moves with the view, and an arrow does not follow it.
    co_await Platform::WaitSeconds(0.6f);
    const CWasteDumpNameTagManagerBase* tags =
        world ? static_cast<const CWasteDumpNameTagManagerBase*>(FindInMode<CWasteDumpNameTagManagerWorld>(mode))
              : FindInMode<CWasteDumpNameTagManagerCity>(mode);
    if (Platform::RectTransform* tag = tags ? tags->GetNameTagRectTransform(*found.WasteObject) : nullptr)
        goToController->HintArrowController().ShowAt(tag->Owner(), EArrowDirection::Down, arrowOffset);
    InvokeOnCompleteAction(EGoToActionSpecialResult::None);
}

}  // namespace Brinmoor
