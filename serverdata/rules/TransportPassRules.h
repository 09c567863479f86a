/// The arithmetic of a pass's track that the client predicts and the server repeats: which tier a number of tokens
/// reaches, what is missing to the next, what skipping there costs, and what a currency tier pays.
#pragma once

#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Rewards.h"
#include "serverdata/config/values/Amounts.h"

#include <optional>

namespace ServerData::PassTiers {

/// A track of `tiers` normal tiers followed by `extraTiers` extra ones.
struct STrack {
    int tiers = 0;
    int extraTiers = 0;
    int normalStep = 0;
    int extraStep = 0;
    int normalPrice = 0;
    int extraPrice = 0;
};

/// From 0; past the last normal tier n - 1 + the extra tiers reached, unless those are ignored.
int CurrentTierIndex(int tokens, const STrack& track, bool ignoreExtra);
/// Tokens missing to the next tier or extra tier: 1 to a whole step, also past the last extra tier.
int TokensToNextTier(int tokens, const STrack& track);
/// A step's price in hard currency, scaled by what is missing of it and rounded up; never 0 while tokens are missing.
int SkipPrice(int tokens, const STrack& track);
/// What claiming a tier of this reward pays in currency: its first currency as the region pays it, doubled by an
/// advert. None for a reward that pays no currency.
std::optional<SCurrency> CurrencyOfTier(ERewardId reward, ERegion region, bool doubled);

}  // namespace ServerData::PassTiers
