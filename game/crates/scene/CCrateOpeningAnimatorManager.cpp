/*
 * Drives all animated parts of a crate scene together, with the sounds that belong to each step.
 * `Init` gathers the parts below this node, and crates made later join the same list, so that each
 * state change reaches them too. `ChangeState` maps the wheel's state to an animation name and
 * starts or ends the matching sound. The running fanfare is remembered until it stops or has been
 * faded out.
 */
#include "game/crates/scene/CCrateOpeningAnimatorManager.h"

#include "engine/core/audio/IAudioSourceHandler.h"
#include "game/core/resources/CAudioController.h"
#include "game/crates/scene/CCrateOpeningAnimator.h"
#include "game/crates/scene/CCrateOpeningPodiumBase.h"
#include "game/crates/scene/CCrateOpeningWheelBase.h"
#include "platform/motion/Animatable.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CCrateOpeningAnimatorManager)
DEFINE_CLIP_EVENT(CCrateOpeningAnimatorManager, SpawnCrate)

const std::map<ECrateOpeningState, std::string> CCrateOpeningAnimatorManager::AnimatorStates{
    {ECrateOpeningState::PlayerMovement, "PlayerMovement"},
    {ECrateOpeningState::WaitingForServer, "Spinning"},
    {ECrateOpeningState::Transition, "Transition"},
    {ECrateOpeningState::Showcase, "Showcase"},
    {ECrateOpeningState::Reset, "Reset"},
    {ECrateOpeningState::Switch, "Switch"},
    {ECrateOpeningState::Shard, "Shard"},
    {ECrateOpeningState::ShardFinal, "ShardFinal"},
};

// The list is cleared first, so a second call does not hold parts twice. Inactive parts are
// gathered too, since they must remember states while hidden.
void CCrateOpeningAnimatorManager::Init(CCrateOpeningWheelBase& pWheel) {
    wheel = &pWheel;
    animators.clear();
    for (CCrateOpeningAnimator* const animator :
         Owner().GetAllInChildren<CCrateOpeningAnimator>(Search::IncludeInactive)) {
        animator->Init();
        animators.emplace_back(animator);
    }
}

void CCrateOpeningAnimatorManager::ChangeState(ECrateOpeningState state) {
    // After a shard the parts stay as they are; so do they on the way back from a showcase to its transition.
    const ECrateOpeningState last = wheel ? wheel->LastState() : ECrateOpeningState::None;
    // Returning here skips the sounds below as well as the animation.
    if (last == ECrateOpeningState::Shard ||
        (last == ECrateOpeningState::Showcase && state == ECrateOpeningState::Transition))
        return;
    // A state without an entry leaves the parts playing what they play.
    if (const auto found = AnimatorStates.find(state); found != AnimatorStates.end())
        SetState(found->second, TransitionDuration);
    switch (state) {
    case ECrateOpeningState::WaitingForServer: PlaySound(EAudioSound::ChestBigSpin); break;
    case ECrateOpeningState::Transition:
        if (OrvelEngine::IAudioSourceHandler* const fanfare = PlayFanfare()) {
            // The handler is kept so that the showcase can fade the fanfare out, and the listener
            // clears it if the sound ends by itself first.
            fanfareAudioHandler = fanfare;
            fanfare->OnStoppedPlaying().AddListener(this, &CCrateOpeningAnimatorManager::OnFanfareStopped);
        }
        break;
    case ECrateOpeningState::Showcase: ForceStopPlayingFanfares(); break;
    case ECrateOpeningState::Reset: PlaySound(EAudioSound::ModelDecompose1); break;
    default: break;
    }
}

void CCrateOpeningAnimatorManager::Release() {
    if (!IsActiveAndEnabled())
        return;
    // Entries can be empty by now, so each is tested before use; the same holds in `SetState`.
    for (const Ref<CCrateOpeningAnimator>& animator : animators)
        if (animator)
            animator->Release(std::string(ResetState));
}

// Goes straight to the parts, so the exceptions that `ChangeState` makes for the last state do not
// apply.
void CCrateOpeningAnimatorManager::ExplodeCrate() {
    SetState(std::string(CrateExplosionState), TransitionDuration);
}

void CCrateOpeningAnimatorManager::SpawnCrate() {
    auto* const podium = wheel ? dynamic_cast<CCrateOpeningPodiumBase*>(wheel->Podium()) : nullptr;
    CCrateOpeningAnimator* const crate = podium ? podium->SpawnCrate() : nullptr;
    if (!crate)
        return;  // none made now: a crate there already was only shown again, with its remembered state
    // The order matters: once in the list, the crate follows later states, and it must be enabled
    // before the state is set, or it would only remember it. The duration of 0 starts the spin
    // without a blend.
    AddAnimator(*crate);
    crate->SetEnabled(true);
    crate->SetState(std::string(SpinningState), 0);
}

void CCrateOpeningAnimatorManager::AddAnimator(CCrateOpeningAnimator& animator) {
    animators.emplace_back(&animator);
}

void CCrateOpeningAnimatorManager::SetState(const std::string& state, float transition) {
    for (const Ref<CCrateOpeningAnimator>& animator : animators)
        if (animator)
            animator->SetState(state, transition);
}

void CCrateOpeningAnimatorManager::ForceStopPlayingFanfares() {
    OrvelEngine::IAudioSourceHandler* const fanfare = fanfareAudioHandler;
    if (!fanfare)
        return;
    // The member stays set during the fade and is cleared at its end. The callback works on the
    // captured handler and compares it first, so a fanfare started in the meantime is not
    // forgotten.
    fanfare->FadeOut(FanfareFadeDuration, 0, {this, [this, fanfare] {
                                                  fanfare->StopPlaying();
                                                  if (fanfareAudioHandler == fanfare)
                                                      fanfareAudioHandler = nullptr;
                                              }});
}

void CCrateOpeningAnimatorManager::OnFanfareStopped(OrvelEngine::IAudioSourceHandler* fanfare) {
    // Each fanfare adds its own listener, so it is removed here; otherwise a handler used again
    // would call back once for each earlier use.
    fanfare->OnStoppedPlaying().RemoveListener(this, &CCrateOpeningAnimatorManager::OnFanfareStopped);
    if (fanfareAudioHandler == fanfare)
        fanfareAudioHandler = nullptr;
}

// Without an audio controller this returns null and the scene runs silently; callers that use the
// handler must test it.
OrvelEngine::IAudioSourceHandler* CCrateOpeningAnimatorManager::PlaySound(EAudioSound sound) {
    return audio ? &audio->PlayClip(sound) : nullptr;
}

OrvelEngine::IAudioSourceHandler* CCrateOpeningAnimatorManager::PlayFanfare() {
    return audio ? &audio->PlayClipFanfareShow() : nullptr;
}

}  // namespace Brinmoor
