#include "platform/base/Json.h"
#include "server/player/Balances.h"
#include "server/player/CNewPlayer.h"
#include "server/player/CPlayerPresets.h"
#include "server/production/CWarehouse.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/city/CConfigStaticCityBuildingsLevel.h"
#include "serverdata/config/city/CConfigStaticLandForSale.h"
#include "serverdata/config/contracts/CConfigStaticContracts.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/contracts/CConfigStaticStoryProgression.h"
#include "serverdata/config/game/CConfigStaticDispatchers.h"
#include "serverdata/config/game/CConfigStaticGame.h"
#include "serverdata/config/game/CConfigStaticProfile.h"
#include "serverdata/config/production/CConfigStaticFactories.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/shop/CConfigStaticDailyDeals.h"
#include "serverdata/config/shop/CConfigStaticMenuTriggers.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/config/vehicles/CConfigStaticMerging.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleEvolution.h"
#include "serverdata/config/world/CConfigStaticHyperloop.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/protocol/messages/Challenges.h"
#include "serverdata/protocol/messages/City.h"
#include "serverdata/protocol/messages/Contracts.h"
#include "serverdata/protocol/messages/Production.h"
#include "serverdata/protocol/messages/Profile.h"
#include "serverdata/protocol/messages/Rewards.h"
#include "serverdata/protocol/messages/Shop.h"
#include "serverdata/protocol/messages/Vehicles.h"
#include "serverdata/protocol/messages/World.h"
#include "serverdata/rules/CCityEconomy.h"
#include "serverdata/rules/CCityGround.h"
#include "serverdata/rules/CCrateWheel.h"
#include "serverdata/rules/CLandForSaleRules.h"
#include "serverdata/rules/CStoryProgressionRules.h"
#include "serverdata/rules/CVehicleRules.h"
#include "tests/server/CStoredPlayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace LocalServer {
namespace {

const SPlayer player{.id = 3, .publicUid = "f00d", .created = 1'700'000'000};
constexpr int64_t now = 1'700'000'000;

const CConfigStaticStoryContractItem& Story(EStoryContract id) {
    return *CConfigStatic::StoryContracts().GetStoryContract(id);
}

class PlayerPresets : public testing::TestWithParam<SPlayerPreset> {
protected:
    const std::shared_ptr<CTransportUserInfoDto> state = CPlayerPresets::Make(GetParam().name, player, 0, now);
    const int level = GetParam().level;
};

TEST_P(PlayerPresets, StandAtTheirLevelInTheRegionsThatItOpens) {
    ASSERT_NE(state, nullptr);
    if (GetParam().unclaimed == 0 && GetParam().delivered == EStoryContract::None && !GetParam().goalReached &&
        GetParam().warehouse == EWarehousePreset::None && !GetParam().factoryAtWork && !GetParam().factoriesStocked &&
        GetParam().vehicles == EVehiclePreset::None && GetParam().evolution == EEvolutionPreset::None &&
        GetParam().workshopItems == EMaterialId::None && !GetParam().buildingsToBuy && !GetParam().homesToBuild &&
        GetParam().crates == ECratePreset::None &&
        GetParam().cityBuildingTutorial == ETutorialStateCityBuilding::Done &&
        GetParam().vehicleUpgradeTutorial == ETutorialStateVehicleUpgrade::Done && !GetParam().tutorialsSkipped &&
        GetParam().hyperloop == EHyperloopPreset::None && !GetParam().offerwallRewards &&
        GetParam().shop == EShopPreset::None && !GetParam().welcomeWeekOpen && !GetParam().challengesUnderWay &&
        !GetParam().leaguesTutorialOpen && !GetParam().liveEventUnderWay && !GetParam().passExtraTiers &&
        GetParam().leagueCoins == 0 && GetParam().league == ELeaguePreset::None &&
        GetParam().underWay[0].story == EStoryContract::None && !GetParam().fleetAsGiven)
        EXPECT_EQ(std::string_view(GetParam().name), level == 1 ? "new" : fmt::format("level{}", level));
    EXPECT_EQ(state->Progress->Level, level + GetParam().unclaimed);
    EXPECT_EQ(state->Progress->LastSeenLevel, level);
    // A new player starts the tutorial; every level above has finished it.
    EXPECT_EQ(state->Progress->TutorialStates.TutorialStateGlobal,
              level == 1 && !GetParam().tutorialsSkipped ? ETutorialState::None : ETutorialState::Done);
    const ERegion region = CConfigStatic::Regions().GetMaxRegion(level);
    EXPECT_EQ(state->Progress->HighestUnlockedRegion, region);
    EXPECT_EQ(state->Progress->RegionData.size(), static_cast<size_t>(region));

    for (const CVehicleItemDto& vehicle : state->Vehicles->Vehicles) {
        EXPECT_LE(CConfigStatic::Vehicles().GetVehicle(vehicle.Id)->Region, region) << EnumName(vehicle.Id);
        EXPECT_EQ(CConfigStatic::Vehicles().GetVehicle(vehicle.Id)->LiveEvent, ELiveEvent::None)
            << EnumName(vehicle.Id);
    }
    std::set<ETransportType> types;
    for (const CVehicleItemDto& vehicle : state->Vehicles->Vehicles)
        if (CConfigStatic::Vehicles().GetVehicle(vehicle.Id)->Region == region)
            types.insert(CConfigStatic::Vehicles().GetTransportType(vehicle.Id));
    EXPECT_FALSE(types.empty()) << "some vehicle of the last region reached";

    for (const CDispatcherItemDto& dispatcher : *state->Dispatchers)
        EXPECT_LE(CConfigStatic::Dispatchers()[dispatcher.Id]->unlockLevel, level) << EnumName(dispatcher.Id);
    std::vector<EFactoryBuildingId> factories;
    for (const CFactoryItemDto& factory : *state->Factories)
        factories.push_back(factory.Factory);
    EXPECT_EQ(factories, CConfigStatic::Factories().GetFactoriesUpToLevel(level));
    for (const SCurrency& currency : *state->Currencies)
        EXPECT_GE(currency.Value, 0) << EnumName(currency.Id);
    for (const CMaterialItemDto& material : *state->Materials)
        EXPECT_GE(material.Amount, 0) << EnumName(material.Id);

    // The day's deals are drawn for the level and region that the player stands at, not for a new player's.
    ASSERT_TRUE(state->DailyDeals);
    ASSERT_FALSE(state->DailyDeals->DailyDeals.empty());
    for (const CDailyDealDto& deal : state->DailyDeals->DailyDeals)
        EXPECT_EQ(deal.DealRegion, region) << EnumName(deal.DealType);
    EXPECT_EQ(
        std::ranges::count(state->DailyDeals->DailyDeals, EDailyDealType::ScrewExchange, &CDailyDealDto::DealType),
        state->Progress->Level >= CConfigStaticDailyDeals::ScrewsExchangeUnlockLevel ? 1 : 0);
}

TEST_P(PlayerPresets, FinishedTheStoryInOrderAndHoldTheContractsThatFollow) {
    std::set<EStoryContract> finished;
    for (const EStoryContract id : state->StoryContracts->CompletedContracts) {
        const EStoryContract before = Story(id).DependsOnContract;
        EXPECT_TRUE(before == EStoryContract::None || finished.contains(before)) << EnumName(id);
        EXPECT_TRUE(finished.insert(id).second) << "once: " << EnumName(id);
        EXPECT_LE(Story(id).OpenLevel, level) << EnumName(id);
    }
    EXPECT_EQ(state->Contracts->CompletedContractsCount, static_cast<int>(finished.size()));
    ASSERT_FALSE(state->Contracts->Contracts.empty()) << "the story goes on";
    std::set<std::string> ids;
    std::set<EContractPosition> positions, sidePositions;
    for (const CContractItemDto& contract : state->Contracts->Contracts) {
        EXPECT_TRUE(ids.insert(contract.Id).second) << "ids are unique";
        // One contract to a place, whatever its kind, so that each has a tag of its own on the map.
        EXPECT_TRUE(positions.insert(contract.ContractPosition).second) << EnumName(contract.ContractPosition);
        if (contract.Type != EContractType::Story) {
            sidePositions.insert(contract.ContractPosition);
            EXPECT_LE(contract.Region, state->Progress->HighestUnlockedRegion) << contract.Id;
            // Only a league preset holds a side contract delivered, to collect.
            if (GetParam().league != ELeaguePreset::RankUp)
                EXPECT_GT(contract.RemainingMaterialAmount, 0) << contract.Id;
            continue;
        }
        const EStoryContract id = contract.ContractStoryContext.Story;
        EXPECT_FALSE(finished.contains(id)) << EnumName(id);
        const EStoryContract before = Story(id).DependsOnContract;
        EXPECT_TRUE(before == EStoryContract::None || finished.contains(before)) << EnumName(id);
        EXPECT_LE(Story(id).Region, state->Progress->HighestUnlockedRegion) << EnumName(id);
    }
    EXPECT_EQ(sidePositions.empty(), level < CConfigStaticContracts::UnlockLevelCasualContracts);
    if (level > 1) {
        EXPECT_FALSE(finished.empty());
        EXPECT_GT(state->Currencies->at(1).Value, 0) << "the levels paid";
    }
}

TEST_P(PlayerPresets, BuiltNoMoreThanTheLevelAllowsOnFreeGroundOffTheRoads) {
    const CPlayerDataCityDto& city = *state->City;
    CCityGround ground(*state->OwnedLandForSale, ReadRoads(city.RoadsString));
    ground.Occupy(CNewPlayer::TutorialRoadFrom,
                  CNewPlayer::TutorialRoadTo - CNewPlayer::TutorialRoadFrom + SInt2{1, 1});
    ground.Occupy(CNewPlayer::TutorialPlot, {1, 1});
    std::map<ECityBuildingId, int> counts;
    std::set<int> ids;
    for (const CPlayerDataBuildingDto& building : city.Buildings) {
        const CConfigStaticCityBuildingItem& kind =
            *CConfigStatic::CityBuildings().GetBuilding(building.CityBuildingId);
        ++counts[kind.Id];
        EXPECT_TRUE(ids.insert(building.BuildingId).second) << "ids are unique";
        if (building.IsInStash) {
            EXPECT_EQ(building.Position2D, SInt2{});
            EXPECT_TRUE(kind.CanBeInStash);
            continue;
        }
        if (kind.Type == ECityBuildingType::Vehicle)
            continue;
        EXPECT_TRUE(ground.IsFree(building.Position2D, kind.Size))
            << EnumName(kind.Id) << building.Position2D.ToString();
        EXPECT_TRUE(building.IsConnectedToHighway) << EnumName(kind.Id) << building.Position2D.ToString();
        EXPECT_EQ(building.IsConnectedToHighway, ground.IsConnectedToHighway(building.Position2D, kind.Size));
        EXPECT_GE(building.Level, CNewPlayer::FirstLevel) << EnumName(kind.Id);
        EXPECT_LE(building.Level, kind.MaxLevel()) << EnumName(kind.Id);
        ground.Occupy(building.Position2D, kind.Size);
    }
    EXPECT_EQ(std::ranges::count(city.Buildings, true, &CPlayerDataBuildingDto::IsInStash),
              GetParam().buildingsToBuy ? 1 : 0)
        << "every building stands in the city, but the park that a preset puts in the stash";
    for (const auto& [id, count] : counts)
        EXPECT_LE(count, std::max(1, CConfigStatic::CityBuildingsLevel().GetBuildingCountOnLevel(id, level)))
            << EnumName(id);
    // A player before the city tutorial has only a new player's city, and one left all the homes to build has
    // built none of them.
    if (level >= CConfigStaticCityBuildings::BuildingsMenuUnlockLevel &&
        GetParam().cityBuildingTutorial == ETutorialStateCityBuilding::Done && !GetParam().homesToBuild)
        EXPECT_GT(city.Buildings.size(), std::size(CNewPlayer::StartingBuildings) + 4) << "the level built something";
}

/// The plots were bought one by one where the city offered them, and every road the city has leads to the highway
/// over open ground.
TEST_P(PlayerPresets, BoughtPlotsInTurnAndLaidOnlyRoadsThatReachTheHighway) {
    const std::vector<ELandForSale>& owned = *state->OwnedLandForSale;
    EXPECT_LE(static_cast<int>(owned.size()), CConfigStatic::LandForSale().LandPricesCount());
    for (size_t i = 0; i < owned.size(); ++i) {
        EXPECT_TRUE(CLandForSaleRules::IsForSale(owned[i], std::span(owned).first(i))) << EnumName(owned[i]);
        EXPECT_EQ(std::ranges::count(owned, owned[i]), 1) << EnumName(owned[i]);
    }
    const std::vector<SInt2> roads = ReadRoads(state->City->RoadsString);
    const CCityGround ground(owned, roads);
    for (const SInt2 road : roads) {
        EXPECT_TRUE(ground.IsOpen(road)) << road.ToString();
        EXPECT_TRUE(ground.ReachesHighway(road)) << road.ToString();
        EXPECT_EQ(std::ranges::count(roads, road), 1) << road.ToString();
    }
    if (level >= 100)
        EXPECT_FALSE(owned.empty()) << "a large city needs more than the starting ground";
}

/// The named preset, stored as the one player of a server.
Testing::CStoredPlayer StoredPreset(std::string_view name) {
    return Testing::CStoredPlayer(now, [name](CTransportUserInfoDto& state) {
        const auto profile = state.Profile;
        state = *CPlayerPresets::Make(name, player, 0, now);
        state.Profile = profile;
    });
}

/// Each region's ready preset claims the one level that opens its region, and the claim holds the region's first story
/// contract, which waits for no other, at its first task.
TEST(PlayerPresets, RegionReadyClaimsTheOneLevelThatOpensItsRegionAndItsFirstStoryContract) {
    const std::pair<std::string_view, EStoryContract> cases[] = {
        {"region2-ready", EStoryContract::Region2_CrudeOilField},
        {"region3-ready", EStoryContract::Region3_LimestoneQuarry},
        {"region4-ready", EStoryContract::Region4_BauxiteQuarry},
        {"region5-ready", EStoryContract::Region5_QuartzQuarry},
        {"region6-ready", EStoryContract::Region6_Bridge},
    };
    for (const auto& [name, first] : cases) {
        SCOPED_TRACE(name);
        Testing::CStoredPlayer store = StoredPreset(name);
        const ERegion region = Story(first).Region;
        const int opening = CConfigStatic::Regions().GetRegion(region).RequiredPlayerLevel;
        EXPECT_EQ(store.State()->Progress->LastSeenLevel, opening - 1);
        EXPECT_EQ(store.State()->Progress->Xp, 0);
        EXPECT_EQ(store.State()->Progress->HighestUnlockedRegion, CConfigStatic::Regions().GetPreviousRegion(region));
        const auto holds = [&](const CTransportUserInfoDto& state) {
            return std::ranges::any_of(state.Contracts->Contracts, [&](const CContractItemDto& contract) {
                return contract.Type == EContractType::Story && contract.ContractStoryContext.Story == first;
            });
        };
        EXPECT_FALSE(holds(*store.State())) << "the region's story waits for its level";

        const CHitClaimLevelResponse claimed = store.Send(CHitClaimLevelRequest{});
        ASSERT_EQ(claimed.Error, EErrorState::Ok);
        EXPECT_EQ(claimed.PlayerProgress.LastSeenLevel, opening);
        EXPECT_EQ(claimed.PlayerProgress.HighestUnlockedRegion, region);
        EXPECT_TRUE(holds(*store.State()));
        EXPECT_TRUE(std::ranges::any_of(claimed.NewContracts.Collection, [&](const CContractItemDto& contract) {
            return contract.ContractStoryContext.Story == first &&
                   contract.ContractStoryContext.ActualTask == Story(first).GetFirstTask();
        })) << "the claim hands the game the region's first story contract";
        EXPECT_NE(store.Send(CHitClaimLevelRequest{}).Error, EErrorState::Ok) << "one level to claim, and only one";
    }
}

TEST(PlayerPresets, Level4ReadyClaimsTheFourthLevelWithItsScrewsAndStandsBeforeTheUpgradeTutorial) {
    Testing::CStoredPlayer store = StoredPreset("level4-ready");
    const auto stored = store.State();
    const CTransportUserInfoDto& before = *stored;
    EXPECT_EQ(before.Progress->LastSeenLevel, 3);
    EXPECT_EQ(before.Progress->Level, 4);
    EXPECT_EQ(before.Progress->TutorialStates.TutorialStateStateVehicle, ETutorialStateVehicleUpgrade::None);
    const auto& finished = before.StoryContracts->CompletedContracts;
    EXPECT_NE(std::ranges::find(finished, EStoryContract::Region1_BuildBridgeRight), finished.end())
        << "the upgrade tutorial asks for the right bridge";
    for (const CContractItemDto& open : before.Contracts->Contracts)
        if (open.Type == EContractType::Story)
            EXPECT_EQ(Story(open.ContractStoryContext.Story).OpenLevel, 4)
                << "what the fourth level opens: " << EnumName(open.ContractStoryContext.Story);
    const CConfigStaticLevelReward& reward = CConfigStatic::Profile().GetLevelReward(4);
    ASSERT_FALSE(reward.Screws.empty()) << "the level-up menu shows its screws as cards";
    std::vector<int> held;
    for (const SCurrency& screw : reward.Screws)
        held.push_back(Balance(before, screw.Id));

    const CHitClaimLevelResponse claimed = store.Send(CHitClaimLevelRequest{});
    ASSERT_EQ(claimed.Error, EErrorState::Ok);
    EXPECT_EQ(claimed.PlayerProgress.LastSeenLevel, 4);
    for (size_t i = 0; i < reward.Screws.size(); ++i)
        EXPECT_EQ(Balance(*store.State(), reward.Screws[i].Id), held[i] + reward.Screws[i].Value)
            << EnumName(reward.Screws[i].Id);
    EXPECT_NE(store.Send(CHitClaimLevelRequest{}).Error, EErrorState::Ok) << "one level to claim";

    // It owns the fleet that a real player owns then: the starting vehicles and the first crate's, nothing bought.
    std::vector<EVehicleId> fleet = CNewPlayer::StartingVehicles();
    fleet.push_back(CConfigStaticGame::FirstCrateReward);
    const auto after = store.State();
    std::vector<EVehicleId> owned;
    for (const CVehicleItemDto& vehicle : after->Vehicles->Vehicles)
        owned.push_back(vehicle.Id);
    EXPECT_THAT(owned, testing::UnorderedElementsAreArray(fleet));
    // The claimed screws pay three upgrades of the card that the vehicles menu shows first, the one that the upgrade
    // tutorial inspects, and no fourth: the tutorial ends as its counter reaches nought.
    const CVehicleItemDto* first = nullptr;
    const CConfigStaticVehicleItem* firstItem = nullptr;
    for (const CVehicleItemDto& vehicle : after->Vehicles->Vehicles) {
        const CConfigStaticVehicleItem* item = CConfigStatic::Vehicles().GetVehicle(vehicle.Id);
        if (!first || CVehicleRules::CompareMenuOrder(item->Rarity, item->Type, item->VehicleId, firstItem->Rarity,
                                                      firstItem->Type, firstItem->VehicleId) < 0) {
            first = &vehicle;
            firstItem = item;
        }
    }
    ASSERT_NE(first, nullptr);
    const EVehicleId card = first->Id;
    const int capacity = first->CurrentCapacity;
    for (int step = 1; step <= 3; ++step)
        ASSERT_EQ(store.Send(CHitVehicleUpgradeRequest{.Records = {{.VehicleId = card, .UpgradeCounts = 1}}}).Error,
                  EErrorState::Ok)
            << EnumName(card) << " upgrade " << step;
    EXPECT_NE(store.Send(CHitVehicleUpgradeRequest{.Records = {{.VehicleId = card, .UpgradeCounts = 1}}}).Error,
              EErrorState::Ok)
        << "a fourth upgrade of " << EnumName(card);
    const auto upgraded = store.State();
    for (const CVehicleItemDto& vehicle : upgraded->Vehicles->Vehicles)
        if (vehicle.Id == card)
            EXPECT_EQ(vehicle.CurrentCapacity, capacity + 3);
}

TEST(PlayerPresets, HyperloopReadyClaimsTheLevelThatBringsTheHyperloopsFirstTwoTasks) {
    Testing::CStoredPlayer store = StoredPreset("hyperloop-ready");
    EXPECT_EQ(store.State()->Progress->LastSeenLevel, CConfigStaticHyperloop::MinHyperloopLevel - 1);
    const CHitClaimLevelResponse claimed = store.Send(CHitClaimLevelRequest{});
    ASSERT_EQ(claimed.Error, EErrorState::Ok);
    EXPECT_EQ(claimed.PlayerProgress.LastSeenLevel, CConfigStaticHyperloop::MinHyperloopLevel);
    ASSERT_NE(claimed.Hyperloop, nullptr);
    EXPECT_EQ(claimed.Hyperloop->CurrentRequirement.TaskOrder, 1);
    EXPECT_EQ(claimed.Hyperloop->NextRequirement.TaskOrder, 2);
    EXPECT_FALSE(claimed.Hyperloop->CurrentRequirement.Materials.empty());
    EXPECT_EQ(claimed.Hyperloop->ExpirationTime, 0) << "the first train is called from the city";
}

TEST(PlayerPresets, TheHyperloopPresetsHaveATrainInTheCityThatTheirLoadDispatchesOrNot) {
    for (const std::string_view name : {"hyperloop-loaded", "hyperloop-short"}) {
        SCOPED_TRACE(name);
        Testing::CStoredPlayer store = StoredPreset(name);
        const CHyperloopDto before = *store.State()->Hyperloop;
        EXPECT_GT(before.ExpirationTime, now);
        EXPECT_EQ(before.NextAvailableTime, before.ExpirationTime + CConfigStaticHyperloop::HyperloopCooldownInSecs);
        // The gold that calls the next train at once, once this one has gone.
        EXPECT_GE(Balance(*store.State(), ECurrency::HardCurrency),
                  CConfigStaticHyperloop::GetSpeedupPrice(before.NextAvailableTime - now));

        CHitClaimHyperloopRequest dispatch;
        dispatch.ClientTime = now;
        const bool loaded = name == "hyperloop-loaded";
        EXPECT_EQ(store.Send(dispatch).Error == EErrorState::Ok, loaded);
        if (loaded) {
            EXPECT_EQ(store.State()->Hyperloop->CompletedTaskCount, before.CompletedTaskCount + 1);
            continue;
        }
        dispatch.SkipHyperloop = true;
        ASSERT_EQ(store.Send(dispatch).Error, EErrorState::Ok) << "an empty train may always leave";
        EXPECT_EQ(store.State()->Hyperloop->CompletedTaskCount, before.CompletedTaskCount);
        EXPECT_EQ(store.State()->Hyperloop->ExpirationTime, 0);
    }
}

TEST(PlayerPresets, CrudeOilReadyCollectsTheContractThatOpensTheOilField) {
    Testing::CStoredPlayer store = StoredPreset("crude-oil-ready");
    const EStoryContract story = EStoryContract::Region2_CrudeOilField;
    const auto stored = store.State();
    const auto& held = stored->Contracts->Contracts;
    const auto contract = std::ranges::find_if(held, [&](const CContractItemDto& contract) {
        return contract.Type == EContractType::Story && contract.ContractStoryContext.Story == story;
    });
    ASSERT_NE(contract, held.end());
    EXPECT_EQ(contract->ContractStoryContext.ActualTask, Story(story).GetLastTask());
    EXPECT_EQ(contract->RemainingMaterialAmount, 0);
    ASSERT_TRUE(Story(story).FinalReward);
    EXPECT_NE(Story(story).FinalReward->WorldBuilding, EWorldBuildingId::None) << "its reward is a new material";

    const CHitCollectContractResponse collected = store.Send(CHitCollectContractRequest{.ContractId = contract->Id});
    ASSERT_EQ(collected.Error, EErrorState::Ok);
    EXPECT_THAT(store.State()->StoryContracts->CompletedContracts, testing::Contains(story));
}

TEST(PlayerPresets, ShoppingCenterReadyCollectsTheContractAfterWhichTheGameAsksToSaveTheProgress) {
    Testing::CStoredPlayer store = StoredPreset("shopping-center-ready");
    const EStoryContract story = EStoryContract::Region2_ShoppingCenter;
    ASSERT_TRUE(CConfigStatic::MenuTriggers().IsReadyToTrigger(story, EMenuTriggers::SaveProgress));
    const auto stored = store.State();
    const auto& held = stored->Contracts->Contracts;
    const auto contract = std::ranges::find_if(held, [&](const CContractItemDto& contract) {
        return contract.Type == EContractType::Story && contract.ContractStoryContext.Story == story;
    });
    ASSERT_NE(contract, held.end());
    EXPECT_EQ(contract->RemainingMaterialAmount, 0);
    ASSERT_EQ(store.Send(CHitCollectContractRequest{.ContractId = contract->Id}).Error, EErrorState::Ok);
    EXPECT_THAT(store.State()->StoryContracts->CompletedContracts, testing::Contains(story));
    EXPECT_FALSE(store.State()->Profile->SaveProgressDone);
}

TEST(PlayerPresets, NewHorizonsReadyClaimsTheGoalThatOpensTheSecondRegionAndTheNextOneFollows) {
    Testing::CStoredPlayer store = StoredPreset("new-horizons-ready");
    constexpr EStoryProgressionTaskId goal = EStoryProgressionTaskId::Region1_100;
    EXPECT_EQ(store.State()->StoryProgression->HighestCompletedStoryProgressionTaskId,
              EStoryProgressionTaskId::Region1_10)
        << "the goal before it";
    const auto claim = [&store] {
        return store.Send(CHitClaimStoryProgressionTaskRequest{.TaskId = goal, .Region = ERegion::Region2});
    };
    const CHitClaimStoryProgressionTaskResponse claimed = claim();
    ASSERT_EQ(claimed.Error, EErrorState::Ok);
    EXPECT_EQ(claimed.HighestCompletedStoryProgressionTaskId, goal);
    ASSERT_NE(claimed.QueuedRewards, nullptr);
    EXPECT_NE(claimed.QueuedRewards->QueuedReward, nullptr) << "its crate";
    EXPECT_NE(claim().Error, EErrorState::Ok) << "claimed once only";
}

TEST(PlayerPresets, ZizudReadyCollectsTheContractWhoseRewardIsAVehicleThroughTheQueue) {
    Testing::CStoredPlayer store = StoredPreset("zizud-ready");
    const EStoryContract story = EStoryContract::Region1_GiftFromZizud;
    const auto stored = store.State();
    const auto& held = stored->Contracts->Contracts;
    const auto contract = std::ranges::find_if(held, [&](const CContractItemDto& contract) {
        return contract.Type == EContractType::Story && contract.ContractStoryContext.Story == story;
    });
    ASSERT_NE(contract, held.end());
    EXPECT_EQ(contract->RemainingMaterialAmount, 0);
    const EVehicleId vehicle = Story(story).FinalReward->VehicleId;
    ASSERT_NE(vehicle, EVehicleId::None);
    EXPECT_THAT(store.State()->Vehicles->Vehicles,
                testing::Not(testing::Contains(testing::Field(&CVehicleItemDto::Id, vehicle))));

    const CHitCollectContractResponse collected = store.Send(CHitCollectContractRequest{.ContractId = contract->Id});
    ASSERT_EQ(collected.Error, EErrorState::Ok);
    ASSERT_TRUE(collected.QueuedRewards && collected.QueuedRewards->QueuedReward);
    EXPECT_EQ(collected.QueuedRewards->QueuedReward->Vehicle, vehicle) << "shown before it is owned";
}

TEST(PlayerPresets, TheCratePresetsHoldTheKeysAndTheBoxesThatTheirNamesSay) {
    const auto price = [](EProductId product) {
        return CConfigStatic::StoreSortiment().GetProduct<CProductInternalStore>(product)->price;
    };
    const auto keys = CPlayerPresets::Make("crate-keys", player, 0, now);
    EXPECT_EQ(Balance(*keys, ECurrency::SoftKey), price(EProductId::VehicleBoxKeys).Value);
    EXPECT_EQ(Balance(*keys, ECurrency::HardKey), price(EProductId::SpecialItemBoxKeys).Value);
    EXPECT_EQ(Balance(*keys, ECurrency::HardCurrency), price(EProductId::AdvancedScrewBox).Value);
    EXPECT_EQ(keys->StoreSortiment->ScrewBox->State, EScrewBoxState::Free) << "the free screw box too";

    // Whatever its vehicle box draws, the player owns it already.
    const auto duplicate = CPlayerPresets::Make("crate-duplicate", player, 0, now);
    EXPECT_EQ(Balance(*duplicate, ECurrency::SoftKey), price(EProductId::VehicleBoxKeys).Value);
    const SCrateWheel box = CCrateWheel::Build(ERewardId::VehicleBox, duplicate->Progress->HighestUnlockedRegion);
    ASSERT_GE(box.Items.size(), 12u);
    for (const SCrateWheelItem& item : box.Items)
        EXPECT_THAT(duplicate->Vehicles->Vehicles,
                    testing::Contains(testing::Field(&CVehicleItemDto::Id, item.Vehicle)))
            << EnumName(item.Vehicle);

    const auto few = CPlayerPresets::Make("crate-few-keys", player, 0, now);
    EXPECT_LT(Balance(*few, ECurrency::SoftKey), price(EProductId::VehicleBoxKeys).Value);
    EXPECT_GT(Balance(*few, ECurrency::SoftKey), 0);
    EXPECT_LT(Balance(*few, ECurrency::HardCurrency), price(EProductId::VehicleBoxHard).Value);

    const auto event = CConfigStatic::Rewards().GetLiveEventVehicles(ELiveEvent::Halloween);
    for (const auto& [name, shards] : {std::pair{"holiday-box-0", 0}, {"holiday-box-2", 2}, {"holiday-box-3", 3}}) {
        Testing::CStoredPlayer store = StoredPreset(name);
        const auto state = store.State();
        for (const EVehicleId vehicle : event) {
            EXPECT_THAT(state->Vehicles->Vehicles,
                        testing::Not(testing::Contains(testing::Field(&CVehicleItemDto::Id, vehicle))))
                << name;
            const auto& held = state->Vehicles->VehicleShards;
            const auto shard = std::ranges::find(held, vehicle, &CVehicleShardDataDto::VehicleId);
            EXPECT_EQ(shard == held.end() ? 0 : shard->ShardsCount, shards) << name;
        }
        ASSERT_EQ(state->QueuedReward->DynamicRewardsInQueue.size(), 1u) << name;
        const CPlayerQueuedRewardDynamicDto box = state->QueuedReward->DynamicRewardsInQueue[0];
        EXPECT_EQ(box.SourceReward, ERewardId::HalloweenBox);

        // Opened for the region chosen, it gives a shard of one of the event's vehicles, the last one with three.
        const CHitClaimDynamicRewardResponse opened =
            store.Send(CHitClaimDynamicRewardRequest{.RewardGuid = box.Guid, .Region = ERegion::Region2});
        ASSERT_EQ(opened.Error, EErrorState::Ok) << name;
        const CPlayerQueuedRewardDto reward = *opened.QueuedRewards->QueuedReward;
        EXPECT_THAT(event, testing::Contains(reward.Vehicle)) << name;
        ASSERT_EQ(store.Send(CRewardSeenRequest{.RewardGuid = reward.Guid}).Error, EErrorState::Ok) << name;
        const auto after = store.State();
        const bool owned = std::ranges::count(after->Vehicles->Vehicles, reward.Vehicle, &CVehicleItemDto::Id) > 0;
        EXPECT_EQ(owned, shards == 3) << name;
    }
}

/// A preset past the level at which a padlock opens (a box of the shop's vehicles tab, a tab of the shop or of the
/// warehouse) has seen it spring open, as a player who played there would have; one at that level has not yet, so that
/// its first visit shows it.
TEST(PlayerPresets, PastAPadlocksLevelItHasBeenSeenOpen) {
    const auto seen = [](const CTransportUserInfoDto& state) {
        std::set<ECustomPlayerData> flags;
        for (const CCustomPlayerDataDto& entry : state.CustomPlayerData.value_or(std::vector<CCustomPlayerDataDto>{}))
            if (entry.Value.BoolValue)
                flags.insert(entry.Id);
        return flags;
    };
    using enum ECustomPlayerData;
    // The daily deals' tab opens at 5, the best offers' at 6, the screw box at 5, the advanced vehicle box at 8, the
    // special-item box and the warehouse's special items at 18, its evolution items at 68.
    EXPECT_THAT(seen(*CPlayerPresets::Make("level5", player, 0, now)), testing::IsEmpty());
    EXPECT_THAT(seen(*CPlayerPresets::Make("level6", player, 0, now)),
                testing::UnorderedElementsAre(ScrewBoxUnlockSeen, DailyDealsUnlockSeen));
    EXPECT_THAT(seen(*CPlayerPresets::Make("level12", player, 0, now)),
                testing::UnorderedElementsAre(ScrewBoxUnlockSeen, DailyDealsUnlockSeen, SpecialOffersUnlockSeen,
                                              AdvancedVehicleBoxUnlockSeen));
    EXPECT_THAT(seen(*CPlayerPresets::Make("level30", player, 0, now)),
                testing::UnorderedElementsAre(ScrewBoxUnlockSeen, DailyDealsUnlockSeen, SpecialOffersUnlockSeen,
                                              AdvancedVehicleBoxUnlockSeen, SpecialItemsBoxUnlockSeen,
                                              WarehouseSpecialItemsUnlockSeen));
    EXPECT_THAT(seen(*CPlayerPresets::Make("level100", player, 0, now)),
                testing::UnorderedElementsAre(ScrewBoxUnlockSeen, DailyDealsUnlockSeen, SpecialOffersUnlockSeen,
                                              AdvancedVehicleBoxUnlockSeen, SpecialItemsBoxUnlockSeen,
                                              WarehouseSpecialItemsUnlockSeen, WarehouseEvolutionItemsUnlockSeen));
}

/// The forge of this player holds two finished tickets beside one in production, as the client shows them: both
/// are collected in one merged request by the client's ticket ids, and the third is sped up for its price.
TEST(PlayerPresets, FactoryAtWorkCollectsBothFinishedTicketsInOneRequestAndSpeedsUpTheThird) {
    Testing::CStoredPlayer store = StoredPreset("factory-at-work");
    constexpr EFactoryBuildingId forge = EFactoryBuildingId::ForgeFactory;
    const auto factory = [&store, forge] {
        const auto state = store.State();
        return *std::ranges::find(*state->Factories, forge, &CFactoryItemDto::Factory);
    };
    const auto stock = [&store](EMaterialId id) {
        const auto state = store.State();
        const auto material = std::ranges::find(*state->Materials, id, &CMaterialItemDto::Id);
        return material == state->Materials->end() ? 0 : material->Amount;
    };
    const CFactoryItemDto before = factory();
    ASSERT_EQ(before.QueueSlots, 2);
    ASSERT_EQ(before.MaterialsInFinalState.size(), 2u);
    ASSERT_EQ(before.MaterialsInQueue.size(), 1u);
    ASSERT_GT(before.CompletionTime, now);
    const int amount = CConfigStatic::Factories().GetFactory(forge)->GetFactoryMaterial(EMaterialId::Fasteners)->Amount;
    const int fasteners = stock(EMaterialId::Fasteners);

    CHitFactoryCollectRequest collect;
    for (const CFactoryMaterialDto& finished : before.MaterialsInFinalState)
        collect.CollectMaterialRecords.push_back({forge, finished.MaterialGuid, now});
    ASSERT_EQ(store.Send(collect).Error, EErrorState::Ok);
    EXPECT_TRUE(factory().MaterialsInFinalState.empty());
    EXPECT_EQ(stock(EMaterialId::Fasteners), fasteners + 2 * amount);
    EXPECT_EQ(factory().CompletionTime, before.CompletionTime) << "the one in production goes on";

    store.Edit([](CTransportUserInfoDto& state) { SetBalance(state, ECurrency::HardCurrency, 50); });
    const int price = CConfigStaticFactories::SpeedupPrice(before.CompletionTime - now);
    CHitFactorySpeedupRequest speedUp;
    speedUp.FactorySpeedupRecords = {
        {.Factory = forge, .SpeedupClickTime = now, .MaterialGuid = before.MaterialsInQueue.front().MaterialGuid}};
    ASSERT_EQ(store.Send(speedUp).Error, EErrorState::Ok);
    EXPECT_EQ(Balance(*store.State(), ECurrency::HardCurrency), 50 - price);
    ASSERT_EQ(factory().MaterialsInFinalState.size(), 1u);
    EXPECT_EQ(factory().MaterialsInFinalState.front().MaterialGuid, before.MaterialsInQueue.front().MaterialGuid);
    EXPECT_NE(store.Send(speedUp).Error, EErrorState::Ok) << "it is no longer in production";
}

TEST(PlayerPresets, EvolutionReadyPaysForOneStarAndEvolutionShortForNone) {
    const auto stars = [](Testing::CStoredPlayer& store, int count) {
        const auto state = store.State();
        const auto vehicle = std::ranges::find(state->Vehicles->Vehicles, count, &CVehicleItemDto::StarsCount);
        return vehicle == state->Vehicles->Vehicles.end() ? EVehicleId::None : vehicle->Id;
    };
    Testing::CStoredPlayer ready = StoredPreset("evolution-ready");
    const EVehicleId evolving = stars(ready, 2);
    const EVehicleId evolved = stars(ready, 5);
    ASSERT_NE(evolving, EVehicleId::None);
    ASSERT_NE(evolved, EVehicleId::None);
    EXPECT_GE(ready.State()->Progress->Level, CConfigStaticVehicleEvolution::MinEvolutionLevel);
    EXPECT_NE(ready.Send(CHitEvolveVehicleRequest{.VehicleId = evolved}).Error, EErrorState::Ok) << "no sixth star";
    ASSERT_EQ(ready.Send(CHitEvolveVehicleRequest{.VehicleId = evolving}).Error, EErrorState::Ok);
    EXPECT_EQ(stars(ready, 3), evolving);
    EXPECT_EQ(Balance(*ready.State(), ECurrency::SoftCurrency), 0) << "exactly the third star's coins";
    EXPECT_NE(ready.Send(CHitEvolveVehicleRequest{.VehicleId = evolving}).Error, EErrorState::Ok)
        << "nothing is left for the fourth";

    Testing::CStoredPlayer shortOfCoins = StoredPreset("evolution-short");
    const std::string before = shortOfCoins.Stored();
    EXPECT_NE(shortOfCoins.Send(CHitEvolveVehicleRequest{.VehicleId = stars(shortOfCoins, 2)}).Error, EErrorState::Ok);
    EXPECT_EQ(shortOfCoins.Stored(), before) << "a refusal takes nothing";
}

/// Every factory of this player shows two finished tickets and can start its first recipe twice from a warehouse that
/// holds no more than it may.
TEST(PlayerPresets, FactoriesStockedStartTheirFirstRecipeTwiceInEveryFactory) {
    Testing::CStoredPlayer store = StoredPreset("factories-stocked");
    const std::vector<CFactoryItemDto> factories = *store.State()->Factories;
    const std::shared_ptr<CTransportUserInfoDto> made = CPlayerPresets::Make("factories-stocked", player, 0, now);
    EXPECT_LE(CWarehouse::Total(*made), CWarehouse::Capacity(*made));
    ASSERT_EQ(factories.size(), CConfigStatic::Factories().GetAllFactories().size()) << "every factory is open";
    int ticket = 0;
    for (const CFactoryItemDto& factory : factories) {
        SCOPED_TRACE(EnumName(factory.Factory));
        const EMaterialId first =
            CConfigStatic::Factories().GetFactory(factory.Factory)->GetAllFactoryMaterials()[0]->Id;
        EXPECT_EQ(factory.MaterialsInFinalState.size(), 2u);
        EXPECT_TRUE(factory.MaterialsInQueue.empty());
        const auto make = [&] {
            CHitFactoryMakeMaterialRequest request;
            request.MakeMaterialRecords = {{factory.Factory, first, fmt::format("c0ffee{:02}", ++ticket), now}};
            return store.Send(request).Error;
        };
        EXPECT_EQ(make(), EErrorState::Ok);
        EXPECT_EQ(make(), EErrorState::Ok);
    }
}

/// What this build lets a player do towards a story goal: the contracts, the shop's dispatchers, the coins that they
/// earn, the regions that the levels open and the waste dumps on the map. Vehicle boxes, the city, vehicle upgrades,
/// challenges and factories are still to come.
bool CanBeMetYet(EStoryProgressionRequirement requirement) {
    using enum EStoryProgressionRequirement;
    constexpr EStoryProgressionRequirement meetable[] = {
        BuyDispatcher,       CompleteCasualContract, CompleteCasualContractInSpecificRegion,
        CompleteVipContract, DiscardContract,        GainSilverCoins,
        OpenRegion,          BuyBaseEconomyBuilding, ClearWasteDumps,
    };
    return std::ranges::find(meetable, requirement) != std::end(meetable);
}

/// Every player stands at a goal that it can meet: one open at its level (a new player's opens as it plays on), of a
/// region that it has reached, asking for what the game has, and either met already or with no progress yet, every
/// goal before it claimed. A dispatcher whom a goal asks for comes with that goal's claim, not before.
// A workshop on the ground, as its tab needs one, three of the panel's first item and the coins that merging them
// takes.
TEST(PlayerPresets, WorkshopReadyHasAPlacedWorkshopAndWhatOneMergeTakes) {
    const std::shared_ptr<CTransportUserInfoDto> state = CPlayerPresets::Make("workshop-ready", player, 0, now);
    ASSERT_NE(state, nullptr);
    const auto workshops = std::ranges::count_if(state->City->Buildings, [](const CPlayerDataBuildingDto& building) {
        return building.CityBuildingId == ECityBuildingId::Workshop && !building.IsInStash;
    });
    EXPECT_EQ(workshops, 1);
    const auto engines = std::ranges::find(*state->Materials, EMaterialId::PlaneEngine1, &CMaterialItemDto::Id);
    ASSERT_NE(engines, state->Materials->end());
    EXPECT_EQ(engines->Amount, CConfigStaticMerging::ItemsRequiredToMerge);
    EXPECT_GE(Balance(*state, ECurrency::SoftCurrency), CConfigStatic::Merging().GetRequiredSoftCurrency(1));
}

/// The big city's economy and support buildings stand at many levels, none above what its player's level allows.
TEST(PlayerPresets, Level350sBuildingsStandAtLevelsOfTheirOwn) {
    const std::shared_ptr<CTransportUserInfoDto> state = CPlayerPresets::Make("level350", player, 0, now);
    ASSERT_NE(state, nullptr);
    std::set<int> levels;
    for (const CPlayerDataBuildingDto& building : state->City->Buildings)
        if (const ECityBuildingType type = CConfigStatic::CityBuildings().GetBuilding(building.CityBuildingId)->Type;
            type == ECityBuildingType::Economy || type == ECityBuildingType::Support)
            levels.insert(building.Level);
    EXPECT_GE(levels.size(), 4u);
    EXPECT_TRUE(levels.contains(CNewPlayer::FirstLevel));
}

/// Level 30's city has one upgrade under way and one finished: the server lets the finished one be claimed, and the
/// other only once its time has come.
TEST(PlayerPresets, Level30HasOneUpgradeUnderWayAndOneToClaim) {
    Testing::CStoredPlayer store = StoredPreset("level30");
    const std::vector<CPlayerDataBuildingDto> buildings = store.State()->City->Buildings;
    std::vector<CPlayerDataBuildingDto> running;
    std::vector<CPlayerDataBuildingDto> finished;
    for (const CPlayerDataBuildingDto& building : buildings)
        if (building.UpgradeCompleteTime > store.now)
            running.push_back(building);
        else if (building.UpgradeCompleteTime >= 0)
            finished.push_back(building);
    ASSERT_EQ(running.size(), 1u);
    ASSERT_EQ(finished.size(), 1u);

    CHitClaimBuildingUpgradeRequest early;
    early.BuildingGuid = running.front().BuildingId;
    EXPECT_NE(store.Send(early).Error, EErrorState::Ok) << "not finished yet";

    CHitClaimBuildingUpgradeRequest claim;
    claim.BuildingGuid = finished.front().BuildingId;
    ASSERT_EQ(store.Send(claim).Error, EErrorState::Ok);
    const std::shared_ptr<CTransportUserInfoDto> stored = store.State();
    const std::vector<CPlayerDataBuildingDto>& after = stored->City->Buildings;
    const auto claimed = std::ranges::find(after, claim.BuildingGuid, &CPlayerDataBuildingDto::BuildingId);
    ASSERT_NE(claimed, after.end());
    EXPECT_EQ(claimed->Level, finished.front().Level + 1);
    EXPECT_LT(claimed->UpgradeCompleteTime, 0);
}

/// The postal packages that a tap of the game collects: at level 30, with a full warehouse too, the economy buildings
/// are enough for a claim of the area and hold nothing yet; six hours on several hold mail, which the server takes.
TEST(PlayerPresets, Level30sEconomyBuildingsHoldPostalPackagesSixHoursOn) {
    for (const std::string_view name : {"level30", "warehouse-full"}) {
        SCOPED_TRACE(name);
        Testing::CStoredPlayer store = StoredPreset(name);
        std::vector<CPlayerDataBuildingDto> economy;
        const std::shared_ptr<CTransportUserInfoDto> stored = store.State();
        for (const CPlayerDataBuildingDto& building : stored->City->Buildings)
            if (!building.IsInStash && CCityBuildingRules::Type(building) == ECityBuildingType::Economy)
                economy.push_back(building);
        ASSERT_GE(economy.size(), 10u) << "enough for a claim of the area";
        for (const CPlayerDataBuildingDto& building : economy)
            EXPECT_EQ(CCityBuildingRules::CollectablePackages(building, store.now), 0);

        store.now += CConfigStaticCityBuildings::PackageWaitingDuration;
        CHitClaimPostalPackagesRequest claim;
        int mail = 0;
        for (const CPlayerDataBuildingDto& building : economy)
            if (const int held = CCityBuildingRules::CollectablePackages(building, store.now); held > 0) {
                claim.Records.push_back(
                    {.PackageCount = held, .BuildingUid = building.BuildingId, .ClientTime = store.now});
                mail += held;
            }
        ASSERT_GE(claim.Records.size(), 2u);
        if (name != "level30")
            continue;  // the game itself refuses a claim into the full warehouse
        const auto stock = [&store] {
            const std::shared_ptr<CTransportUserInfoDto> now = store.State();
            const auto found = std::ranges::find(*now->Materials, EMaterialId::Mail, &CMaterialItemDto::Id);
            return found == now->Materials->end() ? 0 : found->Amount;
        };
        const int before = stock();
        ASSERT_EQ(store.Send(claim).Error, EErrorState::Ok);
        EXPECT_EQ(stock(), before + mail);
    }
}

/// The homes paid in coins that the level allows beyond those built, and whether the coins pay for one of them.
std::pair<int, bool> HomesToBuy(const CTransportUserInfoDto& state) {
    int left = 0;
    bool affordable = false;
    for (const CConfigStaticCityBuildingItem* kind : CConfigStatic::CityBuildings().GetAllBuildings()) {
        if (kind->Type != ECityBuildingType::Economy || kind->IsPremium ||
            kind->Price.SoftCurrency <= kind->Price.HardCurrency)
            continue;
        const int built = static_cast<int>(
            std::ranges::count(state.City->Buildings, kind->Id, &CPlayerDataBuildingDto::CityBuildingId));
        const int free =
            CConfigStatic::CityBuildingsLevel().GetBuildingCountOnLevel(kind->Id, state.Progress->Level) - built;
        left += std::max(free, 0);
        affordable = affordable || (free > 0 && Balance(state, ECurrency::SoftCurrency) >= kind->Price.SoftCurrency);
    }
    return {left, affordable};
}

TEST(PlayerPresets, Level30HasNoHomeLeftThatItsCoinsBuyAndNoOfferBeforeItsFirstDay) {
    const std::shared_ptr<CTransportUserInfoDto> state = CPlayerPresets::Make("level30", player, 0, now);
    EXPECT_FALSE(HomesToBuy(*state).second);
    ASSERT_TRUE(state->DailyBuildings);
    EXPECT_TRUE(state->DailyBuildings->DailyBuildings.empty()) << "drawn at the first level, where none is offered";
}

TEST(PlayerPresets, BuildingsShopHasAHomeToBuyAParkInTheStashAndTheDaysOffersWithTheGoldForThem) {
    Testing::CStoredPlayer store = StoredPreset("buildings-shop");
    const std::shared_ptr<CTransportUserInfoDto> state = store.State();
    EXPECT_EQ(HomesToBuy(*state), std::make_pair(1, true));
    EXPECT_EQ(std::ranges::count_if(state->City->Buildings,
                                    [](const CPlayerDataBuildingDto& building) { return building.IsInStash; }),
              1);
    const auto park =
        std::ranges::find(state->City->Buildings, ECityBuildingId::SmallPark, &CPlayerDataBuildingDto::CityBuildingId);
    ASSERT_NE(park, state->City->Buildings.end());
    EXPECT_TRUE(park->IsInStash);
    ASSERT_TRUE(state->DailyBuildings);
    const std::vector<CDailyBuildingDto>& offers = state->DailyBuildings->DailyBuildings;
    ASSERT_GE(offers.size(), 2u);
    EXPECT_TRUE(offers.front().DealRevealed);
    EXPECT_FALSE(offers.back().DealRevealed);
    for (const CDailyBuildingDto& offer : offers) {
        EXPECT_GT(offer.RemainingCount, 0);
        EXPECT_GE(Balance(*state, ECurrency::HardCurrency),
                  CConfigStatic::CityBuildings().GetBuilding(offer.BuildingId)->Price.HardCurrency);
    }
}

/// What a goal of this kind has counted on the player's way to it, as far as the state keeps it.
int CountedOnTheWay(const CTransportUserInfoDto& state, EStoryProgressionRequirement requirement) {
    if (requirement == EStoryProgressionRequirement::CompleteStoryContract)
        return static_cast<int>(state.StoryContracts->CompletedContracts.size());
    if (requirement == EStoryProgressionRequirement::ClearWasteDumps)
        return state.Progress->ClaimedWasteDumpsCount;
    return 0;
}

TEST(PlayerPresets, EachStandsAtAGoalThatItCanMeet) {
    const CConfigStaticStoryProgression& chain = CConfigStatic::StoryProgression();
    for (const SPlayerPreset& preset : CPlayerPresets::Presets) {
        SCOPED_TRACE(preset.name);
        const std::shared_ptr<CTransportUserInfoDto> state = CPlayerPresets::Make(preset.name, player, 0, now);
        const CStoryProgressionDto& story = *state->StoryProgression;
        const CConfigStaticStoryProgressionTask* goal = chain.GetNextTask(story.HighestCompletedStoryProgressionTaskId);
        ASSERT_NE(goal, nullptr);
        if (preset.goal != EStoryProgressionTaskId::None)
            EXPECT_EQ(goal->TaskId, preset.goal);
        // A new player reaches the first goal's level as it plays on; a player whose experience has reached a level
        // still to claim meets what opens at that level.
        const int level = preset.level > CNewPlayer::FirstLevel ? preset.level + preset.unclaimed : goal->OpenLevel;
        EXPECT_LE(goal->OpenLevel, level);
        EXPECT_LE(goal->Region, state->Progress->HighestUnlockedRegion);
        const CStoryProgressionRequirement& requirement = *goal->Requirement;
        EXPECT_TRUE(CanBeMetYet(requirement.Requirement)) << EnumName(requirement.Requirement);
        const auto progress = std::ranges::find(story.ActiveTasks, goal->TaskId, &CStoryProgressionTaskDto::Id);
        const int counted =
            std::min(CountedOnTheWay(*state, requirement.Requirement), CStoryProgressionRules::Target(*goal));
        if (preset.goalReached || counted > 0) {
            ASSERT_NE(progress, story.ActiveTasks.end());
            EXPECT_EQ(progress->Progress, preset.goalReached ? CStoryProgressionRules::Target(*goal) : counted);
        } else
            EXPECT_EQ(progress, story.ActiveTasks.end()) << "no progress yet";

        if (preset.level > CNewPlayer::FirstLevel)
            for (const EDispatcher id : CNewPlayer::FreeDispatchers(preset.level)) {
                const auto* hiring = chain.GetDispatcherTask(id);
                EXPECT_EQ(std::ranges::count(*state->Dispatchers, id, &CDispatcherItemDto::Id),
                          !hiring || chain.IsTaskCompleted(hiring->TaskId, goal->TaskId) ? 1 : 0)
                    << EnumName(id) << " is hired once the goal that asks for her is claimed";
            }
        if (const auto* dispatcher = requirement.As<CStoryProgressionRequirementDispatcher>())
            EXPECT_LE(CConfigStatic::Dispatchers()[dispatcher->Dispatcher]->unlockLevel, level) << "for sale";
        if (const auto* region = requirement.As<CStoryProgressionRequirementCasualContractInRegion>())
            EXPECT_TRUE(std::ranges::any_of(state->Contracts->Contracts, [&](const CContractItemDto& contract) {
                return contract.Type == EContractType::Casual && contract.Region == region->Region;
            })) << "a casual contract there to start with";
        if (requirement.Requirement == EStoryProgressionRequirement::BuyBaseEconomyBuilding) {
            const auto isHome = [](ECityBuildingId id) {
                const CConfigStaticCityBuildingItem& kind = *CConfigStatic::CityBuildings().GetBuilding(id);
                return kind.Type == ECityBuildingType::Economy && !kind.IsPremium;
            };
            int left = 0;
            for (int reached = CNewPlayer::FirstLevel; reached <= preset.level; ++reached)
                for (const auto& [id, count] :
                     CConfigStatic::CityBuildingsLevel().GetAllBuildingsOnLevel(reached, false))
                    if (isHome(id))
                        left += count;
            for (const CPlayerDataBuildingDto& built : state->City->Buildings)
                if (isHome(built.CityBuildingId))
                    --left;
            EXPECT_GE(left, CStoryProgressionRules::Target(*goal)) << "homes left to build";
        }
        if (requirement.Requirement == EStoryProgressionRequirement::DiscardContract)
            EXPECT_TRUE(std::ranges::any_of(state->Contracts->Contracts, [](const CContractItemDto& contract) {
                return contract.Type != EContractType::Story;
            })) << "a contract to discard";
        if (requirement.Requirement == EStoryProgressionRequirement::OpenRegion)
            EXPECT_TRUE(preset.goalReached) << "a level opens the region, not a task";

        // A goal ahead that counts early has what the player's way there gave it: a region that is open already, the
        // story contracts finished and the heaps of waste cleared.
        for (const auto* later = chain.GetNextTask(goal->TaskId); later; later = chain.GetNextTask(later->TaskId)) {
            const auto* region = later->Requirement->As<CStoryProgressionRequirementUnlockRegion>();
            const EStoryProgressionRequirement kind = later->Requirement->Requirement;
            if (!later->CanBeCompletedEarlier ||
                !(region || kind == EStoryProgressionRequirement::CompleteStoryContract ||
                  kind == EStoryProgressionRequirement::ClearWasteDumps))
                continue;
            const int target = CStoryProgressionRules::Target(*later);
            const int expected = region ? region->Region <= state->Progress->HighestUnlockedRegion ? target : 0
                                        : std::min(CountedOnTheWay(*state, kind), target);
            const auto ahead = std::ranges::find(story.ActiveTasks, later->TaskId, &CStoryProgressionTaskDto::Id);
            EXPECT_EQ(ahead == story.ActiveTasks.end() ? 0 : ahead->Progress, expected) << EnumName(later->TaskId);
        }
    }
}

TEST(PlayerPresets, Level30DiscardsThreeContractsAndClaimsItsGoal) {
    Testing::CStoredPlayer store = StoredPreset("level30");
    constexpr EStoryProgressionTaskId goal = EStoryProgressionTaskId::Region2_7;
    const auto claim = [&store] {
        return store.Send(CHitClaimStoryProgressionTaskRequest{.TaskId = goal, .Region = ERegion::Region2}).Error;
    };
    EXPECT_NE(claim(), EErrorState::Ok) << "not before the goal is met";
    store.Edit([](CTransportUserInfoDto& state) {
        std::ranges::find(*state.Currencies, ECurrency::HardCurrency, &SCurrency::Id)->Value +=
            3 * CConfigStaticContracts::DiscardContractPrice;
    });
    for (int discarded = 0; discarded < 3; ++discarded) {
        const auto held = store.State()->Contracts->Contracts;
        const auto casual = std::ranges::find(held, EContractType::Casual, &CContractItemDto::Type);
        ASSERT_NE(casual, held.end());
        ASSERT_EQ(store.Send(CHitDiscardContractRequest{.ContractId = casual->Id, .UseHardCurrency = true}).Error,
                  EErrorState::Ok);
    }
    EXPECT_EQ(claim(), EErrorState::Ok);
    EXPECT_EQ(store.State()->StoryProgression->HighestCompletedStoryProgressionTaskId, goal);
}

TEST(PlayerPresets, NewIsANewPlayerAndAnUnknownNameIsNone) {
    EXPECT_EQ(ToJson(*CPlayerPresets::Make("new", player, 0, now)), ToJson(*CNewPlayer::Make(player, 0, now)));
    EXPECT_EQ(CPlayerPresets::Make("level7", player, 0, now), nullptr);
    EXPECT_EQ(CPlayerPresets::Make("", player, 0, now), nullptr);
}

TEST(PlayerPresets, TheVehiclePresetsPayForTheRepairOrTheUpgradesThatTheirNamesSay) {
    // The first region's owned vehicle of the lowest id.
    const auto first = [](Testing::CStoredPlayer& store) {
        std::optional<CVehicleItemDto> found;
        const auto state = store.State();
        for (const CVehicleItemDto& vehicle : state->Vehicles->Vehicles) {
            const CConfigStaticVehicleItem* item = CConfigStatic::Vehicles().GetVehicle(vehicle.Id);
            if (item->Region == ERegion::Region1 && !item->IsPremium && (!found || vehicle.Id < found->Id))
                found = vehicle;
        }
        return *found;
    };
    const auto upgrade = [](EVehicleId id, int count) {
        return CHitVehicleUpgradeRequest{.Records = {{.VehicleId = id, .UpgradeCounts = count}}};
    };

    Testing::CStoredPlayer broken = StoredPreset("vehicle-broken");
    const CVehicleItemDto wornOut = first(broken);
    EXPECT_EQ(wornOut.Reliability, 0);
    ASSERT_EQ(broken.Send(CHitRepairVehicleRequest{.Id = wornOut.Id}).Error, EErrorState::Ok);
    EXPECT_EQ(first(broken).Reliability, 1);

    // Its repair asks for items as well as coins, and the preset holds them.
    Testing::CStoredPlayer items = StoredPreset("vehicle-broken-items");
    const CVehicleItemDto needsItems = first(items);
    EXPECT_EQ(needsItems.Reliability, 0);
    ASSERT_EQ(items.Send(CHitRepairVehicleRequest{.Id = needsItems.Id}).Error, EErrorState::Ok);
    EXPECT_EQ(first(items).Reliability, 1);

    Testing::CStoredPlayer screws = StoredPreset("vehicle-screws");
    const CVehicleItemDto upgradable = first(screws);
    ASSERT_EQ(screws.Send(upgrade(upgradable.Id, 3)).Error, EErrorState::Ok);
    EXPECT_EQ(first(screws).CurrentCapacity, upgradable.CurrentCapacity + 3);

    // One short of the next upgrade's price refuses it and spends nothing.
    for (const std::string_view name : {"vehicle-screw-short", "vehicle-coin-short"}) {
        Testing::CStoredPlayer short_ = StoredPreset(name);
        const CVehicleItemDto vehicle = first(short_);
        const int coins = Balance(*short_.State(), ECurrency::SoftCurrency);
        EXPECT_NE(short_.Send(upgrade(vehicle.Id, 1)).Error, EErrorState::Ok) << name;
        EXPECT_EQ(first(short_).CurrentCapacity, vehicle.CurrentCapacity) << name;
        EXPECT_EQ(Balance(*short_.State(), ECurrency::SoftCurrency), coins) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Each, PlayerPresets, testing::ValuesIn(CPlayerPresets::Presets), [](const auto& info) {
    std::string name(info.param.name);
    std::erase(name, '-');
    return name;
});

}  // namespace
}  // namespace LocalServer

namespace LocalServer {
namespace {

/// The fog's player has not begun building the city, nor has any player before the level that opens it, as a real
/// one could not have (so the HUD marks nothing that the finished tutorial unlocks); level 12 has finished it, and
/// level 350's city is the one that pollutes.
TEST(PlayerPresets, CityFogHasNotBegunTheCityAndLevel350Pollutes) {
    const std::shared_ptr<CTransportUserInfoDto> fog = CPlayerPresets::Make("city-fog", player, 0, now);
    ASSERT_NE(fog, nullptr);
    EXPECT_EQ(fog->Progress->TutorialStates.TutorialStateCityBuilding, ETutorialStateCityBuilding::None);
    EXPECT_EQ(fog->Progress->Level, 5);
    for (const char* before : {"level5", "level8", "upgrade-tutorial", "waste-full"})
        EXPECT_EQ(CPlayerPresets::Make(before, player, 0, now)->Progress->TutorialStates.TutorialStateCityBuilding,
                  ETutorialStateCityBuilding::None)
            << before;
    EXPECT_EQ(CPlayerPresets::Make("level12", player, 0, now)->Progress->TutorialStates.TutorialStateCityBuilding,
              ETutorialStateCityBuilding::Done);
    const std::shared_ptr<CTransportUserInfoDto> level5 = CPlayerPresets::Make("level5", player, 0, now);
    EXPECT_EQ(level5->City->Buildings.size(), fog->City->Buildings.size()) << "a new player's city";
    EXPECT_EQ(CCityEconomy(level5->City->Buildings).Statistics(now).Pollution, 0);
    const std::shared_ptr<CTransportUserInfoDto> level350 = CPlayerPresets::Make("level350", player, 0, now);
    EXPECT_GT(CCityEconomy(level350->City->Buildings).Statistics(now).Pollution, 0);
}

/// A preset past the story contract that opens the welcome week has taken its seven days, the last yesterday, so that
/// no journey meets the week's pop-up but those that start from `welcome`, whose week is untouched.
TEST(PlayerPresets, PastTheWelcomeWeeksContractTheWeekIsTakenButForTheWelcomePreset) {
    const int today = ServerData::CServerData::EpochDays(now, 0);
    const std::shared_ptr<CTransportUserInfoDto> level5 = CPlayerPresets::Make("level5", player, 0, now);
    EXPECT_EQ(level5->DailyRewards->ClaimedDay, 6);
    EXPECT_EQ(level5->DailyRewards->LastAvailableClaimDay, today - 1);
    const std::shared_ptr<CTransportUserInfoDto> welcome = CPlayerPresets::Make("welcome", player, 0, now);
    EXPECT_EQ(welcome->DailyRewards->ClaimedDay, -1);
    EXPECT_EQ(welcome->Progress->Level, 5);
    EXPECT_EQ(CPlayerPresets::Make("tutorial-skipped", player, 0, now)->DailyRewards->ClaimedDay, -1);
}

/// After the special daily challenge, the day's first challenge is done and waits, the second is claimed, the rest
/// are open; the special one counts the claimed one.
TEST(PlayerPresets, PassChallengesHasOneDailyChallengeDoneAndOneClaimed) {
    const auto state = CPlayerPresets::Make("pass-challenges", player, 0, now);
    ASSERT_NE(state, nullptr);
    ASSERT_NE(state->Challenges, nullptr);
    std::vector<const CChallengeDto*> daily;
    for (const CChallengeDto& challenge : state->Challenges->ActiveChallenges)
        if (challenge.Type == EChallengeType::Daily)
            daily.push_back(&challenge);
    ASSERT_GE(daily.size(), 4u);
    EXPECT_EQ(daily[0]->Id, EChallengeId::CompleteAnyDailyChallenge);
    EXPECT_EQ(daily[0]->ProgressPoints, 1);
    EXPECT_FALSE(daily[0]->IsClaimed);
    EXPECT_EQ(daily[1]->ProgressPoints, daily[1]->TargetProgressPoints);
    EXPECT_FALSE(daily[1]->IsClaimed);
    EXPECT_TRUE(daily[1]->CanBeDoubledForAd);
    EXPECT_FALSE(daily[2]->CanBeDoubledForAd);
    EXPECT_EQ(daily[2]->ProgressPoints, daily[2]->TargetProgressPoints);
    EXPECT_TRUE(daily[2]->IsClaimed);
    for (size_t i = 3; i < daily.size(); ++i) {
        EXPECT_EQ(daily[i]->ProgressPoints, 0);
        EXPECT_FALSE(daily[i]->IsClaimed);
    }
}

/// During Halloween the first event challenge open to everyone is done, the others are open, and the gold is there.
TEST(PlayerPresets, LiveEventHasAnEventChallengeDoneAndTheGoldToSpend) {
    const int64_t halloween = 1761307200;  // 24 October 2025, noon
    const auto state = CPlayerPresets::Make("live-event", player, 0, halloween);
    ASSERT_NE(state, nullptr);
    ASSERT_NE(state->LiveEvents, nullptr);
    EXPECT_EQ(state->LiveEvents->LiveEventId, ELiveEvent::Halloween);
    std::vector<const CChallengeDto*> events;
    for (const CChallengeDto& challenge : state->Challenges->ActiveChallenges)
        if (challenge.Type == EChallengeType::Event && !challenge.IsPremiumOnly)
            events.push_back(&challenge);
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0]->ProgressPoints, events[0]->TargetProgressPoints);
    EXPECT_FALSE(events[0]->IsClaimed);
    EXPECT_EQ(events[1]->ProgressPoints, 0);
    const auto gold = std::ranges::find(*state->Currencies, ECurrency::HardCurrency, &SCurrency::Id);
    ASSERT_NE(gold, state->Currencies->end());
    EXPECT_GE(gold->Value, 200);
}

}  // namespace
/// Past the league's level a preset has finished the leagues tutorial, but for the one that waits for it.
TEST(PlayerPresets, OnlyTheLeagueTutorialPresetStillHasTheLeaguesTutorialAhead) {
    const auto open = CPlayerPresets::Make("league-tutorial", player, 0, now);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->Progress->Level, 30);
    EXPECT_EQ(open->Progress->TutorialStates.TutorialStateLeagues, ETutorialStateLeagues::None);
    EXPECT_EQ(CPlayerPresets::Make("level30", player, 0, now)->Progress->TutorialStates.TutorialStateLeagues,
              ETutorialStateLeagues::Done);
    EXPECT_EQ(CPlayerPresets::Make("level12", player, 0, now)->Progress->TutorialStates.TutorialStateLeagues,
              ETutorialStateLeagues::None);
}

