/// Install attribution: started once the player is known, it receives the conversion trackers, validated purchases,
/// refunds and advert revenue, and reports back where the install came from, which goes on to analytics. Nothing is
/// sent before the start or in the editor. Its reports may come on any thread and reach the handlers on the main one.
#pragma once

#include "engine/base/CMainThreadActions.h"
#include "platform/base/Value.h"
#include "serverdata/protocol/dto/Purchases.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Brinmoor {

/// What the store says of a product.
struct SStoreProductMetadata {
    std::string isoCurrencyCode;
    double localizedPrice = 0;
};

class CAppsFlyerBase {
public:
    virtual ~CAppsFlyerBase() = default;

    virtual void Init(std::shared_ptr<OrvelEngine::CMainThreadActions> runOnMainThread, std::string devKey,
                      std::string appId, std::string googlePublicKey, std::string customerId, int waitForAttInterval);
    bool IsInitialized() const { return isInitialized; }
    const std::string& CustomerId() const { return customerId; }
    std::string Id() const;

    void LogIapAndroid(const std::string& productId, const std::string& originalJson, const std::string& signature,
                       const std::optional<SStoreProductMetadata>& metadata);
    void LogIapIos(const std::string& productId, const std::string& transactionId,
                   const std::optional<SStoreProductMetadata>& metadata);
    void LogAipRefund(const std::optional<SStoreProductMetadata>& metadata);
    void LogEvent(std::string_view name, const std::map<std::string, std::string>& data);

    // The service's reports, from any thread; the data comes as JSON text.
    void ConversionDataReceived(std::string json);
    void AppOpenAttribution(std::string json);

    bool isEditor = false;

protected:
    virtual void OnConversionDataSuccess(const Platform::Value::Map&) {}
    virtual void OnConversionDataFail(const std::string&) {}
    virtual void OnAppOpenAttribution(const Platform::Value::Map&) {}
    virtual void OnAppOpenAttributionFailure(const std::string&) {}

private:
    void LogAip(const std::string& productId, const std::optional<SStoreProductMetadata>& metadata);
    void Post(std::string name, std::function<void()> handler);

    std::string customerId;
    std::string googlePublicKey;
    std::shared_ptr<OrvelEngine::CMainThreadActions> runOnMainThread;
    bool isInitialized = false;
};

/// The game's attribution, which hands the service's reports to analytics.
class CAppsFlyerBQ final : public CAppsFlyerBase {
protected:
    void OnConversionDataSuccess(const Platform::Value::Map& data) override;
    void OnConversionDataFail(const std::string& error) override;
    void OnAppOpenAttribution(const Platform::Value::Map& data) override;
    void OnAppOpenAttributionFailure(const std::string& error) override;
};

/// The price as the invariant decimal text that attribution and refunds carry.
std::string InvariantPrice(double price);

/// The device's advertising identifier, asked for as it is made: empty, with tracking off, until the device answers,
/// and for good on a device that has none.
class CAdvertisingIdProvider {
public:
    CAdvertisingIdProvider();

    std::string Advertisingid;
    bool Trackingenabled = false;
};

/// What a purchase sent to the server says of the install.
class CAppsflyerPurchaseDataProvider {
public:
    CAppsflyerPurchaseDataProvider(const CAppsFlyerBase& attribution, std::string gameVersion)
        : attribution(&attribution), gameVersion(std::move(gameVersion)) {}

    ServerData::CAppsFlyerUserData GetAppsFlyerUserData() const;
    ServerData::CAppsFlyerPurchaseData GetAppsFlyerPurchaseData(const std::string& productId,
                                                                const SStoreProductMetadata& metadata) const;

private:
    const CAppsFlyerBase* attribution;
    std::string gameVersion;
    CAdvertisingIdProvider advertisingIdProvider;
};

}  // namespace Brinmoor
