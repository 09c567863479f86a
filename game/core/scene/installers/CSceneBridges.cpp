#include "game/core/scene/installers/CSceneBridges.h"

#include "engine/core/CTimer.h"
#include "game/core/resources/CResourceManagers.h"
#include "game/core/scene/CSceneManager.h"
#include "game/core/scene/CUiLoadingScreen.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;

DEFINE_COMPONENT(CPlayerDataTimer)

ISceneLoader::LoadingProgress CSceneLoaderBridge::LoadCity(int playerLevel, std::vector<ELiveEvent> requiredLiveEvents,
                                                           std::vector<EVehicleId> vehiclesToLoad,
                                                           std::vector<ECityBuildingId> buildingsToLoad) {
    return scenes.LoadCity(playerLevel, std::move(requiredLiveEvents), std::move(vehiclesToLoad),
                           std::move(buildingsToLoad));
}

ISceneLoader::LoadingProgress CSceneLoaderBridge::LoadContinent(EContinent continent, int playerLevel,
                                                                std::vector<ELiveEvent> requiredLiveEvents,
                                                                std::vector<EVehicleId> vehiclesToLoad,
                                                                std::vector<ECityBuildingId> buildingsToLoad) {
    return scenes.LoadContinent(continent, playerLevel, std::move(requiredLiveEvents), std::move(vehiclesToLoad),
                                std::move(buildingsToLoad));
}

ISceneLoader::LoadingProgress
CSceneLoaderBridge::LoadCrateOpening(int playerLevel, std::vector<ELiveEvent> requiredLiveEvents,
                                     std::vector<EVehicleId> additionalVehiclesToLoad,
                                     std::vector<ECityBuildingId> additionalBuildingsToLoad) {
    return scenes.LoadCrateOpening(playerLevel, std::move(requiredLiveEvents), std::move(additionalVehiclesToLoad),
                                   std::move(additionalBuildingsToLoad));
}

ISceneLoader::LoadingProgress CSceneLoaderBridge::LoadVehicleLive(ETransportType vehicleType) {
    return scenes.LoadVehicleLive(vehicleType);
}

ISceneLoader::LoadingProgress CSceneLoaderBridge::LoadBuildingLive() {
    return scenes.LoadBuildingLive();
}

std::vector<ELiveEvent>
CSceneLoaderBridge::GetLiveEventsNeededForPlayer(const std::vector<EVehicleId>& allVehicles,
                                                 const std::vector<ECityBuildingId>& allBuildings,
                                                 ELiveEvent currentActiveEvent) {
    return scenes.GetLiveEventsNeededForPlayer(allVehicles, allBuildings, currentActiveEvent);
}

EGameMode CSceneLoaderBridge::GetSceneGameMode(ESceneId sceneId) const {
    const std::shared_ptr<CConfigScene> config = scenes.GetSceneConfig(sceneId);
    return config ? config->GameMode() : EGameMode::None;
}

OrvelEngine::CEvent<ESceneId>& CSceneLoaderBridge::OnSceneUnloadStart() {
    return scenes.OnSceneUnloadStart;
}

OrvelEngine::CEvent<EGameMode>& CSceneLoaderBridge::OnLoadingStart() {
    return scenes.OnLoadingStart;
}

OrvelEngine::CEvent<EGameMode, EContinent>& CSceneLoaderBridge::OnLoadingDone() {
    return scenes.OnLoadingDone;
}

OrvelEngine::CEvent<>& CSceneLoaderBridge::OnLoadConnectionScreen() {
    return scenes.OnLoadConnectionScreen;
}

void CLoadingScreenBridge::ShowLoadingScreen(Action onComplete) {
    screen.ShowLoadingScreen(std::move(onComplete));
}

void CLoadingScreenBridge::SetData(std::shared_ptr<CLoadingProgressData> data) {
    screen.SetData(std::move(data));
}

void CLoadingScreenBridge::AddActionToOneTimeExecuteOnLoadingDone(Action action) {
    screen.AddActionToOneTimeExecuteOnLoadingDone(std::move(action));
}

bool CLoadingScreenBridge::IsLoadingScreenShown() const {
    return screen.IsActive();
}

OrvelEngine::CEvent<>& CLoadingScreenBridge::LoadingStarted() {
    return screen.OnLoadingStart;
}

OrvelEngine::CEvent<>& CLoadingScreenBridge::LoadingDoneBeforeAnimation() {
    return screen.OnLoadingDoneBeforeAnimation;
}

OrvelEngine::CEvent<>& CLoadingScreenBridge::LoadingDone() {
    return screen.OnLoadingDone;
}

OrvelEngine::CTimer* CPlayerDataTimer::Timer() const {
    return Owner().Get<OrvelEngine::CTimer>();
}

void CPlayerDataTimer::CPlain::AddTimer(Action action, float delaySeconds, bool useTimeScale) {
    if (OrvelEngine::CTimer* const running = timer ? timer->Timer() : nullptr)
        running->AddTimer(std::move(action), delaySeconds, useTimeScale);
}

float CPlayerDataTimer::CPlain::Now() const {
    return float(Stage::Current().Times().now);
}

Guid CPlayerDataTimer::CStoppable::AddTimer(Action action, float delaySeconds, bool useTimescale) {
    OrvelEngine::CTimer* const running = timer ? timer->Timer() : nullptr;
    return running ? running->AddTimer(std::move(action), delaySeconds, useTimescale) : Guid();
}

void CPlayerDataTimer::CStoppable::StopTimer(std::optional<Guid> id) {
    if (OrvelEngine::CTimer* const running = timer ? timer->Timer() : nullptr)
        running->StopTimer(id);
}

}  // namespace Brinmoor
