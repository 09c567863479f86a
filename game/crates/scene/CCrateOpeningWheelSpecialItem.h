/// The turntable of the special-item box: every entry of the special items' crate table on a pedestal, and beside
/// them one display model per item for the podium. The menu is told which item stands in front, with its materials.
#pragma once

#include "game/crates/scene/CCrateOpeningItems.h"
#include "game/crates/scene/CCrateOpeningWheelBase.h"
#include "game/crates/scene/ICrateOpeningRewardModels.h"

#include <map>
#include <memory>
#include <vector>

namespace Brinmoor {

class CCrateOpeningWheelSpecialItem : public CCrateOpeningWheelBase, public ICrateOpeningRewardModels {
public:
    ECrateOpeningType Type() const override { return ECrateOpeningType::SpecialItem; }
    /// The base's, then the display models and the box's list, made here once for the scene.
    void Init(CCrateOpeningManager& pManager) override;
    bool IsItemNew(const CCrateOpeningItemBase&) const override { return false; }
    void OnMiddleItemChange(CCrateOpeningItemBase* pItem) override;
    void ShowInMenu(CCrateOpeningItemBase* pItem) override;
    std::vector<CCrateOpeningItemBase*> GetInitWheelItems() override;
    void OpenRewardShowcase(int32_t rewardId) override;

    /// The display model of that special-item id, or null.
    CCrateOpeningItemSpecialItem* GetSpecialItem(int32_t specialItemId) const override;
    /// None: this wheel stands no screws.
    CCrateOpeningItemScrew* GetScrew(int32_t) const override { return nullptr; }

private:
    /// The crate table's items in its order, one clone of a display model each; empty slots are left out.
    std::vector<std::unique_ptr<CCrateOpeningItemSpecialItem>> GetSpecialItemBoxItems();

    std::map<int32_t, std::unique_ptr<CCrateOpeningItemSpecialItem>> specialItemTypes;
    std::map<ServerData::ERewardId, std::vector<std::unique_ptr<CCrateOpeningItemSpecialItem>>> specialItems;
    /// The server's item when the scene has no model of it: shown by its materials alone.
    std::unique_ptr<CCrateOpeningItemSpecialItem> unlisted;
    COMPONENT(CCrateOpeningWheelSpecialItem, CCrateOpeningWheelBase)
};

}  // namespace Brinmoor
