#include "server/player/CPlayerPresets.h"

#include "server/contracts/CSideContracts.h"
#include "server/events/CServerChallenges.h"
#include "server/events/CServerLeague.h"
#include "server/events/CServerLiveEvents.h"
#include "server/pass/CServerTransportPass.h"
#include "server/player/Balances.h"
#include "server/player/CNewPlayer.h"
#include "server/production/CWarehouse.h"
#include "server/shop/DynamicOffersDay.h"
#include "server/shop/SpecialOffersDay.h"
#include "server/world/CHyperloop.h"
#include "server/world/CWaste.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCity.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/city/CConfigStaticCityBuildingsLevel.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/contracts/CConfigStaticStoryProgression.h"
#include "serverdata/config/game/CConfigStaticProfile.h"
#include "serverdata/config/production/CConfigStaticFactories.h"
#include "serverdata/config/vehicles/CConfigStaticMerging.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleEvolution.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleReliability.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleUpgrades.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/rules/CCityEconomy.h"
#include "serverdata/rules/CCityGround.h"
#include "serverdata/rules/CFactoryQueue.h"
#include "serverdata/rules/CStoryProgressionRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <unordered_set>

namespace LocalServer {
namespace {

using StoryItem = CConfigStaticStoryContractItem;

/// The transport types that a region's fleet covers, one vehicle each.
constexpr ETransportType fleetTypes[] = {ETransportType::Road, ETransportType::Rail, ETransportType::Sea,
                                         ETransportType::Air};

template <class Range, class Value, class Projection = std::identity>
bool Has(const Range& range, const Value& value, Projection projection = {}) {
    return std::ranges::find(range, value, projection) != std::ranges::end(range);
}

/// The least level at which a story contract can be open: its own, its region's, and that of what it waits for.
int EarliestLevel(const StoryItem& story) {
    const int own = std::max(story.OpenLevel, CConfigStatic::Regions().GetRegion(story.Region).RequiredPlayerLevel);
    if (story.DependsOnContract == EStoryContract::None)
        return own;
    return std::max(own, EarliestLevel(*CConfigStatic::StoryContracts().GetStoryContract(story.DependsOnContract)));
}

/// Plays a new player's state forward to a level, one kind of progress after the other.
class CPresetPlayer {
public:
    CPresetPlayer(const SPlayerPreset& preset, const SPlayer& player, int64_t timeZoneOffset, int64_t now)
        : level(preset.level), now(now), state(CNewPlayer::Make(player, timeZoneOffset, now)) {}

    std::shared_ptr<CTransportUserInfoDto> Play(const SPlayerPreset& preset) {
        PlayStory();
        OpenStory();
        Deliver(preset.delivered);
        ClaimLevels();
        ReachLevels(preset.unclaimed);
        StandAtGoal(preset.goal, preset.goalReached);
        // A player in a league holds its contracts on the places that the casual ones leave to them.
        if (Leagues::StartIfDue(*state, now))
            CSideContracts(*state, now).FillLeaguePositions(state->League->CurrentLeague, 0);
        CSideContracts(*state, now).FillOpenPositions();
        BuyVehicles();
        HireDispatchers();
        OpenFactories();
        if (preset.factoryAtWork)
            SetForgeAtWork();
        if (preset.factoriesStocked)
            StockFactories();
        Build(preset.workshopItems != EMaterialId::None);
        if (preset.workshopItems != EMaterialId::None)
            SetUpWorkshop(preset.workshopItems);
        CNewPlayer::SettleCity(*state->City, now);
        CHyperloop::EnsureTasks(*state);
        CWaste::NewDay(*state);
        return state;
    }

private:
    /// Everything that opens below the level was finished before the level was reached.
    void PlayStory() {
        for (const StoryItem* story : CConfigStatic::StoryContracts().GetAllStoryContracts())
            if (EarliestLevel(*story) < level)
                Finish(*story);
        state->Contracts->CompletedContractsCount = static_cast<int>(finished.size());
    }

