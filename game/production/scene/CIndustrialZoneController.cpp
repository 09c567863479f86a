/*
 * Puts construction sites on the zone's free plots and replaces them with the factories' buildings
 * as levels are reached. Init subscribes and draws the sites; entering the city and a level-up in
 * it both walk the levels above lastSeenLevel, and SpawnFactory clears the site, fills the plot
 * and reports the building to the factories manager with the place of its tag. GoToFactory runs
 * apart from this as a routine: it holds the input through LockInput while menus close and the
 * camera moves, then asks for the factory's menu. Construct has to come before Init, which uses
 * the managers unchecked.
 */
#include "game/production/scene/CIndustrialZoneController.h"

#include "engine/base/CDebug.h"
#include "engine/base/CRandom.h"
#include "game/city/scene/buildings/CCityBuildingBatcher.h"
#include "game/core/base/CObjectList.h"
#include "game/core/camera/CMovement.h"
#include "game/core/camera/CUiInputBlocker.h"
#include "game/core/camera/ICameraPeers.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CCityCollisionDetection.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CModeSteps.h"
#include "game/production/model/CPlayerDataFactoriesManager.h"
#include "game/production/scene/CFactoryBuilding.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "platform/scene/Asset.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Stage.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticFactories.h"

#include <fmt/format.h>

