/*
 * Places four arrows around the held building and keeps them bouncing towards it during editing.
 * InitData sets their distances from the footprint and hangs the manager's node under the
 * building; ChangeState takes it back to the parent remembered in Init once the state is no longer
 * Edit.
 */
#include "game/city/scene/builder/ranges/CBuildingArrowManager.h"

#include "game/city/scene/buildings/CCityBuildingBase.h"
#include "platform/motion/Tweens.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CBuildingArrow)
DEFINE_COMPONENT(CBuildingArrowManager)

namespace {

constexpr float BounceDistance = 0.8f;
constexpr float BounceSeconds = 1.0f;

}  // namespace

void CBuildingArrow::Init() {
    meshRenderer = Owner().GetInChildren<MeshRenderer>(Search::IncludeInactive);
}

void CBuildingArrow::SetLocalPosition(float pX, float pZ) {
    // Its height above the ground stays the template's.
    localPosition = {pX, Owner().LocalPosition().y, pZ};
    Owner().SetLocalPosition(localPosition);
    bounce.Kill();
    const Vec3 along{pX, 0, pZ};
    // An arrow at (2.5, 0) gets the inward direction (-1, 0) and bounces between x = 2.5 and x =
    // 1.7. At the middle itself the length is 0, and the test avoids dividing by it.
    const float length = glm::length(along);
    const Vec3 inwards = length > 0 ? -along / length : Vec3{0, 0, 0};
    bounce =
        Tweens::MoveLocal(Owner(), localPosition + inwards * BounceDistance, BounceSeconds).SetLoops(-1, Loop::YoYo);
}

void CBuildingArrow::SetState(bool pEnable) {
    if (meshRenderer)
        meshRenderer->SetEnabled(pEnable);
    if (!pEnable) {
        // The tween is killed before the position is restored; otherwise it could move the arrow
        // again, or leave it stopped in mid-bounce.
        bounce.Kill();
        Owner().SetLocalPosition(localPosition);
    }
}

void CBuildingArrowManager::Init(CBuildingBuilder& pBuilder) {
    CBuildingBuilderComponent::Init(pBuilder);
    idleParent = Owner().Parent();
    for (const Ref<CBuildingArrow>& arrow : {rightArrow, leftArrow, topArrow, bottomArrow})
        arrow->Init();
    SetState(false);
}

void CBuildingArrowManager::InitData() {
    CCityBuildingBase* const held = builder->ActiveRequest().Building.Get();
    if (!held)
        return;
    // Each arrow stands one unit beyond the footprint's edge: a 3 x 2 building gives x = 2.5 and z
    // = 2.
    const Int2 size = held->Size();
    const float x = static_cast<float>(size.x) * 0.5f + 1;
    const float z = static_cast<float>(size.y) * 0.5f + 1;
    rightArrow->SetLocalPosition(x, 0);
    leftArrow->SetLocalPosition(-x, 0);
    topArrow->SetLocalPosition(0, z);
    bottomArrow->SetLocalPosition(0, -z);
    Owner().SetParent(&held->Owner());
    Owner().SetLocalPosition({0, 0, 0});
    // Upright whatever the building's turn.
    Owner().SetRotation(Quat{1, 0, 0, 0});
    SetState(true);
}

void CBuildingArrowManager::ChangeState(EBuildBuildingState state) {
    if (state == EBuildBuildingState::Edit)
        return;
    Owner().SetParent(idleParent.Get());
    SetState(false);
}

void CBuildingArrowManager::SetState(bool pEnabled) {
    for (const Ref<CBuildingArrow>& arrow : {rightArrow, leftArrow, topArrow, bottomArrow})
        arrow->SetState(pEnabled);
}

}  // namespace Brinmoor
