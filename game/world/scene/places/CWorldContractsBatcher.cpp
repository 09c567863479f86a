/*
 * Groups scene objects into map squares, and shadow objects by continent, and combines a group
 * into static batches only when its contents changed. Adding objects or finding destroyed ones
 * marks the group dirty; baking drops the dead references, combines what is left and clears the
 * mark. Sites can bake their own square, while the late event of a game mode bakes them all once
 * the needed regions are up. The squares are shared by all continents.
 */
#include "game/world/scene/places/CWorldContractsBatcher.h"

#include "game/core/base/CObjectList.h"
#include "game/core/camera/ICameraPeers.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CGameModeControllerWorld.h"
#include "game/world/scene/map/CContinentController.h"
#include "game/world/scene/map/CRegionController.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentType.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

#include <cmath>

namespace Brinmoor {

using namespace Platform;
using ServerData::EContinent;

DEFINE_COMPONENT(CWorldContractsBatcher)

SCENE_OBJECT(World, CWorldContractsBatcher);

// Floor, not truncation, divides the axes, so squares on both sides of zero stay apart: x = 450
// gives 2 and z = -50 gives -1, not 0. The key is then 2 - 7789 = -7787.
int CWorldContractsBatcher::QuadrantKey(Vec3 position) {
    // In single precision, truncated, as the key has always been made.
    const float key = std::floor(position.x / QuadrantSize) + std::floor(position.z / QuadrantSize) * QuadrantRow;
    return static_cast<int>(key);
}

// The controller, the continents and the loading screen may be null; without them the automatic
// baking or cleaning simply doesn't happen.
void CWorldContractsBatcher::Construct(CRegionManager& regions, CPlayerDataProgressManager& progress,
                                       CGameModeControllerWorld* controller, CContinentManager* continents,
                                       ILoadingScreenState* loading) {
    regionManager = &regions;
    progressManager = &progress;
    gameModeController = controller;
    continentManager = continents;
    loadingScreen = loading;
}

void CWorldContractsBatcher::Initialize() {
    if (gameModeController)
        gameModeController->OnGameModeEnabledLateEvent.AddListener(this,
                                                                   &CWorldContractsBatcher::OnGameModeEnabledLate);
    if (loadingScreen)
        loadingScreen->LoadingStarted().AddListener(this, &CWorldContractsBatcher::OnLoadingStart);
}

void CWorldContractsBatcher::Dispose() {
    if (gameModeController)
        gameModeController->OnGameModeEnabledLateEvent.RemoveListenersOf(*this);
    if (loadingScreen)
        loadingScreen->LoadingStarted().RemoveListenersOf(*this);
}

// Creates an empty, clean square on first use, so asking about an untouched spot is valid and
// reports nothing to bake.
CQuadrantData& CWorldContractsBatcher::GetQuadrant([[maybe_unused]] EContinent continent, Vec3 position) {
    return batcherQuadants[QuadrantKey(position)];
}

void CWorldContractsBatcher::AddObjects(EContinent continent, std::span<Node* const> objects,
                                        std::span<Node* const> shadowObjects, Vec3 position) {
    CQuadrantData& quadrant = GetQuadrant(continent, position);
    quadrant.Objects.insert(quadrant.Objects.end(), objects.begin(), objects.end());
    // Marked even when `objects` is empty, so the next bake combines the square's existing objects
    // again.
    quadrant.IsDirty = true;
    AddShadows(continent, shadowObjects);
}

void CWorldContractsBatcher::AddShadows(EContinent continent, std::span<Node* const> objects) {
    // Leaves early so that a site without shadows doesn't force the continent's shadows to be
    // combined again.
    if (objects.empty())
        return;
    CQuadrantData& quadrant = shadows[continent];
    quadrant.Objects.insert(quadrant.Objects.end(), objects.begin(), objects.end());
    quadrant.IsDirty = true;
}

// A destroyed object counts as a change, because the batch was combined with it. Returns whether
// anything was dropped.
bool CWorldContractsBatcher::ClearNulls(CQuadrantData& quadrant) {
    if (std::erase_if(quadrant.Objects, [](const Ref<Node>& object) { return !object; }) == 0)
        return false;
    quadrant.IsDirty = true;
    return true;
}

bool CWorldContractsBatcher::IsDirty(EContinent continent, Vec3 position) {
    CQuadrantData& quadrant = GetQuadrant(continent, position);
    ClearNulls(quadrant);
    return quadrant.IsDirty;
}

void CWorldContractsBatcher::BakeQuadrant(CQuadrantData& quadrant) {
    // Comes before the dirty check, since it can set the mark itself, and it keeps null pointers
    // out of `roots`.
    ClearNulls(quadrant);
    if (!quadrant.IsDirty)
        return;
    if (!quadrant.Objects.empty()) {
        std::vector<Node*> roots;
        for (const Ref<Node>& object : quadrant.Objects)
            roots.push_back(object.Get());
        CombineStatic(roots);
    }
    // Cleared for an emptied square too, which has nothing to combine; otherwise it would stay
    // dirty until objects were added.
    quadrant.IsDirty = false;
}

void CWorldContractsBatcher::Bake(EContinent continent, Vec3 position) {
    BakeQuadrant(GetQuadrant(continent, position));
    BakeShadows(continent);
}

void CWorldContractsBatcher::Bake(EContinent continent) {
    for (auto& [key, quadrant] : batcherQuadants)
        BakeQuadrant(quadrant);
    BakeShadows(continent);
}

void CWorldContractsBatcher::BakeShadows(EContinent continent) {
    BakeQuadrant(shadows[continent]);
}

void CWorldContractsBatcher::OnGameModeEnabledLate() {
    if (!continentManager)
        return;
    const EContinent continent = continentManager->ActiveContinent;
    // One region that isn't ready puts off the whole bake, so squares aren't combined now and
    // again when the missing sites arrive. Only regions open at the player's level are waited for.
    for (const ServerData::ERegion region :
         ServerData::CConfigStatic::Regions().GetPlayerAvailableRegions(progressManager->Level(), continent))
        if (!regionManager->IsRegionInited(region))
            return;
    Bake(continent);
    BakeShadows(continent);
}

// Only drops dead references and marks their groups; the combining waits for the next bake.
void CWorldContractsBatcher::OnLoadingStart() {
    for (auto& [key, quadrant] : batcherQuadants)
        ClearNulls(quadrant);
    for (auto& [continent, quadrant] : shadows)
        ClearNulls(quadrant);
}

}  // namespace Brinmoor
