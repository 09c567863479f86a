/*
 * Keeps the completion callback of a request and spends it through the helpers that handlers
 * share. `SwitchGameMode`, `Refuse` and `BackToGoToController` report a result themselves, as does
 * `IsGameModeActive` when it returns false, so a handler that has used one of them must not report
 * again. The menu helpers and `AfterOpening` report nothing and leave the result owed.
 */
#include "game/ui/tutorial/CGoToHandlerBase.h"

#include "engine/ui/CMenuBase.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/ui/CGameModeControllerCity.h"
#include "game/core/ui/CGameModeControllerWorld.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "platform/scene/Scene.h"

namespace Brinmoor {

void CGoToHandlerBase::ProcessAction(std::shared_ptr<const IGoToData>,
                                     Platform::Callback<EGoToActionSpecialResult> complete) {
    // There is room for one callback, so a new request replaces the last one's. Any helper that
    // reports needs this to have run first.
    onComplete = std::move(complete);
}

bool CGoToHandlerBase::IsGameModeActive(EGameMode gameMode, std::shared_ptr<const IGoToData> data) {
    if (ActiveGameMode() == gameMode)
        return true;
    goToController->MenuManagerGlobal().KillAllMenus();
    SwitchGameMode(gameMode, std::move(data));
    // The request has already been answered here, so the caller should simply return; the work
    // goes on when the loaded mode hands `data` back.
    return false;
}

void CGoToHandlerBase::SwitchGameMode(EGameMode gameMode, std::shared_ptr<const IGoToData> data,
                                      std::shared_ptr<CGameModeDataBase> modeData) {
    // The report comes before the load, so the controller has its answer before any code of the
    // new mode can run.
    InvokeOnCompleteAction(EGoToActionSpecialResult::GameModeChanged);
    if (!modeData)
        modeData = CGameModeDataBase::GetNew(gameMode);
    if (modeData)
        modeData->SetGoToData(std::move(data));
    goToController->GameModeManager().LoadGameMode(gameMode, std::move(modeData));
}

void CGoToHandlerBase::Refuse(std::string_view key, std::span<const Platform::FormatArgument> arguments) {
    CUiSimpleTooltip::ShowMain(key, arguments);
    InvokeOnCompleteAction(EGoToActionSpecialResult::SimpleTooltipShow);
}

EGameMode CGoToHandlerBase::ActiveGameMode() const {
    return goToController->GameModeManager().ActiveGameMode();
}

// Both steps can come up empty, a mode without a controller or a controller outside a scene, and
// either gives null, which `FindInMode` passes on to its caller.
Platform::Container* CGoToHandlerBase::ModeServices(EGameMode mode) const {
    auto* controller = goToController->GameModeManager().TryGetGameModeController<CGameModeControllerBase>(mode);
    Platform::Scene* const scene = controller ? controller->Owner().GetScene() : nullptr;
    return scene ? &scene->Services() : nullptr;
}

void CGoToHandlerBase::CloseCityMenus() {
    CGameModeManager& modes = goToController->GameModeManager();
    if (modes.ActiveGameMode() != EGameMode::City)
        return;
    if (auto* city = modes.TryGetGameModeController<CGameModeControllerCity>(EGameMode::City))
        city->MenuManagerCity().CloseAllMenus();
}

void CGoToHandlerBase::CloseAllMenus() {
    goToController->MenuManagerGlobal().CloseAllMenus();
    CGameModeManager& modes = goToController->GameModeManager();
    if (modes.ActiveGameMode() == EGameMode::City) {
        // In a mode that is neither the city nor the world, only the global menus close.
        CloseCityMenus();
    } else if (auto* world = dynamic_cast<CGameModeControllerWorld*>(modes.ActiveGameModeController())) {
        world->MenuManagerWorld().OpenMaterialMenu();
    }
}

void CGoToHandlerBase::BackToGoToController(std::shared_ptr<const IGoToData> data) {
    InvokeOnCompleteAction(EGoToActionSpecialResult::None);
    // `ProcessAction` starts a request whatever runs, hence the check: if the report above led to
    // another request, that one goes on and `data` is dropped. The report has returned by now, so
    // a follow-up served by this same handler can store its own callback.
    if (!goToController->IsProcessingAction())
        goToController->ProcessAction(std::move(data));
}

namespace {

/// What a wait's listener belongs to, so that it can let go of itself as it runs.
struct SWaitOwner final : Platform::Tracked {};

}  // namespace

void CGoToHandlerBase::AfterOpening(OrvelEngine::CMenuBase& menu, std::function<void()> then) {
    // A menu that is already open would not raise `OnMenuOpenEnd` until its next opening, so
    // `then` runs directly.
    if (menu.MenuState() == OrvelEngine::EMenuState::Opened) {
        then();
        return;
    }
    // Each wait gets an owner of its own, so that removing its listener leaves other waits on the
    // same menu in place. The listener's capture keeps the owner alive.
    auto owner = std::make_shared<SWaitOwner>();
    menu.OnMenuOpenEnd.AddListener(owner.get(), [owner, alive = alive, then](OrvelEngine::CMenuBase& opened) {
        const std::shared_ptr<SWaitOwner> keep = owner;
        const std::function<void()> next = then;
        opened.OnMenuOpenEnd.RemoveListenersOf(*keep);
        if (*alive)
            next();
    });
}

}  // namespace Brinmoor
