/// The one place where the shop, the offers, crate opening, traffic and the HUD read and change the player's shop
/// (CPlayerDataStoreSortiment.h); and, beside it, the player's purchase totals.
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/model/CPlayerDataManagerBase.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/model/CPlayerDataRefreshUserManager.h"
#include "game/core/model/IPlayerDataPeers.h"
#include "game/shop/model/CPlayerDataStoreSortiment.h"
#include "serverdata/config/ids/LiveEvents.h"
#include "serverdata/config/rewards/CRewardDataBase.h"
#include "serverdata/config/shop/CPlayerDataDynamicOffersDto.h"
#include "serverdata/protocol/dto/Purchases.h"
#include "serverdata/protocol/dto/Rewards.h"
#include "serverdata/protocol/dto/Shop.h"
#include "serverdata/protocol/messages/Shop.h"

#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ServerData {
struct CClaimScrewBoxResponse;
struct CHitClaimSpecialRewardPackResponse;
class CInAppPricer;
struct CStaticSpecialOffersSet;
}  // namespace ServerData

namespace Brinmoor {

class CModifiedDataHandler;
class CPlayerDataAdsManager;
class CPersistentSpriteCache;
class CPlayerDataCurrencyManager;
class CPlayerDataProgressManager;
class CPlayerDataQueuedRewardsManager;
class CPurchasingBq;
class CRemoteConfigQuenta;
class CServerHits;

/// How a crate of the shop's vehicles tab was paid, as the analytics name it.
ENUM(EShopVehiclePaymentType, None = 0, SoftKey = 1, HardKey = 2, HardCurrency = 3, Free = 4, RewardedVideo = 5);

/// The region that a vehicle belongs to, as the vehicles' manager rules it.
class IVehicleRegions {
public:
    virtual ~IVehicleRegions() = default;
    virtual ServerData::ERegion GetVehicleRegion(ServerData::EVehicleId vehicle) const = 0;
};

/// The live event that runs now, `None` when there is none.
class IActiveLiveEvent {
public:
    virtual ~IActiveLiveEvent() = default;
    virtual ServerData::ELiveEvent ActiveLiveEvent() const = 0;
};

class CPlayerDataStoreManager final : public CPlayerDataManagerBase<CPlayerDataStoreSortiment>, public IDayDataSection {
public:
    static constexpr std::string_view popUpPreferencePrefix = "SpecialPackDynamicLastPopUp:";

    struct SCollaborators {
        CServerHits& hits;
        CPlayerDataProgressManager& progress;
        const ServerData::CInAppPricer& inAppPricer;
        const CPurchasingBq& purchasing;
        const CRemoteConfigQuenta* remoteConfig = nullptr;
        const CPersistentSpriteCache* spriteCache = nullptr;
        IChallengesProgress* challenges = nullptr;
        const IVehicleRegions* vehicles = nullptr;
        const IActiveLiveEvent* liveEvents = nullptr;
        CPlayerDataCurrencyManager* currencies = nullptr;
        CModifiedDataHandler* modifiedData = nullptr;
        CPlayerDataQueuedRewardsManager* queuedRewards = nullptr;
        IActiveChallenges* activeChallenges = nullptr;
        /// Takes the use of a crate's advert as the server does.
        CPlayerDataAdsManager* ads = nullptr;
    };

    explicit CPlayerDataStoreManager(CPlayerDataStoreSortiment& data) : CPlayerDataManagerBase(data) {}
    ~CPlayerDataStoreManager() override { Dispose(); }

    void Construct(SCollaborators collaborators);

    void UpdateScrewBoxState(ServerData::EScrewBoxState state, EPlayerDataType type);
    void RefreshScrewBoxCooldown();
    /// The free screw box was claimed, free or after an advert: it moves on at once as the server will move it (free
    /// to the advert box, the advert box to three hours of cooldown), and the server's answer becomes its copy.
    void UpdateServerScrewBox(bool adSeen);

