/// The league: a season in which the player's group of up to 20 competes for league points from league contracts,
/// with a shop paid in league coins. The manager applies the server's data, predicts points, raises the lock when
/// the season's lock time comes, and sends the season-end claim and the request for the final standings.
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/model/CData.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataManagerBase.h"
#include "game/core/model/CPlayerDataRefreshUserManager.h"
#include "game/core/model/CPlayerDataWalk.h"
#include "game/core/model/IPlayerDataPeers.h"
#include "serverdata/protocol/dto/League.h"
#include "serverdata/protocol/messages/League.h"

#include <optional>

namespace Brinmoor {

class CModifiedDataHandler;
class CPlayerDataCustomFlagsManager;
class CPlayerDataProgressManager;
class CServerHits;
class IPlayerDataTimer;

/// What a new season changes of the contracts. The contracts' manager answers it.
class ILeagueContracts {
public:
    virtual ~ILeagueContracts() = default;
    /// The old season's league contracts go, the new ones come.
    virtual void OnLeagueClaim(const ServerData::CContractsDto* contracts) = 0;
};

/// The local notifications of the season's end. The notifications' service answers it.
class ILeagueNotifications {
public:
    virtual ~ILeagueNotifications() = default;
    /// `id` 7 is the end, 8 the day before; the texts are translation keys.
    virtual void SetNotificationLocalized(int id, int32_t delaySeconds, std::string_view titleKey,
                                          std::string_view textKey) = 0;
};

struct CPlayerDataLeague : IPlayerData {
    struct CLeaguePlayer {
        explicit CLeaguePlayer(const ServerData::CCompetitionPlayerDto& dto) { Update(dto); }
        void Update(const ServerData::CCompetitionPlayerDto& dto) {
            Name = dto.Name;
            CompanyIcon = dto.CompanyIcon;
            CompanyIconFrame = dto.CompanyIconFrame;
            LeaguePoints = dto.Points;
            PublicUid = dto.PublicUid;
            LeaguePointsChangeTime = dto.PointsChangeTime;
            Online = dto.IsOnline;
        }

        std::string Name;
        ServerData::ECompanyIcon CompanyIcon{};
        ServerData::ECompanyIconFrame CompanyIconFrame{};
        int LeaguePoints = 0;
        std::string PublicUid;
        int64_t LeaguePointsChangeTime = 0;
        bool Online = false;
    };

    struct CLeagueShopItemData {
        explicit CLeagueShopItemData(const ServerData::CPlayerDataLeagueShopItemDto& dto) { Replace(dto); }
        void Replace(const ServerData::CPlayerDataLeagueShopItemDto& dto) {
            Guid = dto.Guid;
            Price = dto.Price;
            UnlockLeague = dto.UnlockLeague;
            RemainingCharges = dto.RemainingCharges;
            CurrencyRewards = dto.CurrencyRewards;
            MaterialRewards = dto.MaterialRewards;
            Rewards = dto.RewardIds;
        }
        /// Pays the material, itself or inside a reward's special items, with at least `minimalCharges` left.
        bool ContainsSpecialItem(ServerData::EMaterialId material, int minimalCharges) const;

        std::string Guid;
        ServerData::SCurrency Price;
        ServerData::ELeague UnlockLeague{};
        int RemainingCharges = 0;
        std::vector<ServerData::SCurrency> CurrencyRewards;
        std::vector<ServerData::SMaterial> MaterialRewards;
        std::vector<ServerData::ERewardId> Rewards;
    };

    /// Defined here, as the player data's root builds it. A player without a league or a shop has empty ones.
    CPlayerDataLeague(const ServerData::CLeagueDto* league, const ServerData::CPlayerDataLeagueShopDto* shop) {
        if (league)
            ReplaceLeague(*league, EPlayerDataType::All);
        if (shop)
            ReplaceShop(*shop);
    }

