/*
 * Binds the player-data managers to a local game's snapshot and request queue, with fakes in place
 * of screens and timers. Timers fire only when a test moves time: `PassTime` shifts the game's
 * clocks and then runs what came due. Requests that this sets off may still be in flight until
 * `IsConsistent` flushes and settles them.
 */
#include "tests/support/game/CLocalManagers.h"

#include "game/core/root/CPlayerDataProperties.h"
#include "serverdata/config/shop/CPlayerDataDynamicOffersDto.h"

namespace Brinmoor::Testing {

Platform::Guid CPendingTimers::AddTimer(Platform::Action action, float delaySeconds, bool) {
    const Platform::Guid id = Platform::Guid::New();
    timers.emplace(id, std::pair{now + delaySeconds, std::move(action)});
    return id;
}

void CPendingTimers::StopTimer(std::optional<Platform::Guid> timer) {
    if (timer)
        timers.erase(*timer);
}

// A timer added at 10 with a delay of 5 is due at 15, so `Advance(5)` fires it. Due timers run in
// the order of their ids, not of their times.
void CPendingTimers::Advance(float seconds) {
    now += seconds;
    std::vector<Platform::Guid> due;
    for (const auto& [id, timer] : timers)
        if (timer.first <= now)
            due.push_back(id);
    for (const Platform::Guid& id : due) {
        // Looked up again, since an action that ran earlier in this loop may have stopped this
        // timer.
        const auto found = timers.find(id);
        if (found == timers.end())
            continue;
        // Moved out and erased before the call, so the action may add or stop timers, its own
        // included, without destroying itself while it runs.
        Platform::Action action = std::move(found->second.second);
        timers.erase(found);
        action();
    }
}

void CRecordingOfferImages::HandleImagesForDynamicOffers(
    const std::vector<ServerData::CPlayerDataDynamicOffersSetDto>* sets, bool clearEverythingElse) {
    // A null `sets` is still recorded, as a call without urls.
    SCall& call = calls.emplace_back(SCall{.clearEverythingElse = clearEverythingElse});
    if (sets)
        for (const ServerData::CPlayerDataDynamicOffersSetDto& set : *sets)
            for (const ServerData::CPlayerDataDynamicOfferDto& offer : set.Offers)
                if (!offer.CustomImageUrl.empty())
                    call.urls.push_back(offer.CustomImageUrl);
}

CLocalManagers::CLocalManagers(CLocalGame& game, IDailyRewardScreens* dailyRewards, ITutorialContext* tutorial)
    : game(game),
      playerData(game.Snapshot()),
      managers(playerData, game.Hits(),
               {.errors = peers,
                .rewards = rewardScreens,
                .dayRefresh = dayRefresh,
                .timer = rewardScreens,
                .timers = timers,
                .dailyRewards = dailyRewards ? *dailyRewards : featureScreens,
                .offerwall = featureScreens,
                .purchasing = purchasing,
                .remoteConfig = remoteConfig,
                .tutorial = tutorial,
                .contracts = &featureScreens,
                .offerImages = &offerImages,
                .gameModeName = [] { return std::string_view("City"); }}) {
    // Possible only once `managers` exists; until then the fake screens skip adding vehicles.
    featureScreens.vehicles = &managers.vehicles;
    crateOpening.Construct({.hits = game.Hits(),
                            .currencies = managers.currencies,
                            .vehicles = managers.vehicles,
                            .queuedRewards = managers.queuedRewards,
                            .pityGatcha = managers.pityGatcha,
                            .materials = &crateMaterials});
}

// False also when the requests did not settle in time; the data is not walked then.
bool CLocalManagers::IsConsistent() {
    game.Hits().TryExecuteMultiHit();
    return game.Settle() && CPlayerDataProperties::ValidateObject(playerData, false, true);
}

void CLocalManagers::PassTime(int64_t seconds) {
    // The clocks go first, so that the timers' actions already see the new time.
    game.PassTime(seconds);
    rewardScreens.Advance(static_cast<float>(seconds));
    timers.Advance(static_cast<float>(seconds));
}

}  // namespace Brinmoor::Testing
