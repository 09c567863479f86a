/// The client's copy of the player's city: every building with its placement, level, upgrade time and reward records,
/// the road cells, the city hall, the kinds of building already seen, and the day's building offers. Built once from
/// the snapshot; the city manager then changes it by its own predictions and by the server's values.
#pragma once

#include "game/city/model/CCountedValues.h"
#include "game/core/model/CData.h"
#include "game/core/model/CPlayerDataWalk.h"
#include "serverdata/protocol/dto/City.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace Brinmoor {

/// One reward record of one building: what it has earned of a kind since its last claim. The times are of the
/// server's clock, which the two sides read a moment apart, so they are compared as such.
class CBuildingBonus {
public:
    CBuildingBonus(const ServerData::CBuildingBonusDataDto& dto, int buildingId);
    CBuildingBonus(ServerData::EBuildingReward kind, double effectStrength, int buildingId, int64_t now);

    void Sync(const ServerData::CBuildingBonusDataDto& dto, EPlayerDataType type);
    /// Books what the record earned since its last step, at `baseValue` a day times its strength.
    void Refresh(int64_t now, int baseValue);
    /// What the record holds by `now`, without booking it.
    int GetTemporaryReward(int64_t now, int baseValue) const;
    void Claim(int64_t now);
    /// The local copies, as the shared rules take them.
    ServerData::CBuildingBonusDataDto Local() const;
    bool IsConsistent(bool debug, bool logErrors) const;
    std::string ToString() const;

    int BuildingId;
    ServerData::EBuildingReward BoostId;
    CDataServerTime LastChangeTime;
    CDataIntTolerance CurrentRewardValue;
    CDataDoubleTolerance EffectStrength;
    CDataServerTime LastClaimTime;
};

/// One building, placed or in the stash.
class CPlayerDataBuilding {
public:
    explicit CPlayerDataBuilding(const ServerData::CPlayerDataBuildingDto& dto);
    /// A building that the client adds before the server confirms it; it gets the records of
    /// `CCityBuildingRules::InitialBoosts` that its level grants, made at `now`. A negative completion time is none.
    CPlayerDataBuilding(ServerData::SInt2 position, ServerData::EBuildingRotation rotation,
                        ServerData::ECityBuildingId kind, ServerData::ECityBuildingVariant variant, int uid, int level,
                        std::optional<int64_t> upgradeCompleteTime, int playerLevel, bool isInStash,
                        bool isConnectedToHighway, int64_t now);

    /// Server values. A server record of a kind that the building has no record of is dropped; the count changes.
    void UpdateData(const ServerData::CPlayerDataBuildingDto& dto, EPlayerDataType type);
    /// A move, a stash or a placement from the stash.
    void UpdateData(ServerData::SInt2 position, ServerData::EBuildingRotation rotation, bool isConnectedToHighway,
                    bool isInStash, EPlayerDataType type);
    void UpdateData(bool isConnectedToHighway, EPlayerDataType type) {
        IsConnectedToHighway.UpdateValue(isConnectedToHighway, type);
    }

    ServerData::ECityBuildingType Type() const;
    /// Rotated by the local rotation.
    ServerData::SInt2 Size() const;
    ServerData::SInt2 LastSize() const;

    /// The record of the kind, brought up to date first when asked; a missing one is made with strength 1.
    CBuildingBonus& GetBonus(ServerData::EBuildingReward kind, int64_t now, bool refresh);
    int GetBonusTemporary(ServerData::EBuildingReward kind, int64_t now) const;
    void RefreshBonuses(int64_t now);
    void UpdateBonusData(ServerData::EBuildingReward kind, int percent, int64_t now);

    /// The local copies, as the shared rules take them.
    ServerData::CPlayerDataBuildingDto Local() const;
    /// The same into `local`, whose list of bonuses keeps its room: a caller that asks every frame allocates nothing.
    void LocalInto(ServerData::CPlayerDataBuildingDto& local) const;
    /// Takes back the records that the rules changed or made, as local values; made ones count for the server too.
    void ApplyLocalBonuses(const ServerData::CPlayerDataBuildingDto& changed);
    bool IsConsistent(bool debug, bool logErrors) const;

