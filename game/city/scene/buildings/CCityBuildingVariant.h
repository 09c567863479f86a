/// The companions of a building object: one instantiated model (`CCityBuildingVariant`) and the touchable shapes of a
/// model (`CCityBuildingCollider`), which hand a tap or a hold to their building.
#pragma once

#include "game/core/ui/ICollisionHandler.h"
#include "platform/base/Math.h"
#include "platform/scene/Node.h"
#include "serverdata/config/ids/City.h"

#include <vector>

namespace Platform {
class Collider;
}

namespace Brinmoor {

class CCityBuildingBase;
class CCityBuildingBatchBase;

class CCityBuildingCollider : public Platform::Component, public ICollisionHandler {
public:
    // Floor of the measured height; it also keeps the divisor of the bend away from zero for a
    // model without colliders.
    static constexpr float MinBoundsHeight = 1.5f;

    // Gathers the colliders below this node, inactive ones too, in place of any earlier list.
    void Init(CCityBuildingBase& building);
    void SetState(bool enabled);
    /// The highest top of its colliders, never below 1.5.
    float GetBoundsHeight() const;
    void OnPointerClick() override;
    void OnPointerHold() override;
    bool IsCityStructure() const override { return true; }
    CCityBuildingBase* Building() const { return building; }

private:
    COMPONENT(CCityBuildingCollider, Platform::Component)

    std::vector<Platform::Ref<Platform::Collider>> colliders;
    CCityBuildingBase* building = nullptr;
};

class CCityBuildingVariant : public Platform::Component {
public:
    // Has to come before SetState and the measured getters, which work on what it finds.
    void Init(CCityBuildingBase& building);
    void SetState(bool enabled);
    // Keeps what Init found, so Activate can follow without a new Init.
    void Release() { SetState(false); }
    void Activate() { SetState(true); }
    void SetCollisionLayer(int layer);
    Platform::Vec3 NameTagPosition() const;
    ServerData::EBuildingVisual BuildingVisual() const { return buildingVisual; }
    ServerData::ECityBuildingVariant BuildingVariant() const { return buildingVariant; }
    // Null when the model has no batch part.
    CCityBuildingBatchBase* BatchBase() const { return batchBase; }
    float VertexAnimationIntensity() const { return vertexAnimationIntensity; }
    // 0 for a model without touch shapes, else at least 1.5.
    float BuildingHeight() const { return buildingHeight; }

    ServerData::EBuildingVisual buildingVisual = ServerData::EBuildingVisual::None;
    ServerData::ECityBuildingVariant buildingVariant = ServerData::ECityBuildingVariant::None;
    Platform::OptionalRef<Platform::Node> nameTagPosition;

private:
    // The three fields named here are the authored ones; Init fills in the others.
    COMPONENT(CCityBuildingVariant, Platform::Component, buildingVisual, buildingVariant, nameTagPosition)

    CCityBuildingBase* cityBuilding = nullptr;
    // Not owned: they live on the model's own nodes.
    std::vector<CCityBuildingCollider*> buildingCollider;
    CCityBuildingBatchBase* batchBase = nullptr;
    // 1 / (0.9 h²) with h at least 1.5: about 0.494 for h = 1.5 and 0.123 for h = 3, so twice the
    // height gives a quarter of the factor.
    float vertexAnimationIntensity = 0;
    float buildingHeight = 0;
};

}  // namespace Brinmoor
