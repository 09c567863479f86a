/*
 * Keeps a turntable's yaw, its position inside the current segment and the index that anchors the
 * item queue in step. Both ways of turning change the rotation counters, then go through StepRing
 * and UpdateQueue, which load the next model away from the front and name the new middle item.
 * Init must run first, InitData at each visit, and PrepareWheel once the crate is known. OnUpdate
 * runs whichever state ChangeState last selected.
 */
#include "game/crates/scene/CCrateOpeningWheelBase.h"

#include "engine/base/CDebug.h"
#include "game/core/base/CLayers.h"
#include "game/crates/scene/CCrateOpeningManager.h"
#include "game/crates/scene/CCrateOpeningStates.h"
#include "game/crates/scene/ICrateOpeningItemHolder.h"
#include "game/crates/scene/ICrateOpeningWheelParts.h"
#include "platform/base/VisualRandom.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/rules/CCrateRules.h"

#include <fmt/format.h>

namespace Brinmoor {

using namespace Platform;

namespace {

template <class TState>
void AddState(std::map<ECrateOpeningState, std::unique_ptr<CCrateOpeningState>>& states,
              CCrateOpeningWheelBase& wheel) {
    // The key comes from the state itself, so the lookup in ChangeState cannot disagree with what
    // State() reports.
    auto state = std::make_unique<TState>(wheel);
    const ECrateOpeningState type = state->State();
    states[type] = std::move(state);
}

}  // namespace

// Defined here because the header only forward-declares CCrateOpeningState, and destroying the
// unique_ptrs in the state map needs the complete type.
CCrateOpeningWheelBase::CCrateOpeningWheelBase() = default;
CCrateOpeningWheelBase::~CCrateOpeningWheelBase() = default;

void CCrateOpeningWheelBase::Init(CCrateOpeningManager& pManager) {
    manager = &pManager;
    if (itemHolderTemplate) {
        itemHolderTemplate->SetActive(true);
        for (int k = 0; k < ItemCount; ++k) {
            Node& copy = Instantiate(*itemHolderTemplate, itemHolderTemplate->Parent());
            copy.name = fmt::format("{}{}", itemHolderTemplate->name, k);
            ICrateOpeningItemHolder* const holder = copy.Get<ICrateOpeningItemHolder>();
            if (!holder) {
                LogError("the pedestal's template has no item holder");
                // The slot stays null, which is why the loops and lookups on itemHolders below
                // test for null.
                copy.Destroy();
                continue;
            }
            // Holder 6 gets 180 + 180 = 360 degrees, the same as yaw 0, so it is in front while
            // the push index is 0.
            holder->Init(*this, 180 + SegmentAngle * k);
            itemHolders[k] = holder;
        }
        itemHolderTemplate->SetActive(false);
    }

    AddState<CCrateOpeningStatePlayerMovement>(states, *this);
    AddState<CCrateOpeningStateWaitingForServer>(states, *this);
    AddState<CCrateOpeningStateSpinning>(states, *this);
    AddState<CCrateOpeningStateTransition>(states, *this);
    AddState<CCrateOpeningStateShowcase>(states, *this);
    AddState<CCrateOpeningStateReset>(states, *this);
    AddState<CCrateOpeningStateSwitch>(states, *this);
    AddState<CCrateOpeningStateShard>(states, *this);
    AddState<CCrateOpeningStateShardFinal>(states, *this);

    wheelComponents = Owner().GetAllInChildren<ICrateOpeningWheelComponent>(Search::IncludeInactive);
    for (ICrateOpeningWheelComponent* const component : wheelComponents)
        component->Init(*this);
    podium = Owner().GetInChildren<ICrateOpeningPodium>(Search::IncludeInactive);
    movement = Owner().GetInChildren<ICrateOpeningMovement>(Search::IncludeInactive);
    animatorManager = Owner().GetInChildren<ICrateOpeningAnimatorManager>(Search::IncludeInactive);
}

void CCrateOpeningWheelBase::InitData(std::shared_ptr<CGameModeDataCrateOpening> pCrateOpeningData) {
    crateOpeningData = std::move(pCrateOpeningData);
    // These three belong together: push index 0 makes holder 6 the middle, yaw 0 puts that holder
    // in front, and 15 is the centre of a 30-degree segment. Resetting one alone would put the
    // models out of step with the turntable.
    queuePushIndex = 0;
    eulerRotation = 0;
    segmentRotation = 15;
    ApplyRotation();
    if (movement)
        movement->InitData();
}

void CCrateOpeningWheelBase::Release() {
    // The running state lets go first, while the items are still on the pedestals. No state is
    // registered for None, so `state` becomes null and OnUpdate does nothing until the next
    // change.
    ChangeState(ECrateOpeningState::None);
    queue.Release();
    for (ICrateOpeningItemHolder* const holder : itemHolders)
        if (holder)
            holder->Release();
    for (ICrateOpeningWheelComponent* const component : wheelComponents)
        component->Release();
}

void CCrateOpeningWheelBase::PrepareWheel() {
    queue.Release();
    // The derived wheel leaves out what has no model before the crate's list rule repeats a short list, so a full
    // list arrives here. An item that lost its model since is still left out, for it would turn as a bare pedestal.
    std::vector<CCrateOpeningItemBase*> data = GetInitWheelItems();
    std::erase_if(data, [](const CCrateOpeningItemBase* item) { return !item || !item->Reward; });
    if (data.size() < size_t(ItemCount))
        LogError(fmt::format("the crate {} has {} items for the turntable's {} pedestals",
                             crateOpeningData ? EnumName(crateOpeningData->RewardId) : "none", data.size(), ItemCount));
    // A pedestal that gets nothing is emptied, so that it keeps nothing of the crate before.
    for (int i = 0; i < ItemCount; ++i)
        if (ICrateOpeningItemHolder* const holder = itemHolders[ItemCount - 1 - i]) {
            // Items go on in reverse: item 0 on holder 11, item 5 on holder 6, item 11 on holder
            // 0.
            if (size_t(i) < data.size())
                holder->SetReward(*data[i]);
            else
                holder->Release();
        }
    queue.AddItems(data);
    if (ICrateOpeningItemHolder* const middle = itemHolders[(queuePushIndex + 6) % ItemCount])
        middle->SetRewardState(true);
    OnMiddleItemChange(queue.MiddleItem());
    if (podium)
        podium->Preload();
}

float CCrateOpeningWheelBase::ComputeVariableRotation([[maybe_unused]] const CCrateOpeningItemBase* rewardItem) {
    // The stop lies 3 to 14.25 degrees off the centre at 15, which gives 0.75 to 12 or 18 to
    // 29.25. Both ranges stay inside 0 to 30, so the offset alone cannot carry the wheel onto a
    // neighbouring pedestal.
    const float x = VisualRandom::Range(3.0f, 14.25f);
    const float sign = VisualRandom::Value() < 0.5f ? 1.0f : -1.0f;
    return 15 + x * sign;
}

void CCrateOpeningWheelBase::OnMiddleItemChange(CCrateOpeningItemBase* pItem) {
    if (podium)
        podium->OnMiddleItemChange(pItem);
    // The podium follows in every state, but the click sounds only in PlayerMovement; the final
    // spin and the refresh on Reset pass here silently.
    if (stateType != ECrateOpeningState::PlayerMovement)
        return;
    const float r = VisualRandom::Value();
    manager->PlaySound(r < 0.33f   ? EAudioSound::ChestClick1
                       : r < 0.66f ? EAudioSound::ChestClick2
                                   : EAudioSound::ChestClick3);
}

void CCrateOpeningWheelBase::ChangeState(ECrateOpeningState pState) {
    if (pState == stateType)
        return;
    if (state)
        state->Release();
    // Both fields change before Start, so a starting state already sees itself as current and can
    // read where it came from in LastState. If Start calls ChangeState again, that nested call
    // completes before this one resumes.
    lastState = stateType;
    stateType = pState;
    const auto found = states.find(pState);
    state = found == states.end() ? nullptr : found->second.get();
    if (state)
        state->Start();
    // A state that moved on as it started (a vehicle without a film goes straight to its showcase) has told everyone
    // of the state it moved to; news of this one now would come after it.
    if (stateType != pState)
        return;
    for (ICrateOpeningWheelComponent* const component : wheelComponents)
        component->ChangeState(pState);
    if (pState == ECrateOpeningState::Reset) {
        CCrateOpeningItemBase* const middle = queue.MiddleItem();
        if (middle && Type() == ECrateOpeningType::Vehicle && !manager->IsShardCrate())
            if (ICrateOpeningItemHolder* const holder = itemHolders[(queuePushIndex + 6) % ItemCount])
                holder->DisableGlass();
        OnMiddleItemChange(middle);
    } else if (pState == ECrateOpeningState::Spinning) {
        // Runs after Start and after the parts were told, so neither can read this spin's
        // RequiredRotation yet; the first Update and the OnStateChanged listeners can.
        ComputeRequiredRotation(manager->GetRewardId());
    }
    manager->OnStateChanged.Invoke(pState);
}

void CCrateOpeningWheelBase::ComputeRequiredRotation(int32_t rewardId) {
    const CCrateOpeningItemBase* const middle = queue.MiddleItem();
    const CCrateOpeningItemBase* const reward = queue.GetItem(rewardId);
    if (!reward)
        LogError(fmt::format("the server sent the reward {}, which cannot be drawn on this wheel; it stops on the "
                             "middle item",
                             rewardId));
    const float offset = ComputeVariableRotation(reward ? reward : middle);
    // Counting restarts at 0 so that CurrentRotation measures this spin alone. The present
    // segmentRotation goes into the rule too, because the wheel need not start from a segment's
    // centre.
    currentRotation = 0;
    requiredRotation = ServerData::CCrateRules::RequiredRotation(
        reward ? std::optional<int>(reward->Index) : std::nullopt, middle ? middle->Index : 0, queue.ItemCount(),
        manager->CurveRounds(), segmentRotation, offset);
}

float CCrateOpeningWheelBase::UpdateRotation(float pSpeed) {
    const float d = Time::Delta() * pSpeed;
    segmentRotation += d;
    currentRotation += d;
    eulerRotation += d;
    StepRing();
    // A single correction is enough while a frame turns less than a full circle;
    // UpdateRotationSpeedUp takes larger angles and uses fmod instead.
    if (eulerRotation > 360)
        eulerRotation -= 360;
    else if (eulerRotation < 0)
        eulerRotation += 360;
    ApplyRotation();
    for (ICrateOpeningItemHolder* const holder : itemHolders)
        if (holder)
            holder->UpdateRotationSpeed(pSpeed);
    return d;
}

void CCrateOpeningWheelBase::UpdateRotationSpeedUp(float pDeltaRotation) {
    currentRotation += pDeltaRotation;
    // fmod keeps the sign, hence the correction below: 350 + 740 = 1090 gives 10, while 20 - 50 =
    // -30 stays -30 and becomes 330.
    eulerRotation = std::fmod(eulerRotation + pDeltaRotation, 360.0f);
    if (eulerRotation < 0)
        eulerRotation += 360;
    segmentRotation += pDeltaRotation;
    StepRing();
    ApplyRotation();
}

// From 20, a turn of 50 gives 70, which takes two forward steps and ends at 10; from 5, a turn of
// -40 gives -35, which takes two backward steps and ends at 25. Exactly 0 or 30 counts as inside.
void CCrateOpeningWheelBase::StepRing() {
    // As many steps as pedestals passed: a long frame or a fast turn that passes two must not leave the ring a
    // pedestal behind the turntable, for the spin may stop in that very frame.
    while (segmentRotation > SegmentAngle) {
        UpdateQueue(-1);
        segmentRotation -= SegmentAngle;
    }
    while (segmentRotation < 0) {
        UpdateQueue(+1);
        segmentRotation += SegmentAngle;
    }
}

void CCrateOpeningWheelBase::UpdateQueue(int delta) {
    // Adding ItemCount keeps the remainder from going negative. From 0, a forward step gives 11,
    // fills holder 11 and moves the middle from 6 to 5; a backward step gives 1, fills holder 0
    // and moves the middle to 7. The model is thus swapped on the far side of the ring.
    queuePushIndex = (queuePushIndex + delta + ItemCount) % ItemCount;
    CCrateOpeningItemBase* const entering = delta < 0 ? queue.UpdateLastActiveItem() : queue.UpdateFrontActiveItem();
    const int placed = delta < 0 ? queuePushIndex : (queuePushIndex + ItemCount - 1) % ItemCount;
    if (entering && itemHolders[placed])
        itemHolders[placed]->SetReward(*entering);
    const int middle = (queuePushIndex + 6) % ItemCount;
    if (itemHolders[middle])
        itemHolders[middle]->SetRewardState(true);
    // This finds the holder that was in the middle before the step: 5 + 1 = 6 going forward, 7 - 1
    // = 6 going backward.
    if (ICrateOpeningItemHolder* const previous = itemHolders[(middle - delta + ItemCount) % ItemCount])
        previous->SetRewardState(false);
    OnMiddleItemChange(queue.MiddleItem());
}

void CCrateOpeningWheelBase::UpdateItemHolders(const std::function<void(ICrateOpeningItemHolder&)>& pAction) {
    for (ICrateOpeningItemHolder* const holder : itemHolders)
        if (holder)
            pAction(*holder);
}

void CCrateOpeningWheelBase::SetPlanarReflection(Node& object) {
    object.VisitTree(Search::IncludeInactive, [](Node& node) {
        if (node.Get<MeshRenderer>())
            node.layer = CLayer::PlanarReflection;
    });
}

void CCrateOpeningWheelBase::LogError(std::string_view text) const {
    OrvelEngine::CDebug::LogError(fmt::format("CrateOpening Error - {}", text));
}

// A state may call ChangeState from its own Update: the map keeps the old object alive, and the
// new state gets its first Update on the next frame.
void CCrateOpeningWheelBase::OnUpdate() {
    if (state)
        state->Update(Time::Delta());
}

void CCrateOpeningWheelBase::ApplyRotation() {
    if (wheelRoot)
        wheelRoot->SetLocalEuler({0, eulerRotation, 0});
}

// The walk starts at the node itself, so the pool and the turntable match as well as everything at
// any depth below them.
bool CCrateOpeningWheelBase::IsClone(const Node& node) const {
    for (const Node* up = &node; up; up = up->Parent())
        if (up == poolHolder.Get() || up == wheelRoot.Get())
            return true;
    return false;
}

}  // namespace Brinmoor
