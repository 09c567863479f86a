/*
 * Runs the life of pooled waste objects: enabled, set at a marker, searched or opened, collected
 * with a punch and shrink, then disabled back under the pool's parent. A dump's closing particle
 * burst may outlast the dump, so it is moved to the pool's parent to play out and called home
 * before the dump is used again.
 */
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
DEFINE_COMPONENT(CWasteBurstPlayOut)

namespace {

// Silent when no game instance exists.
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

// Has to run while the object still hangs under its pool's node, since `Set` moves it away and
// `Disable` brings it back here.
void CWasteObjectBase::PoolInit() {
    poolParent = Owner().Parent();
}

// Undoes what the last use left: a collect shrinks the mesh to zero, and `Set` scales the owner.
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
    // Multiplies the present scale, so `Enable` must come before each `Set`. Under unscaled
    // parents a multiplier of 1.5 gives 1.5; a second `Set` without the reset would give 2.25.
    Owner().SetLocalScale(Owner().LocalScale() * scaleMultiplier);
}

void CWasteObjectBase::DoAnimationOnCollect(Action onComplete) {
    RunCollect(nullptr, std::move(onComplete));
}

// While a collect runs, a further call is dropped along with both its callbacks, so the first
// `onComplete` is the one that counts.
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
                                               // Cleared before the callback, which may disable the
                                               // object and would otherwise kill the very sequence
                                               // it is called from.
                                               collectSequence = {};
                                               if (onComplete)
                                                   onComplete();
                                           }});
}

// The local pose is noted before the move, because afterwards it would be relative to the holder.
// A second call while detached must not pass, or the holder would be taken for the home.
void CWasteBurstPlayOut::Detach(Node& holder) {
    Node& node = Owner();
    if (detached || !node.Parent())
        return;
    detached = true;
    home = Ref<Node>(*node.Parent());
    localPosition = node.LocalPosition();
    localRotation = node.LocalRotation();
    localScale = node.LocalScale();
    node.SetParent(&holder, Keep::WorldPose);
}

void CWasteBurstPlayOut::ReturnHome() {
    if (!std::exchange(detached, false))
        return;
    Node& node = Owner();
    // Cleared as well as stopped, so that no leftover particles jump along to the dump's new
    // place.
    if (ParticleSystem* const system = node.Get<ParticleSystem>())
        system->Stop(StopBehavior::StopEmittingAndClear);
    Node* const dump = std::exchange(home, {}).Get();
    if (!dump) {
        // The dump has gone; so will its holder, and this with it.
        node.SetActive(false);
        return;
    }
    node.SetParent(dump, Keep::LocalPose);
    node.SetLocalPosition(localPosition);
    node.SetLocalRotation(localRotation);
    node.SetLocalScale(localScale);
}

// Brings the burst home by itself once its last particle has died, if the dump has not called it
// back sooner.
void CWasteBurstPlayOut::OnLateUpdate() {
    if (!detached)
        return;
    const ParticleSystem* const system = Owner().Get<ParticleSystem>();
    if (!system || !system->IsAlive())
        ReturnHome();
}

// Goes through both places, since the dump may have stood in the other mode when its burst was
// detached.
void CWasteDumpObject::CallBurstsHome() const {
    for (const CWasteDumpParticles* place : {&cityParticles, &worldParticles})
        for (const Ref<ParticleSystem>& burst : place->SearchEnds)
            if (burst)
                if (CWasteBurstPlayOut* const playOut = burst->Owner().Get<CWasteBurstPlayOut>())
                    playOut->ReturnHome();
}

void CWasteDumpObject::Enable() {
    CallBurstsHome();
    CWasteObjectBase::Enable();
}

void CWasteDumpObject::Disable(Action onComplete) {
    // Bursts leave before the base class deactivates the dump, which would take its children with
    // it and cut them off. Without a pool parent they stay.
    if (Node* const holder = PoolParent())
        for (const CWasteDumpParticles* place : {&cityParticles, &worldParticles})
            for (const Ref<ParticleSystem>& burst : place->SearchEnds)
                if (burst && burst->IsAlive() && burst->Owner().IsActive())
                    burst->Owner().GetOrAdd<CWasteBurstPlayOut>().Detach(*holder);
    CWasteObjectBase::Disable(std::move(onComplete));
}

void CWasteDumpObject::Set(float scaleMultiplier, Node& parent, bool inCity) {
    CallBurstsHome();
    CWasteObjectBase::Set(scaleMultiplier, parent, inCity);
    // Forgets the previous use's search; otherwise a reused dump would still count as active and
    // ignore taps.
    searchEnd.reset();
    requiredTime = SearchSeconds;
    if (cityParticles.Holder)
        cityParticles.Holder->SetActive(inCity);
    if (worldParticles.Holder)
        worldParticles.Holder->SetActive(!inCity);
}

// Before a search this is the full duration, afterwards what is left, never below zero. With a
// search end at 105, it gives 2 at time 103 and 0 at 107.
float CWasteDumpObject::RequiredTime() const {
    if (!searchEnd)
        return requiredTime;
    return static_cast<float>(std::max(0.0, *searchEnd - double(Time::UnscaledNow())));
}

bool CWasteDumpObject::IsActive() const {
    // The end time is not cleared by running out, so a searched dump stays active and a later tap
    // cannot start the search again.
    return searchEnd.has_value() || IsCollecting();
}

void CWasteDumpObject::TryClickOnWasteDump() {
    if (IsActive())
        return;
    Play(Particles().Search);
    // Unscaled time keeps the search running at its normal pace when the game's time is slowed or
    // paused.
    searchEnd = double(Time::UnscaledNow()) + double(requiredTime);
    PlaySound(EAudioSound::WasteDumpStart);
}

void CWasteDumpObject::StopParticles() {
    Stop(Particles().Search);
}

void CWasteDumpObject::DoAnimationOnCollect(Action onComplete) {
    // Checked here too, because the sound plays before `RunCollect` makes its own check.
    if (IsCollecting())
        return;
    PlaySound(EAudioSound::WasteDumpExplosion);
    // The burst goes in as the `before` step, so it starts only together with a collect that
    // really begins.
    RunCollect({this, [this] { Play(Particles().SearchEnds); }}, std::move(onComplete));
}

void CWasteContainerObject::Enable() {
    CWasteObjectBase::Enable();
    // A container from the pool may still carry the mark of its last use.
    isBeingProcessed = false;
}

}  // namespace Brinmoor
