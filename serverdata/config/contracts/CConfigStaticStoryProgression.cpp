/*
 * Keeps the guided tasks as one linked chain and answers where a player stands in it. The
 * constructor feeds its rows to AddItem, which numbers each task, links it to the one before and
 * enters pointers to it in the lookup maps, so the order of the rows is the order of the chain.
 * The queries change nothing: they take the current task id from the caller and follow Index or
 * NextTaskTaskId from there. A player's place is thus a single id, and moving a row changes which
 * tasks count as done for everyone beyond it.
 */
#include "serverdata/config/contracts/CConfigStaticStoryProgression.h"

namespace ServerData {

// Follows the stored link, which also crosses from one region to the next: after Region1_100 comes
// Region2_2. The last task keeps `None` as its link, and since no task is stored under that id,
// the lookup ends in null.
auto CConfigStaticStoryProgressionBase::GetNextTask(EStoryProgressionTaskId currentTaskId) const -> const Task* {
    // The start is taken from the list of Region1, so the head of the whole chain has to be a
    // Region1 task.
    if (currentTaskId == EStoryProgressionTaskId::None)
        return GetTask(GetFirstTaskForRegion(ERegion::Region1));
    return GetTask(storyProgressionTasks.At(currentTaskId)->NextTaskTaskId);
}

// Compares places in the chain, not recorded progress. With Region1_7 (Index 3) as the current
// task, Region1_3 (1) and Region1_1 (2) are completed, while Region1_7 itself is not.
bool CConfigStaticStoryProgressionBase::IsTaskCompleted(EStoryProgressionTaskId requestedTaskId,
                                                        EStoryProgressionTaskId currentTaskId) const {
    // `None` is ruled out first because At would throw for it. For such a player nothing is
    // completed, and the requested id is not even looked up.
    return currentTaskId != EStoryProgressionTaskId::None &&
           storyProgressionTasks.At(requestedTaskId)->Index < storyProgressionTasks.At(currentTaskId)->Index;
}

// Walks from the current task to the end of the chain, through all later regions, and collects the
// matches in chain order. OpenLevel is not looked at, so a caller that cares about the player's
// level must test it.
auto CConfigStaticStoryProgressionBase::GetCompletableTasksWithRequirement(
    EStoryProgressionTaskId currentTaskId, EStoryProgressionRequirement requirement) const -> Tasks {
    // An unknown id or `None` gives null here, which skips the loop and returns an empty list
    // instead of throwing.
    const Task* const current = GetTask(currentTaskId);
    Tasks tasks;
    // The current task counts whatever its flag says, later ones only when marked early. With
    // Region1_3 active, buying free land matches the rows of Region2 to Region6 at once, since all
    // five are early, while opening a vehicle box matches nothing, as those rows are all in turn.
    for (const Task* task = current; task; task = GetTask(task->NextTaskTaskId))
        if (task->Requirement->Requirement == requirement && (task == current || task->CanBeCompletedEarlier))
            tasks.push_back(task);
    return tasks;
}

// The span looks into the stored list without copying it, so it must not outlive this config or be
// kept across a further AddItem for the same region.
auto CConfigStaticStoryProgressionBase::GetTasksForRegion(ERegion region) const -> std::span<const Task* const> {
    if (const Tasks* tasks = sortedStoryProgressionTasksByRegion.Find(region))
        return *tasks;
    return {};
}

// First means first in the chain, not the lowest number in the name: Region1 starts with
// Region1_3.
EStoryProgressionTaskId CConfigStaticStoryProgressionBase::GetFirstTaskForRegion(ERegion region) const {
    const std::span<const Task* const> tasks = GetTasksForRegion(region);
    return tasks.empty() ? EStoryProgressionTaskId::None : tasks.front()->TaskId;
}

ERegion CConfigStaticStoryProgressionBase::GetTaskRegion(EStoryProgressionTaskId id) const {
    const Task* task = GetTask(id);
    return task ? task->Region : ERegion::None;
}

// The link and the Index are set here, so whatever the caller put into Index is overwritten. Rows
// must arrive in chain order, as nothing sorts them later.
void CConfigStaticStoryProgressionBase::AddItem(Task task) {
    // Must run before the new task is appended, while back() is still its predecessor. Afterwards
    // the task would be linked to itself, and the walks along the chain would not end.
    if (!chain.empty())
        chain.back().NextTaskTaskId = task.TaskId;
    // Taken before the append, so the first task gets 0 + 1 = 1.
    task.Index = int(chain.size()) + 1;

    // The maps must point at the element inside the deque, not at the parameter, which is moved
    // from here and gone on return.
    const Task& added = chain.emplace_back(std::move(task));
    storyProgressionTasks.Add(added.TaskId, &added);
    sortedStoryProgressionTasksByRegion[added.Region].push_back(&added);
    IndexByRequirement(added);
}

// The tests are independent rather than a chain of else, so a requirement that also is an
// `ISpecialTask` lands in both places. A kind that matches none of them is reachable only by task
// id or region.
void CConfigStaticStoryProgressionBase::IndexByRequirement(const Task& task) {
    const CStoryProgressionRequirement& requirement = *task.Requirement;
    if (const auto* contract = requirement.As<CStoryProgressionRequirementConcreteContract>())
        storyContractTasks.Add(contract->ContractId, &task);
    // The key is the region to be opened, not the one the task belongs to: Region1_100 is found
    // under Region2.
    if (const auto* region = requirement.As<CStoryProgressionRequirementUnlockRegion>())
        regionTasks.Add(region->Region, &task);
    if (const auto* dispatcher = requirement.As<CStoryProgressionRequirementDispatcher>())
        dispatcherTasks.Add(dispatcher->Dispatcher, &task);
    if (requirement.As<ISpecialTask>())
        specialTasks.push_back(&task);
}

// Each block sets the region and then adds its rows in chain order. The numbers in the task names
// are mere ids and do not give the order, and the opening levels need not rise from row to row.
CConfigStaticStoryProgression::CConfigStaticStoryProgression() {
    using enum EStoryProgressionTaskId;
    using Do = EStoryProgressionRequirement;
    using Count = CStoryProgressionRequirement;
    using CasualContractsIn = CStoryProgressionRequirementCasualContractInRegion;
    using Finish = CStoryProgressionRequirementConcreteContract;
    using Hire = CStoryProgressionRequirementDispatcher;
    using MakeIn = CStoryProgressionRequirementMakeMaterialInFactory;
    using Open = CStoryProgressionRequirementUnlockRegion;
    using Population = CStoryProgressionRequirementReachPopulation;
    using WarehouseCapacity = CStoryProgressionRequirementReachWarehouseCapacity;
    using UpgradeBuildings = CStoryProgressionRequirementUpgradeBuildingType;
    constexpr bool early = true, inTurn = false;

    ERegion region{};
    // The region is captured by reference, so each call uses the value set last. Being a template,
    // the lambda also keeps the concrete type of the requirement: passed as the base class, it
    // would be sliced, and IndexByRequirement could no longer tell a contract from a dispatcher.
    const auto add = [&]<class Requirement>(EStoryProgressionTaskId id, int openLevel, bool canBeCompletedEarlier,
                                            const Requirement& requirement,
                                            ERewardId reward = ERewardId::StoryProgressionHardCurrencySmall) {
        AddItem({.TaskId = id,
                 .Region = region,
                 .OpenLevel = openLevel,
                 .Requirement = std::make_shared<Requirement>(requirement),
                 .CanBeCompletedEarlier = canBeCompletedEarlier,
                 .Rewards = {reward}});
    };

    // A row reads: task, the level that opens it, when it counts, what it asks for, and its reward if not the usual.
    // clang-format off
    region = ERegion::Region1;
    add(Region1_3,   4,  early,  Hire(1, EDispatcher::Kiara), ERewardId::StoryProgressionSilverCoinsSmall);
    add(Region1_1,   3,  early,  Count(Do::ClearWasteDumps, 5));
    add(Region1_7,   4,  early,  Count(Do::UpgradeAnyVehicle, 10));
    add(Region1_9,   4,  early,  Count(Do::CompleteStoryContract, 9));
    add(Region1_5,   8,  early,  Count(Do::CompleteDailyChallenge, 2));
    add(Region1_4,   8,  early,  Count(Do::CompleteCasualContract, 1));
    add(Region1_2,   12, early,  Count(Do::BuyBaseEconomyBuilding, 2));
    add(Region1_8,   12, early,  Count(Do::UpgradeAnyEconomyOrSupportBuilding, 10));
    add(Region1_6,   12, early,  Count(Do::CompleteVipContract, 3));
    // Coins gained before this task is active do not advance it, as it is in turn.
    add(Region1_10,  4,  inTurn, Count(Do::GainSilverCoins, 1000));
    // The unlock row closes its region and opens at the level of the next region's first row, here
    // 15. This one counts early, while those of Region2 to Region5 count in turn.
    add(Region1_100, 15, early,  Open(1, ERegion::Region2), ERewardId::EpicVehicleBox);

    region = ERegion::Region2;
    add(Region2_2,   15, inTurn, Count(Do::OpenVehicleBox, 4));
    add(Region2_3,   15, early,  UpgradeBuildings(4, ECityBuildingType::Vehicle, 2));
    add(Region2_4,   17, early,  Finish(1, EStoryContract::Region2_ParcelDepot));
    add(Region2_15,  17, early,  Hire(1, EDispatcher::TJ));
    add(Region2_16,  15, early,  Count(Do::BuildConstructionOffice, 1));
    add(Region2_5,   18, early,  Count(Do::OpenSpecialItemBox, 2));
    add(Region2_17,  15, early,  Count(Do::OpenCrateFromPreviousRegion, 2));
    // The contract belongs to the region before, yet the task is part of Region2. Each later block
    // has one such row too, with the same larger reward.
    add(Region2_6,   18, early,  Finish(1, EStoryContract::Region1_SteelFactory), ERewardId::StoryProgressionHardCurrencyNormal);
    add(Region2_7,   15, early,  Count(Do::DiscardContract, 3));
    add(Region2_1,   15, inTurn, Count(Do::CompleteCasualContract, 4));
    add(Region2_8,   15, inTurn, Count(Do::RemoveMaterial, 50));
    add(Region2_10,  24, early,  Finish(1, EStoryContract::Region2_NPCCity));
    add(Region2_13,  15, early,  Count(Do::UpgradeFactory, 1), ERewardId::StoryProgressionHardCurrencyFactorySlot);
    // The league shop rows open at level 28 in every region, so from Region3 on they lie far below
    // their neighbours.
    add(Region2_18,  28, early,  Count(Do::BuyItemFromLeagueShop, 2));
    add(Region2_14,  18, early,  Count(Do::DispatchHyperloop, 3));
    add(Region2_9,   15, early,  Population(1, 3000));
    add(Region2_11,  15, early,  WarehouseCapacity(1, 1500));
    add(Region2_12,  15, early,  Count(Do::BuyFreeLand, 2));
    add(Region2_100, 50, inTurn, Open(1, ERegion::Region3), ERewardId::EpicVehicleBox);

    region = ERegion::Region3;
    add(Region3_1,   50,  inTurn, Count(Do::OpenVehicleBox, 4));
    add(Region3_2,   50,  early,  UpgradeBuildings(4, ECityBuildingType::Vehicle, 3));
    add(Region3_3,   50,  early,  Finish(1, EStoryContract::Region3_Challet));
    add(Region3_4,   50,  inTurn, Count(Do::DiscardContract, 3));
    // Region3_19 asks for the same thing again further down. Both are in turn, so a box opened for
    // this task does not advance the other one.
    add(Region3_5,   50,  inTurn, Count(Do::OpenSpecialItemBox, 1));
    add(Region3_6,   60,  early,  Finish(1, EStoryContract::Region3_NpcCity));
    add(Region3_7,   55,  early,  Hire(1, EDispatcher::Emily));
    add(Region3_15,  50,  early,  Count(Do::OpenCrateFromPreviousRegion, 10));
    add(Region3_22,  28,  inTurn, Count(Do::BuyItemFromLeagueShop, 5));
    add(Region3_8,   50,  early,  Finish(1, EStoryContract::Region2_ChemicalsFactory), ERewardId::StoryProgressionHardCurrencyNormal);
    add(Region3_9,   50,  early,  Count(Do::ClearWasteDumps, 250));
    add(Region3_24,  50,  inTurn, CasualContractsIn(10, ERegion::Region3));
    add(Region3_14,  18,  early,  Count(Do::DispatchHyperloop, 10));
    add(Region3_16,  65,  early,  MakeIn(2, EFactoryBuildingId::MailFactory));
    add(Region3_10,  65,  early,  Count(Do::BuyBaseEconomyBuilding, 28));
    add(Region3_19,  50,  inTurn, Count(Do::OpenSpecialItemBox, 1));
    add(Region3_18,  68,  early,  Count(Do::EvolveVehicle, 3));
    add(Region3_17,  68,  early,  Count(Do::MergeEvolutionItem, 3));
    add(Region3_11,  50,  early,  Count(Do::BuyFreeLand, 7));
    add(Region3_12,  50,  early,  Population(1, 9000));
    add(Region3_21,  50,  inTurn, Count(Do::GainSilverCoins, 10000));
    add(Region3_20,  50,  inTurn, Count(Do::DiscardContract, 2));
    add(Region3_13,  50,  early,  WarehouseCapacity(1, 2300));
    add(Region3_23,  50,  early,  Count(Do::UpgradeVehicleToMaxLevel, 40));
    add(Region3_100, 100, inTurn, Open(1, ERegion::Region4), ERewardId::EpicVehicleBox);

    region = ERegion::Region4;
    add(Region4_1,   100, inTurn, Count(Do::OpenVehicleBox, 10));
    add(Region4_2,   100, early,  UpgradeBuildings(4, ECityBuildingType::Vehicle, 4));
    add(Region4_10,  100, inTurn, Count(Do::MergeEvolutionItem, 10));
    add(Region4_11,  100, inTurn, Count(Do::EvolveVehicle, 8));
    add(Region4_16,  100, inTurn, CasualContractsIn(15, ERegion::Region4));
    add(Region4_3,   105, early,  Finish(1, EStoryContract::Region4_NpcCity));
    add(Region4_12,  100, inTurn, Count(Do::DispatchHyperloop, 5));
    add(Region4_4,   100, early,  Finish(1, EStoryContract::Region3_LumberMill), ERewardId::StoryProgressionHardCurrencyNormal);
    add(Region4_14,  28,  inTurn, Count(Do::BuyItemFromLeagueShop, 10));
    add(Region4_5,   110, early,  Hire(1, EDispatcher::Sebastian));
    add(Region4_6,   100, early,  Count(Do::BuyBaseEconomyBuilding, 40));
    add(Region4_7,   100, early,  Count(Do::BuyFreeLand, 12));
    add(Region4_8,   100, early,  Population(1, 20000));
    add(Region4_13,  100, inTurn, Count(Do::GainSilverCoins, 50000));
    add(Region4_9,   100, early,  WarehouseCapacity(1, 3400));
    add(Region4_15,  100, early,  Count(Do::UpgradeVehicleToMaxLevel, 65));
    add(Region4_100, 200, inTurn, Open(1, ERegion::Region5), ERewardId::EpicVehicleBox);

    region = ERegion::Region5;
    add(Region5_1,   200, inTurn, Count(Do::OpenVehicleBox, 15));
    add(Region5_2,   200, early,  UpgradeBuildings(4, ECityBuildingType::Vehicle, 5));
    add(Region5_3,   200, early,  Finish(1, EStoryContract::Region4_AluminumFactory), ERewardId::StoryProgressionHardCurrencyNormal);
    add(Region5_16,  200, inTurn, CasualContractsIn(15, ERegion::Region5));
    add(Region5_4,   200, early,  Finish(1, EStoryContract::Region5_NpcCity));
    add(Region5_5,   210, early,  Hire(1, EDispatcher::Luna));
    add(Region5_6,   200, inTurn, Count(Do::OpenCrateFromPreviousRegion, 10));
    add(Region5_14,  28,  inTurn, Count(Do::BuyItemFromLeagueShop, 10));
    add(Region5_8,   200, inTurn, Count(Do::EvolveVehicle, 10));
    add(Region5_9,   200, inTurn, Count(Do::DispatchHyperloop, 5));
    add(Region5_10,  200, early,  Count(Do::BuyFreeLand, 20));
    add(Region5_11,  200, early,  Population(1, 40000));
    add(Region5_13,  200, inTurn, Count(Do::GainSilverCoins, 100000));
    add(Region5_12,  200, early,  WarehouseCapacity(1, 4500));
    add(Region5_7,   250, inTurn, Count(Do::UpgradeFactory, 1));
    add(Region5_15,  200, early,  Count(Do::UpgradeVehicleToMaxLevel, 85));
    add(Region5_100, 300, inTurn, Open(1, ERegion::Region6), ERewardId::EpicVehicleBox);

    region = ERegion::Region6;
    add(Region6_1,  300, inTurn, Count(Do::OpenVehicleBox, 15));
    add(Region6_2,  300, early,  Finish(1, EStoryContract::Region5_GlassFactory), ERewardId::StoryProgressionHardCurrencyNormal);
    add(Region6_3,  300, inTurn, CasualContractsIn(15, ERegion::Region6));
    add(Region6_4,  300, early,  Finish(1, EStoryContract::Region6_NPCCity));
    add(Region6_5,  28,  inTurn, Count(Do::BuyItemFromLeagueShop, 15));
    add(Region6_6,  320, inTurn, Count(Do::UpgradeFactory, 1));
    add(Region6_8,  300, inTurn, Count(Do::OpenCrateFromPreviousRegion, 10));
    add(Region6_9,  300, inTurn, Count(Do::EvolveVehicle, 10));
    add(Region6_10, 300, early,  UpgradeBuildings(4, ECityBuildingType::Vehicle, 6));
    add(Region6_11, 300, inTurn, Count(Do::DispatchHyperloop, 5));
    add(Region6_12, 300, early,  Count(Do::BuyFreeLand, 25));
    add(Region6_13, 300, early,  Population(1, 60000));
    add(Region6_14, 300, inTurn, Count(Do::GainSilverCoins, 200000));
    add(Region6_15, 300, early,  WarehouseCapacity(1, 5500));
    // The end of the chain. A task appended after it would become its successor, so players who
    // have finished this one would get a next task.
    add(Region6_16, 300, early,  Count(Do::UpgradeVehicleToMaxLevel, 110));
    // clang-format on
}

// The reminders grow rarer with the level: two minutes up to level 8, one hour from 9 to 20, six
// hours from 21.
int CConfigStaticStoryProgression::GetTimeNotificationDelay(int playerLevel) {
    if (playerLevel < 9)
        return 120;
    return playerLevel <= 20 ? 3600 : 21600;
}

}  // namespace ServerData
