/// The player's shop as the snapshot holds it: the free screw box, the special offers that the server made for the
/// player (with their remaining counts, price overrides and "seen" marks), the special reward packs, the dynamic
/// pop-up offers and the vehicles whose offers the player followed from the traffic. The store's manager wraps it.
#pragma once

#include "game/core/model/CData.h"
#include "game/core/model/CPlayerDataWalk.h"
#include "platform/base/Fields.h"
#include "serverdata/config/rewards/CRewardDataBase.h"
#include "serverdata/config/shop/CPlayerDataDynamicOffersDto.h"
#include "serverdata/protocol/dto/Purchases.h"
#include "serverdata/protocol/dto/Rewards.h"
#include "serverdata/protocol/dto/Shop.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Brinmoor {

/// Which server-side override of a special offer the player was shown.
struct CPurchasedProductKey {
    int Tier = 0;
    std::string Variant;
    FIELDS(Tier, Variant)
};

struct CFreeScrewBox : IPlayerData {
    explicit CFreeScrewBox(const ServerData::CStoreScrewBoxDto* dto);

    CDataEnum<ServerData::EScrewBoxState> State;
    /// When a box on its cooldown is free again, by the server's clock.
    CDataServerTime NextAvailableTime;
};

/// The server's per-player price and content of a special offer.
struct COverrideProduct {
    explicit COverrideProduct(const ServerData::CProductOverrideDto& dto);

    /// The first extra reward of that currency, scaled for the region and drawn; 0 when there is none.
    int GetOverrideCurrency(ServerData::ECurrency currency, ServerData::ERegion region,
                            bool useTopScrewsModificator) const;

    ServerData::EInAppPrice ProductId{};
    ServerData::EInAppPrice FakePriceId{};
    float RelativeValue = 0;
    std::vector<ServerData::SCurrencyReward> ExtraCurrencyRewards;
    std::vector<ServerData::ERewardId> Rewards;
    std::optional<CPurchasedProductKey> Key;
};

struct CDataSpecialOffer : IPlayerIsConsistent {
    explicit CDataSpecialOffer(const ServerData::CSpecialOfferDto& dto);
    bool IsConsistent(bool, bool) const override { return RemainingCount.IsConsistent(); }

    ServerData::EProductId Id{};
    std::optional<COverrideProduct> OverrideProduct;
    CDataInt RemainingCount;
    int SortingOrder = 0;
};

struct CDataSpecialOfferPack : IPlayerIsConsistent {
    explicit CDataSpecialOfferPack(const ServerData::CSpecialRewardPackDto& dto);
    bool IsConsistent(bool, bool) const override { return ClaimedIndex.IsConsistent(); }

    ServerData::ESpecialRewardPack Id{};
    CDataInt ClaimedIndex;
    int64_t LastClaimTime = 0;
    int64_t LastGenerationTime = 0;
    int SortingOrder = 0;
};

struct CDataDynamicOffer {
    static constexpr std::string_view defaultColor1 = "#4EA2DD";
    static constexpr std::string_view defaultColor2 = "#76BEF1";

    /// An offer without a price is logged and never available; missing colours are logged and replaced.
    explicit CDataDynamicOffer(const ServerData::CPlayerDataDynamicOfferDto& dto);

    std::string OfferGuid;
    std::string AnalyticsId;
    int64_t ExpirationTime = 0;
    float FrontendBonusValue = 0;
    int64_t PopUpInterval = 0;
    std::string LangKey;
    ServerData::SClientDynamicOfferPrice Price;
    bool PriceValid = false;
    std::vector<ServerData::SCurrency> Currencies;
    std::vector<ServerData::SMaterial> Materials;
    std::string Color1;
    std::string Color2;
    int RemainingBuys = 0;
    ServerData::EDynamicOfferType OfferType{};
    std::vector<ServerData::ECityBuildingId> Buildings;
    std::vector<ServerData::ERewardId> Rewards;
    std::vector<ServerData::EVehicleId> Vehicles;
    std::string ImageUrl;
    std::string LocalizedTitle;
    std::string LocalizedSubtitle;
    ServerData::ERegion OverrideRegion{};
    std::vector<ServerData::SDispatcherReward> Dispatchers;
};

/// Known by the guid of any of its offers; the first carries the pop-up interval and the background picture.
struct CDataDynamicOfferSet {
    explicit CDataDynamicOfferSet(const ServerData::CPlayerDataDynamicOffersSetDto& dto) { Replace(dto); }
    void Replace(const ServerData::CPlayerDataDynamicOffersSetDto& dto);

    std::vector<CDataDynamicOffer> Offers;
    ServerData::EDynamicOfferTrayIcon TrayIcon{};
};

struct CPlayerDataStoreSortiment : IPlayerData {
    /// A missing section gives an empty shop.
    CPlayerDataStoreSortiment(const ServerData::CPlayerDataShopSortimentDto* sortiment,
                              const ServerData::CPurchasesDto* purchases,
                              const ServerData::CPlayerDataDynamicOffersDto* dynamicOffers);
    /// Both copies: the list as the server made it.
    void ReplaceGeneratedOffers(const std::vector<ServerData::CSpecialOfferDto>& offers);

    CFreeScrewBox ScrewBox;
    CDataCollectionCounted<std::vector<ServerData::EProductId>> PurchasedSpecialOffers;
    CDataCollectionCounted<std::vector<ServerData::EProductId>> SeenSpecialOffers;
    CDataCollectionCounted<std::vector<CDataSpecialOffer>> GeneratedSpecialOffers;
    CDataCollectionCounted<std::vector<CDataSpecialOfferPack>> SpecialOfferPacks;
    CDataCollectionCounted<std::vector<CDataDynamicOfferSet>> DynamicOffers;
    CDataLong SpecialOffersExpirationTime;
    std::set<ServerData::EVehicleId> FollowedVehicles;
};

/// The consistency check of the part, in the order in which it declares its cells.
bool Walk(const CWalk& walk, const CPlayerDataStoreSortiment& part);

}  // namespace Brinmoor
