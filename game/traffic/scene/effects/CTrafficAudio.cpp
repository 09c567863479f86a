/*
 * Starts, mixes and fades the engine, spawn and horn sounds of one vehicle. UpdateSounds tries to
 * start the engine while its slot is empty, and after that sets the volumes and times the horn.
 * Each slot is cleared when its sound stops, so a null slot means that a new sound may start
 * there. Init has to come first, because the vehicle pointer is read unchecked.
 */
#include "game/traffic/scene/effects/CTrafficAudio.h"

#include "engine/core/audio/CAudioSourcePool.h"
#include "game/core/resources/CAudioController.h"
#include "game/traffic/scene/CTrafficManager.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleBase.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleComponent.h"
#include "platform/base/VisualRandom.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::CAudioSourceWrapper;

STrafficSound STrafficSound::Of(ETrafficVehicleType type) {
    switch (type) {
    case ETrafficVehicleType::Truck: return {EAudioSound::TruckLoopLow, EAudioSound::CarHorn, EAudioSound::None};
    case ETrafficVehicleType::Ship: return {EAudioSound::ShipLoopLow, EAudioSound::ShipHorn, EAudioSound::None};
    case ETrafficVehicleType::Train: return {EAudioSound::TrainLoopLow, EAudioSound::TrainHorn, EAudioSound::TrainHorn};
    case ETrafficVehicleType::Plane:
        return {EAudioSound::AirplaneLoopLow, EAudioSound::None, EAudioSound::AirplaneTakeOff};
    case ETrafficVehicleType::Helicopter: return {EAudioSound::HelicopterLoopLow, EAudioSound::None, EAudioSound::None};
    default: return {};
    }
}

float CTrafficAudio::Facing(Vec3 eye, Vec3 forward, Vec3 point) {
    const Vec3 toward = point - eye;
    // A zero vector cannot be normalized, so it counts as fully faced.
    if (glm::length(toward) <= 0 || glm::length(forward) <= 0)
        return 1;
    // The square of the cosine: 60 degrees off gives 0.5 * 0.5 = 0.25, and the sign vanishes, so a
    // point behind counts like one ahead.
    const float d = glm::dot(glm::normalize(toward), glm::normalize(forward));
    return std::clamp(d * d, 0.0f, 1.0f);
}

bool CTrafficAudio::IsSoundValid() const {
    return vehicle->ActiveState() != ETrafficVehicleState::Spawn && vehicle->RootComponent() &&
           vehicle->RootComponent()->Owner().IsActive();
}

void CTrafficAudio::UpdateSounds() {
    const CTrafficManager& manager = vehicle->TrafficManager();
    if (manager.IsLoadingScreenShown() || !IsSoundValid() || vehicle->EnviroType() != ETrafficEnviroType::None)
        return;
    if (!engineSource) {
        SpawnAudio();
        return;
    }
    UpdateEngine();
    UpdateHorn();
}

void CTrafficAudio::SpawnAudio() {
    const STrafficSound sounds = STrafficSound::Of(vehicle->TrafficType());
    if (sounds.EngineSound == EAudioSound::None)
        return;
    // With a length of 6 the spawn sound plays only below a distance of 12, so an engine that has
    // to start again further on does not repeat it.
    if (sounds.SpawnSound != EAudioSound::None && !spawnSource &&
        vehicle->CurrentDistance() < 2 * vehicle->VehicleLength())
        Play(sounds.SpawnSound, false, &spawnSource);
    hornTime = VisualRandom::Range(3.0f, 10.0f);
    // A sound that cannot play now is tried again on the next update.
    if (Play(sounds.EngineSound, true, &engineSource))
        UpdateEngine();
}

