/// The holiday live event that the server gives the player for a while: its timeline, its pass (the same track as the
/// transport pass, in event tokens) and its leaderboard. The manager is the one source of the event's phase, and the
/// event pass's answer to the pass widgets' adapter.
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/model/CData.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataManagerBase.h"
#include "game/core/model/CPlayerDataWalk.h"
#include "game/core/model/IPlayerDataPeers.h"
#include "game/events/model/CPlayerDataChallenges.h"
#include "game/pass/model/CPlayerDataTransportPass.h"
#include "serverdata/config/events/CConfigStaticLiveEvents.h"
#include "serverdata/protocol/dto/LiveEvents.h"
#include "serverdata/protocol/messages/LiveEvents.h"

namespace Brinmoor {

class CModifiedDataHandler;
class CServerHits;

struct CPlayerDataLiveEvents : IPlayerData {
    struct CEventLeaderboardPlayer {
        explicit CEventLeaderboardPlayer(const ServerData::CCompetitionPlayerDto& dto) { Update(dto); }
        void Update(const ServerData::CCompetitionPlayerDto& dto) {
            Name = dto.Name;
            PublicUID = dto.PublicUid;
            CompanyIcon = dto.CompanyIcon;
            CompanyFrame = dto.CompanyIconFrame;
            IsOnline = dto.IsOnline;
            Tokens = dto.Points;
            TokenChangeTime = dto.PointsChangeTime;
        }
        /// Has no copies of its own.
        bool IsConsistent(bool, bool) const { return true; }

        std::string Name;
        std::string PublicUID;
        ServerData::ECompanyIcon CompanyIcon{};
        ServerData::ECompanyIconFrame CompanyFrame{};
        bool IsOnline = false;
        int Tokens = 0;
        int64_t TokenChangeTime = 0;
    };

    /// Defined here, as the player data's root builds it. An event without its pass's data has empty tracks.
    explicit CPlayerDataLiveEvents(const ServerData::CPlayerDataLiveEventsDto& dto);

    /// More tokens first, then whoever reached them earlier, then the public id.
    static bool ComparePlayers(const CEventLeaderboardPlayer& x, const CEventLeaderboardPlayer& y) {
        if (x.Tokens != y.Tokens)
            return x.Tokens > y.Tokens;
        if (x.TokenChangeTime != y.TokenChangeTime)
            return x.TokenChangeTime < y.TokenChangeTime;
        return x.PublicUID < y.PublicUID;
    }
    void SortLeaderboard() { std::ranges::sort(LeaderboardPlayers.Collection, ComparePlayers); }

