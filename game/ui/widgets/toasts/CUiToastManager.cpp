/*
 * Queues toasts, shows them at the active mode's spawn point and returns them to per-type pools.
 * SpawnToast takes a card from its pool and puts it in requests; ProcessRequests moves it to
 * activeToasts when there is room and nothing blocks the queue; ReleaseToast sends it back and
 * lets the next one in. Game mode and menu events hide or show the active cards and try the queue
 * again. Construct must precede Init, which uses the mode state and the container.
 */
#include "game/ui/widgets/toasts/CUiToastManager.h"

#include "game/core/base/CObjectList.h"
#include "game/core/camera/CCameraEffectController.h"
#include "game/core/camera/ICameraPeers.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/core/ui/IMenuScreens.h"
#include "game/ui/widgets/toasts/CUiToastBase.h"
#include "game/ui/widgets/toasts/CUiToastFactory.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/EventSystem.h"

#include <algorithm>

namespace Brinmoor {

DEFINE_COMPONENT(CUiToastManager)

SCENE_OBJECT(Base, CUiToastManager, IMenuManagerRegistry);

namespace {

// Ids are counted per manager, so a menu is told by the manager that holds it.
bool IsMaterialMenu(const OrvelEngine::CMenuBase& menu) {
    return dynamic_cast<const CMenuManagerWorld*>(menu.Manager()) && menu.GetMenuId() == int(EWorldMenuId::Materials);
}

bool IsFactoryMenu(const OrvelEngine::CMenuBase& menu) {
    return dynamic_cast<const CMenuManagerCity*>(menu.Manager()) && menu.GetMenuId() == int(ECityMenuId::Factories);
}

bool IsCityOrWorld(const CMenuManagerQuenta& manager) {
    return dynamic_cast<const CMenuManagerCity*>(&manager) || dynamic_cast<const CMenuManagerWorld*>(&manager);
}

}  // namespace

void CUiToastManager::Construct(IGameModeState& modes, CCameraEffectController* cameraEffects,
                                Platform::Container& container) {
    gameModeManager = &modes;
    cameraEffectController = cameraEffects;
    diContainer = &container;
}

void CUiToastManager::Init() {
    graphicRaycaster = Owner().Get<Platform::GraphicRaycaster>();
    SetRaycaster(false);
    for (const CSpawnData& row : spawnData)
        toastSpawns.emplace(row.GameMode, row.Transform);
    for (const CToastData& row : toastData) {
        CUiToastBase& original = *row.Toast;
        // The original serves only as a template and stays switched off; ResizeQueue switches each
        // copy on.
        original.Owner().SetActive(false);
        if (!toastDataQueue.CreatePool(original, row.Size))
            Platform::Log::Error("Pool with {0} toast is already created", original.Type());
    }
    toastSpawner = Owner().GetInChildren<CUiToastSpawner>(Platform::Search::IncludeInactive);
    // Started after the pools are filled, since the toasts it raises are taken from them.
    if (toastSpawner)
        toastSpawner->Init(*this);
    gameModeManager->GameModeChanged().AddListener(this, &CUiToastManager::OnGameModeChange);
}

void CUiToastManager::Dispose() {
    gameModeManager->GameModeChanged().RemoveListener(this, &CUiToastManager::OnGameModeChange);
    // A reference may have gone empty by now, so each is tested before its listeners are removed.
    for (const Platform::Ref<CMenuManagerQuenta>& manager : menuManagers)
        if (manager)
            Listen(*manager, false);
}

bool CUiToastManager::CDataQueue::CreatePool(const CUiToastBase& toastTemplate, int size) {
    // One pool per toast type: a second template of the same type changes nothing and returns
    // false.
    const auto [found, made] = pools.try_emplace(toastTemplate.Type());
    if (!made)
        return false;
    found->second.toastTemplate = &toastTemplate;
    ResizeQueue(found->second, size);
    return true;
}

// Adds count copies to those the pool already has; count is not a total.
void CUiToastManager::CDataQueue::ResizeQueue(CToastPool& pool, int count) {
    for (int i = 0; i < count; ++i) {
        CUiToastBase& copy =
            Platform::Instantiate(*pool.toastTemplate, pool.toastTemplate->Owner().Parent(), manager.diContainer);
        // Init hides the card through its canvas group, so it comes before the copy is switched
        // on.
        copy.Init(manager);
        copy.Owner().SetActive(true);
        pool.Put(copy);
    }
}

CUiToastBase* CUiToastManager::CDataQueue::Dequeue(EToastType type) {
    return TakeCopy(pools, type, [this](CToastPool& pool, int count) { ResizeQueue(pool, count); });
}

void CUiToastManager::CDataQueue::Enqueue(CUiToastBase& toast) {
    if (const auto found = pools.find(toast.Type()); found != pools.end())
        found->second.Put(toast);
}

void CUiToastManager::SpawnToast(EToastType type, std::shared_ptr<CToastDataBase> data) {
    CUiToastBase* const toast = toastDataQueue.Dequeue(type);
    if (!toast)
        return;
    // The data goes in before the card is queued, because ProcessRequests may show it within this
    // same call. A card that has to wait stays out of its pool until it is released.
    toast->UpdateData(std::move(data));
    requests.push_back(toast);
    ProcessRequests();
    SetRaycaster(true);
}

void CUiToastManager::ReleaseToast() {
    if (activeToasts.empty())
        return;
    // New toasts enter at the front, so the back holds the one shown longest.
    CUiToastBase* const toast = activeToasts.back();
    activeToasts.pop_back();
    toast->OnReleased();
    toastDataQueue.Enqueue(*toast);
    // Runs after the card has left activeToasts, so its place is free for the next request. The
    // raycaster is then switched off only if nothing took that place.
    ProcessRequests();
    if (activeToasts.empty())
        SetRaycaster(false);
}

void CUiToastManager::ProcessRequests() {
    // Shows one toast per call at most; the rest wait for the next release, menu or mode event.
    if (requests.empty() || activeToasts.size() == MaxActiveToastCount || IsQueueBlocked())
        return;
    const Platform::Node* const spawn = SpawnPointOfActiveMode();
    if (!spawn)
        return;
    CUiToastBase* const toast = requests.front();
    requests.pop_front();
    // Position comes before OnSpawned because a reused card may still stand where its last
    // slide-out left it.
    toast->SetPosition(spawn->Position());
    toast->OnSpawned();
    activeToasts.push_front(toast);
    // A toast shown from the queue takes taps as well as one spawned directly.
    SetRaycaster(true);
}

bool CUiToastManager::IsQueueBlocked() const {
    if (cameraEffectController && cameraEffectController->IsActive())
        return true;
    if (!SpawnPointOfActiveMode())
        return true;
    const EGameMode mode = gameModeManager->ActiveGameMode();
    // In World mode the world's manager blocks unless its Materials menu is active, so toasts
    // there run only over that menu. Any other registered manager blocks while it is active
    // itself.
    return std::ranges::any_of(menuManagers, [mode](const Platform::Ref<CMenuManagerQuenta>& manager) {
        if (!manager)
            return false;
        if (dynamic_cast<const CMenuManagerWorld*>(manager.Get()) && mode == EGameMode::World)
            return !manager->IsMenuActive(int(EWorldMenuId::Materials));
        return manager->IsActive();
    });
}

bool CUiToastManager::TakesTouches() const {
    return graphicRaycaster && graphicRaycaster->IsEnabled();
}

const Platform::Node* CUiToastManager::SpawnPointOfActiveMode() const {
    const auto found = toastSpawns.find(gameModeManager->ActiveGameMode());
    return found == toastSpawns.end() ? nullptr : found->second.Get();
}

void CUiToastManager::SetRaycaster(bool state) {
    if (graphicRaycaster)
        graphicRaycaster->SetEnabled(state);
}

void CUiToastManager::OnUpdate() {
    // A blocked queue stops the countdowns of the toasts on screen as well. A slide-out already
    // begun is a routine of its own and does not depend on this.
    if (activeToasts.empty() || IsQueueBlocked())
        return;
    // Walks a copy, because UpdateElement is virtual and an override that releases a toast would
    // change activeToasts during the loop.
    for (CUiToastBase* toast : std::vector(activeToasts.begin(), activeToasts.end()))
        toast->UpdateElement();
}

void CUiToastManager::OnGameModeChange(EGameMode mode) {
    if (mode == EGameMode::City || mode == EGameMode::World) {
        if (const Platform::Node* spawn = SpawnPointOfActiveMode()) {
            for (CUiToastBase* toast : activeToasts) {
                toast->SetPosition(spawn->Position());
                // Fades the card in only if the queue is not blocked in the new mode; Hide checks
                // that itself.
                toast->Hide(false);
            }
        }
    } else {
        HideAll();
    }
    ProcessRequests();
}

void CUiToastManager::ShowAll() {
    for (CUiToastBase* toast : activeToasts)
        toast->Hide(false);
}

// Hidden toasts stay in activeToasts, keep their places and pause their countdown: one hidden
// after 1.5 seconds has 2.5 left when it returns.
void CUiToastManager::HideAll() {
    for (CUiToastBase* toast : activeToasts)
        toast->Hide(true);
}

void CUiToastManager::OnMenuOpenStart(OrvelEngine::CMenuBase& menu) {
    // The Materials menu is the exception because in World mode it is the one that lets the queue
    // run.
    if (!IsMaterialMenu(menu))
        HideAll();
}

void CUiToastManager::OnLastMenuCloseEnd() {
    ShowAll();
    ProcessRequests();
}

void CUiToastManager::OnMenuClosed(OrvelEngine::CMenuBase& menu) {
    if (IsMaterialMenu(menu)) {
        // With the Materials menu gone, World mode blocks the queue again, so the toasts are
        // hidden and no request is tried.
        HideAll();
        return;
    }
    // Closing the Factories menu also releases the longest shown toast, whatever time it has left;
    // with none active, the call does nothing.
    if (IsFactoryMenu(menu))
        ReleaseToast();
    ShowAll();
    ProcessRequests();
}

void CUiToastManager::RegisterMenuManager(CMenuManagerQuenta& manager) {
    menuManagers.emplace_back(&manager);
    Listen(manager, true);
    if (auto* city = dynamic_cast<CMenuManagerCity*>(&manager))
        menuManagerCity = city;
}

void CUiToastManager::UnregisterMenuManager(CMenuManagerQuenta& manager) {
    std::erase(menuManagers, &manager);
    Listen(manager, false);
    // Cleared so that the pointer does not outlive the manager's registration.
    if (menuManagerCity == &manager)
        menuManagerCity = nullptr;
}

void CUiToastManager::Listen(CMenuManagerQuenta& manager, bool state) {
    if (state) {
        manager.OnLastMenuCloseEnd.AddListener(this, &CUiToastManager::OnLastMenuCloseEnd);
        manager.OnMenuOpenStartCallback.AddListener(this, &CUiToastManager::OnMenuOpenStart);
        // Only these managers hold the Materials and Factories menus that OnMenuClosed tests for.
        if (IsCityOrWorld(manager))
            manager.OnMenuClosedCallback.AddListener(this, &CUiToastManager::OnMenuClosed);
    } else {
        manager.OnLastMenuCloseEnd.RemoveListener(this, &CUiToastManager::OnLastMenuCloseEnd);
        manager.OnMenuOpenStartCallback.RemoveListener(this, &CUiToastManager::OnMenuOpenStart);
        manager.OnMenuClosedCallback.RemoveListener(this, &CUiToastManager::OnMenuClosed);
    }
}

}  // namespace Brinmoor
