/*
 * Turns purchases and refunds into named attribution events, and turns the service's install
 * reports into analytics calls. Outgoing data passes through LogEvent, which drops it in the
 * editor, before Init or when the platform has no attribution service. Incoming JSON goes the
 * other way: Post queues it for the main thread, where it is parsed and given to a virtual handler
 * that CAppsFlyerBQ overrides. Init has to come first, since it supplies both the flag that opens
 * LogEvent and the queue that Post needs. The purchase data provider reads the same ids to
 * describe the install to the server.
 */
#include "game/services/model/CAppsFlyerBase.h"

#include "engine/base/CDebug.h"
#include "game/services/model/CAnalytics.h"
#include "platform/base/Json.h"
#include "platform/services/Services.h"

namespace Brinmoor {

using Platform::Value;

namespace {

Platform::AttributionService* Service() {
    return Platform::Services::Current().attribution.get();
}

// Read at each call from the current services, so the answer follows the device they describe.
bool IsAndroid() {
    return Platform::Services::Current().device.platform == Platform::DevicePlatform::Android;
}

/// A missing key gives the empty text, a key without value no text.
std::string TextOf(const Value::Map& data, std::string_view key) {
    // A linear search in which the first member with the key wins, should the key occur twice.
    for (const Value::Member& member : data)
        if (member.key == key)
            return member.value.IsNull() ? std::string() : ParameterText(member.value);
    return {};
}

}  // namespace

// Without a locale specifier fmt writes a point as the decimal separator whatever the system's
// language, and the shortest digits that read back as the same number: 4.99 gives "4.99".
std::string InvariantPrice(double price) {
    return fmt::format("{}", price);
}

void CAppsFlyerBase::Init(std::shared_ptr<OrvelEngine::CMainThreadActions> mainThread, std::string, std::string,
                          std::string publicKey, std::string customer, int) {
    // A second call changes nothing, so the first customer id and queue stay in force.
    if (isInitialized)
        return;
    customerId = std::move(customer);
    // With no service the object still ends up initialized and CustomerId() still answers; events
    // are then stopped by the service check in LogEvent.
    if (Service())
        Service()->Start(customerId);
    runOnMainThread = std::move(mainThread);
    googlePublicKey = std::move(publicKey);
    // Set last, so an event logged while Start is running is still dropped.
    isInitialized = true;
}

// Needs no Init, as it depends on the device id alone: a device "abc" gives "desktop-abc".
std::string CAppsFlyerBase::Id() const {
    return "desktop-" + Platform::Services::Current().device.deviceId;
}

// The receipt and its signature are ignored here, so both stores end in the same event.
void CAppsFlyerBase::LogIapAndroid(const std::string& productId, const std::string&, const std::string&,
                                   const std::optional<SStoreProductMetadata>& metadata) {
    LogAip(productId, metadata);
}

void CAppsFlyerBase::LogIapIos(const std::string& productId, const std::string&,
                               const std::optional<SStoreProductMetadata>& metadata) {
    LogAip(productId, metadata);
}

void CAppsFlyerBase::LogAip(const std::string& productId, const std::optional<SStoreProductMetadata>& metadata) {
    // The metadata is dereferenced below, so its check has to stay here; LogEvent repeats the
    // other two.
    if (isEditor || !metadata || !isInitialized)
        return;
    // The desktop has no store to validate against: the purchase is recorded as the service would receive it.
    LogEvent("af_purchase", {{"af_content_id", productId},
                             {"af_revenue", InvariantPrice(metadata->localizedPrice)},
                             {"af_currency", metadata->isoCurrencyCode}});
}

void CAppsFlyerBase::LogAipRefund(const std::optional<SStoreProductMetadata>& metadata) {
    // Refunds are reported on Android alone; elsewhere the call does nothing.
    if (!IsAndroid() || !isInitialized || !metadata)
        return;
    // The sign is put before the text, so a price of 4.99 becomes "-4.99" while the quantity stays
    // "1". This expects a price that is not negative itself.
    LogEvent("cancel_purchase", {{"af_revenue", "-" + InvariantPrice(metadata->localizedPrice)},
                                 {"af_currency", metadata->isoCurrencyCode},
                                 {"af_quantity", "1"}});
}

void CAppsFlyerBase::LogEvent(std::string_view name, const std::map<std::string, std::string>& data) {
    if (isEditor || !isInitialized || !Service())
        return;
    Service()->LogEvent(name, data);
}

void CAppsFlyerBase::Post(std::string name, std::function<void()> handler) {
    // The queue arrives with Init, so a report that comes earlier is dropped without a log line.
    if (!runOnMainThread)
        return;
    // The name and handler are moved into the queued action because the caller returns before it
    // runs. The handlers hold a bare `this`, so this object must outlive the actions it has
    // queued.
    runOnMainThread->AddAction(Platform::Unowned([name = std::move(name), handler = std::move(handler)] {
        try {
            OrvelEngine::CDebug::LogConsole(fmt::format("Attribution: {0}", name));
            handler();
        } catch (const std::exception& failure) {
            OrvelEngine::CDebug::LogError(failure.what());  // a bad payload never escapes
        }
    }));
}

// The text is parsed inside the queued handler, which puts a parsing exception within the catch in
// Post.
void CAppsFlyerBase::ConversionDataReceived(std::string json) {
    Post("onConversionDataSuccess",
         [this, json = std::move(json)] { OnConversionDataSuccess(Platform::ParseJson(json).AsMap()); });
}

void CAppsFlyerBase::AppOpenAttribution(std::string json) {
    Post("onAppOpenAttribution",
         [this, json = std::move(json)] { OnAppOpenAttribution(Platform::ParseJson(json).AsMap()); });
}

void CAppsFlyerBQ::OnConversionDataSuccess(const Value::Map& data) {
    // The arguments are matched by position and all are texts, so a swapped pair would still
    // compile.
    CAnalytics::AppsFlyerConversion(TextOf(data, "af_status"), TextOf(data, "campaign"), TextOf(data, "campaign_id"),
                                    TextOf(data, "traffic_adset"), TextOf(data, "traffic_adset_id"),
                                    TextOf(data, "install_time"), TextOf(data, "af_channel"),
                                    TextOf(data, "media_source"));
}

void CAppsFlyerBQ::OnConversionDataFail(const std::string& error) {
    CAnalytics::AppsFlyerConversionFail(error);
}

void CAppsFlyerBQ::OnAppOpenAttribution(const Value::Map& data) {
    // The acquisition source is skipped when there is no engine analytics, but the attribution
    // report below is sent either way.
    if (const auto& analytics = Platform::Services::Current().engineAnalytics)
        analytics->SetAcquisitionSource({.channel = TextOf(data, "af_channel"),
                                         .campaignId = TextOf(data, "campaign_id"),
                                         .creativeId = TextOf(data, "adgroup_id"),
                                         .campaignName = TextOf(data, "campaign"),
                                         .provider = "AppsFlyer",
                                         .campaignType = "CPI",
                                         .cost = 12,
                                         .costCurrency = "EUR",
                                         .network = TextOf(data, "media_source")});
    CAnalytics::AppsFlyerAttribution(Platform::WriteJson(Value(data)));
}

void CAppsFlyerBQ::OnAppOpenAttributionFailure(const std::string& error) {
    CAnalytics::AppsFlyerAttributionFail(error);
}

CAdvertisingIdProvider::CAdvertisingIdProvider() {
    // The device's services answer on the main thread, which the desktop's does at once.
    if (const auto& answer = Platform::Services::Current().device.advertisingId) {
        Advertisingid = answer->id;
        Trackingenabled = answer->trackingEnabled;
    }
}

// The advertising id and tracking flag date from this provider's construction, while the customer
// id and operating system are read now. The attribution object is held by pointer and must outlive
// the provider.
ServerData::CAppsFlyerUserData CAppsflyerPurchaseDataProvider::GetAppsFlyerUserData() const {
    return ServerData::CAppsFlyerUserData::ForAndroid(
        attribution->Id(), attribution->CustomerId(), gameVersion, Platform::Services::Current().device.operatingSystem,
        advertisingIdProvider.Advertisingid, advertisingIdProvider.Trackingenabled);
}

ServerData::CAppsFlyerPurchaseData
CAppsflyerPurchaseDataProvider::GetAppsFlyerPurchaseData(const std::string& productId,
                                                         const SStoreProductMetadata& metadata) const {
    // Uses the same price text as the purchase event, so the server and the attribution service
    // see identical digits.
    return ServerData::CAppsFlyerPurchaseData::From(GetAppsFlyerUserData(), metadata.isoCurrencyCode,
                                                    InvariantPrice(metadata.localizedPrice), productId);
}

}  // namespace Brinmoor
