/*
 * Checks the weekend events in two parts: the calendar that decides which event stands at a time,
 * and the effects that its bonuses have on play. Weekend::Scheduled works out the event from the
 * UTC offset and the time, ScheduleOnConnect puts it into the state, and Bonus reads a value from
 * that stored event. The effect tests store an event of a chosen week and act before and after its
 * start, because an announced event must not change anything yet. Their Fridays depend on the
 * four-week turn that the first calendar test fixes, so a new order of weeks would break them as
 * well.
 */
#include "server/crates/CRewardQueue.h"
#include "server/events/CServerWeekend.h"
#include "server/player/CNewPlayer.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/rewards/CConfigStaticAds.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/protocol/messages/City.h"
#include "serverdata/protocol/messages/Contracts.h"
#include "serverdata/protocol/messages/Production.h"
#include "serverdata/rules/CCrateRules.h"
#include "serverdata/rules/CFactoryQueue.h"
#include "tests/server/CStoredPlayer.h"

#include <gtest/gtest.h>

namespace LocalServer {
namespace {

constexpr int64_t day = 86400;
/// Thursday, 23 November 2023, at midnight UTC: a building weekend is announced.
constexpr int64_t thursday = 19684 * day;

// Walks through the turn of four weeks. The first argument of Scheduled is the offset from UTC in
// seconds.
TEST(WeekendCalendar, AnnouncesOnThursdayRunsFromFridayToMondayAndTakesTurns) {
    const auto event = Weekend::Scheduled(0, thursday + 5);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->UnlockTime, thursday);
    EXPECT_EQ(event->StartTime, thursday + day);
    EXPECT_EQ(event->EndTime, thursday + 4 * day);
    EXPECT_EQ(event->Visual, EWeekendMiniEventVisual::CityBuildingWeekend);
    EXPECT_EQ(Weekend::Scheduled(0, thursday + 4 * day - 1)->StartTime, event->StartTime) << "late on Sunday";
    // The end is exclusive: the last second of Sunday still has the event, and midnight itself has
    // none.
    EXPECT_EQ(Weekend::Scheduled(0, thursday + 4 * day), nullptr) << "Monday";
    EXPECT_EQ(Weekend::Scheduled(0, thursday - 1), nullptr) << "Wednesday";

    const auto next = Weekend::Scheduled(0, thursday + 7 * day);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Visual, EWeekendMiniEventVisual::None);
    using enum EWeekendEventBonus;
    EXPECT_EQ(next->ActiveBonuses, (std::vector{ManufacturingMania, TakeItApart}));
    const auto third = Weekend::Scheduled(0, thursday + 14 * day);
    EXPECT_EQ(third->Visual, EWeekendMiniEventVisual::CityBuildingWeekend);
    EXPECT_EQ(third->ActiveBonuses, (std::vector{TheUltimateBuildingRush, BuildingPermitExemption, FasterDiscard}));
    EXPECT_EQ(Weekend::Scheduled(0, thursday + 21 * day)->ActiveBonuses,
              (std::vector{ManufacturingMania, FasterDiscard, FreeCrew}));
    EXPECT_EQ(Weekend::Scheduled(0, thursday + 28 * day)->ActiveBonuses, event->ActiveBonuses) << "and round again";
    // Only bonuses whose effect the server gives: never one without a value.
    for (int week = 0; week < 4; ++week) {
        // Four weeks are one full turn, so the loop meets each set of bonuses that the calendar
        // hands out.
        const auto weekend = Weekend::Scheduled(0, thursday + week * 7 * day);
        for (const EWeekendEventBonus bonus : weekend->ActiveBonuses)
            EXPECT_TRUE(bonus != HyperloopMadness && bonus != XpRampage && bonus != TokenFrenzy && bonus != FastTrack)
                << EnumName(bonus);
    }

    // Two hours ahead of UTC, the local midnights come two hours sooner.
    const auto east = Weekend::Scheduled(7200, thursday);
    ASSERT_NE(east, nullptr);
    // At this moment it is already two in the morning there. The local Friday begins at 22:00 UTC
    // on Thursday, so the start is 7200 seconds before the UTC midnight.
    EXPECT_EQ(east->StartTime, thursday + day - 7200);
}

