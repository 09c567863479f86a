/// The player-data managers of the base scene, built on one `CPlayerData` and bound to one another: each is given its
/// part, constructed with its peers and initialised in the order of one list, `PLAYER_DATA_MANAGERS`, which the base
/// installer's list follows too, and disposed of in reverse. What needs a screen or a scene comes in from the caller as
/// `SPlayerDataScreens`.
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

class CAppsFlyerBase;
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
    /// Without it only the tutorial states are read.
    ITutorialContext* tutorial = nullptr;
    IContractsScreens* contracts = nullptr;
    IWasteFeedback* waste = nullptr;
    IProductionFeedback* production = nullptr;
    ICitySounds* city = nullptr;
    ICurrencyGainSounds* sounds = nullptr;
    const CPersistentSpriteCache* spriteCache = nullptr;
    /// Where the pictures of the offers that an answer brings are fetched.
    IDynamicOfferImages* offerImages = nullptr;
    /// The install's attribution, which hears of the refunds.
    CAppsFlyerBase* attribution = nullptr;
    /// Without it nothing is scheduled on the device.
    CNotificationsBQ* notifications = nullptr;
    ENotificationsSettings notificationsSetting = ENotificationsSettings::None;
    /// The name of the active game mode, such as "City".
    std::function<std::string_view()> gameModeName;
};

/// The managers of the base list, in its order: `MANAGER(class, member, what it is made with)`, where `playerData` and
/// `serverHits` are the constructor's. The order is that of their binding, their initialising and their places in the
/// base installer's list; they are disposed of in reverse.
#define PLAYER_DATA_MANAGERS(MANAGER)                                                                                  \
    MANAGER(CModifiedDataHandler, modifiedData)                                                                        \
    MANAGER(CPlayerDataRefreshUserManager, refreshUser)                                                                \
    /* Where an advert or a speed-up is of use now; they only read the others. */                                      \
    MANAGER(CAdsAccessibilityManager, adsAccessibility)                                                                \
    MANAGER(CSpeedUpAccessibilityManager, speedUpAccessibility)                                                        \
    /* The store id of each price tier of the player's in-app products. */                                             \
    MANAGER(ServerData::CInAppPricer, inAppPricer)                                                                     \
    MANAGER(CPlayerDataProgressManager, progress, playerData.Progress())                                               \
    MANAGER(CPlayerDataStoreManager, store, playerData.StoreSortiment())                                               \
    MANAGER(CPlayerDataProfileManager, profile, playerData.Profile())                                                  \
    MANAGER(CPlayerDataCustomFlagsManager, customFlags, playerData.CustomData())                                       \
    MANAGER(CPlayerDataChallengesManager, challenges, playerData.Challenges())                                         \
    MANAGER(CPlayerDataTransportPassManager, transportPass, playerData.TransportPass())                                \
    MANAGER(CPlayerDataAdsManager, ads, playerData.Ads())                                                              \
    MANAGER(CPlayerDataContractsManager, contracts, playerData.Contracts())                                            \
    MANAGER(CPlayerDataWeekendMiniEventManager, weekendMiniEvent, playerData.WeekendMiniEvents(), serverHits)          \
    MANAGER(CPlayerDataOwnedLandForSaleManager, ownedLandForSale, playerData.OwnedLandForSale())                       \
    MANAGER(CPlayerDataCityManager, city, playerData.City())                                                           \
    MANAGER(CPlayerDataVehiclesManager, vehicles, playerData.Vehicles())                                               \
    MANAGER(CPlayerDataDispatchersManager, dispatchers, playerData.Dispatchers())                                      \
    MANAGER(CPlayerDataFactoriesManager, factories, playerData.Factories())                                            \
    MANAGER(CPlayerDataCurrencyManager, currencies, playerData.Currencies())                                           \
    MANAGER(CPlayerDataMaterialsManager, materials, playerData.Materials())                                            \
    MANAGER(CPlayerDataDailyDealsManager, dailyDeals, playerData.DailyDeals())                                         \
    MANAGER(CPlayerDataDailyRewardsManager, dailyRewards, playerData.DailyRewards())                                   \
    MANAGER(CPlayerDataLuckyWheelManager, luckyWheel, playerData.LuckyWheel())                                         \
    MANAGER(CPlayerDataWasteDumpsManager, wasteDumps, playerData.WasteDumps())                                         \
    MANAGER(CPlayerDataStoryProgressionManager, storyProgression, playerData.StoryProgression())                       \
    MANAGER(CPlayerDataMessagesManager, messages, playerData.Messages())                                               \
    MANAGER(CPlayerDataWasteContainersManager, wasteContainers, playerData.WasteContainers())                          \
    MANAGER(CPlayerDataHyperloopManager, hyperloop, playerData.Hyperloop())                                            \
    MANAGER(CPlayerDataEvolutionManager, evolution, playerData.Evolution())                                            \
    MANAGER(CPlayerDataLiveEventsManager, liveEvents, playerData.LiveEvents())                                         \
    MANAGER(CPlayerDataToRequestManager, toRequest)                                                                    \
    MANAGER(CPlayerDataPurchasesManager, purchases, PurchasesInfo(playerData))                                         \
    MANAGER(CPlayerDataPityGatchaManager, pityGatcha, playerData.PityGatcha())                                         \
    MANAGER(CPlayerDataLeagueManager, league, playerData.League())                                                     \
    MANAGER(CPlayerDataQueuedRewardsManager, queuedRewards, playerData.QueuedRewards())                                \
    MANAGER(CPlayerDataOfferwallManager, offerwall, playerData.Offerwall())

