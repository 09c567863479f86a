/// The road editor: it lays the player's roads as the city loads, runs a road edit while the build-road menu is open,
/// keeps the edit's changes as a net set of created and removed cells, and picks each piece's kind from its
/// neighbours: ends, straights, turns, T-junctions and crossings, with zebra crossings beside junctions and a drain on
/// a fixed share of the other straights.
#pragma once

#include "engine/base/CEvent.h"
#include "game/city/scene/CCityTypes.h"
#include "game/city/scene/roads/CCityRoad.h"
#include "game/core/camera/CInputLock.h"
#include "platform/base/Callback.h"
#include "platform/base/Math.h"
#include "platform/base/OrderedMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

#include <array>
#include <optional>
#include <string>
#include <unordered_map>

namespace Brinmoor {

ENUM(ERoadBuilderState, None = 0, Building = 1, Destroying = 2);

class CCameraController;
class CCityCollisionDetection;
class CCityGrid;
class CCityRoadManager;
class CCityBuildingManager;
class CInputController;
class CMovement;
class CPlayerDataCityManager;
class CPoolHolderCity;
class CRoadBuilderStrategy;
class CRoadBuilderTutorial;
class CRoadBuilderUndo;
class CUiNameTagManagerCity;
class IHyperloopNameTag;

class CRoadBuilder : public Platform::Component {
public:
    /// The neighbour flag's parts: `Base` is always set, each side adds its bit.
    static constexpr uint8_t None = 0;
    static constexpr uint8_t Base = 1;
    static constexpr uint8_t Up = 3;
    static constexpr uint8_t Down = 5;
    static constexpr uint8_t Left = 9;
    static constexpr uint8_t Right = 17;

    static constexpr int BufferSize = 100;
    static constexpr int MaxSamples = 5;
    static constexpr float TouchThreshold = 0.3f;
    static constexpr float StraightDrainChance = 0.15f;
    static constexpr float HighwayUpdateDelay = 1.0f;

