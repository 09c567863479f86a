/*
 * Keeps the world map resting on its material menu and leads back to it from other menus. The
 * start and end of a load set and clear one flag, which `OpenMaterialMenu` reads before it opens
 * anything; the back key and the idle check both end in that same method. The dispatch calls hold
 * no menu code of their own and pass their arguments to whichever opener is registered for the
 * operation. `Construct` has to run before `Init`, which uses the loading screen unchecked, and
 * `Dispose` takes back the listeners that `Init` adds.
 */
#include "game/core/ui/CMenuManagerWorld.h"

#include "game/core/base/CObjectList.h"
#include "game/core/camera/CCameraEffectController.h"
#include "game/core/camera/CMovement.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/IWorldMenus.h"
#include "platform/scene/ComponentType.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CMenuManagerWorld)

SCENE_OBJECT(World, CMenuManagerWorld);

void CMenuManagerWorld::Construct(ILoadingScreen& screen, CCameraEffectController* cameraEffects, CMovement* movement) {
    loadingScreen = &screen;
    cameraEffectController = cameraEffects;
    cameraMovement = movement;
}

void CMenuManagerWorld::Init() {
    CMenuManagerQuenta::Init();
    loadingScreen->LoadingStarted().AddListener(this, &CMenuManagerWorld::OnLoadingStarted);
    loadingScreen->LoadingDoneBeforeAnimation().AddListener(this, &CMenuManagerWorld::OnLoadingDone);
    // The main menu finds it among the global manager's registered managers.
}

// The event's listeners go after the base's teardown, so that a change raised during it would
// still reach them.
void CMenuManagerWorld::OnDestroy() {
    CMenuManagerQuenta::OnDestroy();
    OnDispatchForContractMenuChanged.RemoveAllListeners();
}

void CMenuManagerWorld::Dispose() {
    if (EscapeController())
        EscapeController()->RemoveHandler(*this);
    // Null when `Construct` never ran; there are no listeners to take back then.
    if (loadingScreen) {
        loadingScreen->LoadingStarted().RemoveListener(this, &CMenuManagerWorld::OnLoadingStarted);
        loadingScreen->LoadingDoneBeforeAnimation().RemoveListener(this, &CMenuManagerWorld::OnLoadingDone);
    }
    CMenuManagerQuenta::Dispose();
}

// A load that starts in another mode leaves the flag as it was. The end of a load clears it in any
// mode, and with it a block set through `SetBlockAnyMenuToOpen`.
void CMenuManagerWorld::OnLoadingStarted() {
    if (GameModeManager().ActiveGameMode() == EGameMode::World)
        menuOpenIsBlocked = true;
}

void CMenuManagerWorld::OnLoadingDone() {
    menuOpenIsBlocked = false;
}

bool CMenuManagerWorld::IsAnyFullscreenMenuOpened() const {
    if (GameModeManager().ActiveGameMode() != EGameMode::World)
        return false;
    const auto isMaterials = [](int id) { return id == int(EWorldMenuId::Materials); };
    // A single open menu decides alone, whatever is being processed: Materials gives false even
    // while another menu is on its way. An empty entry counts as covering.
    if (OpenedMenus.size() == 1)
        return !OpenedMenus.front() || !isMaterials(OpenedMenus.front()->GetMenuId());
    if (OpenedMenus.size() >= 2)
        return true;
    // With nothing open, the action in progress decides: false while it concerns Materials, true
    // for another menu and also when there is no action at all.
    return !CurrentProcessingMenu || !isMaterials(CurrentProcessingMenu->MenuId());
}

