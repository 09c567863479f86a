/// Collects the errors and warnings that the client logs and lets each request carry the oldest unsent ones, so that
/// the server's operators see what went wrong on devices.
#pragma once

#include "platform/base/Log.h"
#include "serverdata/protocol/CBaseRequestData.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_set>

namespace Brinmoor {

class CServerErrorProvider final : public ServerData::IErrorMessageProvider {
public:
    struct CErrorRecord {
        /// 8993 + 23 * hash(text) + hash(stack), wrapping; equal hashes count as the same record.
        int32_t GetHashCode() const;
        std::string FullError() const { return error + " | " + stackTrace; }
        /// The text alone, except for kinds of failure whose place in the code is the whole point.
        ServerData::CErrorMessage GetError() const;

        std::string error;
        int64_t clientTime = 0;
        std::string stackTrace;
    };

    /// Listens to the process's log for as long as it lives.
    CServerErrorProvider();

    std::optional<ServerData::CErrorMessages> GetErrors() override;

    /// Any thread. Info entries are ignored.
    void Record(Platform::Log::Severity severity, std::string_view text, std::string_view stackTrace = {});

    /// Up to `count` of the oldest unsent records, which are then sent.
    std::vector<ServerData::CErrorMessage> GetNewestErrors(size_t count);
    std::vector<ServerData::CErrorMessage> GetNewestWarnings(size_t count);

private:
    /// Under the lock.
    static std::vector<ServerData::CErrorMessage> TakeNewest(std::vector<CErrorRecord>& list, size_t count);

    static constexpr size_t perRequest = 3;

    std::mutex mutex;
    std::unordered_set<int32_t> logs;
    std::vector<CErrorRecord> ordererErrors;
    std::vector<CErrorRecord> ordererWarnings;
    std::unique_ptr<Platform::Log::Listener> listener;
};

}  // namespace Brinmoor
