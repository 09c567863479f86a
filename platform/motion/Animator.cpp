/*
 * Runs one current state per layer, with at most one more fading out, and blends their clips into
 * a pose. `Advance` keeps a fixed order: take transitions, move the playheads, pose the nodes,
 * call events. `Prepare` builds the layers on first use, and their states are pointers into
 * `machine`, so its states must stay in place from then on. `playCount` rises with each change of
 * state, which cuts off the remaining events of the state that was left.
 */
#include "platform/motion/Animator.h"

#include "platform/scene/ComponentType.h"

#include <algorithm>

namespace Platform {

DEFINE_COMPONENT(Animator)

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    Enter(layer, state, normalizedTime, 0);
}

void Animator::CrossFade(const std::string& state, float seconds, int layer) {
    Enter(layer, state, 0, seconds);
}

void Animator::Reset() {
    Prepare();
    Rewind();
    rig.BeginPose();
    rig.ApplyAll();
}

void Animator::Advance(float seconds) {
    Prepare();
    // A transition raises signals, and a handler may destroy this animator.
    for (int layer = 0; layer < std::ssize(layers) && !IsDestroyed(); ++layer)
        TakeTransition(layer);
    for (LayerState& layer : layers) {
        layer.before = layer.current.playhead;
        layer.fade += std::abs(seconds * speed);
        // A fade of length 0, as `Play` sets, ends here before anything is posed, even when
        // `seconds` is 0.
        if (layer.fade >= layer.fadeLength)
            layer.fadingOut = {};
        MoveOn(layer.current, seconds);
        MoveOn(layer.fadingOut, seconds);
    }
    // Only current states have their events called below; one that is fading out just moves and
    // poses.
    Pose();
    // An event that plays another state leaves that layer nothing passed, and the others as they were.
    for (const LayerState& layer : layers)
        if (const Clip* clip = layer.current.state->second.clip.get())
            CallEvents(*clip, layer.before, layer.current.playhead.seconds);
}

void Animator::SetTrigger(const std::string& name) {
    Variable(name) = 1;
}

void Animator::ResetTrigger(const std::string& name) {
    Variable(name) = 0;
}

void Animator::SetFloat(const std::string& name, float value) {
    Variable(name) = value;
}

float Animator::GetFloat(const std::string& name) {
    return Variable(name);
}

bool Animator::HasState(const std::string& state, int layer) const {
    return machine && layer >= 0 && layer < std::ssize(machine->layers) &&
           machine->layers[layer].states.Contains(state);
}

float Animator::LengthOf(const std::string& state, int layer) const {
    if (!HasState(state, layer))
        throw std::logic_error(fmt::format("{} has no state '{}' on layer {}", Owner().Path(), state, layer));
    return machine->layers[layer].states.At(state).Length();
}

const std::string& Animator::CurrentState(int layer) {
    Prepare();
    // Throws `std::out_of_range` for a layer that is not there, which without a machine is any
    // layer.
    return layers.at(layer).current.state->first;
}

float Animator::NormalizedTime(int layer) {
    Prepare();
    const Running& running = layers.at(layer).current;
    return running.playhead.seconds / running.state->second.Length();
}

std::vector<const Clip*> Animator::Clips() const {
    std::vector<const Clip*> all;
    for (size_t layer = 0; machine && layer < machine->layers.size(); ++layer)
        for (const auto& [name, state] : machine->layers[layer].states)
            if (state.clip)
                all.push_back(state.clip.get());
    return all;
}

void Animator::OnDisable() {
    Animated::OnDisable();
    if (!Owner().IsActive())
        Rewind();
}

/// Not in `OnCreate`, for the game also sets up animators on nodes that have never been active.
void Animator::Prepare() {
    if (!layers.empty() || !machine)
        return;
    for (const Clip* clip : Clips())
        rig.Bind(Owner(), *clip);
    layers.resize(machine->layers.size());
    Rewind();
}

