/*
 * Derives Unix time, day numbers and ids. The current time is the device's clock plus one
 * process-wide offset, which is atomic because any thread may read or change it. Conversions that
 * are given a time or date leave the offset out. Seeded ids pass through `GetUidShort` and then
 * the hash, so a change to either changes the ids.
 */
#include "serverdata/protocol/CServerData.h"

#include "engine/base/CRandom.h"
#include "platform/base/Guid.h"
#include "platform/base/Unicode.h"

#include <atomic>

namespace ServerData {
namespace {

constexpr int64_t secondsPerDay = 86'400;
constexpr int64_t lastSecondOfYear9999 = 253'402'300'799;

std::atomic<int64_t> timeOffset = 0;

}  // namespace

int64_t CServerTimeProvider::GetTime() const {
    return CServerData::UnixTimestamp();
}

int64_t CServerData::UnixTimestamp() {
    return UnixTimestamp(Clock::UtcNow()) + timeOffset;
}

int64_t CServerData::UnixTimestampInMs() {
    // The offset is kept in seconds, so it is scaled to milliseconds here.
    return Clock::UnixMilliseconds() + timeOffset * 1000;
}

UtcTime CServerData::GetTime() {
    return GetTime(UnixTimestamp());
}

void CServerData::SetTimeOffsetInSecs(int64_t value) {
    // Calls add up: 5 and then 3 shift the time by 8 seconds.
    timeOffset += value;
}

int64_t CServerData::UnixTimestamp(UtcTime date) {
    return std::chrono::duration_cast<std::chrono::seconds>(date - EpochTime).count();
}

UtcTime CServerData::GetTime(int64_t seconds) {
    if (seconds < -lastSecondOfYear9999 || seconds > lastSecondOfYear9999)
        throw std::out_of_range(fmt::format("{} seconds are no date", seconds));
    return EpochTime + std::chrono::seconds(seconds);
}

int64_t CServerData::GetTimeToMidnight(int64_t clientTimeZoneOffset) {
    // The player's own next midnight: where the player's date is not the UTC date, the next UTC midnight less the
    // offset would lie in the past east of UTC and a day late west of it.
    const int64_t nextDay = EpochDays(UnixTimestamp(), clientTimeZoneOffset) + 1;
    // At 946800 (day 10, 23:00 UTC) with an offset of 7200, the player is already in day 11. Day
    // 12 starts at 1036800 local time, so the result is 1029600, which is 22:00 UTC on day 11.
    return UnixTimestampFromEpochDays(static_cast<int>(nextDay)) - clientTimeZoneOffset;
}

int CServerData::EpochDays(int64_t fromTime, int64_t clientTimeZoneOffset) {
    return static_cast<int>((fromTime + clientTimeZoneOffset) / secondsPerDay);
}

int64_t CServerData::UnixTimestampFromEpochDays(int days) {
    // `secondsPerDay` is 64-bit, so the product does not overflow an `int`.
    return days * secondsPerDay;
}

std::string CServerData::GetUid(int length) {
    return Guid::New().ToString().substr(0, length >= 1 ? length : std::string::npos);
}

std::string CServerData::GetNewGuid() {
    return GetUid(8);
}

std::string CServerData::GetUidShort(std::optional<int32_t> seed) {
    // Zeros fill the number up to ten digits: a draw of 1234 gives 0000001234.
    return seed ? fmt::format("{:010}", CRandom(*seed).Next(0, 999'999'999)) : GetUid(10);
}

int32_t CServerData::GetNewGuidInt(std::optional<int32_t> seed) {
    return GetDeterministicHashCode(GetUidShort(seed));
}

int32_t CServerData::GetDeterministicHashCode(std::string_view text) {
    const std::u16string units = Unicode::ToUtf16(text);
    std::array<uint32_t, 2> halves{0x15051505, 0x15051505};
    // Units at even positions feed the first half and those at odd positions the second. Unsigned
    // arithmetic wraps at 32 bits, which keeps the result the same everywhere.
    for (size_t i = 0; i < units.size(); ++i)
        halves[i % 2] = (halves[i % 2] * 33) ^ units[i];
    return static_cast<int32_t>(halves[0] + halves[1] * 0x5D588B65);
}

}  // namespace ServerData
