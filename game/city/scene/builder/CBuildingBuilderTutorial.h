/// The placement of the first building in the city's tutorial: the camera holds still over a fixed area, and the
/// building, put down at a fixed spot, must be dragged onto one cell before it can be accepted. The tutorial phase
/// that starts it is told once when it ends, whichever way build mode is left.
#pragma once

#include "game/city/scene/builder/CBuildBuildingMenuOperations.h"
#include "game/core/camera/CInputLock.h"
#include "platform/base/Callback.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Brinmoor {

class CBuildingBuilder;

class CBuildingBuilderTutorial final : public Platform::Component {
public:
    static constexpr Platform::Int3 RequiredPosition{12, 0, -10};
    static constexpr Platform::Vec3 CenterPosition{13.5f, 0, -8.5f};

    void Init(CBuildingBuilder& builder);
    void StartTutorial(Platform::Action onComplete);
    void ProcessTutorial(Platform::Int3 position);
    void ChangeState(EBuildingBuilderTutorialState state);
    /// Ends a running tutorial and reports it; nothing when none runs.
    void Release();
    void Dispose();

    bool IsRunning() const { return static_cast<bool>(onComplete); }
    EBuildingBuilderTutorialState State() const { return state; }

    std::vector<Platform::Ref<Platform::Node>> tutorialObjects;

private:
    void ShowObjects(bool shown);

    COMPONENT(CBuildingBuilderTutorial, Platform::Component, tutorialObjects)

    CBuildingBuilder* buildingBuilder = nullptr;
    Platform::Action onComplete;
    CInputLock inputLock{"BuildingBuilderTutorial"};
    EBuildingBuilderTutorialState state = EBuildingBuilderTutorialState::None;
};

}  // namespace Brinmoor
