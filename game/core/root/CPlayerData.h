/// The client's whole copy of the player state, built once from the snapshot that arrives with the connect response.
/// It holds one part per game area and nothing else: every later change happens inside the parts, through the
/// manager that wraps each. Parts live exactly as long as the root; managers and menus hold references to them.
/// The root knows every feature's part, so it stands above all their models; a manager is given its part, never the
/// root.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace ServerData {
struct CTransportUserInfoDto;
}

namespace Brinmoor {

struct CPlayerDataAds;
struct CPlayerDataChallenges;
struct CPlayerDataCity;
struct CPlayerDataContracts;
struct CPlayerDataCurrencies;
struct CPlayerDataCustomFlags;
struct CPlayerDataDailyDeals;
struct CPlayerDataDailyRewards;
struct CPlayerDataDispatchers;
struct CPlayerDataEvolution;
struct CPlayerDataFactories;
struct CPlayerDataHyperloop;
struct CPlayerDataLeague;
struct CPlayerDataLuckyWheel;
struct CPlayerDataLiveEvents;
struct CPlayerDataMaterials;
struct CPlayerDataMessages;
struct CPlayerDataOfferwall;
struct CPlayerDataOwnedLandForSale;
struct CPlayerDataPityGatcha;
struct CPlayerDataProfile;
struct CPlayerDataProgress;
struct CPlayerDataQueuedRewards;
struct CPlayerDataStoreSortiment;
struct CPlayerDataStoryProgression;
struct CPlayerDataTransportPass;
struct CPlayerDataWeekendMiniEvents;
struct CPlayerDataVehicles;
struct CPlayerDataWasteContainers;
struct CPlayerDataWasteDumps;

class CPlayerData {
public:
    /// Throws `Platform::DataError` for a snapshot without a section that a part needs.
    explicit CPlayerData(std::shared_ptr<const ServerData::CTransportUserInfoDto> userInfo);
    ~CPlayerData();
    CPlayerData(const CPlayerData&) = delete;
    CPlayerData& operator=(const CPlayerData&) = delete;

    CPlayerDataProgress& Progress() const { return *progress; }
    CPlayerDataProfile& Profile() const { return *profile; }
    CPlayerDataStoreSortiment& StoreSortiment() const { return *storeSortiment; }
    CPlayerDataContracts& Contracts() const { return *contracts; }
    CPlayerDataDispatchers& Dispatchers() const { return *dispatchers; }
    CPlayerDataFactories& Factories() const { return *factories; }
    CPlayerDataCurrencies& Currencies() const { return *currencies; }
    CPlayerDataMaterials& Materials() const { return *materials; }
    CPlayerDataCustomFlags& CustomData() const { return *customData; }
    CPlayerDataChallenges& Challenges() const { return *challenges; }
    CPlayerDataTransportPass& TransportPass() const { return *transportPass; }
    CPlayerDataWeekendMiniEvents& WeekendMiniEvents() const { return *weekendMiniEvents; }
    CPlayerDataOwnedLandForSale& OwnedLandForSale() const { return *ownedLandForSale; }
    CPlayerDataCity& City() const { return *city; }
    CPlayerDataAds& Ads() const { return *ads; }
    CPlayerDataVehicles& Vehicles() const { return *vehicles; }
    CPlayerDataQueuedRewards& QueuedRewards() const { return *queuedRewards; }
    CPlayerDataDailyDeals& DailyDeals() const { return *dailyDeals; }
    CPlayerDataDailyRewards& DailyRewards() const { return *dailyRewards; }
    CPlayerDataLuckyWheel& LuckyWheel() const { return *luckyWheel; }
    CPlayerDataWasteDumps& WasteDumps() const { return *wasteDumps; }
    CPlayerDataStoryProgression& StoryProgression() const { return *storyProgression; }
    CPlayerDataMessages& Messages() const { return *messages; }
    CPlayerDataWasteContainers& WasteContainers() const { return *wasteContainers; }
    CPlayerDataHyperloop& Hyperloop() const { return *hyperloop; }
    CPlayerDataEvolution& Evolution() const { return *evolution; }
    CPlayerDataOfferwall& Offerwall() const { return *offerwall; }
    CPlayerDataLiveEvents& LiveEvents() const { return *liveEvents; }
    CPlayerDataPityGatcha& PityGatcha() const { return *pityGatcha; }
    CPlayerDataLeague& League() const { return *league; }
    /// The snapshot as it arrived; the store's price list and the purchase totals are read from it.
    const ServerData::CTransportUserInfoDto& OriginalUserInfo() const { return *originalUserInfo; }

    /// The store id of every in-app product of the snapshot, in its order, duplicates kept.
    std::vector<std::string> GetAllStoreProductIdsForPlayer() const;

private:
    std::shared_ptr<const ServerData::CTransportUserInfoDto> originalUserInfo;
    std::unique_ptr<CPlayerDataProfile> profile;
    std::unique_ptr<CPlayerDataProgress> progress;
    std::unique_ptr<CPlayerDataStoreSortiment> storeSortiment;
    std::unique_ptr<CPlayerDataContracts> contracts;
    std::unique_ptr<CPlayerDataCustomFlags> customData;
    std::unique_ptr<CPlayerDataChallenges> challenges;
    std::unique_ptr<CPlayerDataTransportPass> transportPass;
    std::unique_ptr<CPlayerDataWeekendMiniEvents> weekendMiniEvents;
    std::unique_ptr<CPlayerDataOwnedLandForSale> ownedLandForSale;
    std::unique_ptr<CPlayerDataCity> city;
    std::unique_ptr<CPlayerDataAds> ads;
    std::unique_ptr<CPlayerDataVehicles> vehicles;
    std::unique_ptr<CPlayerDataDispatchers> dispatchers;
    std::unique_ptr<CPlayerDataFactories> factories;
    std::unique_ptr<CPlayerDataCurrencies> currencies;
    std::unique_ptr<CPlayerDataMaterials> materials;
    std::unique_ptr<CPlayerDataQueuedRewards> queuedRewards;
    std::unique_ptr<CPlayerDataDailyDeals> dailyDeals;
    std::unique_ptr<CPlayerDataDailyRewards> dailyRewards;
    std::unique_ptr<CPlayerDataLuckyWheel> luckyWheel;
    std::unique_ptr<CPlayerDataWasteDumps> wasteDumps;
    std::unique_ptr<CPlayerDataStoryProgression> storyProgression;
    std::unique_ptr<CPlayerDataMessages> messages;
    std::unique_ptr<CPlayerDataWasteContainers> wasteContainers;
    std::unique_ptr<CPlayerDataHyperloop> hyperloop;
    std::unique_ptr<CPlayerDataEvolution> evolution;
    std::unique_ptr<CPlayerDataOfferwall> offerwall;
    std::unique_ptr<CPlayerDataLiveEvents> liveEvents;
    std::unique_ptr<CPlayerDataPityGatcha> pityGatcha;
    std::unique_ptr<CPlayerDataLeague> league;
};

}  // namespace Brinmoor
