/*
 * Brings the assigned waste onto the stage and takes it off again. The main spawner owns the two
 * object pools and the assignment; each scene spawner registers with it, receives its area and
 * places that area's objects on free positions. A switch to the city or the world gives out new
 * objects, has the matching scene place them and then announces them to listeners. A collected
 * object leaves its scene's list and the area's counts at once, but reaches its pool only when its
 * animation ends. A daily reset empties the counts before the scenes, then starts a new round.
 */
#include "game/world/scene/waste/CWasteSpawner.h"

#include "engine/base/CDebug.h"
#include "engine/base/CThreadSafeRandom.h"
#include "engine/ui/CMenuBase.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/core/base/CObjectList.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataRefreshUserManager.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CModeSteps.h"
#include "game/world/model/CPlayerDataWasteContainers.h"
#include "game/world/model/CPlayerDataWasteDumps.h"
#include "platform/base/VisualRandom.h"
#include "platform/scene/ComponentType.h"
#include "serverdata/config/world/CConfigStaticWasteDump.h"
#include "serverdata/protocol/ITimeProvider.h"

#include <fmt/format.h>

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using ServerData::EContinent;

DEFINE_COMPONENT(CWasteSpawnerControllerMain)
DEFINE_COMPONENT(CWasteSpawnerControllerSceneCity)
DEFINE_COMPONENT(CWasteSpawnerControllerSceneWorld)

SCENE_OBJECT(Base, CWasteSpawnerControllerMain);
SCENE_OBJECT(City, CWasteSpawnerControllerSceneCity, CWasteSpawnerControllerSceneBase);
SCENE_OBJECT(Continent, CWasteSpawnerControllerSceneWorld);

namespace {

/// The city's markers go to its spawner once both have started.
void AddCityPositions(CWasteSpawnerControllerSceneBase& spawner, const SModeStepContext&) {
    // The step is declared for the base class, so the cast picks out the city's spawner; another
    // kind, or one without a positions manager, is passed over.
    if (auto* const city = dynamic_cast<CWasteSpawnerControllerSceneCity*>(&spawner); city && city->positionsManager)
        city->AddPositions(city->positionsManager->Positions());
}

}  // namespace

MODE_STEP(City, Initialize, CWasteSpawnerControllerSceneBase, Init);
MODE_STEP_AS(City, Initialize, CWasteSpawnerControllerSceneBase, AddPositions, AddCityPositions);

CWasteSpawnerControllerMain::CWasteSpawnerControllerMain() = default;
CWasteSpawnerControllerMain::~CWasteSpawnerControllerMain() = default;

// Keeps plain pointers to managers that it does not own. `menus` and `time` may be null: without
// menus no container can be opened, and without a clock the time reads 0.
void CWasteSpawnerControllerMain::Construct(CGameModeManager& modes, CPlayerDataWasteContainersManager& containers,
                                            CPlayerDataWasteDumpsManager& wasteDumps,
                                            CPlayerDataProgressManager& progress,
                                            CPlayerDataRefreshUserManager& refresh, CMenuManagerGlobal* menus,
                                            const ServerData::ITimeProvider* time) {
    gameModeManager = &modes;
    containersManager = &containers;
    wasteDumpsManager = &wasteDumps;
    progressManager = &progress;
    refreshManager = &refresh;
    menuManagerGlobal = menus;
    serverTime = time;
    constexpr ServerData::SMinMax range = ServerData::CConfigStaticWasteDump::NewWasteDumpTimeRangeInSeconds;
    // The clock is looked up at each call through `this`, so the assignment must not outlive the
    // spawner.
    assignment = std::make_unique<CWasteAssignment>(
        wasteDumps, containers, progress, [this] { return serverTime ? serverTime->GetTime() : int64_t{0}; },
        // From the shared generator, which the driver's seed reaches; the range's top is not drawn.
        [] { return OrvelEngine::CThreadSafeRandom::Next(range.min, range.max); });
}

// The areas have to exist before the first distribution: without them the pass would give out
// nothing and still start the pause.
void CWasteSpawnerControllerMain::Initialize() {
    InitPools();
    assignment->InitSpawnValues();
    InitMissingObjectsToSpawn();
    RegisterEvents();
}

