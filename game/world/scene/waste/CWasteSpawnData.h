/// How many waste objects each spawn area holds, and the pass that gives out new ones. An area is the city, the
/// latest continent or the older continents together; what an area is given stands in a scene only once that scene's
/// spawner places it. This part keeps no scene object, so the rules run without a stage.
#pragma once

#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/world/CConfigStaticWasteDump.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Brinmoor {

class CPlayerDataProgressManager;
class CPlayerDataWasteContainersManager;
class CPlayerDataWasteDumpsManager;

using ESpawnRatio = ServerData::CWasteSpawnRatio::ESpawnRatio;

/// One area's objects: those given to it and not yet collected, and of them those standing in each continent's scene
/// (`None` for the city).
class CWasteSpawnData {
public:
    CWasteSpawnData(ESpawnRatio id, bool countWithOldContinent)
        : Id(id), countWithOldContinent(countWithOldContinent) {}

    int TotalObjects() const { return WasteDumps + Containers; }
    int RemainingWasteDumpsToSpawn() const;
    int RemainingContainersToSpawn() const;
    /// The area takes another object while its share of the thirteen is not yet exceeded.
    bool IsBelowLimit() const;

    void ChangeWasteDumps(int by) { WasteDumps += by; }
    void ChangeContainers(int by) { Containers += by; }
    void ChangeSpawnedWasteDumps(int by, ServerData::EContinent continent) { spawnedDumps[continent] += by; }
    void ChangeSpawnedContainers(int by, ServerData::EContinent continent) { spawnedContainers[continent] += by; }
    void Clear();

    const ESpawnRatio Id;
    int WasteDumps = 0;
    int Containers = 0;

private:
    std::map<ServerData::EContinent, int> spawnedDumps;
    std::map<ServerData::EContinent, int> spawnedContainers;
    bool countWithOldContinent = false;
};

/// Whether the next object given out is a container: every second one while dumps remain, the count carrying over.
class CSpawnContainerHelper {
public:
    static constexpr int ContainerInsteadOfEveryNthWasteDump = 2;

    explicit CSpawnContainerHelper(const CPlayerDataWasteContainersManager& containers) : containers(containers) {}
    bool CanSpawnAnotherContainer(int playerLevel, bool allDumpsOut) const;

    int generatedObjects = 0;

private:
    const CPlayerDataWasteContainersManager& containers;
};

/// The areas and the pass that gives them new objects, within the counters of the waste managers.
class CWasteAssignment {
public:
    static constexpr int MinimumContainerLevel = 7;

    /// `now` is the server's clock in epoch seconds; `drawPause` gives the seconds until the next pass may run.
    CWasteAssignment(CPlayerDataWasteDumpsManager& dumps, CPlayerDataWasteContainersManager& containers,
                     const CPlayerDataProgressManager& progress, std::function<int64_t()> now,
                     std::function<int()> drawPause);

    /// The areas, from the player's highest region, and the container count from what the day has used; the areas
    /// that exist stay so from then on, and a later call only empties them.
    void InitSpawnValues();
    /// Gives out up to `objects` objects, when anything can be given.
    void TryDistributeObjects(int objects);
    void DistributeNewObjectsToSpawn(int objectsToGenerate);
    /// The next pass's time, once a pass has run.
    void SetNextTime();
    /// The dumps that a mode change may give out now; read afresh each time, since the day's data may have changed.
    int dumpsLeftToSpawnThisHour() const;
    /// What a switch to the city or the map gives out: dumps while any are due, else up to two containers.
    int ObjectsForModeChange() const;
    /// After a new day: no pause, and dumps start again from the first area.
    void Reset();

    /// The area of a scene in `continent` (`None` for the city); `None` for a continent beyond the latest.
    ESpawnRatio GetSpawnRatioType(ServerData::EContinent continent) const;
    /// For an area that the player has none of, logged, an area of its own that takes nothing.
    std::shared_ptr<CWasteSpawnData> GetObjectsToSpawn(ESpawnRatio area) const;
    /// `None` for the city, logged for old continents without one.
    ServerData::EContinent GetSpawnDataContinent(ESpawnRatio area) const;
    ServerData::EContinent LatestContinent() const;

    const std::vector<std::shared_ptr<CWasteSpawnData>>& SpawnData() const { return spawnData; }
    CSpawnContainerHelper& ContainerHelper() { return containerHelper; }
    int64_t NextGenerateTime() const { return nextGenerateTime; }

private:
    bool MaximumReached(bool allDumpsOut) const;
    bool AnyAreaBelowLimit() const;

    CPlayerDataWasteDumpsManager& dumps;
    CPlayerDataWasteContainersManager& containers;
    const CPlayerDataProgressManager& progress;
    std::function<int64_t()> now;
    std::function<int()> drawPause;
    CSpawnContainerHelper containerHelper;
    std::vector<std::shared_ptr<CWasteSpawnData>> spawnData;
    size_t lastAssignedWasteDumpIndex = 0;
    size_t lastAssignedWasteContainerIndex = 0;
    /// 0: a pass may run; -1: one just ran; else the epoch second before which none runs.
    int64_t nextGenerateTime = 0;
};

}  // namespace Brinmoor