    /// +x, -x, +z, -z, and the flag of a road on each.
    static constexpr std::array<Platform::Int3, 4> directions{{{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}};
    static constexpr std::array<uint8_t, 4> flags{Right, Left, Up, Down};
    /// The kinds that turn the straights beside them into crossings, in the order they do it.
    static constexpr std::array<ERoadType, 2> zebraRoads{ERoadType::TShape, ERoadType::XShape};

    CRoadBuilder();

    /// The input, the camera and the tags are there in the game; without them an edit runs only from code.
    void Construct(CCityRoadManager& pRoadManager, CCityGrid& pCityGrid, CPlayerDataCityManager& pCityManager,
                   CPoolHolderCity* pPools, CInputController* pInputController, CCameraController* pCameraController,
                   CMovement* pMovement, CCityCollisionDetection* pCollisionDetection,
                   CUiNameTagManagerCity* pNameTagManager, CCityBuildingManager* pBuildingManager = nullptr,
                   IHyperloopNameTag* pHyperloop = nullptr);

    void Init();
    void Dispose();
    /// Lays the player data's roads, once the city's pools are ready and before the buildings.
    Platform::Routine BuildRoadsServer();
    void EnableBuilder();
    void SetBuilderState(ERoadBuilderState state);
    void DisableBuilder();
    void DisableBuilderLate();
    /// Sends the edit's net change, if it has one, in one request.
    void OnAcceptButtonClick();
    /// Puts the roads back as they were when the edit began; sends nothing.
    void OnCancelButtonClick();
    /// The road tutorial, once the build-road menu has opened.
    void StartTutorial(Platform::Action onComplete);
    void GetUpdatedRoads(std::string& created, std::string& removed);
    /// "x;z;x;z..." of the cells, in the set's order.
    std::string ConvertSetToString(const Platform::OrderedSet<Platform::Int3, SCellHash>& set);

    /// Lays (`state`) or clears a road, when the grid allows it, and marks it and the roads near it for the next
    /// update. With `cache` the edit's net change records it, with `record` the undo's current step.
    void SetDirtyRoad(Platform::Int3 cell, bool state, bool cache, bool record) {
        SetDirtyRoadInternal(cell, state, cache, record);
    }
    /// Picks the pieces of every marked cell again, then the crossings, and says so.
    void UpdateDirtyRoads() { UpdateDirtyRoadsInternal(); }
    /// The piece that the neighbours, as they stand or are marked, ask for on the cell.
    SRoadData GetRoadConfiguration(Platform::Int3 cell) const;
    /// Runs the realtime highway search when it is forced, or due and a second has passed since the last one.
    void UpdateHighwayConnection(bool force);
    /// The erase stroke's walk from `source` towards `target`, at most `MaxSamples` cells.
    void SampleGrid(Platform::Int3 source, Platform::Int3 target);

    /// The cell of a point on the ground.
    static Platform::Int3 ToCell(Platform::Vec3 point);

    bool IsActive() const { return state != ERoadBuilderState::None; }
    bool IsLoaded() const { return isLoaded; }
    ERoadBuilderState State() const { return state; }
    const Platform::OrderedSet<Platform::Int3, SCellHash>& CreatedRoads() const { return createdRoads; }
    const Platform::OrderedSet<Platform::Int3, SCellHash>& RemovedRoads() const { return removedRoads; }
    /// Forgets the edit's net change, once nothing of it is left to send.
    void ClearNetChange();
    CCityGrid& Grid() const { return *cityGrid; }
    /// The drawing gesture, the undo and the road tutorial beside the builder; null where the object lacks them.
    CRoadBuilderStrategy* Strategy() const { return strategy.Get(); }
    CRoadBuilderUndo* Undo() const { return undo.Get(); }
    CRoadBuilderTutorial* Tutorial() const { return tutorial.Get(); }
    /// Whether a building's collider lies under the pointer, asked once a frame.
    bool IsBuildingCollision();
    OrvelEngine::CEvent<> OnRoadsChange;

private:
    void OnUpdate() override;
    void OnDestroy() override;

    void SetDirtyRoadInternal(Platform::Int3 cell, bool state, bool cache, bool record);
    void ProcessNeighbourRoads(Platform::Int3 cell, int depth);
    void CacheRoad(Platform::Int3 cell, bool state);
    void UpdateDirtyRoadsInternal();
    uint8_t GetRoadFlag(Platform::Int3 cell) const;
    SRoadData UpdateRoadConfiguration(Platform::Int3 cell, SRoadData data) const;
    void SetZebraRoads();
    /// Puts a piece of the kind on the record's cell in place of what the manager has there.
    void ExchangeRoad(CCityRoad& piece, ERoadType type);
    void ProcessStaticRoads();
    CCityRoad* GetRoadFromPool(ERoadType type);
    void ReturnToPool(CCityRoad& piece);
    void UpdateServerRoads();
    void UpdateBuilder();
    void UpdateMovement(Platform::Int3 cell);
    void DisableMovement(Platform::Int3 cell);
    void EnableMovement();
    void ShowNameTags(bool state);

    COMPONENT(CRoadBuilder, Platform::Component)

    Platform::OrderedSet<Platform::Int3, SCellHash> createdRoads;
    Platform::OrderedSet<Platform::Int3, SCellHash> removedRoads;
    Platform::OrderedMap<Platform::Int3, bool, SCellHash> dirtyRoads;
    std::unordered_map<uint8_t, SRoadData> roadData;

    CCityRoadManager* roadManager = nullptr;
    CCityGrid* cityGrid = nullptr;
    CPlayerDataCityManager* cityManager = nullptr;
    CPoolHolderCity* pools = nullptr;
    CInputController* inputController = nullptr;
    CCameraController* cameraController = nullptr;
    CMovement* movement = nullptr;
    CCityCollisionDetection* cityCollisionDetection = nullptr;
    CUiNameTagManagerCity* cityNameTagManager = nullptr;
    CCityBuildingManager* buildingManager = nullptr;
    IHyperloopNameTag* hyperloopNameTag = nullptr;
    Platform::Ref<CRoadBuilderStrategy> strategy;
    Platform::Ref<CRoadBuilderUndo> undo;
    Platform::Ref<CRoadBuilderTutorial> tutorial;

    std::string stringBuilder;
    CInputLock inputLock{"RoadBuilder"};
    float time = 0;
    bool updateHighway = false;
    bool isMoving = true;
    float touchTime = -1000;
    std::optional<Platform::Vec3> lastTouchPosition;
    ERoadBuilderState state = ERoadBuilderState::None;
    bool isLoaded = false;
    int buildingCollisionFrame = -1;
    bool isBuildingCollision = false;
};

}  // namespace Brinmoor
