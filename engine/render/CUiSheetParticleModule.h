/// Flies pooled `CUiSheetParticle`s across the UI: an emission of N spreads their starts over a time span, and each
/// arrival is reported, so that a counter can count up as coins land.
#pragma once

#include "engine/base/CEvent.h"
#include "engine/render/CUiSheetParticle.h"
#include "platform/base/Guid.h"

#include <functional>
#include <memory>

namespace OrvelEngine {

struct SParticleModuleData {
    Guid Guid;
    /// How many particles of the emission have arrived, this one included.
    int Step = 0;
};

class CUiSheetParticleModule : public Component {
public:
    /// One emission.
    class CActiveModule {
    public:
        int CurrentSpawnedCount = 0;
        int CurrentFinishedCount = 0;
        int TargetEmitCount = 0;
        Guid Guid;
        std::function<void(SParticleModuleData)> OnEmitComplete;
        std::function<void(Platform::Guid)> OnAllEmitsCompleted;
    };

    struct SRunningParticle {
        Ref<CUiSheetParticle> particle;
        std::shared_ptr<CActiveModule> module;
    };

    /// `count` particles from `start` to `end`, spread evenly over `overTime` seconds; with 0 seconds, all as soon as
    /// time has passed. Returns the emission's id.
    Guid Emit(int count, float overTime, Vec3 start, Ref<Node> end,
              std::function<void(SParticleModuleData)> onEmitCompleted = {}, std::function<void(Guid)> onComplete = {});
    /// Stops emitting and fades out what flies; what was emitted of each emission then counts as all of it.
    void SetForcedBlendOut(float duration);
    void SetSprite(const std::shared_ptr<Sprite>& sprite, bool includeRunning, bool setNativeSize);
    void SetMoveSpeedMod(float mod);
    void Init() {}

    bool BlendOutForced() const { return blendOutForced; }
    int RunningCount() const { return static_cast<int>(runningParticles.size()); }
    int PooledCount() const { return static_cast<int>(freeParticles.size()); }

    /// Ten seconds of a hundred particles to this module, to try a template out.
    void Test();
    void TestBlend() { SetForcedBlendOut(0.3f); }

    Ref<CUiSheetParticle> particleTemplate;
    /// Scaled time since the scene loaded; unscaled time otherwise.
    bool useTimescale = true;
    CEvent<SParticleModuleData> OnParticleFinished;

private:
    void OnCreate() override;
    void OnDestroy() override { OnParticleFinished.RemoveAllListeners(); }
    void OnLateUpdate() override;

    float Now() const;
    Routine Emission(int count, float overTime, Vec3 start, Ref<Node> end, std::shared_ptr<CActiveModule> module);
    CUiSheetParticle& TakeParticle();

    RoutineHandle emission;
    std::vector<Ref<CUiSheetParticle>> freeParticles;
    std::vector<SRunningParticle> runningParticles;
    bool blendOutForced = false;

    COMPONENT(CUiSheetParticleModule, Component, particleTemplate, useTimescale)
};

}  // namespace OrvelEngine
