/*
 * Composes a player's pass seasons, pays claims of their tiers, sells the step to the next tier
 * and opens premium tracks. No reached tier is stored: it is worked out each time from the token
 * balance and an STrack, so whatever changes the balance also moves the player along the track.
 * ClaimTier takes the track, its tokens and its shape from the caller, while the handlers here
 * pass it the season in the session's state. StartSeasonIfDue swaps the whole season and empties
 * the token balance, and CountCompletedPasses watches token gains for the moment the last tier is
 * reached.
 */
#include "server/pass/CServerTransportPass.h"

#include "server/crates/CRewardQueue.h"
#include "server/events/CServerChallenges.h"
#include "server/player/Balances.h"
#include "server/player/CPlayerSession.h"
#include "server/player/CRemoteConfigValues.h"
#include "server/player/CTutorialMoves.h"
#include "server/services/AdAllowance.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLiveEvents.h"
#include "serverdata/config/events/CConfigStaticTransportPass.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/protocol/messages/Pass.h"
#include "serverdata/rules/TransportPassRules.h"

#include <algorithm>

namespace LocalServer::TransportPass {

namespace {

using Config = CConfigStaticTransportPass;
using ServerData::PassTiers::STrack;

// The number of tiers comes from the stored season and not from the config's count, so a season
// keeps the length it was composed with. A season without items has 0 tiers, and the callers rule
// that out before they work out a tier from this shape.
STrack TrackOf(const CTransportPassDto& season) {
    return {.tiers = static_cast<int>(season.Data.FreeItems.size()),
            .extraTiers = Config::TransportPassExtraRewardsCount,
            .normalStep = Config::TransportPassRewardStep,
            .extraStep = Config::TransportPassExtraRewardStep,
            .normalPrice = Config::TierUnlockHardCurrencyCost,
            .extraPrice = Config::ExtraTierUnlockHardCurrencyCost};
}

/// Tier `index` of one track: the reward pinned there, or the track's items over and over.
CTransportPassItemDto Item(const CTransportPassSpecialRewards& pinned, const std::vector<CTransportPassItem>& items,
                           int index, std::string guid) {
    // A pinned reward wins over the repeated ones, but its tier still uses up a place in the
    // cycle: with 5 items, tier 12 takes item 2 whether or not earlier tiers were pinned. With
    // neither a pin nor items the rewards stay empty, and ClaimTier refuses such a tier.
    CTransportPassItemDto item{.Guid = std::move(guid)};
    if (const CTransportPassSpecialReward* special = pinned.Get(index)) {
        item.Rewards = special->Rewards;
        item.CanBeDoubled = special->CanBeDoubled;
        item.ShowInCarousel = special->ShowInCarousel;
        item.IsSpecialReward = true;
    } else if (!items.empty()) {
        const CTransportPassItem& repeated = items[static_cast<size_t>(index) % items.size()];
        item.Rewards = repeated.Rewards;
        item.CanBeDoubled = repeated.CanBeDoubled;
    }
    return item;
}

// The preset's place in the design's order, from which MakeSeason asks for the contents that
// follow; -1 when the order does not list it.
int PresetIndex(ETransportPassPreset preset) {
    const auto order = CConfigStatic::TransportPass().GetPresetsOrder();
    const auto found = std::ranges::find(order, preset);
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

// Called only after Pay has succeeded, so that a reward which Pay has just queued can be the one
// revealed and is in the copy for the client.
std::shared_ptr<CPlayerQueuedRewardsDto> Revealed(CPlayerSession& session) {
    CRewardQueue queue(session);
    queue.RevealNext();
    return queue.Copy();
}

// The handlers lean on this check: Pay dereferences Progress without a test of its own, and the
// tier arithmetic needs a season with items.
bool PassOpen(const CPlayerSession& session) {
    const CTransportUserInfoDto& state = session.State();
    return state.TransportPass && state.Progress && state.Progress->Level >= Config::UnlockLevelTransportPass &&
           !state.TransportPass->Data.FreeItems.empty();
}

/// Pays what the client predicts of a tier, its currency as the player's highest region pays it; a crate, vehicle or
/// building joins the reward queue, drawn for the claim's region.
bool Pay(CPlayerSession& session, ERewardId reward, bool doubled, const STierRequest& request) {
    // Progress must exist, which callers of ClaimTier have to make sure of.
    const ERegion region = session.State().Progress->HighestUnlockedRegion;
    if (const std::optional<SCurrency> pay = ServerData::PassTiers::CurrencyOfTier(reward, region, doubled))
        return session.Credit(*pay, ESpendCurrencySource::None, reward);
    // A requested region that is not open to the player is replaced by the highest unlocked one,
    // so a request cannot draw from a region that is still ahead.
    const bool regionOpen = CConfigStatic::Regions().IsRegionOpen(region, request.region);
    return CRewardQueue(session).Grant(
        reward, {.region = regionOpen ? request.region : region, .buildingSeed = request.buildingSeed});
}

CClaimTransportPassRewardResponse Claim(CRequestContext& context, const CClaimTransportPassRewardRequest& request) {
    CPlayerSession session(context);
    if (!PassOpen(session))
        return session.Refuse(EErrorState::InternalHitError);
    // A reference into the session's state, so the claimed marks that ClaimTier sets are made on
    // the player's own season and not on a copy.
    CTransportPassDto& season = *session.State().TransportPass;
    const std::optional<STierClaim> claimed =
        ClaimTier(session, season.Data, ECurrency::TransportToken, TrackOf(season),
                  {.guid = request.Guid,
                   .isFree = request.IsFree,
                   .isDouble = request.IsDouble,
                   .isExtra = request.IsExtraRewardRequest,
                   .region = request.OverrideRegion,
                   .buildingSeed = STierRequest::SeedOf(request.RewardGenerationSeed)});
    if (!claimed)
        return session.Refuse(EErrorState::InternalHitError);
    // Counted once for each claim that was paid, be it a free, premium or extra tier; a refused
    // claim has returned before this.
    Challenges::Count(session, EChallengeId::ClaimTransportPassReward, 1);
    CClaimTransportPassRewardResponse response;
    response.ModifiedItem = claimed->item;
    response.QueuedRewards = claimed->queued;
    response.PityGachaInfo = CRewardQueue::Pity(session.State());
    response.ModifiedData = session.Finish();
    return response;
}

// Sells only the tokens still missing to the next tier, not the tier's reward: the player reaches
// the tier by balance and then claims it like any other.
CTransportPassUnlockTierResponse UnlockTier(CRequestContext& context, const CTransportPassUnlockTierRequest&) {
    CPlayerSession session(context);
    if (!PassOpen(session))
        return session.Refuse(EErrorState::InternalHitError);
    const STrack track = TrackOf(*session.State().TransportPass);
    // Read once, before anything is paid, so that the limit, the price and the tokens to add all
    // belong to the same tier. With 30 tiers and 10 extra ones, the last index would be 29 + 10 =
    // 39, and from there on the request is refused.
    const int tokens = session.Balance(ECurrency::TransportToken);
    // Past the last extra tier there is nothing left to buy.
    if (ServerData::PassTiers::CurrentTierIndex(tokens, track, false) >= track.tiers - 1 + track.extraTiers)
        return session.Refuse(EErrorState::InternalHitError);
    // The spend comes first and stops the condition when it fails, so no tokens are credited to a
    // player who cannot pay.
    if (!session.Spend({ECurrency::HardCurrency, ServerData::PassTiers::SkipPrice(tokens, track)},
                       ESpendCurrencySource::None) ||
        !session.Credit({ECurrency::TransportToken, ServerData::PassTiers::TokensToNextTier(tokens, track)},
                        ESpendCurrencySource::None))
        return session.Refuse(EErrorState::InternalHitError);
    CTransportPassUnlockTierResponse response;
    response.ModifiedData = session.Finish();
    return response;
}

}  // namespace

std::optional<STierClaim> ClaimTier(CPlayerSession& session, CTransportPassDataDto& track, ECurrency tokens,
                                    const ServerData::PassTiers::STrack& shape, const STierRequest& request) {
    const int balance = session.Balance(tokens);
    if (request.isExtra) {
        // How many extra tiers the balance has reached: with 30 tiers, index 32 gives 32 - 29 = 3.
        // Before the end of the normal track this is 0 or less, so the claim is refused. Extra
        // tiers have no guid and are paid strictly in order, the count of claimed ones being the
        // index of the next. Taking the smallest of the three limits also keeps that index inside
        // ExtraRewards, and Pay stands last so that it runs only when the other checks have
        // passed.
        const int reached = ServerData::PassTiers::CurrentTierIndex(balance, shape, false) - (shape.tiers - 1);
        const int claimed = track.ClaimedExtraRewardsCount;
        if ((request.guid && !request.guid->empty()) ||
            claimed >= std::min({reached, shape.extraTiers, static_cast<int>(track.ExtraRewards.size())}) ||
            !Pay(session, track.ExtraRewards[static_cast<size_t>(claimed)], false, request))
            return std::nullopt;
        // Moved on only after Pay has succeeded, so a failed payment leaves the same extra tier to
        // be claimed.
        ++track.ClaimedExtraRewardsCount;
        return STierClaim{.queued = Revealed(session)};
    }
    if (!request.guid || (!request.isFree && !track.PremiumEnabled))
        return std::nullopt;
    // Only the list that the request names is searched, so a premium guid sent as a free claim is
    // not found and cannot get round the premium check above.
    auto& items = request.isFree ? track.FreeItems : track.PremiumItems;
    const auto item = std::ranges::find(items, *request.guid, &CTransportPassItemDto::Guid);
    // The order of the checks below matters. An item is touched only once it is found, an advert
    // is used only when the tier is reached, unclaimed and can be doubled, and Pay comes last,
    // after empty rewards are ruled out for `front()`. Positions and reached tiers both count from
    // 0, so at index 9 the item at position 9 can be claimed and the one at 10 cannot.
    const int reached = ServerData::PassTiers::CurrentTierIndex(balance, shape, true);
    // Both passes double a tier for an advert of the same place.
    if (item == items.end() || item - items.begin() > reached || item->IsFreeRewardClaimed || item->Rewards.empty() ||
        (request.isDouble && (!item->CanBeDoubled || !UseAdvert(session, EAdType::TransportPassDoubleReward))) ||
        !Pay(session, item->Rewards.front(), request.isDouble, request))
        return std::nullopt;
    // Despite its name this is the claimed mark of premium items too, and the check above reads it
    // for both lists.
    item->IsFreeRewardClaimed = true;
    item->IsDoubleRewardClaimed = request.isDouble;
    // The item is copied after its marks are set, so the client receives it as claimed.
    return STierClaim{std::make_shared<CTransportPassItemDto>(*item), Revealed(session)};
}

bool GrantPremium(CPlayerSession& session, EProductId product) {
    CTransportUserInfoDto& state = session.State();
    switch (product) {
    case EProductId::TransportPassPremiumWithBonus:
    case EProductId::TransportPassPremiumWithBonus2: {
        // The bonus tokens come first, as the client adds them before it turns premium on.
        const int bonus = Config::PremiumBonusTokens(CRemoteConfigValues::Get(
            session.Context().database, session.Player(), ERemoteConfigKey::TransportPassExtraTokens));
        // The pass is tested before the credit, so tokens are not paid out when there is no season
        // to open. A player who has premium already still gets the bonus tokens, since the call
        // below then simply succeeds.
        if (!state.TransportPass || !session.Credit({ECurrency::TransportToken, bonus}, ESpendCurrencySource::None))
            return false;
        return GrantPremium(session, EProductId::TransportPassPremium);
    }
    case EProductId::TransportPassPremium:
    case EProductId::TransportPassPremium2: {
        // Premium that is owned already counts as success but returns before the counter below, so
        // buying it again does not complete the same pass twice.
        if (!state.TransportPass || state.TransportPass->Data.PremiumEnabled)
            return state.TransportPass != nullptr;
        CTransportPassDto& season = *state.TransportPass;
        season.Data.PremiumEnabled = true;
        const STrack track = TrackOf(season);
        // CountCompletedPasses counts a premium completion only when premium is on as the last
        // tier is reached. Tokens that got there earlier are made up for here: with 30 tiers, any
        // index from 29 on counts, extra tiers included.
        if (state.Progress && !season.Data.FreeItems.empty() &&
            ServerData::PassTiers::CurrentTierIndex(session.Balance(ECurrency::TransportToken), track, false) >=
                track.tiers - 1)
            ++state.Progress->CompletedPremiumTransportPasses;
        return true;
    }
    case EProductId::EventPassPremiumWithBonus:
        // The event's pass is tested before the tokens are credited, so without one the purchase
        // fails and pays nothing.
        if (!state.LiveEvents || !state.LiveEvents->TransportPassData ||
            !session.Credit({ECurrency::EventToken, CConfigStaticLiveEvents::PremiumExtraTokens},
                            ESpendCurrencySource::None))
            return false;
        return GrantPremium(session, EProductId::EventPassPremium);
    case EProductId::EventPassPremium:
        if (!state.LiveEvents || !state.LiveEvents->TransportPassData)
            return false;
        state.LiveEvents->TransportPassData->PremiumEnabled = true;
        return true;
    default: return false;
    }
}

// Lists the same products that GrantPremium handles; one added to either switch belongs in the
// other as well.
bool OpensPremium(EProductId product) {
    switch (product) {
    case EProductId::TransportPassPremium:
    case EProductId::TransportPassPremium2:
    case EProductId::TransportPassPremiumWithBonus:
    case EProductId::TransportPassPremiumWithBonus2:
    case EProductId::EventPassPremium:
    case EProductId::EventPassPremiumWithBonus: return true;
    default: return false;
    }
}

bool HasPremium(const CTransportUserInfoDto& state) {
    return state.TransportPass && state.TransportPass->Data.PremiumEnabled;
}

bool HasEventPremium(const CTransportUserInfoDto& state) {
    return state.LiveEvents && state.LiveEvents->TransportPassData &&
           state.LiveEvents->TransportPassData->PremiumEnabled;
}

CTransportPassDto MakeSeason(int level, int seasonId, ETransportPassPreset previous, int64_t start) {
    const CConfigStaticTransportPass& config = CConfigStatic::TransportPass();
    CTransportPassDto season{.SeasonId = seasonId, .SeasonEndTime = start + SeasonSeconds};
    const CConfigStaticTransportPassBase::SPassContents next = config.GetPassContents(level, PresetIndex(previous));
    // Without contents for this level the season still gets its number and end time but no items,
    // which PassOpen treats as closed until a later season replaces it.
    if (!next.content)
        return season;
    const CConfigStaticTransportPassContent& preset = *next.content;
    season.PassPreset = preset.PassPreset;
    const auto free = preset.GetFreeItems();
    const auto premium = preset.GetPremiumItems();
    // Both tracks get the same number of tiers, which lets TrackOf take the length from the free
    // one alone. Guids count tiers from 0: season 3 begins with "pass-3-free-0" and
    // "pass-3-premium-0". The season's number in them keeps a late claim for an old season from
    // matching a tier of the new one.
    for (int tier = 0; tier < Config::TransportPassCount; ++tier) {
        season.Data.FreeItems.push_back(
            Item(preset.SpecialRewardsSet.Free, free, tier, fmt::format("pass-{0}-free-{1}", seasonId, tier)));
        season.Data.PremiumItems.push_back(
            Item(preset.SpecialRewardsSet.Premium, premium, tier, fmt::format("pass-{0}-premium-{1}", seasonId, tier)));
    }
    const auto extra = preset.GetExtraRewards();
    season.Data.ExtraRewards.assign(extra.begin(), extra.end());
    return season;
}

bool StartSeasonIfDue(CTransportUserInfoDto& state, int64_t now) {
    const CTransportPassDto* current = state.TransportPass.get();
    // A stored season whose id is 0 or less counts as none and is replaced whatever its end time
    // says.
    if (current && current->SeasonId > 0 && now < current->SeasonEndTime)
        return false;
    const int level = state.Progress ? state.Progress->Level : 0;
    const int seasonId = current ? current->SeasonId + 1 : 1;
    // The next season begins where the last one ended and not at `now`, so time away does not
    // shift the four-week rhythm. One call moves on by one season at most.
    const int64_t start = current && current->SeasonId > 0 ? current->SeasonEndTime : now;
    // The new season is composed in full before the assignment, because `current` points into the
    // old one, which the assignment may destroy.
    state.TransportPass = std::make_shared<CTransportPassDto>(
        MakeSeason(level, seasonId, current ? current->PassPreset : ETransportPassPreset::None, start));
    // The tokens belong to the season: the client spends what is left when it takes the new one, and so does this.
    SetBalance(state, ECurrency::TransportToken, 0);
    return true;
}

namespace {

/// A pass is completed when its tokens first reach the last tier, and a premium one as well when premium is owned by
/// then, as the client counts them for the company's emblems.
void CountCompletedPasses(CPlayerSession& session, SCurrency change) {
    CTransportUserInfoDto& state = session.State();
    if (change.Id != ECurrency::TransportToken || change.Value <= 0 || !state.Progress || !state.TransportPass ||
        state.TransportPass->Data.FreeItems.empty())
        return;
    const STrack track = TrackOf(*state.TransportPass);
    const int last = track.tiers - 1;
    // The balance already holds the change, so the balance before it is `tokens - change.Value`.
    // With 30 tiers, a gain from index 27 to 31 passes 29 and counts once; a later gain starts at
    // 29 or above and does not count again.
    const int tokens = session.Balance(ECurrency::TransportToken);
    if (ServerData::PassTiers::CurrentTierIndex(tokens - change.Value, track, false) >= last ||
        ServerData::PassTiers::CurrentTierIndex(tokens, track, false) < last)
        return;
    ++state.Progress->CompletedTransportPasses;
    if (state.TransportPass->Data.PremiumEnabled)
        ++state.Progress->CompletedPremiumTransportPasses;
}
REGISTER_CURRENCY_COUNT(CountCompletedPasses);

/// The pass's tutorial only moves on, so a device that reports an older state takes the stored one back.
CHitSetTransportPassTutorialStateResponse SetTutorial(CRequestContext& context,
                                                      const CHitSetTransportPassTutorialStateRequest& request) {
    CPlayerSession session(context);
    // The answer carries the stored state and not the requested one, so a device that is behind is
    // brought up to date by it.
    const std::optional<ETutorialStateTransportPass> stored = TutorialMoves::Advance(session.State(), request.State);
    if (!stored)
        return session.Refuse(EErrorState::InternalHitError);
    CHitSetTransportPassTutorialStateResponse response;
    response.State = *stored;
    session.Save();
    return response;
}

}  // namespace

void AddTransportPassHandlers(CHitHandlers& handlers) {
    handlers.Add<CClaimTransportPassRewardRequest>(Claim);
    handlers.Add<CTransportPassUnlockTierRequest>(UnlockTier);
    handlers.Add<CHitSetTransportPassTutorialStateRequest>(SetTutorial);
}
REGISTER_HANDLERS(AddTransportPassHandlers);

}  // namespace LocalServer::TransportPass
