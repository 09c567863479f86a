/// What client and server must agree on besides their messages: ports, tolerances, Unix time and derived ids.
#pragma once

#include "platform/base/Clock.h"
#include "serverdata/Namespace.h"
#include "serverdata/protocol/ITimeProvider.h"

#include <optional>
#include <string>
#include <string_view>

namespace ServerData {

struct SServerPorts {
    int MainServer = 0;
    int InAppServer = 0;
};

/// The server side's time provider.
class CServerTimeProvider final : public ITimeProvider {
public:
    int64_t GetTime() const override;
};

/// For any thread.
class CServerData {
public:
    /// How long a communication token may go unused before the client renews it and the server may stop taking it.
    static constexpr int PlayerTimeoutTimeMinutes = 20;
    static constexpr int TimeValidationToleranceInSecs = 40;
    static constexpr UtcTime EpochTime{};

    static constexpr SServerPorts MasterServerPorts{1100, 1200};
    static constexpr SServerPorts ApprovalServerPorts{1101, 1201};
    static constexpr SServerPorts DevelopServerPorts{1102, 1202};
    static constexpr std::string_view MasterHostName = "127.0.0.1";
    static constexpr std::string_view DevelopHostName = "127.0.0.1";

    static inline const CServerTimeProvider ServerTimeProvider;

    /// The device's clock, with the offset.
    static int64_t UnixTimestamp();
    static int64_t UnixTimestampInMs();
    static UtcTime GetTime();
    /// Adds to the offset.
    static void SetTimeOffsetInSecs(int64_t value);

    static int64_t UnixTimestamp(UtcTime date);
    static UtcTime GetTime(int64_t seconds);
    /// The Unix time of the next midnight in the time zone of the offset (seconds east of UTC).
    static int64_t GetTimeToMidnight(int64_t clientTimeZoneOffset);
    /// The number of the day on which a Unix time falls in the player's time zone.
    static int EpochDays(int64_t fromTime, int64_t clientTimeZoneOffset);
    static int64_t UnixTimestampFromEpochDays(int days);

    /// The start of a new GUID's text; all of it for a length below 1.
    static std::string GetUid(int length = 0);
    static std::string GetNewGuid();
    /// Ten characters. With a seed they are digits, and the same on both sides.
    static std::string GetUidShort(std::optional<int32_t> seed = std::nullopt);
    static int32_t GetNewGuidInt(std::optional<int32_t> seed = std::nullopt);
    /// The same in every process and on every platform.
    static int32_t GetDeterministicHashCode(std::string_view text);
};

}  // namespace ServerData
