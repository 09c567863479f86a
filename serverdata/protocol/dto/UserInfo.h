/// The whole state of one player as the server sends it on connecting, and the smaller part that it sends again after
/// the day's refresh. Every section may be null.
#pragma once

#include "serverdata/config/ids/City.h"
#include "serverdata/config/shop/CInAppPricer.h"
#include "serverdata/config/shop/CPlayerDataDynamicOffersDto.h"
#include "serverdata/config/values/Amounts.h"
#include "serverdata/protocol/dto/Challenges.h"
#include "serverdata/protocol/dto/City.h"
#include "serverdata/protocol/dto/Contracts.h"
#include "serverdata/protocol/dto/Dispatch.h"
#include "serverdata/protocol/dto/Inbox.h"
#include "serverdata/protocol/dto/League.h"
#include "serverdata/protocol/dto/LiveEvents.h"
#include "serverdata/protocol/dto/ModifiedData.h"
#include "serverdata/protocol/dto/Pass.h"
#include "serverdata/protocol/dto/Production.h"
#include "serverdata/protocol/dto/Profile.h"
#include "serverdata/protocol/dto/Purchases.h"
#include "serverdata/protocol/dto/Rewards.h"
#include "serverdata/protocol/dto/Shop.h"
#include "serverdata/protocol/dto/Vehicles.h"
#include "serverdata/protocol/dto/World.h"

#include <memory>
#include <optional>
#include <vector>

