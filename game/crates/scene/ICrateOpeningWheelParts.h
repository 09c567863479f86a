/// The parts of a turntable that its wheel finds below it and its states call: the podium in front, which shows the
/// middle item, the crate and the won reward; the camera's movement, which lets the player turn things and holds the
/// game camera; and the crate's animator, whose clip brings the crate in and blows it up. Each is also a wheel
/// component, and so follows the wheel's states.
#pragma once

#include "game/crates/scene/ICrateOpeningWheelComponent.h"
#include "platform/base/Callback.h"
#include "serverdata/config/ids/Vehicles.h"

namespace Platform {
class Node;
}

namespace Brinmoor {

class CCrateOpeningItemBase;

class ICrateOpeningPodium : public ICrateOpeningWheelComponent {
public:
    /// The item in front of the player changed, in any state.
    virtual void OnMiddleItemChange(CCrateOpeningItemBase* item) = 0;
    /// After the wheel has placed a crate's items: what the podium will show is made now, not while it turns.
    virtual void Preload() = 0;
    /// Removes what the podium shows.
    virtual void ReleaseReward() = 0;
    /// Every frame, in degrees per second, from the camera's movement.
    virtual void UpdateRotation(float speed) = 0;
    /// Where the floor's reflection is taken; none when the podium has no reflecting floor.
    virtual Platform::Node* ReflectionPoint() const = 0;
    /// Only the vehicle podium shows a vehicle of the list on its own (after a change of region); the others have
    /// nothing to show and run nothing.
    virtual void SetPodiumVehicle([[maybe_unused]] ServerData::EVehicleId vehicle,
                                  [[maybe_unused]] Platform::Action onComplete) {}
};

class ICrateOpeningMovement : public ICrateOpeningWheelComponent {
public:
    /// At the start of every visit: the game camera goes under the scene's camera holder.
    virtual void InitData() = 0;
    /// The won vehicle's film has ended: the podium spins it round once more.
    virtual void AddShowcaseRotation() = 0;
    /// A crate appears on the podium: its spin stops.
    virtual void ResetRotationPodium() = 0;
    /// The floor's reflection is taken at the point's height (none: at the ground's), where the camera has one.
    virtual void SetReflectionPoint([[maybe_unused]] Platform::Node* point) {}
};

class ICrateOpeningAnimatorManager : public ICrateOpeningWheelComponent {
public:
    /// The spin is nearly done: the crate bursts open.
    virtual void ExplodeCrate() = 0;
};

}  // namespace Brinmoor