    /// The points go to the copies of `points`: both when the player data is built, the server's from an answer.
    void ReplaceLeague(const ServerData::CLeagueDto& league, EPlayerDataType points = EPlayerDataType::Remote) {
        LeagueEndTime = league.LeagueEndTime;
        LeagueLockTime = league.LeagueLockTime;
        CurrentLeague = league.CurrentLeague;
        HighestAchievedLeague = league.HighestAchievedLeague;
        LeaguePoints.UpdateValue(league.LeaguePoints, points);
        LeagueGuid = league.LeagueGuid;
        if (league.Players)
            ReplacePlayers(*league.Players);
    }
    void ReplaceShop(const ServerData::CPlayerDataLeagueShopDto& shop) {
        ShopItems.clear();
        ShopExpirationTime = shop.ExpirationTime;
        for (const ServerData::CPlayerDataLeagueShopItemDto& item : shop.Items)
            ReplaceItem(item);
    }
    /// The offer of the same guid, in place, or a new one at the end.
    CLeagueShopItemData& ReplaceItem(const ServerData::CPlayerDataLeagueShopItemDto& item) {
        for (CLeagueShopItemData& held : ShopItems)
            if (held.Guid == item.Guid) {
                held.Replace(item);
                return held;
            }
        return ShopItems.emplace_back(item);
    }
    void ReplacePlayers(std::span<const ServerData::CCompetitionPlayerDto> players) {
        Players.clear();
        for (const ServerData::CCompetitionPlayerDto& player : players)
            Players.emplace_back(player);
        SortPlayers();
    }
    void ModifyPlayers(std::span<const ServerData::CCompetitionPlayerDto> players) {
        for (auto dto = players.rbegin(); dto != players.rend(); ++dto) {
            if (CLeaguePlayer* held = GetPlayer(dto->PublicUid))
                held->Update(*dto);
            else
                Players.emplace_back(*dto);
        }
        SortPlayers();
    }
    CLeaguePlayer* GetPlayer(std::string_view publicUid) {
        const auto found = std::ranges::find(Players, publicUid, &CLeaguePlayer::PublicUid);
        return found == Players.end() ? nullptr : &*found;
    }
    /// More points first, then whoever reached them earlier, then the public id.
    static bool ComparePlayers(const CLeaguePlayer& a, const CLeaguePlayer& b) {
        if (a.LeaguePoints != b.LeaguePoints)
            return a.LeaguePoints > b.LeaguePoints;
        if (a.LeaguePointsChangeTime != b.LeaguePointsChangeTime)
            return a.LeaguePointsChangeTime < b.LeaguePointsChangeTime;
        return a.PublicUid < b.PublicUid;
    }
    void SortPlayers() { std::ranges::sort(Players, ComparePlayers); }

