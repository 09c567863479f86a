#include "game/world/scene/waste/CWasteObjects.h"

#include "game/core/resources/CAudioController.h"
#include "game/core/scene/CBaseGame.h"
#include "platform/motion/Tweens.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CWasteDumpObject)
DEFINE_COMPONENT(CWasteContainerObject)

namespace {

void PlaySound(EAudioSound sound) {
    if (!CBaseGame::IsNull())
        CBaseGame::Instance()->AudioController().PlayClip(sound);
}

void Play(const std::vector<Ref<ParticleSystem>>& particles) {
    for (const Ref<ParticleSystem>& system : particles)
        if (system)
            system->Play();
}

void Stop(const std::vector<Ref<ParticleSystem>>& particles) {
    for (const Ref<ParticleSystem>& system : particles)
        if (system)
            system->Stop();
}

}  // namespace

void CWasteObjectBase::PoolInit() {
    poolParent = Owner().Parent();
}

void CWasteObjectBase::Enable() {
    Owner().SetLocalScale(Vec3(1));
    meshTransform->SetLocalScale(Vec3(1));
    Owner().SetActive(true);
}

void CWasteObjectBase::Disable(Action onComplete) {
    // A collect under way ends here without its own end, which would give the object back a second time.
    std::exchange(collectSequence, {}).Kill();
    Owner().SetParent(poolParent, Keep::WorldPose);
    Owner().SetActive(false);
    if (onComplete)
        onComplete();
}

void CWasteObjectBase::Set(float scaleMultiplier, Node& parent, bool inCity) {
    isInCity = inCity;
    spawnPositionName = parent.name;
    Owner().SetParent(&parent, Keep::WorldPose);
    Owner().SetPosition(parent.Position());
    Owner().SetRotation(parent.Rotation());
    Owner().SetLocalScale(Owner().LocalScale() * scaleMultiplier);
}

void CWasteObjectBase::DoAnimationOnCollect(Action onComplete) {
    RunCollect(nullptr, std::move(onComplete));
}

void CWasteObjectBase::RunCollect(Action before, Action onComplete) {
    if (collectSequence.IsActive())
        return;
    if (before)
        before();
    Node& mesh = *meshTransform;
    collectSequence = Sequence(*this)
                          .Append(Tweens::Scale(mesh, mesh.LocalScale() * CollectPunch, CollectStepSeconds))
                          .Append(Tweens::Scale(mesh, Vec3(0), CollectStepSeconds))
                          .AppendCallback({this, [this, onComplete = std::move(onComplete)] {
                                               collectSequence = {};
                                               if (onComplete)
                                                   onComplete();
                                           }});
}

void CWasteDumpObject::Set(float scaleMultiplier, Node& parent, bool inCity) {
    CWasteObjectBase::Set(scaleMultiplier, parent, inCity);
    searchEnd.reset();
    requiredTime = SearchSeconds;
    if (cityParticles.Holder)
        cityParticles.Holder->SetActive(inCity);
    if (worldParticles.Holder)
        worldParticles.Holder->SetActive(!inCity);
}

float CWasteDumpObject::RequiredTime() const {
    if (!searchEnd)
        return requiredTime;
    return static_cast<float>(std::max(0.0, *searchEnd - double(Time::UnscaledNow())));
}

bool CWasteDumpObject::IsActive() const {
    return searchEnd.has_value() || IsCollecting();
}

void CWasteDumpObject::TryClickOnWasteDump() {
    if (IsActive())
        return;
    Play(Particles().Search);
    searchEnd = double(Time::UnscaledNow()) + double(requiredTime);
    PlaySound(EAudioSound::WasteDumpStart);
}

void CWasteDumpObject::StopParticles() {
    Stop(Particles().Search);
}

void CWasteDumpObject::DoAnimationOnCollect(Action onComplete) {
    if (IsCollecting())
        return;
    PlaySound(EAudioSound::WasteDumpExplosion);
    RunCollect({this, [this] { Play(Particles().SearchEnds); }}, std::move(onComplete));
}

void CWasteContainerObject::Enable() {
    CWasteObjectBase::Enable();
    isBeingProcessed = false;
}

}  // namespace Brinmoor