/// The city-building tutorial's map preset has the second region open and not yet seen, which a start on the map then
/// reveals and the server takes as seen.
TEST(PlayerPresets, TheCityTutorialMapPresetHasTheSecondRegionStillToShow) {
    Testing::CStoredPlayer store = StoredPreset("city-tutorial-map");
    const auto stored = store.State();
    const auto& progress = *stored->Progress;
    EXPECT_EQ(progress.TutorialStates.TutorialStateCityBuilding, ETutorialStateCityBuilding::None);
    EXPECT_EQ(progress.HighestUnlockedRegion, ERegion::Region2);
    EXPECT_EQ(progress.LastRegionSeen, ERegion::Region1);
    CHitRegionSeenRequest seen;
    seen.RegionSeen = ERegion::Region2;
    ASSERT_EQ(store.Send(seen).Error, EErrorState::Ok);
    EXPECT_EQ(store.State()->Progress->LastRegionSeen, ERegion::Region2);
}

/// The league shop's preset: the coins for the three vehicle crates and the soft currency, exactly.
TEST(PlayerPresets, LeagueShopHasTheCoinsForTheCratesAndTheSoftCurrency) {
    const auto state = CPlayerPresets::Make("league-shop", player, 0, now);
    ASSERT_NE(state, nullptr);
    ASSERT_NE(state->LeagueShop, nullptr);
    const auto coins = std::ranges::find(*state->Currencies, ECurrency::LeagueCoin, &SCurrency::Id);
    ASSERT_NE(coins, state->Currencies->end());
    int price = 0;
    for (const CPlayerDataLeagueShopItemDto& item : state->LeagueShop->Items) {
        if (item.UnlockLeague > state->League->CurrentLeague)
            continue;
        if (item.RewardIds == std::vector{ERewardId::VehicleBox})
            price += item.Price.Value * item.RemainingCharges;
        if (!item.CurrencyRewards.empty() && item.CurrencyRewards[0].Id == ECurrency::SoftCurrency)
            price += item.Price.Value;
    }
    EXPECT_EQ(coins->Value, price);
}

}  // namespace LocalServer

