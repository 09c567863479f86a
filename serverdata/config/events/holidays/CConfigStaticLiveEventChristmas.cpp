#include "serverdata/config/events/holidays/CConfigStaticLiveEventWrapper.h"
#include "serverdata/config/events/holidays/HolidayTables.h"

namespace ServerData {

namespace {

using namespace HolidayTables;
using enum ERewardId;
using C = EChallengeId;

// clang-format off
constexpr ChallengeRow challengesFrom10[] = {
    {C::CompleteCasualContract, {2, 2}},
    {C::CompleteLeagueContract, {2, 2}},
    {C::WatchAd,                {2, 4}},
    {C::CompleteAnyContract,    {2, 2}},
    {C::OpenVehicleCrate,       {2, 2}},
    {C::CompleteVipContract,    {2, 2}},
    {C::RemoveWasteDump,        {5, 5}},
};

constexpr ChallengeRow challengesFrom40[] = {
    {C::CompleteCasualContract,             {3, 5}},
    {C::CompleteLeagueContract,             {3, 5}},
    {C::CompleteVipContract,                {3, 5}},
    {C::OpenVehicleCrate,                   {3, 3}},
    {C::EvolveVehicle,                      {2, 2}},
    {C::UpgradeAnyEconomyOrSupportBuilding, {3, 6}},
    {C::WatchAd,                            {3, 5}},
};

constexpr ChallengeRow challengesFrom80[] = {
    {C::CompleteCasualContract,             {4, 6}},
    {C::CompleteLeagueContract,             {4, 6}},
    {C::CompleteVipContract,                {5, 7}},
    {C::OpenVehicleCrate,                   {4, 6}},
    {C::EvolveVehicle,                      {2, 2}},
    {C::UpgradeAnyEconomyOrSupportBuilding, {4, 7}},
    {C::WatchAd,                            {5, 7}},
};

constexpr ChallengeRow challengesFrom120[] = {
    {C::CompleteCasualContract,             {5, 5}},
    {C::CompleteLeagueContract,             {5, 5}},
    {C::CompleteVipContract,                {6, 8}},
    {C::OpenVehicleCrate,                   {4, 6}},
    {C::EvolveVehicle,                      {3, 3}},
    {C::UpgradeAnyEconomyOrSupportBuilding, {5, 8}},
    {C::WatchAd,                            {5, 7}},
};

constexpr TierRow tiers[] = {
    // free                                   premium
    {TransportPassSoftKeySmall,      doubles, ChristmasEvent_Building,           plain},
    {ChristmasBox,                   special, ChristmasBox,                      special},
    {ScrewBox,                       plain,   AdvancedScrewBox,                  plain},
    {TransportPassSoftKeySmall,      doubles, TransportPassSoftKeyExtraBig,      plain},
    {ScrewBox,                       plain,   AdvancedScrewBox,                  plain},
    {TransportPassHardCurrencySmall, doubles, TransportPassHardCurrencyExtraBig, plain},
    {VehicleBox,                     special, ChristmasBox,                      special},
    {ScrewBox,                       plain,   AdvancedScrewBox,                  plain},
    {TransportPassSoftKeySmall,      doubles, TransportPassSoftKeyExtraBig,      plain},
    {ChristmasBox,                   special, ChristmasBox,                      special},
    {TransportPassHardCurrencySmall, doubles, TransportPassHardCurrencyExtraBig, plain},
    {ScrewBox,                       plain,   AdvancedScrewBox,                  plain},
    {TransportPassSoftKeySmall,      doubles, TransportPassSoftKeyExtraBig,      plain},
    {TransportPassHardCurrencySmall, doubles, TransportPassHardCurrencyExtraBig, plain},
    {VehicleBox,                     special, ChristmasBox,                      special},
    {ScrewBox,                       plain,   TransportPassHardCurrencyExtraBig, plain},
    {TransportPassSoftKeySmall,      doubles, ChristmasBox,                      special},
    {VehicleBox,                     plain,   AdvancedScrewBox,                  plain},
    {ScrewBox,                       plain,   TransportPassSoftKeyExtraBig,      plain},
    {ChristmasBox,                   special, ChristmasBox,                      special},
    {TransportPassHardCurrencySmall, doubles, TransportPassHardCurrencyExtraBig, plain},
    {ScrewBox,                       plain,   AdvancedScrewBox,                  plain},
    {TransportPassSoftKeySmall,      doubles, TransportPassSoftKeyExtraBig,      plain},
    {TransportPassHardCurrencySmall, doubles, TransportPassHardCurrencyExtraBig, plain},
    {VehicleBox,                     special, ChristmasBox,                      special},
    {ScrewBox,                       plain,   AdvancedScrewBox,                  plain},
    {TransportPassSoftKeySmall,      doubles, TransportPassSoftKeyExtraBig,      plain},
    {VehicleBox,                     plain,   ChristmasBox,                      plain},
    {ScrewBox,                       plain,   ChristmasBox,                      plain},
    {ChristmasBox,                   special, ChristmasFrame,                    special},
};
// clang-format on

}  // namespace

std::unique_ptr<CConfigStaticLiveEventChallenge> CConfigStaticLiveEventChristmas::GetEvent() const {
    constexpr int day = 9, month = 12, daysShownBefore = 3, days = 18, daysShownAfter = 2;
    constexpr int challengesCount = 4;
    auto event = std::make_unique<CConfigStaticLiveEventChallenge>(
        ELiveEvent::Christmas, EBundleId::EventsQ4,
        SYearIndependentData(day, month, daysShownBefore, days, daysShownAfter), challengesCount);

    constexpr ERarity u = ERarity::Uncommon, r = ERarity::Rare, l = ERarity::Legendary;
    event->AddPredefinedOrder({l, u, u, r, u, u, r, l, u, u, r, u, u, r, u, u, r, l, l, u, u, u}, 1.0f);
    event->AddPredefinedOrder({u, u, u, u, u, u, r, u, r, u, u, u, r, u, u, u, r, l, l, u, u, u}, 1.0f);
    event->AddPredefinedOrder({u, u, u, u, u, u, u, r, u, u, r, u, u, r, u, u, u, u, l, u, u, u}, 1.0f);
    event->AddPredefinedOrder({u, u, u, u, u, u, u, r, u, u, u, r, u, u, u, u, r, u, l, u, u, l}, 1.0f);
    event->AddPredefinedOrder({u, u, u, u, u, u, u, u, r, u, r, u, u, r, u, u, u, u, u, u, l, u}, 1.0f);
    event->AddPredefinedOrder({u, u, u, u, u, u, u, u, r, u, r, u, u, u, u, u, u, u, r, u, u, l}, 1.0f);

    AddChallenges(*event, {0, 10}, openingChallenges);
    AddChallenges(*event, {10, 40}, challengesFrom10);
    AddChallenges(*event, {40, 80}, challengesFrom40);
    AddChallenges(*event, {80, 120}, challengesFrom80);
    AddChallenges(*event, {120, unbounded}, challengesFrom120);

    event->PassData = MakePass(tiers, std::vector(6, ChristmasBox));
    event->LeaderboardRewards = FlatLeaderboard();
    return event;
}

}  // namespace ServerData
