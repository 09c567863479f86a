/// The offers that the server composes for one player, as they travel in the snapshot, and the rules for reading them.
#pragma once

#include "serverdata/config/ids/City.h"
#include "serverdata/config/ids/InAppPrices.h"
#include "serverdata/config/ids/Offers.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Rewards.h"
#include "serverdata/config/ids/Vehicles.h"
#include "serverdata/config/values/Amounts.h"
#include "serverdata/config/values/SDispatcherReward.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ServerData {

struct SClientDynamicOfferPrice {
    /// Nothing, real money or a currency of the game.
    using Amount = std::variant<std::monostate, EInAppPrice, SCurrency>;

    EInAppPrice PriceId{};
    EInAppPrice FakePriceId{};
    SCurrency InGameCurrencyPrice;
    SCurrency FakeInGameCurrencyPrice;
    FIELDS(PriceId, FakePriceId, InGameCurrencyPrice, FakeInGameCurrencyPrice)

    /// Real money goes before the game's own, here and in `CrossedOut`.
    Amount ToPay() const;
    Amount CrossedOut() const;
    /// An offer without a price is never sold.
    bool IsValid() const { return !std::holds_alternative<std::monostate>(ToPay()); }
};

struct CPlayerDataDynamicOfferDto {
    /// As "#RRGGBB".
    struct SThemeColors {
        std::string_view first;
        std::string_view second;

        bool operator==(const SThemeColors&) const = default;
    };

    std::string OfferGuid;
    std::vector<SCurrency> Currencies;
    std::vector<SMaterial> Materials;
    std::vector<ERewardId> Rewards;
    std::vector<EVehicleId> Vehicles;
    std::vector<ECityBuildingId> Buildings;
    std::vector<SDispatcherReward> Dispatchers;
    SClientDynamicOfferPrice Price;
    /// Also names the offer's picture in the cache.
    std::string AnalyticsId;
    /// In Unix seconds of the server's clock.
    int64_t ExpirationTime = 0;
    /// Seconds from one pop-up of the set to the next.
    int64_t PopUpInterval = 0;
    /// For the sticker, which shows only above 1.
    float FrontendBonusValue = 0;
    /// The title, unless there is a custom one.
    std::string OfferLangKey;
    std::string HexColorForeground;
    std::string HexColorBackground;
    std::string CustomLocalizedTitle;
    std::string CustomLocalizedSubtitle;
    std::string CustomImageUrl;
    EDynamicOfferType OfferType{};
    ERegion OverrideOfferRegion{};
    int RemainingBuysCount = 0;
    FIELDS(OfferGuid, Currencies, Materials, Rewards, Vehicles, Buildings, Dispatchers, Price, AnalyticsId,
           ExpirationTime, PopUpInterval, FrontendBonusValue, OfferLangKey, HexColorForeground, HexColorBackground,
           CustomLocalizedTitle, CustomLocalizedSubtitle, CustomImageUrl, OfferType, OverrideOfferRegion,
           RemainingBuysCount)

    bool IsExpired(int64_t serverTime) const { return serverTime >= ExpirationTime; }
    /// The background's and the foreground's; the standard pair when either is missing.
    SThemeColors ThemeColors() const;
};

/// Offers that are shown together in one pop-up.
struct CPlayerDataDynamicOffersSetDto {
    std::vector<CPlayerDataDynamicOfferDto> Offers;
    EDynamicOfferTrayIcon TrayIcon{};
    FIELDS(Offers, TrayIcon)

    /// A set with none leaves the shop.
    bool HasBuysLeft() const;
};

struct CPlayerDataDynamicOffersDto {
    std::vector<CPlayerDataDynamicOffersSetDto> OffersSets;
    FIELDS(OffersSets)
};

struct CPurchasedDynamicOfferDto {
    std::string AnalyticsId;
    int64_t Timestamp = 0;
    FIELDS(AnalyticsId, Timestamp)
};

}  // namespace ServerData