    /// Buys a crate of the shop's vehicles tab for the player's own currency, free or for an advert, for `region`.
    /// The price is spent at once; the crate that the server draws comes to the crate opening through the reward
    /// queue.
    void BuyCrate(ServerData::EProductId product, ServerData::ERegion region, bool forAd);
    /// Epoch seconds by the server's clock.
    int64_t ServerNow() const { return Now(); }
    static EShopVehiclePaymentType PaymentTypeOf(const ServerData::SCurrency& price, bool forAd);

    bool IsSpecialOfferAvailable(ServerData::EProductId id) const;
    /// The last generated offer of the product.
    const CDataSpecialOffer* GetSpecialOffer(ServerData::EProductId id) const;
    /// 0, with the list untouched, when no live event runs.
    int GetActiveEventSpecialOffers(std::vector<const CDataSpecialOffer*>& offers) const;
    bool IsSpecialOfferRevealed(ServerData::EProductId id) const;
    bool IsAnySpecialOfferNotRevealed() const;
    bool AllSpecialOffersSeen() const;
    void SetSpecialOfferSeen(ServerData::EProductId id);
    /// The player uncovers a hidden offer: its view reward is paid at once, the offer counts as seen, and the server
    /// is told. Nothing for an offer that is revealed already, so that a second tap pays nothing.
    void RevealSpecialOffer(ServerData::EProductId id, Platform::Ref<Platform::Tracked> particleSource = {});
    void SetSpecialOfferBought(ServerData::EProductId id);
    void ReplaceSpecialOffer(const ServerData::CSpecialOfferDto* dto, EPlayerDataType type);
    void ReplaceSpecialOffers(const std::vector<ServerData::CSpecialOfferDto>& dtos, EPlayerDataType type);
    void ClearAndReplaceSpecialOffers(const ServerData::CSpecialOffersDto& dto);
    /// The new day's special offers in place of the old.
    void SyncDayData(const ServerData::CTransportUserInfoComplement& day) override;

    bool IsVehicleFollowed(ServerData::EVehicleId vehicle) const { return data->FollowedVehicles.contains(vehicle); }
    /// Tells the server the first time.
    void AddFollowedVehicle(ServerData::EVehicleId vehicle);

    const CDataSpecialOfferPack* GetPack(ServerData::ESpecialRewardPack id) const;
    /// 1 for a pack that is not held.
    int64_t TimeToClaimSpecialPack(ServerData::ESpecialRewardPack id) const;

    /// What one day of a reward pack gives: its currencies as the player's highest region scales them, and its crate.
    struct SRewardPackDay {
        std::vector<ServerData::SCurrency> currencies;
        ServerData::ERewardId crate = ServerData::ERewardId::None;
    };
    /// Empty for a day that the pack does not have.
    SRewardPackDay RewardPackDay(ServerData::ESpecialRewardPack id, int day) const;
    /// The pack is held, made by the server, and has a day left to claim.
    bool IsRewardPackShown(ServerData::ESpecialRewardPack id) const;
    /// The day is the pack's next, and 18 hours have passed since the last claim.
    bool IsRewardPackDayReady(ServerData::ESpecialRewardPack id, int day) const;
    /// Claims the pack's next day when it is ready; false, changing nothing, when it is not. The day counts as
    /// claimed at once and its currencies are added, flying from `sources`; the queued rewards wait two seconds for
    /// the card's animation, and the day's crate comes to the crate opening with the server's answer, after which
    /// `onAnswer` runs.
    bool ClaimRewardPackDay(ServerData::ESpecialRewardPack id, const CCurrencyParticleSources& sources,
                            Platform::Action onAnswer = {});

    void ReplaceDynamicOffers(const std::vector<ServerData::CPlayerDataDynamicOffersSetDto>& sets);
    const CDataDynamicOfferSet* GetDynamicPopUpOffer(std::string_view guid) const;
    bool IsDynamicPopUpOfferAvailable(std::string_view guid) const;
    /// When the set's pop-up may show again; -1 for an unknown guid.
    int64_t PopUpDynamicTime(std::string_view guid) const;
    bool DynamicPopUpHasBackgroundImageReady(std::string_view guid) const;
    void SetDynamicPopUpOfferBought(std::string_view guid);