// The result tells whether the state changed, not whether there is an event: false on Wednesday
// with nothing to store, true on Thursday, false on Saturday when the same event still holds, and
// true on Monday, when the old one is removed.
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
    // Reads the bonus from the stored event alone, so moving `at` shows how time acts on an event
    // that nobody has replaced.
    const auto rush = [&](int64_t at) {
        return Weekend::Bonus<float>(state, EWeekendEventBonus::TheUltimateBuildingRush, at);
    };
    // On Thursday the event is stored but not started, so there is no value; the very second of
    // the start already has it.
    EXPECT_EQ(rush(thursday + day - 1), std::nullopt);
    EXPECT_EQ(rush(thursday + day), 0.2f);
    EXPECT_EQ(rush(thursday + 5 * day), 0.2f) << "past the end, as the client holds it until it loads again";
    EXPECT_EQ(Weekend::Bonus<int>(state, EWeekendEventBonus::BuildingPermitExemption, thursday + day), 1);
    // The type asked for must be that of the stored value: this bonus is held as an int, and
    // asking for a float gives nothing rather than a converted number.
    EXPECT_EQ(Weekend::Bonus<float>(state, EWeekendEventBonus::BuildingPermitExemption, thursday + day), std::nullopt)
        << "a value of another kind";
    EXPECT_EQ(Weekend::Bonus<float>(state, EWeekendEventBonus::ManufacturingMania, thursday + day), std::nullopt);
}

// Replaces the currencies and materials rather than adding to them, so that a shortage does not
// stop the request under test.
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
        // An unknown building gives a null kind, and the loop then passes over it.
        const auto* next = kind ? kind->GetUpgradeConfigForLevel(building.Level + 1) : nullptr;
        // With more than 5 seconds a fifth still leaves at least one whole second: 6 * 0.2 is 1.2,
        // cut to 1.
        if (next && next->RequirmentCurrency.buildings.empty() && next->BuildingTime > 5 &&
            building.IsConnectedToHighway)
            return {building.BuildingId, next->BuildingTime};
    }
    // The pair is then {0, 0}, so callers have to check the id before they use it.
    return {};
}

/// The building weekend's upgrades take a fifth of their time, once it has started.
TEST(WeekendEffects, TheBuildingRushShortensUpgradesFromItsStart) {
    // The first moment is an hour into Thursday, when the event is only announced, the second an
    // hour into Friday, when it runs.
    for (const int64_t at : {thursday + 3600, thursday + day + 3600}) {
        SCOPED_TRACE(at);
        Testing::CStoredPlayer player(at, [&](CTransportUserInfoDto& state) {
            GiveEverything(state);
            state.Progress->Level = 60;
            state.WeekendMiniEvent = Weekend::Scheduled(0, at);
        });
        // The full time is read before the request, since it belongs to the step from the present
        // level to the next.
        const auto [uid, full] = FreeUpgrade(*player.State());
        ASSERT_NE(uid, 0);
        ASSERT_EQ(player.Send(CUpgradeBuildingRequest{.BuildingGuid = uid}).Error, EErrorState::Ok);
        const auto after = player.State();
        const auto upgraded = std::ranges::find(after->City->Buildings, uid, &CPlayerDataBuildingDto::BuildingId);
        // The product is taken as a float and cut to whole seconds, so 3600 becomes 720. Before
        // the start the full time stands.
        const int64_t expected = at >= thursday + day ? static_cast<int64_t>(0.2f * static_cast<float>(full)) : full;
        EXPECT_EQ(upgraded->UpgradeCompleteTime, at + expected);
    }
}