    std::string LeagueGuid;
    ServerData::ELeague CurrentLeague{};
    ServerData::ELeague HighestAchievedLeague{};
    CDataInt LeaguePoints;
    int64_t LeagueEndTime = 0;
    int64_t LeagueLockTime = 0;
    int64_t ShopExpirationTime = 0;
    std::vector<CLeagueShopItemData> ShopItems;
    std::vector<CLeaguePlayer> Players;
};

bool Walk(const CWalk& walk, const CPlayerDataLeague& part);

/// The league coins that a season's final standings of `rows` pay for the player's `position` (from 1) in `league`:
/// nothing when the player has no place among them, as with an empty list.
int LeagueSeasonCoins(int position, int rows, ServerData::ELeague league);

class CPlayerDataLeagueManager final : public CPlayerDataManagerBase<CPlayerDataLeague>,
                                       public IModifiedDataSection,
                                       public IDayDataSection {
public:
    static constexpr int32_t secondsPerDay = 86400;
    static constexpr int leagueEndNotification = 7;
    static constexpr int leagueEndSoonNotification = 8;

    explicit CPlayerDataLeagueManager(CPlayerDataLeague& data) : CPlayerDataManagerBase(data) {}

    void Construct(CServerHits& hits, std::string ownPublicUid, CModifiedDataHandler& modifiedDataHandler,
                   CPlayerDataProgressManager& progress, CPlayerDataCurrencyManager& currencies,
                   CPlayerDataCustomFlagsManager& customFlags, ILeagueContracts* contracts, IPlayerDataTimer& timer,
                   ILeagueNotifications* notifications);
    void Initialize() override;
    void Dispose();

    ServerData::ELeague CurrentLeague() const { return data->CurrentLeague; }
    const std::string& LeagueGuid() const { return data->LeagueGuid; }
    ServerData::ELeague HighestAchievedLeague() const { return data->HighestAchievedLeague; }
    int LeaguePoints() const { return data->LeaguePoints.LocalValue; }
    int64_t LeagueEndTime() const { return data->LeagueEndTime; }
    int64_t LeagueLockTime() const { return data->LeagueLockTime; }
    int64_t ShopExpirationTime() const { return data->ShopExpirationTime; }
    const std::vector<CPlayerDataLeague::CLeagueShopItemData>& ShopWares() const { return data->ShopItems; }
    const std::vector<CPlayerDataLeague::CLeaguePlayer>& Players() const { return data->Players; }

    bool IsLeagueExpired() const { return LeagueEndTime() - Now() < 0; }
    bool IsLeagueLocked() const { return LeagueLockTime() - Now() < 1; }

    /// Local; nothing from the lock time on.
    void AddPoints(int amount, CParticleSource source = {});
    void Sync(const ServerData::CLeagueComplementDto* complement);
    void SyncModifiedData(const ServerData::CModifiedDataDto& delta) override { Sync(delta.UnseenLeagueData.get()); }
    /// The league and shop of a level claim's answer; a league that arrives so gets its lock timer too.
    void Sync(const ServerData::CLeagueDto* league, const ServerData::CPlayerDataLeagueShopDto* shop);
    void ReplaceShop(const ServerData::CPlayerDataLeagueShopDto& shop) { data->ReplaceShop(shop); }
    /// The new day's shop, when the day brings one.
    void SyncDayData(const ServerData::CTransportUserInfoComplement& day) override {
        if (day.LeagueShop)
            ReplaceShop(*day.LeagueShop);
    }
    void ReplaceItem(const ServerData::CPlayerDataLeagueShopItemDto& item) { data->ReplaceItem(item); }
    void SyncCurrentLeague(ServerData::ELeague league, std::string guid);
    void SyncHighestAchievedLeague(ServerData::ELeague league) { data->HighestAchievedLeague = league; }
    void SyncLeaguePoints(int points, EPlayerDataType dataType) { data->LeaguePoints.UpdateValue(points, dataType); }
    void SyncLeagueEndTime(int64_t end, int64_t lock);
    void ModifyExistingPlayers(std::span<const ServerData::CCompetitionPlayerDto> players);
    void SyncPlayers(std::span<const ServerData::CCompetitionPlayerDto> players);
    const CPlayerDataLeague::CLeaguePlayer* GetPlayer(std::string_view publicUid) const;
    void UpdatePlayer(std::string_view publicUid, const ServerData::CCompetitionPlayerDetailDto& detail);
    /// From 1; the number of rows when the player is not among them.
    int PositionInLeague() const;
    bool IsEvolutionItemInShop(ServerData::EMaterialId material) const;
    const CPlayerDataLeague::CLeagueShopItemData* GetShopItem(ServerData::EMaterialId material, bool onlyBuyable) const;

    /// Pays the ended period's coins for the final position at once, and sends the claim of the next period.
    void ClaimSeasonReward(CParticleSource source = {},
                           Platform::Callback<const ServerData::CHitClaimLeagueRewardResponse&> onComplete = {});
    void RequestNewData(Platform::Callback<const ServerData::CHitClaimLeagueRewardResponse&> onComplete = {});
    void RequestLeagueResults(Platform::Callback<const ServerData::CHitGetLeagueResultsResponse&> onComplete = {});
    void LeagueSeen();
    void RefreshNotifications();

    bool LockPeriodOver = false;
    bool WaitForData = false;
    OrvelEngine::CEvent<> OnLeagueChanged;
    OrvelEngine::CEvent<int, CParticleSource> OnLeaguePointsChanged;
    OrvelEngine::CEvent<> OnLeagueEndTimeChanged;
    OrvelEngine::CEvent<> OnPlayersChanged;
    OrvelEngine::CEvent<> OnNewDataReceived;
    OrvelEngine::CEvent<> OnLeagueLocks;

private:
    /// The final standings of the period that ended; a first place is counted.
    void OnResults(const ServerData::CHitGetLeagueResultsResponse& response);
    int64_t Now() const;
    void TryLogFirstLeague();
    void SetTimerForLeagueLock();
    /// Whether the answer's delta was applied, and with it the rest of the new season.
    bool OnNewData(const ServerData::CHitClaimLeagueRewardResponse& response);

    std::string ownPublicUid;
    /// Counts the lock timers armed; only the latest one raises the lock.
    int lockLeagueTimer = 0;
    /// The period whose first place was counted.
    std::string firstPlaceCounted;
    CServerHits* hits = nullptr;
    CModifiedDataHandler* modifiedDataHandler = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CPlayerDataCustomFlagsManager* customFlags = nullptr;
    ILeagueContracts* contracts = nullptr;
    IPlayerDataTimer* timer = nullptr;
    ILeagueNotifications* notifications = nullptr;
};

}  // namespace Brinmoor
