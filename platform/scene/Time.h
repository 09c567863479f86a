/// The clocks of the current frame, in seconds. Scaled time follows the time scale; unscaled time does not.
#pragma once

#include "platform/base/Clock.h"

#include <cstdint>

namespace Platform {

namespace Time {

/// Counts from 1; it is 0 before the first frame.
int64_t Frame();

float Now();
/// At most a third of a second of real time, so that a stall does not make things jump.
float Delta();
/// `Delta`, averaged over the last few frames.
float SmoothDelta();
float UnscaledNow();
float UnscaledDelta();
/// Scaled time since the last scene that replaced all others.
float SinceSceneLoad();
/// Since the stage was made. Unlike the others it moves on within a frame.
float RealNow();

float Scale();
/// Takes effect with the next frame. 0 stops scaled time.
void SetScale(float scale);

}  // namespace Time

/// The state behind `Time`. Sums are kept in double precision, so that hours of play lose nothing.
struct FrameClock {
    void Advance();

    Duration start = Clock::Monotonic();
    Duration lastFrame = start;
    int64_t frame = 0;
    double now = 0;
    double unscaledNow = 0;
    double sceneLoadedAt = 0;
    float delta = 0;
    float smoothDelta = 0;
    float unscaledDelta = 0;
    float scale = 1;
};

}  // namespace Platform