// The level listener is removed on its own, because `UnregisterEvents` returns at once for a
// player who never reached the required level, and that is when this listener is still attached.
void CWasteSpawnerControllerMain::Dispose() {
    UnregisterEvents();
    progressManager->OnLevelChanged.RemoveListener(this, &CWasteSpawnerControllerMain::OnLevelUp);
    OnDailyReset.RemoveAllListeners();
    OnWasteDumpClicked.RemoveAllListeners();
    OnObjectsGenerated.RemoveAllListeners();
}

void CWasteSpawnerControllerMain::InitPools() {
    if (dumpTemplate)
        dumpPool = std::make_unique<OrvelEngine::CSimplePool<CWasteDumpObject>>(*dumpTemplate, DumpPoolSize, &Owner());
    else
        Log::Error("CWasteSpawnerControllerMain: no waste dump template");
    if (containerTemplate)
        containerPool = std::make_unique<OrvelEngine::CSimplePool<CWasteContainerObject>>(*containerTemplate,
                                                                                          ContainerPoolSize, &Owner());
    else
        Log::Error("CWasteSpawnerControllerMain: no waste container template");
}

// Fills up at the start only when neither a dump nor a container was claimed within the last hour.
// The number limits both kinds together, as containers given in the pass count towards it too.
void CWasteSpawnerControllerMain::InitMissingObjectsToSpawn() {
    const bool claimedRecently =
        wasteDumpsManager->IsAnyWasteDumpClaimedLastHour() || containersManager->IsAnyContainerClaimedLastHour();
    if (!claimedRecently)
        assignment->TryDistributeObjects(
            std::min(wasteDumpsManager->GetRemainingWasteDumpsTimeDependent(), WasteDumpsGeneratedFirstTime));
}

// Below the required level only the level is watched, and `OnLevelUp` calls this again once it is
// reached. The flag keeps the other listeners from being added twice.
void CWasteSpawnerControllerMain::RegisterEvents() {
    if (progressManager->Level() < ServerData::CConfigStaticWasteDump::RequiredPlayerLevel) {
        progressManager->OnLevelChanged.AddListener(this, &CWasteSpawnerControllerMain::OnLevelUp);
        return;
    }
    if (eventsRegistered)
        return;
    eventsRegistered = true;
    gameModeManager->OnGameModeChange.AddListener(this, &CWasteSpawnerControllerMain::OnGameModeChange);
    refreshManager->OnNewDataLoaded.AddListener(this, &CWasteSpawnerControllerMain::ResetAllObjects);
    if (menuManagerGlobal)
        menuManagerGlobal->OnMenuCloseStartCallback.AddListener(this, &CWasteSpawnerControllerMain::OnMenuCloseStart);
}

void CWasteSpawnerControllerMain::UnregisterEvents() {
    // Reads and clears the flag in one step, so a second call does nothing and a later
    // registration is possible.
    if (!std::exchange(eventsRegistered, false))
        return;
    gameModeManager->OnGameModeChange.RemoveListener(this, &CWasteSpawnerControllerMain::OnGameModeChange);
    refreshManager->OnNewDataLoaded.RemoveListener(this, &CWasteSpawnerControllerMain::ResetAllObjects);
    if (menuManagerGlobal)
        menuManagerGlobal->OnMenuCloseStartCallback.RemoveListener(this,
                                                                   &CWasteSpawnerControllerMain::OnMenuCloseStart);
}

void CWasteSpawnerControllerMain::OnLevelUp(int level) {
    if (level < ServerData::CConfigStaticWasteDump::RequiredPlayerLevel)
        return;
    // Must come before `RegisterEvents`, which checks the manager's level again and would add this
    // listener anew if that level were still too low.
    progressManager->OnLevelChanged.RemoveListener(this, &CWasteSpawnerControllerMain::OnLevelUp);
    RegisterEvents();
}

// The registered scene spawners