namespace Brinmoor {

using namespace Platform;
using ServerData::EFactoryBuildingId;

DEFINE_COMPONENT(CIndustrialZoneController)

SCENE_OBJECT(City, CIndustrialZoneController, ICityIndustrialZone);
MODE_STEP(City, Initialize, CIndustrialZoneController, Init);

namespace {

/// The template of a bundle link in the built-in content; null, logged, when it has none.
const Node* TemplateOf(const OrvelEngine::SBundleLink& link) {
    // The result does not own the prefab: the shared pointer goes with this call, so the node
    // lasts only while something else keeps the prefab.
    AssetSource* const assets = Stage::Current().Find<AssetSource>();
    const std::shared_ptr<Prefab> prefab = assets ? assets->Find<Prefab>(link.Object.FileName()) : nullptr;
    return prefab ? &prefab->Root() : nullptr;
}

// Takes the place and turn from the plot's node but the scale from the original, and hangs the
// copy under parent, not under at.
Node& PlaceCopy(const Node& original, Node& parent, const Node& at) {
    Node& copy = Instantiate(original, &parent);
    copy.SetPosition(at.Position());
    copy.SetRotation(at.Rotation());
    return copy;
}

}  // namespace

// The pointers may be null and are tested before use; the three references are required.
void CIndustrialZoneController::Construct(CPlayerDataProgressManager& progress, CPlayerDataFactoriesManager& factories,
                                          IGameModeState& gameModes, CMenuManagerCity* cityMenus,
                                          CMenuManagerGlobal* globalMenus, CPulseController* pulse,
                                          CUiInputBlocker* blocker, CCityCollisionDetection* collisionDetection,
                                          CUiNameTagManagerCity* nameTags, CMovement* movement,
                                          CCityBuildingBatcher* buildingBatcher) {
    batcher = buildingBatcher;
    progressManager = &progress;
    factoriesManager = &factories;
    gameModeManager = &gameModes;
    menuManagerCity = cityMenus;
    menuManagerGlobal = globalMenus;
    pulseController = pulse;
    inputBlocker = blocker;
    cityCollisionDetection = collisionDetection;
    nameTagManager = nameTags;
    cameraMovement = movement;
}

void CIndustrialZoneController::Init() {
    if (isInited)
        return;
    isInited = true;
    progressManager->SubscribeForLevelUp(*this);
    gameModeManager->GameModeChanged().AddListener(this, &CIndustrialZoneController::OnGameModeChange);
    if (!factorySpots || !factoriesParentHolder)
        return;
    // The same plots get the same sites on every start; the draws are the zone's own.
    OrvelEngine::CRandom random(ConstructionSitesSeed);
    // Has to run before the factories are placed: a used plot takes no draw, so filling plots
    // first would shift the models of the plots after them.
    for (CFactorySlot& slot : factorySpots->factoryPositions) {
        if (slot.IsUsed || constructionSites.empty())
            continue;
        // Drawn before the model is tested, so an empty entry leaves this plot bare but does not
        // change the later draws.
        const Ref<Node>& model = constructionSites[size_t(random.Next(int(constructionSites.size())))];
        if (model)
            PlaceConstructionSite(slot, *model);
    }
    // Already in the city, as when the city is the first mode shown, the factories stand at once.
    if (gameModeManager->ActiveGameMode() == EGameMode::City)
        SpawnFactoriesUpToPlayerLevel();
}

void CIndustrialZoneController::PlaceConstructionSite(CFactorySlot& slot, Node& model) {
    if (!slot.Position)
        return;
    Node& copy = PlaceCopy(model, *factoriesParentHolder, *slot.Position);
    copy.SetActive(true);
    CFactoryBuildingController* const site = copy.Get<CFactoryBuildingController>();
    if (!site)
        return;
    site->Init(*this, CFactorySpots::GetFactory(slot.FactorySlot), true);
    Batch(*site);
    // Kept by slot, since SpawnFactory looks for the site by the slot in the factory's config.
    spawnedConstructionSites[slot.FactorySlot] = site;
}

void CIndustrialZoneController::Batch(CFactoryBuildingController& placed) {
    CCityBuildingBatchBase* const parts = placed.BatchBase();
    if (!parts)
        return;
    parts->SetState(true);
    if (batcher)
        batcher->AddBuilding(*parts, true);
}

void CIndustrialZoneController::OnGameModeChange(EGameMode mode) {
    // Catches up on levels reached while another mode was shown, which OnLevelUp passes over.
    if (mode == EGameMode::City) {
        SpawnFactoriesUpToPlayerLevel();
        return;
    }
    // A walk that the city's leaving cut short ends here, and lets the input go.
    goToFactory.Stop();
    // Does nothing when the routine's own hold has already let the input go.
    LockInput(false);
}

void CIndustrialZoneController::SpawnFactoriesUpToPlayerLevel() {
    // The seen level, which the factory menu's strip unlocks by too: a level that waits to be claimed places nothing.
    const int level = progressManager->LastSeenLevel();
    // From the initial -1, a seen level of 3 runs levels 0 to 3; a later 5 runs only 4 and 5.
    for (int next = lastSeenLevel + 1; next <= level; ++next)
        SpawnFactoriesOnLevel(next);
    lastSeenLevel = std::max(lastSeenLevel, level);
}

void CIndustrialZoneController::OnLevelUp(int level) {
    // lastSeenLevel stays as it is, so the next entry into the city starts from the levels skipped
    // here.
    if (gameModeManager->ActiveGameMode() != EGameMode::City)
        return;
    for (int next = lastSeenLevel + 1; next <= level; ++next)
        SpawnFactoriesOnLevel(next);
    lastSeenLevel = std::max(lastSeenLevel, level);
}

void CIndustrialZoneController::SpawnFactoriesOnLevel(int level) {
    // An entry counts even when it is null, so a factory that took its plot without a building is
    // not tried again.
    for (const EFactoryBuildingId factory : ServerData::CConfigStatic::Factories().GetFactoriesOnLevel(level))
        if (!spawnedFactories.contains(factory))
            SpawnFactory(factory);
}

void CIndustrialZoneController::SpawnFactory(EFactoryBuildingId factory) {
    const CResources* const resources = CResources::Instance();
    const std::shared_ptr<CConfigFactory> config = resources ? resources->Factories().GetConfig(factory) : nullptr;
    if (!config) {
        OrvelEngine::CDebug::LogError(fmt::format("Missing data from bundle for Factory {0}", factory));
        return;
    }
    // Without its building the factory still takes its plot: the site goes and the factory counts as placed.
    const bool hasBuilding = config->InGameBuilding().Object.IsAssigned();
    if (!hasBuilding)
        OrvelEngine::CDebug::LogError(fmt::format("Missing data from bundle for Factory {0}", factory));
    if (const auto site = spawnedConstructionSites.find(config->FactorySlot());
        site != spawnedConstructionSites.end()) {
        if (site->second) {
            // The batcher was given the site's parts, so it must let go of them before the node
            // that holds them is destroyed.
            if (batcher && site->second->BatchBase())
                batcher->RemoveBuilding(*site->second->BatchBase());
            site->second->Owner().Destroy();
        }
        spawnedConstructionSites.erase(site);
    }
    // Null means placed without a building; it stays so on each of the early returns below and is
    // replaced once the building is initialized.
    spawnedFactories[factory] = nullptr;
    CFactorySlot* const slot = factorySpots ? factorySpots->FindSlot(config->FactorySlot()) : nullptr;
    if (!slot || !slot->Position) {
        OrvelEngine::CDebug::LogError(fmt::format("No factory position found for slot:{0}", config->FactorySlot()));
        return;
    }
    // Set even without a building, so that the plot no longer counts as free.
    slot->IsUsed = true;
    if (!hasBuilding)
        return;
    const Node* const original = TemplateOf(config->InGameBuilding());
    if (!original) {
        OrvelEngine::CDebug::LogError(fmt::format("Missing data from bundle for Factory {0}", factory));
        return;
    }
    // The buildings' templates come with the build, so the building is there at once.
    Node& copy = PlaceCopy(*original, *factoriesParentHolder, *slot->Position);
    CFactoryBuildingController* const building = copy.Get<CFactoryBuildingController>();
    if (!building)
        return;
    building->Init(*this, factory, false);
    Batch(*building);
    spawnedFactories[factory] = building;
    const Node* const tagAnchor = slot->NameTagPosition ? slot->NameTagPosition.Get() : slot->Position.Get();
    // Comes last, so that the building is already in spawnedFactories for whoever is told; a
    // factory without a building is not reported.
    factoriesManager->CallOnFactorySpawned(factory, tagAnchor->Position());
}

// Works from the config and the plot, not from spawnedFactories, so a factory still locked has a
// position too. Without a config or plot it gives the origin, which a caller cannot tell from a
// real place.
Vec3 CIndustrialZoneController::GetFactoryPosition(EFactoryBuildingId factory) const {
    const CResources* const resources = CResources::Instance();
    const std::shared_ptr<CConfigFactory> config =
        resources ? resources->Factories().GetConfig(factory, false) : nullptr;
    const CFactorySlot* const slot = config && factorySpots ? factorySpots->FindSlot(config->FactorySlot()) : nullptr;
    return slot && slot->Position ? slot->Position->Position() : Vec3(0);
}

void CIndustrialZoneController::GoToFactory(EFactoryBuildingId factory, ServerData::EMaterialId material) {
    // One walk at a time: the one under way holds the input, so a second request can only come from code.
    if (isProcessingAction)
        return;
    goToFactory = Start(GoToFactoryRoutine(factory, material));
}

Routine CIndustrialZoneController::GoToFactoryRoutine(EFactoryBuildingId factory, ServerData::EMaterialId material) {
    // Whatever ends the walk (its end, a stop as the city goes, an exception), the input is let go.
    struct SHold {
        explicit SHold(CIndustrialZoneController& zone) : zone(zone) { zone.LockInput(true); }
        ~SHold() { zone.LockInput(false); }
        CIndustrialZoneController& zone;
    } hold(*this);
    if (menuManagerCity)
        menuManagerCity->CloseAllMenus();
    if (menuManagerGlobal)
        menuManagerGlobal->CloseAllMenus();
    co_await WaitSeconds(MenusCloseSeconds);
    if (cameraMovement) {
        Vec3 position = GetFactoryPosition(factory);
        // The camera is sent to height 0: a plot at (12, 3, 7) gives (12, 0, 7).
        position.y = 0;
        cameraMovement->MoveToWorldPosition(position);
    }
    // Waits even when there is no camera to move, so the factory's menu is asked for about 0.7
    // seconds after the others are told to close.
    co_await WaitSeconds(CameraMoveSeconds);
    // The menu's queue answers later, or refuses; the input is free in either case.
    if (menuManagerCity)
        menuManagerCity->Open<SOpenFactoryMenuHighlighting>(factory, material);
}

void CIndustrialZoneController::LockInput(bool locked) {
    // The flag pairs the locks: the walk's hold, a mode change and OnDestroy may all unlock, and
    // only the first of them removes anything.
    if (locked == isProcessingAction)
        return;
    isProcessingAction = locked;
    if (inputBlocker)
        locked ? inputBlocker->AddLock(inputLock) : inputBlocker->RemoveLock(inputLock);
    if (cityCollisionDetection)
        locked ? cityCollisionDetection->AddInputLock(inputLock) : cityCollisionDetection->RemoveInputLock(inputLock);
    if (nameTagManager)
        locked ? nameTagManager->AddInputLock(&inputLock) : nameTagManager->RemoveInputLock(&inputLock);
    if (cameraMovement)
        locked ? cameraMovement->AddInputLock(inputLock) : cameraMovement->RemoveInputLock(inputLock);
}

void CIndustrialZoneController::OnDestroy() {
    // Stopped first, so the walk cannot resume in a zone that is gone.
    goToFactory.Stop();
    LockInput(false);
    // Before Init nothing is subscribed, and without Construct the managers are null.
    if (isInited) {
        progressManager->UnsubscribeFromLevelUp(*this);
        gameModeManager->GameModeChanged().RemoveListenersOf(*this);
    }
}

}  // namespace Brinmoor
