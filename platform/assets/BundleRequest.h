/// Brings one version of a bundle onto the device and checks it, in the background. A routine can await it.
#pragma once

#include "platform/assets/BundleFile.h"
#include "platform/net/Http.h"

namespace Platform {

class Bundle;

struct BundleAddress {
    std::string name;
    /// A web address, from which the bundle goes into the cache, or the absolute path of a file, which is used in
    /// place.
    std::string location;
    /// Names the version in the cache.
    std::string hash;
    uint32_t crc = 0;
};

class BundleRequest {
public:
    /// It is done in a later frame at the earliest. A sound copy in the cache is not downloaded again.
    static std::shared_ptr<BundleRequest> Send(BundleAddress address);
    /// Drops every version of the bundle from the cache, except the one with this hash.
    static void ClearOtherVersions(std::string_view name, std::string_view hash);

    bool IsDone() const { return result != HttpResult::InProgress; }
    /// From 0 to 1.
    float Progress() const { return IsDone() ? 1 : progress.load(); }
    /// How the transfer went. It can succeed and still bring no sound bundle.
    HttpResult Result() const { return result; }
    /// Why there is no bundle to take, or empty.
    const std::string& Error() const { return error; }
    /// Makes it end soon with a connection error, unless it is done.
    void Abort() { stop.request_stop(); }

    /// Opens the bundle among the stage's assets, unless one of its name is open, which is then the result. Null while
    /// the request is not done, and when it has failed.
    Bundle* TakeBundle();

private:
    std::string name;
    HttpResult result = HttpResult::InProgress;
    std::string error;
    std::optional<BundleFile> file;
    std::atomic<float> progress = 0;
    std::stop_source stop{std::nostopstate};
};

}  // namespace Platform
