/*
 * Holds the presets that decide what a waste container can pay, and draws from them in two steps.
 * First a preset is picked evenly among those that the player's level allows, then one of its
 * rewards by weight. The amount is scaled afterwards, by the player's highest region, so the table
 * itself is the same for all players. A reward is known by its place in the preset, which is
 * numbered when the preset is added and later turned back into an index. The design log and the
 * draw use the same sum of weights.
 */
#include "serverdata/config/world/CConfigStaticWasteContainer.h"

#include "engine/base/CDebug.h"
#include "engine/base/CMath.h"
#include "engine/base/CThreadSafeRandom.h"
#include "engine/base/CUniformRandomDistribution.h"
#include "engine/base/CWeightedProbability.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/CGameDesignLogging.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/production/CGameDesignKpi.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

#include <algorithm>

namespace ServerData {

namespace {

using Reward = CConfigStaticWasteContainerReward;

// Weights are relative and need not add up to 100, so the draw and the log work with the real
// total. Reward2 has 50 + 15 + 25 = 90, which makes its weight of 50 a chance of 50 / 90, about
// 56%.
int SumOfWeights(const std::vector<Reward>& rewards) {
    const auto nameless = [](const Reward&) { return ""; };
    return CWeightedProbability::Sum(rewards, nameless, &Reward::WeightedProbability);
}

/// Prints what the reward adds to the worth of its preset, and returns that.
float LogKpi(const Reward& reward, float chance) {
    // The material counts only if there is no currency. The printed WP is the raw weight, while
    // `chance` is already a share of the sum: the 25 in Reward2 is printed as 25 but weighed as 25
    // / 90, about 0.28.
    if (const auto [currency, amount] = reward.Currency; currency != ECurrency::None) {
        const float kpi = CGameDesignKpi::GetKpi(currency, amount, chance);
        CDebug::LogConsole(fmt::format("Reward {0} [{1}:{2}] WP:{3}(%) KPI with weight: {4}", reward.Id, currency,
                                       amount, reward.WeightedProbability, CMath::Round(kpi, 1)));
        return kpi;
    }
    if (const auto [material, amount] = reward.Material; material != EMaterialId::None) {
        const int kpi = CGameDesignKpi::GetKpi(material, amount, chance);
        CDebug::LogConsole(fmt::format("Reward {0} [{1}:{2}] WP:{3}(%) KPI: {4}", reward.Id, material, amount,
                                       reward.WeightedProbability, kpi));
        return float(kpi);
    }
    return 0;
}

}  // namespace

int CConfigStaticWasteContainerReward::GetRewardValue(ERegion highestUnlockedRegion) const {
    const CConfigStaticRegions& regions = CConfigStatic::Regions();
    // The `false` picks the plain screw factor, not the top one. GetModifiedCurrency rounds down,
    // whereas a material is rounded to the nearest whole number below.
    if (Currency.Id != ECurrency::None)
        return regions.GetModifiedCurrency(Currency, highestUnlockedRegion, false).Value;
    if (CConfigStatic::Materials().IsMaterialSpecialItemType(Material.Id))
        return Material.Value;
    // With the factor 1.4 of Region3, 15 units become 21, and a single unit stays 1.
    return CMath::RoundToInt(regions.GetRegionMaterialIncomeMod(highestUnlockedRegion) * float(Material.Value));
}

const Reward& CConfigStaticWasteContainerRewardConfig::GetRandomReward() const {
    // `at(0)` throws for a preset without rewards. The result of the draw is a local copy, so its
    // Id is used to find the stored reward, whose reference outlives the call. This holds only
    // while Id is the reward's place, as AddReward sets it.
    const Reward drawn = CWeightedProbability::GetRandomItem(Rewards, Rewards.at(0), CWeightedProbability::SAny(),
                                                             &Reward::WeightedProbability, SumOfWeights(Rewards));
    return *GetReward(drawn.Id);
}

const Reward* CConfigStaticWasteContainerRewardConfig::GetReward(int rewardId) const {
    // In a preset of three rewards the ids 1 to 3 are valid. 0, the Id of a reward that has not
    // been numbered yet, is refused.
    if (rewardId >= 1 && rewardId <= std::ssize(Rewards))
        return &Rewards[size_t(rewardId - 1)];
    CDebug::LogError(fmt::format("No container reward with Id:{0} found", rewardId));
    return nullptr;
}

// The pointers lead into Rewards and hold as long as that list is neither changed nor destroyed.
// An id that no reward has excludes nothing, so all rewards come back.
std::vector<const Reward*> CConfigStaticWasteContainerRewardConfig::GetAllOtherRewards(int exceptRewardId) const {
    std::vector<const Reward*> others;
    for (const Reward& reward : Rewards)
        if (reward.Id != exceptRewardId)
            others.push_back(&reward);
    return others;
}

void CConfigStaticWasteContainerRewardConfig::LogDesignInfo() const {
    CDebug::LogConsole(fmt::format("Container preset {0} ", Id));
    CDebug::LogConsole("=========================================");
    // Needed before the loop, since each chance is a share of this sum. The worth of the preset
    // adds up unrounded and is rounded only for printing.
    const float weights = float(SumOfWeights(Rewards));
    float kpi = 0;
    for (const Reward& reward : Rewards)
        kpi += LogKpi(reward, float(reward.WeightedProbability) / weights);
    CDebug::LogConsole(fmt::format("KPI presetu: {0}\n", CMath::Round(kpi, 1)));
}

// Tells whether GetRandomReward has anything to draw from at this level. Only the levels of the
// presets count here, not RequiredPlayerLevel.
bool CConfigStaticWasteContainerBase::CanGetContainerReward(int playerLevel) const {
    return std::ranges::any_of(rewards, [&](const auto& entry) { return entry.second.RequiredLevel <= playerLevel; });
}

auto CConfigStaticWasteContainerBase::GetAllRewardsByLevel(int playerLevel) const -> std::vector<const Preset*> {
    std::vector<const Preset*> presets = rewards.Pointers();
    // A preset is available from its very level on. With the table below, level 10 leaves 16
    // presets, level 14 leaves 18, level 20 leaves 26, and level 70 all 28.
    std::erase_if(presets, [&](const Preset* preset) { return preset->RequiredLevel > playerLevel; });
    return presets;
}

auto CConfigStaticWasteContainerBase::GetRandomReward(int playerLevel) const -> const Preset& {
    const std::vector<const Preset*> presets = GetAllRewardsByLevel(playerLevel);
    // The reference is to the preset in the map, not to the local list of pointers, so it stays
    // valid after the return.
    return *presets.at(size_t(CThreadSafeRandom::Next(int(presets.size()))));
}

void CConfigStaticWasteContainerBase::GameDesignLog() const {
    if (!CGameDesignLogging::IsEnable())
        return;
    for (const auto& [id, preset] : rewards)
        preset.LogDesignInfo();
}

void CConfigStaticWasteContainerBase::AddReward(EWasteContainerReward id, int requiredLevel,
                                                std::vector<Reward> containerRewards) {
    // The rows of the table carry no ids, so the rewards are numbered here, in the order written,
    // before the list is moved away. GetReward relies on it: reordering the rewards of a preset
    // changes what an id stands for.
    for (int place = 0; Reward & reward : containerRewards)
        reward.Id = ++place;
    rewards.Add(id, {.Id = id, .RequiredLevel = requiredLevel, .Rewards = std::move(containerRewards)});
}

// The type of a reward's first entry selects its constructor, currency or material, and with it
// the way GetRewardValue scales the amount.
CConfigStaticWasteContainer::CConfigStaticWasteContainer() {
    using enum ECurrency;
    using M = EMaterialId;
    using P = EWasteContainerReward;

    // A row reads: preset, required level, then for each reward what it is, how much, and its weight.
    // clang-format off
    AddReward(P::Reward1,         1,  {{SoftKey, 30, 33},        {CommonScrew, 20, 33},      {SoftCurrency, 60, 33}});
    AddReward(P::Reward2,         1,  {{SoftCurrency, 50, 50},   {LegendaryScrew, 2, 15},    {SoftKey, 20, 25}});
    AddReward(P::Reward3,         1,  {{LegendaryScrew, 2, 20},  {UncommonScrew, 9, 40},     {CommonScrew, 18, 40}});
    AddReward(P::Reward4,         14, {{M::Mail, 15, 40},        {M::Mail, 30, 40},          {M::Mail, 50, 20}});
    AddReward(P::Reward5,         14, {{M::Mail, 20, 40},        {M::Mail, 40, 40},          {M::Mail, 80, 10}});
    // The weights add up to 90, so the 80 Mail come up in one draw of nine. The rewards differ in
    // amount alone, so the material would not tell them apart; the id does.
    AddReward(P::Reward6,         10, {{TransportToken, 20, 40}, {TransportToken, 40, 40},   {TransportToken, 80, 20}});
    AddReward(P::Reward7,         10, {{TransportToken, 30, 50}, {EpicScrew, 3, 20},         {SoftKey, 25, 30}});
    AddReward(P::Reward8,         1,  {{CommonScrew, 25, 30},    {UncommonScrew, 15, 20},    {SoftKey, 10, 50}});
    // HardCurrency is not scaled, so it stays 4 in every region, while 60 SoftCurrency become 90
    // in Region2. The weights add up to 100, so 5 means 5%.
    AddReward(P::Reward9,         1,  {{HardCurrency, 4, 5},     {SoftCurrency, 60, 55},     {SoftKey, 20, 40}});
    AddReward(P::Reward10,        1,  {{HardCurrency, 5, 4},     {CommonScrew, 20, 60},      {UncommonScrew, 30, 36}});
    AddReward(P::Reward11,        1,  {{HardCurrency, 4, 5},     {SoftCurrency, 60, 35},     {SoftCurrency, 20, 60}});
    AddReward(P::Reward12,        1,  {{HardCurrency, 10, 2},    {CommonScrew, 20, 60},      {UncommonScrew, 20, 38}});
    AddReward(P::Reward13,        1,  {{CommonScrew, 20, 25},    {UncommonScrew, 20, 15},    {SoftKey, 10, 60}});
    AddReward(P::Reward14,        1,  {{SoftKey, 20, 40},        {CommonScrew, 40, 20},      {SoftCurrency, 60, 40}});
    AddReward(P::Reward15,        1,  {{EpicScrew, 4, 20},       {UncommonScrew, 9, 40},     {CommonScrew, 18, 40}});
    AddReward(P::Reward16,        1,  {{SoftCurrency, 50, 50},   {EpicScrew, 4, 15},         {SoftKey, 20, 25}});
    AddReward(P::Reward17,        1,  {{UncommonScrew, 30, 30},  {UncommonScrew, 15, 35},    {UncommonScrew, 10, 35}});
    AddReward(P::Reward18,        1,  {{CommonScrew, 50, 26},    {CommonScrew, 25, 37},      {CommonScrew, 10, 37}});
    AddReward(P::RewardSpecial1,  20, {{M::Boiler, 1, 33},       {M::FireHydrant, 1, 33},    {M::AirConditioning, 1, 33}});
    AddReward(P::RewardSpecial2,  20, {{M::MotorOil, 1, 33},     {M::Wrench, 1, 33},         {M::BenchVise, 1, 33}});
    AddReward(P::RewardSpecial3,  20, {{M::BuildingPlans, 1, 5}, {HardCurrency, 5, 30},      {SoftCurrency, 60, 65}});
    AddReward(P::RewardSpecial4,  20, {{M::TotalStation, 1, 5},  {M::Mail, 20, 40},          {SoftCurrency, 20, 55}});
    AddReward(P::RewardSpecial5,  20, {{M::Camera, 1, 5},        {SoftCurrency, 100, 35},    {SoftCurrency, 60, 60}});
    AddReward(P::RewardSpecial6,  20, {{M::Lock, 1, 5},          {SoftKey, 20, 35},          {SoftCurrency, 50, 60}});
    // The goods are those of RewardSpecial1, but the Boiler, now two of them, drops from a third
    // of the draws to 10 in 100.
    AddReward(P::RewardSpecial7,  20, {{M::Boiler, 2, 10},       {M::FireHydrant, 1, 45},    {M::AirConditioning, 1, 45}});
    AddReward(P::RewardSpecial8,  20, {{M::MotorOil, 2, 10},     {M::Wrench, 1, 45},         {M::BenchVise, 1, 45}});
    // Region3 opens at 50, before this level, so with its factor of 2 the 50 SoftCurrency pay 100
    // there.
    AddReward(P::RewardSpecial9,  70, {{M::PlaneEngine1, 1, 30}, {M::ShipPropeller1, 1, 30}, {SoftCurrency, 50, 40}});
    AddReward(P::RewardSpecial10, 70, {{M::TruckWheel1, 1, 30},  {M::TrainAxle1, 1, 30},     {SoftCurrency, 50, 40}});
    // clang-format on
}

bool CConfigStaticWasteContainer::TryGetFreeReward() {
    // Static, so that all callers in the process share one distribution that keeps its state
    // between calls. A new one on each call would forget the earlier misses.
    static CUniformRandomDistribution uniformRandomDistribution;
    return uniformRandomDistribution.Check(ChanceToGetAdFreeReward);
}

}  // namespace ServerData