class CPlayerDataManagers {
public:
    /// Constructs and initialises every manager; `playerData` and `serverHits` outlive it.
    CPlayerDataManagers(CPlayerData& playerData, CServerHits& serverHits, SPlayerDataScreens screens);
    /// Disposes of every manager first, so that none reaches another while they are destroyed.
    ~CPlayerDataManagers();
    CPlayerDataManagers(const CPlayerDataManagers&) = delete;
    CPlayerDataManagers& operator=(const CPlayerDataManagers&) = delete;

    /// Calls `visit` with each manager of the list, in its order.
    template <class Visit>
    void ForEach(Visit&& visit) {
#define VISIT_PLAYER_DATA_MANAGER(Manager, member, ...) visit(member);
        PLAYER_DATA_MANAGERS(VISIT_PLAYER_DATA_MANAGER)
#undef VISIT_PLAYER_DATA_MANAGER
    }
    /// The same, from `first` through `last`.
    template <class First, class Last, class Visit>
    void ForEach(const First& first, const Last& last, Visit&& visit) {
        bool inside = false;
        ForEach([&](auto& manager) {
            inside = inside || static_cast<const void*>(&manager) == &first;
            if (inside)
                visit(manager);
            inside = inside && static_cast<const void*>(&manager) != &last;
        });
    }

    /// The refunds that the data to request asks for; not one of the list's managers.
    CIapRefundManager iapRefunds;
#define DECLARE_PLAYER_DATA_MANAGER(Manager, member, ...) Manager member;
    PLAYER_DATA_MANAGERS(DECLARE_PLAYER_DATA_MANAGER)
#undef DECLARE_PLAYER_DATA_MANAGER
    /// What a crate's opening gives; not one of the list's managers.
    CCrateOpeningRewards crateOpening;

    /// What the passes can pay out, as the shop's go-tos ask it.
    IPassPayouts& PassPayouts() { return passPayouts; }

private:
    // Each manager's peers, one overload per class; called in the list's order, before any manager is initialised.
#define BIND_PLAYER_DATA_MANAGER(Manager, member, ...) void Bind(Manager& manager);
    PLAYER_DATA_MANAGERS(BIND_PLAYER_DATA_MANAGER)
#undef BIND_PLAYER_DATA_MANAGER
    // The adapters that carry one manager's events to another start just before the one they serve is initialised,
    // and stop just after it is disposed of.
    void StartPeersOf(CPlayerDataVehiclesManager&) { vehicleCity.Listen(); }
    void StartPeersOf(CPlayerDataHyperloopManager&) { hyperloopMaterials.Listen(); }
    void StartPeersOf(auto&) {}
    void StopPeersOf(CPlayerDataVehiclesManager&) { vehicleCity.Dispose(); }
    void StopPeersOf(CPlayerDataHyperloopManager&) { hyperloopMaterials.Dispose(); }
    void StopPeersOf(auto&) {}
    CNotificationsAdapter* Notifier();

    CPlayerData& player;
    CServerHits& hits;
    SPlayerDataScreens screens;
    /// Without a notifications service none is made.
    std::optional<CNotificationsAdapter> notifications;
    CContractTripsAdapter contractTrips{contracts, dispatchers, league};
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
    CPassPayoutsAdapter passPayouts{transportPass, liveEvents};
    CWasteContainerAdapter containerPeers;
    CQueuedRewardsAdapter rewardPeers{purchases, transportPass, liveEvents, pityGatcha, vehicles, store};
    CLevelClaimAdapter levelClaim{contracts,        hyperloop,          store, league, dispatchers,
                                  storyProgression, screens.offerImages};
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
