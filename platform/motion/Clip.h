/// Keyframes on the properties of a node and those below it, and events on the way. A `ClipPlayer` or an `Animator`
/// plays it; docs/content.md says how to write one.
#pragma once

#include "platform/base/Curve.h"
#include "platform/base/Value.h"
#include "platform/scene/Asset.h"

#include <string>
#include <vector>

namespace Platform {

struct AnimatedProperty;

class Clip : public Asset {
public:
    static constexpr std::string_view kind = "clip";

    struct Track {
        /// From the player's node.
        std::string path;
        const AnimatedProperty* property = nullptr;
        /// The one of the property's numbers that it drives, or -1 for all of them.
        int channel = -1;
        Curve curve;
    };

    struct Event {
        float time = 0;
        /// A method of a component on the player's node; see `DEFINE_CLIP_EVENT`.
        std::string call;
        Value argument;
        FIELDS(time, call, argument)
    };

    static std::shared_ptr<Clip> Load(std::string_view name, const Value& stored, AssetSource& assets);

    /// In seconds, and never 0.
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    /// In the order of time.
    std::vector<Event> events;
};

}  // namespace Platform
