/*
 * Works out what city buildings and the city hall yield over time. A yield is kept as a booked
 * value, the time of the last booking and, for a building's bonus, a strength; a booking adds what
 * accrued since then and moves the time on. Support buildings change the strengths of the
 * buildings in their area, so what accrued at the old strength has to be booked before a new one
 * is set. Times are in seconds and are passed in as `now`, never read from a clock here.
 * Population, pollution and the tax rate in turn feed the city hall's daily income.
 */
#include "serverdata/rules/CCityEconomy.h"

#include "engine/base/CMath.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/city/CConfigStaticCityHall.h"
#include "serverdata/config/city/CConfigStaticCityPollution.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace ServerData {

namespace {

constexpr double secondsPerDay = 86400;
constexpr double secondsPerHour = 3600;
constexpr double hoursPerDay = 24;

using Rules = CCityBuildingRules;

// Null when the kind is not in the configuration; callers also test the result for a level that
// was not found.
const CConfigStaticCityBuildingUpgradeItem* LevelOf(const CPlayerDataBuildingDto& building) {
    const CConfigStaticCityBuildingItem* kind = Rules::Kind(building);
    return kind ? kind->GetUpgradeConfigForLevel(building.Level) : nullptr;
}

/// The footprint grown by `range` cells on every side.
std::pair<SInt2, SInt2> Grown(SInt2 position, SInt2 size, int range) {
    // Moving the corner by `range` and adding twice that to the size keeps the building centred: a
    // 2 by 2 building at (5, 5) with range 3 gives (2, 2) and 8 by 8.
    return {position - SInt2{range, range}, size + SInt2{2 * range, 2 * range}};
}

// A support level mixes boosts with other rewards; only kinds that pass here are handed to
// GetBoostBaseEffect.
bool IsBoost(EBuildingReward reward) {
    return std::ranges::find(CCityEconomy::AvailableBoosts, reward) != std::ranges::end(CCityEconomy::AvailableBoosts);
}

}  // namespace

const CConfigStaticCityBuildingItem* CCityBuildingRules::Kind(const CPlayerDataBuildingDto& building) {
    return CConfigStatic::CityBuildings().GetBuilding(building.CityBuildingId);
}

// An unknown kind gives None, so it counts neither as a vehicle nor as a support building.
ECityBuildingType CCityBuildingRules::Type(const CPlayerDataBuildingDto& building) {
    const CConfigStaticCityBuildingItem* kind = Kind(building);
    return kind ? kind->Type : ECityBuildingType::None;
}

SInt2 CCityBuildingRules::Size(const CPlayerDataBuildingDto& building) {
    return Size(building, building.RotationY);
}

SInt2 CCityBuildingRules::Size(const CPlayerDataBuildingDto& building, EBuildingRotation rotation) {
    const CConfigStaticCityBuildingItem* kind = Kind(building);
    return kind ? kind->GetRotatedSize(rotation) : SInt2{};
}

// Tests the id, not the value, so a reward worth 0 on this level still counts as present.
bool CCityBuildingRules::HasReward(const CPlayerDataBuildingDto& building, EBuildingReward reward) {
    const CConfigStaticCityBuildingUpgradeItem* level = LevelOf(building);
    return level && level->GetReward(reward).id != EBuildingReward::None;
}

int CCityBuildingRules::Reward(const CPlayerDataBuildingDto& building, EBuildingReward reward) {
    const CConfigStaticCityBuildingUpgradeItem* level = LevelOf(building);
    return level ? level->GetReward(reward).TotalValueOnLevel : 0;
}

// Books the yield since the last change at the current strength, `baseValue` being the yield of a
// day. Half a day at strength 1.5 and 10 a day is 7.5 and books 7. The fraction is dropped as the
// time moves on, so the result depends on when bookings are made.
void CCityBuildingRules::Refresh(CBuildingBonusDataDto& bonus, int64_t now, int baseValue) {
    const double days = CMath::Round(static_cast<double>(now - bonus.LastChangeTime) / secondsPerDay, 3);
    bonus.CurrentRewardValue += CMath::FloorToInt(days * (bonus.EffectStrength * baseValue));
    bonus.LastChangeTime = now;
}

int CCityBuildingRules::GetTemporaryReward(const CBuildingBonusDataDto& bonus, int64_t now, int baseValue) {
    const double days = static_cast<double>(now - bonus.LastChangeTime) / secondsPerDay;
    return bonus.CurrentRewardValue + CMath::FloorToInt(bonus.EffectStrength * baseValue * days);
}

// Leaves LastChangeTime alone. Unless the bonus was refreshed to the same `now` first, the time
// before the claim still counts towards the next one.
void CCityBuildingRules::Claim(CBuildingBonusDataDto& bonus, int64_t now) {
    bonus.LastClaimTime = now;
    bonus.CurrentRewardValue = 0;
}

