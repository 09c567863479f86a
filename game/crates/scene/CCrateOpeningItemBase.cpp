/*
 * Moves an item's model between the pool node and a pedestal by reparenting and switching it;
 * OnDequeue only shows it, because the pedestal's SetReward does the parenting there.
 */
#include "game/crates/scene/CCrateOpeningItemBase.h"

#include "platform/scene/Node.h"

namespace Brinmoor {

using namespace Platform;

CCrateOpeningItemBase::CCrateOpeningItemBase(int32_t id, ServerData::ERarity rarity, Node* reward, Node* queueRoot)
    : Id(id), Rarity(rarity), Reward(reward), QueueRoot(queueRoot) {
    SetRewardState(false);
}

void CCrateOpeningItemBase::SetRewardState(bool state) {
    if (Reward)
        Reward->SetActive(state);
}

void CCrateOpeningItemBase::OnEnqueue() {
    SetRewardState(false);
    if (Reward && QueueRoot)
        Reward->SetParent(QueueRoot.Get(), Keep::LocalPose);
}

void CCrateOpeningItemBase::OnDequeue() {
    SetRewardState(true);
}

void CCrateOpeningItemBase::Release() {
    // Without a pool node the model keeps its current parent and is only hidden.
    if (Reward && QueueRoot)
        Reward->SetParent(QueueRoot.Get(), Keep::LocalPose);
    SetRewardState(false);
}

}  // namespace Brinmoor