    void Finish(const StoryItem& story) {
        if (Has(state->StoryContracts->CompletedContracts, story.StoryContract))
            return;
        if (story.DependsOnContract != EStoryContract::None)
            Finish(*CConfigStatic::StoryContracts().GetStoryContract(story.DependsOnContract));
        for (const CConfigStaticStoryContractTaskItem& task : story.Tasks)
            Collect(task);
        if (story.FinalReward && story.FinalReward->VehicleId != EVehicleId::None)
            Own(story.FinalReward->VehicleId);
        state->StoryContracts->CompletedContracts.push_back(story.StoryContract);
        finished.insert(story.StoryContract);
    }

    /// A task's rewards, which its collect paid.
    void Collect(const CConfigStaticStoryContractTaskItem& task) {
        for (const SCurrency& currency : task.Reward.Rewards)
            Add(currency.Id, currency.Value);
        for (const SMaterial& material : task.Reward.Materials)
            Add(material.Id, material.Value);
    }

    /// What waits for nothing unfinished and opens by this level is on offer, at its first task.
    void OpenStory() {
        std::vector<CContractItemDto>& open = state->Contracts->Contracts;
        open.clear();
        for (const StoryItem* story : CConfigStatic::StoryContracts().GetAllStoryContracts()) {
            const bool waits =
                story->DependsOnContract != EStoryContract::None && !finished.contains(story->DependsOnContract);
            if (!finished.contains(story->StoryContract) && !waits && EarliestLevel(*story) <= level)
                open.push_back(CNewPlayer::StoryContract(story->StoryContract,
                                                         state->Profile->GlobalSeed + static_cast<int>(open.size())));
        }
        // Its buckets were spent on the road if the first contract is done.
        if (finished.contains(CConfigStatic::StoryContracts().GetAllStoryContracts().front()->StoryContract))
            Add(EMaterialId::ExcavatorBucket, -CConfigStaticStoryContract::FirstContractExcavatorBucket);
    }

    /// The story contract's tasks before the last were collected, and the last is all delivered.
    void Deliver(EStoryContract id) {
        if (id == EStoryContract::None)
            return;
        std::vector<CContractItemDto>& open = state->Contracts->Contracts;
        const auto held = std::ranges::find(open, id, [](const CContractItemDto& contract) {
            return contract.Type == EContractType::Story ? contract.ContractStoryContext.Story : EStoryContract::None;
        });
        if (held == open.end())
            throw std::logic_error(fmt::format("{} is not on offer at level {}", Platform::EnumName(id), level));
        const CConfigStaticStoryContract& stories = CConfigStatic::StoryContracts();
        const StoryItem& story = *stories.GetStoryContract(id);
        for (int task = story.GetFirstTask(); task < story.GetLastTask(); ++task)
            Collect(*story.GetTask(task));
        *held =
            CContractItemDto::FromStoryTemplate(stories.GenerateStoryContract(held->Id, story, story.GetLastTask()));
        held->RemainingMaterialAmount = 0;
    }

    void ClaimLevels() {
        const CConfigStaticProfile& profile = CConfigStatic::Profile();
        for (int claimed = CNewPlayer::FirstLevel + 1; claimed <= level; ++claimed) {
            const CConfigStaticLevelReward& reward = profile.GetLevelReward(claimed);
            Add(ECurrency::SoftCurrency, reward.SoftCurrency);
            Add(ECurrency::HardCurrency, reward.HardCurrency);
            Add(ECurrency::SoftKey, reward.NormalKeys);
            Add(ECurrency::HardKey, reward.GoldenKeys);
            for (const CMaterialLevelReward& material : reward.Materials)
                Add(material.Id, material.Amount);
        }
        CPlayerDataProgressDto& progress = *state->Progress;
        progress.Level = level;
        progress.LastSeenLevel = level;
        progress.HighestUnlockedRegion = CConfigStatic::Regions().GetMaxRegion(level);
        progress.LastRegionSeen = progress.HighestUnlockedRegion;
        progress.RegionData.clear();
        for (const CConfigStaticRegionItem& region :
             CConfigStatic::Regions().GetRegionUpToRegion(progress.HighestUnlockedRegion))
            progress.RegionData.push_back({.Region = region.Region});
    }

