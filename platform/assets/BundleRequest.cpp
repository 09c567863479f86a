/*
 * Fetches a bundle file on a background task and hands it to the stage's assets when asked. A
 * local path is opened in place; a web address goes through a cache laid out as name, then hash,
 * and is downloaded only when the cached copy does not open with the right CRC. The task leaves
 * its findings in a shared `Outcome`, which the completion callback moves into the request.
 * `TakeBundle` then gives the open file to `Assets`.
 */
#include "platform/assets/BundleRequest.h"

#include "platform/assets/Assets.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Files.h"
#include "platform/scene/BackgroundWork.h"
#include "platform/scene/Stage.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

constexpr HttpLimits downloadLimits{.time = std::chrono::minutes(15), .bytes = 512 << 20};

// The defaults describe a failure, so a return that sets only `error` counts as a connection
// error.
struct Outcome {
    HttpResult result = HttpResult::ConnectionError;
    std::string error;
    std::optional<BundleFile> file;
};

/// Whether it can only name something directly inside a folder.
bool IsPlainName(std::string_view name) {
    // Name and hash each become one step of a cache path: ".." fails on its first character, and
    // "a/b" on the slash.
    return !name.empty() && !name.starts_with('.') && name.find('/') == name.npos;
}

fs::path CacheFolder() {
    return DataFolder::Current().Path() / "bundles";
}

Outcome OpenFile(const fs::path& path, uint32_t crc) {
    try {
        return {.result = HttpResult::Success, .file = BundleFile(path, crc)};
    } catch (const DataError& error) {
        // A file that exists but does not open counts as a successful transfer with an error text;
        // only an absent one is a connection error.
        return {.result = fs::exists(path) ? HttpResult::Success : HttpResult::ConnectionError, .error = error.what()};
    }
}

Outcome Download(const BundleAddress& address, const fs::path& cache, std::atomic<float>& progress,
                 const std::stop_token& stop) {
    if (!IsPlainName(address.name) || !IsPlainName(address.hash))
        return {.error = "The bundle's name or hash cannot name a file"};
    const fs::path cached = cache / address.name / address.hash;
    if (Outcome earlier = OpenFile(cached, address.crc); earlier.file)
        return earlier;

    const HttpResponse response = HttpGet(address.location, downloadLimits, progress, stop);
    if (response.result != HttpResult::Success)
        return {.result = response.result, .error = response.error};
    Files::Write(cached, response.body);
    Outcome outcome = OpenFile(cached, address.crc);
    // The file is removed only after `OpenFile` has looked at it, because the result depends on
    // whether it exists.
    if (!outcome.file)
        fs::remove(cached);
    return outcome;
}

}  // namespace

std::shared_ptr<BundleRequest> BundleRequest::Send(BundleAddress address) {
    const auto request = std::make_shared<BundleRequest>();
    const auto outcome = std::make_shared<Outcome>();
    request->name = address.name;
    // The task writes only to the shared `Outcome` and the atomic `progress`; the request's plain
    // fields wait for the callback. `progress` is a bare reference into the request, which the
    // callback, not this lambda, holds on to.
    const auto fetch = [=, cache = CacheFolder(), &progress = request->progress](std::stop_token stop) {
        try {
            const std::optional<fs::path> path = LocalPathOf(address.location);
            *outcome = path ? OpenFile(*path, address.crc) : Download(address, cache, progress, stop);
        } catch (const std::system_error& error) {
            outcome->error = error.what();
        }
    };
    request->stop = Stage::Current().Get<BackgroundWork>().Start(fetch, [request, outcome] {
        // An abort can also arrive after the work has finished but before this callback. Replacing
        // the whole outcome then drops a file that was already opened.
        if (request->stop.stop_requested())
            *outcome = {.error = "The request was aborted"};
        request->result = outcome->result;
        request->error = std::move(outcome->error);
        request->file = std::move(outcome->file);
    });
    return request;
}

void BundleRequest::ClearOtherVersions(std::string_view name, std::string_view hash) {
    if (!IsPlainName(name))
        return;
    std::error_code ignored;  // what cannot be removed now only takes up room
    // With an error code, a cache folder that does not exist gives an empty loop instead of an
    // exception.
    for (const fs::directory_entry& version : fs::directory_iterator(CacheFolder() / name, ignored))
        if (version.path().stem() != hash)  // a download that is being written has an extension
            fs::remove(version, ignored);
}

Bundle* BundleRequest::TakeBundle() {
    if (!IsDone() || !error.empty())
        return nullptr;
    Assets& assets = Assets::Current();
    // An open bundle of this name wins even if it came from another version. It is also what a
    // second call finds, as `file` is empty once taken; if the bundle has been unloaded since,
    // that call returns null.
    if (Bundle* const open = assets.FindBundle(name); open || !file)
        return open;
    return &assets.Add(name, *std::exchange(file, std::nullopt));
}

}  // namespace Platform