void CSceneSpawnControllersHelper::Register(CWasteSpawnerControllerSceneBase& scene) {
    // References to spawners whose scenes have gone are dropped first. A spawner already in the
    // list is not added again, since queries would otherwise count its objects twice.
    std::erase_if(spawners, [](const Ref<CWasteSpawnerControllerSceneBase>& spawner) { return !spawner; });
    if (std::ranges::none_of(spawners, [&scene](const auto& spawner) { return spawner.Get() == &scene; }))
        spawners.emplace_back(scene);
}

// Hands out raw pointers in the order of registration. They are meant for use at once, as a
// spawner goes with its scene.
std::vector<CWasteSpawnerControllerSceneBase*> CSceneSpawnControllersHelper::All() const {
    std::vector<CWasteSpawnerControllerSceneBase*> alive;
    for (const Ref<CWasteSpawnerControllerSceneBase>& spawner : spawners)
        if (spawner)
            alive.push_back(spawner.Get());
    return alive;
}

// The continent must match exactly, so `None` finds the city's spawner here, while in the main
// spawner's `GetObjects` it matches any continent.
CWasteSpawnerControllerSceneBase* CSceneSpawnControllersHelper::Find(EGameMode mode, EContinent continent) const {
    for (const Ref<CWasteSpawnerControllerSceneBase>& spawner : spawners)
        if (spawner && spawner->GameMode() == mode && spawner->Continent() == continent)
            return spawner.Get();
    return nullptr;
}

// Scenes of different older continents receive the same area object, so what one of them places
// lowers what is left for the others. A continent beyond the latest gets an area that takes
// nothing.
std::shared_ptr<CWasteSpawnData>
CWasteSpawnerControllerMain::RegisterSceneController(CWasteSpawnerControllerSceneBase& scene) {
    sceneSpawners.Register(scene);
    return assignment->GetObjectsToSpawn(assignment->GetSpawnRatioType(scene.Continent()));
}

EContinent CWasteSpawnerControllerMain::CurrentContinent() const {
    if (gameModeManager->ActiveGameMode() != EGameMode::World)
        return EContinent::None;
    return CGameModeDataWorld::ContinentToShow(gameModeManager->GameModeData().get());
}

// The order matters: objects must be assigned before the scene can place them, and placed before
// listeners hear of them. If no spawner is registered for the mode, the assigned objects stay in
// their area's count until a scene places them.
void CWasteSpawnerControllerMain::OnGameModeChange(EGameMode mode) {
    if (mode != EGameMode::City && mode != EGameMode::World)
        return;
    assignment->TryDistributeObjects(assignment->ObjectsForModeChange());
    TrySpawnObjects(mode);
    NotifySpawnedObjects(mode);
}

void CWasteSpawnerControllerMain::TrySpawnObjects(EGameMode mode) {
    const EContinent continent = mode == EGameMode::World ? CurrentContinent() : EContinent::None;
    if (CWasteSpawnerControllerSceneBase* const spawner = sceneSpawners.Find(mode, continent))
        spawner->TrySpawnObjects();
}

void CWasteSpawnerControllerMain::NotifySpawnedObjects(EGameMode mode) {
    // The list is emptied before the listeners run, so each object is announced once and one
    // fetched by a listener waits for the next round. The event is sent even when the list is
    // empty.
    const std::vector<CWasteObjectBase*> generated = std::exchange(generatedObjects, {});
    OnObjectsGenerated.Invoke(mode, generated);
}

// Answers from the first matching spawner, not from a sum over all. The number is what its area
// was given, including objects that no scene has placed yet.
int CWasteSpawnerControllerMain::GetObjects(EGameMode mode, EContinent continent, bool wasteDumps) const {
    for (CWasteSpawnerControllerSceneBase* spawner : sceneSpawners.All())
        if (spawner->GameMode() == mode && (continent == EContinent::None || spawner->Continent() == continent))
            return spawner->GetObjects(wasteDumps);
    return 0;
}

