/// The player's profile, progress, tutorial states and custom flags as the server keeps them.
#pragma once

#include "platform/base/Fields.h"
#include "serverdata/config/ids/Company.h"
#include "serverdata/config/ids/CustomPlayerData.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Tutorials.h"
#include "serverdata/protocol/dto/World.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ServerData {

struct CPlayerDataProfileDto {
    /// The server's own id of the player.
    std::string PlayerId;
    /// The id that analytics, attribution and the leaderboards know the player by.
    std::string PublicUid;
    /// 0 until the player chooses.
    ECompanyIcon CompanyIcon{};
    ECompanyIconFrame CompanyIconFrame{};
    std::string Name;
    /// Seconds from UTC.
    int64_t TimeZoneOffset = 0;
    int64_t FirstEntryTime = 0;
    /// From 1.
    int WarehouseLevel = 0;
    /// Seeds every draw that the server must repeat.
    int GlobalSeed = 0;
    bool IsTestPlayer = false;
    /// The player's finished contracts when the save-progress prompt was last shown.
    int SaveProgressSeenAt = 0;
    /// The account is linked to a sign-in service.
    bool SaveProgressDone = false;
    FIELDS(PlayerId, PublicUid, CompanyIcon, CompanyIconFrame, Name, TimeZoneOffset, FirstEntryTime, WarehouseLevel,
           GlobalSeed, IsTestPlayer, SaveProgressSeenAt, SaveProgressDone)
};

struct SCompanyIconDto {
    ECompanyIcon Id{};
    /// Looked at since it was unlocked.
    bool IsSeen = false;
    FIELDS(Id, IsSeen)
};

struct SCompanyFrameDto {
    ECompanyIconFrame Id{};
    bool IsSeen = false;
    FIELDS(Id, IsSeen)
};

/// A flag uses `BoolValue` and carries `IntValue` -1; a number uses `IntValue` and carries `BoolValue` false.
struct CCustomPlayerDataValueDto {
    bool BoolValue = false;
    int IntValue = 0;
    FIELDS(BoolValue, IntValue)
};

struct CCustomPlayerDataDto {
    ECustomPlayerData Id{};
    CCustomPlayerDataValueDto Value;
    FIELDS(Id, Value)
};

/// A later step has a larger value and `Done` is the largest, so reaching a step is a comparison.
struct CTutorialStatesDto {
    ETutorialState TutorialStateGlobal = ETutorialState::None;
    ETutorialStateVehicleUpgrade TutorialStateStateVehicle{};
    ETutorialStateTransportPass TutorialStateTransportPass{};
    ETutorialStateCityBuilding TutorialStateCityBuilding{};
    ETutorialStateLeagues TutorialStateLeagues{};
    FIELDS(TutorialStateGlobal, TutorialStateStateVehicle, TutorialStateTransportPass, TutorialStateCityBuilding,
           TutorialStateLeagues)
};

struct CPlayerDataProgressDto {
    /// Reached by XP.
    int Level = 0;
    /// Claimed; it trails `Level` while level-ups wait.
    int LastSeenLevel = 0;
    /// Towards the next level.
    int Xp = 0;
    int AllVehicleUpgradesCount = 0;
    int AllBuildingsUpgradesCount = 0;
    int AllCratesOpenedByKeyCount = 0;
    /// Kept for the server's rate-us prompt; the client does not read it.
    int ContractsCompletedWhileRateUsDisplayed = 0;
    int AllClearedSpecialOffers = 0;
    ERegion HighestUnlockedRegion{};
    /// Contracts of later regions arrive without being announced.
    ERegion LastRegionSeen{};
    CTutorialStatesDto TutorialStates;
    bool RateUsSeen = false;
    std::vector<CPlayerRegionDataDto> RegionData;
    int CompletedTransportPasses = 0;
    int CompletedPremiumTransportPasses = 0;
    int ClaimedContainersCount = 0;
    int ClaimedWasteDumpsCount = 0;
    int FirstPlaceLeaguePlacementsCount = 0;
    FIELDS(Level, LastSeenLevel, Xp, AllVehicleUpgradesCount, AllBuildingsUpgradesCount, AllCratesOpenedByKeyCount,
           ContractsCompletedWhileRateUsDisplayed, AllClearedSpecialOffers, HighestUnlockedRegion, LastRegionSeen,
           TutorialStates, RateUsSeen, RegionData, CompletedTransportPasses, CompletedPremiumTransportPasses,
           ClaimedContainersCount, ClaimedWasteDumpsCount, FirstPlaceLeaguePlacementsCount)
};

}  // namespace ServerData