CAudioSourceWrapper* CTrafficAudio::Play(EAudioSound sound, bool loop, CAudioSourceWrapper** slot) {
    CAudioController* const audio = vehicle->TrafficManager().Audio();
    if (!audio)
        return nullptr;
    auto* const source =
        dynamic_cast<CAudioSourceWrapper*>(&audio->PlayClip3D(sound, vehicle->RootComponent()->Owner(), loop));
    if (!source || !source->Source)
        return nullptr;
    source->SetRolloff(Rolloff::Linear).SetMinDistance(0).SetMaxDistance(Distance());
    *slot = source;
    // The listener keeps the address of a member, so this object must not move while a sound
    // plays. The comparison spares a slot that Release has emptied or a newer sound has taken.
    source->OnStoppedPlaying().AddListener(vehicle, [slot, source](OrvelEngine::IAudioSourceHandler*) {
        if (*slot == source)
            *slot = nullptr;
    });
    return source;
}

float CTrafficAudio::Distance() const {
    return vehicle->TrafficManager().ActiveWorld == ETrafficWorld::City ? MaxAudioDistanceCity : MaxAudioDistanceWorld;
}

void CTrafficAudio::UpdateEngine() {
    stateTime += Time::Delta();
    const float fade = std::clamp(stateTime / FadeTime, 0.0f, 1.0f);
    const Camera* const camera = vehicle->TrafficManager().GameCamera();
    const float facing = camera ? Facing(camera->Owner().Position(), camera->Owner().Forward(),
                                         vehicle->RootComponent()->CenterPosition())
                                : 1.0f;
    const float max = vehicle->MaxSpeed();
    const float ratio = max > 0 ? vehicle->CurrentSpeed() / max : 0.0f;
    if (engineSource && engineSource->Source) {
        // At half speed, one second into the fade of 4 and straight ahead, this is 0.5 * 0.25 * 1
        // = 0.125 of the recommended volume. A standing vehicle has a ratio of 0 and its engine is
        // silent.
        engineSource->Source->volume = ratio * fade * facing * engineSource->CurrentMaxRecommendedVolume;
        // A helicopter's pitch rises from 0.3 to 0.9, reached at a speed of 1.2; the others go
        // from 0.3 at rest to 1.3 at full speed.
        engineSource->Source->pitch = vehicle->TrafficType() == ETrafficVehicleType::Helicopter
                                          ? 0.3f + std::clamp(vehicle->CurrentSpeed() * 0.5f, 0.0f, 0.6f)
                                          : ratio + 0.3f;
    }
    // The speed is left out here, so the spawn sound is heard even before the vehicle moves.
    if (spawnSource && spawnSource->Source)
        spawnSource->Source->volume = fade * facing * spawnSource->CurrentMaxRecommendedVolume;
}

void CTrafficAudio::UpdateHorn() {
    // The clock stands still while a horn sounds, so the wait counts from its end.
    if (hornSource)
        return;
    audioTime += Time::Delta();
    if (audioTime <= hornTime)
        return;
    audioTime = 0;
    // A vehicle held up on its way honks; any other now and then.
    if (vehicle->CurrentSpeed() < 2 && vehicle->CurrentDistance() > 2 * vehicle->VehicleLength())
        SpawnHorn();
    // A chance of 2 in 100 per wait: with a hornTime of 5 seconds, about one honk in 250 seconds.
    // If the vehicle has just honked above, SpawnHorn finds the slot taken and does nothing.
    if (VisualRandom::Value() < 0.02f)
        SpawnHorn();
}

void CTrafficAudio::SpawnHorn() {
    const EAudioSound horn = STrafficSound::Of(vehicle->TrafficType()).HornSound;
    if (hornSource || horn == EAudioSound::None || !vehicle->RootComponent())
        return;
    Play(horn, false, &hornSource);
}

void CTrafficAudio::PlayHornSound() {
    if (IsSoundValid())
        SpawnHorn();
}

void CTrafficAudio::Release() {
    for (CAudioSourceWrapper** slot : {&engineSource, &spawnSource, &hornSource}) {
        // The slot is emptied before the fade, so the vehicle can start new sounds while the old
        // one dies away.
        CAudioSourceWrapper* const source = std::exchange(*slot, nullptr);
        if (!source)
            continue;
        source->SetParentTransform(nullptr);
        source->FadeOut(1, 0, Action(source, [source] { source->StopPlaying(); }));
    }
    audioTime = 0;
    stateTime = 0;
}

}  // namespace Brinmoor