namespace ServerData {

// Sections are pointers or optionals, so test each one before reading it; the two times at the end
// are plain numbers that start at 0. Those times differ in unit: a `ServerTimeInMs` of 5,000,000
// is 5,000 seconds, so a `DayRefreshTime` of 5,600 lies 600 seconds ahead.
struct CTransportUserInfoDto {
    std::shared_ptr<CPlayerDataProfileDto> Profile;
    std::shared_ptr<CPlayerDataProgressDto> Progress;
    std::shared_ptr<CPlayerDataCityDto> City;
    // Optional, so that a section without a value stays distinct from an empty list. The other
    // lists held this way follow the same rule.
    std::optional<std::vector<SCurrency>> Currencies;
    // Owned vehicles and shards towards vehicles still lacking are separate lists inside.
    std::shared_ptr<CVehiclesDto> Vehicles;
    /// Null while no weekend mini event is scheduled.
    std::shared_ptr<CWeekendMiniEventDto> WeekendMiniEvent;
    std::optional<std::vector<CMaterialItemDto>> Materials;
    std::shared_ptr<CContractsDto> Contracts;
    std::optional<std::vector<CDispatcherItemDto>> Dispatchers;
    std::optional<std::vector<CCustomPlayerDataDto>> CustomPlayerData;
    std::optional<std::vector<ELandForSale>> OwnedLandForSale;
    std::optional<std::vector<CRemainingAdDto>> RemainingAds;
    std::shared_ptr<CTransportPassDto> TransportPass;
    std::optional<std::vector<CFactoryItemDto>> Factories;
    std::shared_ptr<CPlayerDataStoryContractsDto> StoryContracts;
    std::shared_ptr<CChallengesDto> Challenges;
    // Special offers sit inside this section, beside the screw box and the reward packs; the
    // complement carries the offers on their own.
    std::shared_ptr<CPlayerDataShopSortimentDto> StoreSortiment;
    // The whole queue, in spite of the singular name. Null can occur at two levels: here the
    // section is absent, while a null `QueuedReward` inside it means that nothing is revealed.
    std::shared_ptr<CPlayerQueuedRewardsDto> QueuedReward;
    std::shared_ptr<CDailyDealsDto> DailyDeals;
    std::shared_ptr<CDailyRewardsDto> DailyRewards;
    std::shared_ptr<CLuckyWheelDataDto> LuckyWheel;
    // The list inside has the same name, so the ids are at `PurchasedOffers->PurchasedOffers`.
    std::shared_ptr<CPurchasesDto> PurchasedOffers;
    std::shared_ptr<CWasteDumpsDto> WasteDumps;
    std::shared_ptr<CMessagesData> MessagesData;
    std::shared_ptr<CStoryProgressionDto> StoryProgression;
    // With three containers of which only the first has a non-zero `ClaimTime`, one is done and
    // the current index is 1.
    std::shared_ptr<CWasteContainersDto> WasteContainers;
    std::shared_ptr<CDailyBuildingsDto> DailyBuildings;
    std::shared_ptr<CHyperloopDto> Hyperloop;
    // Each running merge gives its completion time, not its start.
    std::shared_ptr<CPlayerDataEvolutionMergeDto> EvolutionMerge;
    std::shared_ptr<COfferWallDto> OfferWall;
    std::shared_ptr<CHeadquartersDto> Headquarters;
    std::shared_ptr<CPlayerPurchasesInfoDto> PurchasesInfo;
    // A crate without a record is one that has not changed, not one whose count is 0.
    std::shared_ptr<CPityGachaDto> PityGacha;
    std::shared_ptr<CLeagueDto> League;
    std::shared_ptr<CInAppProductsDto> InAppProducts;
    std::shared_ptr<CPlayerDataLeagueShopDto> LeagueShop;
    std::shared_ptr<CPlayerDataLiveEventsDto> LiveEvents;
    std::shared_ptr<CPlayerDataDynamicOffersDto> DynamicOffers;
    /// The server's clock at the snapshot, in Unix milliseconds.
    int64_t ServerTimeInMs = 0;
    /// The next daily refresh, in Unix seconds.
    int64_t DayRefreshTime = 0;
    // The list is kept by hand: a new section has to be added here as well as above, or the macro
    // does not get it.
    FIELDS(Profile, Progress, City, Currencies, Vehicles, WeekendMiniEvent, Materials, Contracts, Dispatchers,
           CustomPlayerData, OwnedLandForSale, RemainingAds, TransportPass, Factories, StoryContracts, Challenges,
           StoreSortiment, QueuedReward, DailyDeals, DailyRewards, LuckyWheel, PurchasedOffers, WasteDumps,
           MessagesData, StoryProgression, WasteContainers, DailyBuildings, Hyperloop, EvolutionMerge, OfferWall,
           Headquarters, PurchasesInfo, PityGacha, League, InAppProducts, LeagueShop, LiveEvents, DynamicOffers,
           ServerTimeInMs, DayRefreshTime)
};

/// Three keys differ from the snapshot's for the same sections: `WasteDumpsDto`, `WheelDataDto` and `ContainersDto`.
struct CTransportUserInfoComplement {
    std::shared_ptr<CDailyDealsDto> DailyDeals;
    // The snapshot has these offers one level deeper, in `StoreSortiment`.
    std::shared_ptr<CSpecialOffersDto> SpecialOffers;
    std::shared_ptr<CWasteDumpsDto> WasteDumpsDto;
    std::shared_ptr<CChallengesDto> Challenges;
    // A plain number with no null state, so 0 is also what it holds when nothing has set it.
    int TransportPassSeasonId = 0;
    std::shared_ptr<CModifiedDataDto> ModifiedData;
    // The snapshot's `LuckyWheel`, with the same type.
    std::shared_ptr<CLuckyWheelDataDto> WheelDataDto;
    std::shared_ptr<CTransportPassDto> TransportPass;
    // The snapshot's `WasteContainers`, with the same type.
    std::shared_ptr<CWasteContainersDto> ContainersDto;
    std::shared_ptr<CPlayerDataLeagueShopDto> LeagueShop;
    std::shared_ptr<CDailyBuildingsDto> DailyBuildings;
    int64_t DayRefreshTime = 0;
    // These names serve as keys, so renaming a member to match the snapshot would change the
    // message.
    FIELDS(DailyDeals, SpecialOffers, WasteDumpsDto, Challenges, TransportPassSeasonId, ModifiedData, WheelDataDto,
           TransportPass, ContainersDto, LeagueShop, DailyBuildings, DayRefreshTime)
};

}  // namespace ServerData
