#include "serverdata/config/events/holidays/CConfigStaticLiveEventWrapper.h"
#include "serverdata/config/events/holidays/HolidayTables.h"

namespace ServerData {

namespace {

using namespace HolidayTables;
using enum ERewardId;
using C = EChallengeId;

// clang-format off
constexpr ChallengeRow challengesFrom15[] = {
    {C::CompleteCasualContract, {1, 1}},
    {C::CompleteLeagueContract, {1, 1}},
    {C::WatchAd,                {2, 2}},
    {C::CompleteAnyContract,    {2, 2}},
    {C::OpenVehicleCrate,       {1, 1}},
    {C::CompleteVipContract,    {2, 2}},
    {C::RemoveWasteDump,        {5, 5}},
};

constexpr ChallengeRow challengesFrom40[] = {
    {C::CompleteCasualContract,             {2, 4}},
    {C::CompleteLeagueContract,             {2, 4}},
    {C::CompleteVipContract,                {2, 4}},
    {C::OpenVehicleCrate,                   {2, 2}},
    {C::EvolveVehicle,                      {1, 1}},
    {C::UpgradeAnyEconomyOrSupportBuilding, {2, 4}},
    {C::WatchAd,                            {2, 4}},
};

constexpr ChallengeRow challengesFrom90[] = {
    {C::CompleteCasualContract,             {3, 3}},
    {C::CompleteLeagueContract,             {3, 3}},
    {C::CompleteVipContract,                {3, 3}},
    {C::OpenVehicleCrate,                   {3, 3}},
    {C::EvolveVehicle,                      {2, 2}},
    {C::UpgradeAnyEconomyOrSupportBuilding, {4, 4}},
    {C::WatchAd,                            {4, 4}},
};

constexpr TierRow tiers[] = {
    // free                                   premium
    {TransportPassSoftKeySmall,      doubles, HaloweenEvent_Building,            plain},
    {HalloweenBox,                   special, HalloweenBox,                      special},
    {ScrewBox,                       plain,   AdvancedScrewBox,                  plain},
    {TransportPassSoftKeySmall,      doubles, TransportPassSoftKeyExtraBig,      plain},
    {ScrewBox,                       plain,   AdvancedScrewBox,                  plain},
    {TransportPassHardCurrencySmall, doubles, TransportPassHardCurrencyExtraBig, plain},
    {VehicleBox,                     special, HalloweenBox,                      special},
    {ScrewBox,                       plain,   AdvancedScrewBox,                  plain},
    {TransportPassSoftKeySmall,      doubles, TransportPassSoftKeyExtraBig,      plain},
    {HalloweenBox,                   special, HalloweenBox,                      special},
    {TransportPassHardCurrencySmall, doubles, TransportPassHardCurrencyExtraBig, plain},
    {ScrewBox,                       plain,   AdvancedScrewBox,                  plain},
    {TransportPassSoftKeySmall,      doubles, TransportPassSoftKeyExtraBig,      plain},
    {TransportPassHardCurrencySmall, doubles, TransportPassHardCurrencyExtraBig, plain},
    {VehicleBox,                     special, HalloweenBox,                      special},
    {ScrewBox,                       plain,   AdvancedScrewBox,                  plain},
    {TransportPassSoftKeySmall,      doubles, TransportPassSoftKeyExtraBig,      plain},
    {VehicleBox,                     plain,   HalloweenBox,                      plain},
    {ScrewBox,                       plain,   HalloweenBox,                      plain},
    {HalloweenBox,                   special, HalloweenFrame,                    special},
};
// clang-format on

}  // namespace

std::unique_ptr<CConfigStaticLiveEventChallenge> CConfigStaticLiveEventHalloween::GetEvent() const {
    constexpr int day = 24, month = 10, daysShownBefore = 3, days = 16, daysShownAfter = 1;
    constexpr int challengesCount = 4;
    auto event = std::make_unique<CConfigStaticLiveEventChallenge>(
        ELiveEvent::Halloween, EBundleId::EventsQ4,
        SYearIndependentData(day, month, daysShownBefore, days, daysShownAfter), challengesCount);

    constexpr ERarity c = ERarity::Common, r = ERarity::Rare, l = ERarity::Legendary;
    event->AddPredefinedOrder({c, c, c, l, c, c, c, c, r}, 1.0f);
    event->AddPredefinedOrder({l, l, c, l, c, l, c, c, r}, 1.0f);

    AddChallenges(*event, {0, 15}, openingChallenges);
    AddChallenges(*event, {15, 40}, challengesFrom15);
    AddChallenges(*event, {40, 90}, challengesFrom40);
    AddChallenges(*event, {90, unbounded}, challengesFrom90);

    event->PassData = MakePass(tiers, std::vector(6, HalloweenBox));
    event->LeaderboardRewards = FlatLeaderboard();
    return event;
}

}  // namespace ServerData
