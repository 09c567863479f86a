/// What a purchase tells the server besides its receipt (Receipts.h): the product in the game's terms, the store,
/// the data of the attribution service, and the player's purchase statistics.
#pragma once

#include "platform/base/Fields.h"
#include "serverdata/config/ids/Products.h"
#include "serverdata/config/ids/Services.h"
#include "serverdata/config/ids/SpendSources.h"

#include <memory>
#include <optional>
#include <string>

namespace ServerData {

struct CProductOverrideKeyDto;

/// The attribution service's view of the player.
struct CAppsFlyerUserData {
    static CAppsFlyerUserData ForAndroid(std::string appsflyerId, std::string customerUserId,
                                         std::string appVersionName, std::string os, std::string advertisingId,
                                         bool isTrackingEnabled);

    std::string ToString() const;

    std::string AppsflyerId;
    std::string CustomerUserId;
    /// The whole game version.
    std::string AppVersionName;
    std::string Os;
    EPlatform Platform{};
    std::string AdvertisingId;
    /// Whether advert tracking is enabled, as "True" or "False".
    std::string Aie;
    std::string Idfa;
    std::string Idfv;
    /// The tracking authorisation; -1 on Android.
    int Att = 0;
    FIELDS(AppsflyerId, CustomerUserId, AppVersionName, Os, Platform, AdvertisingId, Aie, Idfa, Idfv, Att)
};

struct CAppsFlyerPurchaseData : CAppsFlyerUserData {
    static CAppsFlyerPurchaseData From(const CAppsFlyerUserData& user, std::string eventCurrency, std::string revenue,
                                       std::string productId);

    std::string ToString() const;

    /// The ISO code of the store's currency.
    std::string EventCurrency;
    /// The store's local price, with a point for the decimals.
    std::string Revenue;
    /// The store's product id.
    std::string ProductId;
    DERIVED_FIELDS(CAppsFlyerPurchaseData, CAppsFlyerUserData, EventCurrency, Revenue, ProductId)
};

/// What was bought, in the game's terms.
struct CAppSpecificPurchaseDataDto {
    /// `None` for a dynamic offer.
    EProductId ProductId{};
    /// The `OfferGuid` of the dynamic offer bought.
    std::optional<std::string> DynamicOfferId;
    /// What the server grants the purchase as.
    EProductId InternalProductId{};
    /// The override that the player was shown.
    std::shared_ptr<CProductOverrideKeyDto> OverrideKey;
    /// The client always sends false.
    bool IsTestDevice = false;
    std::shared_ptr<CAppsFlyerPurchaseData> AppsFlyerPurchaseData;
    FIELDS(ProductId, DynamicOfferId, InternalProductId, OverrideKey, IsTestDevice, AppsFlyerPurchaseData)
};

/// The store and its receipt. `ToString` says only whether there is a receipt.
struct CGlobalPurchaseDataDto {
    std::string ToString() const;

    EStoreId StoreId{};
    /// A receipt record of Receipts.h, as JSON.
    std::string Receipt;
    FIELDS(StoreId, Receipt)
};

/// The store product, for analytics.
struct CProductDataDto {
    ESpendCurrencySource SpendMoneySource{};
    /// The store's id.
    std::string ProductId;
    EProductId SourceProductId{};
    /// The server takes the player for a tester.
    bool IsTestPlayer = false;
    FIELDS(SpendMoneySource, ProductId, SourceProductId, IsTestPlayer)
};

struct CPlayerPurchasesInfoDto;

/// The player's purchase totals as the client keeps them.
struct SPlayerPurchasesInfo {
    CPlayerPurchasesInfoDto GetTransportData() const;

    float PurchasesInPastMonth = 0;
    float PurchasesInPast45Days = 0;
    float PurchasesInPastQuarter = 0;
    float PurchasesInPastWeek = 0;
    float PurchasesTotal = 0;
};

/// The player's purchase totals as the server computes them.
struct CPlayerPurchasesInfoDto {
    SPlayerPurchasesInfo GetApplicationData() const;

    float PurchasesInPastWeek = 0;
    float PurchasesInPastMonth = 0;
    float PurchasesInPastQuarter = 0;
    float PurchasesInPast45Days = 0;
    float PurchasesTotal = 0;
    FIELDS(PurchasesInPastWeek, PurchasesInPastMonth, PurchasesInPastQuarter, PurchasesInPast45Days, PurchasesTotal)
};

}  // namespace ServerData
