/// The player-data managers of the base scene, built on one `CPlayerData` and bound to one another: each is given its
/// part, constructed with its peers, and initialised in the order of the base installer's list, and disposed of in
/// reverse. What needs a screen or a scene comes in from the caller as `SPlayerDataScreens`.
#pragma once

#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/model/CPlayerDataOwnedLandForSale.h"
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/contracts/model/CPlayerDataStoryProgression.h"
#include "game/core/model/CAccessibilityManagers.h"
#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataAds.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataCustomFlags.h"
#include "game/core/model/CPlayerDataMessages.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/model/CPlayerDataRefreshUserManager.h"
#include "game/core/model/CPlayerDataToRequestManager.h"
#include "game/core/model/CSettingsData.h"
#include "game/core/model/IServerClientScreens.h"
#include "game/core/root/CPlayerData.h"
#include "game/core/root/CPlayerDataPeerAdapters.h"
#include "game/crates/model/CCrateOpeningRewards.h"
#include "game/crates/model/CPlayerDataPityGatcha.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/events/model/CPlayerDataChallenges.h"
#include "game/events/model/CPlayerDataLeague.h"
#include "game/events/model/CPlayerDataLiveEvents.h"
#include "game/events/model/CPlayerDataWeekendMiniEvent.h"
#include "game/pass/model/CPlayerDataDailyRewards.h"
#include "game/pass/model/CPlayerDataLuckyWheel.h"
#include "game/pass/model/CPlayerDataTransportPass.h"
#include "game/production/model/CPlayerDataFactoriesManager.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/shop/model/CIapRefundManager.h"
#include "game/shop/model/CPlayerDataDailyDeals.h"
#include "game/shop/model/CPlayerDataOfferwall.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/vehicles/model/CPlayerDataEvolution.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "game/world/model/CPlayerDataHyperloop.h"
#include "game/world/model/CPlayerDataWasteContainers.h"
#include "game/world/model/CPlayerDataWasteDumps.h"
#include "serverdata/config/shop/CInAppPricer.h"

#include <functional>
#include <optional>
#include <string_view>

namespace Brinmoor {

class CNotificationsBQ;
class CPersistentSpriteCache;
class CPurchasingBq;
class CRemoteConfigQuenta;
class CServerHits;

/// What the managers ask of the screens and of the scene, bound by the base installer, and the services of the
/// process that outlive the scene.
struct SPlayerDataScreens {
    IServerErrorDialogs& errors;
    IQueuedRewardsScreens& rewards;
    IDayRefreshScreens& dayRefresh;
    /// The player-data timer, as the two kinds of caller use it.
    IPlayerDataTimer& timer;
    IPlayerDataTimers& timers;
    /// The crate opening that shows a welcome vehicle.
    IDailyRewardScreens& dailyRewards;
    /// The offerwall's start-up pop-up and menu.
    IOfferwallPeers& offerwall;
    CPurchasingBq& purchasing;
    const CRemoteConfigQuenta& remoteConfig;
    IProgressScreens* progress = nullptr;
    // TODO(tutorial): the game passes its tutorial's context; until then only the tutorial states are read.
    ITutorialContext* tutorial = nullptr;
    IContractsScreens* contracts = nullptr;
    IWasteFeedback* waste = nullptr;
    ICurrencyGainSounds* sounds = nullptr;
    const CPersistentSpriteCache* spriteCache = nullptr;
    /// Without it nothing is scheduled on the device.
    CNotificationsBQ* notifications = nullptr;
    ENotificationsSettings notificationsSetting = ENotificationsSettings::None;
    /// The name of the active game mode, such as "City".
    std::function<std::string_view()> gameModeName;
};

class CPlayerDataManagers {
public:
    /// Constructs and initialises every manager; `playerData` and `hits` outlive it.
    CPlayerDataManagers(CPlayerData& playerData, CServerHits& hits, SPlayerDataScreens screens);
    ~CPlayerDataManagers();
    CPlayerDataManagers(const CPlayerDataManagers&) = delete;
    CPlayerDataManagers& operator=(const CPlayerDataManagers&) = delete;

