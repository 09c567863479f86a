/*
 * Moves a playhead through one clip and poses the owner's nodes from it. `Play` chooses the clip
 * and resets the playhead, `Advance` carries it on, and `Sample` poses without touching either.
 * The three share `Pose`, which binds the clip to the rig before mixing and writing.
 */
#include "platform/motion/ClipPlayer.h"

#include "platform/scene/ComponentType.h"

namespace Platform {

DEFINE_COMPONENT(ClipPlayer)

const Clip& ClipPlayer::GetClip(std::string_view name) const {
    // Empty slots are passed over, so the first clip is the first that is not null.
    for (const std::shared_ptr<Clip>& clip : clips)
        if (clip && (name.empty() || clip->name == name))
            return *clip;
    throw std::logic_error(fmt::format("{} has no clip '{}'", Owner().Path(), name));
}

void ClipPlayer::Play(std::string_view name, float normalizedTime) {
    current = &GetClip(name);
    playhead = {.seconds = normalizedTime * current->length};
    playing = true;
    ++playCount;
    Pose(*current, playhead.seconds);
}

void ClipPlayer::Sample(std::string_view name, float normalizedTime) {
    const Clip& clip = GetClip(name);
    Pose(clip, normalizedTime * clip.length);
}

void ClipPlayer::Stop() {
    playing = false;
    ++playCount;
}

void ClipPlayer::Advance(float seconds) {
    if (!playing)
        return;
    // `current` is set here, since only `Play` turns `playing` on, and it does so after choosing
    // the clip.
    const Clip& clip = *current;
    const Playhead from = playhead;
    float to = from.seconds + seconds * speed;
    if (!clip.loop) {
        // The direction decides which end counts. At speed 1, a clip of 2 seconds that goes from
        // 1.9 by 0.2 reaches 2.1, stops, and is clamped to 2.
        playing = speed < 0 ? to > 0 : to < clip.length;
        to = std::clamp(to, 0.0f, clip.length);
    }
    playhead = {.seconds = to, .fresh = from.fresh && to == from.seconds};
    Pose(clip, to);
    // Events come last, when the playhead and `playing` are up to date, so that a `Play` or `Stop`
    // made by an event is not overwritten here.
    CallEvents(clip, from, to);
}

std::vector<const Clip*> ClipPlayer::Clips() const {
    std::vector<const Clip*> all;
    for (const std::shared_ptr<Clip>& clip : clips)
        if (clip)
            all.push_back(clip.get());
    return all;
}

void ClipPlayer::OnEnable() {
    Animated::OnEnable();
    // A player that was only held is still playing and carries on from its playhead instead of
    // starting over.
    if (autoPlay && !playing)
        Play();
}

void ClipPlayer::OnDisable() {
    Animated::OnDisable();
    if (!Owner().IsActive())
        Stop();
}

void ClipPlayer::Pose(const Clip& clip, float seconds) {
    // Binding again costs just a search, as the rig returns early for a clip that it knows.
    rig.Bind(Owner(), clip);
    rig.BeginPose();
    rig.Add(clip, seconds);
    rig.ApplyDriven();
}

}  // namespace Platform