// Adds a missing bonus at strength 1, starting now, so there is nothing to book for it. The
// reference points into building.Bonusses and holds only until another bonus is added.
CBuildingBonusDataDto& CCityBuildingRules::GetBonus(CPlayerDataBuildingDto& building, EBuildingReward kind, int64_t now,
                                                    bool refresh) {
    const auto found = std::ranges::find(building.Bonusses, kind, &CBuildingBonusDataDto::BoostId);
    if (found == building.Bonusses.end())
        return building.Bonusses.emplace_back(
            CBuildingBonusDataDto{.BoostId = kind, .LastChangeTime = now, .EffectStrength = 1});
    if (refresh)
        Refresh(*found, now, Reward(building, kind));
    return *found;
}

// Reads only: a missing bonus counts as 0 and is not added, unlike in GetBonus.
int CCityBuildingRules::GetBonusTemporary(const CPlayerDataBuildingDto& building, EBuildingReward kind, int64_t now) {
    const auto found = std::ranges::find(building.Bonusses, kind, &CBuildingBonusDataDto::BoostId);
    return found == building.Bonusses.end() ? 0 : GetTemporaryReward(*found, now, Reward(building, kind));
}

int CCityBuildingRules::CollectablePackages(const CPlayerDataBuildingDto& building, int64_t now) {
    const auto found =
        std::ranges::find(building.Bonusses, EBuildingReward::PostalPackage, &CBuildingBonusDataDto::BoostId);
    // Nothing can be collected from the stash or before the waiting time since the last claim is
    // over; the very second in which it ends already counts.
    if (building.IsInStash || found == building.Bonusses.end() ||
        now < found->LastClaimTime + CConfigStaticCityBuildings::PackageWaitingDuration)
        return 0;
    // The capacity limits what is handed out, not what accrues: with room for 20 and 35 accrued,
    // the result is 20.
    return std::min(Reward(building, EBuildingReward::PostalPackageCapacity),
                    GetTemporaryReward(*found, now, Reward(building, EBuildingReward::PostalPackage)));
}

void CCityBuildingRules::RefreshBonuses(CPlayerDataBuildingDto& building, int64_t now) {
    for (CBuildingBonusDataDto& bonus : building.Bonusses) {
        // Books at the old strength before the next line replaces it; the other way round, past
        // time would be paid at the new strength. The reset to 1 also removes every boost, which
        // the caller then has to apply again, while 0 stops a stashed building from accruing.
        Refresh(bonus, now, Reward(building, bonus.BoostId));
        bonus.EffectStrength = building.IsInStash ? 0 : 1;
    }
}

// Sets the strength outright instead of adding to it, so `percent` must be the whole boost: 25
// gives 1.25. Nothing is booked here, which is why both callers run RefreshBonuses first.
void CCityBuildingRules::UpdateBonusData(CPlayerDataBuildingDto& building, EBuildingReward kind, int percent,
                                         int64_t now) {
    const double strength = CMath::Round(1 + percent / 100.0, 2);
    const auto found = std::ranges::find(building.Bonusses, kind, &CBuildingBonusDataDto::BoostId);
    if (found != building.Bonusses.end())
        found->EffectStrength = strength;
    else
        building.Bonusses.push_back({.BoostId = kind, .LastChangeTime = now, .EffectStrength = strength});
}

// Limited to the kinds that the building's level grants. Calling it again adds no duplicates, but
// books the bonuses already there up to `now`.
void CCityBuildingRules::AddInitialBonuses(CPlayerDataBuildingDto& building, int64_t now) {
    for (const EBuildingReward kind : InitialBoosts)
        if (HasReward(building, kind))
            GetBonus(building, kind, now, true);
}

// Edges that merely touch do not collide: a building at x 0 with width 2 and one at x 2 fail the
// test, since 2 < 2 is false.
bool CCityBuildingRules::IsCollision(SInt2 origin, SInt2 originSize, SInt2 target, SInt2 targetSize) {
    return origin.x < target.x + targetSize.x && target.x < origin.x + originSize.x &&
           origin.y < target.y + targetSize.y && target.y < origin.y + originSize.y;
}

