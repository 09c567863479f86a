/// The city's economy as client and server both compute it: the reward records of buildings, the boosts that support
/// buildings give the buildings around them, population, pollution and the city hall's income. The client runs these
/// over its local copies and the server over the stored state, at the same points, so both reach the same numbers.
/// Times are Unix seconds by the server's clock.
#pragma once

#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/ids/Leagues.h"
#include "serverdata/protocol/dto/City.h"

#include <span>

namespace ServerData {

struct CConfigStaticCityBuildingItem;

/// One building on its own: what its level grants, where it stands, and its reward records.
class CCityBuildingRules {
public:
    /// The kinds whose records a newly made building gets at once.
    static constexpr std::array InitialBoosts{EBuildingReward::Population, EBuildingReward::PostalPackage};

    /// Null for a kind that the tables do not know.
    static const CConfigStaticCityBuildingItem* Kind(const CPlayerDataBuildingDto& building);
    static ECityBuildingType Type(const CPlayerDataBuildingDto& building);
    /// Rotated: a building turned by 90 or 270 degrees spans its depth along x.
    static SInt2 Size(const CPlayerDataBuildingDto& building);
    static SInt2 Size(const CPlayerDataBuildingDto& building, EBuildingRotation rotation);
    /// Whether the building's level grants that reward at all.
    static bool HasReward(const CPlayerDataBuildingDto& building, EBuildingReward reward);
    /// What the building's level grants of the reward; 0 when it grants none.
    static int Reward(const CPlayerDataBuildingDto& building, EBuildingReward reward);

    /// Books what the record earned since its last step, at `baseValue` a day times its strength, in whole units.
    static void Refresh(CBuildingBonusDataDto& bonus, int64_t now, int baseValue);
    /// What the record holds by `now`, without booking it.
    static int GetTemporaryReward(const CBuildingBonusDataDto& bonus, int64_t now, int baseValue);
    static void Claim(CBuildingBonusDataDto& bonus, int64_t now);

    /// The building's record of the kind, first brought up to date when `refresh` is asked; a missing one is made
    /// with strength 1, without a refresh.
    static CBuildingBonusDataDto& GetBonus(CPlayerDataBuildingDto& building, EBuildingReward kind, int64_t now,
                                           bool refresh);
    /// 0 when the building has no record of the kind.
    static int GetBonusTemporary(const CPlayerDataBuildingDto& building, EBuildingReward kind, int64_t now);
    /// How many postal packages a claim may take by `now`: none until the wait since the last claim is over, then what
    /// has accrued, up to the building's capacity. None for a building in the stash.
    static int CollectablePackages(const CPlayerDataBuildingDto& building, int64_t now);
    /// Books every record at its old strength, then sets the strengths back to 1, or 0 in the stash.
    static void RefreshBonuses(CPlayerDataBuildingDto& building, int64_t now);
    /// The record of the kind gets the strength 1 + percent / 100, rounded to two places; a missing one is made.
    static void UpdateBonusData(CPlayerDataBuildingDto& building, EBuildingReward kind, int percent, int64_t now);
    /// The records of `InitialBoosts` that the building's level grants, for a building made just now.
    static void AddInitialBonuses(CPlayerDataBuildingDto& building, int64_t now);

    /// Whether two footprints share at least one cell; sharing an edge is not enough.
    static bool IsCollision(SInt2 origin, SInt2 originSize, SInt2 target, SInt2 targetSize);
};

/// What the city's buildings add up to.
struct SCityStatistics {
    int Population = 0;
    double Pollution = 0;
};

/// The boosts of support buildings over all of a city's buildings, in the order in which the client lists them.
class CCityEconomy {
public:
    /// The boosts that strengthen a base reward; a support building's other rewards boost nothing.
    static constexpr auto AvailableBoosts = CConfigStaticCityBuildingsBase::AllBoosts;
    static constexpr double BasePollution = -14.0;
    static constexpr double PollutionPerBuilding = 0.5;