    int CratesMarkerValue() const;
    /// The remote value `ScrewBoxAB`: 2 and 3 make the advert box the advanced screw box, 1 and 3 let the box's
    /// badge show for the advert box too.
    bool IsBigScrewBoxVariant() const;
    bool ScrewBoxBadgeForAd() const;
    int SpecialOffersMarkerValue() const;

    CDataEnum<ServerData::EScrewBoxState>& ScrewBoxState() { return data->ScrewBox.State; }
    const CDataEnum<ServerData::EScrewBoxState>& ScrewBoxState() const { return data->ScrewBox.State; }
    /// The shop's screw-box answers write it.
    CDataServerTime& NextAvailableScrewBoxTime() { return data->ScrewBox.NextAvailableTime; }
    const CDataServerTime& NextAvailableScrewBoxTime() const { return data->ScrewBox.NextAvailableTime; }
    const auto& GeneratedSpecialOffers() const { return data->GeneratedSpecialOffers.Collection; }
    const auto& SeenOffers() const { return data->SeenSpecialOffers.Collection; }
    const auto& PurchasedOffers() const { return data->PurchasedSpecialOffers.Collection; }
    const auto& SpecialOfferPacks() const { return data->SpecialOfferPacks.Collection; }
    const auto& DynamicOffers() const { return data->DynamicOffers.Collection; }
    const CDataLong& SpecialOffersExpirationTime() const { return data->SpecialOffersExpirationTime; }

    void Dispose();

    OrvelEngine::CEvent<> OnScrewBoxStateChanged;
    OrvelEngine::CEvent<> OnSpecialOffersChanged;
    OrvelEngine::CEvent<int> OnPopUpOffersChanged;

private:
    int64_t Now() const;
    bool IsSetSeen(const ServerData::CStaticSpecialOffersSet& set) const;
    ServerData::EVehicleId FirstVehicleOf(ServerData::EProductId id) const;
    void OnScrewBoxClaimed(const ServerData::CClaimScrewBoxResponse& response);
    /// `told`: the number of reveals told to the server up to the one whose callback this is.
    void OnSpecialOfferSeenResponse(const ServerData::CHitSpecialOfferSeenResponse& response, int told);
    /// The seen offers as the server lists them, with the reveals it has not answered yet after them.
    void TakeServerSeenOffers(const std::vector<ServerData::EProductId>& server);
    CDataSpecialOfferPack* FindPack(ServerData::ESpecialRewardPack id);
    void OnRewardPackClaimed(const ServerData::CHitClaimSpecialRewardPackResponse& response, Platform::Action onAnswer);

    CServerHits* hits = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CModifiedDataHandler* modifiedData = nullptr;
    CPlayerDataQueuedRewardsManager* queuedRewards = nullptr;
    IActiveChallenges* activeChallenges = nullptr;
    CPlayerDataAdsManager* ads = nullptr;
    const ServerData::CInAppPricer* inAppPricer = nullptr;
    const CPurchasingBq* purchasing = nullptr;
    const CRemoteConfigQuenta* remoteConfig = nullptr;
    /// Reveals told to the server and not answered yet, oldest first: the answers come in the order of the requests.
    std::deque<ServerData::EProductId> unansweredReveals;
    int revealsTold = 0;
    int revealsAnswered = 0;
    const CPersistentSpriteCache* spriteCache = nullptr;
    IChallengesProgress* challenges = nullptr;
    const IVehicleRegions* vehicles = nullptr;
    const IActiveLiveEvent* liveEvents = nullptr;
};

/// The player's purchase totals, which the shop's designer text shows.
class CPlayerDataPurchasesManager final : public Platform::Tracked {
public:
    explicit CPlayerDataPurchasesManager(ServerData::SPlayerPurchasesInfo info) : CurrentData(info) {}
    ~CPlayerDataPurchasesManager() { Dispose(); }

    /// With the totals of every validated purchase.
    void SetNewData(ServerData::SPlayerPurchasesInfo info);
    void Dispose() { OnDataChanged.RemoveAllListeners(); }

    ServerData::SPlayerPurchasesInfo CurrentData;
    OrvelEngine::CEvent<ServerData::SPlayerPurchasesInfo> OnDataChanged;
};

}  // namespace Brinmoor
