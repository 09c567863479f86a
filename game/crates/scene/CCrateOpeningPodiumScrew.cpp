/*
 * Puts one of the wheel's reward models on the podium holder and hides the one before it. Both
 * podiums work alike: ChangeState and OnMiddleItemChange look the model up by id, and a private
 * setter releases the old model and shows the new one. Each acts only on a wheel of its own type,
 * and the special-item podium also turns a won item.
 */
#include "game/crates/scene/CCrateOpeningPodiumScrew.h"

#include "game/crates/scene/CCrateOpeningItemBase.h"
#include "game/crates/scene/CCrateOpeningItems.h"
#include "game/crates/scene/CCrateOpeningManager.h"
#include "game/crates/scene/CCrateOpeningWheelBase.h"
#include "game/crates/scene/ICrateOpeningRewardModels.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CCrateOpeningPodiumScrew)
DEFINE_COMPONENT(CCrateOpeningPodiumSpecialItem)

namespace {

/// Shows the model on the podium's holder, keeping the local pose that the wheel gave it.
Node* ModelOf(const CCrateOpeningItemBase* item) {
    return item ? item->Reward.Get() : nullptr;
}

// Activates the model before moving it; without a holder it is shown where it already hangs.
void ShowOn(Node& model, Node* holder) {
    model.SetActive(true);
    if (holder)
        model.SetParent(holder, Keep::LocalPose);
}

}  // namespace

// The base goes first, so the crate is hidden by the time browsing shows an item in its place.
void CCrateOpeningPodiumScrew::ChangeState(ECrateOpeningState state) {
    CCrateOpeningPodiumBase::ChangeState(state);
    CCrateOpeningWheelBase* const wheel = Wheel();
    ICrateOpeningRewardModels* const models = RewardModels();
    if (!wheel || !models || wheel->Type() != ECrateOpeningType::Screw)
        return;
    // Transition takes the won reward from the manager, browsing the item in front. In other
    // states the model on the podium is left alone.
    if (state == ECrateOpeningState::Transition)
        SetPodiumScrew(ModelOf(models->GetScrew(wheel->Manager().GetRewardId())));
    else if (state == ECrateOpeningState::PlayerMovement && wheel->MiddleItem())
        SetPodiumScrew(ModelOf(models->GetScrew(wheel->MiddleItem()->Id)));
}

// Items passing while the wheel is in another state, such as during the spin, do not change the
// podium.
void CCrateOpeningPodiumScrew::OnMiddleItemChange(CCrateOpeningItemBase* item) {
    CCrateOpeningWheelBase* const wheel = Wheel();
    ICrateOpeningRewardModels* const models = RewardModels();
    if (!wheel || !models || !item || wheel->Type() != ECrateOpeningType::Screw ||
        wheel->StateType() != ECrateOpeningState::PlayerMovement)
        return;
    SetPodiumScrew(ModelOf(models->GetScrew(item->Id)));
}

void CCrateOpeningPodiumScrew::SetPodiumScrew(Node* model) {
    // Has to come before the new model is shown: when the same model is asked for again, it is
    // hidden and then activated, not left hidden. A null model leaves the podium empty.
    ReleaseReward();
    if (!model)
        return;
    screwReward = model;
    ShowOn(*model, rewardHolder.Get());
}

// Only hides the model, since it belongs to the wheel and is needed again; it stays under the
// podium's holder.
void CCrateOpeningPodiumScrew::ReleaseReward() {
    CCrateOpeningPodiumBase::ReleaseReward();
    if (screwReward)
        screwReward->SetActive(false);
    screwReward = nullptr;
}

void CCrateOpeningPodiumSpecialItem::ChangeState(ECrateOpeningState state) {
    CCrateOpeningPodiumBase::ChangeState(state);
    CCrateOpeningWheelBase* const wheel = Wheel();
    ICrateOpeningRewardModels* const models = RewardModels();
    if (!wheel || !models || wheel->Type() != ECrateOpeningType::SpecialItem)
        return;
    // Only the won item gets a rotation; while browsing, nullopt keeps the local pose.
    if (state == ECrateOpeningState::Transition)
        SetPodiumSpecialItem(ModelOf(models->GetSpecialItem(wheel->Manager().GetRewardId())),
                             FromEuler({0, RewardYaw, 0}));
    else if (state == ECrateOpeningState::PlayerMovement && wheel->MiddleItem())
        SetPodiumSpecialItem(ModelOf(models->GetSpecialItem(wheel->MiddleItem()->Id)), std::nullopt);
}

void CCrateOpeningPodiumSpecialItem::OnMiddleItemChange(CCrateOpeningItemBase* item) {
    CCrateOpeningWheelBase* const wheel = Wheel();
    ICrateOpeningRewardModels* const models = RewardModels();
    if (!wheel || !models || !item || wheel->Type() != ECrateOpeningType::SpecialItem ||
        wheel->StateType() != ECrateOpeningState::PlayerMovement)
        return;
    SetPodiumSpecialItem(ModelOf(models->GetSpecialItem(item->Id)), std::nullopt);
}

void CCrateOpeningPodiumSpecialItem::SetPodiumSpecialItem(Node* model, std::optional<Quat> rotation) {
    ReleaseReward();
    if (!model)
        return;
    specialItemReward = model;
    ShowOn(*model, rewardHolder.Get());
    // Set after the move to the holder, because it is a world rotation and changing the parent
    // with the local pose kept would turn the model again.
    if (rotation)
        model->SetRotation(*rotation);
}

// Also reached through the base's Release and SpawnCrate, so the item goes when a crate comes.
void CCrateOpeningPodiumSpecialItem::ReleaseReward() {
    CCrateOpeningPodiumBase::ReleaseReward();
    if (specialItemReward)
        specialItemReward->SetActive(false);
    specialItemReward = nullptr;
}

}  // namespace Brinmoor
