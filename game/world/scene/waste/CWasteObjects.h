/// The waste that stands in the city and on the map: a heap of junk that the player searches for a small reward, or a
/// yellow container that opens the container's reward menu. Both are pooled by the main waste spawner and placed on a
/// scene's spawn positions; the player reaches them through their tags, not by touching them.
#pragma once

#include "engine/core/CSimplePool.h"
#include "game/core/ui/ICollisionHandler.h"
#include "game/ui/nametags/IWasteNameTags.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Node.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform {
class ParticleSystem;
}

namespace Brinmoor {

class CWasteObjectBase : public Platform::Component,
                         public OrvelEngine::ISimplePoolable,
                         public OrvelEngine::ISimplePoolInitable,
                         public ICollisionHandler,
                         public IWasteTagObject {
public:
    static constexpr float CollectPunch = 1.5f;
    static constexpr float CollectStepSeconds = 0.5f;
    /// How far over the object's foot its tag stands, in the object's own units.
    static constexpr float NameTagHeight = 3.2f;

    /// Caches its place under the spawner, to which it returns.
    void PoolInit() override;
    /// Taken from the pool: full size, shown.
    void Enable() override;
    /// Back to the pool: under the spawner, hidden.
    void Disable(Platform::Action onComplete) override;
    /// Stands on `parent`, the spawn position, at `scaleMultiplier` times its size.
    virtual void Set(float scaleMultiplier, Platform::Node& parent, bool isInCity);
    /// Swells and shrinks away, then `onComplete`; nothing while it already runs.
    virtual void DoAnimationOnCollect(Platform::Action onComplete);

    void OnPointerClick() override {}
    void OnPointerHold() override {}

    bool IsContainer() const override { return false; }
    bool IsSearchActive() const override { return false; }
    float RequiredTime() const override { return 0; }
    void TryClickOnWasteDump() override {}
    void StopParticles() override {}

    Platform::Vec3 WorldPosition() const { return Owner().Position(); }
    /// Over the object, so that its tag leaves it in sight.
    Platform::Vec3 NameTagPosition() const {
        return WorldPosition() + Platform::Vec3(0, NameTagHeight * Owner().LocalScale().y, 0);
    }
    const std::string& SpawnPositionName() const { return spawnPositionName; }
    bool IsInCity() const override { return isInCity; }
    bool IsCollecting() const { return collectSequence.IsActive(); }
    /// A collect under way ends at once, with its end.
    void CompleteCollect() const { collectSequence.Complete(); }

    Platform::Ref<Platform::Node> meshTransform;

protected:
    /// The swell and shrink, with `before` run at its start.
    void RunCollect(Platform::Action before, Platform::Action onComplete);
    /// Where the pool keeps it, which stays active.
    Platform::Node* PoolParent() const { return poolParent; }

    DERIVED_FIELDS(CWasteObjectBase, Platform::Component, meshTransform)

private:
    Platform::Node* poolParent = nullptr;
    Platform::Sequence collectSequence;
    std::string spawnPositionName;
    bool isInCity = false;
};

/// A dump's burst that plays out after the dump has gone back to its pool, which would otherwise cut it short as the
/// dump's node goes out. It waits where it burst, under the pool's holder, and goes home to the dump, as it was there,
/// once its last particle has gone or the dump is taken again; so it holds no pooled object and nothing is left behind.
class CWasteBurstPlayOut final : public Platform::Component {
public:
    /// Leaves the dump for `holder`, keeping its place in the world.
    void Detach(Platform::Node& holder);
    /// Back under the dump, its particles gone.
    void ReturnHome();

private:
    void OnLateUpdate() override;

    COMPONENT(CWasteBurstPlayOut, Platform::Component)

    Platform::Ref<Platform::Node> home;
    bool detached = false;
    Platform::Vec3 localPosition{};
    Platform::Quat localRotation{1, 0, 0, 0};
    Platform::Vec3 localScale{1};
};

/// The particles of one place, the city or the map: those of the search and those of its end.
struct CWasteDumpParticles {
    Platform::Ref<Platform::Node> Holder;
    std::vector<Platform::Ref<Platform::ParticleSystem>> Search;
    std::vector<Platform::Ref<Platform::ParticleSystem>> SearchEnds;
    FIELDS(Holder, Search, SearchEnds)
};

class CWasteDumpObject final : public CWasteObjectBase {
public:
    /// A new search's length.
    static constexpr float SearchSeconds = 5;

    void Enable() override;
    /// Back to the pool; a burst still playing plays out where it is.
    void Disable(Platform::Action onComplete) override;
    void Set(float scaleMultiplier, Platform::Node& parent, bool isInCity) override;
    void DoAnimationOnCollect(Platform::Action onComplete) override;

    /// Its search runs, is done, or its collecting runs.
    bool IsActive() const;
    bool IsSearchActive() const override { return IsActive(); }
    /// Seconds of search left: 5 before it starts, 0 once it is done.
    float RequiredTime() const override;
    void TryClickOnWasteDump() override;
    void StopParticles() override;

    CWasteDumpParticles cityParticles;
    CWasteDumpParticles worldParticles;

private:
    const CWasteDumpParticles& Particles() const { return IsInCity() ? cityParticles : worldParticles; }
    /// The bursts that play out elsewhere come home.
    void CallBurstsHome() const;

    COMPONENT(CWasteDumpObject, CWasteObjectBase, cityParticles, worldParticles)

    /// The search's end on the unscaled clock, while one has started. Kept in double precision: in single precision
    /// `(now + 5) - now` can come to a hair under 5, which the tag would show as 4 s.
    std::optional<double> searchEnd;
    float requiredTime = SearchSeconds;
};

class CWasteContainerObject final : public CWasteObjectBase {
public:
    void Enable() override;
    bool IsContainer() const override { return true; }

    bool IsBeingProcessed() const { return isBeingProcessed; }
    void SetProcessing(bool processing) { isBeingProcessed = processing; }

private:
    COMPONENT(CWasteContainerObject, CWasteObjectBase)

    bool isBeingProcessed = false;
};

}  // namespace Brinmoor
