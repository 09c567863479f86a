/// The part of the player's state that a request changed on the server, which most responses carry besides their own
/// answer, and the messages that the client must send next.
#pragma once

#include "platform/base/Fields.h"
#include "serverdata/config/ids/Rewards.h"
#include "serverdata/config/ids/SpendSources.h"
#include "serverdata/config/values/Amounts.h"
#include "serverdata/protocol/EHit.h"
#include "serverdata/protocol/dto/Challenges.h"
#include "serverdata/protocol/dto/City.h"
#include "serverdata/protocol/dto/Contracts.h"
#include "serverdata/protocol/dto/Dispatch.h"
#include "serverdata/protocol/dto/ModifiedCollections.h"
#include "serverdata/protocol/dto/Production.h"
#include "serverdata/protocol/dto/Rewards.h"
#include "serverdata/protocol/dto/Vehicles.h"
#include "serverdata/protocol/dto/World.h"

#include <memory>
#include <vector>

namespace ServerData {

struct CEventLeaderboardsComplementDto;
struct CLeagueComplementDto;
struct CMessagesData;
struct COfferWallDto;

/// A change of a currency and its reason, for analytics.
struct SModifiedCurrency {
    /// The signed change.
    SCurrency CurrencyDiff;
    ESpendCurrencySource ModificationSource{};
    /// The reward behind it, if any.
    ERewardId SourceReward{};
    FIELDS(CurrencyDiff, ModificationSource, SourceReward)
};

struct SModifiedMaterial {
    SMaterial MaterialDiff;
    ESpendMaterialSource ModificationSource{};
    FIELDS(MaterialDiff, ModificationSource)
};

struct CModifiedTasksComplementDto {
    std::vector<CChallengeDto> ActiveChallenges;
    std::vector<CStoryProgressionTaskDto> ModifiedTasks;
    FIELDS(ActiveChallenges, ModifiedTasks)
};

/// The messages that fetch data that the server has renewed; none when empty.
struct CDataToRequestDto {
    std::vector<EHit> RequestHits;
    FIELDS(RequestHits)
};

using CModifiedDispatchers = CModifiedCollectionBase<CDispatcherItemDto>;
using CModifiedMaterials = CModifiedCollectionBase<CMaterialItemDto>;
using CModifiedVehicles = CModifiedCollectionBase<CVehicleItemDto>;
/// Each building of a change carries the same total.
using CModifiedBuildingItem = CModifiedCollectionItemBase<CPlayerDataBuildingDto>;

/// A building whose postal bonus was collected.
struct CModifiedBuildingRecord {
    /// The instance id.
    int BuildingUid = 0;
    CBuildingBonusDataDto BuildingBonusDataDto;
    FIELDS(BuildingUid, BuildingBonusDataDto)
};

/// Lists are never null, and neither are the five collections that the client reads without looking: dispatchers,
/// vehicles, materials, tasks and the data to request.
struct CModifiedDataDto {
    std::vector<CModifiedBuildingItem> Buildings;
    /// Not read by the client.
    int Population = 0;
    std::shared_ptr<CCityHallDto> CityHall;
    /// The new totals.
    std::vector<SCurrency> NewCurrencyVal;
    /// Frames gained.
    std::vector<SCompanyFrameDto> ModifiedFrames;
    std::vector<SModifiedCurrency> AnalyticsCurrencyData;
    std::vector<SModifiedMaterial> AnalyticsMaterialsData;
    std::vector<CVehicleShardDataDto> VehicleShardsData;
    CModifiedDispatchers Dispatchers;
    std::vector<CRemainingAdDto> AdsComplement;
    CModifiedVehicles Vehicles;
    CModifiedMaterials Materials;
    CModifiedTasksComplementDto ModifiedModifiedTasks;
    /// Now unlocked.
    std::vector<CWorldBuildingItemDto> ModifiedWorldBuildings;
    CDataToRequestDto DataToRequest;
    std::shared_ptr<COfferWallDto> OfferWall;
    /// League results not shown yet.
    std::shared_ptr<CLeagueComplementDto> UnseenLeagueData;
    std::shared_ptr<CMessagesData> MessagesComplement;
    /// For debug tools.
    int DebugPopulation = 0;
    std::shared_ptr<CEventLeaderboardsComplementDto> UnseenEventLeaderboards;
    FIELDS(Buildings, Population, CityHall, NewCurrencyVal, ModifiedFrames, AnalyticsCurrencyData,
           AnalyticsMaterialsData, VehicleShardsData, Dispatchers, AdsComplement, Vehicles, Materials,
           ModifiedModifiedTasks, ModifiedWorldBuildings, DataToRequest, OfferWall, UnseenLeagueData,
           MessagesComplement, DebugPopulation, UnseenEventLeaderboards)
};

}  // namespace ServerData
