/// Plays one of its clips at a time, forwards or backwards. Deactivating the node stops it; disabling only holds it.
#pragma once

#include "platform/motion/Animated.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Platform {

class ClipPlayer : public Animated {
public:
    /// An empty name means the first clip. Throws when there is none of that name.
    const Clip& GetClip(std::string_view name = {}) const;
    float Length(std::string_view name = {}) const { return GetClip(name).length; }

    /// Poses the nodes at once. For playing backwards, set a negative `speed` and start at 1.
    void Play(std::string_view name = {}, float normalizedTime = 0);
    /// Poses the nodes as the clip has them at that time. It calls no event, and what is playing plays on.
    void Sample(std::string_view name, float normalizedTime);
    /// Leaves the nodes as they are.
    void Stop();
    void Advance(float seconds) override;

    /// A clip that does not loop stops at its end, and its time stays there.
    bool IsPlaying() const { return playing; }
    bool IsDone() const { return !playing; }
    /// In lengths of the clip that was played last; it grows beyond 1 in a loop.
    float NormalizedTime() const { return current ? playhead.seconds / current->length : 0; }

    std::vector<std::shared_ptr<Clip>> clips;
    /// Plays the first clip whenever the node becomes active.
    bool autoPlay = false;

private:
    std::vector<const Clip*> Clips() const override;
    void OnEnable() override;
    void OnDisable() override;
    void Pose(const Clip& clip, float seconds);

    COMPONENT(ClipPlayer, Animated, clips, autoPlay)

    const Clip* current = nullptr;
    Playhead playhead;
    bool playing = false;
};

}  // namespace Platform
