/*
 * Emits pooled particles over time and reports each one's end. Emit starts a routine that takes
 * particles from the pool and launches them; OnLateUpdate advances those in flight, returns
 * finished ones to the pool and calls the listeners. A CActiveModule, shared by the routine and by
 * the emission's particles, holds the counts that decide when the emission is complete.
 */
#include "engine/render/CUiSheetParticleModule.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"

namespace OrvelEngine {

DEFINE_COMPONENT(CUiSheetParticleModule)

void CUiSheetParticleModule::OnCreate() {
    if (particleTemplate)
        particleTemplate->Owner().SetActive(false);
}

Guid CUiSheetParticleModule::Emit(int count, float overTime, Vec3 start, Ref<Node> end,
                                  std::function<void(SParticleModuleData)> onEmitCompleted,
                                  std::function<void(Guid)> onComplete) {
    blendOutForced = false;
    auto module = std::make_shared<CActiveModule>();
    module->Guid = Guid::New();
    module->OnEmitComplete = std::move(onEmitCompleted);
    module->OnAllEmitsCompleted = std::move(onComplete);
    module->TargetEmitCount = count;
    // Copied out first, because the module is moved into the routine on the next line.
    const Guid guid = module->Guid;
    emission = Start(Emission(count, overTime, start, std::move(end), std::move(module)));
    return guid;
}

void CUiSheetParticleModule::SetForcedBlendOut(float duration) {
    emission.Stop();
    const float now = Now();
    for (auto running = runningParticles.rbegin(); running != runningParticles.rend(); ++running)
        running->particle->SetForceBlendOutTime(duration, now);
    if (runningParticles.empty())
        return;
    // Lowers the goal to what has already started, so completion can still be reached. If 6 of 10
    // were launched, onComplete comes with the sixth to finish instead of waiting for a tenth.
    for (const SRunningParticle& running : runningParticles)
        running.module->TargetEmitCount = running.module->CurrentSpawnedCount;
    blendOutForced = true;
}

void CUiSheetParticleModule::SetSprite(const std::shared_ptr<Sprite>& sprite, bool includeRunning, bool setNativeSize) {
    for (const Ref<CUiSheetParticle>& particle : freeParticles)
        particle->SetSprite(sprite, setNativeSize);
    if (includeRunning)
        for (const SRunningParticle& running : runningParticles)
            running.particle->SetSprite(sprite, setNativeSize);
    // SetSprite writes to the mesh that Init creates, and the template may not have been
    // initialized yet. Repeated calls of Init do nothing.
    particleTemplate->Init();
    particleTemplate->SetSprite(sprite, setNativeSize);
}

void CUiSheetParticleModule::SetMoveSpeedMod(float mod) {
    for (const Ref<CUiSheetParticle>& particle : freeParticles)
        particle->SetMoveSpeedMod(mod);
    for (const SRunningParticle& running : runningParticles)
        running.particle->SetMoveSpeedMod(mod);
    particleTemplate->SetMoveSpeedMod(mod);
}

void CUiSheetParticleModule::Test() {
    Emit(100, 10, Vec3(500), &Owner());
}

// Launch times, fades and updates all take their time from here, since a particle compares them
// with one another. Switching useTimescale while particles fly would mix two clocks.
float CUiSheetParticleModule::Now() const {
    return useTimescale ? Time::SinceSceneLoad() : Time::UnscaledNow();
}

Routine CUiSheetParticleModule::Emission(int count, float overTime, Vec3 start, Ref<Node> end,
                                         std::shared_ptr<CActiveModule> module) {
    const float startTime = Now();
    Canvas* const canvas = Owner().GetInParents<Canvas>();
    // Read once, so every particle of this emission uses the canvas scale found at its start.
    const float scaleFactor = canvas ? canvas->Root().ScaleFactor() : 1;
    while (module->CurrentSpawnedCount < count && !blendOutForced) {
        const float elapsed = Now() - startTime;
        // With no time to spread over, all start in the first frame after the emission's.
        const float percent = overTime > 0 ? std::clamp(elapsed / overTime, 0.f, 1.f) : (elapsed > 0 ? 1.f : 0.f);
        // The number that should have started by now. For 10 particles over 2 s, at 0.5 s it is
        // 0.25 * 10 = 2.5, rounded up to 3. After a slow frame the loop below launches all that
        // are overdue at once.
        const int due = static_cast<int>(std::ceil(percent * static_cast<float>(count)));
        for (; module->CurrentSpawnedCount < due; ++module->CurrentSpawnedCount) {
            CUiSheetParticle& particle = TakeParticle();
            runningParticles.push_back({&particle, module});
            particle.Refresh(Now(), start, end, scaleFactor);
        }
        co_await NextFrame();
    }
}

CUiSheetParticle& CUiSheetParticleModule::TakeParticle() {
    // Pooled particles may have been destroyed in the meantime; their empty references must go
    // before the front one is used.
    std::erase(freeParticles, nullptr);
    if (!freeParticles.empty()) {
        CUiSheetParticle& particle = *freeParticles.front();
        freeParticles.erase(freeParticles.begin());
        return particle;
    }
    Node& copy = Instantiate(particleTemplate->Owner(), &Owner());
    CUiSheetParticle& particle = *copy.Get<CUiSheetParticle>();
    // Only new copies need this; those from the pool went through it when they were made.
    particle.Init();
    return particle;
}

void CUiSheetParticleModule::OnLateUpdate() {
    const float now = Now();
    const float delta = useTimescale ? Time::Delta() : Time::UnscaledDelta();
    // Goes backwards, so erasing entry i does not shift the entries still to be visited.
    for (size_t i = runningParticles.size(); i-- > 0;) {
        // A copy, not a reference: it keeps the module alive after the entry is erased, while the
        // callbacks below still use it.
        SRunningParticle running = runningParticles[i];
        // A particle that was destroyed in flight counts as finished too, so its emission can
        // still complete.
        if (running.particle && running.particle->UpdateParticle(now, delta))
            continue;
        CActiveModule& module = *running.module;
        ++module.CurrentFinishedCount;
        runningParticles.erase(runningParticles.begin() + static_cast<ptrdiff_t>(i));
        if (running.particle)
            freeParticles.push_back(running.particle);
        // The particle has left the running list by now, so a listener that asks for RunningCount
        // no longer finds it there. The emission's own callback comes first, then the shared
        // event, and completion last.
        const SParticleModuleData data{module.Guid, module.CurrentFinishedCount};
        if (module.OnEmitComplete)
            module.OnEmitComplete(data);
        OnParticleFinished.Invoke(data);
        if (module.CurrentFinishedCount >= module.TargetEmitCount && module.OnAllEmitsCompleted)
            module.OnAllEmitsCompleted(module.Guid);
    }
    if (!runningParticles.empty())
        runningParticles.front().particle->MarkMeshDirty();
}

}  // namespace OrvelEngine