    /// The experience has just reached the levels above, and no further.
    void ReachLevels(int unclaimed) {
        if (unclaimed <= 0)
            return;
        state->Progress->Level = std::min(level + unclaimed, CConfigStaticProfile::MAX_LEVEL);
        state->Progress->Xp = 0;
    }

    /// The goals before `id` were claimed and their rewards spent; `id` is under way, or has reached its target.
    void StandAtGoal(EStoryProgressionTaskId id, bool reached) {
        if (id == EStoryProgressionTaskId::None)
            return;
        const CConfigStaticStoryProgression& chain = CConfigStatic::StoryProgression();
        const CConfigStaticStoryProgressionTask* goal = chain.GetTask(id);
        if (!goal || goal->OpenLevel > state->Progress->Level)
            throw std::logic_error(fmt::format("Goal {} is not open at level {}", Platform::EnumName(id), level));
        CStoryProgressionDto& record = *state->StoryProgression;
        record.HighestCompletedStoryProgressionTaskId = EStoryProgressionTaskId::None;
        for (const auto* before = chain.GetNextTask(EStoryProgressionTaskId::None); before && before != goal;
             before = chain.GetNextTask(before->TaskId))
            record.HighestCompletedStoryProgressionTaskId = before->TaskId;
        record.ActiveTasks.clear();
        if (reached)
            record.ActiveTasks.push_back({.Id = id, .Progress = CStoryProgressionRules::Target(*goal)});
        // A later goal that counts early and asks for a region that the level has opened was met on the way there.
        for (const auto* later = chain.GetNextTask(id); later; later = chain.GetNextTask(later->TaskId)) {
            const auto* region = later->Requirement->As<CStoryProgressionRequirementUnlockRegion>();
            if (region && later->CanBeCompletedEarlier && region->Region <= state->Progress->HighestUnlockedRegion)
                record.ActiveTasks.push_back({.Id = later->TaskId, .Progress = CStoryProgressionRules::Target(*later)});
        }
    }

    /// One vehicle of each transport type in each region reached: the first of the table that is neither premium nor
    /// an event's.
    void BuyVehicles() {
        const CConfigStaticVehicle& vehicles = CConfigStatic::Vehicles();
        for (const CPlayerRegionDataDto& region : state->Progress->RegionData)
            for (const ETransportType type : fleetTypes) {
                std::vector<EVehicleId> models = vehicles.GetVehicles(region.Region, type, false);
                std::erase_if(models,
                              [&](EVehicleId id) { return vehicles.GetVehicle(id)->LiveEvent != ELiveEvent::None; });
                const bool owned =
                    std::ranges::any_of(models, [&](EVehicleId id) { return Has(Fleet(), id, &CVehicleItemDto::Id); });
                if (!models.empty() && !owned)
                    Own(models.front());
            }
    }

    /// The permanent dispatchers that the level opens, but one whom a story goal asks the player to hire only once
    /// that goal is claimed: until then the goal is hers to meet in the shop.
    void HireDispatchers() {
        const CConfigStaticStoryProgression& chain = CConfigStatic::StoryProgression();
        const EStoryProgressionTaskId claimed = state->StoryProgression->HighestCompletedStoryProgressionTaskId;
        for (const EDispatcher id : CNewPlayer::FreeDispatchers(level)) {
            const CConfigStaticStoryProgressionTask* hiring = chain.GetDispatcherTask(id);
            const bool hired = !hiring || hiring->TaskId == claimed || chain.IsTaskCompleted(hiring->TaskId, claimed);
            if (hired && !Has(*state->Dispatchers, id, &CDispatcherItemDto::Id))
                state->Dispatchers->push_back(CNewPlayer::Dispatcher(id));
        }
    }

