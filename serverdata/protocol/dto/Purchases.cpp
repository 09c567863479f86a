/*
 * Builds the attribution records of a purchase, gives their text forms, and converts the purchase
 * totals between the client's form and the one that travels. `ForAndroid` makes the user data,
 * `From` copies it and adds price and product, and the purchase's text extends the user's. Nothing
 * here checks its input or keeps state between calls.
 */
#include "serverdata/protocol/dto/Purchases.h"

#include "serverdata/protocol/dto/Secrets.h"

namespace ServerData {

CAppsFlyerUserData CAppsFlyerUserData::ForAndroid(std::string appsflyerId, std::string customerUserId,
                                                  std::string appVersionName, std::string os, std::string advertisingId,
                                                  bool isTrackingEnabled) {
    // `Idfa` and `Idfv` are not set here, so they stay empty.
    return {
        .AppsflyerId = std::move(appsflyerId),
        .CustomerUserId = std::move(customerUserId),
        .AppVersionName = std::move(appVersionName),
        .Os = std::move(os),
        .Platform = EPlatform::Android,
        .AdvertisingId = std::move(advertisingId),
        .Aie = isTrackingEnabled ? "True" : "False",
        .Att = -1,
    };
}

std::string CAppsFlyerUserData::ToString() const {
    return fmt::format("AppsflyerId: {}, CustomerUserId: {}, AppVersionName: {}, Os: {}, Platform: {}, "
                       "AdvertisingId: {}, Aie: {}, Idfa: {}, Idfv: {}, Att: {}",
                       AppsflyerId, CustomerUserId, AppVersionName, Os, Platform, AdvertisingId, Aie, Idfa, Idfv, Att);
}

CAppsFlyerPurchaseData CAppsFlyerPurchaseData::From(const CAppsFlyerUserData& user, std::string eventCurrency,
                                                    std::string revenue, std::string productId) {
    CAppsFlyerPurchaseData purchase;
    // Assigns the base part alone; `user` is left unchanged and can serve for further purchases.
    static_cast<CAppsFlyerUserData&>(purchase) = user;
    purchase.EventCurrency = std::move(eventCurrency);
    purchase.Revenue = std::move(revenue);
    purchase.ProductId = std::move(productId);
    return purchase;
}

std::string CAppsFlyerPurchaseData::ToString() const {
    // The qualified name reaches the base version; the plain name would find this method again and
    // recurse without end.
    return fmt::format("{}, EventCurrency: {}, Revenue: {}, ProductId: {}", CAppsFlyerUserData::ToString(),
                       EventCurrency, Revenue, ProductId);
}

std::string CGlobalPurchaseDataDto::ToString() const {
    return fmt::format("{0}: {1}, {2}: {3}", "StoreId", StoreId, "Receipt", Presence(Receipt));
}

CPlayerPurchasesInfoDto SPlayerPurchasesInfo::GetTransportData() const {
    // The two structs declare the same five floats in different orders, so naming each member
    // keeps a week's total from landing in the month's place, which the types would not reveal.
    return {
        .PurchasesInPastWeek = PurchasesInPastWeek,
        .PurchasesInPastMonth = PurchasesInPastMonth,
        .PurchasesInPastQuarter = PurchasesInPastQuarter,
        .PurchasesInPast45Days = PurchasesInPast45Days,
        .PurchasesTotal = PurchasesTotal,
    };
}

SPlayerPurchasesInfo CPlayerPurchasesInfoDto::GetApplicationData() const {
    // A total missing from this list would arrive as 0 without an error.
    return {
        .PurchasesInPastMonth = PurchasesInPastMonth,
        .PurchasesInPast45Days = PurchasesInPast45Days,
        .PurchasesInPastQuarter = PurchasesInPastQuarter,
        .PurchasesInPastWeek = PurchasesInPastWeek,
        .PurchasesTotal = PurchasesTotal,
    };
}

}  // namespace ServerData
