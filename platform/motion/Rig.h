/// The properties that some clips drive on one tree of nodes. A pose is mixed here and then written to the nodes.
#pragma once

#include "platform/base/Lifetime.h"
#include "platform/base/Math.h"
#include "platform/motion/Clip.h"

#include <optional>
#include <vector>

namespace Platform {

class Node;
class SceneObject;

class Rig {
public:
    /// Finds what the clip's tracks drive, once. The values that it finds there make the resting pose.
    /// Throws `DataError` when a track leads nowhere.
    void Bind(Node& root, const Clip& clip);

    void BeginPose();
    /// What is added from here on replaces what earlier layers say about the same properties.
    void BeginLayer();
    /// The clip must be bound.
    void Add(const Clip& clip, float seconds, float weight = 1);

    /// Writes the properties that the added clips drive.
    void ApplyDriven() { Apply(&Target::driven); }
    /// Also puts those of all other bound clips to rest.
    void ApplyAll() { Apply(&Target::bound); }

private:
    struct Target {
        Ref<SceneObject> object;
        const AnimatedProperty* property;
        Vec4 rest, below, value;
        /// A bit for each of the four numbers.
        int bound, driven;
    };

    struct Binding {
        const Clip* clip;
        /// For each track.
        std::vector<size_t> targets;
    };

    size_t TargetOf(Node& root, const Clip& clip, const Clip::Track& track);
    void Apply(int Target::* mask);

    std::vector<Target> targets;
    std::vector<Binding> bindings;
};

}  // namespace Platform
