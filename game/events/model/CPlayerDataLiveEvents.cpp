/*
 * Runs the player's side of a live event: a pass with a free and a premium track, and a
 * leaderboard. Tokens() and Track() feed the PassTiers arithmetic, and the resulting tier index
 * goes to the PassTracks rules along with the rewards. A tier skip changes the currencies at once
 * and then tells the server, whose data comes back through the Sync methods and OnClaimResponse.
 * Construct must come before Initialize; without an event the token count is 0 and the config is
 * null.
 */
#include "game/events/model/CPlayerDataLiveEvents.h"

#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/model/CServerHits.h"
#include "game/services/model/CAnalytics.h"
#include "platform/base/Log.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLiveEventBase.h"
#include "serverdata/rules/TransportPassRules.h"

namespace Brinmoor {

using namespace ServerData;

bool Walk(const CWalk& walk, const CPlayerDataLiveEvents& part) {
    constexpr std::string_view owner = "CPlayerDataLiveEvents";
    return walk.Cell("ActiveLiveEvent", part.ActiveLiveEvent, owner) &&
           walk.Cell("PremiumEnabled", part.PremiumEnabled, owner) &&
           walk.Cell("EventEndTime", part.EventEndTime, owner) &&
           walk.Cell("EventLockTime", part.EventLockTime, owner) &&
           walk.Cell("EventUnlockTime", part.EventUnlockTime, owner) &&
           walk.Cell("NextAvailableChallengeDiscardTime", part.NextAvailableChallengeDiscardTime, owner) &&
           walk.Cell("FreeRewards", part.FreeRewards, owner) &&
           walk.Cell("PremiumRewards", part.PremiumRewards, owner) &&
           walk.Cell("ClaimedExtraRewardsCount", part.ClaimedExtraRewardsCount, owner) &&
           walk.Cell("LeaderboardPlayers", part.LeaderboardPlayers, owner);
}

// The token event belongs to the currencies and can outlive this manager, so the listener must go,
// or the next change would call a destroyed object. currencies is set in Construct, hence the
// test.
CPlayerDataLiveEventsManager::~CPlayerDataLiveEventsManager() {
    if (currencies)
        currencies->OnChangeSpecificOf(ECurrency::EventToken).RemoveListenersOf(*this);
}

void CPlayerDataLiveEventsManager::Construct(CServerHits& hits, CPlayerDataCurrencyManager& currencies,
                                             CPlayerDataProgressManager& progress,
                                             CPlayerDataQueuedRewardsManager& queuedRewards, IPityCounters* pity,
                                             std::string ownPublicUid, IRewardCity* city, CPlayerDataAdsManager* ads,
                                             CModifiedDataHandler* modifiedData) {
    this->modifiedData = modifiedData;
    this->progress = &progress;
    this->city = city;
    this->ads = ads;
    this->hits = &hits;
    this->currencies = &currencies;
    this->queuedRewards = &queuedRewards;
    this->pity = pity;
    this->ownPublicUid = std::move(ownPublicUid);
}

void CPlayerDataLiveEventsManager::Initialize() {
    // The starting index is taken here because OnTokensChanged runs only on later changes. The
    // listener is added only if there is an event at this moment.
    highestUnlockedTierIndex = GetCurrentTierIndex(false);
    if (HasEvent())
        currencies->OnChangeSpecificOf(ECurrency::EventToken)
            .AddListener(this, &CPlayerDataLiveEventsManager::OnTokensChanged);
}

void CPlayerDataLiveEventsManager::Dispose() {
    OnChange.RemoveAllListeners();
    OnPremiumEnabledChanged.RemoveAllListeners();
    OnLeaderboardUpdate.RemoveAllListeners();
    currencies->OnChangeSpecificOf(ECurrency::EventToken).RemoveListenersOf(*this);
}

int64_t CPlayerDataLiveEventsManager::Now() const {
    return hits->ServerTime().EpochTime;
}

bool CPlayerDataLiveEventsManager::IsEventRunningAndUnlocked() const {
    const int64_t now = Now();
    // The unlock time counts and the lock time does not: with unlock 100 and lock 200 the event
    // runs at 100 and 199 but not at 200.
    return HasEvent() && EventUnlockTime() <= now && now < EventLockTime();
}

const CConfigStaticLiveEventBase* CPlayerDataLiveEventsManager::CurrentEventConfig() const {
    return HasEvent() ? CConfigStatic::LiveEvents().GetEventConfig(ActiveLiveEvent()) : nullptr;
}

int CPlayerDataLiveEventsManager::EventPassExtraRewardsCount() const {
    const CConfigStaticLiveEventBase* config = CurrentEventConfig();
    return config ? config->PassData.ExtraRewardsCount() : 0;
}

int CPlayerDataLiveEventsManager::Tokens() const {
    // Without an event, leftover tokens count as 0. The local amount is read, so tokens that
    // SkipTier adds move the tier before the server answers.
    return HasEvent() ? currencies->GetCurrencyAmount(ECurrency::EventToken, EPlayerDataType::Local) : 0;
}

PassTiers::STrack CPlayerDataLiveEventsManager::Track() const {
    // The tier index, the distance to the next tier and the skip price all take this one
    // description, so they work with the same tiers, steps and prices.
    return {.tiers = Tiers(),
            .extraTiers = EventPassExtraRewardsCount(),
            .normalStep = Config::EventPassRewardStep,
            .extraStep = Config::EventPassExtraRewardStep,
            .normalPrice = Config::TierUnlockHardCurrencyCost,
            .extraPrice = Config::ExtraTierUnlockHardCurrencyCost};
}

ECurrency CPlayerDataLiveEventsManager::GetTokensType() const {
    return HasEvent() ? ECurrency::EventToken : ECurrency::None;
}

int CPlayerDataLiveEventsManager::GetCurrentTierIndex(bool ignoreExtraRewardTiers) const {
    return PassTiers::CurrentTierIndex(Tokens(), Track(), ignoreExtraRewardTiers);
}

int CPlayerDataLiveEventsManager::TokensToNextTier() const {
    return PassTiers::TokensToNextTier(Tokens(), Track());
}

int CPlayerDataLiveEventsManager::TierUnlockHardCurrencyPrice() const {
    return PassTiers::SkipPrice(Tokens(), Track());
}

bool CPlayerDataLiveEventsManager::ClaimTierReward(int index, bool isFree, bool isDouble, ERegion region,
                                                   CParticleSource source, Platform::Action answered) {
    return PassTracks::ClaimTierReward(*this, *currencies, city, ads, progress->HighestUnlockedRegion(),
                                       {index, isFree, isDouble, region, std::move(answered)}, source);
}

bool CPlayerDataLiveEventsManager::SkipTier(CParticleSource source) {
    // Tier indexes start at 0 and extra tiers follow the normal ones: with 30 tiers and 5 extra
    // ones the last index is 34, and from there nothing is left to skip.
    if (!HasEvent() || GetCurrentTierIndex(false) >= Tiers() - 1 + EventPassExtraRewardsCount())
        return false;
    const int price = TierUnlockHardCurrencyPrice();
    if (!currencies->HaveCurrency({ECurrency::HardCurrency, price}))
        return false;
    // Price and tokens are both read before the currencies change, because adding the tokens moves
    // Tokens() and with it the next tier. The checks come before any change, so a refused skip
    // costs nothing.
    const int tokens = TokensToNextTier();
    currencies->SpendCurrency(ECurrency::HardCurrency, price, source);
    currencies->AddCurrencyAmount(GetTokensType(), tokens, source);
    // Sent after the local change, with no tier or price set in it. Without modifiedData the
    // request still goes out, but no sync callback is attached.
    auto call = hits->Hit(CHitEventPassUnlockTierRequest(), false);
    if (modifiedData)
        call.SyncCallback(this, *modifiedData);
    call.Go();
    return true;
}

int CPlayerDataLiveEventsManager::RewardsReady() const {
    return PassTracks::RewardsReady(GetFreeRewards(), GetPremiumRewards(), IsPremiumEnabled(),
                                    GetCurrentTierIndex(false), GetClaimedExtraRewards());
}

bool CPlayerDataLiveEventsManager::HasFreeRewardThatCanBeDoubledReady() const {
    return PassTracks::HasFreeRewardThatCanBeDoubledReady(GetFreeRewards(), GetCurrentTierIndex(false));
}

bool CPlayerDataLiveEventsManager::CanClaimRewards(std::span<const ERewardId> rewardIds) const {
    // Extra tiers are left out of the index, since only the rows of the two tracks are checked;
    // RewardsReady includes them and passes the claimed extra count with them.
    return PassTracks::CanClaimRewards(GetFreeRewards(), GetPremiumRewards(), IsPremiumEnabled(),
                                       GetCurrentTierIndex(true), rewardIds);
}

bool CPlayerDataLiveEventsManager::IsCompleted(bool includeExtra) const {
    return PassTracks::IsCompleted(GetFreeRewards(), GetPremiumRewards(), GetClaimedExtraRewards(),
                                   EventPassExtraRewardsCount(), includeExtra);
}

void CPlayerDataLiveEventsManager::AddClaimed(int index, bool isFree, bool isDouble) {
    // A false result is logged as a tier that does not exist, and OnChange is not raised, so
    // listeners do not redraw for it.
    if (!PassTracks::MarkClaimed(isFree ? data->FreeRewards.Collection : data->PremiumRewards.Collection, index,
                                 isDouble)) {
        Platform::Log::Error("The event pass has no tier {0}", index);
        return;
    }
    OnChange.Invoke();
}

void CPlayerDataLiveEventsManager::AddClaimedExtra() {
    // The claim is predicted in the local copy. SyncClaimedExtra writes the count to the server's
    // copy and raises no OnChange.
    data->ClaimedExtraRewardsCount.UpdateValue(GetClaimedExtraRewards() + 1, EPlayerDataType::Local);
    OnChange.Invoke();
}

void CPlayerDataLiveEventsManager::SyncClaimedExtra() {
    data->ClaimedExtraRewardsCount.UpdateValue(GetClaimedExtraRewards(), EPlayerDataType::Remote);
}

void CPlayerDataLiveEventsManager::OnClaimResponse(const CTransportPassItemDto* modifiedItem) {
    PassTracks::ApplyClaimAnswer(data->FreeRewards.Collection, data->PremiumRewards.Collection, modifiedItem,
                                 "Event pass item with GUID ");
}

void CPlayerDataLiveEventsManager::SetPremiumBought(bool state, EPlayerDataType dataType) {
    // OnPremiumEnabledChanged is raised on each call, even for the same state; OnChange only when
    // SetPremium reports a change.
    const bool changed = PassTracks::SetPremium(data->PremiumEnabled, state, dataType);
    OnPremiumEnabledChanged.Invoke(state);
    if (changed)
        OnChange.Invoke();
}

void CPlayerDataLiveEventsManager::ClaimReward(std::optional<std::string> guid, bool isFree, bool isDouble,
                                               bool isExtra, bool checkConsistency, ERegion region, int rewardSeed,
                                               Platform::Action onResponse) {
    // An absent guid is passed on as it is, since isExtra marks the claim of an extra reward on
    // its own. The request and the callback are moved into the send, so neither may be used after
    // it.
    CHitClaimEventTransportPassRequest request;
    request.EventId = ActiveLiveEvent();
    request.RewardGuid = std::move(guid);
    request.IsFree = isFree;
    request.IsDouble = isDouble;
    request.IsExtraRewardRequest = isExtra;
    request.OverrideRegion = region;
    request.RewardGenerationSeed = rewardSeed;
    request.DoCheckDataConsistencyBeforeResponseArrived = checkConsistency;
    SendPassClaim(*hits, *this, *this, std::move(request), *queuedRewards, pity, std::move(onResponse));
}

void CPlayerDataLiveEventsManager::AnalyticsClaimReward(ERewardId reward, int tier, bool free) const {
    CAnalytics::EventPassClaimReward(reward, tier, free, ActiveLiveEvent());
}

void CPlayerDataLiveEventsManager::AnalyticsPremiumBought(int tier, float price, std::string_view currency,
                                                          bool extra) const {
    CAnalytics::BuyEventPass(ActiveLiveEvent(), tier, price, currency, extra);
}

void CPlayerDataLiveEventsManager::EventChallengeDiscarted() {
    // With a cooldown of 600, a discard at 1000 moves the next one to 1600. This is the local
    // prediction; SyncNextDiscardTime writes the server's time to the other copy.
    data->NextAvailableChallengeDiscardTime.UpdateValue(Now() + Config::CooldownOfEventChallengeDiscard,
                                                        EPlayerDataType::Local);
}

void CPlayerDataLiveEventsManager::SyncNextDiscardTime(int64_t time) {
    data->NextAvailableChallengeDiscardTime.UpdateValue(time, EPlayerDataType::Remote);
}

int CPlayerDataLiveEventsManager::GetMyPositionInLeaderboard() const {
    const auto& players = LeaderboardPlayers();
    const auto found =
        std::ranges::find(players, ownPublicUid, &CPlayerDataLiveEvents::CEventLeaderboardPlayer::PublicUID);
    // Counted from 0, with -1 for a player who is not listed, whereas the league's
    // PositionInLeague counts from 1.
    return found == players.end() ? -1 : static_cast<int>(found - players.begin());
}

const CPlayerDataLiveEvents::CEventLeaderboardPlayer*
CPlayerDataLiveEventsManager::GetPlayer(std::string_view publicUid) const {
    const auto& players = LeaderboardPlayers();
    const auto found =
        std::ranges::find(players, publicUid, &CPlayerDataLiveEvents::CEventLeaderboardPlayer::PublicUID);
    return found == players.end() ? nullptr : &*found;
}

void CPlayerDataLiveEventsManager::RequestPlayerDetail(
    std::string publicUid, Platform::Callback<std::shared_ptr<const CCompetitionPlayerDetailDto>> onAnswer) {
    CHitGetLeaderboardPlayerDetailRequest request;
    request.PlayerPublicUid = std::move(publicUid);
    hits->Hit(std::move(request), true)
        .SuccessCallback({this,
                          [onAnswer](const CHitGetLeaderboardPlayerDetailResponse& response) {
                              // A missing detail and one with level 0 both reach the caller as
                              // null, so it has one case to test. onAnswer is called without a
                              // check and must be set.
                              const bool usable = response.PlayerDetail && response.PlayerDetail->Level != 0;
                              onAnswer(usable ? response.PlayerDetail : nullptr);
                          }})
        .Go();
}

void CPlayerDataLiveEventsManager::Sync(const CEventLeaderboardsComplementDto* complement) {
    if (complement)
        ReplaceLeaderboard(*complement);
    // Raised for a null complement too, so listeners must expect an unchanged list.
    OnLeaderboardUpdate.Invoke();
}

void CPlayerDataLiveEventsManager::ReplaceLeaderboard(const CEventLeaderboardsComplementDto& complement) {
    auto& players = data->LeaderboardPlayers.Collection;
    // Going from the last record to the first lets the earlier one win when a uid occurs twice:
    // the later record is stored first and then overwritten by Update.
    for (auto record = complement.Players.rbegin(); record != complement.Players.rend(); ++record) {
        const auto found =
            std::ranges::find(players, record->PublicUid, &CPlayerDataLiveEvents::CEventLeaderboardPlayer::PublicUID);
        if (found != players.end()) {
            found->Update(*record);
        } else {
            players.emplace_back(*record);
            // Only an added row raises the count, which has to grow with the collection; an update
            // leaves both as they were.
            ++data->LeaderboardPlayers.ServerItemsCount;
        }
    }
    // Sorted once, after all records are in; GetMyPositionInLeaderboard takes the index in this
    // order as the place.
    data->SortLeaderboard();
}

void CPlayerDataLiveEventsManager::OnTokensChanged(int, CParticleSource) {
    // Recomputed from the current total, so the amount passed in is not needed and a drop in
    // tokens can lower the index as well.
    highestUnlockedTierIndex = GetCurrentTierIndex(false);
}

}  // namespace Brinmoor
