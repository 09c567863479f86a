/// The special items that a contract may pay to the players of one band of levels.
#pragma once

#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/values/SMinMax.h"

#include <vector>

namespace ServerData {

struct SContractSpecialItemReward {
    ESpecialItemType SpecialItemType{};
    float GenerationChance = 0;
};

struct CContractSpecialItemRewards {
    SMinMax LevelRange;
    SMinMax Amount;
    std::vector<SContractSpecialItemReward> ItemsToBgGenerated;

    /// `None` with whatever chance the items leave over.
    ESpecialItemType GetRandomItemType() const;
};

}  // namespace ServerData
