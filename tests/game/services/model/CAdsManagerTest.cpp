/*
 * Drives an ad manager through whole ad requests on the desktop services, with time moved by hand,
 * and checks what the caller and the listeners are told. A request goes from the manager to a
 * provider, whose report comes back as a success or failure callback and as a finish event. Both
 * are kept as short strings in the order they arrive, so a test compares lists and thereby also
 * catches a result delivered twice. Time passes when a test advances the clock, and the effect
 * shows after the services and the manager are next updated.
 */
#include "game/services/model/CAdsManagerBase.h"
#include "game/services/model/CIronSourceAdsBehaviour.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "tests/game/services/model/RecordingAnalytics.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Starts active, so a test that finds it inactive has proved that the manager switched it off, not
// merely that nobody touched it.
struct Overlay final : IAdProcessingOverlay {
    bool IsActive() const override { return active; }
    void SetActive(bool state) override { active = state; }
    bool active = true;
};

/// Reports its finish from inside `Show`, as some services do.
struct ImmediateProvider final : IAdProvider {
    void Init(SAdProviderCallbacks handlers, const std::optional<std::string>&) override { callbacks = handlers; }
    bool IsAdReady(EAdUnit) override { return true; }
    void Show(EAdUnit) override { callbacks.onAdFinished({EAdPlayResult::Success, std::nullopt}); }
    void OnApplicationPause(bool) override {}
    void Dispose() override {}
    SAdProviderCallbacks callbacks;
};

// Member order matters: the data folder is built from the path of the temporary folder, and the
// manager is given the address of the overlay, so each must be declared after what it uses.
class AdsTest : public testing::Test {
protected:
    void SetUp() override {
        Platform::Services::ResetToDesktop();
        manager.Initialize();
        // Hears the finish of every request on this manager, while `results` is filled by the
        // callbacks of the single request. A failed request therefore shows as "NotReady" here and
        // as "failed NotReady" there.
        manager.OnAdFinish.AddListener(Platform::Unowned(
            [this](SAdFinishData data) { finishes.push_back(fmt::format("{}", data.Result.Result)); }));
    }
    void TearDown() override { Platform::Services::ResetToDesktop(); }

    void Play(EAdUnit unit = EAdUnit::Rewarded) {
        manager.TryPlayAd(
            unit, [this](std::shared_ptr<ICustomAdData>) { results.push_back("success"); },
            [this](SAdFinishInfo info, std::shared_ptr<ICustomAdData>) {
                results.push_back(fmt::format("failed {}", info.Result));
            },
            nullptr);
    }
    // The advert service goes first, so that an end it reports in this frame can be handled by the
    // manager in the same frame.
    void Frame() {
        Platform::Services::Current().adverts->Update();
        manager.Update();
    }

    ::Testing::TemporaryFolder folder;
    Platform::DataFolder dataFolder{folder.Path()};
    Platform::ManualClock clock;
    Overlay overlay;
    CAdsManagerBase manager{&overlay};
    std::vector<std::string> results;
    std::vector<std::string> finishes;
};

TEST_F(AdsTest, NoAdvertIsReadyBeforeTheProvidersStart) {
    // No frame is run afterwards: the refusal must reach the caller and the listener before
    // `TryPlayAd` returns.
    Play();
    EXPECT_THAT(results, ElementsAre("failed NotReady"));
    EXPECT_THAT(finishes, ElementsAre("NotReady"));
    EXPECT_FALSE(overlay.active);
}

TEST_F(AdsTest, ATestAdvertWatchedForThreeSecondsPaysOnceAndLetsTheGameGoOn) {
    manager.InitializeAdProviders("player", {std::make_shared<CIronSourceAdsBehaviour>("a", "b")});
    Play();
    EXPECT_EQ(Platform::Services::Current().adverts->Showing(), Platform::AdvertService::Kind::Rewarded);
    EXPECT_TRUE(overlay.active);
    Play();
    EXPECT_THAT(results, ElementsAre("failed Failed")) << "a second request fails at once; the first goes on";

    // 2900 ms is just short of the three seconds, so the one finish seen so far is that of the
    // refused second request. The next 100 ms reach 3000 ms and end the first.
    clock.Advance(2900ms);
    Frame();
    EXPECT_THAT(finishes, ElementsAre("Failed"));
    clock.Advance(100ms);
    Frame();
    EXPECT_THAT(results, ElementsAre("failed Failed", "success")) << "the close after the reward is dropped";
    EXPECT_THAT(finishes, ElementsAre("Failed", "Success"));
    EXPECT_FALSE(overlay.active);
}

