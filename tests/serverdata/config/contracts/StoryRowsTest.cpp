// What whoever edits the story's rows must keep true: their number and size, their places, and that they can be played.
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticCasualContract.h"
#include "serverdata/config/contracts/CConfigStaticContractsPositions.h"
#include "serverdata/config/contracts/CConfigStaticCustomers.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/contracts/CConfigStaticVipContract.h"
#include "serverdata/config/game/CConfigStaticGame.h"
#include "serverdata/config/game/CConfigStaticProfile.h"
#include "serverdata/config/production/CConfigStaticFactories.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/config/world/CConfigStaticWorldBuildings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace ServerData {
namespace {

using Contract = CConfigStaticStoryContractItem;
using Task = CConfigStaticStoryContractTaskItem;

const CConfigStaticStoryContract& Story() {
    return CConfigStatic::StoryContracts();
}

// Drops regions 7 to 9, which have rows but no bounds in the table of the tests below. The vector
// is a copy of pointers, so erasing from it leaves the configuration as it is.
std::vector<const Contract*> PlayableContracts() {
    std::vector<const Contract*> contracts = Story().GetAllStoryContracts();
    std::erase_if(contracts, [](const Contract* contract) { return contract->Region > ERegion::Region6; });
    return contracts;
}

std::string Describe(const Task& task) {
    return fmt::format("{}, task {}: {}", task.StoryContract, task.Task, task.MaterialId);
}

// Counts what the rows hold and compares it region by region, so adding or dropping a row, a
// camera effect or a name tag means changing the table with it.
TEST(StoryRows, EachRegionHasItsShare) {
    // clang-format off
    const std::vector<int> expected[] = {
        // contracts tasks dependent intros outros fogs name tags tutorial waits offers
        {24,         66,   22,       16,    7,     2,   31,       3,             0},
        {28,         150,  23,       14,    0,     0,   71,       0,             1},
        {29,         158,  23,       10,    0,     0,   88,       0,             1},
        {25,         127,  18,       10,    0,     0,   54,       0,             1},
        {24,         126,  6,        11,    0,     0,   56,       0,             1},
        {22,         117,  19,       8,     0,     0,   88,       0,             0},
        {1,          4,    0,        0,     0,     0,   0,        0,             0},
        {1,          4,    0,        0,     0,     0,   0,        0,             0},
        {1,          4,    0,        0,     0,     0,   0,        0,             0},
    };
    // clang-format on
    std::set<std::string> titles;
    for (int region = 1; region <= 9; ++region) {
        int contracts = 0, tasks = 0, dependent = 0, intros = 0, outros = 0, fogs = 0, tags = 0, waits = 0, offers = 0;
        for (const Contract* contract : Story().GetContractsFromRegion(ERegion(region))) {
            // Integer division ties the number of a contract to its region: 1000 to 1999 belong to
            // Region 2, for instance, since 1999 / 1000 is 1.
            EXPECT_EQ(int(contract->StoryContract) / 1000, region - 1) << EnumName(contract->StoryContract);
            ++contracts;
            dependent += contract->DependsOnContract != EStoryContract::None;
            intros += int(contract->CameraIntroEffects.size());
            outros += int(contract->CameraOutroEffects.size());
            fogs += contract->CameraEffectFog.has_value();
            // The set spans the regions and counts a repeated title once. The table adds up to 69
            // intros, of which 62 distinct titles remain once empty and repeated ones drop out.
            for (const CCameraEffectData& intro : contract->CameraIntroEffects)
                if (!intro.TranslationKey.empty())
                    titles.insert(intro.TranslationKey);
            for (const Task& task : contract->Tasks) {
                ++tasks;
                tags += task.NameTagHeight.has_value();
                waits += task.TutorialStateRequirement.has_value();
                offers +=
                    task.InAppContractTag == EInAppContractTag::LegendaryOffer && task.RarityOnly == ERarity::Legendary;
            }
        }
        EXPECT_EQ((std::vector{contracts, tasks, dependent, intros, outros, fogs, tags, waits, offers}),
                  expected[region - 1])
            << "region " << region;
    }
    EXPECT_EQ(titles.size(), 62u);
}

TEST(StoryRows, TasksStayWithinTheBoundsOfTheirRegion) {
    using enum ERarity;
    using Range = std::pair<int, int>;
    // Ranges include both ends. The two plain numbers are upper limits for one task, and the sets
    // name the exact values that may occur.
    struct Bounds {
        Range tasks, amount, xp;
        int softCurrency, softKeys;
        std::set<int64_t> travelTimes;
        std::set<ERarity> rarities;
    };
    // clang-format off
    const Bounds regions[] = {
        {{1, 6}, {3, 150},   {0, 60},       50,   40, {6, 7, 8, 10, 15, 20, 25, 30, 60, 180, 3600}, {None}},
        {{3, 8}, {10, 300},  {25, 160},     60,   25, {120, 180, 3600}, {None, Low2, Low3, Legendary}},
        {{3, 8}, {10, 1500}, {80, 700},     80,   20, {180, 3600},      {None, Low2, Low3, Legendary}},
        {{4, 7}, {24, 2000}, {600, 3500},   1000, 15, {180, 3600},      {None, Low2, Low3, Legendary, Top2, Top3}},
        {{4, 7}, {40, 2000}, {1600, 16200}, 3000, 15, {180, 3600},      {None, Low2, Low3, Legendary, Top2, Top3, Common, Uncommon, Rare}},
        {{4, 7}, {40, 4000}, {6293, 83985}, 8000, 15, {180, 3600},      {None, Low2, Low3, Legendary, Top2, Top3}},
    };
    // clang-format on
    const auto within = [](Range range) { return testing::AllOf(testing::Ge(range.first), testing::Le(range.second)); };
    std::map<ERegion, int> payingBoth;
    for (const Contract* contract : PlayableContracts()) {
        // The table has six entries, so a contract of a higher region would be looked up past its
        // end.
        const Bounds& bounds = regions[int(contract->Region) - 1];
        EXPECT_THAT(contract->GetLastTask(), within(bounds.tasks)) << EnumName(contract->StoryContract);
        for (const Task& task : contract->Tasks) {
            SCOPED_TRACE(Describe(task));
            EXPECT_THAT(task.MaterialAmount, within(bounds.amount));
            EXPECT_THAT(task.Reward.Xp, within(bounds.xp));
            EXPECT_THAT(task.NameTagHeight.value_or(0), within({-7, 42}));
            EXPECT_TRUE(bounds.travelTimes.contains(task.TravelTime));
            EXPECT_TRUE(bounds.rarities.contains(task.RarityOnly));

            const std::vector<SCurrency>& paid = task.Reward.Rewards;
            // The slots are read by position below: soft currency, hard currency, soft keys, hard
            // keys. With fewer than four that would run out of bounds, hence an assertion that
            // ends the test.
            ASSERT_EQ(paid.size(), 4u);
            const int softCurrency = paid[0].Value, softKeys = paid[2].Value;
            EXPECT_LE(softCurrency, bounds.softCurrency);
            EXPECT_LE(softKeys, bounds.softKeys);
            EXPECT_GT(softCurrency + softKeys, 0);
            EXPECT_EQ(paid[1].Value + paid[3].Value, 0) << "the story pays nothing hard";
            if (softCurrency > 0 && softKeys > 0)
                ++payingBoth[contract->Region];
        }
    }
    // Regions without such a task get no entry, because the map adds a key at the first increment.
    // The comparison therefore also shows that the other four have none.
    EXPECT_EQ(payingBoth, (std::map<ERegion, int>{{ERegion::Region4, 1}, {ERegion::Region6, 5}}));
}

/// The kind of side contract that moves in once the story contract is finished, or `Story` if none does.
EContractType SuccessorOnItsPosition(const Contract& contract) {
    // Casual requirements are kept by region and VIP requirements by position. The casual list is
    // asked first and wins if both name the contract.
    const auto& casual = CConfigStatic::CasualContracts().ContractPositionUnlockRequirements.At(contract.Region);
    if (std::ranges::count(casual.RequiredContracts, contract.StoryContract) > 0)
        return EContractType::Casual;
    const auto* vip = CConfigStatic::VipContracts().ContractPositionUnlockRequirements.Find(contract.Position);
    // The VIP list must consist of this one contract; if it named a second one too, the answer
    // would be Story.
    return vip && vip->RequiredContracts == std::vector{contract.StoryContract} ? EContractType::Vip
                                                                                : EContractType::Story;
}

TEST(StoryRows, EachHasAPositionOfItsOwnAndNamesOnlyWhatItsRegionHas) {
    std::set<EContractPosition> taken;
    for (const Contract* contract : PlayableContracts()) {
        SCOPED_TRACE(EnumName(contract->StoryContract));
        const auto* position = CConfigStatic::ContractsPositions().GetContractPosition(contract->Position);
        ASSERT_NE(position, nullptr);
        EXPECT_TRUE(taken.insert(contract->Position).second);
        EXPECT_EQ(position->Region, contract->Region);
        // The position's own row names the kind of contract that follows the story there, so it
        // and the unlock requirements have to be edited together.
        EXPECT_EQ(position->ContractType, SuccessorOnItsPosition(*contract));
        EXPECT_LE(CConfigStatic::Customers().GetCustomer(contract->Customer)->OpeningRegion, contract->Region);

        if (const auto& reward = contract->FinalReward) {
            const auto* building = CConfigStatic::WorldBuildings().GetBuilding(reward->WorldBuilding);
            const auto* vehicle = CConfigStatic::Vehicles().GetVehicle(reward->VehicleId);
            // Exactly one of the two must exist: both or neither makes the sides equal and fails.
            // The next line relies on this when it reads the vehicle because there is no building.
            ASSERT_NE(building != nullptr, vehicle != nullptr);
            EXPECT_EQ(building ? building->Region : vehicle->Region, contract->Region);
        }
    }
}

/// A player who has reached a level and finished some contracts.
class Player {
public:
    int level = 1;
    std::set<EStoryContract> finished;
    /// Without a fleet of their own they have every model that an ordinary crate can hold.
    std::optional<std::vector<EVehicleId>> fleet;