    explicit CCityEconomy(std::span<CPlayerDataBuildingDto> buildings) : buildings(buildings) {}

    /// Sets the strengths of `building` from the support buildings whose areas cover it. A vehicle building is left
    /// alone.
    void ProcessBonusesEconomy(CPlayerDataBuildingDto& building, int64_t now);
    /// Processes the buildings of the support building's area, and those of the area that it covered at
    /// `previousPosition` turned by `previousRotation`, then its own boosts.
    void ProcessBonusesSupport(CPlayerDataBuildingDto& supportBuilding, SInt2 previousPosition,
                               EBuildingRotation previousRotation, int64_t now);
    /// After a change of the building: a support building's areas first, then the building itself.
    void ProcessBuildingBonusesInternal(CPlayerDataBuildingDto& building, SInt2 previousPosition,
                                        EBuildingRotation previousRotation, int64_t now);

    /// Population and pollution of the placed buildings that reach the highway. Makes the population records that
    /// are missing.
    SCityStatistics Statistics(int64_t now);
    /// The mail of a day, at the present strengths. Makes the postal records that are missing.
    int TotalMailPerDay(int64_t now);
    /// The city hall's tax rate at its level; 0 for a city without one.
    int TaxRate() const;
    /// The building with the uid; null when there is none.
    CPlayerDataBuildingDto* Find(int uid) const;

private:
    /// A building that counts: placed and joined to the highway.
    static bool IsActive(const CPlayerDataBuildingDto& building) {
        return !building.IsInStash && building.IsConnectedToHighway;
    }

    std::span<CPlayerDataBuildingDto> buildings;
};

/// The inputs of the city hall's income besides the city itself.
struct SCityHallIncomeInputs {
    int PlayerLevel = 1;
    int VehicleCount = 0;
    bool PremiumTransportPass = false;
    ELeague League = ELeague::None;
};

/// Coins that the city hall collects from taxes: at most a day's income, earned by the hour.
class CCityHallIncome {
public:
    /// How long a claim waits after the one before, unless it is the advert's extra claim.
    static constexpr int64_t ClaimCooldownSeconds = 14400;

    /// Whether a claim may be made at `now`: the advert's extra claim while it is offered, a plain one once the
    /// cooldown has passed (a claim at its very end still waits).
    static bool MayClaim(const CCityHallDto& hall, int64_t now, bool adSeen) {
        return adSeen ? hall.SeriesAd : hall.LastClaimTime + ClaimCooldownSeconds < now;
    }
    /// Whether the city hall offers a claim of either kind at `now`.
    static bool IsClaimOffered(const CCityHallDto& hall, int64_t now) {
        return MayClaim(hall, now, true) || MayClaim(hall, now, false);
    }
    /// A day's income, which a polluted city can bring below 0.
    static int DailyIncome(int taxRate, SCityStatistics city, const SCityHallIncomeInputs& inputs);

    /// Books the income since the last booking; a time before it books nothing.
    static void Refresh(CCityHallDto& hall, int64_t now, int dailyIncome);
    /// What a claim would pay without an advert by `now`, without booking it.
    static int GetRewardApproximation(const CCityHallDto& hall, int64_t now, int dailyIncome);
    /// What a claim pays: books the income first; with an advert, the last reward again, whole or half by variant.
    static int GetReward(CCityHallDto& hall, ECityHallVariant variant, int64_t now, int dailyIncome, bool adSeen);
    /// The claim itself, which starts the accrual again from nothing.
    static void Claim(CCityHallDto& hall, int64_t claimTime, int reward);
    /// After a claim without an advert the advert claim is offered next; an advert claim ends the series.
    static void UpdateSeries(CCityHallDto& hall, bool seriesAd) { hall.SeriesAd = seriesAd; }
};

}  // namespace ServerData