TEST_F(AdsTest, EachImpressionIsReportedAndAClickCarriesItsRevenue) {
    const auto analytics = std::make_shared<Testing::RecordingAnalytics>();
    Platform::Services::Current().appAnalytics = analytics;
    Platform::Services::Current().device.installerName = "com.android.vending";
    std::vector<double> revenues;
    manager.OnAdClicked.AddListener(Platform::Unowned(
        [&](std::shared_ptr<ICustomAdData>, SAdClickData click) { revenues.push_back(click.Revenue); }));
    manager.InitializeAdProviders("player", {std::make_shared<CIronSourceAdsBehaviourBQ>("a", "b")});
    Play();
    Platform::Services::Current().adverts->Click();
    clock.Advance(3s);
    Frame();
    EXPECT_THAT(revenues, ElementsAre(0.0));
    std::vector<std::string> names;
    // Keeps the event name before the first space: "ad_impression {ad_platform=..." becomes
    // "ad_impression". An event without a space is kept whole, since `substr` then runs to the
    // end.
    for (const std::string& event : analytics->events)
        names.push_back(event.substr(0, event.find(' ')));
    EXPECT_THAT(names, testing::IsSupersetOf({"ad_impression", "custom_ad_impression", "custom_ad_impression_ag1",
                                              "custom_ad_impression_ag2", "AdImpression"}));
}

TEST_F(AdsTest, AnInterstitialIsLoadedAtTheStartAndAfterEachCloseAndCarriesItsGroup) {
    const auto analytics = std::make_shared<Testing::RecordingAnalytics>();
    Platform::Services::Current().appAnalytics = analytics;
    const auto provider = std::make_shared<CIronSourceAdsBehaviour>("a", "b");
    std::vector<EAdUnit> readies;
    manager.OnAdReady.AddListener(Platform::Unowned([&](SAdReadyData ready) { readies.push_back(ready.Unit); }));
    manager.InitializeAdProviders("player", {provider});
    EXPECT_TRUE(provider->IsAdReady(EAdUnit::Interstitial));
    Play(EAdUnit::Interstitial);
    EXPECT_FALSE(provider->IsAdReady(EAdUnit::Interstitial)) << "the one loaded is being shown";
    EXPECT_TRUE(provider->IsAdReady(EAdUnit::Rewarded));
    // An interstitial closed with no time elapsed counts as a success, whereas a rewarded advert
    // closed in the same way fails with Closed.
    Platform::Services::Current().adverts->CloseEarly();
    Frame();
    EXPECT_THAT(results, ElementsAre("success")) << "an interstitial closed has been seen";
    EXPECT_TRUE(provider->IsAdReady(EAdUnit::Interstitial)) << "the next one is loaded";
    EXPECT_THAT(readies, ElementsAre(EAdUnit::Interstitial, EAdUnit::Rewarded, EAdUnit::Interstitial));

    // Drops the events of the advert played above, so that the count below covers the one
    // impression raised by hand.
    analytics->events.clear();
    provider->ImpressionDataReadyEvent(
        {.network = "net", .unit = "u", .instance = "i", .precision = "exact", .abGroup = "B", .revenue = 0.5});
    // An assertion that stops the test, because the next check indexes the list and needs an
    // element there.
    ASSERT_EQ(analytics->events.size(), 4u);
    EXPECT_EQ(analytics->events[0], "ad_impression {ad_platform=\"ironSource\", ad_source=\"net\", "
                                    "ad_unit_name=\"u\", ad_format=\"i\", currency=\"USD\", precision=\"exact\", "
                                    "ab=\"B\", value=0.5}");
}

TEST_F(AdsTest, ClosingTheCardEarlyEndsAsClosed) {
    manager.InitializeAdProviders("player", {std::make_shared<CIronSourceAdsBehaviour>("a", "b")});
    Play();
    Platform::Services::Current().adverts->CloseEarly();
    Frame();
    EXPECT_THAT(results, ElementsAre("failed Closed"));
}

