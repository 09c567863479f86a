#include "platform/base/Json.h"
#include "server/player/CNewPlayer.h"
#include "server/player/CPlayerPresets.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/city/CConfigStaticCityBuildingsLevel.h"
#include "serverdata/config/contracts/CConfigStaticContracts.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/game/CConfigStaticDispatchers.h"
#include "serverdata/config/production/CConfigStaticFactories.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/rules/CCityGround.h"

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
    EXPECT_EQ(std::string_view(GetParam().name), level == 1 ? "new" : fmt::format("level{}", level));
    EXPECT_EQ(state->Progress->Level, level);
    EXPECT_EQ(state->Progress->LastSeenLevel, level);
    EXPECT_EQ(state->Progress->TutorialStates.TutorialStateGlobal, ETutorialState::Done);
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
    EXPECT_EQ(std::ranges::count(*state->Dispatchers, EDispatcher::Kiara, &CDispatcherItemDto::Id),
              level >= CConfigStaticDispatchers::KiaraUnlockLevel ? 1 : 0);
    std::vector<EFactoryBuildingId> factories;
    for (const CFactoryItemDto& factory : *state->Factories)
        factories.push_back(factory.Factory);
    EXPECT_EQ(factories, CConfigStatic::Factories().GetFactoriesUpToLevel(level));
    for (const SCurrency& currency : *state->Currencies)
        EXPECT_GE(currency.Value, 0) << EnumName(currency.Id);
    for (const CMaterialItemDto& material : *state->Materials)
        EXPECT_GE(material.Amount, 0) << EnumName(material.Id);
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
    std::set<std::pair<bool, EContractPosition>> sidePositions;
    for (const CContractItemDto& contract : state->Contracts->Contracts) {
        EXPECT_TRUE(ids.insert(contract.Id).second) << "ids are unique";
        if (contract.Type != EContractType::Story) {
            // The side contracts that the open positions offer, one to a position; a league contract stands beside.
            EXPECT_TRUE(
                sidePositions.insert({contract.Type == EContractType::League, contract.ContractPosition}).second)
                << EnumName(contract.ContractPosition);
            EXPECT_LE(contract.Region, state->Progress->HighestUnlockedRegion) << contract.Id;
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
        EXPECT_EQ(building.IsConnectedToHighway, ground.IsConnectedToHighway(building.Position2D, kind.Size));
        ground.Occupy(building.Position2D, kind.Size);
    }
    for (const auto& [id, count] : counts)
        EXPECT_LE(count, std::max(1, CConfigStatic::CityBuildingsLevel().GetBuildingCountOnLevel(id, level)))
            << EnumName(id);
    if (level >= CConfigStaticCityBuildings::BuildingsMenuUnlockLevel)
        EXPECT_GT(city.Buildings.size(), std::size(CNewPlayer::StartingBuildings) + 4) << "the level built something";
}

TEST(PlayerPresets, NewIsANewPlayerAndAnUnknownNameIsNone) {
    EXPECT_EQ(ToJson(*CPlayerPresets::Make("new", player, 0, now)), ToJson(*CNewPlayer::Make(player, 0, now)));
    EXPECT_EQ(CPlayerPresets::Make("level6", player, 0, now), nullptr);
    EXPECT_EQ(CPlayerPresets::Make("", player, 0, now), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Each, PlayerPresets, testing::ValuesIn(CPlayerPresets::Presets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace LocalServer
