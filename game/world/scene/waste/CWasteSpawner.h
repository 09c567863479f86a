/// The waste spawner. The main spawner, in the base scene, gives new waste to the spawn areas when the player switches
/// to the city or the map, at most every 25 to 44 seconds, and keeps the pools of objects; a scene spawner in the city
/// and in each continent's scene puts its area's objects on free positions of its scene as the place is entered, and
/// takes them back as they are collected.
#pragma once

#include "engine/base/CEvent.h"
#include "engine/core/CSimplePool.h"
#include "game/core/base/EGameMode.h"
#include "game/world/scene/waste/CWasteDumpPositions.h"
#include "game/world/scene/waste/CWasteObjects.h"
#include "game/world/scene/waste/CWasteSpawnData.h"
#include "platform/scene/Container.h"
#include "platform/scene/Node.h"

#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace OrvelEngine {
class CMenuBase;
}

namespace ServerData {
class ITimeProvider;
}

namespace Brinmoor {

class CGameModeManager;
class CMenuManagerGlobal;
class CPlayerDataCityManager;
class CPlayerDataContractsManager;
class CPlayerDataRefreshUserManager;
class CWasteSpawnerControllerSceneBase;

/// The scene spawners that have registered with the main spawner, in registration order. The scenes that hold them
/// stay loaded once loaded; one that went all the same (a test's scene) leaves a dead entry, dropped at the next
/// registration.
class CSceneSpawnControllersHelper {
public:
    CSceneSpawnControllersHelper() { spawners.reserve(2); }
    /// Once per spawner: a second registration keeps its first place.
    void Register(CWasteSpawnerControllerSceneBase& scene);
    /// The live spawners, in registration order.
    std::vector<CWasteSpawnerControllerSceneBase*> All() const;
    /// The first live spawner of the mode and the continent (`None` for the city's), or null.
    CWasteSpawnerControllerSceneBase* Find(EGameMode mode, ServerData::EContinent continent) const;

private:
    std::vector<Platform::Ref<CWasteSpawnerControllerSceneBase>> spawners;
};

/// A standing object, or an area's assigned one that stands nowhere yet (`WasteObject` null).
struct SActiveWasteObject {
    EGameMode GameMode = EGameMode::None;
    ServerData::EContinent Continent = ServerData::EContinent::None;
    CWasteObjectBase* WasteObject = nullptr;
};

class CWasteSpawnerControllerMain final : public Platform::Component,
                                          public Platform::IInitializable,
                                          public Platform::IDisposable {
public:
    static constexpr float WasteObjectScaleMultiplierCity = 1.5f;
    static constexpr float WasteObjectScaleMultiplierWorld = 7.0f;
    static constexpr int DumpPoolSize = 8;
    static constexpr int ContainerPoolSize = 5;
    static constexpr int WasteDumpsGeneratedFirstTime = 4;

    CWasteSpawnerControllerMain();
    ~CWasteSpawnerControllerMain() override;

    void Construct(CGameModeManager& modes, CPlayerDataWasteContainersManager& containers,
                   CPlayerDataWasteDumpsManager& wasteDumps, CPlayerDataProgressManager& progress,
                   CPlayerDataRefreshUserManager& refresh, CMenuManagerGlobal* menus,
                   const ServerData::ITimeProvider* time);
    void Initialize() override;
    void Dispose() override;

    /// The area of the scene spawner's continent, which the spawner keeps.
    std::shared_ptr<CWasteSpawnData> RegisterSceneController(CWasteSpawnerControllerSceneBase& scene);
    /// The assigned dumps (or containers) of the first scene spawner of the mode and, unless `None`, the continent.
    int GetObjects(EGameMode mode, ServerData::EContinent continent, bool wasteDumps) const;
    /// Where the go-to finds waste: a standing object first, on the preferred continent if there is one there.
    bool TryGetActiveWasteObjectPosition(bool wasteDump, bool world, SActiveWasteObject& result,
                                         ServerData::EContinent preferredContinent) const;
    std::vector<CWasteObjectBase*> GetActiveObjects(EGameMode mode) const;
    /// The first scene spawner that holds the object collects it.
    void OnWasteCollect(CWasteObjectBase& object);
    void OnFirstNameTagClick(CWasteObjectBase& object) { ProcessClick(object); }
    void OnWasteObjectClick(CWasteObjectBase& object) { ProcessClick(object); }
    /// The container's reward menu, unless the menu shows one already. The container stays standing until the menu
    /// has claimed or discarded it: a menu closed before then leaves it for another try. False when the menu is busy or
    /// refuses it; the container is then free again and keeps its tag.
    bool OpenContainerMenu(CWasteContainerObject& container);

    CWasteDumpObject& GetWasteDumpObject();
    CWasteContainerObject& GetWasteContainerObject();
    void ReturnToPool(CWasteObjectBase& object);

    /// A switch to a mode: new waste if the pause is over, placed in the scene entered.
    void OnGameModeChange(EGameMode mode);
    /// A new day: everything goes, and the active mode is entered afresh.
    void ResetAllObjects();

    CWasteAssignment& Assignment() { return *assignment; }
    CPlayerDataWasteDumpsManager& DumpsManager() const { return *wasteDumpsManager; }

    OrvelEngine::CEvent<> OnDailyReset;
    OrvelEngine::CEvent<CWasteObjectBase&> OnWasteDumpClicked;
    OrvelEngine::CEvent<EGameMode, const std::vector<CWasteObjectBase*>&> OnObjectsGenerated;

    Platform::Ref<CWasteDumpObject> dumpTemplate;
    Platform::Ref<CWasteContainerObject> containerTemplate;

private:
    void InitPools();
    void InitMissingObjectsToSpawn();
    void RegisterEvents();
    void UnregisterEvents();
    void OnLevelUp(int level);
    void TrySpawnObjects(EGameMode mode);
    void NotifySpawnedObjects(EGameMode mode);
    void ProcessClick(CWasteObjectBase& object);
    void OnMenuCloseStart(OrvelEngine::CMenuBase& menu);
    /// The container whose menu closes: collected once its reward was claimed or discarded, else tagged again.
    void OnContainerMenuClosed();
    ServerData::EContinent CurrentContinent() const;

    COMPONENT(CWasteSpawnerControllerMain, Platform::Component, dumpTemplate, containerTemplate)

    CGameModeManager* gameModeManager = nullptr;
    CPlayerDataWasteContainersManager* containersManager = nullptr;
    CPlayerDataWasteDumpsManager* wasteDumpsManager = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CPlayerDataRefreshUserManager* refreshManager = nullptr;
    CMenuManagerGlobal* menuManagerGlobal = nullptr;
    const ServerData::ITimeProvider* serverTime = nullptr;
    std::unique_ptr<CWasteAssignment> assignment;
    CSceneSpawnControllersHelper sceneSpawners;
    std::vector<CWasteObjectBase*> generatedObjects;
    std::unique_ptr<OrvelEngine::CSimplePool<CWasteDumpObject>> dumpPool;
    std::unique_ptr<OrvelEngine::CSimplePool<CWasteContainerObject>> containerPool;
    /// The container whose menu was asked for, and how many containers the day had used by then.
    Platform::OptionalRef<CWasteContainerObject> processedContainer;
    int processedContainerIndex = 0;
    bool eventsRegistered = false;
};

/// The waste of one scene: the city's, or a continent's.
class CWasteSpawnerControllerSceneBase : public Platform::Component, public Platform::IDisposable {
public:
    void Construct(CWasteSpawnerControllerMain& main) { mainSpawnController = &main; }
    /// Registers with the main spawner, once. Its listening ends with it, as a dead owner's listener is never called.
    virtual void Init();
    /// Each free position goes to the available list if it may be used now, else to the waiting one.
    void AddPositions(std::span<CWasteDumpPositionData* const> positions);
    virtual bool IsPositionAvailable(const CWasteDumpPositionData& position) const = 0;