// Recomputes the strengths of one building from all support buildings instead of applying a
// difference. `buildings` must therefore already hold the new positions, stash flags and highway
// connections.
void CCityEconomy::ProcessBonusesEconomy(CPlayerDataBuildingDto& building, int64_t now) {
    if (Rules::Type(building) == ECityBuildingType::Vehicle)
        return;
    const SInt2 size = Rules::Size(building);
    // In the order in which the kinds first appear, the same on both sides.
    std::vector<std::pair<EBuildingReward, int>> sums;
    for (const CPlayerDataBuildingDto& support : buildings) {
        if (support.IsInStash || Rules::Type(support) != ECityBuildingType::Support || !support.IsConnectedToHighway)
            continue;
        const CConfigStaticCityBuildingUpgradeItem* level = LevelOf(support);
        if (!level || level->Rewards.empty())
            continue;
        const auto [origin, area] =
            Grown(support.Position2D, Rules::Size(support), Rules::Reward(support, EBuildingReward::BoostAreaRange));
        if (!Rules::IsCollision(origin, area, building.Position2D, size))
            continue;
        // Adds up every reward by kind, boosts or not, and leaves the filter to the loop below.
        // Two support buildings with 10 and 15 percent of one boost make 25, hence a strength of
        // 1.25.
        for (const SBuildingUpgradeReward& reward : level->Rewards) {
            const auto sum = std::ranges::find(sums, reward.id, &std::pair<EBuildingReward, int>::first);
            if (sum == sums.end())
                sums.emplace_back(reward.id, reward.TotalValueOnLevel);
            else
                sum->second += reward.TotalValueOnLevel;
        }
    }
    // Has to come before the return below: a building that has just left the last area or lost its
    // highway is set back to the plain strength here.
    Rules::RefreshBonuses(building, now);
    if (sums.empty() || !building.IsConnectedToHighway)
        return;
    for (const auto& [kind, value] : sums) {
        if (!IsBoost(kind))
            continue;
        // A boost acts on another reward, its base, and only where the building's level grants
        // that base.
        const EBuildingReward base = CConfigStaticCityBuildingsBase::GetBoostBaseEffect(kind);
        if (Rules::HasReward(building, base))
            Rules::UpdateBonusData(building, base, value, now);
    }
}

// Updates every building that the support building covers now or covered before it moved, then the
// support building itself. It must already hold its new position and rotation, with the old ones
// passed in.
void CCityEconomy::ProcessBonusesSupport(CPlayerDataBuildingDto& supportBuilding, SInt2 previousPosition,
                                         EBuildingRotation previousRotation, int64_t now) {
    // Both areas use the range of the present level.
    const int range = Rules::Reward(supportBuilding, EBuildingReward::BoostAreaRange);
    const auto [origin, area] = Grown(supportBuilding.Position2D, Rules::Size(supportBuilding), range);
    const auto [previousOrigin, previousArea] =
        Grown(previousPosition, Rules::Size(supportBuilding, previousRotation), range);
    for (CPlayerDataBuildingDto& building : buildings) {
        if (Rules::Type(building) == ECityBuildingType::Vehicle || building.IsInStash)
            continue;
        const SInt2 size = Rules::Size(building);
        // A stashed support building no longer covers its present area, but its previous one is
        // still visited, so that the buildings there lose the boost. A building in both areas is
        // processed once.
        if ((!supportBuilding.IsInStash && Rules::IsCollision(origin, area, building.Position2D, size)) ||
            Rules::IsCollision(previousOrigin, previousArea, building.Position2D, size))
            ProcessBonusesEconomy(building, now);
    }
    Rules::RefreshBonuses(supportBuilding, now);
    if (!supportBuilding.IsConnectedToHighway)
        return;
    const CConfigStaticCityBuildingUpgradeItem* level = LevelOf(supportBuilding);
    // An unknown level gives an empty list. The conditional makes a temporary copy of the rewards,
    // which lives until the loop ends.
    for (const SBuildingUpgradeReward& reward : level ? level->Rewards : std::vector<SBuildingUpgradeReward>{}) {
        if (!IsBoost(reward.id))
            continue;
        const EBuildingReward base = CConfigStaticCityBuildingsBase::GetBoostBaseEffect(reward.id);
        if (Rules::HasReward(supportBuilding, base))
            Rules::UpdateBonusData(supportBuilding, base, reward.TotalValueOnLevel, now);
    }
}

void CCityEconomy::ProcessBuildingBonusesInternal(CPlayerDataBuildingDto& building, SInt2 previousPosition,
                                                  EBuildingRotation previousRotation, int64_t now) {
    if (Rules::Type(building) == ECityBuildingType::Support)
        ProcessBonusesSupport(building, previousPosition, previousRotation, now);
    // Runs for support buildings too. The second booking at the same `now` adds nothing, and the
    // strengths are worked out again from all support buildings in range, not just from the
    // building's own rewards.
    ProcessBonusesEconomy(building, now);
}

