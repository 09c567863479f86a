/// The transport pass, the game's season pass: the season's two tracks of tier rewards, which the player climbs with
/// `TransportToken`, and up to five extra tiers after the last. The manager is the pass's answer to the pass widgets'
/// adapter; it predicts claims locally and merges the server's copy of each claimed item.
#pragma once

#include "game/core/model/CData.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataManagerBase.h"
#include "game/core/model/CPlayerDataRefreshUserManager.h"
#include "game/core/model/CPlayerDataWalk.h"
#include "game/core/model/IPlayerDataPeers.h"
#include "game/pass/model/ITransportPassRewardsAdapter.h"
#include "serverdata/config/events/CConfigStaticTransportPass.h"
#include "serverdata/config/ids/TransportPass.h"
#include "serverdata/protocol/dto/Connection.h"
#include "serverdata/protocol/dto/Pass.h"
#include "serverdata/protocol/messages/Pass.h"
#include "serverdata/rules/TransportPassRules.h"

namespace Brinmoor {

class CModifiedDataHandler;
class CPlayerDataCurrencyManager;
class CPlayerDataProgressManager;
class CPlayerDataQueuedRewardsManager;
class CRemoteConfigQuenta;
class CServerHits;

/// Defined here, as the player data's root builds it.
struct CPlayerDataTransportPass : IPlayerData {
    explicit CPlayerDataTransportPass(const ServerData::CTransportPassDto& dto) { Replace(dto); }
    /// Everything anew from the season's record.
    void Replace(const ServerData::CTransportPassDto& dto) {
        const auto items = [](const std::vector<ServerData::CTransportPassItemDto>& dtos) {
            return CDataCollectionCounted<std::vector<CTransportPassItem>>(static_cast<int>(dtos.size()),
                                                                           {dtos.begin(), dtos.end()});
        };
        SeasonId = CDataInt(dto.SeasonId);
        PremiumEnabled = CDataBool(dto.Data.PremiumEnabled);
        SeasonEndTime = CDataLong(dto.SeasonEndTime);
        PassPreset = dto.PassPreset;
        FirstPremiumReward = dto.FirstPremiumReward;
        FreeRewards = items(dto.Data.FreeItems);
        PremiumRewards = items(dto.Data.PremiumItems);
        ExtraRewards = dto.Data.ExtraRewards;
        ClaimedExtraRewardsCount = CDataInt(dto.Data.ClaimedExtraRewardsCount);
    }