TEST(WeekendEffects, TheManufacturingWeekendShortensProductionFromItsStart) {
    // The Friday of the second week in the turn, the one with ManufacturingMania. A minute before
    // it is still Thursday.
    const int64_t friday = thursday + 8 * day;
    for (const int64_t at : {friday - 60, friday + 60}) {
        SCOPED_TRACE(at);
        Testing::CStoredPlayer player(at, [&](CTransportUserInfoDto& state) {
            GiveEverything(state);
            state.Progress->Level = 5;
            // The forge is the only factory, so front() below is the one that the request used.
            state.Factories = std::vector{CNewPlayer::Factory(EFactoryBuildingId::ForgeFactory)};
            state.WeekendMiniEvent = Weekend::Scheduled(0, friday);
        });
        CHitFactoryMakeMaterialRequest request;
        request.MakeMaterialRecords = {{EFactoryBuildingId::ForgeFactory, EMaterialId::Fasteners, "a1b2c3d4", at}};
        ASSERT_EQ(player.Send(request).Error, EErrorState::Ok);
        const auto after = player.State();
        const CFactoryItemDto& forge = after->Factories->front();
        const std::optional<float> mania = at >= friday ? std::optional(0.7f) : std::nullopt;
        // The expected time comes from the same rule with the bonus passed or left out, so this
        // checks when the bonus applies and not its arithmetic.
        EXPECT_EQ(forge.CompletionTime, at + CFactoryQueue::ProductionTime(EFactoryBuildingId::ForgeFactory,
                                                                           EMaterialId::Fasteners, 1, mania));
        // Without this the check above could pass even if the bonus made no difference to the
        // time.
        EXPECT_LT(CFactoryQueue::ProductionTime(EFactoryBuildingId::ForgeFactory, EMaterialId::Fasteners, 1, 0.7f),
                  CFactoryQueue::ProductionTime(EFactoryBuildingId::ForgeFactory, EMaterialId::Fasteners, 1, {}));
    }
}

/// The faster discard's weekend brings the next free discard ten minutes on rather than hours, from its start.
TEST(WeekendEffects, TheFasterDiscardBringsTheNextFreeDiscardSoonerFromItsStart) {
    // The Friday of the third week, whose bonuses include FasterDiscard.
    const int64_t friday = thursday + 15 * day;
    for (const int64_t at : {friday - 60, friday + 60}) {
        SCOPED_TRACE(at);
        Testing::CStoredPlayer player(at, [&](CTransportUserInfoDto& state) {
            CContractItemDto casual;
            casual.Id = "weekend-casual";
            casual.Type = EContractType::Casual;
            casual.Region = ERegion::Region1;
            casual.MaterialToTransport = EMaterialId::Coal;
            casual.InitialMaterialAmount = casual.RemainingMaterialAmount = 10;
            state.Contracts->Contracts.push_back(casual);
            // No wait is left over, so the discard is free at once and the time found afterwards
            // comes from this request.
            state.Contracts->NextDiscardTime = 0;
            state.WeekendMiniEvent = Weekend::Scheduled(0, friday);
        });
        CHitDiscardContractRequest request;
        request.ContractId = "weekend-casual";
        request.ClientTime = at;
        ASSERT_EQ(player.Send(request).Error, EErrorState::Ok);
        const int64_t usual = CConfigStatic::Ads()[EAdType::DiscardContract]->delayBetweenAdsInSecs;
        // The usual wait has to be longer than the bonus's ten minutes, or the weekend would not
        // shorten it.
        ASSERT_GT(usual, 600);
        EXPECT_EQ(player.State()->Contracts->NextDiscardTime, at + (at >= friday ? 600 : usual));
    }
}

