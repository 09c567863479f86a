/*
 * Follows the held building's position through OnBuildingPositionChange and opens the tutorial
 * menu anew whenever the state changes. Init must come first, as StartTutorial does nothing
 * without a builder. The stored callback doubles as the mark of a running tutorial, so it must not
 * be empty; Release consumes it and undoes what StartTutorial set up.
 */
#include "game/city/scene/builder/CBuildingBuilderTutorial.h"

#include "game/city/scene/builder/CBuildingBuilder.h"
#include "game/core/camera/CMovement.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"

#include <utility>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CBuildingBuilderTutorial)

void CBuildingBuilderTutorial::Init(CBuildingBuilder& builder) {
    buildingBuilder = &builder;
    ShowObjects(false);
    ChangeState(EBuildingBuilderTutorialState::None);
}

void CBuildingBuilderTutorial::StartTutorial(Action pOnComplete) {
    if (!buildingBuilder)
        return;
    onComplete = std::move(pOnComplete);
    buildingBuilder->OnBuildingPositionChange.AddListener(this, &CBuildingBuilderTutorial::ProcessTutorial);
    ShowObjects(true);
    ChangeState(EBuildingBuilderTutorialState::Moving);
    if (CMovement* const movement = buildingBuilder->CameraMovement()) {
        movement->MoveToWorldPosition(CenterPosition);
        movement->AddInputLock(inputLock);
    }
}

// Leaving the required cell again falls back to Moving, so reaching it once is not enough.
void CBuildingBuilderTutorial::ProcessTutorial(Int3 position) {
    ChangeState(position == RequiredPosition ? EBuildingBuilderTutorialState::Building
                                             : EBuildingBuilderTutorialState::Moving);
}

void CBuildingBuilderTutorial::ChangeState(EBuildingBuilderTutorialState newState) {
    // Positions are reported on every frame of a drag, and this test keeps the menu from being
    // reopened each time. It also makes the call from Init open nothing while the state is still
    // None.
    if (newState == state)
        return;
    state = newState;
    if (buildingBuilder && buildingBuilder->MenuManagerCity())
        buildingBuilder->MenuManagerCity()->Open<SBuildBuildingMenuSetTutorial>(newState);
}

// The callback runs while the listener, the input lock and the shown objects are still in place,
// though IsRunning() is already false.
void CBuildingBuilderTutorial::Release() {
    if (!onComplete)
        return;
    // Cleared before it runs, so that a release from inside the callback reports nothing twice.
    std::exchange(onComplete, nullptr)();
    if (buildingBuilder) {
        buildingBuilder->OnBuildingPositionChange.RemoveListenersOf(*this);
        if (CMovement* const movement = buildingBuilder->CameraMovement())
            movement->RemoveInputLock(inputLock);
    }
    ShowObjects(false);
    ChangeState(EBuildingBuilderTutorialState::None);
}

void CBuildingBuilderTutorial::Dispose() {
    if (IsRunning())
        Release();
}

void CBuildingBuilderTutorial::ShowObjects(bool shown) {
    for (const Ref<Node>& node : tutorialObjects)
        if (node)
            node->SetActive(shown);
}

}  // namespace Brinmoor
