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
};

}  // namespace Brinmoor