// Looks for a standing object first, and only if there is none for an area that has been given one
// but may not have placed it. In that second case the result names mode and continent, but its
// object is null.
bool CWasteSpawnerControllerMain::TryGetActiveWasteObjectPosition(bool wasteDump, bool world,
                                                                  SActiveWasteObject& result,
                                                                  EContinent preferredContinent) const {
    result = {};
    const EGameMode mode = world ? EGameMode::World : EGameMode::City;
    for (CWasteSpawnerControllerSceneBase* spawner : sceneSpawners.All()) {
        if (spawner->GameMode() != mode)
            continue;
        CWasteObjectBase* const standing = spawner->GetActiveWasteObject(wasteDump);
        if (!standing)
            continue;
        // Overwritten by each later match until the preferred continent turns up. With objects
        // standing on America and Europe, registered in that order, and Asia preferred, the one on
        // Europe is returned.
        result = {spawner->GameMode(), spawner->Continent(), standing};
        if (spawner->Continent() == preferredContinent)
            break;
    }
    if (result.GameMode != EGameMode::None)
        return true;
    for (const std::shared_ptr<CWasteSpawnData>& area : assignment->SpawnData()) {
        // Keeps the areas of the wanted side: for the world the city is skipped, for the city
        // everything else.
        if ((area->Id == ESpawnRatio::City) == world)
            continue;
        if ((wasteDump ? area->WasteDumps : area->Containers) <= 0)
            continue;
        const EContinent continent = assignment->GetSpawnDataContinent(area->Id);
        result = {mode, continent, nullptr};
        // Without a preference the first area that holds something is taken; with one that is not
        // met, the last such area remains as the result.
        if (preferredContinent == EContinent::None || preferredContinent == continent)
            break;
    }
    return result.GameMode != EGameMode::None;
}

std::vector<CWasteObjectBase*> CWasteSpawnerControllerMain::GetActiveObjects(EGameMode mode) const {
    std::vector<CWasteObjectBase*> standing;
    for (CWasteSpawnerControllerSceneBase* spawner : sceneSpawners.All())
        if (spawner->GameMode() == mode)
            for (CWasteObjectBase* object : spawner->GetActiveWasteObjects())
                standing.push_back(object);
    return standing;
}

// Each scene is asked until one recognises the object as its own. A second call for the same
// object finds it in no list and has no effect.
void CWasteSpawnerControllerMain::OnWasteCollect(CWasteObjectBase& object) {
    for (CWasteSpawnerControllerSceneBase* spawner : sceneSpawners.All())
        if (spawner->TryCollectWaste(object, *wasteDumpsManager))
            return;
}

void CWasteSpawnerControllerMain::ProcessClick(CWasteObjectBase& object) {
    if (auto* const dump = dynamic_cast<CWasteDumpObject*>(&object)) {
        // A search that is running or done is not started a second time, but the click is still
        // passed on to the listeners below.
        if (!dump->IsActive())
            wasteDumpsManager->OnProcessingRewardStart(dump, gameModeManager->ActiveGameMode() == EGameMode::City);
        OnWasteDumpClicked.Invoke(object);
        return;
    }
    if (auto* const container = dynamic_cast<CWasteContainerObject*>(&object);
        container && !container->IsBeingProcessed())
        OpenContainerMenu(*container);
}

bool CWasteSpawnerControllerMain::OpenContainerMenu(CWasteContainerObject& container) {
    if (!menuManagerGlobal)
        return false;
    // One container at a time: the menu ignores another while it holds one, and that one must keep its tag.
    if (menuManagerGlobal->IsMenuActiveOrInQueue(int(EGlobalMenuId::ContainerReward)))
        return false;
    // The flag, the container and the index are all set before the menu opens, so that a close
    // reported during the call would already find them.
    container.SetProcessing(true);
    processedContainer = container;
    // This index is compared again at closing. Opened at 3 and closed at 4, the container has been
    // used up and is collected; still at 3, it stays.
    processedContainerIndex = containersManager->ContainerIndexCurrent();
    if (menuManagerGlobal->Open<SOpenContainerMenu>(container))
        return true;
    // Refused: no close will come to hand it back, so it is free again at once and keeps its tag.
    container.SetProcessing(false);
    processedContainer = {};
    return false;
}

void CWasteSpawnerControllerMain::OnMenuCloseStart(OrvelEngine::CMenuBase& menu) {
    if (menu.GetMenuId() == int(EGlobalMenuId::ContainerReward))
        OnContainerMenuClosed();
}

