/// One tiered reward track with a free and a premium row, as every pass widget sees it. The transport pass and the
/// live event's pass both answer it, so a widget never knows which of the two it shows, except by the token currency.
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/model/CData.h"
#include "game/core/model/CPlayerDataAds.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/model/CServerHits.h"
#include "game/pass/model/IRewardCity.h"
#include "game/services/model/CAdsManagerBQ.h"
#include "platform/base/Callback.h"
#include "serverdata/config/ids/Currencies.h"
#include "serverdata/config/ids/Products.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Rewards.h"
#include "serverdata/protocol/dto/Pass.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Brinmoor {

/// One tier of one track.
struct CTransportPassItem {
    explicit CTransportPassItem(const ServerData::CTransportPassItemDto& dto) { Replace(dto); }
    void Replace(const ServerData::CTransportPassItemDto& dto) {
        Guid = dto.Guid;
        CanBeDoubled = dto.CanBeDoubled;
        IsClaimedFree = dto.IsFreeRewardClaimed;
        IsClaimedAd = dto.IsDoubleRewardClaimed;
        IsSpecial = dto.IsSpecialReward;
        ShowInCarousel = dto.ShowInCarousel;
        Rewards = dto.Rewards;
    }
    /// It has no copies of its own: the server's item replaces it whole.
    bool IsConsistent(bool, bool) const { return true; }

    std::string Guid;
    bool CanBeDoubled = false;
    /// Claimed, on either track, plainly or doubled.
    bool IsClaimedFree = false;
    /// Claimed doubled by an advert.
    bool IsClaimedAd = false;
    bool IsSpecial = false;
    bool ShowInCarousel = false;
    /// The first is what the menus show and claim.
    std::vector<ServerData::ERewardId> Rewards;
};

class ITransportPassRewardsAdapter {
public:
    virtual ~ITransportPassRewardsAdapter() = default;

    /// `None` while the feature has no track.
    virtual ServerData::ECurrency GetTokensType() const = 0;
    /// From 0; past the last tier n - 1 + the extra tiers reached, unless those are ignored.
    virtual int GetCurrentTierIndex(bool ignoreExtraRewardTiers) const = 0;
    virtual int GetClaimedExtraRewards() const = 0;
    virtual bool HasReachedEnd() const = 0;
    /// The local prediction of a claim of item `index`.
    virtual void AddClaimed(int index, bool isFree, bool isDouble) = 0;
    virtual void AddClaimedExtra() = 0;
    virtual void SyncClaimedExtra() = 0;
    /// Replaces the item with the same guid by the server's copy; null is an extra claim's answer.
    virtual void OnClaimResponse(const ServerData::CTransportPassItemDto* modifiedItem) = 0;
    virtual int ExtraRewardsCount() const = 0;
    virtual int NormalRewardStep() const = 0;
    virtual int ExtraRewardStep() const = 0;
    virtual const std::vector<ServerData::ERewardId>& ExtraRewards() const = 0;
    virtual const std::vector<CTransportPassItem>& GetPremiumRewards() const = 0;
    virtual const std::vector<CTransportPassItem>& GetFreeRewards() const = 0;
    virtual bool IsPremiumEnabled() const = 0;
    virtual int TierUnlockHardCurrencyPrice() const = 0;
    virtual int ExtraTierUnlockHardCurrencyPrice() const { return TierUnlockHardCurrencyPrice(); }
    virtual int TokensToNextTier() const = 0;
    /// Whether tiers can be bought now; the track's skip buttons show only then.
    virtual bool SellsTiers() const { return true; }
    virtual void OnChangeAddListener(OrvelEngine::CEvent<>::Listener listener) = 0;
    virtual void OnChangeRemoveListener(const OrvelEngine::CEvent<>::Listener& listener) = 0;
    /// Every item of both tracks claimed, premium ones too without premium, and with `includeExtra` the extras.
    virtual bool IsCompleted(bool includeExtra) const = 0;
    /// `tier` from 1.
    virtual void AnalyticsClaimReward(ServerData::ERewardId reward, int tier, bool free) const = 0;
    virtual void AnalyticsRewardedOrNo(bool doubled) const = 0;
    virtual void AnalyticsPremiumBought(int tier, float price, std::string_view currency, bool extra) const = 0;
    virtual void SetPremiumBought(bool state, EPlayerDataType dataType) = 0;
    /// Sends the claim; nothing changes locally before the answer. `rewardSeed` is -1 for a reward that needs none.
    virtual void ClaimReward(std::optional<std::string> guid, bool isFree, bool isDouble, bool isExtra,
                             bool checkConsistency, ServerData::ERegion region, int rewardSeed,
                             Platform::Action onResponse) = 0;
    virtual ServerData::EProductId GetPremiumProduct() const = 0;
    virtual ServerData::EProductId GetPremiumWithBonusProduct() const = 0;
    virtual int PremiumBonusTokens() const = 0;
    /// The live event's number, 0 for none.
    virtual int GetEventNumber() const = 0;
    /// The place of the advert that doubles a tier's reward.
    virtual ERewardedVideoSource AdSource() const = 0;
    /// Claims tier `index` of one track as a reward cell does (`PassTracks::ClaimTierReward`), in the pass's own
    /// city and advert allowance; false, doing nothing, for a tier that cannot be claimed. `answered` runs once the
    /// server's answer has replaced the item.
    virtual bool ClaimTierReward(int index, bool isFree, bool isDouble, ServerData::ERegion region,
                                 CParticleSource source, Platform::Action answered) = 0;
};

