/// The player's city as the server keeps it: buildings with their levels and boosts, roads, the city hall, the daily
/// building offers and the headquarters' emblems.
///
/// A building's instance id is an int that the client chooses: a hash of a fresh id for one placed from the menu, the
/// seeded id of the claim for one that a reward grants. Messages call it `Guid`, `BuildingGuid` or `BuildingId`.
#pragma once

#include "platform/base/Fields.h"
#include "serverdata/config/ids/City.h"
#include "serverdata/config/values/SInt2.h"
#include "serverdata/protocol/dto/Profile.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ServerData {

/// One boost of one building. Per day its value grows by `EffectStrength` times the boost's base value.
struct CBuildingBonusDataDto {
    EBuildingReward BoostId{};
    int64_t LastChangeTime = 0;
    /// 0 before the first claim.
    int64_t LastClaimTime = 0;
    int CurrentRewardValue = 0;
    double EffectStrength = 0;
    FIELDS(BoostId, LastChangeTime, LastClaimTime, CurrentRewardValue, EffectStrength)
};

struct CPlayerDataBuildingDto {
    /// (0, 0) while stashed.
    SInt2 Position2D;
    EBuildingRotation RotationY{};
    ECityBuildingId CityBuildingId{};
    ECityBuildingVariant CityBuildingVariantId{};
    /// The instance id.
    int BuildingId = 0;
    int Level = 0;
    /// The player's level when the last level-up was claimed, which picks the next upgrade's materials.
    int PlayerLevelWhileBuildingUpgradeBecomesAvailable = 0;
    /// Negative while no upgrade was started; once past, the level-up waits to be claimed.
    int64_t UpgradeCompleteTime = 0;
    bool IsInStash = false;
    bool IsConnectedToHighway = false;
    std::vector<CBuildingBonusDataDto> Bonusses;
    FIELDS(Position2D, RotationY, CityBuildingId, CityBuildingVariantId, BuildingId, Level,
           PlayerLevelWhileBuildingUpgradeBecomesAvailable, UpgradeCompleteTime, IsInStash, IsConnectedToHighway,
           Bonusses)
};

struct CCityHallDto {
    int64_t LastClaimTime = 0;
    /// When `CurrentReward` was last brought up to date.
    int64_t LastChangeTime = 0;
    /// Accumulated and not claimed.
    int CurrentReward = 0;
    /// A claim with an advert pays a share of it.
    int LastReward = 0;
    /// The last claim had no advert, so the next one is the advert claim.
    bool SeriesAd = false;
    FIELDS(LastClaimTime, LastChangeTime, CurrentReward, LastReward, SeriesAd)
};

struct CPlayerDataCityDto {
    std::shared_ptr<CCityHallDto> CityHall;
    /// Placed and stashed.
    std::vector<CPlayerDataBuildingDto> Buildings;
    /// Types whose unlock the player has seen.
    std::vector<ECityBuildingId> SeenBuildings;
    /// See `WriteRoads`.
    std::string RoadsString;
    FIELDS(CityHall, Buildings, SeenBuildings, RoadsString)
};

struct CDailyBuildingDto {
    /// Named `DealGuid` by the requests.
    std::string Guid;
    ECityBuildingId BuildingId{};
    /// Buildings of the offer that may still be placed.
    int RemainingCount = 0;
    bool DealRevealed = false;
    FIELDS(Guid, BuildingId, RemainingCount, DealRevealed)
};

struct CDailyBuildingsDto {
    std::vector<CDailyBuildingDto> DailyBuildings;
    FIELDS(DailyBuildings)
};

/// The emblems that the player owns, in the order received.
struct CHeadquartersDto {
    std::vector<SCompanyIconDto> Icons;
    std::vector<SCompanyFrameDto> Frames;
    FIELDS(Icons, Frames)
};

/// Road cells as they travel: "3;4;5;-2" holds (3, 4) and (5, -2); no cells is the empty text.
std::string WriteRoads(std::span<const SInt2> cells);
/// An unpaired last number is passed over. Throws `DataError` for a part that is no whole number.
std::vector<SInt2> ReadRoads(std::string_view roads);

}  // namespace ServerData
