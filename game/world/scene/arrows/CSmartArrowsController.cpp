/*
 * Keeps a list of objects worth pointing at and shows the arrow of the one with the highest
 * priority. Events from the city, the hyperloop and the city's menus add or remove candidates, and
 * RefreshArrows then compares the best candidate with activeArrow and swaps arrows when the type
 * differs. Arrows enter smartArrowsDb through their own initialization, so a candidate can exist
 * before its arrow does. Two flags, listeningHyperloop and listeningMenu, keep a repeated city
 * load from subscribing twice.
 */
#include "game/world/scene/arrows/CSmartArrowsController.h"

#include "engine/ui/CMenuBase.h"
#include "game/city/model/CPlayerDataCity.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/scene/buildings/CCityBuildingBase.h"
#include "game/city/scene/buildings/CCityBuildingManager.h"
#include "game/core/base/CObjectList.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/world/scene/arrows/CSmartArrowCity.h"
#include "game/world/scene/hyperloop/CHyperloopController.h"
#include "platform/scene/ComponentType.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CSmartArrowsController)

SCENE_OBJECT(City, CSmartArrowsController);

void CSmartArrowCandidates::Add(const SHyperloopCandidate& candidate) {
    // One candidate per type: a second Add keeps the first one's priority and target, so a new
    // target needs a Remove first.
    if (Contains(candidate.Type))
        return;
    candidates.push_back(candidate);
    onChange();
}

void CSmartArrowCandidates::Remove(ESmartArrowType type) {
    const auto found = std::ranges::find(candidates, type, &SHyperloopCandidate::Type);
    // Returning here means that onChange runs only when the list really changed.
    if (found == candidates.end())
        return;
    candidates.erase(found);
    onChange();
}

bool CSmartArrowCandidates::Contains(ESmartArrowType type) const {
    return std::ranges::find(candidates, type, &SHyperloopCandidate::Type) != candidates.end();
}

SHyperloopCandidate CSmartArrowCandidates::MostImportant() const {
    SHyperloopCandidate best;
    for (const SHyperloopCandidate& candidate : candidates)
        if (candidate.Type != best.Type && candidate.Priority > best.Priority)
            best = candidate;
    return best;
}

void CSmartArrowsController::Construct(CPlayerDataHyperloopManager& hyperloop, CHyperloopController* hyperloopPlace,
                                       CMenuManagerCity& menus, CPlayerDataCityManager& city,
                                       CCityBuildingManager* buildings, CPlayerDataProgressManager& progress) {
    playerDataHyperloopManager = &hyperloop;
    hyperloopController = hyperloopPlace;
    menuManagerCity = &menus;
    playerDataCityManager = &city;
    cityBuildingManager = buildings;
    playerDataProgressManager = &progress;
}

void CSmartArrowsController::Initialize() {
    listening.Add(playerDataCityManager->OnCityLoaded, this, &CSmartArrowsController::OnCityLoaded);
    // The city may have loaded before the scene's objects were bound.
    if (playerDataCityManager->IsCityLoaded())
        OnCityLoaded();
}

// The menu callback is not held by `listening`, so it has to be removed separately. Clearing
// listeningHyperloop lets a later city load subscribe again.
void CSmartArrowsController::Dispose() {
    listening.Stop();
    listeningHyperloop = false;
    smartArrowCandidates.Dispose();
    UnregisterInitialVisibilitySet();
}

void CSmartArrowsController::OnCityLoaded() {
    TryShowCityHallArrow();
    if (!listeningHyperloop) {
        listening.Add(playerDataHyperloopManager->OnStateChanged, this,
                      &CSmartArrowsController::OnHyperloopStateChanged);
        listeningHyperloop = true;
    }
    // The event only tells of later changes, so the present state is fed through the same handler
    // once.
    OnHyperloopStateChanged(playerDataHyperloopManager->CurrentState());
    // Has to follow the state handler, which removes the hyperloop's candidate in all but two
    // states; in the reverse order this candidate could be lost at once. It then stays until the
    // menu is opened or a state change removes it.
    if (playerDataHyperloopManager->IsHyperloopInCity()) {
        AddHyperloopCandidate();
        if (!listeningMenu) {
            menuManagerCity->OnMenuOpenStartCallback.AddListener(
                this, &CSmartArrowsController::OnInitialHyperloopMenuOpenStart);
            listeningMenu = true;
        }
    }
    RefreshArrows();
}