    CDataEnum<ServerData::ELiveEvent> ActiveLiveEvent;
    CDataBool PremiumEnabled;
    CDataLong EventEndTime;
    CDataLong EventLockTime;
    CDataLong EventUnlockTime;
    CDataLong NextAvailableChallengeDiscardTime;
    CDataCollectionCounted<std::vector<CTransportPassItem>> FreeRewards{0, {}};
    CDataCollectionCounted<std::vector<CTransportPassItem>> PremiumRewards{0, {}};
    std::vector<ServerData::ERewardId> ExtraRewards;
    CDataInt ClaimedExtraRewardsCount;
    CDataCollectionCounted<std::vector<CEventLeaderboardPlayer>> LeaderboardPlayers{0, {}};
    bool LeaderboardEnabled = true;
    bool LeaderboardRewardClaimed = false;
};

inline CPlayerDataLiveEvents::CPlayerDataLiveEvents(const ServerData::CPlayerDataLiveEventsDto& dto)
    : ActiveLiveEvent(dto.LiveEventId),
      EventEndTime(dto.EventEndTime),
      EventLockTime(dto.EventLockTime),
      EventUnlockTime(dto.EventUnlockTime),
      NextAvailableChallengeDiscardTime(dto.NextAvailableChallengeDiscardTime) {
    if (const ServerData::CTransportPassDataDto* pass = dto.TransportPassData.get()) {
        PremiumEnabled = CDataBool(pass->PremiumEnabled);
        ClaimedExtraRewardsCount = CDataInt(pass->ClaimedExtraRewardsCount);
        FreeRewards = {static_cast<int>(pass->FreeItems.size()), {pass->FreeItems.begin(), pass->FreeItems.end()}};
        PremiumRewards = {static_cast<int>(pass->PremiumItems.size()),
                          {pass->PremiumItems.begin(), pass->PremiumItems.end()}};
        ExtraRewards = pass->ExtraRewards;
    }
    if (const ServerData::CEventLeaderboardDto* board = dto.Leaderboard.get()) {
        LeaderboardPlayers = {static_cast<int>(board->Players.size()), {board->Players.begin(), board->Players.end()}};
        LeaderboardEnabled = board->LeaderboardEnabled;
        LeaderboardRewardClaimed = board->RewardClaimed;
        SortLeaderboard();
    }
}

bool Walk(const CWalk& walk, const CPlayerDataLiveEvents& part);

class CPlayerDataLiveEventsManager final : public CPlayerDataManagerBase<CPlayerDataLiveEvents>,
                                           public ITransportPassRewardsAdapter,
                                           public ILiveEventChallenges,
                                           public IModifiedDataSection {
public:
    using Config = ServerData::CConfigStaticLiveEvents;

    explicit CPlayerDataLiveEventsManager(CPlayerDataLiveEvents& data) : CPlayerDataManagerBase(data) {}
    ~CPlayerDataLiveEventsManager() override;

    void Construct(CServerHits& hits, CPlayerDataCurrencyManager& currencies, CPlayerDataProgressManager& progress,
                   CPlayerDataQueuedRewardsManager& queuedRewards, IPityCounters* pity, std::string ownPublicUid,
                   IRewardCity* city = nullptr, CPlayerDataAdsManager* ads = nullptr,
                   CModifiedDataHandler* modifiedData = nullptr);
    void Initialize() override;
    void Dispose();

    // The phase, by the server's clock.
    ServerData::ELiveEvent ActiveLiveEvent() const { return data->ActiveLiveEvent.LocalValue; }
    bool HasEvent() const { return ActiveLiveEvent() != ServerData::ELiveEvent::None; }
    int64_t EventEndTime() const { return data->EventEndTime.LocalValue; }
    int64_t EventLockTime() const { return data->EventLockTime.LocalValue; }
    int64_t EventUnlockTime() const { return data->EventUnlockTime.LocalValue; }
    bool EventStartedAndIsUnlocked() const { return HasEvent() && EventUnlockTime() < Now(); }
    bool IsEventRunningAndUnlocked() const override;
    bool IsLocked() const override { return EventLockTime() < Now(); }
    bool IsExpired() const { return EventEndTime() < Now(); }
    /// Null without an event.
    const ServerData::CConfigStaticLiveEventBase* CurrentEventConfig() const;
    int EventPassExtraRewardsCount() const;

    /// Claims tier `index` of one track of the event's pass, as the transport pass's manager does.
    bool ClaimTierReward(int index, bool isFree, bool isDouble, ServerData::ERegion region, CParticleSource source = {},
                         Platform::Action answered = {}) override;
    /// Buys the rest of the current tier for hard currency: the price is spent and the missing tokens are added at
    /// once, then the server is asked. False, and nothing changes, without the price or past the last tier.
    bool SkipTier(CParticleSource source = {});
    int RewardsReady() const;
    bool HasFreeRewardThatCanBeDoubledReady() const;
    bool CanClaimRewards(std::span<const ServerData::ERewardId> rewardIds) const;

    // The leaderboard.
    const std::vector<CPlayerDataLiveEvents::CEventLeaderboardPlayer>& LeaderboardPlayers() const {
        return data->LeaderboardPlayers.Collection;
    }
    bool LeaderboardEnabled() const { return data->LeaderboardEnabled; }
    bool LeaderboardRewardClaimed() const { return data->LeaderboardRewardClaimed; }
    /// -1 when the player is not listed.
    int GetMyPositionInLeaderboard() const;
    const CPlayerDataLiveEvents::CEventLeaderboardPlayer* GetPlayer(std::string_view publicUid) const;
    void Sync(const ServerData::CEventLeaderboardsComplementDto* complement);
    void SyncModifiedData(const ServerData::CModifiedDataDto& delta) override {
        Sync(delta.UnseenEventLeaderboards.get());
    }
    void OnLeaderboardRewardClaimed() { data->LeaderboardRewardClaimed = true; }
    /// Asks for a board player's details behind the waiting screen; `onAnswer` gets null when the server has none,
    /// or none with a level.
    void
    RequestPlayerDetail(std::string publicUid,
                        Platform::Callback<std::shared_ptr<const ServerData::CCompetitionPlayerDetailDto>> onAnswer);

    // The challenges' discard.
    bool IsPremiumEnabled() const override { return data->PremiumEnabled.LocalValue; }
    int64_t NextAvailableChallengeDiscardTime() const override {
        return data->NextAvailableChallengeDiscardTime.LocalValue;
    }
    void EventChallengeDiscarted() override;
    void SyncNextDiscardTime(int64_t time) override;

    // The adapter.
    ServerData::ECurrency GetTokensType() const override;
    int GetCurrentTierIndex(bool ignoreExtraRewardTiers) const override;
    int GetClaimedExtraRewards() const override { return data->ClaimedExtraRewardsCount.LocalValue; }
    bool HasReachedEnd() const override { return highestUnlockedTierIndex >= Tiers() - 1; }
    void AddClaimed(int index, bool isFree, bool isDouble) override;
    void AddClaimedExtra() override;
    void SyncClaimedExtra() override;
    void OnClaimResponse(const ServerData::CTransportPassItemDto* modifiedItem) override;
    int ExtraRewardsCount() const override { return EventPassExtraRewardsCount(); }
    int NormalRewardStep() const override { return Config::EventPassRewardStep; }
    int ExtraRewardStep() const override { return Config::EventPassExtraRewardStep; }
    const std::vector<ServerData::ERewardId>& ExtraRewards() const override { return data->ExtraRewards; }
    const std::vector<CTransportPassItem>& GetPremiumRewards() const override {
        return data->PremiumRewards.Collection;
    }
    const std::vector<CTransportPassItem>& GetFreeRewards() const override { return data->FreeRewards.Collection; }
    int TierUnlockHardCurrencyPrice() const override;
    /// Only while the event runs: once it has locked, its tokens no longer count and the server refuses a tier.
    bool SellsTiers() const override { return IsEventRunningAndUnlocked(); }
    int TokensToNextTier() const override;
    void OnChangeAddListener(OrvelEngine::CEvent<>::Listener listener) override { OnChange.AddListener(listener); }
    void OnChangeRemoveListener(const OrvelEngine::CEvent<>::Listener& listener) override {
        OnChange.RemoveListener(listener);
    }
    bool IsCompleted(bool includeExtra) const override;
    void AnalyticsClaimReward(ServerData::ERewardId reward, int tier, bool free) const override;
    void AnalyticsRewardedOrNo(bool) const override {}
    void AnalyticsPremiumBought(int tier, float price, std::string_view currency, bool extra) const override;
    void SetPremiumBought(bool state, EPlayerDataType dataType) override;
    void ClaimReward(std::optional<std::string> guid, bool isFree, bool isDouble, bool isExtra, bool checkConsistency,
                     ServerData::ERegion region, int rewardSeed, Platform::Action onResponse) override;
    ServerData::EProductId GetPremiumProduct() const override { return ServerData::EProductId::EventPassPremium; }
    ServerData::EProductId GetPremiumWithBonusProduct() const override {
        return ServerData::EProductId::EventPassPremiumWithBonus;
    }
    int PremiumBonusTokens() const override { return Config::PremiumExtraTokens; }
    int GetEventNumber() const override { return static_cast<int>(ActiveLiveEvent()); }
    ERewardedVideoSource AdSource() const override { return ERewardedVideoSource::EventPassDoubleReward; }

    OrvelEngine::CEvent<> OnChange;
    OrvelEngine::CEvent<bool> OnPremiumEnabledChanged;
    OrvelEngine::CEvent<> OnLeaderboardUpdate;

private:
    /// Updates the players it lists, adds the new ones, and sorts the board again.
    void ReplaceLeaderboard(const ServerData::CEventLeaderboardsComplementDto& complement);
    int64_t Now() const;
    int Tokens() const;
    int Tiers() const { return static_cast<int>(data->FreeRewards.Collection.size()); }
    ServerData::PassTiers::STrack Track() const;
    void OnTokensChanged(int change, CParticleSource source);

    int highestUnlockedTierIndex = 0;
    std::string ownPublicUid;
    CServerHits* hits = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataQueuedRewardsManager* queuedRewards = nullptr;
    IPityCounters* pity = nullptr;
    IRewardCity* city = nullptr;
    CPlayerDataAdsManager* ads = nullptr;
    CModifiedDataHandler* modifiedData = nullptr;
};

}  // namespace Brinmoor
