/// While a building is placed or moved, a column stands under each cell of its footprint, green on a free cell and
/// red where it cannot stand; the columns show only while at least one is red. `CBuildingPedestalManager` is a part
/// of build mode that the builder drives; `CBuildingPedestal` is one pooled column.
#pragma once

#include "engine/core/CPoolControllerBase.h"
#include "game/city/scene/builder/CBuildingBuilder.h"
#include "platform/base/Math.h"
#include "platform/render/ShaderValues.h"

#include <vector>

namespace Platform {
class MeshRenderer;
}

namespace Brinmoor {

class CCityGrid;
class CPoolHolderCity;

ENUM(EBuildingPedestalState, None = 0, Red = 1, Green = 2);

class CBuildingPedestal : public Platform::Component, public OrvelEngine::IPoolable {
public:
    static constexpr Platform::Color redColor{0.85f, 0, 0, 0.5f};
    static constexpr Platform::Color greenColor{0, 0.75f, 0, 0.5f};
    static constexpr Platform::Vec3 PositionOffset{0.5f, 0, 0.5f};

    void OnPoolInit() override;
    void OnReturnToPool() override {}
    void OnGetFromPool() override {}

    /// Under `parent`, at the cell (x, 0, z) of a footprint of `buildingSize`, `height` tall; hidden.
    void Init(Platform::Int3 localCell, Platform::Int2 buildingSize, float height, Platform::Node& parent);
    void SetState(EBuildingPedestalState state);
    void SetRendererState(bool enabled);
    /// The world cell it stands on.
    Platform::Int3 WorldPosition() const;
    EBuildingPedestalState State() const { return state; }

private:
    COMPONENT(CBuildingPedestal, Platform::Component)

    Platform::MeshRenderer* meshRenderer = nullptr;
    Platform::ShaderName shaderColorId{"_Color"};
    EBuildingPedestalState state = EBuildingPedestalState::None;
};

class CBuildingPedestalManager final : public CBuildingBuilderComponent {
public:
    static constexpr int BufferSize = 25;

    void Construct(CCityGrid* grid, CPoolHolderCity* pools) {
        cityGrid = grid;
        poolHolder = pools;
    }

    void Init(CBuildingBuilder& builder) override;
    void InitData() override;
    void UpdateComponent() override;
    void ChangeState(EBuildBuildingState state) override;

    bool IsVisible() const { return isVisible; }
    const std::vector<CBuildingPedestal*>& Pedestals() const { return buildingPedestals; }

private:
    void UpdatePedestalState();
    void ReturnPedestals();

    COMPONENT(CBuildingPedestalManager, CBuildingBuilderComponent)

    CCityGrid* cityGrid = nullptr;
    CPoolHolderCity* poolHolder = nullptr;
    std::vector<CBuildingPedestal*> buildingPedestals;
    Platform::Ref<CCityBuildingBase> activeBuilding;
    Platform::Ref<Platform::Node> builderNode;
    bool isActive = false;
    bool isVisible = false;
};

}  // namespace Brinmoor
