/// What `ClipPlayer` and `Animator` share: while enabled they move on in the motion phase, pose the nodes, and then
/// call the events that were passed on the components of their own node.
#pragma once

#include "platform/motion/Rig.h"
#include "platform/scene/Component.h"

namespace Platform {

class Animated : public Component {
public:
    /// Moves on by hand, enabled or not. With 0 it only poses the nodes.
    virtual void Advance(float seconds) = 0;

    /// Throws a `DataError` when a track leads nowhere or an event has no receiver.
    void CheckClips();

    /// Multiplies the speed of everything that it plays; a negative one plays backwards.
    float speed = 1;
    bool unscaled = false;

protected:
    /// A place in a clip. Events at the very start are called by the first step.
    struct Playhead {
        float seconds = 0;
        bool fresh = true;
    };

    virtual std::vector<const Clip*> Clips() const = 0;

    void OnEnable() override;
    void OnDisable() override;

    /// Calls the events from `from` up to `to`. It stops when one of them changes `playCount` or destroys the node.
    void CallEvents(const Clip& clip, Playhead from, float to);

    Rig rig;
    /// Counts the changes of what is played.
    uint32_t playCount = 0;

private:
    void Step();
    bool Deliver(const Clip::Event& event, bool call);

    COMPONENT(Animated, Component, speed, unscaled)
};

}  // namespace Platform
