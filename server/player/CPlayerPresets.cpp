#include "server/player/CPlayerPresets.h"

#include "server/city/DailyBuildingsDay.h"
#include "server/contracts/CSideContracts.h"
#include "server/events/CServerChallenges.h"
#include "server/events/CServerLeague.h"
#include "server/events/CServerLiveEvents.h"
#include "server/pass/CServerTransportPass.h"
#include "server/player/Balances.h"
#include "server/player/CNewPlayer.h"
#include "server/production/CWarehouse.h"
#include "server/shop/DynamicOffersDay.h"
#include "server/shop/RewardPacks.h"
#include "server/shop/SpecialOffersDay.h"
#include "server/world/CHyperloop.h"
#include "server/world/CWaste.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCity.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/city/CConfigStaticCityBuildingsLevel.h"
#include "serverdata/config/city/CConfigStaticLandForSale.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/contracts/CConfigStaticStoryProgression.h"
#include "serverdata/config/events/CConfigStaticLeagues.h"
#include "serverdata/config/events/CConfigStaticTransportPass.h"
#include "serverdata/config/game/CConfigStaticGame.h"
#include "serverdata/config/game/CConfigStaticProfile.h"
#include "serverdata/config/production/CConfigStaticFactories.h"
#include "serverdata/config/rewards/CConfigStaticDailyRewards.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/shop/CConfigStaticSpecialOffers.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/config/vehicles/CConfigStaticMerging.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleEvolution.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleReliability.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleUpgrades.h"
#include "serverdata/config/world/CConfigStaticHyperloop.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/rules/CCityEconomy.h"
#include "serverdata/rules/CCityGround.h"
#include "serverdata/rules/CCrateWheel.h"
#include "serverdata/rules/CFactoryQueue.h"
#include "serverdata/rules/CLandForSaleRules.h"
#include "serverdata/rules/CStoryProgressionRules.h"
#include "serverdata/rules/CVehicleRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <ranges>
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

constexpr int64_t secondsPerDay = 86400;
/// How long the rank-up preset's places hold from its clock on: time to look at the ranking, collect the contract and
/// look again, while the rivals go on playing.
constexpr int64_t rankUpHoldSeconds = 600;
/// A league preset draws its group again while the group leaves no room for its places; nearly every group does.
constexpr int mostGroupsDrawn = 64;

/// Each rival's points at `at`, in the group's order; the group's rows stay as they are.
std::vector<int> RivalPointsAt(CTransportUserInfoDto& state, int64_t at) {
    const std::optional<std::vector<CCompetitionPlayerDto>> kept = state.League->Players;
    Leagues::AdvanceRivals(state, at);
    std::vector<int> points;
    for (const CCompetitionPlayerDto& player : state.League->Players.value_or(std::vector<CCompetitionPlayerDto>{}))
        if (player.PublicUid != state.Profile->PublicUid)
            points.push_back(player.Points);
    state.League->Players = kept;
    return points;
}

