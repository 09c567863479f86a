/// The story contracts that open positions for side contracts.
#pragma once

#include "serverdata/config/ids/StoryContracts.h"

namespace ServerData {

struct CUnlockContractRequirement {
    std::vector<EStoryContract> RequiredContracts;
};

}  // namespace ServerData
