/// The machine noises of a factory's cut-away. It keeps every sound that it started, so that the cut-away can fade
/// them all out together when it stops or goes out of view. The kinds' clips call the `anim_` methods.
#pragma once

#include "game/core/resources/CConfigAudioClip.h"
#include "platform/base/OrderedMap.h"
#include "platform/scene/Component.h"

#include <optional>
#include <set>

namespace OrvelEngine {
class CAudioSourceWrapper;
class IAudioSourceHandler;
}  // namespace OrvelEngine

namespace Brinmoor {

class CAudioController;

class CUiMenuFactoryMaterialMakeSoundsBase : public Platform::Component {
public:
    void Construct(CAudioController* audioController) { audio = audioController; }
    void Init();

    void AddSoundOneShot(EAudioSound sound);
    void AddToSounds(EAudioSound sound) { AddSoundOneShot(sound); }
    /// Unless this component plays it already.
    void AddToSoundsLooped(EAudioSound sound);
    void AddSoundLooped(EAudioSound sound);
    bool IsPlaying(EAudioSound sound) const { return loopSounds && loopSounds->Contains(sound); }
    void StopLoopedSound(EAudioSound sound);
    /// Fades every tracked sound out and forgets them all.
    void StopAll();

    size_t OneShotsPlaying() const { return oneShotSounds ? oneShotSounds->size() : 0; }

protected:
    static void FadeOutAndStop(OrvelEngine::CAudioSourceWrapper& wrapper);

private:
    void OnOneShotStopped(OrvelEngine::IAudioSourceHandler* handler);

    COMPONENT(CUiMenuFactoryMaterialMakeSoundsBase, Platform::Component)

    CAudioController* audio = nullptr;
    // Made by `Init`, so that a component that was never initialised is told from an empty one.
    std::optional<std::set<OrvelEngine::CAudioSourceWrapper*>> oneShotSounds;
    std::optional<Platform::OrderedMap<EAudioSound, OrvelEngine::CAudioSourceWrapper*>> loopSounds;
};

class CUiMenuFactoryMaterialMakeSoundsFood final : public CUiMenuFactoryMaterialMakeSoundsBase {
public:
    void anim_DragLoopPlay() { AddToSoundsLooped(EAudioSound::Food_DragLoop); }
    void anim_DragLoopStop() { StopLoopedSound(EAudioSound::Food_DragLoop); }
    void anim_LiquidPlay() { AddSoundOneShot(EAudioSound::Food_Liquid); }
    void anim_DoorsMoving() { AddSoundOneShot(EAudioSound::Food_OpenAndClose); }
    void anim_DoorsMovingInProgress() { AddSoundOneShot(EAudioSound::Food_MidOpenAndClose); }

private:
    COMPONENT(CUiMenuFactoryMaterialMakeSoundsFood, CUiMenuFactoryMaterialMakeSoundsBase)
};

class CUiMenuFactoryMaterialMakeSoundsHighTech final : public CUiMenuFactoryMaterialMakeSoundsBase {
public:
    void anim_FactorySoundLoop() { AddToSoundsLooped(EAudioSound::HighTech_Loop); }
    void anim_FactorySoundLoopStop() { StopLoopedSound(EAudioSound::HighTech_Loop); }
    void anim_Scan1() { AddSoundOneShot(EAudioSound::HighTech_Scan1); }
    void anim_Scan2() { AddSoundOneShot(EAudioSound::HighTech_Scan2); }

private:
    COMPONENT(CUiMenuFactoryMaterialMakeSoundsHighTech, CUiMenuFactoryMaterialMakeSoundsBase)
};

class CUiMenuFactoryMaterialMakeSoundsTextile final : public CUiMenuFactoryMaterialMakeSoundsBase {
public:
    void anim_PlayOnMaterialMade() { AddSoundOneShot(EAudioSound::Textile_ON); }
    /// A production that has just begun pops first; the loop runs in both cases.
    void PlayOnMachineStart(bool onSetActive);

private:
    COMPONENT(CUiMenuFactoryMaterialMakeSoundsTextile, CUiMenuFactoryMaterialMakeSoundsBase)
};

class CUiMenuFactoryMaterialMakeSoundsWood final : public CUiMenuFactoryMaterialMakeSoundsBase {
public:
    void anim_PlayPiston1Sound() { AddSoundOneShot(EAudioSound::Wood_Piston1); }
    /// 1 is the way up.
    void anim_PlayPiston2Sound(int up) {
        AddSoundOneShot(up == 1 ? EAudioSound::Wood_Piston2UP : EAudioSound::Wood_Piston2Down);
    }
    void anim_PlaySawLoop() { AddToSoundsLooped(EAudioSound::Wood_Saw); }

private:
    COMPONENT(CUiMenuFactoryMaterialMakeSoundsWood, CUiMenuFactoryMaterialMakeSoundsBase)
};

}  // namespace Brinmoor
