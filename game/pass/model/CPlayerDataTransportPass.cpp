/*
 * Keeps the client's side of the transport pass: the token balance, held by the currency manager,
 * is measured against a track of normal and extra tiers, and a claim pays locally, marks the
 * reward and sends a request. Token changes arrive through an event, and OnTokensChanged compares
 * the new tier with the remembered one to count finished passes. The rules for free and premium
 * tracks stand in PassTracks, which knows the pass only through an adapter: a tier claim goes from
 * the manager into PassTracks and back into ClaimReward and AddClaimed. Construct must run before
 * Initialize.
 */
#include "game/pass/model/CPlayerDataTransportPass.h"

#include "engine/base/CSharedRandom.h"
#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/model/CRemoteConfigQuenta.h"
#include "game/core/model/CServerHits.h"
#include "game/services/model/CAnalytics.h"
#include "platform/base/Log.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/rules/TransportPassRules.h"

#include <algorithm>
#include <cmath>

namespace Brinmoor {

using namespace ServerData;

bool Walk(const CWalk& walk, const CPlayerDataTransportPass& part) {
    constexpr std::string_view owner = "CPlayerDataTransportPass";
    // Stops at the first cell for which Cell returns false, so later cells are then not visited.
    return walk.Cell("SeasonId", part.SeasonId, owner) && walk.Cell("PremiumEnabled", part.PremiumEnabled, owner) &&
           walk.Cell("SeasonEndTime", part.SeasonEndTime, owner) && walk.Cell("FreeRewards", part.FreeRewards, owner) &&
           walk.Cell("PremiumRewards", part.PremiumRewards, owner) &&
           walk.Cell("ClaimedExtraRewardsCount", part.ClaimedExtraRewardsCount, owner);
}

// Keeps plain pointers and owns none of them. `challenges`, `remoteConfig`, `city` and `ads` may
// be null: no challenge progress is then made, fallbacks stand in for remote values, buildings are
// logged instead of added, and doubling has no advert limit.
void CPlayerDataTransportPassManager::Construct(CServerHits& hits, IChallengesProgress* challenges,
                                                CPlayerDataCurrencyManager& currencies,
                                                CPlayerDataProgressManager& progress, IPityCounters* pity,
                                                CPlayerDataQueuedRewardsManager& queuedRewards,
                                                CModifiedDataHandler& modifiedDataHandler,
                                                const CRemoteConfigQuenta* remoteConfig, IRewardCity* city,
                                                CPlayerDataAdsManager* ads) {
    this->modifiedDataHandler = &modifiedDataHandler;
    this->city = city;
    this->ads = ads;
    this->hits = &hits;
    this->challenges = challenges;
    this->currencies = &currencies;
    this->progress = &progress;
    this->pity = pity;
    this->queuedRewards = &queuedRewards;
    this->remoteConfig = remoteConfig;
}

void CPlayerDataTransportPassManager::Initialize() {
    // Taken before listening starts, so a player who loads in at the last tier is not counted as
    // having just reached it.
    highestUnlockedTierIndex = GetCurrentTierIndex(false);
    // Also for a player who starts in the extra tiers: the next season starts from the bottom again, and without the
    // listener its tiers would be measured against this season's.
    currencies->OnChangeSpecificOf(ECurrency::TransportToken)
        .AddListener(this, &CPlayerDataTransportPassManager::OnTokensChanged);
}

// Uses the currency manager, so it needs an earlier Construct, and that manager must still be
// alive.
void CPlayerDataTransportPassManager::Dispose() {
    OnChange.RemoveAllListeners();
    currencies->OnChangeSpecificOf(ECurrency::TransportToken).RemoveListenersOf(*this);
}

bool CPlayerDataTransportPassManager::TransportPassUnlocked() const {
    return progress->Level() >= CConfigStaticTransportPass::UnlockLevelTransportPass;
}

// The local balance, which includes tokens that the server has not confirmed yet.
int CPlayerDataTransportPassManager::Tokens() const {
    return currencies->GetCurrencyAmount(ECurrency::TransportToken, EPlayerDataType::Local);
}

PassTiers::STrack CPlayerDataTransportPassManager::Track() const {
    return {.tiers = Tiers(),
            .extraTiers = extraRewardsCount,
            .normalStep = normalRewardStep,
            .extraStep = extraRewardStep,
            .normalPrice = normalTierPrice,
            .extraPrice = extraTierPrice};
}

// Indexes count from 0 and run on into the extra tiers: with 30 normal tiers, 29 is the last of
// them and 30 the first extra one. Claims on the two tracks ask with true, extra claims and token
// changes with false.
int CPlayerDataTransportPassManager::GetCurrentTierIndex(bool ignoreExtraRewardTiers) const {
    return PassTiers::CurrentTierIndex(Tokens(), Track(), ignoreExtraRewardTiers);
}

// Reads the remembered index, not the tokens, which lets OnTokensChanged ask it both before and
// after a change.
bool CPlayerDataTransportPassManager::HasReachedEnd() const {
    return highestUnlockedTierIndex >= Tiers() - 1;
}

int CPlayerDataTransportPassManager::TokensToNextTier() const {
    return PassTiers::TokensToNextTier(Tokens(), Track());
}

int CPlayerDataTransportPassManager::TierUnlockHardCurrencyPrice() const {
    return PassTiers::SkipPrice(Tokens(), Track());
}

// Buys the missing tokens rather than a tier as such. With 30 normal and 10 extra tiers the last
// index is 29 + 10 = 39, and from there nothing is sold. All refusals come before the first
// currency moves.
bool CPlayerDataTransportPassManager::SkipTier(CParticleSource source) {
    // Past the last extra tier there is nothing left to buy, and the server refuses it too.
    if (GetCurrentTierIndex(false) >= Tiers() - 1 + extraRewardsCount)
        return false;
    const int price = TierUnlockHardCurrencyPrice();
    if (!currencies->HaveCurrency({ECurrency::HardCurrency, price}))
        return false;
    // Read before the balance changes, because the answer depends on the tokens held.
    const int tokens = TokensToNextTier();
    currencies->SpendCurrency(ECurrency::HardCurrency, price, source);
    // Raises the token event, so a purchase that reaches the last tier is counted by
    // OnTokensChanged like an earned one.
    currencies->AddCurrencyAmount(ECurrency::TransportToken, tokens, source);
    hits->Hit(CTransportPassUnlockTierRequest(), false).SyncCallback(this, *modifiedDataHandler).Go();
    return true;
}

// Passes itself as the adapter, so PassTracks calls back into this object's ClaimReward and
// AddClaimed. `answered` travels with the claim and serves as its response action.
bool CPlayerDataTransportPassManager::ClaimTierReward(int index, bool isFree, bool isDouble, ERegion region,
                                                      CParticleSource source, Platform::Action answered) {
    return PassTracks::ClaimTierReward(*this, *currencies, city, ads, progress->HighestUnlockedRegion(),
                                       {index, isFree, isDouble, region, std::move(answered)}, source);
}

bool CPlayerDataTransportPassManager::ClaimExtraReward(ERegion region) {
    // The number of extra tiers reached: index 31 with 30 normal tiers gives 31 - 29 = 2. Before
    // the end it is zero or negative, and the test below then refuses the claim.
    const int reached = GetCurrentTierIndex(false) - (Tiers() - 1);
    const int claimed = ClaimedExtraRewards();
    // Extra rewards are claimed in order, so the count of claimed ones is also the index of the
    // next. The list's size is among the bounds because that index is used on the list right
    // below.
    if (claimed >= std::min({reached, extraRewardsCount, static_cast<int>(data->ExtraRewards.size())}))
        return false;
    // Extra rewards are never doubled. One that yields no currency adds nothing here but is still
    // counted and claimed.
    if (const std::optional<SCurrency> pay =
            PassTiers::CurrencyOfTier(data->ExtraRewards[claimed], progress->HighestUnlockedRegion(), false))
        currencies->AddCurrencyAmount(*pay);
    // Counted before the request goes out, because this claim, unlike a tier's, asks for the data
    // check before the response arrives. It has no item GUID, and its seed of -1 is the value for
    // a reward without a building.
    AddClaimedExtra();
    ClaimReward(std::nullopt, false, false, true, true, region, -1, {this, [this] { SyncClaimedExtra(); }});
    return true;
}

// Asks for the tier with extra tiers included, since open extra rewards count as ready too.
int CPlayerDataTransportPassManager::RewardsReady() const {
    return PassTracks::RewardsReady(GetFreeRewards(), GetPremiumRewards(), PremiumEnabled(), GetCurrentTierIndex(false),
                                    ClaimedExtraRewards());
}

bool CPlayerDataTransportPassManager::HasFreeRewardThatCanBeDoubledReady() const {
    return PassTracks::HasFreeRewardThatCanBeDoubledReady(GetFreeRewards(), GetCurrentTierIndex(false));
}

bool CPlayerDataTransportPassManager::CanClaimRewards(std::span<const ERewardId> rewardIds) const {
    return PassTracks::CanClaimRewards(GetFreeRewards(), GetPremiumRewards(), PremiumEnabled(),
                                       GetCurrentTierIndex(true), rewardIds);
}

bool CPlayerDataTransportPassManager::IsCompleted(bool includeExtra) const {
    return PassTracks::IsCompleted(GetFreeRewards(), GetPremiumRewards(), ClaimedExtraRewards(), extraRewardsCount,
                                   includeExtra);
}

// Changes the flags in the stored track directly. An index outside the track is logged and gives
// neither challenge progress nor a change event.
void CPlayerDataTransportPassManager::AddClaimed(int index, bool isFree, bool isDouble) {
    if (!PassTracks::MarkClaimed(isFree ? data->FreeRewards.Collection : data->PremiumRewards.Collection, index,
                                 isDouble)) {
        Platform::Log::Error("The transport pass has no tier {0}", index);
        return;
    }
    if (challenges)
        challenges->AddChallengeProgress(EChallengeId::ClaimTransportPassReward, 1);
    OnChange.Invoke();
}

void CPlayerDataTransportPassManager::AddClaimedExtra() {
    // Only the local copy moves on; the server's follows through SyncClaimedExtra when the claim
    // is answered.
    data->ClaimedExtraRewardsCount.UpdateValue(ClaimedExtraRewards() + 1, EPlayerDataType::Local);
    if (challenges)
        challenges->AddChallengeProgress(EChallengeId::ClaimTransportPassReward, 1);
    OnChange.Invoke();
}

void CPlayerDataTransportPassManager::SyncClaimedExtra() {
    data->ClaimedExtraRewardsCount.UpdateValue(ClaimedExtraRewards(), EPlayerDataType::Remote);
}

// Without an item the tracks stay as they are. The text passed on is the start of the log line for
// a GUID that neither track holds.
void CPlayerDataTransportPassManager::OnClaimResponse(const CTransportPassItemDto* modifiedItem) {
    PassTracks::ApplyClaimAnswer(data->FreeRewards.Collection, data->PremiumRewards.Collection, modifiedItem,
                                 "Transport pass item with GUID ");
}

// Only a local change of state gets past the first test, so a server value that merely confirms
// the purchase counts nothing.
void CPlayerDataTransportPassManager::SetPremiumBought(bool state, EPlayerDataType dataType) {
    if (!PassTracks::SetPremium(data->PremiumEnabled, state, dataType))
        return;
    // A player who buys premium after the last tier is counted here; one who already has it on
    // arrival is counted in OnTokensChanged.
    if (HasReachedEnd())
        progress->IncrementCompletedPremiumTransportPasses();
    OnChange.Invoke();
}

// Only fills and sends the request: paying and marking are the caller's part. An empty `guid`
// belongs to an extra reward, which is no item of either track.
void CPlayerDataTransportPassManager::ClaimReward(std::optional<std::string> guid, bool isFree, bool isDouble,
                                                  bool isExtra, bool checkConsistency, ERegion region, int rewardSeed,
                                                  Platform::Action onResponse) {
    CClaimTransportPassRewardRequest request;
    request.Guid = std::move(guid);
    request.IsFree = isFree;
    request.IsDouble = isDouble;
    request.IsExtraRewardRequest = isExtra;
    request.OverrideRegion = region;
    request.RewardGenerationSeed = rewardSeed;
    request.DoCheckDataConsistencyBeforeResponseArrived = checkConsistency;
    SendPassClaim(*hits, *this, *this, std::move(request), *queuedRewards, pity, std::move(onResponse));
}

// Both arguments are ignored: the tier is worked out anew from the balance, and a change within
// one tier ends at the first test.
void CPlayerDataTransportPassManager::OnTokensChanged(int, CParticleSource) {
    const int reached = GetCurrentTierIndex(false);
    if (reached == highestUnlockedTierIndex)
        return;
    // Must be read before the assignment below, as HasReachedEnd looks at the very member that is
    // overwritten.
    const bool wasEnd = HasReachedEnd();
    // May also fall, as when a new season empties the balance; that is what lets the end be
    // reached and counted again.
    highestUnlockedTierIndex = reached;
    // Only the step onto the end counts: with 30 tiers, going from 28 to 29 does, while 29 to 30
    // is already among the extra tiers.
    if (!HasReachedEnd() || wasEnd)
        return;
    progress->IncrementCompletedTransportPasses();
    if (PremiumEnabled())
        progress->IncrementCompletedPremiumTransportPasses();
}

// The same season changes nothing, so claims made locally survive a day refresh within it.
void CPlayerDataTransportPassManager::ReplaceData(const CTransportPassDto& season, int newSeasonId) {
    if (newSeasonId == SeasonId())
        return;
    // Comes before the tokens are spent, so listeners woken by that change already find the new
    // season's data.
    data->Replace(season);
    // Spends exactly the local balance, which leaves no tokens to carry over into the new season.
    currencies->SpendCurrency(ECurrency::TransportToken, Tokens());
    const SCurrency none{ECurrency::TransportToken, 0};
    // The span covers the single local `none`, which therefore has to live until the call returns.
    currencies->SyncCurrencies({&none, 1}, {});
    OnChange.Invoke();
}

void CPlayerDataTransportPassManager::SyncDayData(const CTransportUserInfoComplement& day) {
    if (day.TransportPass)
        ReplaceData(*day.TransportPass, day.TransportPassSeasonId);
}

// `tier` counts from 1. Claiming the first tier of either track also reports the pass as
// activated.
void CPlayerDataTransportPassManager::AnalyticsClaimReward(ERewardId reward, int tier, bool free) const {
    CAnalytics::TransportPassClaimReward(reward, tier, free, SeasonId(), PassPreset(), FirstPremiumReward());
    if (tier == 1)
        CAnalytics::TransportPassActivate(free, SeasonId(), PassPreset(), FirstPremiumReward());
}

void CPlayerDataTransportPassManager::AnalyticsRewardedOrNo(bool doubled) const {
    CAnalytics::ClaimTransportPassRewardedOrNo(doubled);
}

void CPlayerDataTransportPassManager::AnalyticsPremiumBought(int tier, float price, std::string_view currency,
                                                             bool extra) const {
    CAnalytics::BuyTransportPass(SeasonId(), tier, price, currency, extra, PassPreset(), FirstPremiumReward());
}

// The fallback serves both for no remote config and for a key without a value. A value of 0 is a
// real answer and is returned as such.
int CPlayerDataTransportPassManager::RemoteInt(ERemoteConfigKey key, int fallback) const {
    if (!remoteConfig)
        return fallback;
    const std::optional<CRemoteConfigValue> value = remoteConfig->GetValue(key);
    return value ? value->IntValue : fallback;
}

// Exactly 1 selects the second product; 0, 2 or a missing value give the standard one.
EProductId CPlayerDataTransportPassManager::GetPremiumProduct() const {
    return RemoteInt(ERemoteConfigKey::BattlePassPriceAB, 0) == 1 ? EProductId::TransportPassPremium2
                                                                  : EProductId::TransportPassPremium;
}

// Here every value but 0 selects the second product, so a 2 counts, unlike in GetPremiumProduct.
EProductId CPlayerDataTransportPassManager::GetPremiumWithBonusProduct() const {
    return RemoteInt(ERemoteConfigKey::TransportPassExtraPriceAB, 0) != 0 ? EProductId::TransportPassPremiumWithBonus2
                                                                          : EProductId::TransportPassPremiumWithBonus;
}

int CPlayerDataTransportPassManager::PremiumBonusTokens() const {
    // By the same bounds as the server's.
    return CConfigStaticTransportPass::PremiumBonusTokens(
        RemoteInt(ERemoteConfigKey::TransportPassExtraTokens, CConfigStaticTransportPass::DefaultPremiumBonusTokens));
}

namespace PassTracks {

namespace {

/// The seed that the claim carries: drawn for a reward that holds a building, whose first building then joins the
/// city as the server will derive it, unless the player owns one already, which the server does not give again; -1
/// for any other reward.
int AddBuildingOfTier(IRewardCity* city, ERewardId reward, CParticleSource source) {
    const auto* constant = CConfigStatic::Rewards().Get<CRewardConstant>(reward);
    // Leaves before a number is drawn, so rewards without a building do not advance the sequence.
    if (!constant || constant->buildings.empty())
        return -1;
    static constinit OrvelEngine::CSharedRandom random("pass building seed");
    const int seed = random->Next(2147483647);
    const ECityBuildingId building = constant->buildings.front().buildingId;
    // The seed is returned in all three cases, also when nothing was added here, since the claim
    // still has to carry it.
    if (!city)
        Platform::Log::Error("Pass reward {0} has a building and no city to take it", reward);
    else if (!city->HasBuilding(building))
        city->AddBuilding(building, seed, source, -1);
    return seed;
}

}  // namespace

// All checks come before the first change, so a false return means that no advert, currency,
// building or flag was touched. After them the order is advert, pay, analytics, request, mark.
bool ClaimTierReward(ITransportPassRewardsAdapter& pass, CPlayerDataCurrencyManager& currencies, IRewardCity* city,
                     CPlayerDataAdsManager* ads, ERegion highestRegion, const STierClaim& claim,
                     CParticleSource source) {
    const auto& track = claim.isFree ? pass.GetFreeRewards() : pass.GetPremiumRewards();
    // The index is proved to lie in the track before it is used below. The tier is asked without
    // extra tiers, since those are not items of either track.
    if (claim.index < 0 || claim.index >= std::ssize(track) || claim.index > pass.GetCurrentTierIndex(true) ||
        (!claim.isFree && !pass.IsPremiumEnabled()))
        return false;
    // A reference into the pass's own track: AddClaimed at the end changes this very item, so
    // whatever is needed from it is read before.
    const CTransportPassItem& item = track[claim.index];
    // Both passes double a tier for an advert of the same place, which the server spends as well.
    constexpr EAdType doubling = EAdType::TransportPassDoubleReward;
    // IsClaimedFree marks a claimed item on the premium track as well. The test for empty rewards
    // guards the front() below, and without an adverts manager doubling depends on CanBeDoubled
    // alone.
    if (item.IsClaimedFree || item.Rewards.empty() ||
        (claim.isDouble && (!item.CanBeDoubled || (ads && !ads->AnyAdRemains(doubling)))))
        return false;
    // Spent only now that nothing can refuse the claim any more.
    if (claim.isDouble && ads)
        ads->MarkUsed(doubling);
    const ERewardId reward = item.Rewards.front();
    if (const std::optional<SCurrency> pay = PassTiers::CurrencyOfTier(reward, highestRegion, claim.isDouble))
        currencies.AddCurrencyAmount(*pay, source);
    // Takes no doubling flag: an advert does not give a second building.
    const int seed = AddBuildingOfTier(city, reward, source);
    // The first tier is reported as 1, the number that the manager's activation report tests for.
    pass.AnalyticsClaimReward(reward, claim.index + 1, claim.isFree);
    // Counted only where doubling was on offer, so plain tiers do not appear as a refusal.
    if (item.CanBeDoubled)
        pass.AnalyticsRewardedOrNo(claim.isDouble);
    pass.ClaimReward(item.Guid, claim.isFree, claim.isDouble, false, false, claim.region, seed, claim.answered);
    // Comes last, so listeners of the change event find the currency and the building in place.
    // The mark may follow the request because a tier claim does not ask for a check before the
    // response.
    pass.AddClaimed(claim.index, claim.isFree, claim.isDouble);
    return true;
}

// `reached` is an index that includes extra tiers; a negative one counts nothing.
int RewardsReady(const Track& free, const Track& premium, bool premiumEnabled, int reached, int claimedExtra) {
    const int tiers = static_cast<int>(free.size());
    int ready = 0;
    for (int i = 0; i <= reached; ++i) {
        if (i < tiers) {
            ready += free[i].IsClaimedFree ? 0 : 1;
            // The premium track has its own bound, so it may be shorter than the free one.
            if (premiumEnabled && i < std::ssize(premium))
                ready += premium[i].IsClaimedFree ? 0 : 1;
        } else if (i - tiers >= claimedExtra) {
            // `i - tiers` is the extra tier's own index. With 30 tiers, 32 reached and 1 claimed,
            // i = 30 gives 0 and is taken, while 31 and 32 give 1 and 2 and are ready. Premium
            // plays no part here.
            ++ready;
        }
    }
    return ready;
}

bool HasFreeRewardThatCanBeDoubledReady(const Track& free, int reached) {
    // Caps the reached tier at the last free item, since `reached` may lie among the extra tiers;
    // an empty track gives -1 and the loop does not run.
    const int last = std::min(reached, static_cast<int>(free.size()) - 1);
    for (int i = 0; i <= last; ++i)
        if (!free[i].IsClaimedFree && !free[i].IsClaimedAd && free[i].CanBeDoubled)
            return true;
    return false;
}

// True as soon as one reached, unclaimed item holds one of `rewards`; an empty list therefore
// gives false.
bool CanClaimRewards(const Track& free, const Track& premium, bool premiumEnabled, int reachedWithoutExtra,
                     std::span<const ERewardId> rewards) {
    const auto anyOpen = [&](const Track& track) {
        for (int i = 0; i <= reachedWithoutExtra && i < std::ssize(track); ++i) {
            const CTransportPassItem& item = track[i];
            // Either flag closes an item, whichever way it was claimed.
            if (item.IsClaimedFree || item.IsClaimedAd)
                continue;
            if (std::ranges::any_of(item.Rewards,
                                    [&](ERewardId id) { return std::ranges::find(rewards, id) != rewards.end(); }))
                return true;
        }
        return false;
    };
    // Premium items count only while premium is enabled, however far the player has come.
    return anyOpen(free) || (premiumEnabled && anyOpen(premium));
}

// There is no premium flag among the arguments: unclaimed premium items keep the pass incomplete
// for a player without premium too. An empty track counts as claimed.
bool IsCompleted(const Track& free, const Track& premium, int claimedExtra, int extraCount, bool includeExtra) {
    const auto claimed = [](const CTransportPassItem& item) { return item.IsClaimedFree; };
    if (!std::ranges::all_of(free, claimed) || !std::ranges::all_of(premium, claimed))
        return false;
    return !includeExtra || claimedExtra == extraCount;
}

// Leaves the track untouched and returns false for an index outside it; the log and the
// notifications are the caller's part.
bool MarkClaimed(Track& track, int index, bool isDouble) {
    if (index < 0 || index >= std::ssize(track))
        return false;
    track[index].IsClaimedFree = true;
    // A doubled claim sets both flags, so IsClaimedFree alone tells whether an item is still open.
    if (isDouble)
        track[index].IsClaimedAd = true;
    return true;
}

void ApplyClaimAnswer(Track& free, Track& premium, const CTransportPassItemDto* item, std::string_view unknownItem) {
    if (!item)
        return;
    // The answer does not say which track its item belongs to, so both are searched by GUID, the
    // free one first.
    for (Track* track : {&free, &premium}) {
        const auto found = std::ranges::find(*track, item->Guid, &CTransportPassItem::Guid);
        if (found != track->end()) {
            // Overwrites the flags set by MarkClaimed with the server's state of the item.
            found->Replace(*item);
            return;
        }
    }
    Platform::Log::Error("{0}{1} not found", unknownItem, item->Guid);
}

bool SetPremium(CDataBool& premium, bool state, EPlayerDataType dataType) {
    // Compared before the update, which may overwrite the local value. Only a write of type Local
    // can count as a flip, so Remote and All return false even when they change something.
    const bool flipped = dataType == EPlayerDataType::Local && state != premium.LocalValue;
    premium.UpdateValue(state, dataType);
    return flipped;
}

}  // namespace PassTracks

}  // namespace Brinmoor
