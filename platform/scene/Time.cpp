/*
 * Advances the stage's frame clock and answers the `Time` functions from it. `Stage::RunFrame`
 * calls `Advance` once, before any other work, so the times and deltas it sets hold for the whole
 * frame.
 */
#include "platform/scene/Time.h"

#include "platform/scene/Stage.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

constexpr float longestDelta = 1.0f / 3;
constexpr float smoothing = 0.2f;

FrameClock& TheClock() {
    return Stage::Current().Times();
}

double InSeconds(Duration duration) {
    return std::chrono::duration<double>(duration).count();
}

}  // namespace

void FrameClock::Advance() {
    const Duration reading = Clock::Monotonic();
    unscaledDelta = static_cast<float>(InSeconds(reading - std::exchange(lastFrame, reading)));
    unscaledNow = InSeconds(reading - start);
    // The cap comes before the scale: a stall of 2 s at scale 0.5 gives 1/3 * 0.5, about 0.167 s.
    delta = std::min(unscaledDelta, longestDelta) * scale;
    now += delta;
    // From 0.010, a delta of 0.020 moves the average a fifth of the way, to 0.012. The first frame
    // has nothing to average with.
    smoothDelta = frame == 0 ? delta : std::lerp(smoothDelta, delta, smoothing);
    ++frame;
}

int64_t Time::Frame() {
    return TheClock().frame;
}

float Time::Now() {
    return static_cast<float>(TheClock().now);
}

float Time::Delta() {
    return TheClock().delta;
}

float Time::SmoothDelta() {
    return TheClock().smoothDelta;
}

float Time::UnscaledNow() {
    return static_cast<float>(TheClock().unscaledNow);
}

float Time::UnscaledDelta() {
    return TheClock().unscaledDelta;
}

float Time::SinceSceneLoad() {
    return static_cast<float>(TheClock().now - TheClock().sceneLoadedAt);
}

float Time::RealNow() {
    return static_cast<float>(InSeconds(Clock::Monotonic() - TheClock().start));
}

float Time::Scale() {
    return TheClock().scale;
}

void Time::SetScale(float scale) {
    // A negative scale becomes 0, so scaled time cannot run backwards.
    TheClock().scale = std::max(0.0f, scale);
}

}  // namespace Platform
