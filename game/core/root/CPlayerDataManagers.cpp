/*
 * Wires up the base scene's managers in two passes and takes them down in one. The constructor
 * first makes each manager from its part of the player data, then runs a `Bind` overload on every
 * one, and only then starts adapters and calls `Initialize`. Managers refer to one another in
 * circles, so `Bind` hands out references to objects that exist but may not be bound yet. Adapters
 * stand between managers where one needs a narrower view of another. The destructor runs the
 * disposals backwards while all managers and adapters are still alive.
 */
#include "game/core/root/CPlayerDataManagers.h"

#include "game/shop/model/CPurchasingBq.h"
#include "serverdata/protocol/dto/UserInfo.h"

namespace Brinmoor {

namespace {

// Called while the `purchases` member is being made. `player` is declared after the managers and
// is not yet set then, so the data comes in as an argument.
ServerData::SPlayerPurchasesInfo PurchasesInfo(const CPlayerData& playerData) {
    const auto& info = playerData.OriginalUserInfo().PurchasesInfo;
    // A snapshot without purchase information yields a default-made summary, so the manager gets a
    // value either way.
    return info ? info->GetApplicationData() : ServerData::SPlayerPurchasesInfo();
}

}  // namespace

// clang-format off
CPlayerDataManagers::CPlayerDataManagers(CPlayerData& playerData, CServerHits& serverHits, SPlayerDataScreens given)
    :
#define MAKE_PLAYER_DATA_MANAGER(Manager, member, ...) member(__VA_ARGS__),
      PLAYER_DATA_MANAGERS(MAKE_PLAYER_DATA_MANAGER)
#undef MAKE_PLAYER_DATA_MANAGER
      player(playerData),
      hits(serverHits),
      screens(std::move(given)),
      dailyRewardPeers(vehicles, city, pityGatcha, screens.notifications),
      containerPeers(ads, screens.remoteConfig, screens.gameModeName) {
    // clang-format on
    if (screens.notifications)
        notifications.emplace(*screens.notifications);
    // All binding ends before any initialising begins. `modifiedData` is bound first and is given
    // `currencies`, which is bound much later and is itself given `modifiedData`; one combined
    // pass would let an `Initialize` reach peers that have no peers of their own yet.
    // `notifications` must be filled before this pass, because `Notifier` is read during it.
    ForEach([this](auto& manager) { Bind(manager); });
    // Not in the manager list, so neither pass reaches it and it is constructed by hand. Here its
    // peers are bound already, and it is ready before the first `Initialize` runs.
    crateOpening.Construct({.hits = hits,
                            .currencies = currencies,
                            .vehicles = vehicles,
                            .queuedRewards = queuedRewards,
                            .pityGatcha = pityGatcha,
                            .materials = &warehouse});
    ForEach([this](auto& manager) {
        StartPeersOf(manager);
        // Managers without an `Initialize` callable with no arguments are skipped at compile time.
        // Giving that method a required parameter would therefore drop the call silently instead
        // of failing the build.
        if constexpr (requires { manager.Initialize(); })
            manager.Initialize();
    });
}

CPlayerDataManagers::~CPlayerDataManagers() {
    // `ForEach` only goes forwards, so the disposals are collected first and run backwards
    // afterwards. For a list A, B, C where B has no `Dispose`, this holds A and C, and C is
    // disposed of before A.
    std::vector<std::function<void()>> disposals;
    ForEach([&](auto& manager) {
        // `StopPeersOf` sits inside this branch too: a manager class with its own overload of it
        // needs a `Dispose` as well, or its adapter is not stopped here.
        if constexpr (requires { manager.Dispose(); })
            disposals.emplace_back([this, &manager] {
                manager.Dispose();
                // After `Dispose`, so the adapter still serves the manager while that shuts down.
                StopPeersOf(manager);
            });
    });
    // Must finish within the destructor body. Members are destroyed in reverse order of
    // declaration, so the adapters, declared last, go before the managers that were given pointers
    // to them.
    for (auto dispose = disposals.rbegin(); dispose != disposals.rend(); ++dispose)
        (*dispose)();
}

// Null when the caller gave no notifications service. The pointer leads into the optional, which
// is filled once and keeps its place as long as this object lives.
CNotificationsAdapter* CPlayerDataManagers::Notifier() {
    return notifications ? &*notifications : nullptr;
}

// The named peers must follow the order in which their struct declares them, as C++ requires of
// designated initialisers; one left out takes its default.
void CPlayerDataManagers::Bind(CModifiedDataHandler& manager) {
    manager.Construct(currencies, toRequest,
                      {.ads = &ads,
                       .dispatchers = &dispatchers,
                       .vehicles = &vehicles,
                       .materials = &materials,
                       .challenges = &challenges,
                       .storyProgression = &storyProgression,
                       .city = &city,
                       .messages = &messages,
                       .profile = &profile,
                       .offerwall = &offerwall,
                       .league = &league,
                       .liveEvents = &liveEvents});
}

void CPlayerDataManagers::Bind(CPlayerDataRefreshUserManager& manager) {
    manager.Construct(hits, modifiedData, screens.dayRefresh, &weekendMiniEvent,
                      {.ads = &ads,
                       .challenges = &challenges,
                       .dailyDeals = &dailyDeals,
                       .store = &store,
                       .luckyWheel = &luckyWheel,
                       .wasteDumps = &wasteDumps,
                       .wasteContainers = &wasteContainers,
                       .transportPass = &transportPass,
                       .city = &city,
                       .league = &league});
}

// Shares one targets adapter with the speed-up manager. It refers to managers that come later in
// the list, which are made but not bound at this point.
void CPlayerDataManagers::Bind(CAdsAccessibilityManager& manager) {
    manager.Construct(ads, accessibilityTargets);
}

void CPlayerDataManagers::Bind(CSpeedUpAccessibilityManager& manager) {
    manager.Construct(accessibilityTargets);
}

// Without in-app products in the snapshot the pricer stays without prices. It stands before the
// store in the list, so the prices are in place when the store is bound to it.
void CPlayerDataManagers::Bind(ServerData::CInAppPricer& manager) {
    if (const auto& products = player.OriginalUserInfo().InAppProducts)
        manager.AddPrices(products->Products);
}

void CPlayerDataManagers::Bind(CPlayerDataProgressManager& manager) {
    manager.Construct(hits, currencies, modifiedData, screens.progress, &challenges, &materials, screens.tutorial,
                      &levelClaim);
}

// `storePeers` fills two roles here, vehicles and live events, and `challenges` fills two as well:
// each time one object is seen through two interfaces.
void CPlayerDataManagers::Bind(CPlayerDataStoreManager& manager) {
    manager.Construct({.hits = hits,
                       .progress = progress,
                       .inAppPricer = inAppPricer,
                       .purchasing = screens.purchasing,
                       .remoteConfig = &screens.remoteConfig,
                       .spriteCache = screens.spriteCache,
                       .challenges = &challenges,
                       .vehicles = &storePeers,
                       .liveEvents = &storePeers,
                       .currencies = &currencies,
                       .modifiedData = &modifiedData,
                       .queuedRewards = &queuedRewards,
                       .activeChallenges = &challenges,
                       .ads = &ads});
}

void CPlayerDataManagers::Bind(CPlayerDataProfileManager& manager) {
    manager.Construct(hits, progress, currencies, &companyVisuals, &companyVisuals, &contracts);
}

void CPlayerDataManagers::Bind(CPlayerDataCustomFlagsManager& manager) {
    manager.Construct(hits);
}

// Story progression arrives twice, directly and through the `storyGoals` adapter around the same
// manager.
void CPlayerDataManagers::Bind(CPlayerDataChallengesManager& manager) {
    manager.Construct(hits, transportPass, progress, modifiedData, &storyProgression, &storyGoals, currencies,
                      refreshUser, &liveEvents, &contracts);
}

void CPlayerDataManagers::Bind(CPlayerDataTransportPassManager& manager) {
    manager.Construct(hits, &challenges, currencies, progress, &pity, queuedRewards, modifiedData,
                      &screens.remoteConfig, &dailyRewardPeers, &ads);
}

// Takes the server time from the hits at binding and is not given the hits themselves.
void CPlayerDataManagers::Bind(CPlayerDataAdsManager& manager) {
    manager.Construct(hits.ServerTime());
}

// `contractTrips` and `leagueContracts` both refer back to this very manager, joining it with
// dispatchers and the league.
void CPlayerDataManagers::Bind(CPlayerDataContractsManager& manager) {
    manager.Construct({.hits = hits,
                       .progress = progress,
                       .currencies = currencies,
                       .modifiedData = modifiedData,
                       .storyProgression = storyProgression,
                       .timer = screens.timer,
                       .queuedRewards = &queuedRewards,
                       .dispatchers = &contractTrips,
                       .materials = &materials,
                       .worldBuildings = &warehouse,
                       .challenges = &challenges,
                       .league = &leagueContracts,
                       .pityGacha = &pity,
                       .screens = screens.contracts});
}

// The list macro declares a `Bind` for each class and the first pass calls it, so even an empty
// one has to be defined or linking fails.
void CPlayerDataManagers::Bind(CPlayerDataWeekendMiniEventManager&) {
    // Made with all it needs.
}

void CPlayerDataManagers::Bind(CPlayerDataOwnedLandForSaleManager& manager) {
    manager.Construct(hits, modifiedData, currencies, &warehouse, &storyProgression, screens.city);
}

void CPlayerDataManagers::Bind(CPlayerDataCityManager& manager) {
    manager.Construct({.hits = hits,
                       .modifiedData = modifiedData,
                       .currencies = currencies,
                       .progress = progress,
                       .customFlags = customFlags,
                       .timer = screens.timer,
                       .materials = &warehouse,
                       .cityHallInputs = &cityHallIncome,
                       .weekend = &weekendBonuses,
                       .challenges = &challenges,
                       .storyProgression = &storyProgression,
                       .storyTasks = &storyCity,
                       .ads = &ads,
                       .remoteConfig = &screens.remoteConfig,
                       .sounds = screens.city});
}

// `vehicleCity` starts listening just before this manager is initialised. The city stands earlier
// in the list, so it has been initialised by then and is disposed of only after the adapter has
// stopped.
void CPlayerDataManagers::Bind(CPlayerDataVehiclesManager& manager) {
    manager.Construct({.hits = hits,
                       .currencies = currencies,
                       .progress = progress,
                       .profile = profile,
                       .modifiedDataHandler = modifiedData,
                       .materials = &warehouse,
                       .city = &vehicleCity,
                       .dispatchers = &dispatchers,
                       .challenges = &challenges,
                       .storyProgression = &storyProgression});
}

void CPlayerDataManagers::Bind(CPlayerDataDispatchersManager& manager) {
    manager.Construct(hits, materials, currencies, progress, modifiedData, screens.timers, vehicles, contractTrips,
                      &challenges, &storyGoals, &adsAllowance, Notifier(), screens.notificationsSetting, &queuedRewards,
                      &screens.remoteConfig);
}

void CPlayerDataManagers::Bind(CPlayerDataFactoriesManager& manager) {
    manager.Construct(hits, currencies, materials, progress, modifiedData, screens.timers, &adsAllowance, &challenges,
                      &storyProgression, &storyGoals, &weekendBonuses, Notifier(), screens.production);
}

void CPlayerDataManagers::Bind(CPlayerDataCurrencyManager& manager) {
    manager.Construct(hits, modifiedData, progress, &storyProgression, &challenges);
}

void CPlayerDataManagers::Bind(CPlayerDataMaterialsManager& manager) {
    manager.Construct(hits, currencies, profile, modifiedData, &challenges, &contractTrips, &adsAllowance,
                      &warehousePeers);
}

// Constructed in two steps, both within the binding pass, so the purchase peers are also there
// before anything is initialised.
void CPlayerDataManagers::Bind(CPlayerDataDailyDealsManager& manager) {
    manager.Construct(&challenges, progress);
    manager.ConstructPurchases(
        {.hits = hits, .currencies = currencies, .queuedRewards = &queuedRewards, .profile = &profile});
}

// One adapter over vehicles, city and pity gatcha fills three roles.
void CPlayerDataManagers::Bind(CPlayerDataDailyRewardsManager& manager) {
    manager.Construct({.hits = hits,
                       .modifiedDataHandler = modifiedData,
                       .currencies = currencies,
                       .queuedRewards = queuedRewards,
                       .profile = profile,
                       .progress = progress,
                       .screens = screens.dailyRewards,
                       .vehicles = dailyRewardPeers,
                       .city = dailyRewardPeers,
                       .peers = dailyRewardPeers});
}

void CPlayerDataManagers::Bind(CPlayerDataLuckyWheelManager& manager) {
    manager.Construct(hits, currencies, modifiedData, progress, refreshUser, &challenges, screens.sounds, &ads);
}

void CPlayerDataManagers::Bind(CPlayerDataWasteDumpsManager& manager) {
    manager.Construct({.hits = hits,
                       .currencies = currencies,
                       .materials = materials,
                       .modifiedDataHandler = modifiedData,
                       .progress = progress,
                       .challenges = &challenges,
                       .storyProgression = &storyProgression,
                       .feedback = screens.waste});
}

// `storyCity` joins the city with this same manager, and the city manager is given it too.
void CPlayerDataManagers::Bind(CPlayerDataStoryProgressionManager& manager) {
    manager.Construct({.hits = hits,
                       .progress = progress,
                       .currencies = currencies,
                       .queuedRewards = &queuedRewards,
                       .city = &storyCity,
                       .warehouse = &warehouse,
                       .pityGacha = &pity,
                       .screens = screens.contracts});
}

void CPlayerDataManagers::Bind(CPlayerDataMessagesManager& manager) {
    manager.Construct(hits, modifiedData);
}

void CPlayerDataManagers::Bind(CPlayerDataWasteContainersManager& manager) {
    manager.Construct({.hits = hits,
                       .currencies = currencies,
                       .materials = materials,
                       .modifiedDataHandler = modifiedData,
                       .progress = progress,
                       .peers = containerPeers,
                       .feedback = screens.waste});
}

// `hyperloopMaterials` listens only from just before this manager's initialising until just after
// its disposal. Materials come earlier in the list and so outlast that span.
void CPlayerDataManagers::Bind(CPlayerDataHyperloopManager& manager) {
    manager.Construct(hits, modifiedData, hyperloopMaterials, currencies, &storyProgression, progress, &challenges,
                      screens.timer, Notifier());
}

// Uses the `vehicleCity` adapter that is started and stopped with the vehicles manager. Evolution
// must stay behind vehicles in the list, or it would be initialised before the adapter listens.
void CPlayerDataManagers::Bind(CPlayerDataEvolutionManager& manager) {
    manager.Construct({.hits = hits,
                       .currencies = currencies,
                       .modifiedDataHandler = modifiedData,
                       .globalTimer = screens.timer,
                       .materials = &warehouse,
                       .city = &vehicleCity,
                       .storyProgression = &storyProgression,
                       .challenges = &challenges});
}

// The public uid is read during binding, which works because the profile stands earlier in the
// list and is made from its part before that.
void CPlayerDataManagers::Bind(CPlayerDataLiveEventsManager& manager) {
    manager.Construct(hits, currencies, progress, queuedRewards, &pity, profile.PublicUid(), &dailyRewardPeers, &ads,
                      &modifiedData);
}

// `iapRefunds` is outside the list, so this is the one place that constructs it, before it is
// handed on. It is declared ahead of all managers and thus destroyed after them.
void CPlayerDataManagers::Bind(CPlayerDataToRequestManager& manager) {
    iapRefunds.Construct(hits, screens.purchasing, screens.attribution);
    manager.Construct(hits, screens.errors, &iapRefunds);
}

void CPlayerDataManagers::Bind(CPlayerDataPurchasesManager&) {
    // Made with the purchase summary, all it needs.
}

void CPlayerDataManagers::Bind(CPlayerDataPityGatchaManager&) {
    // Made with its part, all it needs.
}

// Reads the public uid at binding, as the live events do, and gets a null notifier when there is
// no notifications service.
void CPlayerDataManagers::Bind(CPlayerDataLeagueManager& manager) {
    manager.Construct(hits, profile.PublicUid(), modifiedData, progress, currencies, customFlags, &leagueContracts,
                      screens.timer, Notifier());
}

// Near the end of the list, yet many earlier managers were already given a reference to it; they
// may count on it being bound only once the second pass begins.
void CPlayerDataManagers::Bind(CPlayerDataQueuedRewardsManager& manager) {
    manager.Construct({.hits = hits,
                       .currencies = currencies,
                       .modifiedDataHandler = modifiedData,
                       .progress = progress,
                       .screens = screens.rewards,
                       .timer = screens.timer,
                       .challenges = &challenges,
                       .storyProgression = &storyProgression,
                       .purchasing = &screens.purchasing,
                       .rewardPeers = &rewardPeers});
}

void CPlayerDataManagers::Bind(CPlayerDataOfferwallManager& manager) {
    manager.Construct(hits, modifiedData, progress, screens.remoteConfig, screens.offerwall);
}

}  // namespace Brinmoor
