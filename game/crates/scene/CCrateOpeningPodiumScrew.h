/// The podiums of the screw and the special-item turntables: while the player browses they show the wheel's model of
/// the item in front, and after the burst that of the won item. The models are the wheel's own templates, which the
/// podium only shows, moves onto itself and hides again.
#pragma once

#include "game/crates/scene/CCrateOpeningPodiumBase.h"
#include "platform/base/Math.h"

#include <optional>

namespace Brinmoor {

class CCrateOpeningPodiumScrew final : public CCrateOpeningPodiumBase {
public:
    void ChangeState(ECrateOpeningState state) override;
    void OnMiddleItemChange(CCrateOpeningItemBase* item) override;
    void ReleaseReward() override;

    Platform::Node* Shown() const { return screwReward.Get(); }

private:
    void SetPodiumScrew(Platform::Node* model);

    Platform::Ref<Platform::Node> screwReward;
    COMPONENT(CCrateOpeningPodiumScrew, CCrateOpeningPodiumBase)
};

class CCrateOpeningPodiumSpecialItem final : public CCrateOpeningPodiumBase {
public:
    /// The won item is turned to this yaw in the world.
    static constexpr float RewardYaw = 45;

    void ChangeState(ECrateOpeningState state) override;
    void OnMiddleItemChange(CCrateOpeningItemBase* item) override;
    void ReleaseReward() override;

    Platform::Node* Shown() const { return specialItemReward.Get(); }

private:
    void SetPodiumSpecialItem(Platform::Node* model, std::optional<Platform::Quat> rotation);

    Platform::Ref<Platform::Node> specialItemReward;
    COMPONENT(CCrateOpeningPodiumSpecialItem, CCrateOpeningPodiumBase)
};

}  // namespace Brinmoor