/// Points that stand a player at `place` (from 0) among the rivals all the while that their points grow from `early`
/// to `late` (a rival's at the same index in both): fewer than each of the `place` rivals with the most late points
/// has early, and more than any other rival has late. Halfway between, so that no tie, which the points' times and
/// the ids would settle, decides the place; none when the rivals leave no such points.
std::optional<int> PointsHoldingPlace(const std::vector<int>& early, const std::vector<int>& late, int place) {
    std::vector<size_t> order(late.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::ranges::stable_sort(order, std::greater<>(), [&](size_t rival) { return late[rival]; });
    const int below = place < static_cast<int>(order.size()) ? late[order[static_cast<size_t>(place)]] : -1;
    int above = place == 0 ? below + 200 : std::numeric_limits<int>::max();
    for (int rank = 0; rank < place; ++rank)
        above = std::min(above, early[order[static_cast<size_t>(rank)]]);
    if (above - below < 2)
        return std::nullopt;
    return below + (above - below) / 2;
}

/// A league preset's points, and those of its league contract to collect.
struct SLeagueStanding {
    int points = 0;
    int contractPoints = 0;
};

/// The standing of a league preset in the group as drawn, if the group leaves room for the preset's places: third at
/// the lock; seventh, and fourth with the contract collected, from the preset's clock for a while.
std::optional<SLeagueStanding> StandingInGroup(CTransportUserInfoDto& state, ELeaguePreset preset, int64_t now) {
    switch (preset) {
    case ELeaguePreset::None:
    case ELeaguePreset::BottomAtLock: return SLeagueStanding{};
    case ELeaguePreset::TopAtLock: {
        const std::vector<int> atLock = RivalPointsAt(state, state.League->LeagueLockTime);
        const std::optional<int> third = PointsHoldingPlace(atLock, atLock, 2);
        if (!third)
            return std::nullopt;
        return SLeagueStanding{.points = *third};
    }
    case ELeaguePreset::RankUp: {
        const std::vector<int> early = RivalPointsAt(state, now);
        const std::vector<int> late = RivalPointsAt(state, now + rankUpHoldSeconds);
        const std::optional<int> seventh = PointsHoldingPlace(early, late, 6);
        const std::optional<int> fourth = PointsHoldingPlace(early, late, 3);
        if (!seventh || !fourth)
            return std::nullopt;
        return SLeagueStanding{.points = *seventh, .contractPoints = *fourth - *seventh};
    }
    }
    return std::nullopt;
}

/// The period that a league preset plays in, before its league contracts are drawn: two days into the lowest league's,
/// or a fresh one of the first silver league. Its group is the one that the league started with, or, if that group
/// leaves no room for the preset's places, the first drawn after it that does.
SLeagueStanding SetUpLeaguePeriod(CTransportUserInfoDto& state, ELeaguePreset preset, int64_t now) {
    int64_t start = now;
    if (preset == ELeaguePreset::RankUp) {
        start -= 2 * secondsPerDay;
        state.League->LeagueEndTime -= 2 * secondsPerDay;
        state.League->LeagueLockTime -= 2 * secondsPerDay;
    } else if (preset == ELeaguePreset::BottomAtLock) {
        Leagues::StartPeriod(state, ELeague::Silver1, now,
                             CServerData::GetDeterministicHashCode(state.League->LeagueGuid));
    }
    for (int drawn = 0; drawn < mostGroupsDrawn; ++drawn) {
        if (const std::optional<SLeagueStanding> standing = StandingInGroup(state, preset, now))
            return *standing;
        Leagues::StartPeriod(state, state.League->CurrentLeague, start,
                             CServerData::GetDeterministicHashCode(state.League->LeagueGuid));
    }
    throw std::logic_error("no league group leaves room for the preset's places");
}

/// The player's points and league contract of a league preset, once the period's contracts are drawn.
void SetUpLeagueStanding(CTransportUserInfoDto& state, ELeaguePreset preset, const SLeagueStanding& standing,
                         int64_t now) {
    if (preset == ELeaguePreset::TopAtLock || preset == ELeaguePreset::RankUp)
        state.League->LeaguePoints = standing.points;
    if (preset == ELeaguePreset::RankUp) {
        const auto contract =
            std::ranges::find(state.Contracts->Contracts, EContractType::League, &CContractItemDto::Type);
        if (contract == state.Contracts->Contracts.end())
            throw std::logic_error("the league preset has no league contract");
        contract->RemainingMaterialAmount = 0;
        contract->Rewards.LeaguePoints = standing.contractPoints;
    }
    Leagues::AdvanceRivals(state, now);
}

/// The first level whose presets own one vehicle of each kind, as a player who has opened a few crates does.
constexpr int firstLevelWithBoughtFleet = 5;

/// Plays a new player's state forward to a level, one kind of progress after the other.
class CPresetPlayer {
public:
    CPresetPlayer(const SPlayerPreset& preset, const SPlayer& player, int64_t timeZoneOffset, int64_t now)
        : level(preset.level),
          storyLevel(preset.storyLevel ? preset.storyLevel : preset.level),
          underWay(preset.underWay),
          now(now),
          state(CNewPlayer::Make(player, timeZoneOffset, now)) {
        // The tutorial, which the level is past, brought its first crate's vehicle.
        Own(CConfigStaticGame::FirstCrateReward);
    }

    std::shared_ptr<CTransportUserInfoDto> Play(const SPlayerPreset& preset) {
        PlayStory();
        OpenStory();
        Deliver(preset.delivered);
        DeliverAfterItsChain(preset.deliveredAfterItsChain);
        OpenChainsOfUnderWay();
        for (const SStoryUnderWay& story : preset.underWay)
            TakeOn(story);
        ClaimLevels();
        EarnTowardsNextLevel(preset.xp);
        ReachLevels(preset.unclaimed);
        if (preset.regionUnseen)
            state->Progress->LastRegionSeen =
                CConfigStatic::Regions().GetPreviousRegion(state->Progress->HighestUnlockedRegion);
        state->Progress->ClaimedWasteDumpsCount = preset.wasteDumpsCleared;
        StandAtGoal(preset.goal, preset.goalReached);
        // A player in a league holds its contracts on the places that the casual ones leave to them.
        if (Leagues::StartIfDue(*state, now)) {
            const SLeagueStanding standing = SetUpLeaguePeriod(*state, preset.league, now);
            CSideContracts(*state, now).FillLeaguePositions(state->League->CurrentLeague, 0);
            SetUpLeagueStanding(*state, preset.league, standing, now);
        }
        CSideContracts(*state, now).FillOpenPositions();
        // Before the fifth level a player owns what the game gave: the starting fleet, the first crate's vehicle and
        // the story's gifts. The vehicle-upgrade tutorial of the fourth inspects the first card of that fleet, which
        // the fourth level's screws pay for.
        if (level >= firstLevelWithBoughtFleet && !preset.fleetAsGiven)
            BuyVehicles(preset.boxFleet);
        HireDispatchers();
        OpenFactories();
        if (preset.factoryAtWork)
            SetForgeAtWork();
        if (preset.factoriesStocked)
            StockFactories();
        // The city opens for building with its tutorial: a player who has not begun it has only the city that a new
        // player starts with, whose ground the tutorial's road and first building find free.
        if (CityBuildingTutorial(preset) == ETutorialStateCityBuilding::Done)
            Build(preset.workshopItems != EMaterialId::None, preset.cityUpgrades);
        if (preset.workshopItems != EMaterialId::None)
            SetUpWorkshop(preset.workshopItems);
        if (preset.buildingsToBuy)
            LeaveBuildingsToBuy();
        if (preset.homesToBuild)
            LeaveHomesToBuild();
        LeaveStock(preset.stockLeft);
        CNewPlayer::SettleCity(*state->City, now);
        SetTutorials(preset);
        CHyperloop::EnsureTasks(*state);
        CWaste::NewDay(*state);
        return state;
    }

private:
    /// The city-building tutorial begins at the level that opens the buildings menu: below it, no player has begun it,
    /// and the HUD asks for nothing that the finished tutorial unlocks (the warehouse's upgrade, for one).
    ETutorialStateCityBuilding CityBuildingTutorial(const SPlayerPreset& preset) const {
        return level < CConfigStaticCityBuildings::BuildingsMenuUnlockLevel ? ETutorialStateCityBuilding::None
                                                                            : preset.cityBuildingTutorial;
    }

    /// A prepared player has finished the tutorials that its level is past: the main one ends before the third
    /// level, the vehicle upgrade's starts at the fourth.
    void SetTutorials(const SPlayerPreset& preset) {
        CTutorialStatesDto& tutorials = state->Progress->TutorialStates;
        tutorials.TutorialStateGlobal = ETutorialState::Done;
        tutorials.TutorialStateStateVehicle = preset.vehicleUpgradeTutorial;
        tutorials.TutorialStateCityBuilding = CityBuildingTutorial(preset);
        const bool passTutorialPast = level > CConfigStaticTransportPass::UnlockLevelTransportPass ||
                                      (level == CConfigStaticTransportPass::UnlockLevelTransportPass &&
                                       preset.passTutorialPlayed);
        tutorials.TutorialStateTransportPass = passTutorialPast ? ETutorialStateTransportPass::Done
                                                   : ETutorialStateTransportPass::None;
        tutorials.TutorialStateLeagues = level > CConfigStaticLeagues::UnlockLevel && !preset.leaguesTutorialOpen
                                             ? ETutorialStateLeagues::Done
                                             : ETutorialStateLeagues::None;
    }

    /// Everything that opens below the level was finished before the level was reached.
    void PlayStory() {
        for (const StoryItem* story : CConfigStatic::StoryContracts().GetAllStoryContracts())
            if (EarliestLevel(*story) < storyLevel && !WaitsForUnderWay(*story))
                Finish(*story);
        state->Contracts->CompletedContractsCount = static_cast<int>(finished.size());
    }

    bool IsUnderWay(EStoryContract id) const {
        return std::ranges::find(underWay, id, &SStoryUnderWay::story) != underWay.end();
    }

    /// Under way itself, or waiting, however far down its chain, for one that is.
    bool WaitsForUnderWay(const StoryItem& story) const {
        if (IsUnderWay(story.StoryContract))
            return true;
        return story.DependsOnContract != EStoryContract::None &&
               WaitsForUnderWay(*CConfigStatic::StoryContracts().GetStoryContract(story.DependsOnContract));
    }

    void Finish(const StoryItem& story) {
        if (Has(state->StoryContracts->CompletedContracts, story.StoryContract))
            return;
        if (IsUnderWay(story.StoryContract))
            throw std::logic_error(fmt::format("{} is under way, yet a finished contract waits for it",
                                               Platform::EnumName(story.StoryContract)));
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
            if (!finished.contains(story->StoryContract) && !waits && EarliestLevel(*story) <= storyLevel)
                open.push_back(CNewPlayer::StoryContract(story->StoryContract,
                                                         state->Profile->GlobalSeed + static_cast<int>(open.size())));
        }
        // Its buckets were spent on the road if the first contract is done: once, however often the offer is drawn.
        if (!bucketsSpent &&
            finished.contains(CConfigStatic::StoryContracts().GetAllStoryContracts().front()->StoryContract)) {
            Add(EMaterialId::ExcavatorBucket, -CConfigStaticStoryContract::FirstContractExcavatorBucket);
            bucketsSpent = true;
        }
    }

    /// The story contract's tasks before the last were collected, and the last is all delivered.
    void Deliver(EStoryContract id) {
        if (id == EStoryContract::None)
            return;
        std::vector<CContractItemDto>& open = state->Contracts->Contracts;
        const auto storyOf = [](const CContractItemDto& contract) {
            return contract.Type == EContractType::Story ? contract.ContractStoryContext.Story : EStoryContract::None;
        };
        auto held = std::ranges::find(open, id, storyOf);
        // One that opens at the level but waits for a contract of the same level has that one finished first.
        if (const StoryItem* waiting = CConfigStatic::StoryContracts().GetStoryContract(id);
            held == open.end() && waiting && waiting->DependsOnContract != EStoryContract::None &&
            !finished.contains(waiting->DependsOnContract) && EarliestLevel(*waiting) <= storyLevel) {
            Finish(*CConfigStatic::StoryContracts().GetStoryContract(waiting->DependsOnContract));
            state->Contracts->CompletedContractsCount = static_cast<int>(finished.size());
            OpenStory();
            held = std::ranges::find(open, id, storyOf);
        }
        if (held == open.end())
            throw std::logic_error(fmt::format("{} is not on offer at level {}", Platform::EnumName(id), level));
        DeliverHeld(id, held);
    }

    /// A story contract of the level's own story whose chain is still to play: the chain is played first, and the
    /// contract taken on.
    void DeliverAfterItsChain(EStoryContract id) {
        if (id == EStoryContract::None)
            return;
        const StoryItem& story = *CConfigStatic::StoryContracts().GetStoryContract(id);
        if (story.DependsOnContract != EStoryContract::None)
            Finish(*CConfigStatic::StoryContracts().GetStoryContract(story.DependsOnContract));
        state->Contracts->CompletedContractsCount = static_cast<int>(finished.size());
        OpenStory();
        Deliver(id);
    }

    /// A held story contract played up to a task: the ones before it collected, as their collects paid them.
    /// A contract under way that opens by the level but waits for one of the level's own story has that one finished
    /// first, as a player reaches it; the offer is drawn again once, before any is taken on.
    void OpenChainsOfUnderWay() {
        bool finishedMore = false;
        for (const SStoryUnderWay& way : underWay) {
            if (way.story == EStoryContract::None)
                continue;
            const StoryItem* story = CConfigStatic::StoryContracts().GetStoryContract(way.story);
            if (story->DependsOnContract == EStoryContract::None || finished.contains(story->DependsOnContract) ||
                EarliestLevel(*story) > storyLevel)
                continue;
            Finish(*CConfigStatic::StoryContracts().GetStoryContract(story->DependsOnContract));
            finishedMore = true;
        }
        if (!finishedMore)
            return;
        state->Contracts->CompletedContractsCount = static_cast<int>(finished.size());
        OpenStory();
    }

    void TakeOn(const SStoryUnderWay& way) {
        if (way.story == EStoryContract::None)
            return;
        std::vector<CContractItemDto>& open = state->Contracts->Contracts;
        const auto held = std::ranges::find_if(open, [&](const CContractItemDto& contract) {
            return contract.Type == EContractType::Story && contract.ContractStoryContext.Story == way.story;
        });
        const CConfigStaticStoryContract& stories = CConfigStatic::StoryContracts();
        const StoryItem& story = *stories.GetStoryContract(way.story);
        if (held == open.end() || way.task < story.GetFirstTask() || way.task > story.GetLastTask())
            throw std::logic_error(fmt::format("{} is not on offer at task {} at level {}",
                                               Platform::EnumName(way.story), way.task, level));
        for (int task = story.GetFirstTask(); task < way.task; ++task)
            Collect(*story.GetTask(task));
        *held = CContractItemDto::FromStoryTemplate(stories.GenerateStoryContract(held->Id, story, way.task));
    }

    void DeliverHeld(EStoryContract id, std::vector<CContractItemDto>::iterator held) {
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
        SeeShopUnlocks();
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

    /// A player past the level at which a padlock opens (a box of the shop's vehicles tab, a tab of the shop or of the
    /// warehouse) has seen it spring open, which plays only once. A player at that very level has not yet.
    void SeeShopUnlocks() {
        using Sortiment = CConfigStaticStoreSortiment;
        static constexpr std::pair<ECustomPlayerData, int> unlocks[] = {
            {ECustomPlayerData::ScrewBoxUnlockSeen, Sortiment::SCREWS_UNLOCK_LEVEL},
            {ECustomPlayerData::AdvancedVehicleBoxUnlockSeen, Sortiment::ADVANCED_VEHICLE_BOX_UNLOCK_LEVEL},
            {ECustomPlayerData::SpecialItemsBoxUnlockSeen, Sortiment::SPECIAL_ITEM_BOX_UNLOCK_LEVEL},
            {ECustomPlayerData::DailyDealsUnlockSeen, Sortiment::DAILY_DEALS_UNLOCK_LEVEL},
            {ECustomPlayerData::SpecialOffersUnlockSeen, Sortiment::SPECIAL_OFFERS_UNLOCK_LEVEL},
            {ECustomPlayerData::WarehouseSpecialItemsUnlockSeen, CConfigStaticProfile::WAREHOUSE_SPECIAL_ITEMS_UNLOCK_LEVEL},
            {ECustomPlayerData::WarehouseEvolutionItemsUnlockSeen,
             CConfigStaticProfile::WAREHOUSE_EVOLUTION_ITEMS_UNLOCK_LEVEL},
        };
        if (!state->CustomPlayerData)
            state->CustomPlayerData.emplace();
        for (const auto& [flag, unlockLevel] : unlocks)
            if (level > unlockLevel && std::ranges::find(*state->CustomPlayerData, flag, &CCustomPlayerDataDto::Id) ==
                                           state->CustomPlayerData->end())
                state->CustomPlayerData->push_back({.Id = flag, .Value = {.BoolValue = true}});
    }

    /// Experience that the level's play has earned, short of the next level.
    void EarnTowardsNextLevel(int xp) {
        if (xp < 0 || xp >= CConfigStatic::Profile().GetXpNeededForNextLevel(level))
            throw std::logic_error(fmt::format("{} experience does not stand within level {}", xp, level));
        state->Progress->Xp = xp;
    }

    /// The experience has just reached the levels above, and no further.
    void ReachLevels(int unclaimed) {
        if (unclaimed <= 0)
            return;
        state->Progress->Level = std::min(level + unclaimed, CConfigStaticProfile::MAX_LEVEL);
        state->Progress->Xp = 0;
    }

    /// The goals before `id` were claimed and their rewards spent; `id` is under way, or has reached its target.
    /// Without one, the player stands at the goal that the chain has come to.
    void StandAtGoal(EStoryProgressionTaskId id, bool reached) {
        if (id == EStoryProgressionTaskId::None) {
            if (const auto* current =
                    CStoryProgressionRules::NextGoal(state->StoryProgression->HighestCompletedStoryProgressionTaskId))
                CountOnTheWay(*current, false);
            return;
        }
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
        CountOnTheWay(*goal, reached);
    }

    /// The goal and the later ones that count early have counted what the player did on the way to them, as the chain
    /// counts from its first goal on: every story contract finished and every heap of waste cleared.
    void CountOnTheWay(const CConfigStaticStoryProgressionTask& goal, bool reached) {
        const std::pair<EStoryProgressionRequirement, int> done[] = {
            {EStoryProgressionRequirement::CompleteStoryContract,
             static_cast<int>(state->StoryContracts->CompletedContracts.size())},
            {EStoryProgressionRequirement::ClearWasteDumps, state->Progress->ClaimedWasteDumpsCount},
        };
        CStoryProgressionDto& record = *state->StoryProgression;
        for (const auto& [requirement, count] : done)
            for (const auto* counting :
                 CConfigStatic::StoryProgression().GetCompletableTasksWithRequirement(goal.TaskId, requirement))
                if (count > 0 && !(reached && counting == &goal))
                    record.ActiveTasks.push_back(
                        {.Id = counting->TaskId,
                         .Progress = std::min(count, CStoryProgressionRules::Target(*counting))});
    }

    /// One vehicle of each transport type in each region reached: the first of the table that is neither premium nor
    /// an event's. With a box's fleet, the last region reached has only that.
    void BuyVehicles(const std::array<EVehicleId, 3>& boxFleet) {
        const CConfigStaticVehicle& vehicles = CConfigStatic::Vehicles();
        const bool fromBoxes = boxFleet.front() != EVehicleId::None;
        for (const EVehicleId id : boxFleet)
            if (id != EVehicleId::None)
                Own(id);
        for (const CPlayerRegionDataDto& region : state->Progress->RegionData)
            for (const ETransportType type : fleetTypes) {
                if (fromBoxes && region.Region == state->Progress->HighestUnlockedRegion)
                    continue;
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

    /// Each building that the levels allow and the coins pay for, each joined by road to the highway and placed near
    /// it, on the plots that the city bought as its ground filled up; then the levels that the buildings' upgrades have
    /// reached. With `workshopFirst`, the workshop takes its ground before the rest, which would leave it none by its
    /// level.
    void Build(bool workshopFirst, bool upgrading) {
        roads = ReadRoads(state->City->RoadsString);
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
        state->City->RoadsString = WriteRoads(roads);
        RaiseLevels();
        if (upgrading)
            StartUpgrades();
    }

    /// Every home that the coins paid for goes back to the shop with its coins.
    void LeaveHomesToBuild() {
        std::vector<CPlayerDataBuildingDto>& buildings = state->City->Buildings;
        std::erase_if(buildings, [this](const CPlayerDataBuildingDto& built) {
            const CConfigStaticCityBuildingItem& kind =
                *CConfigStatic::CityBuildings().GetBuilding(built.CityBuildingId);
            const bool home = kind.Type == ECityBuildingType::Economy && !kind.IsPremium &&
                              kind.Price.SoftCurrency > kind.Price.HardCurrency;
            if (home)
                Add(ECurrency::SoftCurrency, kind.Price.SoftCurrency);
            return home;
        });
    }

    /// The last home that the coins paid for goes back to the shop with its coins, a park into the stash, and the day's
    /// offers are drawn at the preset's level, the first revealed, with the gold that the dearest of them asks for.
    void LeaveBuildingsToBuy() {
        std::vector<CPlayerDataBuildingDto>& buildings = state->City->Buildings;
        const auto home =
            std::ranges::find_if(buildings | std::views::reverse, [](const CPlayerDataBuildingDto& built) {
                const CConfigStaticCityBuildingItem& kind =
                    *CConfigStatic::CityBuildings().GetBuilding(built.CityBuildingId);
                return kind.Type == ECityBuildingType::Economy && !kind.IsPremium &&
                       kind.Price.SoftCurrency > kind.Price.HardCurrency;
            });
        if (home != buildings.rend()) {
            Add(ECurrency::SoftCurrency,
                CConfigStatic::CityBuildings().GetBuilding(home->CityBuildingId)->Price.SoftCurrency);
            buildings.erase(std::next(home).base());
        }
        // A park waits in the stash, to be placed again.
        const auto park =
            std::ranges::find(buildings, ECityBuildingId::SmallPark, &CPlayerDataBuildingDto::CityBuildingId);
        if (park != buildings.end()) {
            park->IsInStash = true;
            park->Position2D = {};
            park->IsConnectedToHighway = false;
        }
        state->DailyBuildings = std::make_shared<CDailyBuildingsDto>(
            MakeDailyBuildings(*state, static_cast<int32_t>(state->Profile->GlobalSeed), now));
        // The first offer is revealed already, the others wait for the player.
        if (!state->DailyBuildings->DailyBuildings.empty())
            state->DailyBuildings->DailyBuildings.front().DealRevealed = true;
        int gold = 0;
        for (const CDailyBuildingDto& offer : state->DailyBuildings->DailyBuildings)
            gold = std::max(gold, CConfigStatic::CityBuildings().GetBuilding(offer.BuildingId)->Price.HardCurrency);
        SetBalance(*state, ECurrency::HardCurrency, std::max(Balance(*state, ECurrency::HardCurrency), gold));
    }

    /// The city's streets: every fifth row from the first roads' own, which leaves blocks four cells deep that every
    /// building's footprint can face, and every sixteenth column, which joins the rows.
    static bool IsStreet(SInt2 cell) {
        const auto on = [](int at, int first, int every) { return ((at - first) % every + every) % every == 0; };
        return on(cell.y, -7, 5) || on(cell.x, -1, 16);
    }

    /// The city's ground with its roads and what stands on it, and the tutorial's cells kept free; with `streets`,
    /// the streets' cells too, where roads are laid as the buildings need them.
    CCityGround Ground(bool streets = true) const {
        const CPlayerDataCityDto& city = *state->City;
        CCityGround ground(*state->OwnedLandForSale, roads);
        if (streets)
            for (int z = CCityGround::MinCell; z <= CCityGround::MaxCell; ++z)
                for (int x = CCityGround::MinCell; x <= CCityGround::MaxCell; ++x)
                    if (IsStreet({x, z}) && ground.IsFree(SInt2{x, z}))
                        ground.Occupy({x, z}, {1, 1});
        for (const CPlayerDataBuildingDto& building : city.Buildings)
            if (!building.IsInStash)
                ground.Occupy(building.Position2D,
                              CConfigStatic::CityBuildings().GetBuilding(building.CityBuildingId)->Size);
        ground.Occupy(CNewPlayer::TutorialRoadFrom,
                      CNewPlayer::TutorialRoadTo - CNewPlayer::TutorialRoadFrom + SInt2{1, 1});
        ground.Occupy(CNewPlayer::TutorialPlot, {1, 1});
        return ground;
    }

    /// Placed where the ground allows, else in the stash.
    void Build(const CConfigStaticCityBuildingItem& kind, CCityGround& ground) {
        if (kind.Size.x < 1 || kind.Size.y < 1 || !CanPay(kind.Price))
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

    /// The free footprint nearest the highway beside a road that reaches it; else the one that the shortest new road
    /// joins to such a road, laying that road; else the same on one more plot. None when the city has no more room.
    std::optional<SInt2> Place(SInt2 size, CCityGround& ground) {
        // Once the ground has no room for a size, it has none for a larger one either.
        if (std::ranges::any_of(sizesThatFailed,
                                [&](SInt2 failed) { return size.x >= failed.x && size.y >= failed.y; }))
            return std::nullopt;
        while (true) {
            if (const std::optional<SInt2> place = ground.FindPlace(size, CConfigStaticCity::HighwayPosition, true))
                return place;
            if (const std::optional<SJoinedPlace> joined = JoinedPlace(size, ground, Ground(false))) {
                roads.insert(roads.end(), joined->road.begin(), joined->road.end());
                ground = Ground();
                return joined->position;
            }
            if (!BuyPlot())
                break;
            ground = Ground();
        }
        sizesThatFailed.push_back(size);
        return std::nullopt;
    }

    struct SJoinedPlace {
        SInt2 position;
        /// From the road that reaches the highway out to the footprint's side.
        std::vector<SInt2> road;
    };

    /// Among the free footprints of `ground`, the one that the fewest new road cells along the streets join to a road
    /// reaching the highway, and of those the nearest to the highway. `bare` is the same ground with the streets'
    /// cells left free.
    static std::optional<SJoinedPlace> JoinedPlace(SInt2 size, const CCityGround& ground, const CCityGround& bare) {
        constexpr int side = CCityGround::MaxCell - CCityGround::MinCell + 1;
        const auto inside = [](SInt2 cell) {
            return cell.x >= CCityGround::MinCell && cell.x <= CCityGround::MaxCell && cell.y >= CCityGround::MinCell &&
                   cell.y <= CCityGround::MaxCell;
        };
        const auto index = [](SInt2 cell) {
            return static_cast<size_t>((cell.y - CCityGround::MinCell) * side + (cell.x - CCityGround::MinCell));
        };
        constexpr SInt2 sides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        std::vector<char> free(size_t{side * side});
        std::vector<char> street(size_t{side * side});
        for (int z = CCityGround::MinCell; z <= CCityGround::MaxCell; ++z)
            for (int x = CCityGround::MinCell; x <= CCityGround::MaxCell; ++x) {
                free[index({x, z})] = ground.IsFree(SInt2{x, z});
                street[index({x, z})] = IsStreet({x, z}) && bare.IsFree(SInt2{x, z});
            }
        // The road cells that a road from each free street cell takes to the nearest road reaching the highway,
        // breadth first along the streets, and the next cell on that way.
        std::vector<int> steps(size_t{side * side}, 0);
        std::vector<SInt2> towards(size_t{side * side});
        std::deque<SInt2> queue;
        for (int z = CCityGround::MinCell; z <= CCityGround::MaxCell; ++z)
            for (int x = CCityGround::MinCell; x <= CCityGround::MaxCell; ++x)
                if (street[index({x, z})])
                    for (const SInt2 step : sides)
                        if (ground.ReachesHighway(SInt2{x, z} + step)) {
                            steps[index({x, z})] = 1;
                            queue.push_back({x, z});
                            break;
                        }
        while (!queue.empty()) {
            const SInt2 cell = queue.front();
            queue.pop_front();
            for (const SInt2 step : sides) {
                const SInt2 next = cell + step;
                if (inside(next) && street[index(next)] && steps[index(next)] == 0) {
                    steps[index(next)] = steps[index(cell)] + 1;
                    towards[index(next)] = cell;
                    queue.push_back(next);
                }
            }
        }
        const auto fits = [&](SInt2 position) {
            for (int dz = 0; dz < size.y; ++dz)
                for (int dx = 0; dx < size.x; ++dx)
                    if (const SInt2 cell = position + SInt2{dx, dz}; !inside(cell) || !free[index(cell)])
                        return false;
            return true;
        };
        const auto covers = [&](SInt2 position, SInt2 cell) {
            return cell.x >= position.x && cell.x < position.x + size.x && cell.y >= position.y &&
                   cell.y < position.y + size.y;
        };
        const SInt2 highway = CConfigStaticCity::HighwayPosition;
        std::optional<SJoinedPlace> best;
        int bestSteps = 0;
        int bestDistance = 0;
        for (int z = CCityGround::MinCell; z + size.y - 1 <= CCityGround::MaxCell; ++z)
            for (int x = CCityGround::MinCell; x + size.x - 1 <= CCityGround::MaxCell; ++x) {
                const SInt2 position{x, z};
                const int distance = std::abs(x - highway.x) + std::abs(z - highway.y);
                if (!fits(position))
                    continue;
                std::vector<SInt2> around;
                for (int d = 0; d < size.x; ++d)
                    around.insert(around.end(), {position + SInt2{d, -1}, position + SInt2{d, size.y}});
                for (int d = 0; d < size.y; ++d)
                    around.insert(around.end(), {position + SInt2{-1, d}, position + SInt2{size.x, d}});
                for (const SInt2 start : around) {
                    if (!inside(start) || steps[index(start)] == 0)
                        continue;
                    const int count = steps[index(start)];
                    if (best && (count > bestSteps || (count == bestSteps && distance >= bestDistance)))
                        continue;
                    std::vector<SInt2> road{start};
                    while (steps[index(road.back())] > 1)
                        road.push_back(towards[index(road.back())]);
                    if (std::ranges::any_of(road, [&](SInt2 cell) { return covers(position, cell); }))
                        continue;
                    std::ranges::reverse(road);
                    best = SJoinedPlace{position, std::move(road)};
                    bestSteps = count;
                    bestDistance = distance;
                }
            }
        return best;
    }

    /// The plot on sale nearest the highway, bought at the next plot's price. The player earned that price in the
    /// city on the way and spent it there, so the coins and materials that the level left stay as they are.
    bool BuyPlot() {
        std::vector<ELandForSale>& owned = *state->OwnedLandForSale;
        const CConfigStaticLandForSale& lands = CConfigStatic::LandForSale();
        if (static_cast<int>(owned.size()) >= lands.LandPricesCount())
            return false;
        const SInt2 highway = CConfigStaticCity::HighwayPosition;
        const CConfigStaticLandForSaleItem* nearest = nullptr;
        float nearestDistance = 0;
        for (const CConfigStaticLandForSaleItem* plot : lands.GetAll()) {
            if (Has(owned, plot->Id) || !CLandForSaleRules::IsForSale(plot->Id, owned))
                continue;
            const Vec2 middle = plot->position + CConfigStaticLandForSale::LandSize * 0.5f;
            const float distance =
                std::hypot(middle.x - static_cast<float>(highway.x), middle.y - static_cast<float>(highway.y));
            if (!nearest || distance < nearestDistance) {
                nearest = plot;
                nearestDistance = distance;
            }
        }
        if (!nearest)
            return false;
        owned.push_back(nearest->Id);
        return true;
    }

    /// Whether the next level's upgrade asks for no more than the player's level and the levels of the other
    /// buildings allow.
    bool CanRaise(const CPlayerDataBuildingDto& building) const {
        const CConfigStaticCityBuildingItem& kind =
            *CConfigStatic::CityBuildings().GetBuilding(building.CityBuildingId);
        const CConfigStaticCityBuildingUpgradeItem* next = kind.GetUpgradeConfigForLevel(building.Level + 1);
        if (!next)
            return false;
        for (const CCityBuildingUpgradeCurrencyProfileLevel* required : next->RequirmentCurrency.levels)
            if (level < required->RequiredValue)
                return false;
        const std::vector<CPlayerDataBuildingDto>& buildings = state->City->Buildings;
        for (const CCityBuildingUpgradeCurrencyBuilding* required : next->RequirmentCurrency.buildings) {
            const auto other = std::ranges::find(buildings | std::views::reverse, required->RequiredBuilding,
                                                 &CPlayerDataBuildingDto::CityBuildingId);
            if (other == (buildings | std::views::reverse).end() || other->Level < required->RequiredValue)
                return false;
        }
        return true;
    }

    static bool IsUpgradedByPlay(const CPlayerDataBuildingDto& building) {
        const ECityBuildingType type = CConfigStatic::CityBuildings().GetBuilding(building.CityBuildingId)->Type;
        return !building.IsInStash && building.IsConnectedToHighway &&
               (type == ECityBuildingType::Economy || type == ECityBuildingType::Support);
    }

    /// Each economy and support building raised to a level of its own, up to what the player's level allows: the
    /// one in four stays at its first, the others climb up to nine levels.
    void RaiseLevels() {
        for (CPlayerDataBuildingDto& building : state->City->Buildings) {
            if (!IsUpgradedByPlay(building))
                continue;
            const uint32_t draw = static_cast<uint32_t>(building.BuildingId) * 2654435761u >> 16;
            const int wanted = draw % 4 == 0 ? 0 : static_cast<int>(draw % 9) + 1;
            for (int raised = 0; raised < wanted && CanRaise(building); ++raised)
                ++building.Level;
            if (building.Level > CNewPlayer::FirstLevel)
                building.PlayerLevelWhileBuildingUpgradeBecomesAvailable = level;
        }
    }

    /// One upgrade under way for its whole building time, and one finished a minute ago, waiting to be claimed.
    void StartUpgrades() {
        int started = 0;
        for (CPlayerDataBuildingDto& building : state->City->Buildings) {
            if (started == 2 || !IsUpgradedByPlay(building) || !CanRaise(building))
                continue;
            const int seconds = CConfigStatic::CityBuildings()
                                    .GetBuilding(building.CityBuildingId)
                                    ->GetUpgradeConfigForLevel(building.Level + 1)
                                    ->BuildingTime;
            building.UpgradeCompleteTime = started++ == 0 ? now + std::max(seconds, 60) : now - 60;
        }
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

    void LeaveStock(const std::array<SMaterial, 6>& left) {
        if (left.front().Id == EMaterialId::None)
            return;
        for (CMaterialItemDto& material : *state->Materials)
            material.Amount = 0;
        for (const SMaterial& material : left)
            if (material.Id != EMaterialId::None)
                Stock(material.Id) = material.Value;
    }

    void AtLeast(EMaterialId id, int amount) { Stock(id) = std::max(Stock(id), amount); }

    bool CanPay(const SPrice& price) const {
        return Balance(*state, ECurrency::SoftCurrency) >= price.SoftCurrency &&
               Balance(*state, ECurrency::HardCurrency) >= price.HardCurrency;
    }

    bool Pay(const SPrice& price) {
        if (!CanPay(price))
            return false;
        Add(ECurrency::SoftCurrency, -price.SoftCurrency);
        Add(ECurrency::HardCurrency, -price.HardCurrency);
        return true;
    }

    int level;
    int storyLevel;
    /// Held story contracts that the story leaves part of the way through, however early they open.
    std::array<SStoryUnderWay, 4> underWay;
    int64_t now;
    std::shared_ptr<CTransportUserInfoDto> state;
    std::unordered_set<EStoryContract> finished;
    bool bucketsSpent = false;
    /// The city's road cells, the first roads and those laid for the buildings.
    std::vector<SInt2> roads;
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

void SetUpHyperloop(CTransportUserInfoDto& state, EHyperloopPreset preset, int64_t now) {
    if (preset == EHyperloopPreset::None || !state.Hyperloop)
        return;
    CHyperloopDto& hyperloop = *state.Hyperloop;
    hyperloop.ExpirationTime = now - 600 + CConfigStaticHyperloop::HyperloopDurationInSecs;
    hyperloop.NextAvailableTime = hyperloop.ExpirationTime + CConfigStaticHyperloop::HyperloopCooldownInSecs;
    auto& materials = *state.Materials;
    bool first = true;
    for (const SMaterial& needed : hyperloop.CurrentRequirement.Materials) {
        auto material = std::ranges::find(materials, needed.Id, &CMaterialItemDto::Id);
        if (material == materials.end())
            material = materials.insert(materials.end(), {needed.Id, 0});
        const bool halfThere = first && preset == EHyperloopPreset::InCityShort;
        material->Amount = halfThere ? needed.Value / 2 : std::max(material->Amount, needed.Value);
        first = false;
    }
    // The gold to call the next train at once, however long its wait still is.
    const int64_t wait = hyperloop.NextAvailableTime - now;
    const int price = CConfigStaticHyperloop::GetSpeedupPrice(wait);
    SetBalance(state, ECurrency::HardCurrency, std::max(Balance(state, ECurrency::HardCurrency), price));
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

/// The screws of three upgrades of the vehicle that the vehicles menu shows first, the one that the vehicle-upgrade
/// tutorial leads to, and their coins if the level left fewer.
void GiveFirstUpgrades(CTransportUserInfoDto& state) {
    const CVehicleItemDto* first = nullptr;
    const CConfigStaticVehicleItem* firstItem = nullptr;
    for (const CVehicleItemDto& owned : state.Vehicles->Vehicles) {
        const CConfigStaticVehicleItem* item = CConfigStatic::Vehicles().GetVehicle(owned.Id);
        const ERegion region = item && item->IsPremium ? owned.OverrideRegion : item ? item->Region : ERegion::None;
        if (region != ERegion::Region1)
            continue;
        if (!first || CVehicleRules::CompareMenuOrder(item->Rarity, item->Type, item->VehicleId, firstItem->Rarity,
                                                      firstItem->Type, firstItem->VehicleId) < 0) {
            first = &owned;
            firstItem = item;
        }
    }
    if (!first)
        throw std::logic_error("the first region has no vehicle to upgrade");
    constexpr int upgrades = 3;
    SCurrency basic{};
    SCurrency secondary{};
    int coins = 0;
    for (int step = 1; step <= upgrades; ++step) {
        const CConfigStaticVehicleUpgradeItem price = CConfigStatic::VehicleUpgrades().GetVehicleUpgrade(
            firstItem->Rarity, first->CurrentCapacity + step, ERegion::Region1);
        basic = {price.BasicScrews.Id, basic.Value + price.BasicScrews.Value};
        secondary = {price.SecondaryScrew.Id, secondary.Value + price.SecondaryScrew.Value};
        coins += price.SoftCurrency;
    }
    SetBalance(state, basic.Id, basic.Value);
    if (secondary.Id != ECurrency::None)
        SetBalance(state, secondary.Id, secondary.Value);
    AtLeast(state, {ECurrency::SoftCurrency, coins});
}

/// The first region's owned vehicle of the lowest id: its repair priced and paid for as the repair handler prices it,
/// or its next upgrade's price given whole, but for one basic screw or one coin, or screws and coins for many
/// upgrades.
void SetUpVehicles(CTransportUserInfoDto& state, EVehiclePreset preset) {
    if (preset == EVehiclePreset::None || !state.Vehicles)
        return;
    if (preset == EVehiclePreset::FirstUpgrades) {
        GiveFirstUpgrades(state);
        return;
    }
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

/// Keys, gold and shards for the crates, and a holiday's box left to open.
void SetUpCrates(CTransportUserInfoDto& state, ECratePreset preset) {
    const auto price = [](EProductId product) {
        return CConfigStatic::StoreSortiment().GetProduct<CProductInternalStore>(product)->price;
    };
    switch (preset) {
    case ECratePreset::None: return;
    case ECratePreset::Keys:
        SetBalance(state, ECurrency::SoftKey, price(EProductId::VehicleBoxKeys).Value);
        SetBalance(state, ECurrency::HardKey, price(EProductId::SpecialItemBoxKeys).Value);
        SetBalance(state, ECurrency::HardCurrency, price(EProductId::AdvancedScrewBox).Value);
        return;
    case ECratePreset::Duplicates:
        SetBalance(state, ECurrency::SoftKey, price(EProductId::VehicleBoxKeys).Value);
        for (const SCrateWheelItem& item :
             CCrateWheel::Build(ERewardId::VehicleBox, state.Progress->HighestUnlockedRegion).Items)
            if (std::ranges::find(state.Vehicles->Vehicles, item.Vehicle, &CVehicleItemDto::Id) ==
                state.Vehicles->Vehicles.end())
                state.Vehicles->Vehicles.push_back(CNewPlayer::Vehicle(item.Vehicle));
        return;
    case ECratePreset::FewKeys:
        SetBalance(state, ECurrency::SoftKey, price(EProductId::VehicleBoxKeys).Value / 2);
        SetBalance(state, ECurrency::HardCurrency, price(EProductId::VehicleBoxHard).Value / 2);
        return;
    case ECratePreset::HolidayBox0:
    case ECratePreset::HolidayBox2:
    case ECratePreset::HolidayBox3: break;
    }
    const int shards = preset == ECratePreset::HolidayBox0 ? 0 : preset == ECratePreset::HolidayBox2 ? 2 : 3;
    auto& held = state.Vehicles->VehicleShards;
    for (const EVehicleId vehicle : CConfigStatic::Rewards().GetLiveEventVehicles(ELiveEvent::Halloween)) {
        std::erase_if(state.Vehicles->Vehicles,
                      [vehicle](const CVehicleItemDto& owned) { return owned.Id == vehicle; });
        std::erase_if(held, [vehicle](const CVehicleShardDataDto& shard) { return shard.VehicleId == vehicle; });
        if (shards > 0)
            held.push_back({vehicle, shards});
    }
    // As the pack leaves it: one box whose region the player chooses when it is opened.
    if (!state.QueuedReward)
        state.QueuedReward = std::make_shared<CPlayerQueuedRewardsDto>();
    state.QueuedReward->DynamicRewardsInQueue.push_back({.SourceReward = ERewardId::HalloweenBox,
                                                         .SourceProduct = EProductId::SpecialOffer_HalloweenPack,
                                                         .Guid = "holiday-box"});
}

/// The day's multi-offer replaced by the set that holds `part`, in the same place of the strip, each part with the
/// set's purchases of a day.
void SetMultiOffer(CSpecialOffersDto& offers, EProductId part) {
    const auto& config = CConfigStatic::SpecialOffers();
    const CStaticSpecialOffersSet* set = config.GetOfferConfig(part);
    if (!set)
        return;
    int order = static_cast<int>(offers.SpecialOffers.size());
    std::erase_if(offers.SpecialOffers, [&](const CSpecialOfferDto& offer) {
        if (!config.IsSpecialOfferOfType(offer.Id, ESpecialOfferType::Smart))
            return false;
        order = std::min(order, offer.SortingOrder);
        return true;
    });
    const int buys = set->MaxDailyBuyCount != SSpecialOffersTerms::noLimit ? set->MaxDailyBuyCount : 1;
    for (const CStaticSpecialOffer& offer : set->Offers)
        offers.SpecialOffers.push_back({.Id = offer.ProductId, .RemainingCount = buys, .SortingOrder = order});
}

/// A fresh reward pack, the override of the day's region packs, or the day's multi-offer, once the day's offers are
/// made.
void SetUpShop(CTransportUserInfoDto& state, EShopPreset preset, int64_t now) {
    switch (preset) {
    case EShopPreset::None: return;
    case EShopPreset::WelcomeBackPack:
    case EShopPreset::LuckyDayPack:
        state.StoreSortiment->SpecialRewardPacks.push_back(RewardPacks::Fresh(
            preset == EShopPreset::WelcomeBackPack ? ESpecialRewardPack::WelcomeBack : ESpecialRewardPack::LuckyDay,
            now));
        return;
    case EShopPreset::MultiScrews:
    case EShopPreset::MultiCrates:
        SetMultiOffer(*state.StoreSortiment->SpecialOffers, preset == EShopPreset::MultiScrews
                                                                ? EProductId::ScrewSmallPackEpic
                                                                : EProductId::SpecialOffer_VehicleCrateSmall);
        return;
    case EShopPreset::DealsBox:
        for (const CDailyDealDto& deal : state.DailyDeals->DailyDeals)
            if (deal.DealType == EDailyDealType::VehicleBox && !deal.Price.empty())
                SetBalance(
                    state, deal.Price.front().Id,
                    std::max(Balance(state, deal.Price.front().Id), deal.Price.front().Value * deal.RemainingCount));
        return;
    case EShopPreset::OfferOverride: break;
    }
    for (CSpecialOfferDto& offer : state.StoreSortiment->SpecialOffers->SpecialOffers) {
        const auto* product = CConfigStatic::StoreSortiment().GetProduct<CProductStore>(offer.Id);
        if (!product || !CConfigStatic::SpecialOffers().IsSpecialOfferOfType(offer.Id, ESpecialOfferType::RegionPack))
            continue;
        offer.ProductOverride = std::make_shared<CProductOverrideDto>(CProductOverrideDto{
            .ProductInfo = std::make_shared<CProductOverrideInfoDto>(CProductOverrideInfoDto{
                .PriceId = product->priceId, .FakePriceId = EInAppPrice::Usd20, .RelativeValue = 3}),
            .Reward = std::make_shared<CProductOverrideRewardDto>(CProductOverrideRewardDto{
                .Currencies = {{ECurrency::SoftCurrency, 5000}, {ECurrency::HardCurrency, 100}},
                .RewardIds = product->rewards})});
    }
}

}  // namespace

bool CPlayerPresets::Has(std::string_view name) {
    return std::ranges::find(Presets, name, &SPlayerPreset::name) != std::end(Presets);
}

CRemoteConfigDto CPlayerPresets::RemoteValues(std::string_view name) {
    CRemoteConfigDto values;
    const auto preset = std::ranges::find(Presets, name, &SPlayerPreset::name);
    if (preset != std::end(Presets) && preset->showOutro)
        values.Records.push_back({.Key = ERemoteConfigKey::ShowOutroAB, .Value = "1"});
    return values;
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
        return CNewPlayer::Make(player, timeZoneOffset, now, preset.tutorialsSkipped);
    std::shared_ptr<CTransportUserInfoDto> state = CPresetPlayer(preset, player, timeZoneOffset, now).Play(preset);
    SetUpWarehouse(*state, preset.warehouse, now);
    SetUpHyperloop(*state, preset.hyperloop, now);
    if (preset.wasteMaterialFirst && state->WasteDumps && !state->WasteDumps->Rewards.empty())
        state->WasteDumps->Rewards.front().Reward = {.Material = EMaterialId::Coal, .RewardValue = 5};
    SetUpEvolution(*state, preset.evolution);
    SetUpVehicles(*state, preset.vehicles);
    SetUpCrates(*state, preset.crates);
    if (preset.offerwallRewards)
        state->OfferWall = std::make_shared<COfferWallDto>(
            COfferWallDto{.Rewards = {{.Reward = 150, .RewardMultiplicator = 1.5f, .EventId = "preset-offerwall-1"},
                                      {.Reward = 40, .RewardMultiplicator = 1, .EventId = "preset-offerwall-2"}}});
    // The season and the challenges that the level gives, as a player who reached it today would have them.
    state->TransportPass =
        std::make_shared<CTransportPassDto>(TransportPass::MakeSeason(level, 1, ETransportPassPreset::None, now));
    if (preset.passExtraTiers) {
        using PassConfig = CConfigStaticTransportPass;
        const int tiers = static_cast<int>(state->TransportPass->Data.FreeItems.size());
        SetBalance(*state, ECurrency::TransportToken,
                   PassConfig::TransportPassRewardStep * (tiers - 1) + 2 * PassConfig::TransportPassExtraRewardStep +
                       PassConfig::TransportPassExtraRewardStep / 2);
    }
    Challenges::Renew(*state, now);
    if (preset.challengesUnderWay && state->Challenges) {
        std::vector<CChallengeDto>& challenges = state->Challenges->ActiveChallenges;
        int daily = 0;
        for (CChallengeDto& challenge : challenges) {
            if (challenge.Type != EChallengeType::Daily || challenge.Id == EChallengeId::CompleteAnyDailyChallenge)
                continue;
            if (daily == 0 || daily == 1)
                challenge.ProgressPoints = challenge.TargetProgressPoints;
            challenge.IsClaimed = daily == 1;
            // No challenge of the tables may be doubled by an advert; the done one here may, so that its card shows
            // the advert's claim.
            challenge.CanBeDoubledForAd = daily == 0;
            ++daily;
        }
        // The claimed one counts towards the special challenge.
        for (CChallengeDto& challenge : challenges)
            if (challenge.Id == EChallengeId::CompleteAnyDailyChallenge)
                challenge.ProgressPoints = std::min(1, challenge.TargetProgressPoints);
    }
    if (preset.leagueCoins > 0)
        AtLeast(*state, {ECurrency::LeagueCoin, preset.leagueCoins});
    LiveEvents::AssignIfDue(*state, now);
    if (preset.liveEventUnderWay && state->Challenges) {
        for (CChallengeDto& challenge : state->Challenges->ActiveChallenges)
            if (challenge.Type == EChallengeType::Event && !challenge.IsPremiumOnly) {
                challenge.ProgressPoints = challenge.TargetProgressPoints;
                break;
            }
        AtLeast(*state, {ECurrency::HardCurrency, 200});
    }
    // The deals and offers of the day, for the level and the region that the player stands at.
    CNewPlayer::DrawDailyDeals(*state);
    state->StoreSortiment->SpecialOffers = std::make_shared<CSpecialOffersDto>(SpecialOffers::OfTheDay(*state, now));
    state->DynamicOffers = std::make_shared<CPlayerDataDynamicOffersDto>(DynamicOffers::OfTheDay(*state, now));
    SetUpShop(*state, preset.shop, now);
    // The welcome week opens with its story contract; a preset past it has taken its seven days, the last of them
    // yesterday, unless it keeps the week open.
    if (!preset.welcomeWeekOpen && state->DailyRewards && state->StoryContracts &&
        std::ranges::find(state->StoryContracts->CompletedContracts, EStoryContract::Region1_WaterPurifierUpgrade) !=
            state->StoryContracts->CompletedContracts.end()) {
        state->DailyRewards->ClaimedDay = CConfigStatic::DailyRewards().GetRewardsCount() - 1;
        state->DailyRewards->LastAvailableClaimDay = CServerData::EpochDays(now, timeZoneOffset) - 1;
    }
    return state;
}

}  // namespace LocalServer