    void SetForgeAtWork() {
        constexpr EFactoryBuildingId forge = EFactoryBuildingId::ForgeFactory;
        constexpr EMaterialId fasteners = EMaterialId::Fasteners;
        auto factory = std::ranges::find(*state->Factories, forge, &CFactoryItemDto::Factory);
        if (factory == state->Factories->end())
            return;
        const int startLevel = state->Progress->LastSeenLevel;
        const auto ticket = [&](std::string guid) {
            return CFactoryMaterialDto{
                .MaterialGuid = std::move(guid), .MaterialProductionStartLevel = startLevel, .MaterialId = fasteners};
        };
        factory->QueueSlots = 2;
        factory->MaterialsInFinalState = {ticket("f0a1b2c1"), ticket("f0a1b2c2")};
        factory->MaterialsInQueue = {ticket("f0a1b2c3")};
        factory->StartTime = now;
        factory->CompletionTime = now + CFactoryQueue::ProductionTime(forge, fasteners, startLevel, std::nullopt);
    }

    /// A workshop on the ground, three of the item and the coins for their merge.
    void SetUpWorkshop(EMaterialId item) {
        const auto& buildings = state->City->Buildings;
        const bool placed = std::ranges::any_of(buildings, [](const CPlayerDataBuildingDto& building) {
            return building.CityBuildingId == ECityBuildingId::Workshop && !building.IsInStash;
        });
        if (!placed)
            throw std::logic_error(fmt::format("The city at level {} has no room for a workshop", level));
        const CConfigStaticMerging& merging = CConfigStatic::Merging();
        // Exactly one merge's worth, whatever the levels' rewards brought.
        Add(item, 0);
        auto held = std::ranges::find(*state->Materials, item, &CMaterialItemDto::Id);
        held->Amount = CConfigStaticMerging::ItemsRequiredToMerge;
        const int price = merging.GetRequiredSoftCurrency(merging.GetStarsCount(item));
        SetBalance(*state, ECurrency::SoftCurrency, std::max(Balance(*state, ECurrency::SoftCurrency), price));
    }

    void StockFactories() {
        const int startLevel = state->Progress->LastSeenLevel;
        int guid = 0;
        std::map<EMaterialId, int> inputs;
        for (CFactoryItemDto& factory : *state->Factories) {
            const CConfigStaticFactoryItem& config = *CConfigStatic::Factories().GetFactory(factory.Factory);
            const CConfigStaticFactoryMaterial& recipe = *config.GetAllFactoryMaterials().front();
            factory.QueueSlots = 2;
            for (int finished = 0; finished < 2; ++finished)
                factory.MaterialsInFinalState.push_back({.MaterialGuid = fmt::format("5a0c{:04x}", ++guid),
                                                         .MaterialProductionStartLevel = startLevel,
                                                         .MaterialId = recipe.Id});
            for (const auto& input : recipe.RequiredMaterials)
                inputs[input.Id] += 2 * input.Amount;
        }
        // Summed, as the two mail factories take the same.
        for (const auto& [id, amount] : inputs)
            AtLeast(id, amount);
        // The warehouse was upgraded as far as that stock needed.
        int& warehouse = state->Profile->WarehouseLevel;
        while (CWarehouse::Total(*state) > CWarehouse::Capacity(*state) &&
               CConfigStatic::Profile().GetWarehouseLevelInfo(warehouse + 1))
            ++warehouse;
    }

    void OpenFactories() {
        state->Factories->clear();
        for (const EFactoryBuildingId id : CConfigStatic::Factories().GetFactoriesUpToLevel(level))
            state->Factories->push_back(CNewPlayer::Factory(id));
    }