void Animator::Rewind() {
    if (layers.empty())
        return;
    ++playCount;
    // Each layer needs at least one state, as the first is where it starts. No signal is raised.
    for (size_t i = 0; i < layers.size(); ++i)
        layers[i] = {.current = {.state = &*machine->layers[i].states.begin()}};
    for (const auto& [name, value] : machine->parameters)
        variables[name] = value;
    for (const std::string& name : machine->triggers)
        variables[name] = 0;
}

float& Animator::Variable(const std::string& name) {
    Prepare();
    float* const variable = variables.Find(name);
    if (!variable)
        throw std::logic_error(fmt::format("{} has no parameter or trigger '{}'", Owner().Path(), name));
    return *variable;
}

void Animator::Enter(int layer, const std::string& state, float normalizedTime, float fadeSeconds) {
    // Goes first because `LengthOf` throws for an unknown state or layer before anything has
    // changed. A normalized time of 0.5 in a state of 2 seconds starts at 1 second.
    const Playhead start{.seconds = normalizedTime * LengthOf(state, layer)};
    Prepare();
    const auto* const entered =
        &*std::ranges::find(machine->layers[layer].states, state, [](auto& s) -> auto& { return s.first; });
    // A copy, since the next line overwrites it. A state that was still fading out is dropped, so
    // a fade that is cut short goes on from the current state alone.
    const Running left = layers[layer].current;
    layers[layer] = {.current = {entered, start}, .fadingOut = left, .fadeLength = fadeSeconds, .before = start};
    ++playCount;
    StateExited.Raise(layer, left.state->first);
    StateEntered.Raise(layer, entered->first);
}

void Animator::TakeTransition(int layer) {
    for (const StateMachine::Transition& transition : machine->layers[layer].transitions) {
        // A name that is not among the parameters is taken for a trigger.
        const bool byTrigger = !transition.when.empty() && !machine->parameters.Contains(transition.when);
        // Only a trigger, which is used up, may restart the state; anything else would do so every frame.
        const bool applies = transition.from.empty() ? byTrigger || transition.to != CurrentState(layer)
                                                     : transition.from == CurrentState(layer);
        // The first transition in the list that holds wins. Empty names are skipped, because
        // `Variable` throws for a name it does not know.
        if (!applies || (transition.atEnd && NormalizedTime(layer) < 1) ||
            (!transition.when.empty() && Variable(transition.when) == 0) ||
            (!transition.unless.empty() && Variable(transition.unless) != 0))
            continue;
        // Used up before the state changes, so that handlers of the signals already find it at 0.
        if (byTrigger)
            ResetTrigger(transition.when);
        return CrossFade(transition.to, transition.fade, layer);
    }
}

void Animator::MoveOn(Running& running, float seconds) {
    if (!running.state)
        return;
    const StateMachine::State& state = running.state->second;
    const float step =
        seconds * speed * state.speed * (state.speedParameter.empty() ? 1 : Variable(state.speedParameter));
    // A step of 0 keeps the playhead fresh, so events at the start wait for the first real
    // movement.
    running.playhead = {.seconds = running.playhead.seconds + step, .fresh = running.playhead.fresh && step == 0};
}

void Animator::Pose() {
    const auto add = [this](const Running& running, float weight) {
        if (running.state && running.state->second.clip)
            rig.Add(*running.state->second.clip, running.playhead.seconds, weight);
    };
    rig.BeginPose();
    for (const LayerState& layer : layers) {
        // `Advance` has cleared any fade that reached its length, so the length is above 0 here.
        // After 0.1 of 0.4 seconds the new state weighs 0.25 and the old one 0.75.
        const float weight = layer.fadingOut.state ? layer.fade / layer.fadeLength : 1;
        rig.BeginLayer();
        add(layer.fadingOut, 1 - weight);
        add(layer.current, weight);
    }
    rig.ApplyAll();
}

}  // namespace Platform
