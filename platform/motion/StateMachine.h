/// What an `Animator` plays: layers of named states, and the transitions between them.
#pragma once

#include "platform/base/OrderedMap.h"
#include "platform/motion/Clip.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform {

class StateMachine : public Asset {
public:
    static constexpr std::string_view kind = "animator";

    struct State {
        /// A state without a clip lasts a second and drives nothing.
        std::shared_ptr<Clip> clip;
        float speed = 1;
        /// A parameter that multiplies the speed.
        std::string speedParameter;
        FIELDS(clip, speed, speedParameter)

        float Length() const { return clip ? clip->length : 1; }
    };

    /// It is taken as soon as all that it names holds.
    struct Transition {
        /// Empty for any state.
        std::string from;
        std::string to;
        /// A trigger that is set, or a parameter that is not 0.
        std::string when;
        /// A parameter that is 0.
        std::string unless;
        /// Only once the state has played to its end.
        bool atEnd = false;
        /// In seconds.
        float fade = 0;
        FIELDS(from, to, when, unless, atEnd, fade)
    };

    struct Layer {
        /// It begins in the first.
        OrderedMap<std::string, State> states;
        std::vector<Transition> transitions;
        FIELDS(states, transitions)
    };

    static std::shared_ptr<StateMachine> Load(std::string_view name, const Value& stored, AssetSource& assets);

    /// With their starting values.
    OrderedMap<std::string, float> parameters;
    std::vector<std::string> triggers;
    /// A later layer overrides an earlier one.
    std::vector<Layer> layers;
    FIELDS(parameters, triggers, layers)
};

}  // namespace Platform
