/// The turntable of the vehicle crates: the shop's boxes, the premium box and the holiday boxes. It stands the crate's
/// vehicles for the region on the pedestals in the order that the crate rules give, turned so that the most wanted
/// vehicle that the player lacks stands in front first, and it chooses where inside the won vehicle's segment the
/// spin stops: a hair away from a neighbour that differs from the win in what the player cares about (owned or not,
/// legendary or not), or visibly off the middle otherwise. It also keeps the screw models with which the vehicle
/// podium shows a duplicate's screws.
#pragma once

#include "game/crates/scene/CCrateOpeningItems.h"
#include "game/crates/scene/CCrateOpeningWheelBase.h"
#include "game/crates/scene/ICrateOpeningRewardModels.h"

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Platform {
class Material;
}

namespace Brinmoor {

class CCrateOpeningWheelVehicle : public CCrateOpeningWheelBase, public ICrateOpeningRewardModels {
public:
    static constexpr int MinVehiclesToApplyVariableRotation = 6;
    static constexpr float NotOwnedVehicleVariableRotationChance = 0.8f;
    static constexpr float OwnedVehicleVariableRotationChance = 0.4f;
    static constexpr float NotOwnedLegendaryVehicleVariableRotationChance = 0.8f;
    static constexpr float VehicleNextToLegendaryVariableRotationChance = 0.4f;

    /// Which neighbour of the won item the spin stops next to: none (an ordinary stop), the one before it, whose
    /// segment the wheel has just left, or the one after it, whose segment it nearly reaches.
    enum class ENearMiss { None, Previous, Next };
    /// What the near miss is decided by: R the won item, P and N its neighbours in the list.
    struct SNearMissFacts {
        /// The crate's pity count is at its last opening: that spin ends plainly.
        bool pityLastSpin = false;
        /// A shard crate, and this spin does not complete the vehicle.
        bool shardNotCompleting = false;
        /// The epic or the legendary box, whose items are all of one rarity.
        bool singleRarityBox = false;
        bool ownedR = false, ownedP = false, ownedN = false;
        bool legendaryR = false, legendaryP = false, legendaryN = false;
        /// Distinct vehicles on the wheel that the player lacks.
        int remaining = 0;
    };
    /// The near-miss rule; `draw` gives uniform numbers in [0, 1), one for each chance that the rule weighs.
    static ENearMiss ChooseNearMiss(const SNearMissFacts& facts, const std::function<float()>& draw);

    ECrateOpeningType Type() const override { return ECrateOpeningType::Vehicle; }
    void Init(CCrateOpeningManager& pManager) override;
    bool IsItemNew(const CCrateOpeningItemBase& pItem) const override;
    float ComputeVariableRotation(const CCrateOpeningItemBase* rewardItem) override;
    void OnMiddleItemChange(CCrateOpeningItemBase* pItem) override;
    void ShowInMenu(CCrateOpeningItemBase* pItem) override;
    std::vector<CCrateOpeningItemBase*> GetInitWheelItems() override;

    /// The screw model of that rarity and size, for the podium that shows a duplicate's screws; null when the scene
    /// has none.
    CCrateOpeningItemScrew* GetScrew(ServerData::ERarity rarity, ServerData::EScrewSize size) const;
    /// The same by the screw's id, for the podium.
    CCrateOpeningItemScrew* GetScrew(int32_t screwId) const override;
    /// None: this wheel stands no special items.
    CCrateOpeningItemSpecialItem* GetSpecialItem(int32_t) const override { return nullptr; }
    /// The distinct vehicles on the wheel that the player does not own.
    int GetRemainingVehiclesInCrate() const;
    /// The stop right after the previous item has left the front (`previous`), or right before the next one reaches
    /// it.
    float GetVariableRotation(bool previous) const;
    SNearMissFacts NearMissFacts(const CCrateOpeningItemBase& reward) const;

    /// Uniform draws in [0, 1); the engine's unseeded generator unless a test fixes them.
    std::function<float()> draw;

protected:
    /// Copied once per vehicle item to hold its model.
    Platform::Ref<Platform::Node> vehicleWrapper;
    COMPONENT(CCrateOpeningWheelVehicle, CCrateOpeningWheelBase, vehicleWrapper)

private:
    void OnDestroy() override;
    void InitScrews();
    /// The `copy`-th item of the vehicle in the region, made the first time it is asked for.
    CCrateOpeningItemVehicle& VehicleItem(ServerData::EVehicleId vehicle, ServerData::ERegion region, int copy);

    /// Every vehicle item made, by region and vehicle, one per copy that a wheel has needed.
    std::map<std::pair<ServerData::ERegion, ServerData::EVehicleId>,
             std::vector<std::unique_ptr<CCrateOpeningItemVehicle>>>
        vehicles;
    std::vector<std::unique_ptr<CCrateOpeningItemScrew>> screwItems;
    std::map<ServerData::ERarity, std::map<ServerData::EScrewSize, CCrateOpeningItemScrew*>> screws;
    /// One screw material per rarity, this wheel's own.
    std::vector<std::shared_ptr<Platform::Material>> createdMaterials;
};

}  // namespace Brinmoor