SCityStatistics CCityEconomy::Statistics(int64_t now) {
    int population = 0;
    double pollution = BasePollution;
    for (CPlayerDataBuildingDto& building : std::views::reverse(buildings)) {
        if (!IsActive(building) || !Rules::Kind(building))
            continue;
        if (Rules::HasReward(building, EBuildingReward::Population)) {
            // Passing false leaves the accrued value and its time untouched, but a missing bonus
            // is still added, so this method may change the buildings.
            const double strength = Rules::GetBonus(building, EBuildingReward::Population, now, false).EffectStrength;
            // Rounds down per building, not over the city: two buildings of 10 at strength 1.25
            // give 12 each, 24 in all.
            population += CMath::FloorToInt(strength * Rules::Reward(building, EBuildingReward::Population));
        }
        if (CConfigStatic::Pollution().IsGeneratingPollution(building.CityBuildingId))
            pollution += PollutionPerBuilding;
        pollution -= Rules::Reward(building, EBuildingReward::PollutionDecrease);
    }
    // Cut off at 0 only after the whole sum, so a decrease met early in the loop still offsets
    // pollution added later.
    return {.Population = population, .Pollution = std::max(0.0, pollution)};
}

// A daily rate, not a stock: neither the packages accrued so far nor the capacity that limits
// CollectablePackages plays a part.
int CCityEconomy::TotalMailPerDay(int64_t now) {
    int mail = 0;
    for (CPlayerDataBuildingDto& building : buildings) {
        if (!IsActive(building) || !Rules::HasReward(building, EBuildingReward::PostalPackage))
            continue;
        const double strength = Rules::GetBonus(building, EBuildingReward::PostalPackage, now, false).EffectStrength;
        mail += CMath::FloorToInt(strength * Rules::Reward(building, EBuildingReward::PostalPackage));
    }
    return mail;
}

// Takes the first city hall in the list; without one the rate is 0.
int CCityEconomy::TaxRate() const {
    const auto hall = std::ranges::find(buildings, ECityBuildingId::CityHall, &CPlayerDataBuildingDto::CityBuildingId);
    return hall == buildings.end() ? 0 : Rules::Reward(*hall, EBuildingReward::TaxRate);
}

// Null for an unknown id. The pointer leads into the list itself, so changes through it reach the
// city, and it must not be kept once the list may have moved its elements.
CPlayerDataBuildingDto* CCityEconomy::Find(int uid) const {
    const auto found = std::ranges::find(buildings, uid, &CPlayerDataBuildingDto::BuildingId);
    return found == buildings.end() ? nullptr : &*found;
}

// The result serves Refresh in two ways, as the rate of a day and as the most that may pile up.
int CCityHallIncome::DailyIncome(int taxRate, SCityStatistics city, const SCityHallIncomeInputs& inputs) {
    return CConfigStatic::CityHall().ComputeCityHallReward(taxRate, city.Population, inputs.PlayerLevel,
                                                           inputs.VehicleCount, inputs.PremiumTransportPass,
                                                           city.Pollution, inputs.League);
}

void CCityHallIncome::Refresh(CCityHallDto& hall, int64_t now, int dailyIncome) {
    // The two sides stamp their bookings by clocks a moment apart: one stamped before the last books nothing, rather
    // than taking back what has accrued.
    if (now < hall.LastChangeTime)
        return;
    // If the income has fallen below what is already there, the reward is kept rather than cut:
    // with 500 accrued and 300 a day it stays 500, and the elapsed time adds nothing.
    if (dailyIncome >= hall.CurrentReward) {
        const double hours = CMath::Round(static_cast<double>(now - hall.LastChangeTime) / secondsPerHour, 3);
        // At 2400 a day, 90 minutes add 100 * 1.5 = 150; starting from 2300 that makes 2450, which
        // the next line holds to 2400.
        hall.CurrentReward += CMath::FloorToInt(dailyIncome / hoursPerDay * hours);
        hall.CurrentReward = std::min(hall.CurrentReward, dailyIncome);
    }
    hall.LastChangeTime = now;
}

// Books on a copy, so the figure equals what Refresh would book at this moment, while the hall
// stays as it was.
int CCityHallIncome::GetRewardApproximation(const CCityHallDto& hall, int64_t now, int dailyIncome) {
    CCityHallDto booked = hall;
    Refresh(booked, now, dailyIncome);
    return booked.CurrentReward;
}

// Books up to `now` in either case. With an advert seen, the result comes from the last claimed
// reward instead of the accrued one: after a claim of 101 it is 50 for Series and 101 otherwise.
int CCityHallIncome::GetReward(CCityHallDto& hall, ECityHallVariant variant, int64_t now, int dailyIncome,
                               bool adSeen) {
    Refresh(hall, now, dailyIncome);
    if (!adSeen)
        return hall.CurrentReward;
    const double share = variant == ECityHallVariant::Series ? 0.5 : 1.0;
    return CMath::FloorToInt(share * hall.LastReward);
}

// Does not move LastChangeTime, so the hall has to be booked first, as GetReward does. The stored
// reward is what a later advert pays from.
void CCityHallIncome::Claim(CCityHallDto& hall, int64_t claimTime, int reward) {
    hall.LastReward = reward;
    hall.LastClaimTime = claimTime;
    hall.CurrentReward = 0;
}

}  // namespace ServerData
