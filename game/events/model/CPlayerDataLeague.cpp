/*
 * Keeps the player's league state in step with the server and the clock. Server deltas and answers
 * pass through the Sync methods into the shared data, while points earned in play are added to the
 * local copy only. At a season's end the final standings give the position, the position gives the
 * coins, and the claim's answer brings the next season. Construct must run before Initialize,
 * because the server time, the flags and the timer come from the objects it stores.
 */
#include "game/events/model/CPlayerDataLeague.h"

#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataCustomFlags.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/model/CServerHits.h"
#include "game/services/model/CAnalytics.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLeagues.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"

#include <algorithm>

namespace Brinmoor {

using namespace ServerData;

bool CPlayerDataLeague::CLeagueShopItemData::ContainsSpecialItem(EMaterialId material, int minimalCharges) const {
    if (RemainingCharges < minimalCharges)
        return false;
    if (std::ranges::any_of(MaterialRewards, [&](const SMaterial& reward) { return reward.Id == material; }))
        return true;
    const CConfigStaticRewards& rewards = CConfigStatic::Rewards();
    return std::ranges::any_of(Rewards, [&](ERewardId id) {
        // An id without a definition must not reach Get, and a reward for which Get yields null
        // has no special items to read; both count as not holding the material.
        const CRewardConstant* constant = rewards.IsRewardDefined(id) ? rewards.Get<CRewardConstant>(id) : nullptr;
        return constant && std::ranges::any_of(constant->specialItems, [&](const CSpecialItem& item) {
                   return std::ranges::any_of(item.Materials, [&](const CSpecialItemMaterial& inside) {
                       return inside.MaterialId == material;
                   });
               });
    });
}

// LeaguePoints is the one field of the part with a local and a server copy; the others are plain
// values and are not walked.
bool Walk(const CWalk& walk, const CPlayerDataLeague& part) {
    return walk.Cell("LeaguePoints", part.LeaguePoints, "CPlayerDataLeague");
}

void CPlayerDataLeagueManager::Construct(CServerHits& hits, std::string ownPublicUid,
                                         CModifiedDataHandler& modifiedDataHandler,
                                         CPlayerDataProgressManager& progress, CPlayerDataCurrencyManager& currencies,
                                         CPlayerDataCustomFlagsManager& customFlags, ILeagueContracts* contracts,
                                         IPlayerDataTimer& timer, ILeagueNotifications* notifications) {
    this->hits = &hits;
    this->ownPublicUid = std::move(ownPublicUid);
    this->modifiedDataHandler = &modifiedDataHandler;
    this->progress = &progress;
    this->currencies = &currencies;
    this->customFlags = &customFlags;
    this->contracts = contracts;
    this->timer = &timer;
    this->notifications = notifications;
}

void CPlayerDataLeagueManager::Initialize() {
    CAnalytics::SetUserPropertyLeague(CurrentLeague());
    // A snapshot that does not follow the clock afterwards; OnNewData clears it once a new season
    // is applied. An end time equal to now is not expired yet.
    LockPeriodOver = IsLeagueExpired();
    TryLogFirstLeague();
    RefreshNotifications();
    SetTimerForLeagueLock();
}

void CPlayerDataLeagueManager::Dispose() {
    ++lockLeagueTimer;  // a timer that is still due raises nothing
    for (OrvelEngine::CEventBase* event : std::initializer_list<OrvelEngine::CEventBase*>{
             &OnLeagueChanged, &OnLeaguePointsChanged, &OnLeagueEndTimeChanged, &OnPlayersChanged, &OnNewDataReceived,
             &OnLeagueLocks})
        event->RemoveAllListeners();
}

int64_t CPlayerDataLeagueManager::Now() const {
    return hits->ServerTime().EpochTime;
}

// The league is locked once lock time minus now is below 1: with a lock at 1000, points count at
// 999 and are dropped at 1000. The player's row in Players keeps its points, so PositionInLeague
// does not react to this call.
void CPlayerDataLeagueManager::AddPoints(int amount, CParticleSource source) {
    if (amount == 0 || IsLeagueLocked())
        return;
    data->LeaguePoints.UpdateValue(LeaguePoints() + amount, EPlayerDataType::Local);
    OnLeaguePointsChanged.Invoke(amount, source);
}

// A null complement leaves the state as it is. The notifications are refreshed last because they
// read the league and the end time stored before them.
void CPlayerDataLeagueManager::Sync(const CLeagueComplementDto* complement) {
    if (!complement)
        return;
    SyncCurrentLeague(complement->CurrentLeague, complement->LeagueGuid);
    SyncHighestAchievedLeague(complement->HighestAchievedLeague);
    SyncLeaguePoints(complement->LeaguePoints, EPlayerDataType::Remote);
    SyncLeagueEndTime(complement->LeagueEndTime, complement->LeagueLockTime);
    ModifyExistingPlayers(complement->ModifiedPlayers);
    RefreshNotifications();
}

void CPlayerDataLeagueManager::Sync(const CLeagueDto* league, const CPlayerDataLeagueShopDto* shop) {
    WaitForData = false;
    if (league) {
        data->ReplaceLeague(*league);
        // The first league comes with a level claim: its lock must be raised as any other's.
        SetTimerForLeagueLock();
    }
    if (shop)
        data->ReplaceShop(*shop);
}

void CPlayerDataLeagueManager::SyncCurrentLeague(ELeague league, std::string guid) {
    // Compared before the write, which would make both sides equal. The guid is stored in either
    // case, so a new season in the same league changes LeagueGuid without raising OnLeagueChanged.
    const bool changed = league != CurrentLeague();
    data->CurrentLeague = league;
    data->LeagueGuid = std::move(guid);
    if (!changed)
        return;
    OnLeagueChanged.Invoke();
    CAnalytics::SetUserPropertyLeague(league);
}

void CPlayerDataLeagueManager::SyncLeagueEndTime(int64_t end, int64_t lock) {
    const int64_t oldEnd = LeagueEndTime();
    const int64_t oldLock = LeagueLockTime();
    data->LeagueEndTime = end;
    data->LeagueLockTime = lock;
    if (end != oldEnd || oldEnd != oldLock)
        OnLeagueEndTimeChanged.Invoke();
    if (lock != oldLock)
        SetTimerForLeagueLock();
}

// Old timers are not cancelled but outdated: if this call makes the counter 4, a timer armed as 3
// compares 3 with 4 when it is due and stays silent.
void CPlayerDataLeagueManager::SetTimerForLeagueLock() {
    const int64_t lock = LeagueLockTime();
    const int64_t now = Now();
    // A timer armed for an earlier lock time no longer counts, also when this one is past already.
    const int armed = ++lockLeagueTimer;
    // A lock time equal to now still gets a timer, with a delay of 0; one that is past raises no
    // event.
    if (lock < now)
        return;
    // The timer takes a delay, not a point in time: a lock at 5000 with now at 4400 gives 600
    // seconds.
    timer->AddTimer({this,
                     [this, armed] {
                         if (armed == lockLeagueTimer)
                             OnLeagueLocks.Invoke();
                     }},
                    static_cast<float>(lock - now), true);
}

// Rows of players not yet held are added as well. ModifyPlayers walks the span from its end, so
// when a uid occurs twice the earlier record wins. The event is raised for an empty span too.
void CPlayerDataLeagueManager::ModifyExistingPlayers(std::span<const CCompetitionPlayerDto> players) {
    data->ModifyPlayers(players);
    OnPlayersChanged.Invoke();
}

void CPlayerDataLeagueManager::SyncPlayers(std::span<const CCompetitionPlayerDto> players) {
    data->ReplacePlayers(players);
    OnPlayersChanged.Invoke();
}

const CPlayerDataLeague::CLeaguePlayer* CPlayerDataLeagueManager::GetPlayer(std::string_view publicUid) const {
    return data->GetPlayer(publicUid);
}

void CPlayerDataLeagueManager::UpdatePlayer(std::string_view publicUid, const CCompetitionPlayerDetailDto& detail) {
    if (CPlayerDataLeague::CLeaguePlayer* player = data->GetPlayer(publicUid))
        player->Online = detail.OnlineStatus;
}

int CPlayerDataLeagueManager::PositionInLeague() const {
    // The rows are kept sorted by ComparePlayers, so the index is the rank: index 2 gives position
    // 3. An empty list gives 0, for which LeagueSeasonCoins pays nothing.
    const auto found = std::ranges::find(Players(), ownPublicUid, &CPlayerDataLeague::CLeaguePlayer::PublicUid);
    return found == Players().end() ? static_cast<int>(Players().size())
                                    : static_cast<int>(found - Players().begin()) + 1;
}

bool CPlayerDataLeagueManager::IsEvolutionItemInShop(EMaterialId material) const {
    return std::ranges::any_of(ShopWares(), [&](const auto& item) { return item.ContainsSpecialItem(material, 0); });
}

const CPlayerDataLeague::CLeagueShopItemData* CPlayerDataLeagueManager::GetShopItem(EMaterialId material,
                                                                                    bool onlyBuyable) const {
    // The first match in shop order wins. Price and UnlockLeague are not looked at, so onlyBuyable
    // asks just for one remaining charge. The pointer holds only until the shop's items change.
    for (const auto& item : ShopWares())
        if (item.ContainsSpecialItem(material, onlyBuyable ? 1 : 0))
            return &item;
    return nullptr;
}

int LeagueSeasonCoins(int position, int rows, ELeague league) {
    // Without a place in the standings there is no rank whose coins could be read.
    if (rows < 1 || position < 1 || position > rows || !CConfigStatic::Leagues().GetLeague(league))
        return 0;
    // Positions count from 1 and ranks from 0, and the cap bounds the rank for a longer list: if
    // MaxPlayersInLeague is 20, position 23 of 25 reads rank 19.
    const int rank = std::min(position - 1, CConfigStaticLeagues::MaxPlayersInLeague - 1);
    return CConfigStatic::Leagues().GetLeagueCoinReward(rank, league);
}

void CPlayerDataLeagueManager::ClaimSeasonReward(CParticleSource source,
                                                 Platform::Callback<const CHitClaimLeagueRewardResponse&> onComplete) {
    // Worked out before the claim is sent, because its answer can replace the standings and the
    // league that the coins depend on. RequestNewData alone sends the same claim without paying.
    if (const int coins = LeagueSeasonCoins(PositionInLeague(), static_cast<int>(Players().size()), CurrentLeague());
        coins > 0)
        currencies->AddCurrencyAmount(ECurrency::LeagueCoin, coins, source);
    RequestNewData(std::move(onComplete));
}

void CPlayerDataLeagueManager::RequestNewData(Platform::Callback<const CHitClaimLeagueRewardResponse&> onComplete) {
    hits->Hit(CHitClaimLeagueRewardRequest(), true)
        .SuccessCallback({this,
                          [this, onComplete = std::move(onComplete)](const CHitClaimLeagueRewardResponse& response) {
                              if (OnNewData(response) && onComplete)
                                  onComplete(response);
                          }})
        .Go();
}

bool CPlayerDataLeagueManager::OnNewData(const CHitClaimLeagueRewardResponse& response) {
    if (const CModifiedDataDto* delta = response.ModifiedData.get())
        if (const CLeagueComplementDto* next = delta->UnseenLeagueData.get()) {
            // EPlayerDataType::All resets the local points too, while the complement's Sync writes
            // only Remote and would let the old season's prediction carry on. The rows are
            // replaced for a like reason: Sync would merge the new group into the old one.
            SyncLeaguePoints(next->LeaguePoints, EPlayerDataType::All);
            SyncPlayers(next->ModifiedPlayers);
        }
    // When the sync fails, the contracts, the flag, the analytics and the event are all skipped,
    // and the false result also keeps RequestNewData from calling onComplete.
    if (!modifiedDataHandler->SyncData(response.ModifiedData))
        return false;
    if (contracts)
        contracts->OnLeagueClaim(response.ContractsData.get());
    LockPeriodOver = false;
    CAnalytics::ReachLeague(CurrentLeague());
    OnNewDataReceived.Invoke();
    return true;
}

void CPlayerDataLeagueManager::RequestLeagueResults(
    Platform::Callback<const CHitGetLeagueResultsResponse&> onComplete) {
    hits->Hit(CHitGetLeagueResultsRequest(), true)
        .SuccessCallback({this,
                          [this, onComplete = std::move(onComplete)](const CHitGetLeagueResultsResponse& response) {
                              OnResults(response);
                              if (onComplete)
                                  onComplete(response);
                          }})
        .Go();
}

void CPlayerDataLeagueManager::OnResults(const CHitGetLeagueResultsResponse& response) {
    SyncPlayers(response.FinalStandings);
    // The standings of one period may be fetched twice (the expired dialog can open again); its first place counts
    // once, as the server counts it at the period's claim.
    if (PositionInLeague() == 1 && firstPlaceCounted != LeagueGuid()) {
        firstPlaceCounted = LeagueGuid();
        progress->IncrementFirstPlaceLeaguePlacements();
    }
}

void CPlayerDataLeagueManager::TryLogFirstLeague() {
    // Below the league's level there is none yet to log.
    if (CurrentLeague() == ELeague::None || customFlags->GetValueBool(ECustomPlayerData::FirstLeagueLogged))
        return;
    CAnalytics::ReachLeague(CurrentLeague());
    customFlags->SetBool(ECustomPlayerData::FirstLeagueLogged, true);
}

void CPlayerDataLeagueManager::LeagueSeen() {
    if (customFlags->GetValueBool(ECustomPlayerData::LeagueSeen))
        return;
    // Set before the event, so listeners that read the flag see its new state. OnLeagueChanged is
    // raised here although the league itself is the same.
    customFlags->SetBool(ECustomPlayerData::LeagueSeen, true);
    OnLeagueChanged.Invoke();
}

void CPlayerDataLeagueManager::RefreshNotifications() {
    if (CurrentLeague() == ELeague::None || !notifications)
        return;
    // With 90000 seconds left, the end notification is due in 90000 and the day-before one in
    // 3600; with 50000 left only the first is set, and from the end time on neither.
    const int64_t left = LeagueEndTime() - Now();
    if (left > 0)
        notifications->SetNotificationLocalized(leagueEndNotification, static_cast<int32_t>(left),
                                                "Notification.LeagueEnd.Title", "Notification.LeagueEnd.Content");
    if (left > secondsPerDay)
        notifications->SetNotificationLocalized(leagueEndSoonNotification, static_cast<int32_t>(left - secondsPerDay),
                                                "Notification.LeagueEndSoon.Title",
                                                "Notification.LeagueEndSoon.Content");
}

}  // namespace Brinmoor
