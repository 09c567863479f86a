/// The sounds of one traffic vehicle: its engine loop, a sound as it appears, and now and then a horn, all heard in
/// the world at the vehicle. The engine fades in over a few seconds and grows with the speed and with how directly
/// the camera looks at the vehicle. Ambient vehicles are silent.
#pragma once

#include "engine/core/audio/IAudioSourceHandler.h"
#include "game/core/resources/CConfigAudioClip.h"
#include "game/core/resources/CResourceIds.h"

namespace OrvelEngine {
class CAudioSourceWrapper;
}

namespace Brinmoor {

class CTrafficVehicleBase;

/// The sounds of a vehicle type.
struct STrafficSound {
    EAudioSound EngineSound = EAudioSound::None;
    EAudioSound HornSound = EAudioSound::None;
    EAudioSound SpawnSound = EAudioSound::None;

    static STrafficSound Of(ETrafficVehicleType type);
};

class CTrafficAudio {
public:
    static constexpr float MaxAudioDistanceCity = 80;
    static constexpr float MaxAudioDistanceWorld = 240;
    static constexpr float FadeTime = 4;

    void Init(CTrafficVehicleBase& owner) { vehicle = &owner; }
    /// After the vehicle's speed, place and engines of the frame.
    void UpdateSounds();
    /// Whether the vehicle is where it can be heard: grown in and drawn.
    bool IsSoundValid() const;
    void SpawnHorn();
    void PlayHornSound();
    /// The sounds fade out and go.
    void Release();

    /// How much the camera faces the point: 1 straight ahead or behind, 0 at a right angle.
    static float Facing(Platform::Vec3 eye, Platform::Vec3 forward, Platform::Vec3 point);

private:
    void SpawnAudio();
    void UpdateEngine();
    void UpdateHorn();
    /// Plays the sound at the vehicle; null when it cannot play. `slot` forgets the source when it stops.
    OrvelEngine::CAudioSourceWrapper* Play(EAudioSound sound, bool loop, OrvelEngine::CAudioSourceWrapper** slot);
    float Distance() const;

    CTrafficVehicleBase* vehicle = nullptr;
    OrvelEngine::CAudioSourceWrapper* engineSource = nullptr;
    OrvelEngine::CAudioSourceWrapper* spawnSource = nullptr;
    OrvelEngine::CAudioSourceWrapper* hornSource = nullptr;
    float stateTime = 0;
    float audioTime = 0;
    float hornTime = 0;
};

}  // namespace Brinmoor
