/*
 * Fills the challenge pool from two compile-time tables, daily and seasonal, and keeps a separate
 * set of unlock levels by kind. Each table row passes through AddPool, which adds the shared
 * reward, and AddChallenge, which files it by kind and by type. A row's level range and the unlock
 * level of its kind are independent conditions, and nothing here combines them. Rewards are stored
 * as base amounts and adapted to a region only when they are asked for.
 */
#include "serverdata/config/contracts/CConfigStaticChallenges.h"

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

namespace ServerData {

namespace {

using enum EChallengeId;
// Names for the "included" column, so that the tables read without bare booleans. The
// using-declaration above likewise lets the rows name challenges without their enum.
constexpr bool always = true, byChance = false;

}  // namespace

// Converts each stored currency through the regions section and returns a new list in the same
// order. The pool row stays unchanged, so the same row can be paid in different regions; an empty
// reward gives an empty list.
std::vector<SCurrency> CChallengesBase::GetRewards(ERegion region, bool useTopScrewsModificator) const {
    std::vector<SCurrency> paid;
    for (const SCurrency currency : reward)
        paid.push_back(CConfigStatic::Regions().GetModifiedCurrency(currency, region, useTopScrewsModificator));
    return paid;
}

bool CConfigStaticChallengesBase::IsChallengeValidForLevel(EChallengeId id, int level) const {
    const CBaseChallengeConfig* config = challengeConfigs.Find(id);
    // A kind without an unlock entry is valid at every level, as with RemoveWasteDump. Otherwise
    // the limit is inclusive: DispatchHyperloop fails at 17 and passes at 18. This looks only at
    // the kind, not at the level ranges of its rows.
    return !config || level >= config->UnlockLevel;
}

// The two maps hold separate copies, so a later change to a row in one does not reach the other.
// Adding rows only through this method keeps them in step.
void CConfigStaticChallengesBase::AddChallenge(const CChallengesBase& challenge) {
    // The index operator creates the list on the first row of a kind; later rows are appended, so
    // table order is kept.
    allChallenges[challenge.id].push_back(challenge);
    challengesByType[challenge.type].push_back(challenge);
}

// One line of the tables below. It is an aggregate filled by position, so the field order is the
// column order, and moving a field would shift the meaning of the rows. The trailing fields may be
// left out of a row and then take the defaults given here.
struct CConfigStaticChallenges::SPoolRow {
    SMinMax levels;
    EChallengeId id{};
    // Equal ends fix the target: {6, 6} can only mean 6, while {10, 13} leaves room for a draw.
    SMinMax count;
    bool isAlwaysIncluded = false;
    // Copied to frontendOrder and used for nothing else here. Values may repeat within a band, as
    // the many rows with 10 show, so it does not identify a row.
    int order = 0;
    // Only some SpinOneLuckyWheel rows set this, to 2 or 4; each row that ends at the order column
    // gets 1.
    int priority = 1;
};

// Unlock levels and pool rows go into different maps, so neither has to be registered before the
// other. A kind needs an entry here only if it must be held back below some level.
CConfigStaticChallenges::CConfigStaticChallenges() {
    // Rows of this kind start at 28 even where the band around them starts at 20 or 18, as in {28,
    // 35} and {28, 40}. If this level moves, those ranges should move with it.
    AddChallengeConfig({CompleteLeagueContract, 28});
    // The level bands can be stricter than this entry: the kind is valid from 68, but its first
    // rows begin at 70.
    AddChallengeConfig({EvolveVehicle, 68});
    AddChallengeConfig({MergeEvolutionItem, 68});
    AddChallengeConfig({DispatchHyperloop, 18});
    // Valid from 12, yet the seasonal rows begin at 18 and the daily ones at 50, so lowering this
    // number alone would bring no row earlier.
    AddChallengeConfig({CompleteVipContract, 12});
    AddChallengeConfig({SpinOneLuckyWheel, 5});
    AddChallengeConfig({ClaimCityHallCoinsReward, 12});
    AddChallengeConfig({ClaimMaterialMail, 12});
    AddChallengeConfig({UpgradeAnyEconomyOrSupportBuilding, 12});
    // Here the entry is the stricter side: the seasonal row {0, 18} covers level 5, but
    // IsChallengeValidForLevel refuses the kind until 8. A reader of the pool has to apply both
    // conditions.
    AddChallengeConfig({CompleteAnyDailyChallenge, 8});
    AddChallengeConfig({CompleteAllDailyChallenges, 8});
    AddChallengeConfig({ClaimTransportPassReward, 8});
    AddChallengeConfig({BuyLeagueItem, 68});
    AddChallengeConfig({GetTwoStarEvolutionItem, 98});

    // Daily rows go in first, so in allChallenges a kind found in both tables, such as WatchAd,
    // lists its daily rows before its seasonal ones. The type field tells them apart.
    AddDailyChallenges();
    AddSeasonalChallenges();
}

// Turns each table row into a full pool entry of the given type. All rows share one reward, copied
// into each entry, so a harder target or a higher level band does not raise the base pay.
void CConfigStaticChallenges::AddPool(EChallengeType type, std::span<const SPoolRow> rows,
                                      const std::vector<SCurrency>& reward) {
    // Fields are matched by name because the table's column order differs from that of
    // CChallengesBase. The names must still follow the declaration order there, as C++ requires.
    // canBeDoubleRewarded is not set and stays false.
    for (const SPoolRow& row : rows)
        AddChallenge({.id = row.id,
                      .type = type,
                      .GenerationPriority = row.priority,
                      .isAlwaysIncluded = row.isAlwaysIncluded,
                      .progressPoints = row.count,
                      .playerLevelRange = row.levels,
                      .reward = reward,
                      .frontendOrder = row.order});
}

// The bands are tuned against DailyChallengesCount, which is 6. At level 5 exactly six rows apply,
// four fixed and two by chance, so removing one would leave too few. At level 19 the five fixed
// rows of {12, 20} and the {18, 35} row of DispatchHyperloop already make six, so another fixed
// row there would exceed the count. A kind may stand twice in one band with different counts, as
// CompleteLeagueContract does in {35, 50}; kind and level together therefore do not identify a
// single row.
void CConfigStaticChallenges::AddDailyChallenges() {
    // clang-format off
    static constexpr SPoolRow rows[] = {
        // levels   challenge                           count     included  order priority
        {{0, 12},   RemoveWasteDump,                    {6, 6},   always,   20},
        {{0, 12},   UpgradeAnyVehicle,                  {4, 5},   always,   19},
        {{0, 12},   CompleteAnyContract,                {4, 6},   always,   18},
        {{0, 12},   OpenVehicleCrate,                   {2, 2},   always,   17},
        {{0, 12},   UseAnySpeedup,                      {1, 1},   byChance, 10},
        {{0, 12},   WatchAd,                            {2, 2},   byChance, 10},

        {{12, 20},  UpgradeAnyVehicle,                  {4, 5},   always,   21},
        {{12, 20},  RemoveWasteDump,                    {8, 8},   always,   20},
        {{12, 20},  OpenVehicleCrate,                   {2, 2},   always,   19},
        {{12, 20},  ClaimCityHallCoinsReward,           {1, 1},   always,   18},
        {{12, 20},  UpgradeAnyEconomyOrSupportBuilding, {3, 3},   always,   17},
        {{12, 20},  WatchAd,                            {2, 2},   byChance, 10},
        {{12, 20},  CompleteCasualContract,             {3, 3},   byChance, 16},
        {{12, 20},  ClaimNewLevel,                      {1, 1},   byChance, 10},
        {{12, 20},  SpinOneLuckyWheel,                  {6, 6},   byChance, 10},
        {{12, 20},  UseAnySpeedup,                      {2, 2},   byChance, 10},

        {{20, 35},  RemoveWasteDump,                    {10, 13}, always,   20},
        {{20, 35},  UpgradeAnyEconomyOrSupportBuilding, {4, 4},   always,   19},
        {{18, 35},  DispatchHyperloop,                  {1, 1},   always,   18},
        {{20, 35},  ClaimDailyDeal,                     {2, 2},   always,   17},
        {{28, 35},  CompleteLeagueContract,             {1, 3},   always,   10},
        {{20, 35},  UpgradeAnyVehicle,                  {4, 5},   byChance, 16},
        {{20, 35},  DiscardContract,                    {1, 1},   byChance, 16},
        {{20, 35},  OpenVehicleCrate,                   {2, 2},   byChance, 10},
        {{20, 35},  CompleteCasualContract,             {4, 6},   byChance, 10},
        {{20, 35},  ClaimNewLevel,                      {1, 1},   byChance, 10},
        {{20, 35},  ClaimCityHallCoinsReward,           {2, 2},   byChance, 10},
        {{20, 35},  UseAnySpeedup,                      {2, 2},   byChance, 10},
        {{20, 35},  SpinOneLuckyWheel,                  {6, 6},   byChance, 10,   2},

        {{35, 50},  UpgradeAnyEconomyOrSupportBuilding, {4, 4},   always,   20},
        {{35, 50},  DispatchHyperloop,                  {1, 1},   always,   19},
        {{35, 50},  ClaimMaterialMail,                  {6, 10},  always,   18},
        {{35, 50},  CompleteCasualContract,             {3, 6},   always,   17},
        {{35, 50},  UpgradeAnyVehicle,                  {4, 5},   byChance, 16},
        {{35, 50},  ClaimDailyDeal,                     {2, 2},   byChance, 16},
        {{35, 50},  WatchAd,                            {3, 3},   byChance, 10},
        {{35, 50},  RemoveWasteDump,                    {10, 13}, byChance, 10},
        {{35, 50},  OpenVehicleCrate,                   {3, 3},   byChance, 10},
        {{35, 50},  CompleteLeagueContract,             {3, 5},   byChance, 10},
        {{35, 50},  CompleteLeagueContract,             {2, 4},   byChance, 10},
        {{35, 50},  DiscardContract,                    {2, 2},   byChance, 10},

        {{50, 70},  UpgradeAnyEconomyOrSupportBuilding, {4, 4},   always,   20},
        {{50, 70},  DispatchHyperloop,                  {1, 1},   always,   19},
        {{50, 70},  CompleteCasualContract,             {3, 6},   always,   18},
        {{50, 70},  CompleteVipContract,                {3, 6},   always,   17},
        {{50, 70},  UpgradeAnyVehicle,                  {4, 5},   byChance, 16},
        {{50, 70},  ClaimMaterialMail,                  {6, 10},  byChance, 10},
        {{50, 70},  WatchAd,                            {3, 3},   byChance, 10},
        {{50, 70},  SpinOneLuckyWheel,                  {6, 6},   byChance, 10,   2},
        {{50, 70},  ClaimNewLevel,                      {1, 1},   byChance, 10},
        {{50, 70},  RemoveWasteDump,                    {10, 13}, byChance, 10},
        {{50, 70},  CompleteLeagueContract,             {3, 5},   byChance, 10},
        {{50, 70},  CompleteLeagueContract,             {2, 4},   byChance, 10},

        {{70, 99},  CompleteCasualContract,             {2, 5},   always,   20},
        {{70, 99},  CompleteVipContract,                {3, 6},   always,   19},
        {{70, 99},  EvolveVehicle,                      {1, 1},   always,   18},
        {{70, 99},  UpgradeAnyEconomyOrSupportBuilding, {3, 3},   always,   17},
        {{70, 99},  CompleteLeagueContract,             {3, 5},   byChance, 10},
        {{70, 99},  MergeEvolutionItem,                 {1, 1},   byChance, 10},
        {{70, 99},  DispatchHyperloop,                  {1, 1},   byChance, 10},
        {{70, 99},  ClaimNewLevel,                      {1, 1},   byChance, 10},
        {{70, 99},  WatchAd,                            {3, 5},   byChance, 10},
        {{70, 99},  SpinOneLuckyWheel,                  {6, 6},   byChance, 10,   2},
        {{70, 99},  RemoveWasteDump,                    {8, 13},  byChance, 10},
        {{70, 99},  CompleteLeagueContract,             {2, 4},   byChance, 10},

        {{99, 130}, CompleteCasualContract,             {3, 5},   always,   20},
        {{99, 130}, CompleteVipContract,                {3, 6},   byChance, 19},
        {{99, 130}, EvolveVehicle,                      {1, 3},   byChance, 18},
        {{99, 130}, MergeEvolutionItem,                 {1, 1},   byChance, 17},
        {{99, 130}, UpgradeAnyEconomyOrSupportBuilding, {3, 5},   byChance, 10},
        {{99, 130}, WatchAd,                            {3, 5},   byChance, 10},
        {{99, 130}, SpinOneLuckyWheel,                  {6, 6},   byChance, 10,   4},
        {{99, 130}, DispatchHyperloop,                  {1, 1},   byChance, 10},
        {{99, 130}, CompleteLeagueContract,             {3, 5},   byChance, 10},
        {{99, 130}, RemoveWasteDump,                    {8, 13},  byChance, 10},

        {{130, -1}, CompleteCasualContract,             {3, 5},   always,   20},
        {{130, -1}, CompleteVipContract,                {3, 6},   byChance, 19},
        {{130, -1}, UpgradeAnyEconomyOrSupportBuilding, {3, 6},   byChance, 18},
        {{130, -1}, WatchAd,                            {4, 6},   byChance, 10},
        {{130, -1}, SpinOneLuckyWheel,                  {6, 6},   byChance, 10,   4},
        {{130, -1}, DispatchHyperloop,                  {1, 1},   byChance, 10},
        {{130, -1}, CompleteLeagueContract,             {3, 5},   byChance, 10},
        {{130, -1}, EvolveVehicle,                      {1, 3},   byChance, 10},
        {{130, -1}, MergeEvolutionItem,                 {1, 3},   byChance, 10},
        {{130, -1}, ClaimDailyDeal,                     {2, 5},   byChance, 10},
    };
    // clang-format on
    AddPool(EChallengeType::Daily, rows,
            {{ECurrency::TransportToken, NormalTokenReward}, {ECurrency::SoftCurrency, 100}});
}

// Works like the daily table, with larger counts and a higher reward. The {0, 18} band has exactly
// eight rows, the value of SeasonalChallengesCount, so it has none to spare. UpgradeAnyVehicle is
// fixed in the first two bands; from {40, 70} on everything is left to chance. No row gives a
// priority, so all weigh 1. Neighbouring bands repeat their limit, as in {0, 18} and {18, 40}, and
// a moved limit has to be changed on both sides.
void CConfigStaticChallenges::AddSeasonalChallenges() {
    // clang-format off
    static constexpr SPoolRow rows[] = {
        // levels  challenge                  count     included  order
        {{0, 18},  UpgradeAnyVehicle,         {30, 36}, always,   20},
        {{0, 18},  CompleteAnyContract,       {16, 20}, byChance, 19},
        {{0, 18},  CompleteAnyDailyChallenge, {10, 10}, byChance, 18},
        {{0, 18},  WatchAd,                   {8, 12},  byChance, 10},
        {{0, 18},  ClaimNewLevel,             {5, 7},   byChance, 10},
        {{0, 18},  OpenVehicleCrate,          {8, 8},   byChance, 10},
        {{0, 18},  CompleteCasualContract,    {10, 12}, byChance, 10},
        {{0, 18},  UpgradeWarehouse,          {1, 1},   byChance, 10},

        {{18, 40}, UpgradeAnyVehicle,         {40, 45}, always,   20},
        {{18, 40}, CompleteAnyContract,       {16, 20}, byChance, 19},
        {{18, 40}, CompleteAnyDailyChallenge, {15, 18}, byChance, 18},
        {{18, 40}, ClearHiddenOffer,          {15, 15}, byChance, 18},
        {{18, 40}, DispatchHyperloop,         {6, 9},   byChance, 17},
        {{18, 40}, WatchAd,                   {12, 15}, byChance, 10},
        {{18, 40}, ClaimNewLevel,             {5, 8},   byChance, 10},
        {{18, 40}, OpenVehicleCrate,          {14, 18}, byChance, 10},
        {{18, 40}, CompleteCasualContract,    {14, 16}, byChance, 10},
        {{18, 40}, UpgradeWarehouse,          {1, 1},   byChance, 10},
        {{18, 40}, CompleteVipContract,       {20, 25}, byChance, 10},
        {{28, 40}, CompleteLeagueContract,    {15, 20}, byChance, 10},

        {{40, 70}, UpgradeAnyVehicle,         {50, 55}, byChance, 20},
        {{40, 70}, CompleteAnyContract,       {20, 24}, byChance, 19},
        {{40, 70}, CompleteAnyDailyChallenge, {25, 30}, byChance, 18},
        {{40, 70}, ClearHiddenOffer,          {20, 25}, byChance, 18},
        {{40, 70}, DispatchHyperloop,         {7, 11},  byChance, 17},
        {{40, 70}, WatchAd,                   {16, 20}, byChance, 10},
        {{40, 70}, ClaimNewLevel,             {6, 8},   byChance, 10},
        {{40, 70}, OpenVehicleCrate,          {18, 22}, byChance, 10},
        {{40, 70}, CompleteCasualContract,    {25, 31}, byChance, 10},
        {{40, 70}, UpgradeWarehouse,          {1, 1},   byChance, 10},
        {{40, 70}, CompleteVipContract,       {25, 31}, byChance, 10},
        {{40, 70}, CompleteLeagueContract,    {17, 22}, byChance, 10},

        {{70, -1}, UpgradeAnyVehicle,         {50, 55}, byChance, 20},
        {{70, -1}, CompleteAnyDailyChallenge, {30, 36}, byChance, 18},
        {{70, -1}, EvolveVehicle,             {8, 14},  byChance, 10},
        {{70, -1}, MergeEvolutionItem,        {8, 14},  byChance, 10},
        {{70, -1}, CompleteVipContract,       {30, 36}, byChance, 10},
        {{70, -1}, CompleteCasualContract,    {30, 36}, byChance, 10},
        {{70, -1}, DispatchHyperloop,         {7, 11},  byChance, 10},
        {{70, -1}, WatchAd,                   {16, 20}, byChance, 10},
        {{70, -1}, OpenVehicleCrate,          {18, 22}, byChance, 10},
        {{70, -1}, ClearHiddenOffer,          {22, 31}, byChance, 10},
        {{70, -1}, CompleteLeagueContract,    {19, 24}, byChance, 10},
    };
    // clang-format on
    AddPool(EChallengeType::Seasonal, rows,
            {{ECurrency::TransportToken, BigTokenReward}, {ECurrency::SoftCurrency, 200}});
}

}  // namespace ServerData
