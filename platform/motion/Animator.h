/// Plays a `StateMachine`. What the current states do not drive goes back to the value that it had at first.
/// Deactivating the node resets the machine; disabling the animator only holds it. A name that the machine does not
/// have is a mistake, and throws.
#pragma once

#include "platform/base/Signal.h"
#include "platform/motion/Animated.h"
#include "platform/motion/StateMachine.h"

namespace Platform {

class Animator : public Animated {
public:
    /// The state changes at once; the nodes follow with the next `Advance`.
    void Play(const std::string& state, int layer = 0, float normalizedTime = 0);
    void CrossFade(const std::string& state, float seconds, int layer = 0);
    /// Back to the first states and the starting parameters, with the nodes at rest.
    void Reset();
    void Advance(float seconds) override;

    /// It stays set until a transition takes it.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetFloat(const std::string& name, float value);
    void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }
    float GetFloat(const std::string& name);

    bool HasState(const std::string& state, int layer = 0) const;
    /// In seconds, at speed 1.
    float LengthOf(const std::string& state, int layer = 0) const;
    /// During a fade, the state that is fading in.
    const std::string& CurrentState(int layer = 0);
    /// In lengths of the current state. It runs on beyond 1, or below 0, also when the clip does not loop.
    float NormalizedTime(int layer = 0);

    /// With the layer and the state's name.
    Signal<int, const std::string&> StateEntered, StateExited;

    std::shared_ptr<StateMachine> machine;

private:
    struct Running {
        const std::pair<std::string, StateMachine::State>* state = nullptr;
        Playhead playhead;
    };

    struct LayerState {
        Running current, fadingOut;
        float fade = 0, fadeLength = 0;
        /// Where the current state stood before this step.
        Playhead before;
    };

    std::vector<const Clip*> Clips() const override;
    void OnDisable() override;

    void Prepare();
    void Rewind();
    float& Variable(const std::string& name);
    void Enter(int layer, const std::string& state, float normalizedTime, float fadeSeconds);
    void TakeTransition(int layer);
    void MoveOn(Running& running, float seconds);
    void Pose();

    COMPONENT(Animator, Animated, machine)

    std::vector<LayerState> layers;
    /// Parameters and triggers.
    OrderedMap<std::string, float> variables;
};

}  // namespace Platform
