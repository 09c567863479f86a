/*
 * Mixes clips into a pose and writes it to the nodes. Tracks that drive the same property of the
 * same object share one target, whichever clip they come from. A pose runs from `BeginPose`
 * through `Add` for each clip, with `BeginLayer` between layers, to one of the apply calls.
 * Bindings refer to targets by index, because the list may grow and move as more clips are bound.
 */
#include "platform/motion/Rig.h"

#include "platform/motion/Animatable.h"

#include <algorithm>

namespace Platform {
namespace {

int MaskOf(const Clip::Track& track) {
    // Channel 2 gives 0b0100, and -1 gives all four bits.
    return track.channel < 0 ? 0b1111 : 1 << track.channel;
}

/// `chosen` where the mask has a bit, and `other` elsewhere.
Vec4 Select(int mask, Vec4 chosen, Vec4 other) {
    return {mask & 1 ? chosen.x : other.x, mask & 2 ? chosen.y : other.y, mask & 4 ? chosen.z : other.z,
            mask & 8 ? chosen.w : other.w};
}

}  // namespace

void Rig::Bind(Node& root, const Clip& clip) {
    if (std::ranges::find(bindings, &clip, &Binding::clip) != bindings.end())
        return;
    Binding binding{.clip = &clip};
    for (const Clip::Track& track : clip.tracks)
        binding.targets.push_back(TargetOf(root, clip, track));
    // Added only when all tracks have found their targets, so a clip that throws stays unbound and
    // the next call tries again.
    bindings.push_back(std::move(binding));
}

void Rig::BeginPose() {
    for (Target& target : targets) {
        // Starting from rest lets a clip of partial weight blend with the resting value.
        target.value = target.below = target.rest;
        target.driven = 0;
    }
}

void Rig::BeginLayer() {
    for (Target& target : targets)
        target.below = target.value;
}

void Rig::Add(const Clip& clip, float seconds, float weight) {
    // `glm::mod` rounds down, so a loop played backwards wraps too: -0.25 in a clip of 2 seconds
    // becomes 1.75.
    const float time = clip.loop ? glm::mod(seconds, clip.length) : seconds;
    const Binding& binding = *std::ranges::find(bindings, &clip, &Binding::clip);
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        Target& target = targets[binding.targets[i]];
        const Vec4 sample(clip.tracks[i].curve.Evaluate(time));
        // Weights count against the value below the layer, not against what the layer has mixed so
        // far. Over 10, a sample of 20 at 0.25 and one of 40 at 0.75 add 2.5 and 22.5, which makes
        // 35, their weighted mean.
        const Vec4 mixed = weight == 1 ? sample : target.value + (sample - target.below) * weight;
        target.value = Select(MaskOf(clip.tracks[i]), mixed, target.value);
        target.driven |= MaskOf(clip.tracks[i]);
    }
}

size_t Rig::TargetOf(Node& root, const Clip& clip, const Clip::Track& track) {
    Node* const node = root.Find(track.path);
    SceneObject* const object = node ? track.property->find(*node) : nullptr;
    if (!object)
        throw DataError(fmt::format("the clip {} drives {} of '{}', which {} does not have", clip.name,
                                    track.property->name, track.path, root.Path()));

    auto found = std::ranges::find_if(
        targets, [&](const Target& t) { return t.object == object && t.property == track.property; });
    // The resting value is read when the first track reaches this property; later clips share it.
    if (found == targets.end())
        found =
            targets.insert(found, {.object = object, .property = track.property, .rest = track.property->get(*object)});
    found->bound |= MaskOf(track);
    return found - targets.begin();
}

void Rig::Apply(int Target::* mask) {
    // By index: switching a node on runs its hooks, and they may bind more.
    for (size_t i = 0; i < targets.size(); ++i) {
        const Target& target = targets[i];
        if (SceneObject* object = target.*mask ? target.object.Get() : nullptr) {
            // The numbers outside the mask must be written as well. They come from the object
            // where the property can be read back, which keeps changes made elsewhere, and from
            // rest otherwise.
            const Vec4 others = target.property->readsBack ? target.property->get(*object) : target.rest;
            // `target` must not be used after this call, because a hook that binds a clip may move
            // the list.
            target.property->set(*object, Select(target.*mask, target.value, others));
        }
    }
}

}  // namespace Platform
