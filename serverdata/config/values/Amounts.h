/// So much of a currency or a material, as tables, messages and player data pass it around.
#pragma once

#include "platform/base/Fields.h"
#include "serverdata/config/ids/Currencies.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/values/CHashCode.h"
#include "serverdata/config/values/DebugText.h"

namespace ServerData {

struct SCurrency {
    ECurrency Id{};
    int Value = 0;
    FIELDS(Id, Value)

    std::string ToString() const;
    bool operator==(const SCurrency&) const = default;
};

struct SMaterial {
    EMaterialId Id{};
    int Value = 0;
    FIELDS(Id, Value)

    std::string ToString() const;
    bool operator==(const SMaterial&) const = default;
};

/// The price of a city building.
struct SPrice {
    int SoftCurrency = 0;
    int HardCurrency = 0;

    bool operator==(const SPrice&) const = default;
};

struct CMaterialLevelReward {
    EMaterialId Id{};
    int Amount = 0;

    bool operator==(const CMaterialLevelReward&) const = default;
};

/// So many postal packages in so many hours.
struct SPackagesIncreaseRate {
    int Packages = 0;
    float Hours = 0;
};

}  // namespace ServerData

template <>
struct fmt::formatter<ServerData::SCurrency> : ServerData::DebugText {};
template <>
struct fmt::formatter<ServerData::SMaterial> : ServerData::DebugText {};

template <>
struct std::hash<ServerData::SCurrency> {
    size_t operator()(ServerData::SCurrency amount) const { return ServerData::HashPair(int(amount.Id), amount.Value); }
};

template <>
struct std::hash<ServerData::SMaterial> {
    size_t operator()(ServerData::SMaterial amount) const { return ServerData::HashPair(int(amount.Id), amount.Value); }
};
