/// The scaffolding of a building whose upgrade runs: one set per building kind, loaded once per object, whose pieces
/// each serve a range of stages. A piece rises from the ground as the upgrade starts (or stands at once), and sinks
/// away when the player claims the new stage. City buildings address the set by their visual stage, vehicle buildings
/// by their level.
#pragma once

#include "engine/core/bundles/CAssetBundleBase.h"
#include "platform/base/Enum.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "serverdata/config/ids/City.h"

#include <optional>
#include <vector>

namespace OrvelEngine {
class CBundleManagerBase;
}

namespace Platform {
class MeshRenderer;
}

namespace Brinmoor {

ENUM(EScaffoldingMovement, None = 0, Build = 1, Remove = 2);

/// One piece: authored below the ground by its own height, standing at local y 0.
class CCityBuildingScaffolding : public Platform::Component {
public:
    using EMovementType = EScaffoldingMovement;
    static constexpr float Duration = 3.0f;

    /// p² / (p² + (1 - p)²): slow, fast, slow.
    static float Interpolation(float p) { return p * p / (2 * (p * p - p) + 1); }

    void Init();
    void SetState(bool enabled);
    /// Rises, with its sound.
    void Build();
    /// Stands at once.
    void BuildForce();
    /// Sinks, with its sound, and hides at the end.
    void Remove();
    /// A piece in motion hides at once; one at rest stays as it is.
    void Release();
    void SetMovement(EMovementType type);
    bool IsMoving() const { return movement.IsRunning(); }
    int MinLevel() const { return minLevel; }
    int MaxLevel() const { return maxLevel; }

    int minLevel = 0;
    int maxLevel = 0;

private:
    Platform::Routine Move(EMovementType type, bool hideAtEnd);

    COMPONENT(CCityBuildingScaffolding, Platform::Component, minLevel, maxLevel)

    std::vector<Platform::Ref<Platform::MeshRenderer>> renderers;
    Platform::RoutineHandle movement;
    float height = 0;
};

/// The root of a scaffolding set.
class CCityBuildingScaffoldingWrapper : public Platform::Component {
public:
    /// The pieces below it, in the order of the tree.
    std::vector<CCityBuildingScaffolding*> Scaffoldings() const;

private:
    COMPONENT(CCityBuildingScaffoldingWrapper, Platform::Component)
};

class CCityBuildingScaffoldingManager : public Platform::Component {
public:
    /// Loads the set once per object; later calls do nothing. `stages` is the number of slots: a building's upgrade
    /// items and one. Without a link the building has no scaffolding.
    void CreateScaffoldings(ServerData::ECityBuildingId kind, const OrvelEngine::SBundleLink& link,
                            OrvelEngine::CBundleManagerBase* bundles);
    /// The piece of that stage: at once with `force` or while the object is inactive, else rising. Asked for
    /// while the set loads, it rises when the set comes.
    void Build(int index, bool force);
    void Build(ServerData::EBuildingVisual visual, bool force) { Build(static_cast<int>(visual), force); }
    /// Sinks what was built; whether anything was.
    bool Remove();
    /// Stops the movements; what stands stays.
    void Release();
    /// Everything hidden at once, for the object's next use from its pool.
    void Reset();
    void Refresh();

    /// Null for an empty slot or an index outside the set.
    CCityBuildingScaffolding* Piece(int index) const;
    const std::vector<int>& ActiveScaffoldings() const { return activeScaffoldings; }
    /// The set's template has come: a copy of it stands below, its pieces in their slots.
    void OnSetLoaded(ServerData::ECityBuildingId kind, CCityBuildingScaffoldingWrapper* wrapper);

private:
    COMPONENT(CCityBuildingScaffoldingManager, Platform::Component)

    std::optional<std::vector<Platform::Ref<CCityBuildingScaffolding>>> scaffoldings;
    std::vector<int> activeScaffoldings;
    int requestLevel = 0;
};

}  // namespace Brinmoor
