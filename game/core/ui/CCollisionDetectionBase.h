/// Taps and holds on the city's and the world's objects: each frame the pointer's press is measured, and a short press
/// that barely moved is a click, a still press of 0.4 s a hold; either is cast as a ray into the scene, and every
/// `ICollisionHandler` on the object hit is told. Features that run something scripted switch it off with a lock.
#pragma once

#include "game/core/camera/CInputLock.h"
#include "platform/base/Enum.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Container.h"

namespace Brinmoor {

class CCameraController;
class CCameraEffectController;
class CInputController;
class CMenuManagerQuenta;
class ICollisionHandler;

class CCollisionDetectionBase : public Platform::Component, public Platform::ITickable {
public:
    NESTED_ENUM(EInputState, None = 0, Click = 1, Hold = 2);

    static constexpr float TimeHoldThreshold = 0.4f;
    static constexpr float SqrtClickMoveThreshold = 0.0001f;
    static constexpr float SqrtHoldMoveThreshold = 0.001f;
    static constexpr float RaycastLength = 400;

    void Construct(CCameraController& camera, CInputController& input, CCameraEffectController& effects);

    /// A lock added twice is held once.
    void AddInputLock(const CInputLock& lock) { inputLocks.insert(&lock); }
    void RemoveInputLock(const CInputLock& lock) { inputLocks.erase(&lock); }
    bool IsEnabled() const { return inputLocks.empty(); }

    void Tick() override;

protected:
    virtual void UpdateInput();
    /// Whether this handler may take the tap.
    virtual bool CanProcessInput([[maybe_unused]] EInputState state, [[maybe_unused]] ICollisionHandler& handler) {
        return true;
    }
    void TestCollision(EInputState state);

    /// The mode's menus, which may hold taps back while they move.
    CMenuManagerQuenta* menuManager = nullptr;

private:
    bool IsPointerBlocked();

    COMPONENT(CCollisionDetectionBase, Component)

    CCameraController* cameraController = nullptr;
    CInputController* inputController = nullptr;
    CCameraEffectController* cameraEffectController = nullptr;
    CInputLockSet inputLocks;
    /// The pointer over the screen's size, 0 to 1.
    Platform::Vec3 lastPointerPosition{};
    /// The squared moves of that position since the pointer went down.
    float movementDelta = 0;
    float timer = 0;
    bool isHold = false;
    /// Whether the pointer's press began while nothing held it from the scene.
    bool pressBeganFree = false;
};

}  // namespace Brinmoor
