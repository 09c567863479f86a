#include "game/core/scene/installers/CSceneBridges.h"

#include "engine/core/CTimer.h"
#include "game/core/base/CObjectList.h"
#include "game/core/resources/CResourceManagers.h"
#include "game/core/scene/CSceneManager.h"
#include "game/core/scene/CUiLoadingScreen.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;

DEFINE_COMPONENT(CPlayerDataTimer)

SCENE_OBJECT(Base, CPlayerDataTimer);

CSceneLoaderBridge::CSceneLoaderBridge(CSceneManager& manager) : scenes(manager) {}

void CEscapeHandlersBridge::SetActiveEscapeHandler(IEscapeHandler& handler) {
    std::unique_ptr<CStandIn>& standIn = standIns[&handler];
    if (!standIn)
        standIn = std::make_unique<CStandIn>(handler, dynamic_cast<CMenuManagerGlobal*>(&handler) != nullptr);
    if (controller)
        controller->SetActiveEscapeHandler(*standIn);
}

void CEscapeHandlersBridge::RemoveHandler(IEscapeHandler& handler) {
    const auto found = standIns.find(&handler);
    if (found == standIns.end())
        return;
    if (controller)
        controller->RemoveHandler(*found->second);
    standIns.erase(found);
}

// When the scene manager is gone, nothing is loaded and the result is null, so callers must test
// it. The same holds for the other Load methods below.
ISceneLoader::LoadingProgress CSceneLoaderBridge::LoadCity(int playerLevel, std::vector<ELiveEvent> requiredLiveEvents,
                                                           std::vector<EVehicleId> vehiclesToLoad,
                                                           std::vector<ECityBuildingId> buildingsToLoad) {
    if (!scenes)
        return nullptr;
    return scenes->LoadCity(playerLevel, std::move(requiredLiveEvents), std::move(vehiclesToLoad),
                            std::move(buildingsToLoad));
}

ISceneLoader::LoadingProgress CSceneLoaderBridge::LoadContinent(EContinent continent, int playerLevel,
                                                                std::vector<ELiveEvent> requiredLiveEvents,
                                                                std::vector<EVehicleId> vehiclesToLoad,
                                                                std::vector<ECityBuildingId> buildingsToLoad) {
    if (!scenes)
        return nullptr;
    return scenes->LoadContinent(continent, playerLevel, std::move(requiredLiveEvents), std::move(vehiclesToLoad),
                                 std::move(buildingsToLoad));
}

ISceneLoader::LoadingProgress
CSceneLoaderBridge::LoadCrateOpening(int playerLevel, std::vector<ELiveEvent> requiredLiveEvents,
                                     std::vector<EVehicleId> additionalVehiclesToLoad,
                                     std::vector<ECityBuildingId> additionalBuildingsToLoad) {
    if (!scenes)
        return nullptr;
    return scenes->LoadCrateOpening(playerLevel, std::move(requiredLiveEvents), std::move(additionalVehiclesToLoad),
                                    std::move(additionalBuildingsToLoad));
}

ISceneLoader::LoadingProgress CSceneLoaderBridge::LoadVehicleLive(ETransportType vehicleType) {
    if (!scenes)
        return nullptr;
    return scenes->LoadVehicleLive(vehicleType);
}

ISceneLoader::LoadingProgress CSceneLoaderBridge::LoadBuildingLive() {
    if (!scenes)
        return nullptr;
    return scenes->LoadBuildingLive();
}

std::vector<ELiveEvent>
CSceneLoaderBridge::GetLiveEventsNeededForPlayer(const std::vector<EVehicleId>& allVehicles,
                                                 const std::vector<ECityBuildingId>& allBuildings,
                                                 ELiveEvent currentActiveEvent) {
    if (!scenes)
        return {};
    return scenes->GetLiveEventsNeededForPlayer(allVehicles, allBuildings, currentActiveEvent);
}

// None comes back in three cases: the manager is gone, the scene has no config, or the config
// itself says None.
EGameMode CSceneLoaderBridge::GetSceneGameMode(ESceneId sceneId) const {
    const std::shared_ptr<CConfigScene> config = scenes ? scenes->GetSceneConfig(sceneId) : nullptr;
    return config ? config->GameMode() : EGameMode::None;
}