// Takes the container out of the field first, so a second close finds nothing to handle. A
// container that has gone or is no longer being processed is left alone.
void CWasteSpawnerControllerMain::OnContainerMenuClosed() {
    CWasteContainerObject* const container = processedContainer.Get();
    processedContainer = {};
    if (!container || !container->IsBeingProcessed())
        return;
    if (containersManager->ContainerIndexCurrent() > processedContainerIndex) {
        OnWasteCollect(*container);
        return;
    }
    // Closed before its claim or discard: it stays, and its tag comes back for another try.
    container->SetProcessing(false);
    const EGameMode mode = gameModeManager->ActiveGameMode();
    // Only this container is announced again; objects waiting in `generatedObjects` are not
    // touched.
    OnObjectsGenerated.Invoke(mode, {container});
}

// Each object fetched is also noted for the next announcement, so a caller has to place it before
// `NotifySpawnedObjects` runs.
CWasteDumpObject& CWasteSpawnerControllerMain::GetWasteDumpObject() {
    CWasteDumpObject& dump = *dumpPool->Get().item;
    generatedObjects.push_back(&dump);
    return dump;
}

CWasteContainerObject& CWasteSpawnerControllerMain::GetWasteContainerObject() {
    CWasteContainerObject& container = *containerPool->Get().item;
    generatedObjects.push_back(&container);
    return container;
}

void CWasteSpawnerControllerMain::ReturnToPool(CWasteObjectBase& object) {
    // An object that goes back before it was announced must leave the list, or listeners would be
    // handed one that lies in the pool.
    std::erase(generatedObjects, &object);
    if (auto* const dump = dynamic_cast<CWasteDumpObject*>(&object))
        dumpPool->Return(*dump);
    else if (auto* const container = dynamic_cast<CWasteContainerObject*>(&object))
        containerPool->Return(*container);
}

// The areas are emptied before the scenes clear their objects, because `ClearActiveObjects` does
// not touch the counts. Forgetting the processed container keeps a late menu close from collecting
// it. The last call needs the pause lifted by `Reset`, and it has to follow the clearing, which
// would otherwise sweep away the new objects.
void CWasteSpawnerControllerMain::ResetAllObjects() {
    wasteDumpsManager->OnWasteDumpsReset();
    containersManager->OnContainersReset();
    assignment->InitSpawnValues();
    OnDailyReset.Invoke();
    processedContainer = {};
    assignment->Reset();
    OnGameModeChange(gameModeManager->ActiveGameMode());
}

// The scene's spawners.

void CWasteSpawnerControllerSceneBase::Init() {
    // A set area marks the spawner as registered, so a repeated call adds no second listener.
    if (area)
        return;
    area = mainSpawnController->RegisterSceneController(*this);
    mainSpawnController->OnDailyReset.AddListener(this, &CWasteSpawnerControllerSceneBase::ClearActiveObjects);
}

float CWasteSpawnerControllerSceneBase::SpawnObjectMultiplier() const {
    return gameMode == EGameMode::City ? CWasteSpawnerControllerMain::WasteObjectScaleMultiplierCity
                                       : CWasteSpawnerControllerMain::WasteObjectScaleMultiplierWorld;
}

// Positions not yet open are kept as well, and `TrySpawnObjects` checks them again each time it
// runs.
void CWasteSpawnerControllerSceneBase::AddPositions(std::span<CWasteDumpPositionData* const> positions) {
    for (CWasteDumpPositionData* position : positions)
        (IsPositionAvailable(*position) ? available : unavailable).emplace_back(*position);
}

