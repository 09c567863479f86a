/// Fetches a file over HTTP or HTTPS. An address that is an absolute path, with or without "file://", is read from
/// disk.
#pragma once

#include "platform/base/Clock.h"
#include "platform/base/Enum.h"
#include "platform/base/Signal.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

namespace Platform {

/// A protocol error is an answer with a status other than success. A connection error is every other failure: no
/// answer, no such file, a limit exceeded, or an abort.
ENUM(HttpResult, InProgress, Success, ConnectionError, ProtocolError);

struct HttpLimits {
    /// For the whole transfer, by the real clock.
    Duration time = std::chrono::seconds(60);
    size_t bytes = 16 << 20;
};

struct HttpResponse {
    HttpResult result = HttpResult::InProgress;
    /// 0 when there was no answer, and for a file.
    int status = 0;
    /// Empty unless it failed.
    std::string error;
    /// Empty unless it succeeded.
    std::string body;
};

/// The file that an address names, unless it is one of the network.
std::optional<std::filesystem::path> LocalPathOf(std::string_view address);

/// Blocks until the transfer has ended, so it is for background work. `progress` goes from 0 to 1.
HttpResponse HttpGet(const std::string& address, const HttpLimits& limits, std::atomic<float>& progress,
                     const std::stop_token& stop);

/// A transfer in the background. A routine can await it.
class HttpRequest {
public:
    /// It is done in a later frame at the earliest.
    static std::shared_ptr<HttpRequest> Get(std::string address, HttpLimits limits = {});

    bool IsDone() const { return response.result != HttpResult::InProgress; }
    /// From 0 to 1.
    float Progress() const { return IsDone() ? 1 : progress.load(); }
    const HttpResponse& Response() const { return response; }
    /// Makes it end soon with a connection error, unless it is done.
    void Abort() { stop.request_stop(); }

    Signal<const HttpResponse&> Completed;

private:
    HttpResponse response;
    std::atomic<float> progress = 0;
    std::stop_source stop{std::nostopstate};
};

}  // namespace Platform
