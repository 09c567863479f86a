/*
 * Plays one-shot and looped sounds through the audio controller and remembers the pooled source
 * behind each until it ends or is told to stop. One-shots sit in a set and leave it through a stop
 * listener, while loops sit in a map with one source per sound. Stopping is a fade, and a source
 * is dropped from the tracking at once, while it is still audible. Without a controller, starting
 * a sound does nothing.
 */
#include "game/production/ui/animations/CUiMenuFactoryMaterialMakeSounds.h"

#include "engine/core/audio/CAudioSourcePool.h"
#include "game/core/resources/CAudioController.h"
#include "platform/motion/Animatable.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

using OrvelEngine::CAudioSourceWrapper;
using OrvelEngine::IAudioSourceHandler;

DEFINE_COMPONENT(CUiMenuFactoryMaterialMakeSoundsFood)
DEFINE_COMPONENT(CUiMenuFactoryMaterialMakeSoundsHighTech)
DEFINE_COMPONENT(CUiMenuFactoryMaterialMakeSoundsTextile)
DEFINE_COMPONENT(CUiMenuFactoryMaterialMakeSoundsWood)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeSoundsFood, anim_DragLoopPlay)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeSoundsFood, anim_DragLoopStop)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeSoundsFood, anim_LiquidPlay)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeSoundsFood, anim_DoorsMoving)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeSoundsFood, anim_DoorsMovingInProgress)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeSoundsHighTech, anim_FactorySoundLoop)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeSoundsHighTech, anim_FactorySoundLoopStop)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeSoundsHighTech, anim_Scan1)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeSoundsHighTech, anim_Scan2)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeSoundsTextile, anim_PlayOnMaterialMade)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeSoundsWood, anim_PlayPiston1Sound)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeSoundsWood, anim_PlayPiston2Sound)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeSoundsWood, anim_PlaySawLoop)

namespace {

constexpr float fadeSeconds = 0.5f;

}  // namespace

void CUiMenuFactoryMaterialMakeSoundsBase::Init() {
    // Every start calls Init, so a container that exists must be kept: emplacing again would
    // forget the sounds already tracked.
    if (!oneShotSounds)
        oneShotSounds.emplace();
    if (!loopSounds)
        loopSounds.emplace();
}

void CUiMenuFactoryMaterialMakeSoundsBase::AddSoundOneShot(EAudioSound sound) {
    if (!audio)
        return;
    Init();
    // A muted or unplayable sound comes back as the controller's placeholder, which there is nothing to stop of.
    auto* const source = dynamic_cast<CAudioSourceWrapper*>(&audio->PlayClip(sound));
    if (!source)
        return;
    oneShotSounds->insert(source);
    // Lets a one-shot that ends by itself leave the set. Otherwise StopAll could later fade a
    // source that the pool has since given to another sound.
    source->OnStoppedPlaying().AddListener(this, &CUiMenuFactoryMaterialMakeSoundsBase::OnOneShotStopped);
}

void CUiMenuFactoryMaterialMakeSoundsBase::OnOneShotStopped(IAudioSourceHandler* handler) {
    handler->OnStoppedPlaying().RemoveListener(this, &CUiMenuFactoryMaterialMakeSoundsBase::OnOneShotStopped);
    if (oneShotSounds)
        oneShotSounds->erase(dynamic_cast<CAudioSourceWrapper*>(handler));
}

void CUiMenuFactoryMaterialMakeSoundsBase::AddToSoundsLooped(EAudioSound sound) {
    // Looks at the map, not at the source, so a loop counts as playing until StopLoopedSound or
    // StopAll removes it.
    if (!IsPlaying(sound))
        AddSoundLooped(sound);
}

void CUiMenuFactoryMaterialMakeSoundsBase::AddSoundLooped(EAudioSound sound) {
    if (!audio)
        return;
    Init();
    auto* const source = dynamic_cast<CAudioSourceWrapper*>(&audio->PlayClip(sound, true));
    if (!source)
        return;
    source->FadeIn(fadeSeconds);
    // The earlier source is looked up before the map entry is overwritten. The two overlap for
    // half a second, one fading in as the other fades out.
    if (CAudioSourceWrapper** const earlier = loopSounds->Find(sound))
        FadeOutAndStop(**earlier);
    (*loopSounds)[sound] = source;
}

void CUiMenuFactoryMaterialMakeSoundsBase::StopLoopedSound(EAudioSound sound) {
    if (!loopSounds)
        return;
    if (CAudioSourceWrapper** const source = loopSounds->Find(sound)) {
        FadeOutAndStop(**source);
        // Removed while the fade still runs, so a restart within that half second gets a new
        // source and is not refused as already playing.
        loopSounds->Remove(sound);
    }
}

void CUiMenuFactoryMaterialMakeSoundsBase::FadeOutAndStop(CAudioSourceWrapper& wrapper) {
    // The pooled source lives as long as the pool; once stopped it may already play another sound, so the stop is
    // its own fade's.
    wrapper.FadeOut(fadeSeconds, 0, {&wrapper, [&wrapper] { wrapper.StopPlaying(); }});
}

void CUiMenuFactoryMaterialMakeSoundsBase::StopAll() {
    // Makes sure both containers exist before they are dereferenced below.
    Init();
    // The exchange empties the member first and walks the old contents, so a change to the member
    // during the loop cannot upset the iteration.
    for (CAudioSourceWrapper* const source : std::exchange(*oneShotSounds, {})) {
        // Detached before the fade, so the later stop does not call back into a component that has
        // forgotten this source.
        source->OnStoppedPlaying().RemoveListener(this, &CUiMenuFactoryMaterialMakeSoundsBase::OnOneShotStopped);
        FadeOutAndStop(*source);
    }
    for (const auto& [sound, source] : std::exchange(*loopSounds, {}))
        FadeOutAndStop(*source);
}

void CUiMenuFactoryMaterialMakeSoundsTextile::PlayOnMachineStart(bool onSetActive) {
    if (!onSetActive)
        AddSoundOneShot(EAudioSound::Textile_POP);
    AddToSoundsLooped(EAudioSound::Textile_LOOP);
}

}  // namespace Brinmoor
