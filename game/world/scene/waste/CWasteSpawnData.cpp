/*
 * Keeps, for each spawn area, how much waste it has been given and how much of that already stands
 * in scenes, and runs the timed pass that hands out new dumps and containers. `InitSpawnValues`
 * has to build the areas first; `TryDistributeObjects` then checks that something can be given,
 * runs the pass and sets the pause before the next one. The pass raises an area's count and the
 * matching manager's active count together. Scene spawners hold the same area objects through
 * shared pointers and report what they place or remove, so a change made here reaches them at
 * once.
 */
#include "game/world/scene/waste/CWasteSpawnData.h"

#include "engine/base/CDebug.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/world/model/CPlayerDataWasteContainers.h"
#include "game/world/model/CPlayerDataWasteDumps.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticContinent.h"
#include "serverdata/config/world/CConfigStaticWasteContainer.h"

#include <fmt/format.h>

#include <algorithm>

namespace Brinmoor {

using ServerData::CConfigStatic;
using ServerData::EContinent;

namespace {

int Sum(const std::map<EContinent, int>& counts) {
    int total = 0;
    for (const auto& [continent, count] : counts)
        total += count;
    return total;
}

}  // namespace

// The sum runs over continents because the older ones share one area: with 5 dumps given, 2
// standing in one scene and 1 in another, 2 remain for whichever scene asks next.
int CWasteSpawnData::RemainingWasteDumpsToSpawn() const {
    return WasteDumps - Sum(spawnedDumps);
}

int CWasteSpawnData::RemainingContainersToSpawn() const {
    return Containers - Sum(spawnedContainers);
}

bool CWasteSpawnData::IsBelowLimit() const {
    // The stand-in of an area that the player has none of takes nothing.
    if (Id == ESpawnRatio::None)
        return false;
    return !CConfigStatic::WasteDump().SpawnRatio.MaxAllowedObjectsSpawned(Id, TotalObjects(), countWithOldContinent);
}

// Empties the area in place, since scene spawners keep a pointer to it. Given and standing counts
// must go together: clearing just the given ones with 3 standing would leave a remainder of -3.
void CWasteSpawnData::Clear() {
    WasteDumps = Containers = 0;
    spawnedDumps.clear();
    spawnedContainers.clear();
}

// With the count at 0 a container is due, at 1 a dump, at 2 a container again. Once all dumps are
// out the parity no longer matters, but the other two conditions still hold.
bool CSpawnContainerHelper::CanSpawnAnotherContainer(int playerLevel, bool allDumpsOut) const {
    return containers.MeetsCriteriaToSpawnContainer() &&
           CConfigStatic::WasteContainer().CanGetContainerReward(playerLevel) &&
           (generatedObjects % ContainerInsteadOfEveryNthWasteDump == 0 || allDumpsOut);
}

// The managers are kept by reference and must outlive this object.
CWasteAssignment::CWasteAssignment(CPlayerDataWasteDumpsManager& dumps, CPlayerDataWasteContainersManager& containers,
                                   const CPlayerDataProgressManager& progress, std::function<int64_t()> now,
                                   std::function<int()> drawPause)
    : dumps(dumps),
      containers(containers),
      progress(progress),
      now(std::move(now)),
      drawPause(std::move(drawPause)),
      containerHelper(containers) {}

EContinent CWasteAssignment::LatestContinent() const {
    return ServerData::CConfigStaticContinent::GetContinent(progress.HighestUnlockedRegion());
}

// Areas are served in the order in which they are added here. The first call continues the
// container rhythm from what was already claimed or discarded; later calls start it again at 0.
void CWasteAssignment::InitSpawnValues() {
    if (spawnData.empty()) {
        containerHelper.generatedObjects = containers.ContainersClaimedOrDiscarded + dumps.GetRewardsClaimed();
        const bool oldContinents = LatestContinent() > EContinent::Continent1_America;
        spawnData.push_back(std::make_shared<CWasteSpawnData>(ESpawnRatio::City, oldContinents));
        spawnData.push_back(std::make_shared<CWasteSpawnData>(ESpawnRatio::LatestContinent, oldContinents));
        if (oldContinents)
            spawnData.push_back(std::make_shared<CWasteSpawnData>(ESpawnRatio::OldContinent, true));
        return;
    }
    containerHelper.generatedObjects = 0;
    for (const std::shared_ptr<CWasteSpawnData>& area : spawnData)
        area->Clear();
}

int CWasteAssignment::dumpsLeftToSpawnThisHour() const {
    return std::min(ServerData::CConfigStaticWasteDump::WasteDumpsToGenerate,
                    dumps.GetRemainingWasteDumpsTimeDependent());
}

// While some dumps are still to come but none is due now, the result is 0 and containers wait.
// With 5 containers left and 2 of them active, 3 are due and 2 are given.
int CWasteAssignment::ObjectsForModeChange() const {
    const int dumpsDue = dumpsLeftToSpawnThisHour();
    if (dumpsDue > 0 || !dumps.AllWasteDumpsActiveOrClaimed())
        return dumpsDue;
    const int containersDue = containers.ContainersLeft() - containers.ContainersActive;
    return containersDue >= 1 ? std::min(containersDue, 2) : 0;
}

void CWasteAssignment::TryDistributeObjects(int objects) {
    const bool dumpsPossible = dumpsLeftToSpawnThisHour() > 0 && !dumps.AllWasteDumpsActiveOrClaimed();
    const bool containersPossible =
        progress.Level() >= MinimumContainerLevel && !containers.AllContainersActiveOrClaimed();
    if (!dumpsPossible && !containersPossible)
        return;
    // A pass that ran leaves -1 and so gets a fresh pause. One held back by a running pause leaves
    // the time as it was, so repeated calls don't push it further away.
    DistributeNewObjectsToSpawn(objects);
    SetNextTime();
}

// The cap on dumps ends the pass for containers as well, whereas the cap on containers counts here
// only when no dump is left to give.
bool CWasteAssignment::MaximumReached(bool allDumpsOut) const {
    return dumps.ActiveWasteDumps >= ServerData::CConfigStaticWasteDump::MaxActiveWasteDumps ||
           (allDumpsOut &&
            containers.ContainersActive >= ServerData::CConfigStaticWasteContainer::MaxActiveWasteContainers);
}

bool CWasteAssignment::AnyAreaBelowLimit() const {
    return std::ranges::any_of(spawnData, [](const auto& area) { return area->IsBelowLimit(); });
}

void CWasteAssignment::DistributeNewObjectsToSpawn(int objectsToGenerate) {
    const int64_t time = now();
    if (nextGenerateTime > time)
        return;
    const bool allDumpsOut = dumps.AllWasteDumpsActiveOrClaimed();
    int assigned = 0;
    // A full area is passed over without raising `assigned`, so the check for an area below its
    // limit is what ends the loop when all are full.
    while (!spawnData.empty() && !MaximumReached(allDumpsOut) && assigned < objectsToGenerate && AnyAreaBelowLimit()) {
        const bool container = containerHelper.CanSpawnAnotherContainer(progress.Level(), allDumpsOut);
        // Each kind has its own cursor, kept between passes. With two areas, both cursors on the
        // first and the kinds alternating, the first area gets a container and a dump, then the
        // second area gets the same.
        size_t& index = container ? lastAssignedWasteContainerIndex : lastAssignedWasteDumpIndex;
        CWasteSpawnData& area = *spawnData[index % spawnData.size()];
        if (area.IsBelowLimit()) {
            if (container) {
                area.ChangeContainers(1);
                containers.AddActiveContainers(1);
                ++containerHelper.generatedObjects;
            } else if (!allDumpsOut) {
                area.ChangeWasteDumps(1);
                dumps.AddActiveWasteDumps(1);
                dumps.OnWasteDumpGenerated(time);
                ++containerHelper.generatedObjects;
            }
            // A dump that is due while every dump is out still counts, so the pass ends.
            ++assigned;
        }
        index = (index + 1) % spawnData.size();
    }
    // Set even if nothing was assigned, so a pass without result also brings on a pause.
    nextGenerateTime = -1;
}

void CWasteAssignment::SetNextTime() {
    if (nextGenerateTime <= 0)
        nextGenerateTime = now() + drawPause();
}

void CWasteAssignment::Reset() {
    nextGenerateTime = 0;
    lastAssignedWasteDumpIndex = 0;
}

ESpawnRatio CWasteAssignment::GetSpawnRatioType(EContinent continent) const {
    if (continent == EContinent::None)
        return ESpawnRatio::City;
    const EContinent latest = LatestContinent();
    if (continent == latest)
        return ESpawnRatio::LatestContinent;
    // A continent beyond the player's latest, which only a test shows, is no area of the player's.
    return continent < latest ? ESpawnRatio::OldContinent : ESpawnRatio::None;
}

std::shared_ptr<CWasteSpawnData> CWasteAssignment::GetObjectsToSpawn(ESpawnRatio area) const {
    if (area == ESpawnRatio::None)
        return std::make_shared<CWasteSpawnData>(ESpawnRatio::None, false);
    const auto found = std::ranges::find(spawnData, area, &CWasteSpawnData::Id);
    if (found != spawnData.end())
        return *found;
    OrvelEngine::CDebug::LogError(fmt::format("No spawn data for destination: {0}", area));
    // An area of its own that is always full, so that the scene gets nothing.
    return std::make_shared<CWasteSpawnData>(ESpawnRatio::None, false);
}

// For the older continents, which share one area, the first one in the list below the latest
// stands for them all. With America as the latest none is older, and the error is logged.
EContinent CWasteAssignment::GetSpawnDataContinent(ESpawnRatio area) const {
    switch (area) {
    case ESpawnRatio::City: return EContinent::None;
    case ESpawnRatio::LatestContinent: return LatestContinent();
    default: break;
    }
    const EContinent latest = LatestContinent();
    for (const EContinent continent :
         {EContinent::Continent1_America, EContinent::Continent2_Europe, EContinent::Continent3_Asia})
        if (continent < latest)
            return continent;
    OrvelEngine::CDebug::LogError(fmt::format("Continent not found for spawn data:{0}", area));
    return EContinent::None;
}

}  // namespace Brinmoor
