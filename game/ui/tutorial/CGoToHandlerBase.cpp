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
#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"

namespace Brinmoor {

void CGoToHandlerBase::ProcessAction(std::shared_ptr<const IGoToData>,
                                     Platform::Callback<EGoToActionSpecialResult> complete) {
    onComplete = std::move(complete);
}

bool CGoToHandlerBase::IsGameModeActive(EGameMode gameMode, std::shared_ptr<const IGoToData> data) {
    if (ActiveGameMode() == gameMode)
        return true;
    goToController->MenuManagerGlobal().KillAllMenus();
    SwitchGameMode(gameMode, std::move(data));
    return false;
}

void CGoToHandlerBase::SwitchGameMode(EGameMode gameMode, std::shared_ptr<const IGoToData> data,
                                      std::shared_ptr<CGameModeDataBase> modeData) {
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
        CloseCityMenus();
    } else if (auto* world = dynamic_cast<CGameModeControllerWorld*>(modes.ActiveGameModeController())) {
        world->MenuManagerWorld().OpenMaterialMenu();
    }
}

void CGoToHandlerBase::BackToGoToController(std::shared_ptr<const IGoToData> data) {
    InvokeOnCompleteAction(EGoToActionSpecialResult::None);
    if (!goToController->IsProcessingAction())
        goToController->ProcessAction(std::move(data));
}

namespace {

/// What a wait's listener belongs to, so that it can let go of itself as it runs.
struct SWaitOwner final : Platform::Tracked {};

}  // namespace

void CGoToHandlerBase::AfterOpening(OrvelEngine::CMenuBase& menu, std::function<void()> then) {
    if (menu.MenuState() == OrvelEngine::EMenuState::Opened) {
        then();
        return;
    }
    // Whichever comes first ends the wait: the opening's end, or a close or kill that means it will not end.
    auto owner = std::make_shared<SWaitOwner>();
    const auto stop = [](OrvelEngine::CMenuBase& waited, const SWaitOwner& keep) {
        waited.OnMenuOpenEnd.RemoveListenersOf(keep);
        waited.OnMenuCloseStart.RemoveListenersOf(keep);
        waited.OnMenuCloseEnd.RemoveListenersOf(keep);
    };
    menu.OnMenuOpenEnd.AddListener(owner.get(), [owner, stop, alive = alive, then](OrvelEngine::CMenuBase& opened) {
        const std::shared_ptr<SWaitOwner> keep = owner;
        const std::function<void()> next = then;
        stop(opened, *keep);
        if (*alive)
            next();
    });
    const auto dropped = [owner, stop, report = onComplete](OrvelEngine::CMenuBase& closed) {
        const std::shared_ptr<SWaitOwner> keep = owner;
        const Platform::Callback<EGoToActionSpecialResult> end = report;
        stop(closed, *keep);
        end(EGoToActionSpecialResult::None);
    };
    menu.OnMenuCloseStart.AddListener(owner.get(), dropped);
    menu.OnMenuCloseEnd.AddListener(owner.get(), dropped);
}

void CGoToHandlerBase::WatchOpening(OrvelEngine::CMenuManagerBase& menus, int id, std::shared_ptr<const bool> came) {
    const Platform::Ref<OrvelEngine::CMenuManagerBase> manager(menus);
    const Platform::Callback<EGoToActionSpecialResult> report = onComplete;
    goToController->StartRoutine([](Platform::Ref<OrvelEngine::CMenuManagerBase> manager, int id,
                                    std::shared_ptr<const bool> came,
                                    Platform::Callback<EGoToActionSpecialResult> report) -> Platform::Routine {
        co_await Platform::Until([&] { return *came || !manager || !manager->IsMenuActiveOrInQueue(id); });
        if (!*came)
            report(EGoToActionSpecialResult::None);
    }(manager, id, std::move(came), report));
}

}  // namespace Brinmoor