    /// Each building that the levels allow and the coins pay for.
    /// With `workshopFirst`, the workshop takes its ground before the rest, which would leave it none by its level.
    void Build(bool workshopFirst) {
        CCityGround ground = Ground();
        int workshopsBuilt = 0;
        if (workshopFirst) {
            Build(*CConfigStatic::CityBuildings().GetBuilding(ECityBuildingId::Workshop), ground);
            workshopsBuilt = 1;
        }
        for (int reached = CNewPlayer::FirstLevel; reached <= level; ++reached)
            for (const auto& [id, count] : CConfigStatic::CityBuildingsLevel().GetAllBuildingsOnLevel(reached, false))
                for (int i = 0; i < count; ++i) {
                    if (id == ECityBuildingId::Workshop && workshopsBuilt > 0) {
                        --workshopsBuilt;
                        continue;
                    }
                    Build(*CConfigStatic::CityBuildings().GetBuilding(id), ground);
                }
    }

    /// The city's ground with what stands on it, and the tutorial's cells kept free.
    CCityGround Ground() const {
        const CPlayerDataCityDto& city = *state->City;
        CCityGround ground(*state->OwnedLandForSale, ReadRoads(city.RoadsString));
        for (const CPlayerDataBuildingDto& building : city.Buildings)
            ground.Occupy(building.Position2D,
                          CConfigStatic::CityBuildings().GetBuilding(building.CityBuildingId)->Size);
        ground.Occupy(CNewPlayer::TutorialRoadFrom,
                      CNewPlayer::TutorialRoadTo - CNewPlayer::TutorialRoadFrom + SInt2{1, 1});
        ground.Occupy(CNewPlayer::TutorialPlot, {1, 1});
        return ground;
    }

    /// On the free ground nearest the highway: where a road joins it to the highway while there is such ground, then
    /// anywhere, and else in the stash.
    void Build(const CConfigStaticCityBuildingItem& kind, CCityGround& ground) {
        if (kind.Size.x < 1 || kind.Size.y < 1)
            return;
        const std::optional<SInt2> place = Place(kind.Size, ground);
        if ((!place && !kind.CanBeInStash) || !Pay(kind.Price))
            return;
        CPlayerDataBuildingDto building = CNewPlayer::Building(kind.Id, place.value_or(SInt2{}),
                                                               place && ground.IsConnectedToHighway(*place, kind.Size),
                                                               state->Profile->GlobalSeed + buildingSeed++);
        building.IsInStash = !place;
        if (place)
            ground.Occupy(*place, kind.Size);
        state->City->Buildings.push_back(std::move(building));
        if (!Has(state->City->SeenBuildings, kind.Id))
            state->City->SeenBuildings.push_back(kind.Id);
    }

    std::optional<SInt2> Place(SInt2 size, const CCityGround& ground) {
        // Once the ground has no room for a size, it has none for a larger one either.
        if (std::ranges::any_of(sizesThatFailed,
                                [&](SInt2 failed) { return size.x >= failed.x && size.y >= failed.y; }))
            return std::nullopt;
        std::optional<SInt2> place = ground.FindPlace(size, CConfigStaticCity::HighwayPosition, true);
        if (!place)
            place = ground.FindPlace(size, CConfigStaticCity::HighwayPosition, false);
        if (!place)
            sizesThatFailed.push_back(size);
        return place;
    }

    std::vector<CVehicleItemDto>& Fleet() { return state->Vehicles->Vehicles; }

    void Own(EVehicleId id) {
        if (!Has(Fleet(), id, &CVehicleItemDto::Id))
            Fleet().push_back(CNewPlayer::Vehicle(id));
    }

    void Add(ECurrency id, int amount) { SetBalance(*state, id, Balance(*state, id) + amount); }

    int& Stock(EMaterialId id) {
        auto& materials = *state->Materials;
        auto material = std::ranges::find(materials, id, &CMaterialItemDto::Id);
        if (material == materials.end())
            material = materials.insert(materials.end(), {id, 0});
        return material->Amount;
    }

