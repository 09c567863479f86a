/// Knows which game mode is active, switches between modes behind the loading screen, and hands signals to the active
/// mode. Each mode's controller lives in the mode's scene and registers here while that scene is loaded.
///
///     modes.LoadGameMode(EGameMode::City, nullptr);
///     modes.OnGameModeChange.AddListener(this, &CTrafficManager::OnModeChanged);
///
/// A switch requested while another is under way is dropped: the loading screen refuses it.
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/camera/ICameraPeers.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeSignals.h"
#include "platform/base/OrderedMap.h"
#include "platform/scene/Container.h"

#include <memory>

namespace OrvelEngine {
class CAssetsPool;
}

namespace Brinmoor {

class CGameModeControllerBase;
class CPlayerDataCityManager;
class CPlayerDataLiveEventsManager;
class CPlayerDataProgressManager;
class CPlayerDataVehiclesManager;
class ILoadingScreen;
class ISceneLoader;

class CGameModeManager : public Platform::Component,
                         public Platform::IInitializable,
                         public Platform::IDisposable,
                         public IGameModeState {
public:
    static constexpr int InitGameModesCount = 10;

    /// The last request that reached the scene manager.
    struct CLoadingRequestData {
        EGameMode GameMode = EGameMode::None;
        std::shared_ptr<CGameModeDataBase> GameModeData;
    };

    void Construct(CPlayerDataProgressManager& progress, OrvelEngine::CAssetsPool& assets,
                   CPlayerDataVehiclesManager& vehicles, CPlayerDataCityManager& city,
                   CPlayerDataLiveEventsManager& liveEvents, ISceneLoader& scenes, ILoadingScreen& loadingScreen);
    void Initialize() override;
    void Dispose() override;

    /// Returns at once; the switch completes over the following frames. Only `VehicleLive` needs its data.
    void LoadGameMode(EGameMode gameMode, std::shared_ptr<CGameModeDataBase> data);
    void LoadPreviousGameMode(std::shared_ptr<CGameModeDataBase> data);
    /// Dropped when the active mode has no controller.
    void InvokeSignal(const IGameModeSignal& signal);

    /// Null when no controller of the mode is registered; a controller of another class is a programming error.
    template <class T>
    T* TryGetGameModeController(EGameMode mode) const {
        CGameModeControllerBase* const found = FindController(mode);
        if (!found)
            return nullptr;
        return &dynamic_cast<T&>(*found);
    }
    CGameModeControllerBase* ActiveGameModeController() const { return FindController(activeGameMode); }

    EGameMode ActiveGameMode() const override { return activeGameMode; }
    EGameMode LastGameMode() const override { return lastGameMode; }
    /// Entered to show a contract or a material on the map, or a factory's material in the city.
    bool ActiveModeShowsATarget() const override;
    OrvelEngine::CEvent<EGameMode>& GameModeChanged() override { return OnGameModeChange; }
    const std::shared_ptr<CGameModeDataBase>& GameModeData() const { return activeGameModeData; }
    /// Stored before the load starts, so that the objects of the scenes being loaded can read it.
    const CLoadingRequestData* LoadingRequestData() const {
        return loadingRequestData ? &*loadingRequestData : nullptr;
    }

    OrvelEngine::CEvent<EGameMode> OnGameModeChange;

    // For the controllers only.
    void ConnectController(CGameModeControllerBase& controller);
    void ReleaseController(CGameModeControllerBase& controller);

private:
    CGameModeControllerBase* FindController(EGameMode mode) const;
    void StartLoading(EGameMode gameMode, std::shared_ptr<CGameModeDataBase> data);
    void OnLoadingDone(EGameMode gameMode, ServerData::EContinent continent);
    void OnSceneUnload(ESceneId sceneId);
    void OnLoadConnectionScreen();
    void OnGameModeLoaded(EGameMode mode, std::shared_ptr<CGameModeDataBase> data);

    COMPONENT(CGameModeManager, Platform::Component)

    EGameMode activeGameMode = EGameMode::None;
    EGameMode lastGameMode = EGameMode::None;
    std::shared_ptr<CGameModeDataBase> activeGameModeData;
    std::shared_ptr<CGameModeDataBase> lastGameModeData;
    /// In the order of registration.
    Platform::OrderedMap<EGameMode, Platform::Ref<CGameModeControllerBase>> gameModeControllers;
    std::optional<CLoadingRequestData> loadingRequestData;

    CPlayerDataProgressManager* playerDataProgressManager = nullptr;
    OrvelEngine::CAssetsPool* assetsPool = nullptr;
    CPlayerDataVehiclesManager* playerDataVehicles = nullptr;
    CPlayerDataCityManager* cityManager = nullptr;
    CPlayerDataLiveEventsManager* playerDataLiveEvents = nullptr;
    ISceneLoader* sceneLoader = nullptr;
    ILoadingScreen* loadingScreen = nullptr;
};

}  // namespace Brinmoor
