/*
 * Registers the factory, material and warehouse messages with the protocol and defines how two
 * factory upgrade requests become one. Instead of lining records up, the merge adds upgrades of
 * the same factory together through a general helper, which leaves matching and adding to its
 * caller.
 */
#include "serverdata/protocol/messages/Production.h"

#include "serverdata/protocol/HitRegistration.h"
#include "serverdata/protocol/dto/UserInfo.h"

#include <algorithm>

namespace ServerData {
namespace {

/// Adds each later record to the first earlier one that it matches, or appends it.
template <class Record, class Matches, class Add>
void Fold(std::vector<Record>& records, const std::vector<Record>& later, Matches matches, Add add) {
    // Records appended in this loop are searched as well, so duplicates within `later` are also
    // combined. Duplicates already in `records` stay as they are.
    for (const Record& record : later) {
        const auto same = std::ranges::find_if(records, [&](const Record& held) { return matches(held, record); });
        if (same != records.end())
            add(*same, record);
        else
            records.push_back(record);
    }
}

}  // namespace

REGISTER_HIT(CHitFactoryMakeMaterialRequest);
REGISTER_HIT(CHitFactoryMakeMaterialResponse);
REGISTER_HIT(CHitFactorySpeedupRequest);
REGISTER_HIT(CHitFactorySpeedupResponse);
REGISTER_HIT(CHitFactoryCollectRequest);
REGISTER_HIT(CHitFactoryCollectResponse);
REGISTER_HIT(CHitFactoryUpgradeRequest);
REGISTER_HIT(CHitFactoryUpgradeResponse);
REGISTER_HIT(CHitBuyMaterialRequest);
REGISTER_HIT(CHitBuyMaterialResponse);
REGISTER_HIT(CHitDestroyMaterialRequest);
REGISTER_HIT(CHitDestroyMaterialResponse);
REGISTER_HIT(CHitWarehouseUpgradeRequest);
REGISTER_HIT(CHitWarehouseUpgradeResponse);

// With 1 upgrade held for factory A, a later request with 2 for A and 1 for B raises A's record by
// 2 and appends B's.
void CHitFactoryUpgradeRequest::MergeHits(const CHitFactoryUpgradeRequest& later) {
    Fold(
        FactoryUpgradeRecords, later.FactoryUpgradeRecords,
        [](const auto& a, const auto& b) { return a.Factory == b.Factory; },
        [](CFactoryUpgradeRecord& held, const CFactoryUpgradeRecord& record) {
            held.IncreaseUpgrades(record.NumberOfUpgrades);
        });
}

}  // namespace ServerData
