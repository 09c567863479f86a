#include "game/ui/tutorial/CGoToController.h"

#include "engine/base/CDebug.h"
#include "game/core/base/CObjectList.h"
#include "game/core/camera/CMovement.h"
#include "game/core/camera/CUiInputBlocker.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CCityCollisionDetection.h"
#include "game/core/ui/CGameModeControllerCity.h"
#include "game/core/ui/CGameModeControllerWorld.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "platform/scene/ComponentType.h"

#include <cxxabi.h>
#include <fmt/format.h>

namespace Brinmoor {

DEFINE_COMPONENT(CGoToController)

SCENE_OBJECT(Base, CGoToController, IGoToActions);

namespace {

/// The request's class as the code spells it.
std::string ClassName(const IGoToData& request) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(request).name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(typeid(request).name());
}

std::vector<std::pair<std::type_index, CGoToController::HandlerMaker>>& HandlerMakers() {
    static std::vector<std::pair<std::type_index, CGoToController::HandlerMaker>> makers;
    return makers;
}

}  // namespace

bool CGoToController::RegisterHandlerMaker(std::type_index request, HandlerMaker maker) {
    HandlerMakers().emplace_back(request, maker);
    return true;
}

void CGoToController::Construct(CGameModeManager& modes, CUiInputBlocker* blocker, CMenuManagerGlobal& menus,
                                CHintArrowController& arrows, CUiNameTagManagerGlobal* nameTags,
                                Platform::Container* container) {
    gameModeManager = &modes;
    collaborators = container;
    nameTagManagers = nameTags;
    inputBlocker = blocker;
    menuManagerGlobal = &menus;
    hintArrowController = &arrows;
}

void CGoToController::Initialize() {
    InitInputLock();
    InitHandlers();
}

void CGoToController::InitInputLock() {
    inputLock = std::make_unique<CInputLock>("GoToController");
    gameModeManager->OnGameModeChange.AddListener(this, &CGoToController::HandleInputLocks);
}

void CGoToController::InitHandlers() {
    for (const auto& [request, maker] : HandlerMakers())
        handlers[request] = maker(*this);
    // The contracts', the shop's, the missing material's and the dispatchers' handlers join as their menus are made;
    // the others are made here, each with this controller, by the features that registered them.
}

void CGoToController::Dispose() {
    gameModeManager->OnGameModeChange.RemoveListener(this, &CGoToController::HandleInputLocks);
}

void CGoToController::DoAction(std::shared_ptr<const IGoToData> request) {
    if (isProcessingAction)
        return;
    ProcessAction(std::move(request));
}

void CGoToController::ProcessAction(std::shared_ptr<const IGoToData> request) {
    AddInputLock();
    IGoToHandler* const handler = request ? GetHandler(*request) : nullptr;
    if (!handler) {
        RemoveInputLock(false);
        return;
    }
    // A report counts only for the request that it answers, and only once: one from a request that ended by throwing
    // is dropped, and so is a second one of the same request.
    const int64_t number = ++requestNumber;
    const Platform::Callback<EGoToActionSpecialResult> report{
        this, [this, number](EGoToActionSpecialResult result) {
            if (number != requestNumber || answeredRequest == number)
                return;
            answeredRequest = number;
            answerChangedMode = result == EGoToActionSpecialResult::GameModeChanged;
            HandleSpecialActionResult(result);
        }};
    try {
        handler->ProcessAction(std::move(request), report);
    } catch (const std::exception& error) {
        OrvelEngine::CDebug::LogError(fmt::format("Go To handler failed: {0}", error.what()));
        EndThrownRequest(number);
    } catch (...) {
        OrvelEngine::CDebug::LogError("Go To handler failed: an unknown error");
        EndThrownRequest(number);
    }
}

void CGoToController::EndThrownRequest(int64_t number) {
    // A handler that throws before it reports ends here, so that the input is free again. One that had reported
    // leaves alone whatever request runs now, unless its report was the switch of mode whose load never came.
    if (number != requestNumber || (answeredRequest == number && !answerChangedMode))
        return;
    EndThrownRequest();
}

void CGoToController::EndThrownRequest() {
    // It failed, as a refused request does: the decline sound, the input free, and the report that its hooks hear.
    // A late report of the request that threw is dropped.
    answeredRequest = requestNumber;
    answerChangedMode = false;
    ++requestNumber;
    HandleSpecialActionResult(EGoToActionSpecialResult::SimpleTooltipShow);
}