    CDataInt SeasonId;
    CDataBool PremiumEnabled;
    CDataLong SeasonEndTime;
    ServerData::ETransportPassPreset PassPreset{};
    ServerData::ETransportPassFirstPremiumRewardId FirstPremiumReward{};
    CDataCollectionCounted<std::vector<CTransportPassItem>> FreeRewards{0, {}};
    CDataCollectionCounted<std::vector<CTransportPassItem>> PremiumRewards{0, {}};
    /// Of the extra tiers, in claiming order.
    std::vector<ServerData::ERewardId> ExtraRewards;
    CDataInt ClaimedExtraRewardsCount;
};

bool Walk(const CWalk& walk, const CPlayerDataTransportPass& part);

class CPlayerDataTransportPassManager final : public CPlayerDataManagerBase<CPlayerDataTransportPass>,
                                              public ITransportPassRewardsAdapter,
                                              public IDayDataSection {
public:
    using Config = ServerData::CConfigStaticTransportPass;
    static constexpr int normalRewardStep = Config::TransportPassRewardStep;
    static constexpr int extraRewardStep = Config::TransportPassExtraRewardStep;
    static constexpr int extraRewardsCount = Config::TransportPassExtraRewardsCount;
    static constexpr int normalTierPrice = Config::TierUnlockHardCurrencyCost;
    static constexpr int extraTierPrice = Config::ExtraTierUnlockHardCurrencyCost;

    explicit CPlayerDataTransportPassManager(CPlayerDataTransportPass& data) : CPlayerDataManagerBase(data) {}

    void Construct(CServerHits& hits, IChallengesProgress* challenges, CPlayerDataCurrencyManager& currencies,
                   CPlayerDataProgressManager& progress, IPityCounters* pity,
                   CPlayerDataQueuedRewardsManager& queuedRewards, CModifiedDataHandler& modifiedDataHandler,
                   const CRemoteConfigQuenta* remoteConfig, IRewardCity* city = nullptr,
                   CPlayerDataAdsManager* ads = nullptr);
    void Initialize() override;
    void Dispose();

    int SeasonId() const { return data->SeasonId.LocalValue; }
    bool PremiumEnabled() const { return data->PremiumEnabled.LocalValue; }
    int64_t SeasonEndTime() const { return data->SeasonEndTime.LocalValue; }
    ServerData::ETransportPassPreset PassPreset() const { return data->PassPreset; }
    ServerData::ETransportPassFirstPremiumRewardId FirstPremiumReward() const { return data->FirstPremiumReward; }
    int ClaimedExtraRewards() const { return data->ClaimedExtraRewardsCount.LocalValue; }
    bool TransportPassUnlocked() const;

    /// A new season, from the day's data; the same season again changes nothing.
    void ReplaceData(const ServerData::CTransportPassDto& season, int newSeasonId);
    void SyncDayData(const ServerData::CTransportUserInfoComplement& day) override;

    /// Buys the rest of the current tier for hard currency; false, doing nothing, when the player cannot pay, and
    /// the caller then offers the currency exchange.
    bool SkipTier(CParticleSource source = {});
    /// Claims tier `index` of one track: pays a currency reward locally (twice when doubled), reports it, sends the
    /// claim and predicts it. False, doing nothing, for a tier that is not reached, not the player's, or claimed.
    bool ClaimTierReward(int index, bool isFree, bool isDouble, ServerData::ERegion region, CParticleSource source = {},
                         Platform::Action answered = {}) override;
    /// Claims the next extra reward; false when none is reached.
    bool ClaimExtraReward(ServerData::ERegion region);

    int RewardsReady() const;
    bool HasRewardReady() const { return RewardsReady() > 0; }
    bool HasFreeRewardThatCanBeDoubledReady() const;
    /// Whether a reached, unclaimed tier pays one of these.
    bool CanClaimRewards(std::span<const ServerData::ERewardId> rewardIds) const;

    // The adapter.
    ServerData::ECurrency GetTokensType() const override { return ServerData::ECurrency::TransportToken; }
    int GetCurrentTierIndex(bool ignoreExtraRewardTiers) const override;
    int GetClaimedExtraRewards() const override { return ClaimedExtraRewards(); }
    bool HasReachedEnd() const override;
    void AddClaimed(int index, bool isFree, bool isDouble) override;
    void AddClaimedExtra() override;
    void SyncClaimedExtra() override;
    void OnClaimResponse(const ServerData::CTransportPassItemDto* modifiedItem) override;
    int ExtraRewardsCount() const override { return extraRewardsCount; }
    int NormalRewardStep() const override { return normalRewardStep; }
    int ExtraRewardStep() const override { return extraRewardStep; }
    const std::vector<ServerData::ERewardId>& ExtraRewards() const override { return data->ExtraRewards; }
    const std::vector<CTransportPassItem>& GetPremiumRewards() const override {
        return data->PremiumRewards.Collection;
    }
    const std::vector<CTransportPassItem>& GetFreeRewards() const override { return data->FreeRewards.Collection; }
    bool IsPremiumEnabled() const override { return PremiumEnabled(); }
    int TierUnlockHardCurrencyPrice() const override;
    int TokensToNextTier() const override;
    void OnChangeAddListener(OrvelEngine::CEvent<>::Listener listener) override { OnChange.AddListener(listener); }
    void OnChangeRemoveListener(const OrvelEngine::CEvent<>::Listener& listener) override {
        OnChange.RemoveListener(listener);
    }
    bool IsCompleted(bool includeExtra) const override;
    void AnalyticsClaimReward(ServerData::ERewardId reward, int tier, bool free) const override;
    void AnalyticsRewardedOrNo(bool doubled) const override;
    void AnalyticsPremiumBought(int tier, float price, std::string_view currency, bool extra) const override;
    void SetPremiumBought(bool state, EPlayerDataType dataType) override;
    void ClaimReward(std::optional<std::string> guid, bool isFree, bool isDouble, bool isExtra, bool checkConsistency,
                     ServerData::ERegion region, int rewardSeed, Platform::Action onResponse) override;
    ServerData::EProductId GetPremiumProduct() const override;
    ServerData::EProductId GetPremiumWithBonusProduct() const override;
    int PremiumBonusTokens() const override;
    int GetEventNumber() const override { return 0; }
    ERewardedVideoSource AdSource() const override { return ERewardedVideoSource::TransportPassDoubleReward; }

    /// After a season change, a predicted claim and a local change of premium; not when an answer is merged.
    OrvelEngine::CEvent<> OnChange;

private:
    int Tokens() const;
    int Tiers() const { return static_cast<int>(data->FreeRewards.Collection.size()); }
    ServerData::PassTiers::STrack Track() const;
    void OnTokensChanged(int change, CParticleSource source);
    int RemoteInt(ServerData::ERemoteConfigKey key, int fallback) const;

    int highestUnlockedTierIndex = 0;
    CServerHits* hits = nullptr;
    IChallengesProgress* challenges = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    IPityCounters* pity = nullptr;
    IRewardCity* city = nullptr;
    CPlayerDataAdsManager* ads = nullptr;
    CPlayerDataQueuedRewardsManager* queuedRewards = nullptr;
    CModifiedDataHandler* modifiedDataHandler = nullptr;
    const CRemoteConfigQuenta* remoteConfig = nullptr;
};

}  // namespace Brinmoor
