/*
 * The tests drive a CAppsFlyerBQ whose surroundings are recording back ends placed in the
 * process-wide Platform::Services, then compare the exact strings those back ends kept. Purchases
 * and refunds logged on the attribution object arrive at the recording attribution service. JSON
 * payloads handed to its conversion and app-open callbacks turn up as analytics events once the
 * main thread's queue has been run. Since the services and CAnalytics are shared state, the
 * fixture resets both before and after each test.
 */
#include "game/services/model/CAnalytics.h"
#include "game/services/model/CAppsFlyerBase.h"
#include "platform/base/DataFolder.h"
#include "platform/services/Services.h"
#include "tests/game/services/model/RecordingAnalytics.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using testing::ElementsAre;
using Testing::RecordingAnalytics;
using Testing::RecordingAttribution;

class AttributionTest : public testing::Test {
protected:
    void SetUp() override {
        // The resets come before the assignments, so that the recording back ends are the ones in
        // place when the test body runs.
        Platform::Services::ResetToDesktop();
        CAnalytics::ResetForTests();
        Platform::Services::Current().attribution = service;
        Platform::Services::Current().appAnalytics = analytics;
    }
    void TearDown() override {
        CAnalytics::ResetForTests();
        Platform::Services::ResetToDesktop();
    }
    // SetUp does not call this, so a test can check what happens before the start and choose its
    // moment. "P-1" is the customer id that the recorder lists in starts and that a purchase
    // record carries as CustomerUserId.
    void Start() { attribution.Init(mainThread, "key", "id", "public key", "P-1", 60); }

    ::Testing::TemporaryFolder folder;
    // Built from folder.Path(), so it must be declared after folder; members are destroyed in
    // reverse order, which ends it before the folder goes.
    Platform::DataFolder dataFolder{folder.Path()};
    std::shared_ptr<RecordingAttribution> service = std::make_shared<RecordingAttribution>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<OrvelEngine::CMainThreadActions> mainThread = std::make_shared<OrvelEngine::CMainThreadActions>();
    CAppsFlyerBQ attribution;
};

TEST_F(AttributionTest, NothingIsSentBeforeTheStartWhichHappensOnce) {
    const SStoreProductMetadata price{"EUR", 0.99};
    // A purchase logged too early is dropped and not queued: the list checked after the start
    // holds one purchase, the one logged after it.
    attribution.LogIapAndroid("pack", "{}", "signature", price);
    EXPECT_TRUE(service->events.empty());
    Start();
    Start();
    EXPECT_THAT(service->starts, ElementsAre("P-1"));
    attribution.LogIapAndroid("pack", "{}", "signature", price);
    // Without a price nothing is sent, so the three calls after the start leave two events.
    attribution.LogIapAndroid("pack", "{}", "signature", std::nullopt);
    attribution.LogAipRefund(price);
    // The recorder walks a std::map, so parameters appear in alphabetical order. The refund
    // carries the price negated, 0.99 becoming -0.99, with a quantity of 1.
    EXPECT_THAT(service->events, ElementsAre("af_purchase af_content_id=pack af_currency=EUR af_revenue=0.99",
                                             "cancel_purchase af_currency=EUR af_quantity=1 af_revenue=-0.99"));
    Platform::Services::Current().device.platform = Platform::DevicePlatform::Ios;
    attribution.LogAipRefund(price);
    EXPECT_EQ(service->events.size(), 2u) << "refunds are Android's only";
}

TEST_F(AttributionTest, ConversionDataReachesAnalyticsOnTheMainThread) {
    Start();
    // Joining at once means the payload has been handed over completely before the check, so an
    // empty list shows the event waiting for mainThread->Run() and not a slow thread.
    std::thread([this] {
        attribution.ConversionDataReceived(R"({"af_status": "Organic", "media_source": null})");
    }).join();
    EXPECT_TRUE(analytics->events.empty());
    mainThread->Run();
    // A null value, such as media_source here, and a key absent from the payload both come out as
    // an empty text.
    EXPECT_THAT(
        analytics->events,
        ElementsAre("AppsFlyerConversion {Status=\"Organic\", Campaign=\"\", CampaignIid=\"\", "
                    "TrafficAdset=\"\", TrafficAdsetId=\"\", InstallTime=\"\", Channel=\"\", MediaSource=\"\"}"));
    ::Testing::LogCapture log;
    attribution.AppOpenAttribution("not json");
    // The queue is run for the bad payload too, so an event wrongly queued for it would raise the
    // count above the 1 left by the conversion.
    mainThread->Run();
    EXPECT_EQ(log.Errors().size(), 1u) << "a bad payload is logged and goes no further";
    EXPECT_EQ(analytics->events.size(), 1u);
}

TEST_F(AttributionTest, AnAppOpenAttributionNamesTheCampaignToTheEngineAnalyticsFirst) {
    const auto engine = std::make_shared<RecordingAnalytics>();
    Platform::Services::Current().engineAnalytics = engine;
    Start();
    attribution.AppOpenAttribution(
        R"({"af_channel": "video", "campaign_id": "c-7", "campaign": "Spring", "media_source": "net", "extra": 1})");
    mainThread->Run();
    ASSERT_FALSE(engine->events.empty());
    // Campaign type, cost and currency are not in the payload: the code supplies them itself,
    // while the unknown key "extra" is ignored.
    EXPECT_EQ(engine->events[0], "acquisition {channel=video, campaignId=c-7, creativeId=, campaignName=Spring, "
                                 "provider=AppsFlyer, campaignType=CPI, cost=12, costCurrency=EUR, network=net}")
        << "a missing creative id is empty";
    EXPECT_THAT(analytics->events, ElementsAre(testing::StartsWith("AppsFlyerAttribution {")));
}

/// The record names the install, and the device's advertising id as the provider was made with it: none on the
/// desktop, with tracking off.
TEST_F(AttributionTest, APurchaseRecordDescribesTheInstall) {
    Start();
    CAppsflyerPurchaseDataProvider desktop(attribution, "1.2.3");
    Platform::Services::Current().device.advertisingId = {{.id = "ad-7", .trackingEnabled = true}};
    CAppsflyerPurchaseDataProvider phone(attribution, "1.2.3");
    const ServerData::CAppsFlyerPurchaseData data = phone.GetAppsFlyerPurchaseData("pack", {"USD", 4.99});
    EXPECT_EQ(data.CustomerUserId, "P-1");
    EXPECT_EQ(data.AppVersionName, "1.2.3");
    EXPECT_EQ(data.Revenue, "4.99");
    EXPECT_EQ(data.EventCurrency, "USD");
    EXPECT_EQ(data.AdvertisingId, "ad-7");
    EXPECT_EQ(data.Aie, "True");
    // Asked after the device got its id, the older provider still answers without one, so the id
    // is not looked up again on each request.
    const ServerData::CAppsFlyerUserData none = desktop.GetAppsFlyerUserData();
    EXPECT_EQ(none.AdvertisingId, "");
    EXPECT_EQ(none.Aie, "False");
}

}  // namespace
}  // namespace Brinmoor
