/// Four arrows around the held building, bouncing towards it, that say it can be dragged. They stay upright as the
/// building turns.
#pragma once

#include "game/city/scene/builder/CBuildingBuilder.h"
#include "platform/motion/Tween.h"

namespace Platform {
class MeshRenderer;
}

namespace Brinmoor {

class CBuildingArrow : public Platform::Component {
public:
    void Init();
    /// Places it at (x, z) beside the building's middle and starts its bounce towards the middle.
    void SetLocalPosition(float pX, float pZ);
    void SetState(bool pEnable);

private:
    COMPONENT(CBuildingArrow, Platform::Component)

    Platform::MeshRenderer* meshRenderer = nullptr;
    Platform::Vec3 localPosition{};
    Platform::Tween bounce;
};

class CBuildingArrowManager : public CBuildingBuilderComponent {
public:
    void Init(CBuildingBuilder& builder) override;
    void InitData() override;
    void ChangeState(EBuildBuildingState state) override;
    void SetState(bool pEnabled);

    Platform::Ref<CBuildingArrow> rightArrow;
    Platform::Ref<CBuildingArrow> leftArrow;
    Platform::Ref<CBuildingArrow> topArrow;
    Platform::Ref<CBuildingArrow> bottomArrow;

private:
    COMPONENT(CBuildingArrowManager, CBuildingBuilderComponent, rightArrow, leftArrow, topArrow, bottomArrow)

    Platform::Ref<Platform::Node> idleParent;
};

}  // namespace Brinmoor
