/*
 * Shows which cells of the held building's footprint are blocked, using columns borrowed from a
 * pool. InitData hangs the manager's node under the building and takes one column per cell, so the
 * columns travel with it. UpdateComponent then tests each column's world cell against the grid and
 * switches them all on or off together. Any state other than Edit gives the columns back and
 * returns the node to the parent remembered in Init.
 */
#include "game/city/scene/builder/CBuildingPedestalManager.h"

#include "game/city/scene/CPoolHolderCity.h"
#include "game/city/scene/buildings/CCityBuildingBase.h"
#include "game/city/scene/buildings/CCityBuildingVariant.h"
#include "game/city/scene/grid/CCityGrid.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"

#include <cmath>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CBuildingPedestal)
DEFINE_COMPONENT(CBuildingPedestalManager)

// A column

void CBuildingPedestal::OnPoolInit() {
    meshRenderer = Owner().GetInChildren<MeshRenderer>(Search::IncludeInactive);
}

// Columns are centred on the parent: in a footprint 2 wide they stand at x = -0.5 and 0.5. For a
// mesh one unit tall and centred on its origin, the column reaches from 1 below the parent to
// `height` above it; a height of 2.5 gives y = 0.75 and a scale of 3.5.
void CBuildingPedestal::Init(Int3 localCell, Int2 buildingSize, float height, Node& parent) {
    Owner().SetParent(&parent);
    Owner().SetLocalRotation(Quat(1, 0, 0, 0));
    Owner().SetLocalPosition({float(localCell.x) + PositionOffset.x - float(buildingSize.x) * 0.5f,
                              height * 0.5f - 0.5f,
                              float(localCell.z) + PositionOffset.z - float(buildingSize.y) * 0.5f});
    Owner().SetLocalScale({1, height + 1, 1});
    state = EBuildingPedestalState::None;
    SetRendererState(false);
}

void CBuildingPedestal::SetState(EBuildingPedestalState newState) {
    // The state is kept even without a renderer, so State() stays right. None leaves the last
    // colour in place.
    state = newState;
    if (!meshRenderer)
        return;
    if (newState == EBuildingPedestalState::Red)
        meshRenderer->values.SetColor(shaderColorId, redColor);
    else if (newState == EBuildingPedestalState::Green)
        meshRenderer->values.SetColor(shaderColorId, greenColor);
}

void CBuildingPedestal::SetRendererState(bool enabled) {
    if (meshRenderer)
        meshRenderer->SetEnabled(enabled);
}

Int3 CBuildingPedestal::WorldPosition() const {
    const Vec3 position = Owner().Position();
    return {int(std::floor(position.x)), 0, int(std::floor(position.z))};
}

// The columns of the held building

void CBuildingPedestalManager::Init(CBuildingBuilder& pBuilder) {
    CBuildingBuilderComponent::Init(pBuilder);
    builderNode = Owner().Parent();
    // Room for a 5 by 5 footprint; a larger one just makes the vector grow.
    buildingPedestals.reserve(BufferSize);
    Owner().SetActive(true);
}

void CBuildingPedestalManager::InitData() {
    isActive = true;
    activeBuilding = builder->ActiveRequest().Building;
    if (!activeBuilding)
        return;
    CCityBuildingBase& building = *activeBuilding;
    Owner().SetParent(&building.Owner());
    Owner().SetLocalPosition({0, 0, 0});
    // The world rotation is reset, not the local one, so the columns stay in line with the grid's
    // axes when the building is turned.
    Owner().SetRotation(Quat(1, 0, 0, 0));
    const float height = building.ActiveVariant() ? building.ActiveVariant()->BuildingHeight() : 0.0f;
    OrvelEngine::CPoolControllerBase* const pool = poolHolder ? poolHolder->Others() : nullptr;
    if (!pool)
        return;
    const Int2 size = building.Size();
    // Columns are appended, so the list must have been emptied by ChangeState beforehand. A cell
    // for which the pool gives nothing is skipped.
    for (int z = 0; z < size.y; ++z)
        for (int x = 0; x < size.x; ++x)
            if (auto* const pedestal = pool->Get<CBuildingPedestal>(int(EPoolOthers::BuildingPedestal), true)) {
                pedestal->Init({x, 0, z}, size, height + 0.5f, Owner());
                buildingPedestals.push_back(pedestal);
            }
}

void CBuildingPedestalManager::UpdateComponent() {
    if (isActive && activeBuilding)
        UpdatePedestalState();
}

void CBuildingPedestalManager::UpdatePedestalState() {
    bool anyInvalid = false;
    for (CBuildingPedestal* pedestal : buildingPedestals) {
        // Each cell is tested alone as a 1 by 1 building, and without a grid all count as blocked.
        // One blocked cell of a 2 by 2 footprint shows one red column and three green ones.
        const bool valid = cityGrid && cityGrid->IsBuildingPositionValid(pedestal->WorldPosition(), {1, 1});
        pedestal->SetState(valid ? EBuildingPedestalState::Green : EBuildingPedestalState::Red);
        anyInvalid = anyInvalid || !valid;
    }
    // Renderers are touched only when visibility flips. This relies on new columns starting hidden
    // while isVisible is false, which Init and ChangeState see to.
    if (anyInvalid != isVisible) {
        isVisible = anyInvalid;
        for (CBuildingPedestal* pedestal : buildingPedestals)
            pedestal->SetRendererState(isVisible);
    }
    if (buildingPedestals.empty())
        isVisible = false;
}

void CBuildingPedestalManager::ChangeState(EBuildBuildingState state) {
    if (state == EBuildBuildingState::Edit)
        return;
    activeBuilding = nullptr;
    isActive = false;
    isVisible = false;
    ReturnPedestals();
    if (builderNode)
        Owner().SetParent(builderNode.Get());
}

void CBuildingPedestalManager::ReturnPedestals() {
    OrvelEngine::CPoolControllerBase* const pool = poolHolder ? poolHolder->Others() : nullptr;
    for (CBuildingPedestal* pedestal : buildingPedestals) {
        // Hidden before going back, so that no column returns to the pool with its renderer on.
        // Without a pool the list is still emptied.
        pedestal->SetRendererState(false);
        if (pool)
            pool->Return(pedestal->Owner(), true);
    }
    buildingPedestals.clear();
}

}  // namespace Brinmoor
