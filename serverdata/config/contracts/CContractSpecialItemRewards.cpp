/*
 * Draws one kind of special item, walking the chances in list order until their running sum
 * reaches the random number.
 */
#include "serverdata/config/contracts/CContractSpecialItemRewards.h"

#include "engine/base/CThreadSafeRandom.h"

namespace ServerData {

ESpecialItemType CContractSpecialItemRewards::GetRandomItemType() const {
    const float drawn = float(CThreadSafeRandom::Next(100)) / 100;
    float sum = 0;
    for (const SContractSpecialItemReward& item : ItemsToBgGenerated) {
        sum += item.GenerationChance;
        // With chances 0.2 and 0.3, a draw of 0.4 passes the first item and stops at the second,
        // where the sum is 0.5.
        if (drawn <= sum)
            return item.SpecialItemType;
    }
    return ESpecialItemType::None;
}

}  // namespace ServerData
