#include "server/events/CServerWeekend.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/protocol/messages/City.h"
#include "serverdata/protocol/messages/Production.h"
#include "serverdata/rules/CFactoryQueue.h"
#include "tests/server/CStoredPlayer.h"

#include <gtest/gtest.h>

namespace LocalServer {
namespace {

constexpr int64_t day = 86400;
/// Thursday, 23 November 2023, at midnight UTC: a building weekend is announced.
constexpr int64_t thursday = 19684 * day;

TEST(WeekendCalendar, AnnouncesOnThursdayRunsFromFridayToMondayAndTakesTurns) {
    const auto event = Weekend::Scheduled(0, thursday + 5);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->UnlockTime, thursday);
    EXPECT_EQ(event->StartTime, thursday + day);
    EXPECT_EQ(event->EndTime, thursday + 4 * day);
    EXPECT_EQ(event->Visual, EWeekendMiniEventVisual::CityBuildingWeekend);
    EXPECT_EQ(Weekend::Scheduled(0, thursday + 4 * day - 1)->StartTime, event->StartTime) << "late on Sunday";
    EXPECT_EQ(Weekend::Scheduled(0, thursday + 4 * day), nullptr) << "Monday";
    EXPECT_EQ(Weekend::Scheduled(0, thursday - 1), nullptr) << "Wednesday";

    const auto next = Weekend::Scheduled(0, thursday + 7 * day);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Visual, EWeekendMiniEventVisual::None);
    EXPECT_EQ(next->ActiveBonuses, std::vector{EWeekendEventBonus::ManufacturingMania});
    EXPECT_EQ(Weekend::Scheduled(0, thursday + 14 * day)->Visual, EWeekendMiniEventVisual::CityBuildingWeekend);

    // Two hours ahead of UTC, the local midnights come two hours sooner.
    const auto east = Weekend::Scheduled(7200, thursday);
    ASSERT_NE(east, nullptr);
    EXPECT_EQ(east->StartTime, thursday + day - 7200);
}

TEST(WeekendCalendar, AConnectGivesTheEventOfItsTimeAndKeepsTheOneThatHolds) {
    CTransportUserInfoDto state;
    EXPECT_FALSE(Weekend::ScheduleOnConnect(state, thursday - 1));
    EXPECT_TRUE(Weekend::ScheduleOnConnect(state, thursday));
    ASSERT_NE(state.WeekendMiniEvent, nullptr);
    EXPECT_FALSE(Weekend::ScheduleOnConnect(state, thursday + 2 * day));
    EXPECT_TRUE(Weekend::ScheduleOnConnect(state, thursday + 4 * day));
    EXPECT_EQ(state.WeekendMiniEvent, nullptr);
}

TEST(WeekendCalendar, ABonusHoldsFromTheStartOfTheStoredEventUntilItIsReplaced) {
    CTransportUserInfoDto state;
    state.WeekendMiniEvent = Weekend::Scheduled(0, thursday);
    const auto rush = [&](int64_t at) {
        return Weekend::Bonus<float>(state, EWeekendEventBonus::TheUltimateBuildingRush, at);
    };
    EXPECT_EQ(rush(thursday + day - 1), std::nullopt);
    EXPECT_EQ(rush(thursday + day), 0.2f);
    EXPECT_EQ(rush(thursday + 5 * day), 0.2f) << "past the end, as the client holds it until it loads again";
    EXPECT_EQ(Weekend::Bonus<int>(state, EWeekendEventBonus::BuildingPermitExemption, thursday + day), 1);
    EXPECT_EQ(Weekend::Bonus<float>(state, EWeekendEventBonus::BuildingPermitExemption, thursday + day), std::nullopt)
        << "a value of another kind";
    EXPECT_EQ(Weekend::Bonus<float>(state, EWeekendEventBonus::ManufacturingMania, thursday + day), std::nullopt);
}