bool CMenuManagerWorld::ProcessEscape() {
    if (!IsActive() || CurrentProcessingMenu)
        return false;
    const auto isDispatch = [](const auto& open) {
        return open && (open->GetMenuId() == int(EWorldMenuId::DispatchForMaterial) ||
                        open->GetMenuId() == int(EWorldMenuId::DispatchForContract));
    };
    // Runs from the last opened menu down, and the first that refuses to close settles the answer
    // before anything has changed. With a closable menu over a refusing dispatch menu, the result
    // is true and both stay open.
    for (auto open = OpenedMenus.rbegin(); open != OpenedMenus.rend(); ++open)
        if (*open && !(*open)->CanBeClosedByEscape())
            // A dispatch menu that the tutorial holds open keeps the key: it must not ask to leave the game either.
            return isDispatch(*open);
    // Reached only once every open menu has agreed to close, so a refused key never moves the
    // camera.
    if (cameraMovement && std::ranges::any_of(OpenedMenus, isDispatch))
        cameraMovement->ReturnToCachedZoom();
    OpenMaterialMenu();
    return true;
}

void CMenuManagerWorld::OpenPopup(int popupId, std::optional<int> strategy) {
    // Set before the popup opens, so that the back key comes here and not to the handler that was
    // active before.
    if (EscapeController())
        EscapeController()->SetActiveEscapeHandler(*this);
    CMenuManagerBase::OpenPopup(popupId, strategy);
}

void CMenuManagerWorld::OpenMaterialMenu(Callback<CMenuQuentaBase*> onSuccess) {
    // On this early return `onSuccess` is dropped without being called, so a caller must not count
    // on it.
    if (menuOpenIsBlocked || IsMenuActive(int(EWorldMenuId::Materials)))
        return;
    OpenMenu<CMenuQuentaBase>(int(EWorldMenuId::Materials), std::move(onSuccess), nullptr, true);
}

// Game menus are made lazily, so one that has never been opened is found only among the templates.
bool CMenuManagerWorld::HasMaterialMenu() const {
    constexpr int id = int(EWorldMenuId::Materials);
    return MenuExists(id) || std::ranges::any_of(MenuTemplates(), [](const OrvelEngine::CMenuReference& entry) {
               return entry.Menu && entry.Menu->GetMenuId() == id;
           });
}

void CMenuManagerWorld::OpenMaterialMenuIfNothingIsShown() {
    // Without a camera effect controller, no effect counts as running.
    if (!IsActive() && !(cameraEffectController && cameraEffectController->IsActive()))
        OpenMaterialMenu();
}

void CMenuManagerWorld::OpenNewMaterialMenu(ServerData::EMaterialId material) {
    // The id is captured by value, so the callback may run after this method has returned.
    OpenMenu<INewMaterialMenu>(int(EWorldMenuId::NewMaterial), Unowned([material](INewMaterialMenu* menu) {
                                   if (menu)
                                       menu->InitData(material);
                               }),
                               nullptr, true);
}

void CMenuManagerWorld::OpenNewRegionMenu(ServerData::ERegion region) {
    OpenMenu<INewRegionMenu>(int(EWorldMenuId::NewRegion), Unowned([region](INewRegionMenu* menu) {
                                 if (menu)
                                     menu->InitData(region);
                             }),
                             nullptr, true);
}

std::vector<CMenuManagerQuenta*> CMenuManagerWorld::GetOtherMenuManagers() const {
    return {&GlobalManager()};
}

void CMenuManagerWorld::OpenDispatchForMaterialMenu(ServerData::EWorldBuildingId building, Action onOpened) {
    // Without a registered opener the call only logs an error, and `onOpened` never runs.
    Open<SOpenDispatchForMaterialMenu>(building, std::move(onOpened));
}

void CMenuManagerWorld::OpenDispatchForContractMenu(const std::string& contractId, bool fromMenu, Action onOpened) {
    Open<SOpenDispatchForContractMenu>(contractId, fromMenu, std::move(onOpened));
}

bool CMenuManagerWorld::IsDispatchForContractMenuActive(const std::string& contractId) const {
    // False as well when no opener is registered, since the result is then value-initialised.
    return Ask<SIsDispatchForContractMenuActive>(contractId);
}

}  // namespace Brinmoor
