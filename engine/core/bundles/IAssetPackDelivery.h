/// The app store's asset delivery, as the bundle manager uses it: packs named by a bundle's file name, downloaded on
/// request, from which the bundle is then opened. The game binds the platform's service; without one, every pack
/// counts as unavailable.
#pragma once

#include "engine/Namespace.h"
#include "platform/base/Enum.h"

#include <memory>
#include <string>

namespace Platform {
class BundleRequest;
}

namespace OrvelEngine {

ENUM(EAssetPackStatus, Pending = 0, Downloading = 1, WaitingForWifi = 2, Completed = 3, Failed = 4, Canceled = 5);

class IAssetPackRequest {
public:
    static constexpr int NoError = 0;

    virtual ~IAssetPackRequest() = default;
    virtual bool IsDone() const = 0;
    virtual EAssetPackStatus Status() const = 0;
    /// `NoError` unless it failed.
    virtual int Error() const = 0;
    virtual float DownloadProgress() const = 0;
    virtual void Cancel() = 0;
    /// Opens the bundle at this path inside the delivered pack, with its CRC; null when it cannot.
    virtual std::shared_ptr<BundleRequest> LoadAssetBundleAsync(const std::string& path, uint32_t crc) = 0;
};

/// The player's answer to downloading over mobile data.
class IAssetPackConfirmation {
public:
    virtual ~IAssetPackConfirmation() = default;
    virtual bool IsDone() const = 0;
    virtual bool Failed() const = 0;
    virtual bool Accepted() const = 0;
};

class IAssetPackDelivery {
public:
    virtual ~IAssetPackDelivery() = default;
    /// Each may throw.
    virtual bool IsPackDownloaded(const std::string& pack) = 0;
    virtual std::shared_ptr<IAssetPackRequest> RetrieveAssetPackAsync(const std::string& pack) = 0;
    virtual std::shared_ptr<IAssetPackConfirmation> ShowCellularDataConfirmation() = 0;
};

}  // namespace OrvelEngine