    ServerData::ECityBuildingId CityBuildingId;
    ServerData::ECityBuildingVariant CityBuildingVariantId;
    int BuildingId;
    CDataInt PlayerLevelWhileBuildingUpgradeBecomesAvailable;
    CDataInt2 Position2D;
    ServerData::SInt2 LastPosition2D;
    CDataEnum<ServerData::EBuildingRotation> RotationY;
    ServerData::EBuildingRotation LastRotationY;
    CDataInt Level;
    CDataBool IsInStash;
    CDataBool IsConnectedToHighway;
    CDataNullableLong UpgradeCompleteTime;
    CDataCollectionCounted<std::vector<CBuildingBonus>> Bonuses{0, {}};
};

/// The city hall's coins: what has accrued, and the last claim.
class CPlayerDataCityHall {
public:
    CPlayerDataCityHall(const ServerData::CCityHallDto& dto, ServerData::ECityHallVariant variant);

    void UpdateData(const ServerData::CCityHallDto& dto, EPlayerDataType type);
    /// The accrual of the local copies by the shared rules, `baseValue` being a day's income at most.
    void Refresh(int64_t now, int baseValue);
    int GetRewardApproximation(int64_t now, int baseValue) const;
    int GetReward(ServerData::ECityHallVariant variant, int64_t now, int baseValue, bool adSeen);
    void Claim(int64_t claimTime, int reward);
    void UpdateSeries(bool seriesAd) { SeriesAd.UpdateValue(seriesAd, EPlayerDataType::Local); }
    ServerData::CCityHallDto Local() const;
    void ApplyLocal(const ServerData::CCityHallDto& changed);
    bool IsConsistent(bool debug, bool logErrors) const;

    CDataServerTime LastClaimTime;
    CDataServerTime LastChangeTime;
    CDataInt LastReward;
    CDataIntTolerance CurrentReward;
    CDataBool SeriesAd;
    /// Which claim buttons the player sees; chosen on the client alone.
    ServerData::ECityHallVariant Variant;
};

/// One of the day's building offers.
struct CDailyBuilding {
    explicit CDailyBuilding(const ServerData::CDailyBuildingDto& dto)
        : Guid(dto.Guid), Id(dto.BuildingId), RemainingCount(dto.RemainingCount), Revealed(dto.DealRevealed) {}

    std::string Guid;
    ServerData::ECityBuildingId Id;
    int RemainingCount;
    bool Revealed;
};

struct CPlayerDataCity : IPlayerData {
    static constexpr char ROADS_SEPARATOR_CHAR = ';';

    /// A missing list of offers gives none. `cityHallVariant` comes from the remote configuration.
    CPlayerDataCity(const ServerData::CPlayerDataCityDto& dto, const ServerData::CDailyBuildingsDto* dailyBuildings,
                    ServerData::ECityHallVariant cityHallVariant = ServerData::ECityHallVariant::SeriesGraphics);

    /// An empty text is no cells; an unpaired last part is passed over. A cell with a part that is no whole number is
    /// logged and left out, and the cells after it still count.
    static std::vector<ServerData::SInt2> ConvertStringToRoads(std::string_view roads);
    /// The distinct kinds of all buildings, placed or stashed, in the order first met.
    std::vector<ServerData::ECityBuildingId> GetAllBuildingIds() const;
    bool IsConsistent(bool debug, bool logErrors) const;

    int Population = 0;
    CPlayerDataCityHall CityHall;
    /// Held by `std::shared_ptr`: a decorator shares its building.
    CDataCollectionCounted<std::vector<std::shared_ptr<CPlayerDataBuilding>>> Buildings{0, {}};
    CCountedValues<std::unordered_set<ServerData::SInt2>> Roads{0, {}};
    CCountedValues<std::vector<ServerData::ECityBuildingId>> SeenBuildings{0, {}};
    CCountedValues<std::vector<CDailyBuilding>> DailyBuildings{0, {}};
};

/// The consistency check of the part, in the order in which it declares its cells.
bool Walk(const CWalk& walk, const CPlayerDataCity& part);

}  // namespace Brinmoor
