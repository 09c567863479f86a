/// What a tappable object of the city or the world does when the collision detection finds it under the pointer:
/// places, world and city buildings, land for sale, the hyperloop, waste objects and traffic vehicles.
#pragma once

namespace Brinmoor {

class ICollisionHandler {
public:
    virtual ~ICollisionHandler() = default;
    /// A short tap ended over the object.
    virtual void OnPointerClick() = 0;
    /// The pointer has stayed down over the object long enough to count as a hold.
    virtual void OnPointerHold() = 0;
    /// The city's buildings, the vehicle buildings and the land for sale: the city holds their taps back until the
    /// player's level opens it.
    virtual bool IsCityStructure() const { return false; }
};

}  // namespace Brinmoor