/// The crates' pity counters, which a claim's answer carries. The crate-opening feature's manager keeps them.
class IPityCounters {
public:
    virtual ~IPityCounters() = default;
    virtual void Sync(const ServerData::CPityGachaDto& pity) = 0;
};

/// Sends a pass's claim; its answer replaces the item, hands the rewards to the queue, brings the pity counters and
/// then calls `onResponse`. Nothing changes locally before the answer.
template <class Request>
void SendPassClaim(CServerHits& hits, Platform::Tracked& owner, ITransportPassRewardsAdapter& pass, Request request,
                   CPlayerDataQueuedRewardsManager& queuedRewards, IPityCounters* pity, Platform::Action onResponse) {
    using Response = typename Request::Response;
    hits.Hit(std::move(request), false)
        .SuccessCallback({&owner,
                          [&pass, &queuedRewards, pity, onResponse = std::move(onResponse)](const Response& response) {
                              pass.OnClaimResponse(response.ModifiedItem.get());
                              if (!queuedRewards.HandlePurchase(response, true))
                                  return;
                              if (pity && response.PityGachaInfo)
                                  pity->Sync(*response.PityGachaInfo);
                              if (onResponse)
                                  onResponse();
                          }})
        .Go();
}

/// What both passes compute alike over their two tracks.
namespace PassTracks {

using Track = std::vector<CTransportPassItem>;

struct STierClaim {
    int index = 0;
    bool isFree = false;
    bool isDouble = false;
    /// The region chosen for a crate.
    ServerData::ERegion region{};
    /// Once the answer has come.
    Platform::Action answered;
};

/// Claims a tier of one track as a reward cell does: pays a currency reward locally (twice when doubled), puts a
/// building reward into the city with a seed that goes with the claim, reports it, sends the claim and predicts it.
/// A doubled claim marks its advert used in `ads`. False, doing nothing, for a tier that is not reached, not the
/// player's, or claimed, and for a doubled one whose advert the allowance does not have.
bool ClaimTierReward(ITransportPassRewardsAdapter& pass, CPlayerDataCurrencyManager& currencies, IRewardCity* city,
                     CPlayerDataAdsManager* ads, ServerData::ERegion highestRegion, const STierClaim& claim,
                     CParticleSource source = {});

/// Unclaimed tiers up to `reached`: free ones, premium ones when owned, and extra ones past those claimed.
int RewardsReady(const Track& free, const Track& premium, bool premiumEnabled, int reached, int claimedExtra);
bool HasFreeRewardThatCanBeDoubledReady(const Track& free, int reached);
/// Whether a reached tier that is neither claimed nor doubled pays one of `rewards`.
bool CanClaimRewards(const Track& free, const Track& premium, bool premiumEnabled, int reachedWithoutExtra,
                     std::span<const ServerData::ERewardId> rewards);
bool IsCompleted(const Track& free, const Track& premium, int claimedExtra, int extraCount, bool includeExtra);
/// Marks item `index` claimed, and doubled when asked; false for an index off the track.
bool MarkClaimed(Track& track, int index, bool isDouble);
/// A claim's answer: the server's copy of its item in place of the client's, from the free track first. An item that
/// neither track holds is logged, `unknownItem` before its guid; null is an extra claim's answer, which brings no item.
void ApplyClaimAnswer(Track& free, Track& premium, const ServerData::CTransportPassItemDto* item,
                      std::string_view unknownItem);
/// Premium in the copy of `dataType`; true when a local change turned it on or off.
bool SetPremium(CDataBool& premium, bool state, EPlayerDataType dataType);

}  // namespace PassTracks

}  // namespace Brinmoor
