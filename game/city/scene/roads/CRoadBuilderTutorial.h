/// The road of the city's tutorial: the player must lay exactly eight given cells in a row, and nothing else, before
/// the edit can be accepted. While it runs the camera holds still over the row and the tutorial's objects show. The
/// tutorial phase that starts it is told once when it ends, at the end of the road edit.
#pragma once

#include "game/city/scene/CCityTypes.h"
#include "game/city/scene/roads/CBuildRoadMenuOperations.h"
#include "game/core/camera/CInputLock.h"
#include "platform/base/Callback.h"
#include "platform/base/Math.h"
#include "platform/base/OrderedMap.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Brinmoor {

class CMenuManagerCity;
class CMovement;
class CRoadBuilder;

class CRoadBuilderTutorial final : public Platform::Component {
public:
    /// The middles of the first and the last required cell: where the camera looks and the hand moves.
    static constexpr Platform::Vec3 OriginPosition{12.5f, 0, -6.5f};
    static constexpr Platform::Vec3 TargetPosition{19.5f, 0, -6.5f};

    CRoadBuilderTutorial();
    void Construct(CMenuManagerCity* pMenuManagerCity, CMovement* pMovement) {
        menuManagerCity = pMenuManagerCity;
        movement = pMovement;
    }
    void Init(CRoadBuilder& builder);
    void StartTutorial(Platform::Action onComplete);
    /// Whether the cell is one of the required ones.
    bool TryBuild(Platform::Int3 cell) const { return requiredPositions.Contains(cell); }
    /// After every change of the roads while it runs: done exactly when the edit lays the required cells and no more.
    void ProcessTutorial();
    /// Ends a running tutorial and reports it; nothing when none runs.
    void Release();
    void Dispose();

    bool IsActive() const { return isActive; }
    bool IsRunning() const { return static_cast<bool>(onComplete); }
    /// What the menu was told last.
    EBuilRoadTutorialState State() const { return state; }
    const Platform::OrderedSet<Platform::Int3, SCellHash>& RequiredPositions() const { return requiredPositions; }

    std::vector<Platform::Ref<Platform::Node>> tutorialObjects;

private:
    void SetState(bool enabled);
    void SetMenuState(EBuilRoadTutorialState newState);

    COMPONENT(CRoadBuilderTutorial, Platform::Component, tutorialObjects)

    Platform::OrderedSet<Platform::Int3, SCellHash> requiredPositions;
    CRoadBuilder* roadBuilder = nullptr;
    CMenuManagerCity* menuManagerCity = nullptr;
    CMovement* movement = nullptr;
    Platform::Action onComplete;
    CInputLock InputLock{"RoadBuilderTutorial"};
    bool isActive = false;
    EBuilRoadTutorialState state = EBuilRoadTutorialState::None;
};

}  // namespace Brinmoor