    // Asks for the direct predecessor alone; earlier ones are implied, as that one had to be open
    // before it was finished.
    bool IsOpen(const Contract& contract) const {
        return level >= contract.OpenLevel &&
               level >= CConfigStatic::Regions().GetRegion(contract.Region).RequiredPlayerLevel &&
               (contract.DependsOnContract == EStoryContract::None || finished.contains(contract.DependsOnContract));
    }

    // Does not ask whether the contract is open, which is left to the caller. The starting stock
    // lets the buckets for Region1_RoadClosed pass without a source or a factory.
    bool CanDo(const Contract& contract, const Task& task) const {
        const bool isInStartingStock = contract.StoryContract == EStoryContract::Region1_RoadClosed &&
                                       task.MaterialId == EMaterialId::ExcavatorBucket &&
                                       task.MaterialAmount <= CConfigStaticStoryContract::FirstContractExcavatorBucket;
        const auto* position = CConfigStatic::ContractsPositions().GetContractPosition(contract.Position);
        return (isInStartingStock || CanGet(task.MaterialId)) &&
               HasVehicle(contract.Region, position->AcceptedTransport, task.RarityOnly);
    }

    void Earn(int gained) {
        xp += gained;
        // xp is the progress within the current level. The cost is looked up for the level being
        // left, before level++ takes effect, and the loop allows several levels at once: if levels
        // 1 and 2 cost 10 and 20, earning 35 leads to level 3 with 5 left.
        while (xp >= CConfigStatic::Profile().GetXpNeededForNextLevel(level))
            xp -= CConfigStatic::Profile().GetXpNeededForNextLevel(level++);
    }

private:
    // CanMake calls back to this for each ingredient, so recipes must not lead back to themselves,
    // or the recursion would not end. Amounts and production time play no part.
    bool CanGet(EMaterialId material) const {
        return level >= CConfigStatic::Materials().GetMaterial(material)->UnlockLevel &&
               (CanFetch(material) || CanMake(material));
    }