    void Add(EMaterialId id, int amount) { Stock(id) += amount; }

    void AtLeast(EMaterialId id, int amount) { Stock(id) = std::max(Stock(id), amount); }

    bool Pay(const SPrice& price) {
        if (Balance(*state, ECurrency::SoftCurrency) < price.SoftCurrency ||
            Balance(*state, ECurrency::HardCurrency) < price.HardCurrency)
            return false;
        Add(ECurrency::SoftCurrency, -price.SoftCurrency);
        Add(ECurrency::HardCurrency, -price.HardCurrency);
        return true;
    }

    int level;
    int64_t now;
    std::shared_ptr<CTransportUserInfoDto> state;
    std::unordered_set<EStoryContract> finished;
    /// Footprints for which the ground had no room.
    std::vector<SInt2> sizesThatFailed;
    /// Apart from the seeds of the first buildings.
    int buildingSeed = 1000;
};

/// Gives the player what a warehouse level asks for besides its population.
void Afford(CTransportUserInfoDto& state, const CConfigStaticWarehouseLevelInfo& row) {
    SetBalance(state, ECurrency::SoftCurrency, std::max(Balance(state, ECurrency::SoftCurrency), row.Price));
    auto& materials = *state.Materials;
    for (const SMaterial& needed : row.MaterialsNeeded) {
        auto material = std::ranges::find(materials, needed.Id, &CMaterialItemDto::Id);
        if (material == materials.end())
            material = materials.insert(materials.end(), {needed.Id, 0});
        material->Amount = std::max(material->Amount, needed.Value);
    }
}

void SetUpWarehouse(CTransportUserInfoDto& state, EWarehousePreset preset, int64_t now) {
    const CConfigStaticProfile& levels = CConfigStatic::Profile();
    int& level = state.Profile->WarehouseLevel;
    switch (preset) {
    case EWarehousePreset::None: return;
    case EWarehousePreset::Full: {
        const int64_t room = CWarehouse::Capacity(state) - CWarehouse::Total(state);
        auto& materials = *state.Materials;
        auto coal = std::ranges::find(materials, EMaterialId::Coal, &CMaterialItemDto::Id);
        if (coal == materials.end())
            coal = materials.insert(materials.end(), {EMaterialId::Coal, 0});
        coal->Amount += static_cast<int>(std::max<int64_t>(room, 0));
        return;
    }
    case EWarehousePreset::NextLevelAffordable: {
        // The level below the last one that the city's people allow, so that one upgrade can be had and no second.
        std::vector<CPlayerDataBuildingDto> buildings = state.City->Buildings;
        const int population = CCityEconomy(buildings).Statistics(now).Population;
        while (const CConfigStaticWarehouseLevelInfo* after = levels.GetWarehouseLevelInfo(level + 2)) {
            if (after->PopulationNeeded > population)
                break;
            ++level;
        }
        if (const CConfigStaticWarehouseLevelInfo* next = levels.GetWarehouseLevelInfo(level + 1))
            Afford(state, *next);
        return;
    }
    case EWarehousePreset::NextLevelLast:
        level = levels.WarehouseLevels() - 2;
        Afford(state, *levels.GetWarehouseLevelInfo(level + 1));
        return;
    case EWarehousePreset::LastLevel: level = levels.WarehouseLevels() - 1; return;
    }
}

void SetUpEvolution(CTransportUserInfoDto& state, EEvolutionPreset preset) {
    if (preset == EEvolutionPreset::None)
        return;
    const CConfigStaticVehicle& vehicles = CConfigStatic::Vehicles();
    std::vector<CVehicleItemDto*> firstRegion;
    for (CVehicleItemDto& vehicle : state.Vehicles->Vehicles) {
        const CConfigStaticVehicleItem* item = vehicles.GetVehicle(vehicle.Id);
        if (item && item->Region == ERegion::Region1 && !item->IsPremium && item->LiveEvent == ELiveEvent::None)
            firstRegion.push_back(&vehicle);
    }
    if (firstRegion.size() < 2)
        throw std::logic_error("the first region has fewer than two vehicles to evolve");
    constexpr int earned = 2;
    const auto evolve = [&vehicles](CVehicleItemDto& vehicle, int stars) {
        vehicle.CurrentCapacity = vehicles.GetMaxCapacity(vehicle.Id);
        vehicle.StarsCount = stars;
        vehicle.Reliability = 1;
    };
    evolve(*firstRegion[0], earned);
    evolve(*firstRegion[1], CConfigStaticMerging::MaxStarsCount);

    const int price = CConfigStatic::VehicleEvolution().GetRequiredSoftCurrency(earned + 1);
    SetBalance(state, ECurrency::SoftCurrency, preset == EEvolutionPreset::NextStarShort ? price - 1 : price);
    const EMaterialId part = CConfigStaticVehicleEvolutionBase::GetRequiredMaterial(
        vehicles.GetVehicle(firstRegion[0]->Id)->Type, earned + 1);
    auto& materials = *state.Materials;
    auto held = std::ranges::find(materials, part, &CMaterialItemDto::Id);
    if (held == materials.end())
        held = materials.insert(materials.end(), {part, 0});
    held->Amount = CConfigStaticVehicleEvolution::RequiredEvolveMaterialCount;
}

CPlayerRegionDataDto& RegionDataOf(CTransportUserInfoDto& state, ERegion region) {
    auto& regions = state.Progress->RegionData;
    const auto found = std::ranges::find(regions, region, &CPlayerRegionDataDto::Region);
    return found != regions.end() ? *found : regions.emplace_back(CPlayerRegionDataDto{.Region = region});
}

void AtLeast(CTransportUserInfoDto& state, SCurrency currency) {
    if (currency.Id != ECurrency::None)
        SetBalance(state, currency.Id, std::max(Balance(state, currency.Id), currency.Value));
}

/// The first region's owned vehicle of the lowest id: its repair priced and paid for as the repair handler prices it,
/// or its next upgrade's price given whole, but for one basic screw or one coin, or screws and coins for many
/// upgrades.
void SetUpVehicles(CTransportUserInfoDto& state, EVehiclePreset preset) {
    if (preset == EVehiclePreset::None || !state.Vehicles)
        return;
    CVehicleItemDto* first = nullptr;
    for (CVehicleItemDto& owned : state.Vehicles->Vehicles) {
        const CConfigStaticVehicleItem* item = CConfigStatic::Vehicles().GetVehicle(owned.Id);
        if (item && item->Region == ERegion::Region1 && !item->IsPremium && (!first || owned.Id < first->Id))
            first = &owned;
    }
    if (!first)
        throw std::logic_error("the first region has no vehicle to set up");
    CVehicleItemDto& vehicle = *first;
    const CConfigStaticVehicleItem& item = *CConfigStatic::Vehicles().GetVehicle(vehicle.Id);
    if (preset == EVehiclePreset::BrokenRepairable || preset == EVehiclePreset::BrokenWithItems) {
        vehicle.Reliability = 0;
        const ERegion region = vehicle.OverrideRegion != ERegion::None ? vehicle.OverrideRegion : item.Region;
        if (preset == EVehiclePreset::BrokenWithItems) {
            int& repairs = RegionDataOf(state, region).VehicleRepairsCount;
            while (CConfigStatic::VehicleReliability()
                       .GetRepairPrice(repairs, vehicle.Id, region, state.Profile->GlobalSeed)
                       .Materials.empty())
                if (++repairs > 1000)
                    throw std::logic_error("no repair of the first region asks for items");
        }
        const SVehicleRepairPrice price = CConfigStatic::VehicleReliability().GetRepairPrice(
            RegionDataOf(state, region).VehicleRepairsCount, vehicle.Id, region, state.Profile->GlobalSeed);
        AtLeast(state, price.StaticCurrencyPrice);
        auto& materials = *state.Materials;
        for (const SMaterialToRepair& needed : price.Materials) {
            auto material = std::ranges::find(materials, needed.Material, &CMaterialItemDto::Id);
            if (material == materials.end())
                material = materials.insert(materials.end(), {needed.Material, 0});
            material->Amount = std::max(material->Amount, needed.Count);
        }
        return;
    }
    const ERegion region = item.IsPremium ? vehicle.OverrideRegion : item.Region;
    if (preset == EVehiclePreset::UpgradeScrews) {
        for (const ECurrency screw : CConfigStatic::VehicleUpgrades().GetVehicleCurrencies(item.Rarity))
            AtLeast(state, {screw, 5000});
        AtLeast(state, {ECurrency::SoftCurrency, 2000000});
        return;
    }
    const CConfigStaticVehicleUpgradeItem price =
        CConfigStatic::VehicleUpgrades().GetVehicleUpgrade(item.Rarity, vehicle.CurrentCapacity + 1, region);
    const bool screwShort = preset == EVehiclePreset::OneScrewShort;
    SetBalance(state, ECurrency::SoftCurrency, price.SoftCurrency - (screwShort ? 0 : 1));
    SetBalance(state, price.BasicScrews.Id, price.BasicScrews.Value - (screwShort ? 1 : 0));
    if (price.SecondaryScrew.Id != ECurrency::None)
        SetBalance(state, price.SecondaryScrew.Id, price.SecondaryScrew.Value);
}

}  // namespace

bool CPlayerPresets::Has(std::string_view name) {
    return std::ranges::find(Presets, name, &SPlayerPreset::name) != std::end(Presets);
}

std::string CPlayerPresets::Names() {
    std::string names;
    for (const SPlayerPreset& preset : Presets)
        names += fmt::format("{}{}", names.empty() ? "" : ", ", preset.name);
    return names;
}

std::shared_ptr<CTransportUserInfoDto> CPlayerPresets::Make(std::string_view name, const SPlayer& player,
                                                            int64_t timeZoneOffset, int64_t now) {
    const auto* preset = std::ranges::find(Presets, name, &SPlayerPreset::name);
    if (preset == std::end(Presets))
        return nullptr;
    return Play(*preset, player, timeZoneOffset, now);
}

std::shared_ptr<CTransportUserInfoDto> CPlayerPresets::AtLevel(int level, const SPlayer& player, int64_t timeZoneOffset,
                                                               int64_t now) {
    return Play({.level = level}, player, timeZoneOffset, now);
}

std::shared_ptr<CTransportUserInfoDto> CPlayerPresets::Play(const SPlayerPreset& preset, const SPlayer& player,
                                                            int64_t timeZoneOffset, int64_t now) {
    const int level = preset.level;
    if (level <= CNewPlayer::FirstLevel)
        return CNewPlayer::Make(player, timeZoneOffset, now);
    std::shared_ptr<CTransportUserInfoDto> state = CPresetPlayer(preset, player, timeZoneOffset, now).Play(preset);
    SetUpWarehouse(*state, preset.warehouse, now);
    SetUpEvolution(*state, preset.evolution);
    SetUpVehicles(*state, preset.vehicles);
    // The season and the challenges that the level gives, as a player who reached it today would have them.
    state->TransportPass =
        std::make_shared<CTransportPassDto>(TransportPass::MakeSeason(level, 1, ETransportPassPreset::None, now));
    Challenges::Renew(*state, now);
    LiveEvents::AssignIfDue(*state, now);
    // The offers of the day, for the level.
    state->StoreSortiment->SpecialOffers = std::make_shared<CSpecialOffersDto>(SpecialOffers::OfTheDay(*state, now));
    state->DynamicOffers = std::make_shared<CPlayerDataDynamicOffersDto>(DynamicOffers::OfTheDay(*state, now));
    return state;
}

}  // namespace LocalServer