void GiveEverything(CTransportUserInfoDto& state) {
    state.Currencies = {{ECurrency::SoftCurrency, 1'000'000}, {ECurrency::HardCurrency, 1'000'000}};
    state.Materials = std::vector<CMaterialItemDto>{};
    for (const CConfigStaticMaterialItem* material : CConfigStatic::Materials().GetAllMaterialsByRegion())
        state.Materials->push_back({.Id = material->MaterialId, .Amount = 100'000});
}

/// The upgrade of a building of the new player's city that needs no other building, and its time.
std::pair<int, int> FreeUpgrade(const CTransportUserInfoDto& state) {
    for (const CPlayerDataBuildingDto& building : state.City->Buildings) {
        const auto* kind = CConfigStatic::CityBuildings().GetBuilding(building.CityBuildingId);
        const auto* next = kind ? kind->GetUpgradeConfigForLevel(building.Level + 1) : nullptr;
        if (next && next->RequirmentCurrency.buildings.empty() && next->BuildingTime > 5 &&
            building.IsConnectedToHighway)
            return {building.BuildingId, next->BuildingTime};
    }
    return {};
}

/// The building weekend's upgrades take a fifth of their time, once it has started.
TEST(WeekendEffects, TheBuildingRushShortensUpgradesFromItsStart) {
    for (const int64_t at : {thursday + 3600, thursday + day + 3600}) {
        SCOPED_TRACE(at);
        Testing::CStoredPlayer player(at, [&](CTransportUserInfoDto& state) {
            GiveEverything(state);
            state.Progress->Level = 60;
            state.WeekendMiniEvent = Weekend::Scheduled(0, at);
        });
        const auto [uid, full] = FreeUpgrade(*player.State());
        ASSERT_NE(uid, 0);
        ASSERT_EQ(player.Send(CUpgradeBuildingRequest{.BuildingGuid = uid}).Error, EErrorState::Ok);
        const auto after = player.State();
        const auto upgraded = std::ranges::find(after->City->Buildings, uid, &CPlayerDataBuildingDto::BuildingId);
        const int64_t expected = at >= thursday + day ? static_cast<int64_t>(0.2f * static_cast<float>(full)) : full;
        EXPECT_EQ(upgraded->UpgradeCompleteTime, at + expected);
    }
}

TEST(WeekendEffects, TheManufacturingWeekendShortensProductionFromItsStart) {
    const int64_t friday = thursday + 8 * day;
    for (const int64_t at : {friday - 60, friday + 60}) {
        SCOPED_TRACE(at);
        Testing::CStoredPlayer player(at, [&](CTransportUserInfoDto& state) {
            GiveEverything(state);
            state.Progress->Level = 5;
            state.Factories = std::vector{CNewPlayer::Factory(EFactoryBuildingId::ForgeFactory)};
            state.WeekendMiniEvent = Weekend::Scheduled(0, friday);
        });
        CHitFactoryMakeMaterialRequest request;
        request.MakeMaterialRecords = {{EFactoryBuildingId::ForgeFactory, EMaterialId::Fasteners, "a1b2c3d4", at}};
        ASSERT_EQ(player.Send(request).Error, EErrorState::Ok);
        const auto after = player.State();
        const CFactoryItemDto& forge = after->Factories->front();
        const std::optional<float> mania = at >= friday ? std::optional(0.7f) : std::nullopt;
        EXPECT_EQ(forge.CompletionTime, at + CFactoryQueue::ProductionTime(EFactoryBuildingId::ForgeFactory,
                                                                           EMaterialId::Fasteners, 1, mania));
        EXPECT_LT(CFactoryQueue::ProductionTime(EFactoryBuildingId::ForgeFactory, EMaterialId::Fasteners, 1, 0.7f),
                  CFactoryQueue::ProductionTime(EFactoryBuildingId::ForgeFactory, EMaterialId::Fasteners, 1, {}));
    }
}

}  // namespace
}  // namespace LocalServer
