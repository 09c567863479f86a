/// Drives every animated part of a turntable through the named states that follow the opening's state machine, and
/// plays the states' sounds and the showcase's fanfare. The scene's clip brings the crate in by calling `SpawnCrate`
/// at the moment it is to appear; the spin bursts it near its end.
#pragma once

#include "game/core/resources/CConfigAudioClip.h"
#include "game/crates/scene/ICrateOpeningWheelParts.h"
#include "platform/scene/Component.h"

#include <map>
#include <string>
#include <vector>

namespace OrvelEngine {
class IAudioSourceHandler;
}

namespace Brinmoor {

class CAudioController;
class CCrateOpeningAnimator;

class CCrateOpeningAnimatorManager : public Platform::Component, public ICrateOpeningAnimatorManager {
public:
    static constexpr std::string_view CrateExplosionState = "CrateExplosionStart";
    static constexpr std::string_view SpinningState = "Spinning";
    static constexpr std::string_view ResetState = "Reset";
    /// Of the state's length.
    static constexpr float TransitionDuration = 0.2f;
    static constexpr float FanfareFadeDuration = 0.5f;
    /// The animation state of each opening state; `Spinning` has none, so the parts keep spinning until the burst.
    static const std::map<ECrateOpeningState, std::string> AnimatorStates;

    void Construct(CAudioController* pAudio) { audio = pAudio; }

    void Init(CCrateOpeningWheelBase& pWheel) override;
    void ChangeState(ECrateOpeningState state) override;
    void Release() override;
    void ExplodeCrate() override;

    /// From the clip's event: the podium's crate appears and joins the spinning parts at once.
    void SpawnCrate();
    void AddAnimator(CCrateOpeningAnimator& animator);
    void ForceStopPlayingFanfares();
    /// Null without an audio controller.
    virtual OrvelEngine::IAudioSourceHandler* PlaySound(EAudioSound sound);

    const std::vector<Platform::Ref<CCrateOpeningAnimator>>& Animators() const { return animators; }
    bool IsFanfarePlaying() const { return fanfareAudioHandler != nullptr; }

protected:
    virtual OrvelEngine::IAudioSourceHandler* PlayFanfare();

    COMPONENT(CCrateOpeningAnimatorManager, Platform::Component)

private:
    void OnFanfareStopped(OrvelEngine::IAudioSourceHandler* fanfare);
    void SetState(const std::string& state, float transition);

    CAudioController* audio = nullptr;
    CCrateOpeningWheelBase* wheel = nullptr;
    std::vector<Platform::Ref<CCrateOpeningAnimator>> animators;
    OrvelEngine::IAudioSourceHandler* fanfareAudioHandler = nullptr;
};

}  // namespace Brinmoor
