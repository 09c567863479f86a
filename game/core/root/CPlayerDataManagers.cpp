#include "game/core/root/CPlayerDataManagers.h"

#include "game/shop/model/CPurchasingBq.h"
#include "serverdata/protocol/dto/UserInfo.h"

namespace Brinmoor {

namespace {

ServerData::SPlayerPurchasesInfo PurchasesInfo(const CPlayerData& playerData) {
    const auto& info = playerData.OriginalUserInfo().PurchasesInfo;
    return info ? info->GetApplicationData() : ServerData::SPlayerPurchasesInfo();
}

}  // namespace

CPlayerDataManagers::CPlayerDataManagers(CPlayerData& playerData, CServerHits& hits, SPlayerDataScreens screens)
    : currencies(playerData.Currencies()),
      progress(playerData.Progress()),
      store(playerData.StoreSortiment()),
      purchases(PurchasesInfo(playerData)),
      profile(playerData.Profile()),
      customFlags(playerData.CustomData()),
      queuedRewards(playerData.QueuedRewards()),
      messages(playerData.Messages()),
      ads(playerData.Ads()),
      weekendMiniEvent(playerData.WeekendMiniEvents(), hits),
      ownedLandForSale(playerData.OwnedLandForSale()),
      city(playerData.City()),
      pityGatcha(playerData.PityGatcha()),
      materials(playerData.Materials()),
      dailyDeals(playerData.DailyDeals()),
      dailyRewards(playerData.DailyRewards()),
      luckyWheel(playerData.LuckyWheel()),
      wasteDumps(playerData.WasteDumps()),
      wasteContainers(playerData.WasteContainers()),
      hyperloop(playerData.Hyperloop()),
      factories(playerData.Factories()),
      dispatchers(playerData.Dispatchers()),
      vehicles(playerData.Vehicles()),
      storyProgression(playerData.StoryProgression()),
      contracts(playerData.Contracts()),
      transportPass(playerData.TransportPass()),
      challenges(playerData.Challenges()),
      evolution(playerData.Evolution()),
      liveEvents(playerData.LiveEvents()),
      league(playerData.League()),
      offerwall(playerData.Offerwall()),
      dailyRewardPeers(vehicles, city, pityGatcha, screens.notifications),
      containerPeers(ads, screens.remoteConfig, screens.gameModeName) {
    if (const auto& products = playerData.OriginalUserInfo().InAppProducts)
        inAppPricer.AddPrices(products->Products);
    if (screens.notifications)
        notifications.emplace(*screens.notifications);
    CNotificationsAdapter* notifier = notifications ? &*notifications : nullptr;
    modifiedData.Construct(currencies, toRequest,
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
    refreshUser.Construct(hits, modifiedData, screens.dayRefresh, &weekendMiniEvent,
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
    adsAccessibility.Construct(ads, accessibilityTargets);
    speedUpAccessibility.Construct(accessibilityTargets);
    progress.Construct(hits, currencies, modifiedData, screens.progress, &challenges, &materials, screens.tutorial,
                       &levelClaim);
    store.Construct({.hits = hits,
                     .progress = progress,
                     .inAppPricer = inAppPricer,
                     .purchasing = screens.purchasing,
                     .remoteConfig = &screens.remoteConfig,
                     .spriteCache = screens.spriteCache,
                     .challenges = &challenges,
                     .vehicles = &storePeers,
                     .liveEvents = &storePeers,
                     .currencies = &currencies,
                     .modifiedData = &modifiedData});
    profile.Construct(hits, progress, currencies, &companyVisuals, &companyVisuals, &contracts);
    customFlags.Construct(hits);
    challenges.Construct(hits, transportPass, progress, modifiedData, &storyProgression, &storyGoals, currencies,
                         refreshUser, &liveEvents, &contracts);
    transportPass.Construct(hits, &challenges, currencies, progress, &pity, queuedRewards, modifiedData,
                            &screens.remoteConfig, &dailyRewardPeers, &ads);
    ads.Construct(hits.ServerTime());
    contracts.Construct({.hits = hits,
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
    ownedLandForSale.Construct(hits, modifiedData, currencies, &warehouse, &storyProgression);
    city.Construct({.hits = hits,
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
                    .remoteConfig = &screens.remoteConfig});
    vehicles.Construct({.hits = hits,
                        .currencies = currencies,
                        .progress = progress,
                        .profile = profile,
                        .modifiedDataHandler = modifiedData,
                        .materials = &warehouse,
                        .city = &vehicleCity,
                        .dispatchers = &dispatchers,
                        .challenges = &challenges,
                        .storyProgression = &storyProgression});
    dispatchers.Construct(hits, materials, currencies, progress, modifiedData, screens.timers, vehicles, contractTrips,
                          &challenges, &storyGoals, &adsAllowance, notifier, screens.notificationsSetting,
                          &queuedRewards, &screens.remoteConfig);
    factories.Construct(hits, currencies, materials, progress, modifiedData, screens.timers, &adsAllowance, &challenges,
                        &storyProgression, &storyGoals, &weekendBonuses, notifier);
    currencies.Construct(hits, modifiedData, progress, &storyProgression, &challenges);
    materials.Construct(hits, currencies, profile, modifiedData, &challenges, &contractTrips, &adsAllowance,
                        &warehousePeers);
    dailyDeals.Construct(&challenges, progress);
    dailyRewards.Construct({.hits = hits,
                            .modifiedDataHandler = modifiedData,
                            .currencies = currencies,
                            .queuedRewards = queuedRewards,
                            .profile = profile,
                            .progress = progress,
                            .screens = screens.dailyRewards,
                            .vehicles = dailyRewardPeers,
                            .city = dailyRewardPeers,
                            .peers = dailyRewardPeers});
    luckyWheel.Construct(hits, currencies, modifiedData, progress, refreshUser, &challenges, screens.sounds, &ads);
    wasteDumps.Construct({.hits = hits,
                          .currencies = currencies,
                          .materials = materials,
                          .modifiedDataHandler = modifiedData,
                          .progress = progress,
                          .challenges = &challenges,
                          .storyProgression = &storyProgression,
                          .feedback = screens.waste});
    storyProgression.Construct({.hits = hits,
                                .progress = progress,
                                .currencies = currencies,
                                .queuedRewards = &queuedRewards,
                                .city = &storyCity,
                                .warehouse = &warehouse,
                                .pityGacha = &pity,
                                .screens = screens.contracts});
    messages.Construct(hits, modifiedData);
    wasteContainers.Construct({.hits = hits,
                               .currencies = currencies,
                               .materials = materials,
                               .modifiedDataHandler = modifiedData,
                               .progress = progress,
                               .peers = containerPeers,
                               .feedback = screens.waste});
    hyperloop.Construct(hits, modifiedData, hyperloopMaterials, currencies, &storyProgression, progress, &challenges,
                        screens.timer, notifier);
    evolution.Construct({.hits = hits,
                         .currencies = currencies,
                         .modifiedDataHandler = modifiedData,
                         .globalTimer = screens.timer,
                         .materials = &warehouse,
                         .city = &vehicleCity,
                         .storyProgression = &storyProgression,
                         .challenges = &challenges});
    liveEvents.Construct(hits, currencies, progress, queuedRewards, &pity, profile.PublicUid(), &dailyRewardPeers,
                         &ads);
    // TODO(services): the attribution object, once the game makes one, for its refund log.
    iapRefunds.Construct(hits, screens.purchasing, nullptr);
    toRequest.Construct(hits, screens.errors, &iapRefunds);
    league.Construct(hits, profile.PublicUid(), modifiedData, progress, currencies, customFlags, &leagueContracts,
                     screens.timer, notifier);
    queuedRewards.Construct({.hits = hits,
                             .currencies = currencies,
                             .modifiedDataHandler = modifiedData,
                             .progress = progress,
                             .screens = screens.rewards,
                             .timer = screens.timer,
                             .challenges = &challenges,
                             .storyProgression = &storyProgression,
                             .purchasing = &screens.purchasing,
                             .rewardPeers = &rewardPeers});
    offerwall.Construct(hits, modifiedData, progress, screens.remoteConfig, screens.offerwall);
    crateOpening.Construct({.hits = hits,
                            .currencies = currencies,
                            .vehicles = vehicles,
                            .queuedRewards = queuedRewards,
                            .pityGatcha = pityGatcha,
                            .materials = &warehouse});

    adsAccessibility.Initialize();
    speedUpAccessibility.Initialize();
    progress.Initialize();
    store.Initialize();
    profile.Initialize();
    customFlags.Initialize();
    challenges.Initialize();
    transportPass.Initialize();
    contracts.Initialize();
    city.Initialize();
    vehicleCity.Listen();
    vehicles.Initialize();
    dispatchers.Initialize();
    factories.Initialize();
    currencies.Initialize();
    materials.Initialize();
    dailyDeals.Initialize();
    dailyRewards.Initialize();
    luckyWheel.Initialize();
    wasteDumps.Initialize();
    storyProgression.Initialize();
    messages.Initialize();
    wasteContainers.Initialize();
    hyperloopMaterials.Listen();
    hyperloop.Initialize();
    evolution.Initialize();
    liveEvents.Initialize();
    league.Initialize();
    queuedRewards.Initialize();
    offerwall.Initialize();
}

CPlayerDataManagers::~CPlayerDataManagers() {
    queuedRewards.Dispose();
    league.Dispose();
    pityGatcha.Dispose();
    purchases.Dispose();
    liveEvents.Dispose();
    evolution.Dispose();
    hyperloop.Dispose();
    hyperloopMaterials.Dispose();
    messages.Dispose();
    storyProgression.Dispose();
    luckyWheel.Dispose();
    dailyDeals.Dispose();
    materials.Dispose();
    currencies.Dispose();
    factories.Dispose();
    dispatchers.Dispose();
    vehicles.Dispose();
    vehicleCity.Dispose();
    city.Dispose();
    contracts.Dispose();
    ads.Dispose();
    transportPass.Dispose();
    challenges.Dispose();
    profile.Dispose();
    store.Dispose();
    progress.Dispose();
    refreshUser.Dispose();
}

}  // namespace Brinmoor
