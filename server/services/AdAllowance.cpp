/*
 * Spends and renews each place's daily adverts, kept as records in the player's state. A use is
 * checked against the place's record, or the configuration when it has none, then booked in one
 * step: count, cooldown, delta and challenge. The day refresh registered at the end refills the
 * counts.
 */
#include "server/services/AdAllowance.h"

#include "server/core/CDayRefresh.h"
#include "server/events/CServerChallenges.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticAds.h"

#include <algorithm>

namespace LocalServer {

namespace {

// The pointer leads into the state's own vector, so adding a record can leave it dangling.
CRemainingAdDto* Find(CTransportUserInfoDto& state, EAdType adType) {
    if (!state.RemainingAds)
        return nullptr;
    const auto record = std::ranges::find(*state.RemainingAds, adType, &CRemainingAdDto::AdType);
    return record != state.RemainingAds->end() ? &*record : nullptr;
}

/// The place's record in the state, made with the configuration's full allowance when it has none yet.
CRemainingAdDto& RecordOf(CTransportUserInfoDto& state, EAdType adType, const CAdConfig& config) {
    if (CRemainingAdDto* held = Find(state, adType))
        return *held;
    if (!state.RemainingAds)
        state.RemainingAds.emplace();
    return state.RemainingAds->emplace_back(
        CRemainingAdDto{.AdType = adType, .RemainingUsesCount = config.maxDailyCount});
}

/// One use at `useTime`: an unlimited allowance stays unlimited, and one that is used up stays at 0, never -1.
void TakeOne(CPlayerSession& session, CRemainingAdDto& record, const CAdConfig& config, int64_t useTime) {
    if (record.RemainingUsesCount > 0)
        --record.RemainingUsesCount;
    // With a delay of 60, a use at 1000 makes UseAdvert refuse 1059 and accept 1060.
    record.NextUseTime = useTime + config.delayBetweenAdsInSecs;
    std::vector<CRemainingAdDto>& delta = session.Delta().AdsComplement;
    // The older entry goes first, so several uses in one session leave one entry for the place,
    // with its latest count.
    std::erase_if(delta, [&record](const CRemainingAdDto& sent) { return sent.AdType == record.AdType; });
    delta.push_back(record);
    // Each advert watched counts once, as the client counts it when the advert ends.
    Challenges::Count(session, EChallengeId::WatchAd, 1);
}

}  // namespace

bool UseAdvert(CPlayerSession& session, EAdType adType, std::optional<int64_t> at) {
    const CAdConfig* config = CConfigStatic::Ads()[adType];
    if (!config)
        return false;
    const int64_t useTime = at.value_or(session.Now());
    // Looked up without making a record, so that a refusal leaves the state untouched.
    const CRemainingAdDto* held = Find(session.State(), adType);
    const int remaining = held ? held->RemainingUsesCount : config->maxDailyCount;
    // Only 0 means used up: a negative count is unlimited and passes, though the cooldown still
    // holds it back.
    if (remaining == 0 || (held && useTime < held->NextUseTime))
        return false;
    TakeOne(session, RecordOf(session.State(), adType, *config), *config, useTime);
    return true;
}

void TakeAdverts(CPlayerSession& session, EAdType adType, int count) {
    const CAdConfig* config = CConfigStatic::Ads()[adType];
    // With 2 uses left and a count of 3, the record goes 2, 1, 0, 0 and the challenge still counts
    // 3.
    for (int advert = 0; config && advert < count; ++advert)
        TakeOne(session, RecordOf(session.State(), adType, *config), *config, session.Now());
}

void RefreshAdsDay(CTransportUserInfoDto& state) {
    if (!state.RemainingAds)
        return;
    // A record whose place has no configuration keeps its count.
    for (CRemainingAdDto& record : *state.RemainingAds)
        if (const CAdConfig* config = CConfigStatic::Ads()[record.AdType])
            record.RemainingUsesCount = config->maxDailyCount;
}

namespace {

void RenewAdsDay(CTransportUserInfoDto& state, int64_t) {
    RefreshAdsDay(state);
}
REGISTER_DAY_REFRESH(RenewAdsDay);

}  // namespace

}  // namespace LocalServer