    bool CanFetch(EMaterialId material) const {
        const auto* source = CConfigStatic::WorldBuildings().GetBuildingByMaterial(material);
        // A source building is usable once the contract that unlocks it is finished. That contract
        // is dereferenced unchecked, so a building that yields a material must be the final reward
        // of one.
        return source &&
               finished.contains(Story().GetStoryContractWithFinalRewardAsWorldBuilding(source->Id)->StoryContract) &&
               HasVehicle(source->Region, source->AcceptedTransport, source->Rarity);
    }

    bool CanMake(EMaterialId material) const {
        const CConfigStaticFactories& factories = CConfigStatic::Factories();
        const CConfigStaticFactoryItem* factory = factories.GetFactory(factories.GetFactoryThatCanMake(material));
        return factory && level >= factory->UnlockLevel &&
               std::ranges::all_of(factory->GetFactoryMaterial(material)->RequiredMaterials,
                                   [this](const auto& input) { return CanGet(input.Id); });
    }

    // A rarity of None sets no limit, so it is turned into All for the query.
    bool HasVehicle(ERegion region, ETransportType transport, ERarity rarity) const {
        const std::vector<EVehicleId> models = CConfigStatic::Vehicles().GetVehicles(
            rarity == ERarity::None ? ERarity::All : rarity, region, transport, false, ELiveEvent::None);
        // With a fleet, at least one suitable model must be in it; without one, it is enough that
        // a suitable model exists.
        return fleet ? std::ranges::find_first_of(models, *fleet) != models.end() : !models.empty();
    }

