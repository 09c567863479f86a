/// The hand-written chains of deliveries that carry the story from region to region. The rows are in story/.
#pragma once

#include "platform/base/OrderedMap.h"
#include "serverdata/config/contracts/CConfigStaticStoryContractItem.h"
#include "serverdata/config/contracts/CStoryContractTemplate.h"

namespace ServerData {

class CStoryContractBuilder;

/// The contracts of a region that open at one level.
struct CContractsOnLevel {
    int Level = 0;
    ERegion Region{};
    std::vector<const CConfigStaticStoryContractItem*> Contracts{};
};

class CConfigStaticStoryContractBase {
public:
    using Items = std::vector<const CConfigStaticStoryContractItem*>;

    /// Logs an error for a contract without a row.
    const CConfigStaticStoryContractItem* GetStoryContract(EStoryContract storyContract) const;
    const CConfigStaticStoryContractItem*
    GetStoryContractWithFinalRewardAsWorldBuilding(EWorldBuildingId worldBuildingId) const;
    /// In the order of the table.
    Items GetAllStoryContracts() const { return contracts.Pointers(); }
    /// By opening level, and within a level in the order of the table.
    Items GetContractsFromRegion(ERegion region) const;
    /// Those of this region, then those of the one before it, and so on.
    Items GetContractsUpToLevel(int level, ERegion region) const;

    const CConfigStaticStoryContractFinalReward* GetFinalReward(EStoryContract storyContract) const;
    std::vector<const CConfigStaticStoryContractFinalReward*> GetAllFinalRewards() const;
    /// `None`, the very first state, for a task that waits for nothing.
    ETutorialState GetTutorialStateShowingStoryTask(EStoryContract storyContract, int contractTask) const;

    /// Throws for a task that the contract lacks, and for a position that has no row.
    static CStoryContractTemplate
    GenerateStoryContract(std::string contractId, const CConfigStaticStoryContractItem& cfgContract, int actualTask);

protected:
    CConfigStaticStoryContractBase() = default;
    CConfigStaticStoryContractBase(const CConfigStaticStoryContractBase&) = delete;

    /// The builder holds until the next contract is added.
    CStoryContractBuilder AddContract(EStoryContract storyContract, ERegion region, EContractPosition position,
                                      ECustomer customer, int openLevel);
    /// Builds the indexes. No contract may be added afterwards.
    void SortContractsByLevel();

private:
    void AppendUpToLevel(Items& items, ERegion region, int level) const;

    OrderedMap<EStoryContract, CConfigStaticStoryContractItem> contracts;
    OrderedMap<ERegion, std::vector<CContractsOnLevel>> contractsByLevelAndRegion;
    OrderedMap<EWorldBuildingId, const CConfigStaticStoryContractItem*> contractsByWorldBuilding;
};

class CConfigStaticStoryContract : public CConfigStaticStoryContractBase {
public:
    /// What the very first task asks for, and so what a new player must own.
    static constexpr int FirstContractExcavatorBucket = 3;

    CConfigStaticStoryContract();

    /// Prints what the story pays until the region after this one opens.
    void CheckStoryContractRewards(ERegion region) const;

private:
    void SetRegion1StoryContracts();
    void SetRegion2StoryContracts();
    void SetRegion3StoryContracts();
    void SetRegion4StoryContracts();
    void SetRegion5StoryContracts();
    void SetRegion6StoryContracts();
    void SetRegion7StoryContracts();
    void SetRegion8StoryContracts();
    void SetRegion9StoryContracts();
};

}  // namespace ServerData
