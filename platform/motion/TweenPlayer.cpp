/*
 * Steps a stage's tweens once in each motion phase, by scaled or real time.
 */
#include "platform/motion/TweenPlayer.h"

#include "platform/scene/Stage.h"

namespace Platform {

TweenPlayer::TweenPlayer() {
    Stage::Current().During(Phase::Motion).Add(this, &TweenPlayer::Advance);
}

TweenPlayer::~TweenPlayer() {
    // Handles may outlive the player; this makes them report that they are done.
    ForEach([](TweenState& tween) { tween.ended = true; });
}

void TweenPlayer::Advance() {
    // Done before the visits, which go by index while callbacks may add tweens. A sequence holds
    // its own parts, so dropping them here does not destroy them.
    std::erase_if(tweens, [](const auto& tween) { return tween->sequence || tween->HasEnded(); });
    ForEach([scaled = Time::Delta(), unscaled = Time::UnscaledDelta()](TweenState& tween) {
        if (tween.paused)
            return;
        try {
            tween.GoTo(tween.position + (tween.unscaled ? unscaled : scaled));
        } catch (...) {
            // Ended, so that it does not throw again in the next frame; the other tweens go on.
            tween.ended = true;
            Log::Error("A tween was killed: {}", Log::CurrentExceptionText());
        }
    });
}

}  // namespace Platform