// Both operands are lvalues of one type, so the result is the event itself and not a copy.
// Handlers added to the manager's event are not on the spare one. The other event accessors of
// both bridges work alike.
OrvelEngine::CEvent<ESceneId>& CSceneLoaderBridge::OnSceneUnloadStart() {
    return scenes ? scenes->OnSceneUnloadStart : sceneUnloadStartAfterwards;
}

OrvelEngine::CEvent<ESceneId>& CSceneLoaderBridge::SceneActivated() {
    return scenes ? scenes->OnSceneActivated : sceneActivatedAfterwards;
}

OrvelEngine::CEvent<EGameMode>& CSceneLoaderBridge::OnLoadingStart() {
    return scenes ? scenes->OnLoadingStart : loadingStartAfterwards;
}

OrvelEngine::CEvent<EGameMode, EContinent>& CSceneLoaderBridge::OnLoadingDone() {
    return scenes ? scenes->OnLoadingDone : loadingDoneAfterwards;
}

OrvelEngine::CEvent<>& CSceneLoaderBridge::OnLoadConnectionScreen() {
    return scenes ? scenes->OnLoadConnectionScreen : loadConnectionScreenAfterwards;
}

CLoadingScreenBridge::CLoadingScreenBridge(CUiLoadingScreen& loadingScreen) : screen(loadingScreen) {}

// Without the screen, onComplete is dropped and not called, as is the action given to
// AddActionToOneTimeExecuteOnLoadingDone.
void CLoadingScreenBridge::ShowLoadingScreen(Action onComplete) {
    if (screen)
        screen->ShowLoadingScreen(std::move(onComplete));
}

void CLoadingScreenBridge::SetData(std::shared_ptr<CLoadingProgressData> data) {
    if (screen)
        screen->SetData(std::move(data));
}

void CLoadingScreenBridge::AddActionToOneTimeExecuteOnLoadingDone(Action action) {
    if (screen)
        screen->AddActionToOneTimeExecuteOnLoadingDone(std::move(action));
}

bool CLoadingScreenBridge::IsLoadingScreenShown() const {
    return screen && screen->IsActive();
}

OrvelEngine::CEvent<>& CLoadingScreenBridge::LoadingStarted() {
    return screen ? screen->OnLoadingStart : loadingStartedAfterwards;
}

OrvelEngine::CEvent<>& CLoadingScreenBridge::LoadingDoneBeforeAnimation() {
    return screen ? screen->OnLoadingDoneBeforeAnimation : loadingDoneBeforeAnimationAfterwards;
}

OrvelEngine::CEvent<>& CLoadingScreenBridge::LoadingDone() {
    return screen ? screen->OnLoadingDone : loadingDoneAfterwards;
}

// Looked up anew at each call. The wrappers below treat a null result like a CPlayerDataTimer that
// is gone.
OrvelEngine::CTimer* CPlayerDataTimer::Timer() const {
    return Owner().Get<OrvelEngine::CTimer>();
}

void CPlayerDataTimer::CPlain::AddTimer(Action action, float delaySeconds, bool useTimeScale) {
    if (OrvelEngine::CTimer* const running = timer ? timer->Timer() : nullptr)
        running->AddTimer(std::move(action), delaySeconds, useTimeScale);
}

// Reads the stage's clock and not the timer, so it still answers when the timer is gone.
float CPlayerDataTimer::CPlain::Now() const {
    return float(Stage::Current().Times().now);
}

// A default Guid tells the caller that nothing was scheduled and the action will not run.
// CPlain::AddTimer drops its action in the same case, but without a sign.
Guid CPlayerDataTimer::CStoppable::AddTimer(Action action, float delaySeconds, bool useTimescale) {
    OrvelEngine::CTimer* const running = timer ? timer->Timer() : nullptr;
    return running ? running->AddTimer(std::move(action), delaySeconds, useTimescale) : Guid();
}

void CPlayerDataTimer::CStoppable::StopTimer(std::optional<Guid> id) {
    if (OrvelEngine::CTimer* const running = timer ? timer->Timer() : nullptr)
        running->StopTimer(id);
}

}  // namespace Brinmoor