/// On the weekend of taking vehicles apart, a vehicle owned already gives a fifth more screws, from its start.
TEST(WeekendEffects, TakingVehiclesApartRaisesTheCompensationFromItsStart) {
    const int64_t friday = thursday + 8 * day;
    CTransportUserInfoDto state;
    state.Vehicles = std::make_shared<CVehiclesDto>();
    // The player owns every vehicle there is, so whichever one the crate draws is a duplicate and
    // has to be compensated.
    for (const EVehicleId id : CConfigStatic::Vehicles().GetAllVehicles())
        state.Vehicles->Vehicles.push_back(CNewPlayer::Vehicle(id));
    state.WeekendMiniEvent = Weekend::Scheduled(0, friday);
    const CConfigStaticRewards& rewards = CConfigStatic::Rewards();
    const auto* box = rewards.Get<CRewardGeneratedVehicle>(ERewardId::VehicleBox);
    ASSERT_NE(box, nullptr);
    for (const int64_t at : {friday - 60, friday + 60}) {
        SCOPED_TRACE(at);
        const auto reward = CRewardQueue::OpenVehicleCrate(state, *box, ERegion::Region1, at);
        ASSERT_NE(reward, nullptr);
        // Looked up for the vehicle that this crate really gave, because the two rounds may draw
        // different ones.
        const std::vector<SCurrency> base = rewards.GetVehicleCurrencyCompensation(reward->Vehicle, ERegion::Region1);
        ASSERT_EQ(reward->CurrencyCompensation.size(), base.size());
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(base.empty());
        for (size_t i = 0; i < base.size(); ++i) {
            const std::optional<float> bonus = at >= friday ? std::optional(0.2f) : std::nullopt;
            EXPECT_EQ(reward->CurrencyCompensation[i].Value, CCrateRules::BoostedCompensation(base[i].Value, bonus));
            // The split has to undo the boost exactly, rounding included, with the same bonus
            // passed to both; without a bonus it must give the amount back unchanged.
            EXPECT_EQ(CCrateRules::SplitCompensation(reward->CurrencyCompensation[i].Value, bonus).base, base[i].Value)
                << "the showcase's split gives the amount before the bonus back";
        }
    }
}

/// The free crew's weekend hires its dispatcher from the start until the end, once, and shortens no longer hire.
TEST(WeekendEffects, TheFreeCrewWorksFromTheStartUntilTheEnd) {
    // The Friday of the fourth week, the only one in the turn with FreeCrew.
    const int64_t friday = thursday + 22 * day;
    CTransportUserInfoDto state;
    state.Dispatchers = std::vector<CDispatcherItemDto>{};
    state.WeekendMiniEvent = Weekend::Scheduled(0, friday);
    const EDispatcher wendy = EDispatcher::Wendy;
    EXPECT_FALSE(Weekend::GrantFreeCrew(state, friday - 1)) << "before the start";
    ASSERT_TRUE(Weekend::GrantFreeCrew(state, friday));
    ASSERT_EQ(state.Dispatchers->size(), 1u);
    EXPECT_EQ(state.Dispatchers->front().Id, wendy);
    // The hire ends with the event and not a fixed time after the connect, so a late connect does
    // not stretch it past the weekend.
    EXPECT_EQ(state.Dispatchers->front().ExpirationTime, state.WeekendMiniEvent->EndTime);
    EXPECT_FALSE(Weekend::GrantFreeCrew(state, friday + day)) << "a second connect changes nothing";
    // This hire has already run out at friday + day, yet its entry is still in the list; the grant
    // has to move its expiry on to the end of the event.
    state.Dispatchers->front().ExpirationTime = friday + 3600;
    EXPECT_TRUE(Weekend::GrantFreeCrew(state, friday + day)) << "a shorter hire lasts the weekend";
    EXPECT_EQ(state.Dispatchers->front().ExpirationTime, state.WeekendMiniEvent->EndTime);
    // Zero means a hire without end. Taken as a plain time it would look earlier than the event's
    // end, and the grant would turn a permanent hire into one for the weekend.
    state.Dispatchers->front().ExpirationTime = 0;
    EXPECT_FALSE(Weekend::GrantFreeCrew(state, friday + day)) << "hired for good";
    EXPECT_EQ(state.Dispatchers->front().ExpirationTime, 0);
    CTransportUserInfoDto other;
    other.Dispatchers = std::vector<CDispatcherItemDto>{};
    // The Friday of the first week, so the event has started and only the missing bonus can be the
    // reason for the refusal.
    other.WeekendMiniEvent = Weekend::Scheduled(0, thursday + day);
    EXPECT_FALSE(Weekend::GrantFreeCrew(other, thursday + day)) << "a weekend without the free crew";
}

}  // namespace
}  // namespace LocalServer
