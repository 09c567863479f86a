/// What the game modes and the menus need of the scene manager, the loading screen and the back key's controller.
/// Those stand above the menus (they open the start-up dialogs), so they implement these interfaces and the base
/// installer binds them under them.
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/camera/ICameraPeers.h"
#include "game/core/resources/CResourceIds.h"
#include "platform/base/Callback.h"
#include "serverdata/config/ids/City.h"
#include "serverdata/config/ids/LiveEvents.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Vehicles.h"

#include <memory>
#include <vector>

namespace Brinmoor {

/// The loading screen's record of one load; only passed through here.
class CLoadingProgressData;

/// Loads the scene set of each mode. A load returns its progress at once and runs over the following frames.
class ISceneLoader {
public:
    using LoadingProgress = std::shared_ptr<CLoadingProgressData>;

    virtual LoadingProgress LoadCity(int playerLevel, std::vector<ServerData::ELiveEvent> requiredLiveEvents,
                                     std::vector<ServerData::EVehicleId> vehiclesToLoad,
                                     std::vector<ServerData::ECityBuildingId> buildingsToLoad) = 0;
    virtual LoadingProgress LoadContinent(ServerData::EContinent continent, int playerLevel,
                                          std::vector<ServerData::ELiveEvent> requiredLiveEvents,
                                          std::vector<ServerData::EVehicleId> vehiclesToLoad,
                                          std::vector<ServerData::ECityBuildingId> buildingsToLoad) = 0;
    virtual LoadingProgress LoadCrateOpening(int playerLevel, std::vector<ServerData::ELiveEvent> requiredLiveEvents,
                                             std::vector<ServerData::EVehicleId> additionalVehiclesToLoad,
                                             std::vector<ServerData::ECityBuildingId> additionalBuildingsToLoad) = 0;
    virtual LoadingProgress LoadVehicleLive(ServerData::ETransportType vehicleType) = 0;
    virtual LoadingProgress LoadBuildingLive() = 0;
    virtual std::vector<ServerData::ELiveEvent>
    GetLiveEventsNeededForPlayer(const std::vector<ServerData::EVehicleId>& allVehicles,
                                 const std::vector<ServerData::ECityBuildingId>& allBuildings,
                                 ServerData::ELiveEvent currentActiveEvent) = 0;
    /// The mode of the scene's configuration; `None` for a scene without one, which is logged.
    virtual EGameMode GetSceneGameMode(ESceneId sceneId) const = 0;

    virtual OrvelEngine::CEvent<ESceneId>& OnSceneUnloadStart() = 0;
    virtual OrvelEngine::CEvent<EGameMode>& OnLoadingStart() = 0;
    virtual OrvelEngine::CEvent<EGameMode, ServerData::EContinent>& OnLoadingDone() = 0;
    /// The soft restart begins.
    virtual OrvelEngine::CEvent<>& OnLoadConnectionScreen() = 0;

protected:
    ~ISceneLoader() = default;
};

/// The screen that covers every load, as the modes drive it; the camera's view of it is its base.
class ILoadingScreen : public ILoadingScreenState {
public:
    /// Ignored, and `onComplete` never called, while the screen is fading or showing a load.
    virtual void ShowLoadingScreen(Platform::Action onComplete) = 0;
    virtual void SetData(std::shared_ptr<CLoadingProgressData> data) = 0;
    /// Runs once the load is done and the screen starts to fade out; at once when the screen is not showing.
    virtual void AddActionToOneTimeExecuteOnLoadingDone(Platform::Action action) = 0;
};

/// Takes the back key; true when it was used.
class IEscapeHandler {
public:
    virtual bool ProcessEscape() = 0;

protected:
    ~IEscapeHandler() = default;
};

/// The back key's controller: the handler activated last is asked first, after the global menu manager.
class IEscapeHandlers {
public:
    virtual void SetActiveEscapeHandler(IEscapeHandler& handler) = 0;
    virtual void RemoveHandler(IEscapeHandler& handler) = 0;

protected:
    ~IEscapeHandlers() = default;
};

}  // namespace Brinmoor
