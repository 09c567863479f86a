#include "game/services/model/CAnalytics.h"
#include "game/services/model/CDetectConversionInMenu.h"
#include "game/services/model/CEditorAdsBehaviour.h"
#include "game/services/model/CStoreServices.h"
#include "platform/base/DataFolder.h"
#include "platform/services/Services.h"
#include "tests/game/services/model/RecordingAnalytics.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using testing::ElementsAre;
using Testing::RecordingAnalytics;

class MenuPartsTest : public testing::Test {
protected:
    void SetUp() override {
        Platform::Services::ResetToDesktop();
        CAnalytics::ResetForTests();
        Platform::Services::Current().appAnalytics = analytics;
    }
    void TearDown() override {
        CAnalytics::ResetForTests();
        Platform::Services::ResetToDesktop();
    }

    ::Testing::TemporaryFolder folder;
    Platform::DataFolder dataFolder{folder.Path()};
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

TEST_F(MenuPartsTest, AnOfferViewIsReportedAtEachDurationPassedStrictly) {
    CDetectConversionInMenu tracker("Shop", {5, 15, 30});
    tracker.InitMenuPart();
    tracker.OnMenuOpenStart(100);
    // With the menu opened at 100, the time 105.0 is exactly 5 seconds and reports nothing, 105.5
    // reports 5 and 115.5 reports 15. At 116 and 120 nothing is added, because 15 has been
    // reported already and 30 is not yet reached.
    for (const double time : {105.0, 105.5, 115.5, 116.0, 120.0})
        tracker.Update(time);
    EXPECT_THAT(analytics->events, ElementsAre("F_ViewOffer {ViewTime=5, InfoValue=\"Shop\"}",
                                               "F_ViewOffer {ViewTime=15, InfoValue=\"Shop\"}"));
    tracker.OnMenuCloseStart();
    // 100 seconds after the opening would be past the last duration of 30, but a closed menu
    // reports nothing. The next opening counts from 300, so 303 is only 3 seconds in.
    tracker.Update(200);
    tracker.OnMenuOpenStart(300);
    tracker.Update(303);
    EXPECT_EQ(analytics->events.size(), 2u);
    // With no durations there is nothing to wait for, and opening the menu does not start the
    // tracking.
    CDetectConversionInMenu empty("Shop", {});
    empty.OnMenuOpenStart(0);
    EXPECT_FALSE(empty.IsTracking());
}

TEST_F(MenuPartsTest, TheEditorsFakeAdvertReportsWhatItsButtonsSay) {
    Platform::ManualClock clock;
    CEditorAdsBehaviour editor;  // outlives the manager, which disposes its providers
    CAdsManagerBase manager;
    manager.Initialize(&editor);
    // The editor lives on the stack, so the shared pointer gets a deleter that does nothing; the
    // default one would delete an object that was never allocated with new.
    auto editorProvider = std::shared_ptr<CEditorAdsBehaviour>(&editor, [](auto*) {});
    manager.InitializeAdProviders("player", {editorProvider});
    std::vector<std::string> results;
    // Each request adds at most one text per callback: "success" from the first, or the name of
    // the result from the second.
    const auto play = [&] {
        manager.TryPlayAd(
            EAdUnit::Rewarded, [&](auto) { results.emplace_back("success"); },
            [&](SAdFinishInfo info, auto) { results.push_back(fmt::format("{}", info.Result)); }, nullptr);
    };
    play();
    editor.button_CompleteRewardedAdInEditor();
    manager.Update();
    // No button is pressed for this request: with testAdsFail set, the failure is reported without
    // one.
    editor.testAdsFail = true;
    play();
    manager.Update();
    editor.testAdsFail = false;
    // The button is pressed as in the first request, but no report follows, so the results stay at
    // two entries.
    editor.testNoAdCallback = true;
    play();
    editor.button_CompleteRewardedAdInEditor();
    manager.Update();
    EXPECT_THAT(results, ElementsAre("success", "Failed"));
    EXPECT_TRUE(manager.IsAdShowing()) << "without a report the request runs on";
    // A request without a report is ended by the return to the app and the passing of time: after
    // the resume and two seconds it finishes as NoCallbackFired. Two updates follow, and the list
    // still gains a single entry.
    manager.OnApplicationPause(false);
    clock.Advance(std::chrono::seconds(2));
    manager.Update();
    manager.Update();
    EXPECT_THAT(results, ElementsAre("success", "Failed", "NoCallbackFired"));
}

TEST_F(MenuPartsTest, EachButtonOfTheFakeAdvertReportsItsResultAndHidesItsPanel) {
    struct RecordingPanels : IFakeAdPanels {
        void SetRewardedVisible(bool visible) override { rewarded = visible; }
        void SetInterstitialVisible(bool visible) override { interstitial = visible; }
        bool rewarded = false;
        bool interstitial = false;
    } panels;
    // Pairs each button, as a pointer to member function, with the result it must report, so that
    // one loop body checks all three.
    const std::pair<void (CEditorAdsBehaviour::*)(), EAdPlayResult> buttons[] = {
        {&CEditorAdsBehaviour::button_CompleteRewardedAdInEditor, EAdPlayResult::Success},
        {&CEditorAdsBehaviour::button_CloseRewardedAdInEditor, EAdPlayResult::Closed},
        {&CEditorAdsBehaviour::button_FailAdInEditor, EAdPlayResult::Failed},
    };
    for (const auto& [button, expected] : buttons) {
        // The editor and its counters are new in each round, so a single expected element means
        // exactly one report per button. The panels are shared, and each round has to leave the
        // rewarded one hidden for the next.
        CEditorAdsBehaviour editor(&panels);
        std::vector<EAdPlayResult> results;
        int closed = 0;
        SAdProviderCallbacks callbacks;
        callbacks.onAdFinished = [&](SAdFinishInfo info) { results.push_back(info.Result); };
        callbacks.onAdClosed = [&] { ++closed; };
        editor.Init(std::move(callbacks), std::nullopt);
        editor.Show(EAdUnit::Rewarded);
        ASSERT_TRUE(panels.rewarded);
        (editor.*button)();
        EXPECT_THAT(results, ElementsAre(expected));
        EXPECT_FALSE(panels.rewarded);
        // The closing callback comes once whatever the result, for a failed advert as well as a
        // completed one.
        EXPECT_EQ(closed, 1);
    }
    // The interstitial panel needs neither Init nor callbacks to be shown and hidden.
    CEditorAdsBehaviour editor(&panels);
    editor.SetActiveFakeInterstitialAd(true);
    EXPECT_TRUE(panels.interstitial);
    editor.button_CloseInterstitialAdInEditor();
    EXPECT_FALSE(panels.interstitial);
}

TEST_F(MenuPartsTest, TheStoreGivesItsPlainAnswersWhichATestCanChange) {
    EXPECT_FALSE(CStoreServices::IsUpdateAvailable());
    EXPECT_FALSE(CStoreServices::RequestReview());
    EXPECT_FALSE(CStoreServices::IsAssetDeliveryAvailable());
    EXPECT_EQ(CStoreServices::TrackingAuthorisationStatus(), "denied");
    // The static functions look at the current services when called, so the change shows at once
    // with nothing rebuilt.
    Platform::Services::Current().store.updateAvailable = true;
    EXPECT_TRUE(CStoreServices::IsUpdateAvailable());
}

}  // namespace
}  // namespace Brinmoor
