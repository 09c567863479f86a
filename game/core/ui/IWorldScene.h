/// The world scene's side of the world mode's input lock: while something else moves the camera, the map's taps and
/// the tags' buttons are held too. The map's managers live in a scene above the controller, so the controller reaches
/// them through this; their steps as the mode comes and goes are registered (CModeSteps.h).
#pragma once

namespace Brinmoor {

class CInputLock;

class IWorldScene {
public:
    virtual ~IWorldScene() = default;
    /// The world's taps and the tags' buttons follow the world's input lock.
    virtual void AddInputLock(const CInputLock& lock) = 0;
    virtual void RemoveInputLock(const CInputLock& lock) = 0;
};

}  // namespace Brinmoor