    int xp = 0;
};

/// The least level at which the contract can be open.
int EarliestLevel(const Contract& contract) {
    const int own =
        std::max(contract.OpenLevel, CConfigStatic::Regions().GetRegion(contract.Region).RequiredPlayerLevel);
    if (contract.DependsOnContract == EStoryContract::None)
        return own;
    // A predecessor may open later than the contract itself: with an own level of 5 and a
    // predecessor at 8 the result is 8. The chain must be free of loops, and each contract named
    // in it needs a row, as the pointer is dereferenced.
    return std::max(own, EarliestLevel(*Story().GetStoryContract(contract.DependsOnContract)));
}

/// Plays the contract after the chain that it depends on, with no experience but theirs. Whatever opens at a lower
/// level counts as finished too: it cannot wait for this one, and it is put to the same test.
void PlayWithItsChain(Player& player, const Contract& contract) {
    if (contract.DependsOnContract != EStoryContract::None)
        PlayWithItsChain(player, *Story().GetStoryContract(contract.DependsOnContract));
    const int level = EarliestLevel(contract);
    player.level = std::max(player.level, level);
    // Contracts of the same level stay out unless the chain includes them, since nothing says that
    // they come first.
    for (const Contract* other : PlayableContracts())
        if (EarliestLevel(*other) < level)
            player.finished.insert(other->StoryContract);

    // Experience counts after each task, so a reward may raise the player to the level that a
    // later task of the same contract needs.
    for (const Task& task : contract.Tasks) {
        EXPECT_TRUE(player.CanDo(contract, task)) << Describe(task) << " at level " << player.level;
        player.Earn(task.Reward.Xp);
    }
    player.finished.insert(contract.StoryContract);
}

TEST(StoryRows, EveryTaskIsDoableOnceItsPredecessorsAreFinished) {
    for (const Contract* contract : PlayableContracts()) {
        Player player;
        PlayWithItsChain(player, *contract);
    }
}

TEST(StoryRows, TheFirstRegionAloneCarriesANewPlayerToTheSecond) {
    Player player;
    // An empty fleet is not the same as none: without a value the player would have every crate
    // model.
    player.fleet.emplace();
    for (const CInitialPlayerVehiclesData& vehicle : CConfigStaticVehicle::InitialPlayerVehicles)
        player.fleet->push_back(vehicle.Vehicleid);

    std::map<EStoryContract, int> levelAfter;
    // Returns whether it played the contract. any_of stops at the first true, so each round of the
    // loop below plays the first open contract in list order and then starts over, and the loop
    // ends when a full pass plays nothing.
    const auto play = [&](const Contract* contract) {
        if (player.finished.contains(contract->StoryContract) || !player.IsOpen(*contract))
            return false;
        for (const Task& task : contract->Tasks) {
            EXPECT_TRUE(player.CanDo(*contract, task)) << Describe(task) << " at level " << player.level;
            player.Earn(task.Reward.Xp);
        }
        player.finished.insert(contract->StoryContract);
        levelAfter[contract->StoryContract] = player.level;
        if (contract->StoryContract == EStoryContract::Region1_CoalForWaterPurifier)
            player.fleet->push_back(CConfigStatic::Game().FirstCrateReward);
        // For a building the id matches no vehicle in the configuration, so adding it does not
        // extend the fleet.
        if (contract->FinalReward)
            player.fleet->push_back(contract->FinalReward->VehicleId);
        return true;
    };
    while (std::ranges::any_of(Story().GetContractsFromRegion(ERegion::Region1), play)) {
    }

    // This is the full number of contracts in Region 1; one that never opened would be missing
    // here.
    EXPECT_EQ(player.finished.size(), 24u);
    EXPECT_GE(player.level, CConfigStaticRegions::Region2OpenLevel);
    // The tutorial turns to the factories at level 3, and to vehicle upgrades at level 4.
    EXPECT_EQ(levelAfter[EStoryContract::Region1_IronOreMineFix], 2);
    EXPECT_EQ(levelAfter[EStoryContract::Region1_IronOreForAChemicalPlant], 3);
    EXPECT_EQ(levelAfter[EStoryContract::Region1_BuildBridgeRight], 4);
}

}  // namespace
}  // namespace ServerData
