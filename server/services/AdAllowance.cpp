#include "server/services/AdAllowance.h"

#include "server/core/CDayRefresh.h"
#include "server/events/CServerChallenges.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticAds.h"

#include <algorithm>

namespace LocalServer {

bool UseAdvert(CPlayerSession& session, EAdType adType, std::optional<int64_t> at) {
    const CAdConfig* config = CConfigStatic::Ads()[adType];
    if (!config)
        return false;
    CTransportUserInfoDto& state = session.State();
    if (!state.RemainingAds)
        state.RemainingAds.emplace();
    std::vector<CRemainingAdDto>& records = *state.RemainingAds;
    auto record = std::ranges::find(records, adType, &CRemainingAdDto::AdType);
    const CRemainingAdDto current =
        record != records.end() ? *record
                                : CRemainingAdDto{.AdType = adType, .RemainingUsesCount = config->maxDailyCount};
    const int64_t useTime = at.value_or(session.Now());
    if (current.RemainingUsesCount == 0 || useTime < current.NextUseTime)
        return false;
    if (record == records.end())
        record = records.insert(records.end(), current);
    // An unlimited allowance stays unlimited.
    if (record->RemainingUsesCount > 0)
        --record->RemainingUsesCount;
    record->NextUseTime = useTime + config->delayBetweenAdsInSecs;
    std::vector<CRemainingAdDto>& delta = session.Delta().AdsComplement;
    std::erase_if(delta, [adType](const CRemainingAdDto& sent) { return sent.AdType == adType; });
    delta.push_back(*record);
    // Each advert watched counts once, as the client counts it when the advert ends.
    Challenges::Count(session, EChallengeId::WatchAd, 1);
    return true;
}

void RefreshAdsDay(CTransportUserInfoDto& state) {
    if (!state.RemainingAds)
        return;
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
