/// A turntable of twelve pedestals, 30 degrees apart, on which a crate opens. The wheel keeps the crate's items in a
/// ring and swaps the models on the pedestals as it turns, one pedestal per 30 degrees; it computes the final spin so
/// that the server's reward stops in front after a fixed number of passes through the whole list; and it runs the
/// state machine that paces an opening, passing each change on to its podium, camera movement and crate animator.
///
/// The vehicle, screw and special-item wheels derive from it and supply the crate's items.
#pragma once

#include "game/crates/model/CGameModeDataCrateOpening.h"
#include "game/crates/scene/CCrateOpeningItemBase.h"
#include "game/crates/scene/CCrateOpeningQueue.h"
#include "game/crates/scene/ECrateOpeningState.h"
#include "platform/scene/Component.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace Brinmoor {

class CCrateOpeningManager;
class CCrateOpeningState;
class ICrateOpeningAnimatorManager;
class ICrateOpeningItemHolder;
class ICrateOpeningMovement;
class ICrateOpeningPodium;
class ICrateOpeningWheelComponent;

class CCrateOpeningWheelBase : public Platform::Component {
public:
    static constexpr int ItemCount = 12;
    static constexpr int SegmentAngle = 30;

    CCrateOpeningWheelBase();
    ~CCrateOpeningWheelBase() override;

    virtual ECrateOpeningType Type() const = 0;
    /// Once, from the manager: the pedestals are copied, the states made and the parts below the wheel found.
    virtual void Init(CCrateOpeningManager& pManager);
    /// At the start of every visit of this wheel's type.
    virtual void InitData(std::shared_ptr<CGameModeDataCrateOpening> pCrateOpeningData);
    /// At the end of a visit: no state runs, the items go back to the pool and the parts let go.
    virtual void Release();
    /// Puts the current crate's items on the pedestals.
    virtual void PrepareWheel();
    /// Whether the player lacks what the item shows.
    virtual bool IsItemNew(const CCrateOpeningItemBase& pItem) const = 0;
    /// Where inside its segment the reward's item stops: visibly off the middle, never past its edges.
    virtual float ComputeVariableRotation(const CCrateOpeningItemBase* rewardItem);
    virtual void OnMiddleItemChange(CCrateOpeningItemBase* pItem);
    /// The wheel's menu shows the item in front; as that changes, and again when the menu opens after the wheel has
    /// named it.
    void ShowMiddleItemInMenu() { ShowInMenu(MiddleItem()); }
    /// The current crate's items for the current region, in wheel order; at least twelve, each with a model.
    virtual std::vector<CCrateOpeningItemBase*> GetInitWheelItems() = 0;
    /// The showcase of a screw or a special item, which only those wheels can look up; the vehicle wheel's showcase
    /// is the state's own.
    virtual void OpenRewardShowcase([[maybe_unused]] int32_t rewardId) {}

    /// A change to the current state does nothing. Otherwise the old state lets go, the new one starts, the parts
    /// hear of it and the manager announces it.
    void ChangeState(ECrateOpeningState pState);
    /// Turns by `speed` degrees per second over this frame; the ring steps once for each pedestal passed, so it never
    /// lags the turntable. Returns the degrees turned.
    float UpdateRotation(float pSpeed);
    /// Turns by a whole angle at once, stepping the ring as often as it takes.
    void UpdateRotationSpeedUp(float pDeltaRotation);
    void UpdateItemHolders(const std::function<void(ICrateOpeningItemHolder&)>& pAction);
    /// Every renderer below the object goes to the layer that the floor reflects.
    static void SetPlanarReflection(Platform::Node& object);
    void LogError(std::string_view text) const;

    CCrateOpeningManager& Manager() const { return *manager; }
    ECrateOpeningState StateType() const { return stateType; }
    ECrateOpeningState LastState() const { return lastState; }
    CCrateOpeningState* State() const { return state; }
    const std::shared_ptr<CGameModeDataCrateOpening>& CrateOpeningData() const { return crateOpeningData; }
    ICrateOpeningPodium* Podium() const { return podium; }
    ICrateOpeningMovement* Movement() const { return movement; }
    ICrateOpeningAnimatorManager* AnimatorManager() const { return animatorManager; }

    float CurrentRotation() const { return currentRotation; }
    float RequiredRotation() const { return requiredRotation; }
    float SegmentRotation() const { return segmentRotation; }
    float EulerRotation() const { return eulerRotation; }
    int QueuePushIndex() const { return queuePushIndex; }
    CCrateOpeningItemBase* MiddleItem() const { return queue.MiddleItem(); }
    std::span<CCrateOpeningItemBase* const> AllItems() const { return queue.Items(); }
    /// Null before `Init`.
    ICrateOpeningItemHolder* ItemHolder(int index) const { return itemHolders.at(index); }

protected:
    /// Runs the state, while the wheel is shown.
    void OnUpdate() override;
    /// True for a node in the pool or on the turntable: the pedestals' clones carry the template's components too,
    /// and are no templates.
    bool IsClone(const Platform::Node& node) const;
    /// Tells the wheel's menu of the item, which may be null.
    virtual void ShowInMenu([[maybe_unused]] CCrateOpeningItemBase* item) {}

    /// The turntable, turned about the vertical axis.
    Platform::Ref<Platform::Node> wheelRoot;
    /// A pedestal, with its `ICrateOpeningItemHolder`; copied twelve times beside itself and hidden.
    Platform::Ref<Platform::Node> itemHolderTemplate;
    /// Where item models wait while they stand on no pedestal.
    Platform::Ref<Platform::Node> poolHolder;
    COMPONENT(CCrateOpeningWheelBase, Platform::Component, wheelRoot, itemHolderTemplate, poolHolder)

private:
    /// The final spin, onto the item of the server's reward.
    void ComputeRequiredRotation(int32_t rewardId);
    /// One pedestal on: -1 forward, +1 backward.
    void UpdateQueue(int delta);
    /// Steps the ring until the segment's position is inside its 30 degrees again.
    void StepRing();
    void ApplyRotation();

    CCrateOpeningManager* manager = nullptr;
    std::map<ECrateOpeningState, std::unique_ptr<CCrateOpeningState>> states;
    /// Holder k stands at yaw 180 + 30 k.
    std::array<ICrateOpeningItemHolder*, ItemCount> itemHolders{};
    CCrateOpeningQueue<CCrateOpeningItemBase> queue;
    std::vector<ICrateOpeningWheelComponent*> wheelComponents;
    ICrateOpeningPodium* podium = nullptr;
    ICrateOpeningMovement* movement = nullptr;
    ICrateOpeningAnimatorManager* animatorManager = nullptr;

    /// The turntable's yaw, kept in 0 to 360.
    float eulerRotation = 0;
    /// Where the turntable stands inside the current segment: at 15 the middle item is exactly in front.
    float segmentRotation = 15;
    float currentRotation = 0;
    float requiredRotation = 0;
    /// The holder that anchors the ring: the middle holder is the sixth after it.
    int queuePushIndex = 0;

    ECrateOpeningState stateType = ECrateOpeningState::None;
    ECrateOpeningState lastState = ECrateOpeningState::None;
    CCrateOpeningState* state = nullptr;
    std::shared_ptr<CGameModeDataCrateOpening> crateOpeningData;
};

}  // namespace Brinmoor