// Changes the list without calling RefreshArrows itself; OnCityLoaded does that after the
// hyperloop has been dealt with as well.
void CSmartArrowsController::TryShowCityHallArrow() {
    if (IsCityHallRewardPiledUp(playerDataCityManager->GetCityHallMaxReward(),
                                playerDataCityManager->GetCityHallRewardApproximation(),
                                playerDataProgressManager->Level())) {
        const CPlayerDataBuildingDecorator* const hall =
            playerDataCityManager->GetBuilding(ServerData::ECityBuildingId::CityHall);
        // A missing hall, building manager or scene building gives null, and then no candidate is
        // added, since there is no position to point at.
        const CCityBuildingBase* const building =
            hall && cityBuildingManager ? cityBuildingManager->GetBuilding(hall->Building->BuildingId) : nullptr;
        if (building)
            smartArrowCandidates.Add({ESmartArrowType::CityHall, CityHallPriority, building->NameTagPosition()});
        return;
    }
    smartArrowCandidates.Remove(ESmartArrowType::CityHall);
}

void CSmartArrowsController::AddHyperloopCandidate() {
    // The target comes from the hyperloop's place in the scene, so without that controller there
    // is nothing to add.
    if (hyperloopController)
        smartArrowCandidates.Add(
            {ESmartArrowType::Hyperloop, HyperloopPriority, hyperloopController->NameTagPosition()});
}

void CSmartArrowsController::OnHyperloopStateChanged(EHyperloopState state) {
    if (state == EHyperloopState::ReadyToActivate || state == EHyperloopState::CanBeDispatched)
        AddHyperloopCandidate();
    else
        smartArrowCandidates.Remove(ESmartArrowType::Hyperloop);
    RefreshArrows();
}

void CSmartArrowsController::OnInitialHyperloopMenuOpenStart(OrvelEngine::CMenuBase& menu) {
    // The manager tells of every menu; only the hyperloop's first opening dismisses the arrow.
    if (menu.GetMenuId() != int(ECityMenuId::Hyperloop))
        return;
    // Unregistering makes this a single event: later openings of the menu no longer touch the
    // candidate.
    UnregisterInitialVisibilitySet();
    smartArrowCandidates.Remove(ESmartArrowType::Hyperloop);
    RefreshArrows();
}

void CSmartArrowsController::UnregisterInitialVisibilitySet() {
    // The flag makes a second call harmless, as when Dispose runs after the menu has already been
    // opened.
    if (!listeningMenu)
        return;
    listeningMenu = false;
    menuManagerCity->OnMenuOpenStartCallback.RemoveListener(this,
                                                            &CSmartArrowsController::OnInitialHyperloopMenuOpenStart);
}

void CSmartArrowsController::RefreshArrows() {
    const SHyperloopCandidate best = smartArrowCandidates.MostImportant();
    // Only the type is compared, so an arrow already chosen is not restarted, nor is it moved when
    // just the target differs.
    if (best.Type == activeArrow)
        return;
    if (const auto shown = smartArrowsDb.find(activeArrow); shown != smartArrowsDb.end())
        shown->second->SetActive(false);
    const auto next = smartArrowsDb.find(best.Type);
    // No arrow is registered for this type yet. activeArrow keeps its old value, so the next
    // refresh with the same best candidate gets past the test above and looks again.
    if (best.Type != ESmartArrowType::None && next == smartArrowsDb.end())
        return;
    // With no candidates left the type is None: the old arrow has been hidden above, and None is
    // stored so that the next candidate counts as a change.
    activeArrow = best.Type;
    if (next != smartArrowsDb.end())
        next->second->ShowAt(best.Target, {0, 0}, 0);
}

}  // namespace Brinmoor
