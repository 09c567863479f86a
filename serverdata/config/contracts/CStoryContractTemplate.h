/// One task of a story contract as an offer to the player. Client and server each make it from their own table.
#pragma once

#include "serverdata/config/ids/Contracts.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/StoryContracts.h"
#include "serverdata/config/ids/Vehicles.h"
#include "serverdata/config/values/Amounts.h"

namespace ServerData {

struct CStoryContractRewardTemplate {
    int Xp = 0;
    std::vector<SCurrency> Currencies;
    std::vector<SMaterial> Materials;

    bool operator==(const CStoryContractRewardTemplate&) const = default;
};

struct CStoryContractStoryContextItemTemplate {
    EStoryContract Story{};
    int ActualTask = 0;

    bool operator==(const CStoryContractStoryContextItemTemplate&) const = default;
};

struct CStoryContractTemplate {
    std::string Id;
    EContractType Type = EContractType::Story;
    ECustomer Customer{};
    ETransportType AccessibleBy{};
    /// `None` allows every vehicle.
    ERarity Rarity{};
    ERegion Region{};
    EMaterialId MaterialToTransport{};
    int InitialMaterialAmount = 0;
    /// In seconds.
    int TravelTime = 0;
    CStoryContractRewardTemplate Rewards;
    EContractPosition ContractPosition{};
    CStoryContractStoryContextItemTemplate ContractStoryContext;

    bool operator==(const CStoryContractTemplate&) const = default;
};

}  // namespace ServerData
