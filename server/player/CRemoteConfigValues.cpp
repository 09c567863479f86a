/*
 * Stores remote-configuration values as integer rows of the player_counters table, under one name
 * prefix for what the client sent and another for what the server overrides. Remember and Get both
 * build the name with CounterOf, so a value is looked up under the name it was written with;
 * SetOverrides and Overrides share overridePrefix in the same way. As the prefixes differ, neither
 * pair reads the other's rows.
 */
#include "server/player/CRemoteConfigValues.h"

#include "platform/base/Enum.h"

#include <fmt/format.h>

namespace LocalServer {
namespace {

std::string CounterOf(ERemoteConfigKey key) {
    return fmt::format("remote_config.{0}", key);
}

constexpr std::string_view overridePrefix = "remote_override.";

}  // namespace

void CRemoteConfigValues::SetOverrides(CDatabase& database, int64_t player, const CRemoteConfigDto& values) {
    // A record whose value is no integer is skipped, so an override stored earlier under that key
    // stays as it was.
    for (const CRemoteConfigValueDto& record : values.Records)
        if (const std::optional<int32_t> value = CRemoteConfigValueDto::IntegerOf(record.Value))
            CStatement(database, "INSERT OR REPLACE INTO player_counters (player_id, name, value) VALUES (?1, ?2, ?3)")
                .Bind(1, player)
                .Bind(2, fmt::format("{0}{1}", overridePrefix, record.Key))
                .Bind(3, int64_t{*value})
                .Run();
}

CRemoteConfigDto CRemoteConfigValues::Overrides(CDatabase& database, int64_t player) {
    CRemoteConfigDto values;
    CStatement select(database, "SELECT name, value FROM player_counters WHERE player_id = ?1 AND name LIKE ?2");
    select.Bind(1, player).Bind(2, fmt::format("{0}%", overridePrefix));
    while (select.Step()) {
        // Without the prefix only the key's name is left, and a name that ParseEnum does not know
        // is passed over.
        const std::string name = select.Text(0).substr(overridePrefix.size());
        if (const std::optional<ERemoteConfigKey> key = Platform::ParseEnum<ERemoteConfigKey>(name))
            values.Records.push_back({.Key = *key, .Value = std::to_string(select.Int(1))});
    }
    return values;
}

void CRemoteConfigValues::Remember(CDatabase& database, int64_t player, const CRemoteConfigDto& sent) {
    for (const CRemoteConfigValueDto& record : sent.Records) {
        // The old row goes first whatever the new value is, so a value that is no integer leaves
        // no row and Get then returns none.
        CStatement(database, "DELETE FROM player_counters WHERE player_id = ?1 AND name = ?2")
            .Bind(1, player)
            .Bind(2, CounterOf(record.Key))
            .Run();
        if (const std::optional<int32_t> value = CRemoteConfigValueDto::IntegerOf(record.Value))
            CStatement(database, "INSERT INTO player_counters (player_id, name, value) VALUES (?1, ?2, ?3)")
                .Bind(1, player)
                .Bind(2, CounterOf(record.Key))
                .Bind(3, int64_t{*value})
                .Run();
    }
}

std::optional<int32_t> CRemoteConfigValues::Get(CDatabase& database, int64_t player, ERemoteConfigKey key) {
    CStatement select(database, "SELECT value FROM player_counters WHERE player_id = ?1 AND name = ?2");
    if (!select.Bind(1, player).Bind(2, CounterOf(key)).Step())
        return std::nullopt;
    // The cast loses nothing for rows from Remember, which writes int32_t values only.
    return static_cast<int32_t>(select.Int(0));
}

}  // namespace LocalServer
