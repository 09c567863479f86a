/*
 * Spends one use of a player's advert of a given kind, in the state's own list, and sets when the
 * next use is allowed.
 */
#include "server/production/CPlayerFacts.h"

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticAds.h"

#include <algorithm>

namespace LocalServer {

bool CPlayerFacts::UseAd(CTransportUserInfoDto& state, EAdType type, int64_t at) {
    if (!state.RemainingAds)
        return false;
    const auto ad = std::ranges::find(*state.RemainingAds, type, &CRemainingAdDto::AdType);
    const CAdConfig* config = CConfigStatic::Ads()[type];
    if (ad == state.RemainingAds->end() || !config || ad->RemainingUsesCount == 0 || at < ad->NextUseTime)
        return false;
    if (ad->RemainingUsesCount > 0)  // a negative count has no limit
        --ad->RemainingUsesCount;
    // With `at` 1000 and a delay of 60, a use at 1059 is refused and one at 1060 passes.
    ad->NextUseTime = at + config->delayBetweenAdsInSecs;
    return true;
}

}  // namespace LocalServer
