/*
 * Stores the story contracts, finds them by id, region, level or final reward, and turns one task
 * of a contract into the template that a player receives. The constructor first adds the contracts
 * region by region and then sorts them into buckets by region and opening level. The lists hold
 * pointers into the contract map, so nothing may be added once they are built. A report for
 * designers sums up what the contracts pay.
 */
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"

#include "engine/base/CDebug.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticContractsPositions.h"
#include "serverdata/config/contracts/story/CStoryContractBuilder.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

#include <algorithm>
#include <climits>

namespace ServerData {

namespace {

using Item = CConfigStaticStoryContractItem;

/// The sums of the currencies that the design report counts.
struct SRewardData {
    static constexpr ECurrency calculatedCurrency[] = {ECurrency::SoftCurrency, ECurrency::SoftKey};

    // Entering each counted currency at 0 also decides what Add accepts, since Add never creates
    // an entry.
    SRewardData() {
        for (const ECurrency currency : calculatedCurrency)
            Rewards.Add(currency, 0);
    }

    void Add(ECurrency currency, int amount) {
        // A reward in any other currency finds no sum and is left out without notice.
        if (int* sum = Rewards.Find(currency))
            *sum += amount;
    }

    OrderedMap<ECurrency, int> Rewards;
};

SRewardData GetTotalCurrency(const Item& contract) {
    SRewardData total;
    for (const CConfigStaticStoryContractTaskItem& task : contract.Tasks)
        for (const SCurrency reward : task.Reward.Rewards)
            total.Add(reward.Id, reward.Value);
    return total;
}

int GetMaxRegionLevel(ERegion region) {
    const CConfigStaticRegions& regions = CConfigStatic::Regions();
    // The level that opens the next region is the upper end of this one. A contract that opens
    // exactly at that level still counts, because AppendUpToLevel includes its limit.
    return regions.GetRegion(regions.GetNextRegion(region)).RequiredPlayerLevel;
}

}  // namespace

const Item* CConfigStaticStoryContractBase::GetStoryContract(EStoryContract storyContract) const {
    const Item* contract = contracts.Find(storyContract);
    if (!contract)
        CDebug::LogError(fmt::format("Story contract {0} not added", storyContract));
    return contract;
}

const Item*
CConfigStaticStoryContractBase::GetStoryContractWithFinalRewardAsWorldBuilding(EWorldBuildingId worldBuildingId) const {
    return contractsByWorldBuilding.ValueOr(worldBuildingId);
}

auto CConfigStaticStoryContractBase::GetContractsFromRegion(ERegion region) const -> Items {
    Items items;
    // No opening level can exceed INT_MAX, so every bucket of the region passes.
    AppendUpToLevel(items, region, INT_MAX);
    return items;
}

auto CConfigStaticStoryContractBase::GetContractsUpToLevel(int level, ERegion region) const -> Items {
    Items items;
    const CConfigStaticRegions::Rows regions = CConfigStatic::Regions().GetRegionUpToRegion(region);
    // Goes backwards, so the last region row comes first, while the contracts within each region
    // still run from low to high opening level.
    for (auto row = regions.rbegin(); row != regions.rend(); ++row)
        AppendUpToLevel(items, row->Region, level);
    return items;
}

void CConfigStaticStoryContractBase::AppendUpToLevel(Items& items, ERegion region, int level) const {
    const std::vector<CContractsOnLevel>* buckets = contractsByLevelAndRegion.Find(region);
    if (!buckets)
        return;
    for (const CContractsOnLevel& bucket : *buckets)
        if (bucket.Level <= level)
            items.insert(items.end(), bucket.Contracts.begin(), bucket.Contracts.end());
}

const CConfigStaticStoryContractFinalReward*
CConfigStaticStoryContractBase::GetFinalReward(EStoryContract storyContract) const {
    const Item* contract = GetStoryContract(storyContract);
    // The pointer leads into the stored contract. Null means either an unknown contract, which
    // GetStoryContract has logged, or one without a final reward.
    return contract && contract->FinalReward ? &*contract->FinalReward : nullptr;
}

std::vector<const CConfigStaticStoryContractFinalReward*> CConfigStaticStoryContractBase::GetAllFinalRewards() const {
    std::vector<const CConfigStaticStoryContractFinalReward*> rewards;
    for (const auto& [id, contract] : contracts)
        if (contract.FinalReward)
            rewards.push_back(&*contract.FinalReward);
    return rewards;
}

ETutorialState CConfigStaticStoryContractBase::GetTutorialStateShowingStoryTask(EStoryContract storyContract,
                                                                                int contractTask) const {
    const Item* contract = GetStoryContract(storyContract);
    const CConfigStaticStoryContractTaskItem* task = contract ? contract->GetTask(contractTask) : nullptr;
    // An unknown contract, a missing task and a task without a tutorial requirement all end in
    // None.
    return task && task->TutorialStateRequirement ? task->TutorialStateRequirement->TutorialState
                                                  : ETutorialState::None;
}

CStoryContractTemplate CConfigStaticStoryContractBase::GenerateStoryContract(std::string contractId,
                                                                             const Item& cfgContract, int actualTask) {
    const CConfigStaticStoryContractTaskItem* task = cfgContract.GetTask(actualTask);
    if (!task)
        throw std::out_of_range(fmt::format("{} has no task {}", cfgContract.StoryContract, actualTask));
    const auto* position = CConfigStatic::ContractsPositions().GetContractPosition(cfgContract.Position);
    if (!position)
        throw std::out_of_range(fmt::format("The position {} has no row", cfgContract.Position));

    // Region and transport come from the row of the position, not from the contract's own Region
    // field, which serves only to sort contracts into buckets.
    return {.Id = std::move(contractId),
            .Customer = cfgContract.Customer,
            .AccessibleBy = position->AcceptedTransport,
            .Rarity = task->RarityOnly,
            .Region = position->Region,
            .MaterialToTransport = task->MaterialId,
            .InitialMaterialAmount = task->MaterialAmount,
            .TravelTime = int(task->TravelTime),
            .Rewards = {.Xp = task->Reward.Xp, .Currencies = task->Reward.Rewards, .Materials = task->Reward.Materials},
            .ContractPosition = cfgContract.Position,
            .ContractStoryContext = {.Story = cfgContract.StoryContract, .ActualTask = actualTask}};
}

CStoryContractBuilder CConfigStaticStoryContractBase::AddContract(EStoryContract storyContract, ERegion region,
                                                                  EContractPosition position, ECustomer customer,
                                                                  int openLevel) {
    Item contract{.StoryContract = storyContract,
                  .Position = position,
                  .Customer = customer,
                  .OpenLevel = openLevel,
                  .Region = region};
    // The contract is in the map before the builder starts, so its tasks and final reward are
    // filled in afterwards.
    return CStoryContractBuilder(contracts.Add(storyContract, std::move(contract)));
}

// Needs finished contracts, as it reads their final rewards, and must run only once, because it
// appends to the buckets.
void CConfigStaticStoryContractBase::SortContractsByLevel() {
    for (const Item* contract : contracts.Pointers()) {
        std::vector<CContractsOnLevel>& buckets = contractsByLevelAndRegion[contract->Region];
        // Finds the first bucket that is not below the level, which keeps the buckets sorted. With
        // buckets 5 and 9, level 7 lands on 9 and a new bucket goes in before it; the next
        // contract of level 7 finds that bucket and joins it.
        auto bucket = std::ranges::lower_bound(buckets, contract->OpenLevel, {}, &CContractsOnLevel::Level);
        // Inserting can move the whole vector, so the iterator has to be replaced by the one that
        // insert returns.
        if (bucket == buckets.end() || bucket->Level != contract->OpenLevel)
            bucket = buckets.insert(bucket, {.Level = contract->OpenLevel, .Region = contract->Region});
        bucket->Contracts.push_back(contract);

        if (contract->FinalReward && contract->FinalReward->WorldBuilding != EWorldBuildingId::None)
            contractsByWorldBuilding.Add(contract->FinalReward->WorldBuilding, contract);
    }
}

CConfigStaticStoryContract::CConfigStaticStoryContract() {
    SetRegion1StoryContracts();
    SetRegion2StoryContracts();
    SetRegion3StoryContracts();
    SetRegion4StoryContracts();
    SetRegion5StoryContracts();
    SetRegion6StoryContracts();
    SetRegion7StoryContracts();
    SetRegion8StoryContracts();
    SetRegion9StoryContracts();
    SortContractsByLevel();
}

void CConfigStaticStoryContract::CheckStoryContractRewards(ERegion region) const {
    SRewardData total;
    // The list takes in the earlier regions too, so the totals are cumulative and not those of
    // this region alone.
    for (const Item* contract : GetContractsUpToLevel(GetMaxRegionLevel(region), region)) {
        std::string entry = fmt::format("* {}", contract->StoryContract);
        const SRewardData paid = GetTotalCurrency(*contract);
        for (const auto& [currency, sum] : paid.Rewards) {
            // Hides zero sums in the entry of a contract only; the summary prints both currencies
            // even at 0.
            if (sum != 0)
                entry += fmt::format("\n-- {0}: {1}", currency, sum);
            total.Add(currency, sum);
        }
        CDebug::LogConsole(entry);
    }

    std::string summary = "\nTotal Rewards:";
    for (const auto& [currency, sum] : total.Rewards)
        summary += fmt::format("\n{0}: {1}", currency, sum);
    CDebug::LogConsole(summary);
}

}  // namespace ServerData
