/// How often each rewarded advert may be watched.
#pragma once

#include "platform/base/OrderedMap.h"
#include "serverdata/config/ids/Ads.h"
#include "serverdata/config/ids/Materials.h"

#include <vector>

namespace ServerData {

struct CAdConfig {
    static constexpr int noLimit = -1;

    int maxDailyCount = noLimit;
    int delayBetweenAdsInSecs = 0;
};

class CConfigStaticAdsBase {
public:
    /// In the order of the table.
    std::vector<EAdType> AllAdTypes;

    const CAdConfig* operator[](EAdType adType) const { return db.Find(adType); }
    /// The advert that buys such an item, or `None`.
    EAdType GetAdForSpecialItem(ESpecialItemType itemType) const;

protected:
    OrderedMap<EAdType, CAdConfig> db;
    OrderedMap<ESpecialItemType, EAdType> specialItemsAds;
};

class CConfigStaticAds : public CConfigStaticAdsBase {
public:
    CConfigStaticAds();
};

}  // namespace ServerData