Platform::RoutineHandle CGoToController::StartRoutine(Platform::Routine routine) {
    return Start(GuardedRoutine(std::move(routine), requestNumber));
}

Platform::Routine CGoToController::GuardedRoutine(Platform::Routine routine, int64_t number) {
    // A wait that fails has reported nothing: its request ends here, unless it reported before it failed.
    std::string failure;
    try {
        co_await std::move(routine);
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "an unknown error";
    }
    if (failure.empty())
        co_return;
    OrvelEngine::CDebug::LogError(fmt::format("Go To handler failed: {0}", failure));
    if (number == requestNumber && isProcessingAction)
        EndThrownRequest();
}

IGoToHandler* CGoToController::GetHandler(const IGoToData& request) const {
    const auto found = handlers.find(typeid(request));
    if (found != handlers.end())
        return found->second.get();
    OrvelEngine::CDebug::LogError(fmt::format("Go To handler not found for type:{0}", ClassName(request)));
    return nullptr;
}

void CGoToController::HandleSpecialActionResult(EGoToActionSpecialResult result) {
    PlayAudio(result == EGoToActionSpecialResult::None);
    RemoveInputLock(result == EGoToActionSpecialResult::GameModeChanged);
    OnReport.Invoke(result);
}

void CGoToController::PlayAudio(bool allGood) {
    if (CBaseGame::IsNull())
        return;
    CBaseGame::Instance()->AudioController().PlayClip(allGood ? EAudioSound::GoToButton : EAudioSound::ButtonDecline);
}

void CGoToController::AddInputLock() {
    isProcessingAction = true;
    if (inputBlocker)
        inputBlocker->AddLock(*inputLock);
    switch (gameModeManager->ActiveGameMode()) {
    case EGameMode::World:
        if (auto* world = gameModeManager->TryGetGameModeController<CGameModeControllerWorld>(EGameMode::World))
            world->CameraMovement().AddInputLock(*inputLock);
        break;
    case EGameMode::City:
        if (auto* city = gameModeManager->TryGetGameModeController<CGameModeControllerCity>(EGameMode::City))
            city->CameraMovement().AddInputLock(*inputLock);
        SetCityTapsLocked(true);
        break;
    default: break;
    }
}

void CGoToController::RemoveInputLock(bool isGameModeChanged) {
    if (!isGameModeChanged && inputBlocker)
        inputBlocker->RemoveLock(*inputLock);
    switch (gameModeManager->ActiveGameMode()) {
    case EGameMode::World:
        if (auto* world = gameModeManager->TryGetGameModeController<CGameModeControllerWorld>(EGameMode::World))
            world->CameraMovement().RemoveInputLock(*inputLock);
        break;
    case EGameMode::City:
        if (auto* city = gameModeManager->TryGetGameModeController<CGameModeControllerCity>(EGameMode::City))
            city->CameraMovement().RemoveInputLock(*inputLock);
        SetCityTapsLocked(false);
        break;
    default: break;
    }
    isProcessingAction = false;
}

void CGoToController::SetCityTapsLocked(bool locked) {
    if (auto* city = gameModeManager->TryGetGameModeController<CGameModeControllerCity>(EGameMode::City))
        if (CCityCollisionDetection* const taps = city->CityCollisionDetection())
            locked ? taps->AddInputLock(*inputLock) : taps->RemoveInputLock(*inputLock);
    if (CUiNameTagManagerBase* const tags = nameTagManagers ? nameTagManagers->Manager(EGameMode::City) : nullptr)
        locked ? tags->AddInputLock(inputLock.get()) : tags->RemoveInputLock(inputLock.get());
}

void CGoToController::HandleInputLocks([[maybe_unused]] EGameMode mode) {
    // A request still running as the city goes frees what of the city it holds: its taps, its tags and its camera,
    // which would otherwise stay locked when the player comes back.
    if (!isProcessingAction || gameModeManager->LastGameMode() != EGameMode::City)
        return;
    SetCityTapsLocked(false);
    if (auto* city = gameModeManager->TryGetGameModeController<CGameModeControllerCity>(EGameMode::City))
        city->CameraMovement().RemoveInputLock(*inputLock);
}

}  // namespace Brinmoor
