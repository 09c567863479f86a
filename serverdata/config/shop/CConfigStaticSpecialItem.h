/// Where special items come from: the content of their crate, and what VIP contracts award at each level.
#pragma once

#include "serverdata/config/contracts/CContractSpecialItemRewards.h"
#include "serverdata/config/ids/Vehicles.h"
#include "serverdata/config/shop/CSpecialItem.h"

#include <span>
#include <vector>

namespace ServerData {

class CConfigStaticSpecialItemBase {
public:
    /// `None` for `None`.
    static ERarity GetSpecialItemRarity(ESpecialItemSize size);

    std::span<const CSpecialItem> GetSpecialItemCrateItems() const { return crateItems; }
    /// The crate's items of any of these rarities, in the crate's order.
    std::vector<const CSpecialItem*> GetSpecialItem(ERarity rarities) const;
    /// Null beyond the last band of levels.
    const CContractSpecialItemRewards* GetSpecialItemRewardForLevel(int playerLevel) const;

protected:
    std::vector<CSpecialItem> crateItems;
    std::vector<CContractSpecialItemRewards> specialItemRewardsPerLevel;
};

class CConfigStaticSpecialItem : public CConfigStaticSpecialItemBase {
public:
    CConfigStaticSpecialItem();

private:
    void InitCrateItems();
    void InitContractRewards();
};

}  // namespace ServerData