    /// Places the area's objects that stand nowhere yet.
    void TrySpawnObjects();
    /// False when the object does not stand here.
    bool TryCollectWaste(CWasteObjectBase& object, CPlayerDataWasteDumpsManager& dumpsManager);
    /// The first standing dump (or container), or null.
    CWasteObjectBase* GetActiveWasteObject(bool wasteDump) const;
    std::vector<CWasteObjectBase*> GetActiveWasteObjects() const;
    int GetObjects(bool wasteDumps) const;
    /// Every standing object back to the pools, the last first.
    void ClearActiveObjects();
    /// The scene goes: its objects go back to the pools and count as placed nowhere.
    void Dispose() override;

    EGameMode GameMode() const { return gameMode; }
    ServerData::EContinent Continent() const { return continent; }
    float SpawnObjectMultiplier() const;
    const std::shared_ptr<CWasteSpawnData>& Area() const { return area; }

protected:
    DERIVED_FIELDS(CWasteSpawnerControllerSceneBase, Platform::Component, gameMode, continent)

    EGameMode gameMode = EGameMode::City;
    ServerData::EContinent continent = ServerData::EContinent::None;

private:
    /// Null, logged when the scene holds no waste, when no position is free.
    CWasteDumpPositionData* GetRandomPos(bool forContainer);
    void SpawnWasteObject(CWasteObjectBase& object, CWasteDumpPositionData& position);

    CWasteSpawnerControllerMain* mainSpawnController = nullptr;
    std::shared_ptr<CWasteSpawnData> area;
    /// The markers may lie in other scenes than this one (a continent's lie in its regions'), which may go first.
    std::vector<Platform::Ref<CWasteDumpPositionData>> available;
    std::vector<Platform::Ref<CWasteDumpPositionData>> unavailable;
    std::vector<std::pair<CWasteObjectBase*, Platform::Ref<CWasteDumpPositionData>>> activeSpawns;
    /// Collected and still swelling away under this scene's node.
    std::vector<CWasteObjectBase*> collecting;
};

class CWasteSpawnerControllerSceneCity final : public CWasteSpawnerControllerSceneBase {
public:
    void Construct(CPlayerDataCityManager& city) { cityManager = &city; }
    bool IsPositionAvailable(const CWasteDumpPositionData& position) const override;

    /// The city's markers, which its controller hands over as it starts.
    Platform::OptionalRef<CWasteDumpPositionsManagerCity> positionsManager;

private:
    COMPONENT(CWasteSpawnerControllerSceneCity, CWasteSpawnerControllerSceneBase, positionsManager)

    CPlayerDataCityManager* cityManager = nullptr;
};

class CWasteSpawnerControllerSceneWorld final : public CWasteSpawnerControllerSceneBase {
public:
    void Construct(CPlayerDataContractsManager& contracts) { contractsManager = &contracts; }
    bool IsPositionAvailable(const CWasteDumpPositionData& position) const override;

private:
    COMPONENT(CWasteSpawnerControllerSceneWorld, CWasteSpawnerControllerSceneBase)

    CPlayerDataContractsManager* contractsManager = nullptr;
};

}  // namespace Brinmoor
