/*
 * Reads a state machine and checks that the names in it refer to something, so that a misspelt one
 * fails on loading and not during play. The check waits until the whole machine is read, since
 * layers refer to parameters and triggers that stand outside them.
 */
#include "platform/motion/StateMachine.h"

#include "platform/scene/AssetKind.h"
#include "platform/scene/SceneCodec.h"

#include <algorithm>

namespace Platform {
namespace {

void CheckNames(const StateMachine& machine, const StateMachine::Layer& layer, const Value& source) {
    const auto require = [&](bool known, const char* what, const std::string& name) {
        if (!known)
            source.Fail(fmt::format("there is no {} '{}'", what, name));
    };
    // An empty name means that no parameter is asked for, so it passes.
    const auto isParameter = [&](const std::string& name) { return name.empty() || machine.parameters.Contains(name); };

    // A layer begins in its first state, so there has to be one.
    if (layer.states.empty())
        source.Fail("a layer needs a state");
    for (const auto& [name, state] : layer.states)
        require(isParameter(state.speedParameter), "parameter", state.speedParameter);
    for (const StateMachine::Transition& transition : layer.transitions) {
        // `from` may be empty, for any state, but `to` has no such exception.
        require(transition.from.empty() || layer.states.Contains(transition.from), "state", transition.from);
        require(layer.states.Contains(transition.to), "state", transition.to);
        require(isParameter(transition.unless), "parameter", transition.unless);
        // Triggers and parameters share this field, and a name in either list will do.
        require(isParameter(transition.when) || std::ranges::count(machine.triggers, transition.when) > 0,
                "trigger or parameter", transition.when);
    }
}

}  // namespace

DEFINE_ASSET_KIND(StateMachine)

std::shared_ptr<StateMachine> StateMachine::Load(std::string_view, const Value& stored, AssetSource& assets) {
    const auto machine = std::make_shared<StateMachine>();
    ContentContext context(assets);
    ReadValue(*machine, stored, context);
    // The read layers and the stored list run in parallel, so a failure is reported on the layer
    // that caused it.
    for (size_t i = 0; i < machine->layers.size(); ++i)
        CheckNames(*machine, machine->layers[i], stored.At("layers").AsList()[i]);
    return machine;
}

}  // namespace Platform
