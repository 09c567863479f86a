/// The turntable of the screw boxes: the box's pattern of screws, one model per segment, and beside it one display
/// model per kind of screw for the podium. The menu is told how many screws the item in front pays.
#pragma once

#include "game/crates/scene/CCrateOpeningItems.h"
#include "game/crates/scene/CCrateOpeningWheelBase.h"
#include "game/crates/scene/ICrateOpeningRewardModels.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Brinmoor {

class CCrateOpeningWheelScrew : public CCrateOpeningWheelBase, public ICrateOpeningRewardModels {
public:
    ECrateOpeningType Type() const override { return ECrateOpeningType::Screw; }
    /// The base's, then the display models and both boxes' lists, made here once for the scene.
    void Init(CCrateOpeningManager& pManager) override;
    bool IsItemNew(const CCrateOpeningItemBase&) const override { return false; }
    void OnMiddleItemChange(CCrateOpeningItemBase* pItem) override;
    void ShowInMenu(CCrateOpeningItemBase* pItem) override;
    std::vector<CCrateOpeningItemBase*> GetInitWheelItems() override;
    void OpenRewardShowcase(int32_t rewardId) override;

    /// The display model of that screw id, or null.
    CCrateOpeningItemScrew* GetScrew(int32_t screwId) const override;
    /// None: this wheel stands no special items.
    CCrateOpeningItemSpecialItem* GetSpecialItem(int32_t) const override { return nullptr; }
    /// The screws that the item pays from the visit's box in its region; none, after a logged error, for a crate that
    /// is no screw box.
    std::optional<int> GetScrewReward(const CCrateOpeningItemScrew& itemScrew) const;

private:
    /// The box's list, one clone of a display model per segment; empty slots are left out.
    std::vector<std::unique_ptr<CCrateOpeningItemScrew>> GetScrewBoxItems(ServerData::ERewardId box);

    std::map<int32_t, std::unique_ptr<CCrateOpeningItemScrew>> screwTypes;
    std::map<ServerData::ERewardId, std::vector<std::unique_ptr<CCrateOpeningItemScrew>>> screws;
    COMPONENT(CCrateOpeningWheelScrew, CCrateOpeningWheelBase)
};

}  // namespace Brinmoor