void CWasteSpawnerControllerSceneBase::TrySpawnObjects() {
    if (!area)
        return;
    std::erase_if(available, [](const Ref<CWasteDumpPositionData>& position) { return !position; });
    // The predicate also does the moving: a position that has opened since is added to `available`
    // and then erased here. One whose marker has gone is erased without being moved.
    std::erase_if(unavailable, [this](const Ref<CWasteDumpPositionData>& position) {
        if (!position)
            return true;
        if (!IsPositionAvailable(*position))
            return false;
        available.push_back(position);
        return true;
    });
    // Containers choose first, as they may fall back on an ordinary position, whereas dumps never
    // use one meant primarily for containers.
    const int containersDue = area->RemainingContainersToSpawn();
    int placed = 0;
    while (placed < containersDue) {
        CWasteDumpPositionData* const position = GetRandomPos(true);
        if (!position)
            break;
        SpawnWasteObject(mainSpawnController->GetWasteContainerObject(), *position);
        ++placed;
    }
    // Only what was really placed is counted. With 3 containers due and 2 positions free, 2 are
    // booked and 1 remains due for the next call.
    area->ChangeSpawnedContainers(placed, continent);
    const int dumpsDue = area->RemainingWasteDumpsToSpawn();
    placed = 0;
    while (placed < dumpsDue) {
        CWasteDumpPositionData* const position = GetRandomPos(false);
        if (!position)
            break;
        SpawnWasteObject(mainSpawnController->GetWasteDumpObject(), *position);
        ++placed;
    }
    area->ChangeSpawnedWasteDumps(placed, continent);
}

// Removes the chosen position from `available`, so the caller must use it. A container that finds
// no position of its own kind takes the first free one; null means that nothing fits.
CWasteDumpPositionData* CWasteSpawnerControllerSceneBase::GetRandomPos(bool forContainer) {
    const auto takeRandom = [this](bool containersFirst) -> CWasteDumpPositionData* {
        std::vector<size_t> fitting;
        for (size_t i = 0; i < available.size(); ++i)
            if (available[i]->IsPrimarilyForContainers() == containersFirst)
                fitting.push_back(i);
        if (fitting.empty())
            return nullptr;
        // The engine's visual generator: where waste stands need not match the server.
        const size_t index = fitting[size_t(VisualRandom::Range(0, int(fitting.size())))];
        // The draw picks an entry of `fitting`, which in turn holds an index into `available`. Of
        // a dump, a container and a dump position, dumps fit at 0 and 2, so a draw of 1 takes
        // position 2.
        CWasteDumpPositionData* const position = available[index].Get();
        available.erase(available.begin() + std::ptrdiff_t(index));
        return position;
    };
    CWasteDumpPositionData* found = nullptr;
    if (forContainer) {
        found = takeRandom(true);
        if (!found && !available.empty()) {
            found = available.front().Get();
            available.erase(available.begin());
        }
    }
    if (!found)
        found = takeRandom(false);
    // Silent while objects stand here, since running out of positions is then simply a full scene.
    if (!found && activeSpawns.empty())
        Log::Warning("No position available for {0}, gameMode: {1}, continent: {2}",
                     forContainer ? "containers" : "waste dumps", gameMode, continent);
    return found;
}

// `Set` has to come first, because it puts the object on the marker; the change of parent then
// keeps that pose in the world.
void CWasteSpawnerControllerSceneBase::SpawnWasteObject(CWasteObjectBase& object, CWasteDumpPositionData& position) {
    object.Set(SpawnObjectMultiplier(), position.Transform(), gameMode == EGameMode::City);
    // It stands where its marker is, but belongs to this scene, whose spawner gives it back before the scene goes.
    object.Owner().SetParent(&Owner(), Keep::WorldPose);
    // The position is kept beside the object so that it can be freed when the object goes.
    activeSpawns.emplace_back(&object, position);
}

