/// Puts currencies, crates and materials on one scale of worth, by which menus order rewards and designers weigh them.
#pragma once

#include "engine/base/CDebug.h"
#include "platform/base/OrderedMap.h"
#include "serverdata/config/ids/Currencies.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Rewards.h"

namespace ServerData {

class CGameDesignKpi {
public:
    static float GetKpi(ECurrency currencyId, int value, float chanceToGet);
    static float GetKpi(ERewardId crateId, float chanceToGet);
    static int GetKpi(EMaterialId materialId, int value, float chanceToGet);
    static float GetKpiSupportBuilding(int boostedCityFieldsAmount, float boostBonus);

    template <class Id, class Number>
    static void AddValue(OrderedMap<Id, Number>& totals, Id id, std::type_identity_t<Number> value) {
        totals[id] += value;
    }

    /// Writes to the error log, where a designer cannot miss it.
    template <NamedEnum Id, class Number>
    static void OutputValues(const OrderedMap<Id, Number>& totals) {
        if (totals.empty())
            return;
        CDebug::LogError(fmt::format("Total {}", DescribeEnum(Id{}).Name()));
        for (const auto& [id, value] : totals)
            CDebug::LogError(fmt::format("{} {}", id, value));
    }
};

}  // namespace ServerData
