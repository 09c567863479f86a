/*
 * Runs the guided road edit by listening to the road builder. Init hands over the builder,
 * StartTutorial hooks ProcessTutorial to its road changes, and each change recomputes the state
 * that the menu is told. A stored `onComplete` is what marks the tutorial as running, and Release
 * and Dispose go by it. Release undoes what the start set up: the listener, the input lock and the
 * shown objects.
 */
#include "game/city/scene/roads/CRoadBuilderTutorial.h"

#include "game/city/scene/roads/CRoadBuilder.h"
#include "game/core/camera/CMovement.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"

#include <utility>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CRoadBuilderTutorial)

CRoadBuilderTutorial::CRoadBuilderTutorial() {
    // Gives the cells x = 12 to 19 at z = -7. `OriginPosition` and `TargetPosition` are written
    // out separately in the header, so a moved row needs them changed too.
    for (int x = 12; x <= 19; ++x)
        requiredPositions.Add({x, 0, -7});
}

void CRoadBuilderTutorial::Init(CRoadBuilder& builder) {
    roadBuilder = &builder;
    SetState(false);
}

void CRoadBuilderTutorial::StartTutorial(Action pOnComplete) {
    if (!roadBuilder)
        return;
    roadBuilder->OnRoadsChange.AddListener(this, &CRoadBuilderTutorial::ProcessTutorial);
    onComplete = std::move(pOnComplete);
    SetState(true);
    SetMenuState(EBuilRoadTutorialState::Building);
    if (movement) {
        movement->AddInputLock(InputLock);
        movement->MoveToWorldPosition(OriginPosition);
        movement->SetTargetRotation(noRotation);
        movement->UpdateZoomInBoundingBox(0.4f);
    }
}

void CRoadBuilderTutorial::ProcessTutorial() {
    const auto& created = roadBuilder->CreatedRoads();
    // Equal counts and no foreign cell together rule out gaps and extras: seven right cells fail
    // on the count, eight with one at x = 20 fail on the lookup. Done is not final, as a later
    // change can bring back Building.
    bool done = created.size() == requiredPositions.size();
    for (const Int3 cell : created)
        done = done && requiredPositions.Contains(cell);
    SetMenuState(done ? EBuilRoadTutorialState::Done : EBuilRoadTutorialState::Building);
}

void CRoadBuilderTutorial::Release() {
    if (!onComplete)
        return;
    // Cleared before it runs, so that a release from inside the callback reports nothing twice.
    std::exchange(onComplete, nullptr)();
    SetState(false);
    SetMenuState(EBuilRoadTutorialState::None);
    if (roadBuilder)
        roadBuilder->OnRoadsChange.RemoveListenersOf(*this);
    if (movement)
        movement->RemoveInputLock(InputLock);
}

void CRoadBuilderTutorial::Dispose() {
    if (IsRunning())
        Release();
}

void CRoadBuilderTutorial::SetState(bool enabled) {
    isActive = enabled;
    for (const Ref<Node>& node : tutorialObjects)
        if (node)
            node->SetActive(enabled);
}

void CRoadBuilderTutorial::SetMenuState(EBuilRoadTutorialState newState) {
    state = newState;
    if (menuManagerCity)
        menuManagerCity->Open<SBuildRoadMenuSetTutorial>(newState);
}

}  // namespace Brinmoor