// Returns false if the object does not stand in this scene, which lets the main spawner ask the
// next one.
bool CWasteSpawnerControllerSceneBase::TryCollectWaste(CWasteObjectBase& object,
                                                       CPlayerDataWasteDumpsManager& dumpsManager) {
    const auto found =
        std::ranges::find_if(activeSpawns, [&object](const auto& spawn) { return spawn.first == &object; });
    if (found == activeSpawns.end())
        return false;
    // The position is free again at once, before the animation has ended, unless its marker has
    // gone.
    if (found->second)
        available.push_back(found->second);
    activeSpawns.erase(found);
    // The callback may run after this scene has gone. It therefore holds the main spawner directly
    // and this one through a reference that it checks before use.
    CWasteSpawnerControllerMain* const main = mainSpawnController;
    const Ref<CWasteSpawnerControllerSceneBase> self = *this;
    // Noted before the animation starts, so that the callback finds the entry whenever it runs.
    collecting.push_back(&object);
    if (dynamic_cast<CWasteDumpObject*>(&object)) {
        // Read now and carried along, because the dump is already back in its pool when the
        // manager is told of the collection.
        const bool inCity = object.IsInCity();
        // The animation belongs to the object, which outlives this scene's spawner in the pool.
        object.DoAnimationOnCollect({&object, [self, main, &object, &dumpsManager, inCity] {
                                         if (self)
                                             std::erase(self->collecting, &object);
                                         main->ReturnToPool(object);
                                         dumpsManager.OnWasteDumpCollected(&object, inCity);
                                     }});
        // Both counts fall by one, so the remainder stays the same: 4 given and 3 standing leave
        // 1, and so do 3 and 2. Lowering only the standing count would make the scene place a
        // substitute.
        area->ChangeSpawnedWasteDumps(-1, continent);
        area->ChangeWasteDumps(-1);
    } else {
        object.DoAnimationOnCollect({&object, [self, main, &object] {
                                         if (self)
                                             std::erase(self->collecting, &object);
                                         main->ReturnToPool(object);
                                     }});
        area->ChangeSpawnedContainers(-1, continent);
        area->ChangeContainers(-1);
    }
    return true;
}

// A container matches when `wasteDump` is false and a dump when it is true; the first in order of
// placing is returned, or null.
CWasteObjectBase* CWasteSpawnerControllerSceneBase::GetActiveWasteObject(bool wasteDump) const {
    for (const auto& [object, position] : activeSpawns)
        if (object->IsContainer() != wasteDump)
            return object;
    return nullptr;
}

std::vector<CWasteObjectBase*> CWasteSpawnerControllerSceneBase::GetActiveWasteObjects() const {
    std::vector<CWasteObjectBase*> standing;
    for (const auto& [object, position] : activeSpawns)
        standing.push_back(object);
    return standing;
}

int CWasteSpawnerControllerSceneBase::GetObjects(bool wasteDumps) const {
    if (!area)
        return 0;
    return wasteDumps ? area->WasteDumps : area->Containers;
}

// Frees the positions and returns the objects, but leaves the area's counts alone: a daily reset
// has already cleared them, and `Dispose` lowers them itself beforehand.
void CWasteSpawnerControllerSceneBase::ClearActiveObjects() {
    while (!activeSpawns.empty()) {
        const auto [object, position] = activeSpawns.back();
        activeSpawns.pop_back();
        if (position)
            available.push_back(position);
        mainSpawnController->ReturnToPool(*object);
    }
}

void CWasteSpawnerControllerSceneBase::Dispose() {
    // The objects that stand here would go with the scene's nodes; they go back to the pools instead, and their area
    // counts them as standing nowhere, so that the scene's next load places them again.
    if (!area)
        return;
    // Has to run while the list is still filled. With 3 dumps given and 2 standing here, 1 was
    // left to place; afterwards all 3 are due again.
    for (const auto& [object, position] : activeSpawns) {
        if (object->IsContainer())
            area->ChangeSpawnedContainers(-1, continent);
        else
            area->ChangeSpawnedWasteDumps(-1, continent);
    }
    // Deals only with standing objects. Those being collected have left this list, and the loop
    // below walks a copy of `collecting`, since each finished animation erases its object from the
    // original.
    ClearActiveObjects();
    // Those that are swelling away end now, back in the pools, rather than with the scene.
    for (CWasteObjectBase* object : std::vector(collecting))
        object->CompleteCollect();
    collecting.clear();
}

// Until the city is available, only positions in the factory area are open; after that all are.
bool CWasteSpawnerControllerSceneCity::IsPositionAvailable(const CWasteDumpPositionData& position) const {
    return cityManager->IsCityAvailable() || position.Area() == EWasteDumpArea::CityFactories;
}

// A position without a story contract is open from the start, the others once their contract is
// finished.
bool CWasteSpawnerControllerSceneWorld::IsPositionAvailable(const CWasteDumpPositionData& position) const {
    const ServerData::EStoryContract story = position.StoryContractToComplete();
    return story == ServerData::EStoryContract::None || contractsManager->IsStoryContractFinished(story);
}

}  // namespace Brinmoor