TEST_F(AdsTest, AProviderSilentAfterAReturnToTheForegroundEndsTheRequestAfterTwoSeconds) {
    manager.InitializeAdProviders("player", {std::make_shared<CIronSourceAdsBehaviour>("a", "b")});
    Play();
    manager.OnApplicationPause(true);
    manager.OnApplicationPause(false);
    clock.Advance(1900ms);
    // Updates the manager without the advert service, which keeps the provider silent. At 1900 ms
    // the request still waits; at 2000 ms it fails, and the extra update shows that the failure is
    // not repeated.
    manager.Update();
    EXPECT_TRUE(results.empty());
    clock.Advance(100ms);
    manager.Update();
    manager.Update();
    EXPECT_THAT(results, ElementsAre("failed NoCallbackFired"));
    // Brings the total to 3000 ms, when the advert itself would end as watched. The request is
    // already closed, so no success may follow the failure.
    clock.Advance(1s);
    Frame();  // the card's own end comes too late
    EXPECT_THAT(results, ElementsAre("failed NoCallbackFired"));
}

/// The provider declares the player's consent before the service starts, and once it has started hands it every
/// pause. An advert whose time ran out while the game was away ends as watched when the game comes back.
TEST_F(AdsTest, TheProviderDeclaresConsentAndHandsOnPausesOnceStarted) {
    const auto provider = std::make_shared<CIronSourceAdsBehaviour>("a", "b");
    // Sent before the provider is initialised, so it must leave no trace in the log checked below.
    provider->OnApplicationPause(true);
    manager.InitializeAdProviders("player", {provider});
    Play();
    clock.Advance(1s);
    manager.OnApplicationPause(true);
    clock.Advance(1h);
    manager.OnApplicationPause(false);
    Frame();
    EXPECT_THAT(results, ElementsAre("success"));

    std::vector<std::string> calls;
    // A log that can't be read becomes an empty string, so the comparison fails with an empty list
    // of calls.
    const std::string log = Platform::Files::Read(folder / "adverts.jsonl").value_or("");
    // Takes one JSON object per line; text after the last line break is not read.
    for (size_t start = 0, end = log.find('\n'); end != std::string::npos;
         start = end + 1, end = log.find('\n', start)) {
        const Platform::Value line = Platform::ParseJson(std::string_view(log).substr(start, end - start));
        const Platform::Value* key = line.Find("key");
        const Platform::Value* value = line.Find("value");
        // Joins kind, key and value, leaving out a missing key or value. The value is written back
        // as JSON, so the text "false" keeps its quotes and the boolean true has none.
        calls.push_back(line.Find("kind")->AsText() + (key ? " " + key->AsText() : "") +
                        (value ? " " + Platform::WriteJson(*value) : ""));
    }
    EXPECT_THAT(calls, ElementsAre("consent true", "metaData do_not_sell \"false\"", "init", "pause true",
                                   "pauseGame true", "pause false", "pauseGame false"))
        << "nothing reaches the service before it has started";
}

TEST_F(AdsTest, AFinishReportedFromInsideShowIsKept) {
    manager.InitializeAdProviders("player", {std::make_shared<ImmediateProvider>()});
    // The finish arrives while the manager is still inside its call to `Show`, so whatever it does
    // after that call must not wipe the result or leave the advert marked as showing.
    Play();
    manager.Update();
    EXPECT_THAT(results, ElementsAre("success"));
    EXPECT_FALSE(overlay.active);
    EXPECT_FALSE(manager.IsAdShowing());
}

TEST_F(AdsTest, InterstitialsCanBeForbidden) {
    // A manager of its own, built without an overlay, so it needs its own `Initialize`; the one in
    // the fixture gets no providers here.
    struct NoInterstitials final : CAdsManagerBase {
        using CAdsManagerBase::CAdsManagerBase;
        bool CanPlayInterstitial() override { return false; }
    } strict;
    strict.Initialize();
    strict.InitializeAdProviders("player", {std::make_shared<ImmediateProvider>()});
    // The provider says it is ready for every unit, so the refusal can come from the override
    // alone, and the rewarded check shows that it doesn't spread to other units.
    EXPECT_FALSE(strict.IsAdReady(EAdUnit::Interstitial));
    EXPECT_TRUE(strict.IsAdReady(EAdUnit::Rewarded));
}

}  // namespace
}  // namespace Brinmoor
