/*
 * Keeps each distinct warning or error once and hands the records out oldest first, a single time
 * each. Log entries enter through Record on whatever thread logs them; a set of hashes decides
 * whether an entry is new, and two lists hold what is still to be sent. One mutex guards all
 * three. The hashes outlive the records, so an entry that was already sent is not queued again.
 */
#include "game/core/model/CServerErrorProvider.h"

#include "platform/base/Clock.h"

#include <array>

namespace Brinmoor {
namespace {

/// Texts whose stack trace goes with them.
constexpr std::array withStackTrace = {
    std::string_view("std::bad_optional_access"),
    std::string_view("std::out_of_range"),
    std::string_view("Can not play a disabled audio source"),
    std::string_view("Tween |"),
    std::string_view("Attempt to collect material"),
};

int32_t HashOf(std::string_view text) {
    // Truncated to 32 bits on purpose: the record's hash is defined in 32-bit arithmetic.
    return static_cast<int32_t>(static_cast<uint32_t>(std::hash<std::string_view>()(text)));
}

}  // namespace

int32_t CServerErrorProvider::CErrorRecord::GetHashCode() const {
    // Unsigned arithmetic wraps, where signed overflow would be undefined. Text and stack hashes
    // of 2 and 5 give 8993 + 46 + 5 = 9044. clientTime is left out, so a later repeat still
    // matches.
    const uint32_t hash =
        8993u + 23u * static_cast<uint32_t>(HashOf(error)) + static_cast<uint32_t>(HashOf(stackTrace));
    return static_cast<int32_t>(hash);
}

ServerData::CErrorMessage CServerErrorProvider::CErrorRecord::GetError() const {
    for (const std::string_view prefix : withStackTrace)
        if (error.starts_with(prefix))
            return {.Error = FullError(), .ClientTime = clientTime};
    return {.Error = error, .ClientTime = clientTime};
}

// The listener is the last member: it is built after the mutex and lists that Record uses, and
// destroyed before them.
CServerErrorProvider::CServerErrorProvider()
    : listener(std::make_unique<Platform::Log::Listener>(
          [this](Platform::Log::Severity severity, std::string_view text) { Record(severity, text); })) {}

void CServerErrorProvider::Record(Platform::Log::Severity severity, std::string_view text,
                                  std::string_view stackTrace) {
    if (severity == Platform::Log::Severity::Info)
        return;
    CErrorRecord record{.error = std::string(text),
                        .clientTime = Platform::Clock::UnixMilliseconds() / 1000,
                        .stackTrace = std::string(stackTrace)};
    const std::lock_guard lock(mutex);
    if (!logs.insert(record.GetHashCode()).second)
        return;
    (severity == Platform::Log::Severity::Error ? ordererErrors : ordererWarnings).push_back(std::move(record));
}

std::optional<ServerData::CErrorMessages> CServerErrorProvider::GetErrors() {
    const std::lock_guard lock(mutex);
    if (logs.empty())
        return std::nullopt;
    // The count covers all distinct records so far, not those in this message. After 5 errors and
    // 1 warning the first call carries 3 and 1, the second 2 and none, and both report 6.
    ServerData::CErrorMessages messages{.ErrorsCount = static_cast<int>(logs.size())};
    if (ordererErrors.empty() && ordererWarnings.empty())
        return messages;
    messages.Errors = TakeNewest(ordererErrors, perRequest);
    messages.Warnings = TakeNewest(ordererWarnings, perRequest);
    return messages;
}

std::vector<ServerData::CErrorMessage> CServerErrorProvider::GetNewestErrors(size_t count) {
    const std::lock_guard lock(mutex);
    return TakeNewest(ordererErrors, count);
}

std::vector<ServerData::CErrorMessage> CServerErrorProvider::GetNewestWarnings(size_t count) {
    const std::lock_guard lock(mutex);
    return TakeNewest(ordererWarnings, count);
}

std::vector<ServerData::CErrorMessage> CServerErrorProvider::TakeNewest(std::vector<CErrorRecord>& list, size_t count) {
    const size_t taken = std::min(count, list.size());
    std::vector<ServerData::CErrorMessage> messages;
    for (size_t i = 0; i < taken; ++i)
        messages.push_back(list[i].GetError());
    // New records are appended, so the front holds the oldest; erasing them here is what marks
    // them as sent.
    list.erase(list.begin(), list.begin() + static_cast<ptrdiff_t>(taken));
    return messages;
}

}  // namespace Brinmoor