    // Constructed, bound and initialised in the order of the base installer's list; declared so that every manager
    // outlives those that listen to it, which go first.
    /// The refunds that the data to request asks for.
    CIapRefundManager iapRefunds;
    CPlayerDataToRequestManager toRequest;
    CModifiedDataHandler modifiedData;
    CPlayerDataRefreshUserManager refreshUser;
    /// The store id of each price tier of the player's in-app products.
    ServerData::CInAppPricer inAppPricer;
    CPlayerDataCurrencyManager currencies;
    CPlayerDataProgressManager progress;
    CPlayerDataStoreManager store;
    CPlayerDataPurchasesManager purchases;
    CPlayerDataProfileManager profile;
    CPlayerDataCustomFlagsManager customFlags;
    CPlayerDataQueuedRewardsManager queuedRewards;
    CPlayerDataMessagesManager messages;
    CPlayerDataAdsManager ads;
    CPlayerDataWeekendMiniEventManager weekendMiniEvent;
    CPlayerDataOwnedLandForSaleManager ownedLandForSale;
    CPlayerDataCityManager city;
    CPlayerDataPityGatchaManager pityGatcha;
    CPlayerDataMaterialsManager materials;
    CPlayerDataDailyDealsManager dailyDeals;
    CPlayerDataDailyRewardsManager dailyRewards;
    CPlayerDataLuckyWheelManager luckyWheel;
    CPlayerDataWasteDumpsManager wasteDumps;
    CPlayerDataWasteContainersManager wasteContainers;
    CPlayerDataHyperloopManager hyperloop;
    CPlayerDataFactoriesManager factories;
    CPlayerDataDispatchersManager dispatchers;
    CPlayerDataVehiclesManager vehicles;
    CPlayerDataStoryProgressionManager storyProgression;
    CPlayerDataContractsManager contracts;
    CPlayerDataTransportPassManager transportPass;
    CPlayerDataChallengesManager challenges;
    CPlayerDataEvolutionManager evolution;
    CPlayerDataLiveEventsManager liveEvents;
    CPlayerDataLeagueManager league;
    CPlayerDataOfferwallManager offerwall;
    /// Third and fourth in the list, though they only read the others: where an advert or a speed-up is of use now.
    CAdsAccessibilityManager adsAccessibility;
    CSpeedUpAccessibilityManager speedUpAccessibility;
    /// What a crate's opening gives; not one of the list's managers.
    CCrateOpeningRewards crateOpening;

private:
    /// Without a notifications service none is made.
    std::optional<CNotificationsAdapter> notifications;
    CContractTripsAdapter contractTrips{contracts, dispatchers};
    CStoryGoalsAdapter storyGoals{storyProgression};
    CWarehouseAdapter warehouse{materials};
    CPityAdapter pity{pityGatcha};
    CAdsAllowanceAdapter adsAllowance{ads};
    CLeagueContractsAdapter leagueContracts{league, contracts};
    CStoryCityAdapter storyCity{city, storyProgression};
    CVehicleCityAdapter vehicleCity{city};
    CCityHallIncomeAdapter cityHallIncome{vehicles, transportPass, league};
    CHyperloopMaterialsAdapter hyperloopMaterials{materials};
    CWarehousePeersAdapter warehousePeers{league, city, storyProgression};
    CWeekendBonusesAdapter weekendBonuses{weekendMiniEvent};
    CDailyRewardAdapter dailyRewardPeers;
    CStorePeersAdapter storePeers{vehicles, liveEvents};
    CWasteContainerAdapter containerPeers;
    CQueuedRewardsAdapter rewardPeers{purchases, transportPass, liveEvents, pityGatcha, vehicles, store};
    CLevelClaimAdapter levelClaim{contracts, hyperloop, store, league, dispatchers, storyProgression};
    CCompanyVisualsAdapter companyVisuals{league, hyperloop, vehicles, contracts, city, materials};
    CAccessibilityTargetsAdapter accessibilityTargets{{.city = city,
                                                       .ownedLand = ownedLandForSale,
                                                       .dailyDeals = dailyDeals,
                                                       .store = store,
                                                       .luckyWheel = luckyWheel,
                                                       .transportPass = transportPass,
                                                       .liveEvents = liveEvents,
                                                       .wasteContainers = wasteContainers,
                                                       .vehicles = vehicles,
                                                       .materials = materials,
                                                       .dispatchers = dispatchers,
                                                       .factories = factories}};
};

}  // namespace Brinmoor
