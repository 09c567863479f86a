/*
 * Turns stored content into a playable clip. The description is read in one go, then its events
 * are sorted and each track key is taken apart into a node path, a property and a channel. The
 * length is settled last, because it may have to come from the latest key or event.
 */
#include "platform/motion/Clip.h"

#include "platform/motion/Animatable.h"
#include "platform/scene/AssetKind.h"
#include "platform/scene/SceneCodec.h"

#include <algorithm>

namespace Platform {
namespace {

struct ClipDescription {
    float length = 0;
    bool loop = false;
    OrderedMap<std::string, Curve> tracks;
    std::vector<Clip::Event> events;
    FIELDS(length, loop, tracks, events)
};

/// From a key such as "scale", "CanvasGroup.alpha" or "Arm/Hand:rotation.z".
Clip::Track ReadTrack(std::string_view key, Curve curve, const Value& source) {
    // "Arm/Hand:rotation.z" gives the path "Arm/Hand", the property "rotation" and channel 2.
    // Without a colon the path stays ".".
    Clip::Track track{.path = ".", .curve = std::move(curve)};
    if (const size_t colon = key.find(':'); colon != key.npos) {
        track.path = key.substr(0, colon);
        key.remove_prefix(colon + 1);
    }
    // The size test keeps the look at the second-last character in bounds and leaves a name in
    // front of the suffix. "CanvasGroup.alpha" has no dot in that place, so it stays whole.
    const size_t letter =
        key.size() > 2 && key.end()[-2] == '.' ? std::string_view("xyzwrgba").find(key.back()) : key.npos;
    if (letter != key.npos) {
        // Colour letters share the channels of the axes: 'g' is found at 5, and 5 % 4 is 1, the
        // same as 'y'.
        track.channel = static_cast<int>(letter % 4);
        key.remove_suffix(2);
    }
    track.property = Registry<AnimatedProperty>::Find(key);
    if (!track.property)
        source.Fail(fmt::format("'{}' cannot be animated", key));
    return track;
}

}  // namespace

DEFINE_ASSET_KIND(Clip)

std::shared_ptr<Clip> Clip::Load(std::string_view, const Value& stored, AssetSource& assets) {
    ClipDescription description;
    ContentContext context(assets);
    ReadValue(description, stored, context);

    const auto clip = std::make_shared<Clip>();
    clip->loop = description.loop;
    clip->events = std::move(description.events);
    // Stable, so that events at the same time keep the order in which they were written.
    std::ranges::stable_sort(clip->events, {}, &Event::time);
    float lastKey = clip->events.empty() ? 0 : clip->events.back().time;
    for (auto& [key, curve] : description.tracks) {
        lastKey = std::max(lastKey, curve.EndTime());
        clip->tracks.push_back(ReadTrack(key, std::move(curve), stored.At("tracks").At(key)));
    }

    constexpr float oneFrame = 1.0f / 60;
    // A length that is missing or not positive falls back to the last key or event. The floor of
    // one frame matters because looping and normalized times divide by the length: a lone key at 0
    // gives 1/60.
    clip->length = std::max(description.length > 0 ? description.length : lastKey, oneFrame);
    // Only a stated length can fail here, such as 1 with a key at 1.5; a derived one is at least
    // `lastKey`.
    if (lastKey > clip->length)
        stored.Fail("a key or an event lies beyond the clip's length");
    return clip;
}

}  // namespace Platform
