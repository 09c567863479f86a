/*
 * Divides a token count into steps of the normal tiers and, past the last of them, of the extra
 * ones. Tier index, missing tokens and skip price all depend on where that boundary lies. Both
 * steps must be above zero, as they serve as divisors.
 */
#include "serverdata/rules/TransportPassRules.h"

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"

#include <algorithm>
#include <cmath>

namespace ServerData::PassTiers {

namespace {

// With 10 tiers of 100 tokens, 899 is still on the normal tiers, while 900 has reached the last
// and counts towards the extra ones.
bool OnNormalTiers(int tokens, const STrack& track) {
    return tokens / track.normalStep < track.tiers - 1;
}

}  // namespace

int CurrentTierIndex(int tokens, const STrack& track, bool ignoreExtra) {
    const int64_t lastNormal = int64_t{track.normalStep} * (track.tiers - 1);
    // The inner `max` keeps the upper bound from falling below 0, which `clamp` does not allow.
    if (tokens <= lastNormal || ignoreExtra)
        return std::clamp(tokens / track.normalStep, 0, std::max(track.tiers - 1, 0));
    return track.tiers - 1 +
           static_cast<int>(std::clamp<int64_t>((tokens - lastNormal) / track.extraStep, 0, track.extraTiers));
}

int TokensToNextTier(int tokens, const STrack& track) {
    if (OnNormalTiers(tokens, track))
        return track.normalStep - tokens % track.normalStep;
    return track.extraStep -
           static_cast<int>((tokens - int64_t{track.normalStep} * (track.tiers - 1)) % track.extraStep);
}

int SkipPrice(int tokens, const STrack& track) {
    const bool normal = OnNormalTiers(tokens, track);
    const float step = static_cast<float>(normal ? track.normalStep : track.extraStep);
    const float price = static_cast<float>(normal ? track.normalPrice : track.extraPrice);
    // With 25 of 100 tokens missing and a price of 10, the fraction is 0.25 and 2.5 rounds up to
    // 3.
    const float fraction = std::clamp(static_cast<float>(TokensToNextTier(tokens, track)) / step, 0.0f, 1.0f);
    return static_cast<int>(std::ceil(price * fraction));
}

std::optional<SCurrency> CurrencyOfTier(ERewardId reward, ERegion region, bool doubled) {
    const CConfigStaticRewards& rewards = CConfigStatic::Rewards();
    const CRewardConstant* constant = rewards.IsRewardDefined(reward) ? rewards.Get<CRewardConstant>(reward) : nullptr;
    if (!constant || constant->reward.empty())
        return std::nullopt;
    const SCurrencyReward& first = constant->reward.front();
    // A range's least amount, so that both sides pay the same without a draw.
    const int amount = first.GetCurrency(region, false).min;
    return SCurrency{first.currency, doubled ? amount * 2 : amount};
}

}  // namespace ServerData::PassTiers
