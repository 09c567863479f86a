/*
 * Answers an address with the contents of a file, from disk or by a blocking curl transfer.
 * HttpGet asks LocalPathOf first, and only an address that names no local path reaches Transfer,
 * whose Run sets up one curl handle and is called back through Receive and Report while curl
 * works. HttpRequest::Get runs the same HttpGet as background work and publishes the response in
 * the completion callback. Failures come back as responses with a result and a text.
 */
#include "platform/net/Http.h"

#include "platform/base/Files.h"
#include "platform/scene/BackgroundWork.h"
#include "platform/scene/Stage.h"

#include <curl/curl.h>

namespace Platform {
namespace {

constexpr const char* abortedText = "The request was aborted";
constexpr const char* tooLargeText = "The file is larger than allowed";

HttpResponse ConnectionError(std::string text) {
    return {.result = HttpResult::ConnectionError, .error = std::move(text)};
}

// Checks the size before reading, so that an oversized file is never loaded. A missing file makes
// file_size throw, which ends in the same "Cannot read" answer as a failed read.
HttpResponse ReadLocal(const std::filesystem::path& path, const HttpLimits& limits) {
    try {
        if (std::filesystem::file_size(path) > limits.bytes)
            return ConnectionError(tooLargeText);
        return {.result = HttpResult::Success, .body = Files::Read(path).value()};
    } catch (const std::exception&) {
        return ConnectionError(fmt::format("Cannot read {}", path.string()));
    }
}

class Transfer {
public:
    Transfer(const HttpLimits& limits, std::atomic<float>& progress, const std::stop_token& stop)
        : limits(limits), progress(progress), stop(stop) {}

    HttpResponse Run(const std::string& address) {
        // A static local is initialised once, even when several threads make their first transfer
        // together.
        [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
        if (!curl)
            return ConnectionError("The HTTP client cannot start");
        Configure(curl.get(), address);

        const CURLcode code = curl_easy_perform(curl.get());
        if (code == CURLE_WRITE_ERROR || code == CURLE_FILESIZE_EXCEEDED)
            return ConnectionError(tooLargeText);
        if (code != CURLE_OK)
            return ConnectionError(stop.stop_requested() ? abortedText : curl_easy_strerror(code));

        long answer = 0;
        curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &answer);
        const int status = static_cast<int>(answer);
        // Integer division keeps the class of the status: 204 gives 2 and succeeds, 404 gives 4
        // and is a protocol error, whose body is dropped.
        if (status / 100 != 2)
            return {.result = HttpResult::ProtocolError, .status = status, .error = fmt::format("HTTP {}", status)};
        return {.result = HttpResult::Success, .status = status, .body = std::move(body)};
    }

private:
    void Configure(CURL* curl, const std::string& address) {
        const long milliseconds = std::chrono::ceil<std::chrono::milliseconds>(limits.time).count();
        curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
        // Also holds for redirects, which must never lead to a local file.
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 8L);
        // A proxy set in the environment is passed by for servers on this machine.
        curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1");
        // Without this, curl may use signals for its timeouts, which does not work with transfers
        // on several threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        // To curl a timeout of 0 means none at all, so a limit of zero becomes one millisecond.
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::max(milliseconds, 1L));
        // This refuses a body whose announced size is too large; Receive counts the bytes of those
        // that announce none.
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.bytes));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Transfer::Report);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        // Curl calls Report only with this off, and both the progress and the abort depend on that
        // call.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    }

    // Taking fewer bytes than were offered makes curl stop with CURLE_WRITE_ERROR, which Run
    // reports as too large.
    static size_t Receive(char* bytes, size_t, size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        if (self.body.size() + count > self.limits.bytes)
            return 0;
        self.body.append(bytes, count);
        return count;
    }

    static int Report(void* transfer, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
        auto& self = *static_cast<Transfer*>(transfer);
        // The total is 0 while the size is unknown; progress then stays where it was.
        if (total > 0)
            self.progress = static_cast<float>(received) / static_cast<float>(total);
        return self.stop.stop_requested();
    }

    const HttpLimits& limits;
    std::atomic<float>& progress;
    const std::stop_token& stop;
    std::string body;
};

}  // namespace

std::optional<std::filesystem::path> LocalPathOf(std::string_view address) {
    constexpr std::string_view scheme = "file://";
    if (address.starts_with(scheme))
        address.remove_prefix(scheme.size());
    return address.starts_with('/') ? std::optional<std::filesystem::path>(address) : std::nullopt;
}

HttpResponse HttpGet(const std::string& address, const HttpLimits& limits, std::atomic<float>& progress,
                     const std::stop_token& stop) {
    if (const std::optional<std::filesystem::path> path = LocalPathOf(address))
        return ReadLocal(*path, limits);
    return Transfer(limits, progress, stop).Run(address);
}

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string address, HttpLimits limits) {
    const auto request = std::make_shared<HttpRequest>();
    // Starts as a failure, so that work which ends without an answer still leaves a finished
    // response.
    const auto received = std::make_shared<HttpResponse>(ConnectionError("The request failed"));
    request->stop = Stage::Current().Get<BackgroundWork>().Start(
        [=, &progress = request->progress](std::stop_token stop) {
            *received = HttpGet(address, limits, progress, stop);
        },
        [request, received] {
            // An abort wins even over a transfer that had already succeeded when it was requested.
            request->response = request->stop.stop_requested() ? ConnectionError(abortedText) : std::move(*received);
            request->Completed.Raise(request->response);
        });
    return request;
}

}  // namespace Platform
