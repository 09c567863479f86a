#include "game/core/root/CPlayerDataManagers.h"

namespace Brinmoor {

CPlayerDataManagers::CPlayerDataManagers(CPlayerData& playerData, CServerHits& hits, SPlayerDataScreens screens)
    : currencies(playerData.Currencies()),
      progress(playerData.Progress()),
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
      factories(playerData.Factories()),
      dispatchers(playerData.Dispatchers()),
      vehicles(playerData.Vehicles()),
      storyProgression(playerData.StoryProgression()),
      contracts(playerData.Contracts()),
      transportPass(playerData.TransportPass()),
      challenges(playerData.Challenges()),
      evolution(playerData.Evolution()),
      liveEvents(playerData.LiveEvents()),
      league(playerData.League()) {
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
                            .league = &league,
                            .liveEvents = &liveEvents});
    // TODO(world): the daily deals', the store's, the wheel's, the waste's and the league's day sections, once their
    // managers join this list.
    refreshUser.Construct(hits, modifiedData, screens.dayRefresh, &weekendMiniEvent,
                          {.ads = &ads, .challenges = &challenges, .transportPass = &transportPass, .city = &city});
    progress.Construct(hits, currencies, modifiedData, screens.progress, &challenges, &materials, screens.tutorial);
    // TODO(world): the league and hyperloop unlocks of company visuals, and the warehouse's population.
    profile.Construct(hits, progress, currencies, nullptr, nullptr, &contracts);
    customFlags.Construct(hits);
    challenges.Construct(hits, transportPass, progress, modifiedData, &storyProgression, &storyGoals, currencies,
                         refreshUser, &liveEvents, &contracts);
    transportPass.Construct(hits, &challenges, currencies, progress, &pity, queuedRewards, modifiedData, nullptr);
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
    ownedLandForSale.Construct(hits, modifiedData, currencies, &warehouse);
    city.Construct({.hits = hits,
                    .modifiedData = modifiedData,
                    .currencies = currencies,
                    .progress = progress,
                    .customFlags = customFlags,
                    .timer = screens.timer,
                    .materials = &warehouse,
                    .cityHallInputs = &cityHallIncome,
                    .challenges = &challenges,
                    .storyProgression = &storyProgression,
                    .storyTasks = &storyCity});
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
                          &challenges, nullptr, &adsAllowance, screens.notifications, screens.notificationsSetting,
                          &queuedRewards);
    factories.Construct(hits, currencies, materials, progress, modifiedData, screens.timers, &adsAllowance, &challenges,
                        &storyProgression, &storyGoals, nullptr, screens.notifications);
    currencies.Construct(hits, modifiedData, progress, &storyProgression, &challenges);
    materials.Construct(hits, currencies, profile, modifiedData, &challenges, &contractTrips, &adsAllowance, nullptr);
    storyProgression.Construct({.hits = hits,
                                .progress = progress,
                                .currencies = currencies,
                                .queuedRewards = &queuedRewards,
                                .city = &storyCity,
                                .warehouse = &warehouse,
                                .pityGacha = &pity,
                                .screens = screens.contracts});
    messages.Construct(hits, modifiedData);
    evolution.Construct({.hits = hits,
                         .currencies = currencies,
                         .modifiedDataHandler = modifiedData,
                         .globalTimer = screens.timer,
                         .materials = &warehouse,
                         .city = &vehicleCity,
                         .storyProgression = &storyProgression,
                         .challenges = &challenges});
    liveEvents.Construct(hits, currencies, progress, queuedRewards, &pity, profile.PublicUid());
    toRequest.Construct(hits, screens.errors, nullptr);
    league.Construct(hits, profile.PublicUid(), modifiedData, progress, currencies, customFlags, &leagueContracts,
                     screens.timer, nullptr);
    queuedRewards.Construct({.hits = hits,
                             .currencies = currencies,
                             .modifiedDataHandler = modifiedData,
                             .progress = progress,
                             .screens = screens.rewards,
                             .timer = screens.timer,
                             .challenges = &challenges,
                             .storyProgression = &storyProgression});

    progress.Initialize();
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
    storyProgression.Initialize();
    messages.Initialize();
    evolution.Initialize();
    liveEvents.Initialize();
    league.Initialize();
    queuedRewards.Initialize();
}

CPlayerDataManagers::~CPlayerDataManagers() {
    queuedRewards.Dispose();
    league.Dispose();
    pityGatcha.Dispose();
    liveEvents.Dispose();
    evolution.Dispose();
    messages.Dispose();
    storyProgression.Dispose();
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
    progress.Dispose();
    refreshUser.Dispose();
}

}  // namespace Brinmoor