namespace LocalServer {
namespace {

/// The preset that goes on where the played journey through the fifth level ends: two story contracts at their second
/// task with the first's rewards paid, as their collects paid them, and no vehicle but what the game gave.
TEST(PlayerPresets, PlayLevel5HoldsTwoContractsAtTheirSecondTaskWithTheFleetThatTheGameGave) {
    const auto played = CPlayerPresets::Make("play-level5", player, 0, now);
    const auto level5 = CPlayerPresets::Make("level5", player, 0, now);
    const auto given = CPlayerPresets::Make("upgrade-tutorial", player, 0, now);
    ASSERT_TRUE(played && level5 && given);
    // The fifth level's preset has finished Liesel's first water contract, which opens at the fourth, and not begun the
    // gift.
    std::map<ECurrency, int> paid;
    for (const SCurrency& currency : Story(EStoryContract::Region1_WaterPollution1).GetTask(2)->Reward.Rewards)
        paid[currency.Id] -= currency.Value;
    for (const EStoryContract story :
         {EStoryContract::Region1_WaterPollution1, EStoryContract::Region1_GiftFromZizud}) {
        const auto& held = played->Contracts->Contracts;
        const auto contract = std::ranges::find_if(held, [&](const CContractItemDto& contract) {
            return contract.Type == EContractType::Story && contract.ContractStoryContext.Story == story;
        });
        ASSERT_NE(contract, held.end()) << EnumName(story);
        EXPECT_EQ(contract->ContractStoryContext.ActualTask, 2) << EnumName(story);
        EXPECT_EQ(contract->MaterialToTransport, Story(story).GetTask(2)->MaterialId) << EnumName(story);
        EXPECT_EQ(contract->RemainingMaterialAmount, Story(story).GetTask(2)->MaterialAmount) << EnumName(story);
        if (story == EStoryContract::Region1_GiftFromZizud)
            for (const SCurrency& currency : Story(story).GetTask(1)->Reward.Rewards)
                paid[currency.Id] += currency.Value;
    }
    ASSERT_FALSE(paid.empty());
    for (const auto& [currency, value] : paid)
        EXPECT_EQ(Balance(*played, currency), Balance(*level5, currency) + value) << EnumName(currency);
    const auto ids = [](const CTransportUserInfoDto& state) {
        std::set<EVehicleId> owned;
        for (const CVehicleItemDto& vehicle : state.Vehicles->Vehicles)
            owned.insert(vehicle.Id);
        return owned;
    };
    EXPECT_EQ(ids(*played), ids(*given));
    EXPECT_LT(ids(*played).size(), ids(*level5).size()) << "the fifth level's presets own a bought fleet";
}

/// The story contracts on offer, each of them at its first task with that task's material and amount.
std::set<EStoryContract> OfferedAtTheirFirstTask(const CTransportUserInfoDto& state) {
    std::set<EStoryContract> offered;
    for (const CContractItemDto& contract : state.Contracts->Contracts)
        if (contract.Type == EContractType::Story) {
            const EStoryContract story = contract.ContractStoryContext.Story;
            offered.insert(story);
            EXPECT_EQ(contract.ContractStoryContext.ActualTask, 1) << EnumName(story);
            EXPECT_EQ(contract.MaterialToTransport, Story(story).GetTask(1)->MaterialId) << EnumName(story);
            EXPECT_EQ(contract.RemainingMaterialAmount, Story(story).GetTask(1)->MaterialAmount) << EnumName(story);
        }
    return offered;
}

bool Finished(const CTransportUserInfoDto& state, EStoryContract id) {
    return std::ranges::find(state.StoryContracts->CompletedContracts, id) != state.StoryContracts->CompletedContracts.end();
}

std::set<EVehicleId> Owned(const CTransportUserInfoDto& state) {
    std::set<EVehicleId> owned;
    for (const CVehicleItemDto& vehicle : state.Vehicles->Vehicles)
        owned.insert(vehicle.Id);
    return owned;
}

/// The preset that goes on where the played journey through the sixth level's claim ends: the gift and the business
/// park finished, the two contracts that they open on offer at their first task, nothing that waits for those two
/// finished, and the fleet that the game gave with the gift's Dakota.
TEST(PlayerPresets, PlayLevel6OffersTheTwoContractsThatTheFifthLevelsStoryOpens) {
    const auto played = CPlayerPresets::Make("play-level6", player, 0, now);
    const auto given = CPlayerPresets::Make("play-level5", player, 0, now);
    ASSERT_TRUE(played && given);
    EXPECT_EQ(played->Progress->Level, 6);
    EXPECT_EQ(OfferedAtTheirFirstTask(*played),
              (std::set{EStoryContract::Region1_WaterPollution2, EStoryContract::Region1_BuildBridgeLeft}));
    for (const EStoryContract done : {EStoryContract::Region1_GiftFromZizud,
                                      EStoryContract::Region1_CompletionBusinessPark, EStoryContract::Region1_SpaceXRamp})
        EXPECT_TRUE(Finished(*played, done)) << EnumName(done);
    // The orca waits for the left bridge, the Atomium for the orca: neither is played ahead of them.
    for (const EStoryContract ahead : {EStoryContract::Region1_LieselOrcinusOrca, EStoryContract::Region1_Atomium})
        EXPECT_FALSE(Finished(*played, ahead)) << EnumName(ahead);
    std::set<EVehicleId> expected = Owned(*given);
    expected.insert(EVehicleId::DakotaDC3);
    EXPECT_EQ(Owned(*played), expected);
}

/// The preset that goes on where the played journey through the seventh level's claim ends: the left bridge finished,
/// the orca that it opens on offer at its first task with the two contracts that the seventh level opens, the Atomium
/// and the clean electricity, which wait for the orca, neither finished nor on offer, and the same fleet as before.
/// A goal's progress as the server keeps it; 0 for one that has counted nothing.
int GoalProgress(const CTransportUserInfoDto& state, EStoryProgressionTaskId id) {
    const std::vector<CStoryProgressionTaskDto>& tasks = state.StoryProgression->ActiveTasks;
    const auto task = std::ranges::find(tasks, id, &CStoryProgressionTaskDto::Id);
    return task == tasks.end() ? 0 : task->Progress;
}

TEST(PlayerPresets, PlayLevel7OffersTheOrcaAndTheSeventhLevelsContracts) {
    const auto played = CPlayerPresets::Make("play-level7", player, 0, now);
    const auto before = CPlayerPresets::Make("play-level6", player, 0, now);
    ASSERT_TRUE(played && before);
    EXPECT_EQ(played->Progress->Level, 7);
    EXPECT_EQ(OfferedAtTheirFirstTask(*played),
              (std::set{EStoryContract::Region1_LieselOrcinusOrca, EStoryContract::Region1_RadioTelescope,
                        EStoryContract::Region1_WaterPollution3}));
    for (const EStoryContract done : {EStoryContract::Region1_BuildBridgeLeft, EStoryContract::Region1_WaterPollution2})
        EXPECT_TRUE(Finished(*played, done)) << EnumName(done);
    for (const EStoryContract ahead :
         {EStoryContract::Region1_LieselOrcinusOrca, EStoryContract::Region1_Atomium,
          EStoryContract::Region1_CleanElectricity, EStoryContract::Region1_RadioTelescope})
        EXPECT_FALSE(Finished(*played, ahead)) << EnumName(ahead);
    EXPECT_EQ(Owned(*played), Owned(*before));
    // The goals have counted the way there: the heap that the sixth level cleared, for the clean-up under way and the
    // later one of 250, and the story contracts finished since the start, more than the nine that a later goal asks.
    EXPECT_EQ(GoalProgress(*played, EStoryProgressionTaskId::Region1_1), 1);
    EXPECT_EQ(GoalProgress(*played, EStoryProgressionTaskId::Region3_9), 1);
    EXPECT_GT(played->StoryContracts->CompletedContracts.size(), 9u);
    EXPECT_EQ(GoalProgress(*played, EStoryProgressionTaskId::Region1_9), 9);
}

/// The held story contracts and the task that each stands at, none of it delivered yet: each asks for that task's
/// material and amount.
std::map<EStoryContract, int> HeldAtTheirTasks(const CTransportUserInfoDto& state) {
    std::map<EStoryContract, int> held;
    for (const CContractItemDto& contract : state.Contracts->Contracts)
        if (contract.Type == EContractType::Story) {
            const EStoryContract story = contract.ContractStoryContext.Story;
            const int task = contract.ContractStoryContext.ActualTask;
            held[story] = task;
            EXPECT_EQ(contract.MaterialToTransport, Story(story).GetTask(task)->MaterialId) << EnumName(story);
            EXPECT_EQ(contract.RemainingMaterialAmount, Story(story).GetTask(task)->MaterialAmount) << EnumName(story);
        }
    return held;
}

/// The materials in the warehouse, those of none left out.
std::map<EMaterialId, int> Stock(const CTransportUserInfoDto& state) {
    std::map<EMaterialId, int> stock;
    for (const CMaterialItemDto& material : *state.Materials)
        if (material.Amount != 0)
            stock[material.Id] = material.Amount;
    return stock;
}

std::set<EVehicleId> OwnedIn(const CTransportUserInfoDto& state, ERegion region) {
    std::set<EVehicleId> owned;
    for (const CVehicleItemDto& vehicle : state.Vehicles->Vehicles)
        if (CConfigStatic::Vehicles().GetVehicle(vehicle.Id)->Region == region)
            owned.insert(vehicle.Id);
    return owned;
}

/// The preset that goes on where the played journey through the eighth level's claim ends: the orca and the telescope
/// finished, the Atomium at its fasteners with its steel paid, the clean electricity and the third water contract not
/// begun, the tunnel that the eighth level opens on offer, and the pass's tutorial behind the player, unlike at the
/// `level8` preset, where it waits.
TEST(PlayerPresets, PlayLevel8HoldsTheAtomiumAtItsFastenersAndFourStoryContracts) {
    const auto played = CPlayerPresets::Make("play-level8", player, 0, now);
    const auto before = CPlayerPresets::Make("play-level7", player, 0, now);
    const auto unplayed = CPlayerPresets::Make("level8", player, 0, now);
    ASSERT_TRUE(played && before && unplayed);
    EXPECT_EQ(played->Progress->Level, 8);
    EXPECT_EQ(HeldAtTheirTasks(*played), (std::map<EStoryContract, int>{{EStoryContract::Region1_Atomium, 2},
                                                   {EStoryContract::Region1_TunnelExcavation, 1},
                                                   {EStoryContract::Region1_CleanElectricity, 1},
                                                   {EStoryContract::Region1_WaterPollution3, 1}}));
    for (const EStoryContract done : {EStoryContract::Region1_LieselOrcinusOrca, EStoryContract::Region1_RadioTelescope})
        EXPECT_TRUE(Finished(*played, done)) << EnumName(done);
    for (const EStoryContract ahead : {EStoryContract::Region1_Atomium, EStoryContract::Region1_CleanElectricity,
                                       EStoryContract::Region1_WaterPollution3, EStoryContract::Region1_StatueOfLiberty})
        EXPECT_FALSE(Finished(*played, ahead)) << EnumName(ahead);
    EXPECT_EQ(played->Progress->TutorialStates.TutorialStateTransportPass, ETutorialStateTransportPass::Done);
    EXPECT_EQ(unplayed->Progress->TutorialStates.TutorialStateTransportPass, ETutorialStateTransportPass::None);
    EXPECT_EQ(Owned(*played), Owned(*before));
}

/// The preset that goes on where the eighth level's played story ends: four story contracts held past their first
/// tasks, each at the one that the play left it at, and the experience of that play, a story task short of the ninth
/// level.
TEST(PlayerPresets, PlayLevel9HoldsFourStoryContractsAtTheirNextTasksAndTheExperienceNearTheNinthLevel) {
    const auto played = CPlayerPresets::Make("play-level9", player, 0, now);
    const auto before = CPlayerPresets::Make("play-level8", player, 0, now);
    ASSERT_TRUE(played && before);
    EXPECT_EQ(played->Progress->Level, 8);
    EXPECT_EQ(HeldAtTheirTasks(*played), (std::map<EStoryContract, int>{{EStoryContract::Region1_Atomium, 3},
                                                                        {EStoryContract::Region1_TunnelExcavation, 2},
                                                                        {EStoryContract::Region1_CleanElectricity, 1},
                                                                        {EStoryContract::Region1_WaterPollution3, 2}}));
    // The statue waits for the clean electricity, the generic factory for the tunnel: neither is finished ahead.
    for (const EStoryContract ahead : {EStoryContract::Region1_StatueOfLiberty, EStoryContract::Region1_GenericFactory})
        EXPECT_FALSE(Finished(*played, ahead)) << EnumName(ahead);
    const int needed = CConfigStatic::Profile().GetXpNeededForNextLevel(8);
    const int storyTaskXp = Story(EStoryContract::Region1_Atomium).GetTask(3)->Reward.Xp;
    EXPECT_LT(played->Progress->Xp, needed);
    EXPECT_GE(played->Progress->Xp + storyTaskXp, needed) << "the Atomium's last collect reaches the ninth level";
    EXPECT_EQ(before->Progress->Xp, 0);
    // The warehouse as the eighth level's play left it, not what the preset's own play of the levels gave.
    EXPECT_EQ(Stock(*played), (std::map<EMaterialId, int>{
                         {EMaterialId::ExcavatorBucket, 52}, {EMaterialId::IronOre, 5}, {EMaterialId::Fasteners, 16}}));
    EXPECT_EQ(played->Progress->TutorialStates.TutorialStateTransportPass, ETutorialStateTransportPass::Done);
    EXPECT_EQ(Owned(*played), Owned(*before));
}

/// The preset that goes on where the ninth level's played story ends: the tenth level claimed, the two story contracts
/// left at their last tasks, exactly the contracts that play finished behind the player, the two that wait for them
/// not begun, and the experience and warehouse that play left.
TEST(PlayerPresets, PlayLevel10HoldsCleanElectricityAndTheTunnelAtTheirLastTasksWithTheWarehouseThatPlayLeft) {
    const auto played = CPlayerPresets::Make("play-level10", player, 0, now);
    const auto before = CPlayerPresets::Make("play-level9", player, 0, now);
    ASSERT_TRUE(played && before);
    EXPECT_EQ(played->Progress->Level, 10);
    EXPECT_EQ(played->Progress->Xp, 2);
    EXPECT_EQ(HeldAtTheirTasks(*played), (std::map<EStoryContract, int>{{EStoryContract::Region1_TunnelExcavation, 3},
                                                                        {EStoryContract::Region1_CleanElectricity, 3}}));
    using enum EStoryContract;
    const std::set<EStoryContract> finished(played->StoryContracts->CompletedContracts.begin(),
                                            played->StoryContracts->CompletedContracts.end());
    EXPECT_EQ(finished, (std::set{Region1_RoadClosed, Region1_CoalForWaterPurifier, Region1_IronOreMineFix,
                                  Region1_IronOreForAChemicalPlant, Region1_ChcemicalAccident,
                                  Region1_WaterPurifierUpgrade, Region1_BuildBridgeRight, Region1_CompletionTransloading,
                                  Region1_WaterPollution1, Region1_WaterPollution2, Region1_SpaceXRamp,
                                  Region1_GiftFromZizud, Region1_CompletionBusinessPark, Region1_BuildBridgeLeft,
                                  Region1_LieselOrcinusOrca, Region1_RadioTelescope, Region1_Atomium,
                                  Region1_WaterPollution3}))
        << "the Atomium and Liesel's third water contract are behind the player, the generic factory and the statue not";
    std::map<EMaterialId, int> stock;
    for (const CMaterialItemDto& material : *played->Materials)
        if (material.Amount != 0)
            stock[material.Id] = material.Amount;
    EXPECT_EQ(stock, (std::map<EMaterialId, int>{{EMaterialId::Coal, 12},
                                                 {EMaterialId::IronOre, 1},
                                                 {EMaterialId::Steel, 20},
                                                 {EMaterialId::Fasteners, 32},
                                                 {EMaterialId::ExcavatorBucket, 52},
                                                 {EMaterialId::Bearings, 33}}));
    EXPECT_EQ(played->Progress->TutorialStates.TutorialStateTransportPass, ETutorialStateTransportPass::Done);
    EXPECT_EQ(Owned(*played), Owned(*before));
}

/// The preset that goes on where the played journey through the second region ends: the oil field finished, though it
/// opens at the preset's own level; Bob's and Tao's contracts, which wait for it, at their second tasks; what waits for
/// those not begun; the first region's fleet as before the region opened, and in the second only what its two boxes
/// gave.
TEST(PlayerPresets, PlayRegion2HoldsBobsAndTaosContractsAtTheirSecondTasksWithTheBoxesVehicles) {
    const auto played = CPlayerPresets::Make("play-region2", player, 0, now);
    const auto before = CPlayerPresets::Make("region2-ready", player, 0, now);
    ASSERT_TRUE(played && before);
    EXPECT_EQ(played->Progress->Level, 15);
    EXPECT_TRUE(Finished(*played, EStoryContract::Region2_CrudeOilField));
    const std::map<EStoryContract, int> held = HeldAtTheirTasks(*played);
    EXPECT_EQ(held.at(EStoryContract::Region2_SulfurMine), 2);
    EXPECT_EQ(held.at(EStoryContract::Region2_Shipbuilding), 2);
    EXPECT_FALSE(held.contains(EStoryContract::Region2_CrudeOilField));
    for (const EStoryContract ahead : {EStoryContract::Region2_SulfurMine, EStoryContract::Region2_Shipbuilding,
                                       EStoryContract::Region2_ParcelDepot, EStoryContract::Region2_SmartFieldPart01})
        EXPECT_FALSE(Finished(*played, ahead)) << EnumName(ahead);
    EXPECT_EQ(played->Contracts->CompletedContractsCount,
              static_cast<int>(played->StoryContracts->CompletedContracts.size()));
    EXPECT_EQ(OwnedIn(*played, ERegion::Region1), OwnedIn(*before, ERegion::Region1));
    EXPECT_EQ(OwnedIn(*played, ERegion::Region2), (std::set{EVehicleId::S61, EVehicleId::DaylightExpress}));
}

/// The preset that goes on where the played journey through the second region ends: the sulfur mine finished before
/// the parcel depot that waits for it, which stands at its fasteners with Tao's shipbuilding at its crude oil and the
/// Senator's shopping centre on offer; the region's three box vehicles; the warehouse and experience of that play.
TEST(PlayerPresets, PlayRegion2CrudeOilGoesOnWhereTheSecondRegionsPlayEnds) {
    const auto played = CPlayerPresets::Make("play-region2-crude-oil", player, 0, now);
    const auto before = CPlayerPresets::Make("play-region2", player, 0, now);
    ASSERT_TRUE(played && before);
    EXPECT_EQ(played->Progress->Level, 15);
    EXPECT_EQ(played->Progress->Xp, 125);
    const std::vector<EStoryContract>& completed = played->StoryContracts->CompletedContracts;
    const auto at = [&](EStoryContract id) { return std::ranges::find(completed, id) - completed.begin(); };
    ASSERT_TRUE(Finished(*played, EStoryContract::Region2_SulfurMine));
    EXPECT_LT(at(EStoryContract::Region2_CrudeOilField), at(EStoryContract::Region2_SulfurMine));
    EXPECT_EQ(HeldAtTheirTasks(*played), (std::map<EStoryContract, int>{{EStoryContract::Region2_Shipbuilding, 4},
                                                                        {EStoryContract::Region2_ParcelDepot, 2},
                                                                        {EStoryContract::Region2_ShoppingCenter, 1}}));
    EXPECT_EQ(played->Contracts->CompletedContractsCount, static_cast<int>(completed.size()));
    EXPECT_EQ(OwnedIn(*played, ERegion::Region1), OwnedIn(*before, ERegion::Region1));
    EXPECT_EQ(OwnedIn(*played, ERegion::Region2),
              (std::set{EVehicleId::S61, EVehicleId::DaylightExpress, EVehicleId::D95}));
    EXPECT_EQ(Stock(*played), (std::map<EMaterialId, int>{{EMaterialId::Mail, 25},
                                                 {EMaterialId::Coal, 12},
                                                 {EMaterialId::IronOre, 4},
                                                 {EMaterialId::Fasteners, 22},
                                                 {EMaterialId::Bearings, 42}}));
}

/// The preset of the twentieth level offers Agent Smith's top secret, not begun and its intro not seen, while what
/// the second region's play leaves behind it is finished and the region's fleet is the boxes' with Tao's ship.
TEST(PlayerPresets, PlayRegion2TopSecretOffersAgentSmithsContractAtTheTwentiethLevel) {
    const auto played = CPlayerPresets::Make("play-region2-top-secret", player, 0, now);
    ASSERT_TRUE(played);
    EXPECT_EQ(played->Progress->Level, 20);
    EXPECT_EQ(HeldAtTheirTasks(*played).at(EStoryContract::Region2_TopSecret), 1);
    for (const EStoryContract done : {EStoryContract::Region2_Shipbuilding, EStoryContract::Region2_ParcelDepot,
                                      EStoryContract::Region2_ShoppingCenter})
        EXPECT_TRUE(Finished(*played, done)) << EnumName(done);
    EXPECT_FALSE(Finished(*played, EStoryContract::Region2_Area51));
    for (const CContractItemDto& contract : played->Contracts->Contracts)
        if (contract.ContractStoryContext.Story == EStoryContract::Region2_TopSecret)
            EXPECT_FALSE(contract.SeenContractIntro);
    EXPECT_EQ(OwnedIn(*played, ERegion::Region2),
              (std::set{EVehicleId::S61, EVehicleId::DaylightExpress, EVehicleId::D95, EVehicleId::LochFyne}));
}

/// The presets of the later regions own, in their newest region, only the vehicles of its boxes opened so far, while an
/// earlier region keeps one of each kind; their first story contract of the region stands at its task.
TEST(PlayerPresets, PlayRegionPresetsOwnOnlyTheBoxsVehicleInTheirNewestRegion) {
    struct Row {
        std::string_view preset;
        ERegion region;
        std::set<EVehicleId> vehicles;
        EStoryContract story;
        int task;
    };
    for (const Row& row :
         {Row{"play-region3", ERegion::Region3, {EVehicleId::CH47Chinook}, EStoryContract::Region3_LimestoneQuarry, 2},
          Row{"play-region3-buckets", ERegion::Region3, {EVehicleId::CH47Chinook, EVehicleId::Magnum420},
              EStoryContract::Region3_LimestoneQuarry, 3},
          Row{"play-region4", ERegion::Region4, {EVehicleId::CasaCn235}, EStoryContract::Region4_BauxiteQuarry, 1},
          Row{"play-region5", ERegion::Region5, {EVehicleId::Effi300}, EStoryContract::Region5_QuartzQuarry, 1},
          Row{"play-region6", ERegion::Region6, {EVehicleId::CzLoko2m62um}, EStoryContract::Region6_Bridge, 1}}) {
        SCOPED_TRACE(row.preset);
        const auto played = CPlayerPresets::Make(row.preset, player, 0, now);
        ASSERT_TRUE(played);
        EXPECT_EQ(played->Progress->HighestUnlockedRegion, row.region);
        EXPECT_EQ(OwnedIn(*played, row.region), row.vehicles);
        EXPECT_GT(OwnedIn(*played, static_cast<ERegion>(static_cast<int>(row.region) - 1)).size(), 1u);
        EXPECT_EQ(HeldAtTheirTasks(*played).at(row.story), row.task);
    }
}

}  // namespace
}  // namespace LocalServer
