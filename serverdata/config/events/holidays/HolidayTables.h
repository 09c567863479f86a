/// The rows in which a holiday event is written, and the tables that several of them share.
#pragma once

#include "serverdata/config/events/CConfigStaticLiveEventBase.h"

#include <span>
#include <vector>

namespace ServerData::HolidayTables {

/// The maximum of a range of completed challenges that has none.
inline constexpr int unbounded = -1;

// One challenge with its target. A target such as {1, 1} is a fixed amount, while {2, 4} leaves a
// range. The rows in this header leave out the difficulty and so are all Medium.
struct ChallengeRow {
    EChallengeId challenge;
    SMinMax target;
    EChallengeDifficulty difficulty = EChallengeDifficulty::Medium;
};

// Both marks are off unless named, so each constant below sets just what it stands for.
struct TierMarks {
    bool canBeDoubled = false;
    bool isSpecial = false;
};

inline constexpr TierMarks plain{};
inline constexpr TierMarks doubles{.canBeDoubled = true};
inline constexpr TierMarks special{.isSpecial = true};
// Designated initialisers must follow the order of the fields, so canBeDoubled comes before
// isSpecial.
inline constexpr TierMarks both{.canBeDoubled = true, .isSpecial = true};

// The fields stand in the order of the columns in the tier tables. Each reward is followed by its
// own marks, so one tier can hold a plain reward on one track and a special one on the other.
struct TierRow {
    ERewardId free;
    TierMarks freeMarks;
    ERewardId premium;
    TierMarks premiumMarks;
};

// Adds to what the event already has, so an event calls it once for each range. The rows are read
// during the call, and the range applies to all of them.
void AddChallenges(CConfigStaticLiveEventChallenge& event, SMinMax completedRange, std::span<const ChallengeRow> rows);
// The extra rewards are taken by value and moved into the pass, so a temporary vector costs no
// copy.
CConfigStaticLiveEventPass MakePass(std::span<const TierRow> tiers, std::vector<ERewardId> extraRewards);
/// Pays the same for every position.
std::vector<CConfigStaticLiveEventLeaderboardReward> FlatLeaderboard();

// clang-format off
inline constexpr ChallengeRow openingChallenges[] = {
    {EChallengeId::OpenVehicleCrate,                   {1, 1}},
    {EChallengeId::RemoveWasteDump,                    {3, 3}},
    {EChallengeId::WatchAd,                            {1, 1}},
    {EChallengeId::UpgradeAnyEconomyOrSupportBuilding, {1, 1}},
    {EChallengeId::UpgradeAnyVehicle,                  {2, 2}},
    {EChallengeId::UseAnySpeedup,                      {1, 1}},
    {EChallengeId::CompleteVipContract,                {1, 1}},
};
// Brings in casual, league and unspecified contracts, which the opening rows lack. Targets for
// challenges kept from there rise: removing waste dumps goes from 3 to 5.
inline constexpr ChallengeRow earlyChallenges[] = {
    {EChallengeId::CompleteCasualContract, {2, 2}},
    {EChallengeId::CompleteLeagueContract, {2, 2}},
    {EChallengeId::WatchAd,                {2, 4}},
    {EChallengeId::CompleteAnyContract,    {2, 2}},
    {EChallengeId::OpenVehicleCrate,       {2, 2}},
    {EChallengeId::CompleteVipContract,    {2, 2}},
    {EChallengeId::RemoveWasteDump,        {5, 5}},
    {EChallengeId::UpgradeAnyVehicle,      {2, 4}},
};
// Drops CompleteAnyContract, RemoveWasteDump and UpgradeAnyVehicle from the early rows and brings
// in evolving, merging, boxes of screws and waste containers.
inline constexpr ChallengeRow middleChallenges[] = {
    {EChallengeId::CompleteCasualContract,             {3, 5}},
    {EChallengeId::CompleteLeagueContract,             {3, 5}},
    {EChallengeId::CompleteVipContract,                {3, 5}},
    {EChallengeId::OpenVehicleCrate,                   {3, 3}},
    {EChallengeId::EvolveVehicle,                      {2, 2}},
    {EChallengeId::UpgradeAnyEconomyOrSupportBuilding, {3, 6}},
    {EChallengeId::WatchAd,                            {3, 5}},
    {EChallengeId::MergeEvolutionItem,                 {1, 1}},
    {EChallengeId::OpenAnyBoxOfScrews,                 {2, 2}},
    {EChallengeId::OpenWasteContainer,                 {4, 4}},
};
// The same ten challenges as in the middle rows, in the same order. Every target rises except that
// of EvolveVehicle, which stays at 2.
inline constexpr ChallengeRow lateChallenges[] = {
    {EChallengeId::CompleteCasualContract,             {4, 6}},
    {EChallengeId::CompleteLeagueContract,             {4, 6}},
    {EChallengeId::CompleteVipContract,                {5, 7}},
    {EChallengeId::OpenVehicleCrate,                   {4, 6}},
    {EChallengeId::EvolveVehicle,                      {2, 2}},
    {EChallengeId::UpgradeAnyEconomyOrSupportBuilding, {4, 7}},
    {EChallengeId::WatchAd,                            {5, 7}},
    {EChallengeId::MergeEvolutionItem,                 {2, 2}},
    {EChallengeId::OpenAnyBoxOfScrews,                 {3, 3}},
    {EChallengeId::OpenWasteContainer,                 {5, 5}},
};
// Used with an unbounded range, so these rows must serve however many challenges are completed
// beyond 120. No minimum is lower than in the late rows, but casual and league contracts narrow
// from 4 to 6 down to exactly 5.
inline constexpr ChallengeRow endlessChallenges[] = {
    {EChallengeId::CompleteCasualContract,             {5, 5}},
    {EChallengeId::CompleteLeagueContract,             {5, 5}},
    {EChallengeId::CompleteVipContract,                {6, 8}},
    {EChallengeId::OpenVehicleCrate,                   {4, 6}},
    {EChallengeId::EvolveVehicle,                      {3, 3}},
    {EChallengeId::UpgradeAnyEconomyOrSupportBuilding, {5, 8}},
    {EChallengeId::WatchAd,                            {5, 7}},
    {EChallengeId::MergeEvolutionItem,                 {3, 3}},
    {EChallengeId::OpenAnyBoxOfScrews,                 {3, 5}},
    {EChallengeId::OpenWasteContainer,                 {6, 6}},
};
// clang-format on

}  // namespace ServerData::HolidayTables
