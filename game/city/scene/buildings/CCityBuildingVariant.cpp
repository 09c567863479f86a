/*
 * Ties an instantiated model to its building object. The variant's Init finds the model's batch
 * part and touch shapes, binds each shape to the building, measures the model and leaves the
 * shapes switched off. SetState then switches shapes and batch part together, and a tap or hold on
 * a shape is passed to the building it was bound to.
 */
#include "game/city/scene/buildings/CCityBuildingVariant.h"

#include "game/city/scene/buildings/CCityBuildingBase.h"
#include "game/city/scene/buildings/CCityBuildingBatcher.h"
#include "platform/render/Collider.h"
#include "platform/scene/ComponentType.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CCityBuildingCollider)
DEFINE_COMPONENT(CCityBuildingVariant)

void CCityBuildingCollider::Init(CCityBuildingBase& pBuilding) {
    building = &pBuilding;
    colliders.clear();
    for (Collider* const collider : Owner().GetAllInChildren<Collider>(Search::IncludeInactive))
        colliders.emplace_back(*collider);
}

void CCityBuildingCollider::SetState(bool enabled) {
    for (const Ref<Collider>& collider : colliders)
        if (collider)
            collider->SetEnabled(enabled);
}

// Tops are world y, so the result equals the model's height when it stands at y 0. Empty bounds
// are passed over. Tops of 0.8 and 4.2 give 4.2; 0.8 alone gives 1.5.
float CCityBuildingCollider::GetBoundsHeight() const {
    float height = MinBoundsHeight;
    for (const Ref<Collider>& collider : colliders)
        if (collider) {
            const Bounds bounds = collider->WorldBounds();
            if (!bounds.IsEmpty())
                height = std::max(height, bounds.max.y);
        }
    return height;
}

void CCityBuildingCollider::OnPointerClick() {
    // Null until Init; a tap before that does nothing.
    if (building)
        building->OnPointerClick();
}

void CCityBuildingCollider::OnPointerHold() {
    if (building)
        building->OnPointerHold();
}

void CCityBuildingVariant::Init(CCityBuildingBase& building) {
    cityBuilding = &building;
    batchBase = Owner().GetInChildren<CCityBuildingBatchBase>(Search::IncludeInactive);
    if (batchBase)
        batchBase->Init();
    buildingCollider = Owner().GetAllInChildren<CCityBuildingCollider>(Search::IncludeInactive);
    buildingHeight = 0;
    for (CCityBuildingCollider* const collider : buildingCollider) {
        collider->Init(building);
        buildingHeight = std::max(collider->GetBoundsHeight(), buildingHeight);
        // Switched off after the measuring, and off until SetState(true), so a model that is still
        // being prepared takes no taps.
        collider->SetState(false);
    }
    // A model without colliders still bends as a low one does.
    vertexAnimationIntensity = 1.0f / (std::max(buildingHeight, CCityBuildingCollider::MinBoundsHeight) *
                                       std::max(buildingHeight, CCityBuildingCollider::MinBoundsHeight) * 0.9f);
}

void CCityBuildingVariant::SetState(bool enabled) {
    for (CCityBuildingCollider* const collider : buildingCollider)
        collider->SetState(enabled);
    if (batchBase)
        batchBase->SetState(enabled);
}

void CCityBuildingVariant::SetCollisionLayer(int layer) {
    for (CCityBuildingCollider* const collider : buildingCollider)
        collider->Owner().layer = layer;
}

// Without a marker node the tag sits at the model's own origin.
Vec3 CCityBuildingVariant::NameTagPosition() const {
    return nameTagPosition ? nameTagPosition->Position() : Owner().Position();
}

}  // namespace Brinmoor
