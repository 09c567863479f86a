/*
 * Checks what the game does with a store's or device's answers: app updates, the review prompt,
 * the wait for a new version and the tracking prompt. Most tests write the wanted answer into
 * Services::Current(), start the operation, let a few frames run and then read the callback's
 * value, the captured log or the start-up queue. Those services are shared state, so the base
 * fixture resets them after each test.
 */
#include "game/core/camera/CPlayerStateMonitor.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CRemoteConfigQuenta.h"
#include "game/core/scene/CAttCommand.h"
#include "game/core/scene/CInAppUpdate.h"
#include "game/core/scene/CInAppUpdateTrigger.h"
#include "game/core/scene/CMenuStartupQueue.h"
#include "game/core/scene/CNativeRateUsDialog.h"
#include "game/core/scene/CNewUpdateMenu.h"
#include "game/services/model/CAnalytics.h"
#include "platform/services/Services.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using namespace Platform;
using ServerData::ETutorialState;

class StoreOffers : public Testing::StageTest {
protected:
    // Base destructors run last, so the trigger and queue of UpdateOffer are disposed of while the
    // test's own platform and store settings still hold.
    ~StoreOffers() override { Services::ResetToDesktop(); }
};

/// A downloaded flexible update, offered through the start-up queue.
class UpdateOffer : public StoreOffers {
protected:
    UpdateOffer() {
        Services::Current().device.platform = DevicePlatform::Android;
        Services::Current().store.updateAvailable = true;
        // Init() comes after the platform and the store's answer are set. The trigger is handed
        // both the queue and the update, so it is constructed last.
        update.Init();
        queue.Construct(progress, state, nullptr);
        trigger.Construct(queue, progress, update);
    }
    ~UpdateOffer() override {
        // The reverse of construction: the trigger works with the queue, so it goes first.
        trigger.Dispose();
        queue.Dispose();
    }

    /// Runs the flexible update; whether it reported a result instead of an update to install.
    bool Download() {
        bool completed = false;
        update.StartFlexibleUpdate(Unowned([&completed](bool) { completed = true; }), nullptr, nullptr);
        // The answer arrives over frames, not inside the call. False therefore means that no
        // result came within three frames, which the tests read together with
        // FlexibleUpdateIsReadyToInstall().
        RunFrames(3);
        return completed;
    }

    ServerData::CPlayerDataProgressDto dto;
    // Declaration order matters from here: data is built on dto and progress on data, and members
    // are initialised from top to bottom.
    CPlayerDataProgress data{dto};
    CPlayerDataProgressManager progress{data};
    CPlayerStateMonitor state;
    CMenuStartupQueue queue;
    CInAppUpdate& update = Make<CInAppUpdate>();
    CInAppUpdateTrigger trigger;
};

TEST_F(UpdateOffer, ADownloadIsOfferedOnceTheTutorialIsDoneAndNeverDuringIt) {
    data.TutorialState = ETutorialState::GoToCity;
    trigger.Initialize();
    // During the tutorial the download itself still succeeds; just the offer is held back.
    EXPECT_FALSE(Download());
    EXPECT_TRUE(update.FlexibleUpdateIsReadyToInstall());
    EXPECT_FALSE(queue.IsActionOfTypeQueued(EStartupActionType::InstallFlexibleUpdate));

    data.TutorialState = ETutorialState::Done;
    // The trigger was initialised once, before the first download, so this also shows that it
    // keeps listening after passing one over.
    EXPECT_FALSE(Download());
    EXPECT_TRUE(queue.IsActionOfTypeQueued(EStartupActionType::InstallFlexibleUpdate));
}

TEST_F(UpdateOffer, ATriggerMadeAfterTheDownloadOffersNothing) {
    data.TutorialState = ETutorialState::Done;
    EXPECT_FALSE(Download());
    trigger.Initialize();
    // The event is raised by hand once the trigger exists, so the empty queue is not merely due to
    // the event having come too early.
    update.OnFlexibleUpdateReadyToInstall.Invoke();
    EXPECT_FALSE(queue.IsActionOfTypeQueued(EStartupActionType::InstallFlexibleUpdate));
}

TEST_F(UpdateOffer, EachWayTheStoreCanFailEndsWithoutAnUpdateAndSaysWhy) {
    using Check = StoreAnswers::UpdateCheck;
    struct SCase {
        bool immediate;
        Check check;
        bool available;
        bool downloads;
        std::string error;
    };
    // Each row breaks one step and leaves the later ones able to succeed: a failed check keeps
    // available and downloads true, so the result can come from the check alone.
    for (const auto& [immediate, check, available, downloads, error] : std::vector<SCase>{
             {true, Check::Failed, true, true, "App update failed false"},
             {false, Check::Failed, true, true, "App update failed false"},
             {true, Check::AnsweredWithoutInformation, true, true, "App update failed appUpdateInfoResult is null"},
             {true, Check::Answered, false, true, "App update failed UpdateNotAvailable"},
             {false, Check::Answered, true, false, "App update failed - status Failed"}}) {
        // A new capture for each row, since the expectation below allows exactly one error.
        const ::Testing::LogCapture log;
        Services::Current().store.updateCheck = check;
        Services::Current().store.updateAvailable = available;
        Services::Current().store.updateDownloads = downloads;
        // Starts empty, and an empty optional does not equal false, so a callback that never runs
        // fails the comparison too.
        std::optional<bool> result;
        const Callback<bool> done = Unowned([&result](bool installed) { result = installed; });
        if (immediate)
            update.ForceDownloadNewVersion(done, nullptr, nullptr);
        else
            update.StartFlexibleUpdate(done, nullptr, nullptr);
        RunFrames(3);
        EXPECT_EQ(result, false) << error;
        EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr(error)));
        // The same update object serves all rows, so no failure may leave a ready state behind for
        // the next.
        EXPECT_FALSE(update.FlexibleUpdateIsReadyToInstall()) << error;
    }
}

TEST_F(StoreOffers, TheReviewPromptSucceedsOnlyWhenEveryStepOfTheStoreRan) {
    using Flow = StoreAnswers::ReviewFlow;
    for (const auto& [flow, error] : std::vector<std::pair<Flow, std::string>>{
             {Flow::Runs, ""},
             {Flow::RequestFails, "InternalError"},
             {Flow::TicketFails, "requestFlowOperation.GetResult() : The store"},
             {Flow::LaunchFails, "reviewManager.LaunchReviewFlow : InternalError"}}) {
        const ::Testing::LogCapture log;
        Services::Current().store.reviewFlow = flow;
        // The outer optional tells whether the callback ran, the inner one is the dialog's own
        // answer. An inner value that is empty matches neither true nor false and fails the row.
        std::optional<std::optional<bool>> result;
        Make<CNativeRateUsDialog>().TryShow(Unowned([&result](std::optional<bool> ran) { result = ran; }));
        RunFrames(3);
        ASSERT_TRUE(result.has_value()) << error;
        // A row with an error text expects false and exactly one logged error that starts with it;
        // a row without one expects true and a clean log.
        EXPECT_EQ(*result, error.empty()) << error;
        if (error.empty())
            EXPECT_THAT(log.Errors(), testing::IsEmpty());
        else
            EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::StartsWith(error)));
    }
}

TEST_F(StoreOffers, TheNewVersionIsAvailableHalfAnHourAfterTheServerHasStarted) {
    // The limit is inclusive: with a start at 1000, 2799 is one second short of the 1800 and 2800
    // is already enough.
    EXPECT_FALSE(CNewUpdateMenu::IsServerAvailable(1000, 1000 + 1799));
    EXPECT_TRUE(CNewUpdateMenu::IsServerAvailable(1000, 1000 + 1800));
}

TEST_F(StoreOffers, TheTrackingPromptIsAskedOnlyOnAnIosDeviceAtItsPlacementAndWhileUndecided) {
    // Left at its defaults, which name the Default placement: below, that one reports a status and
    // BeforeFirstAd does not.
    const CRemoteConfigQuenta remoteConfig;
    int completed = 0;
    // One counter for all four runs, so it must grow by one each time: the caller goes on whether
    // or not the player was asked.
    const Action count = Unowned([&completed] { ++completed; });
    // Elsewhere the completion runs at once, and nothing is asked or reported.
    CAttCommand(remoteConfig).Run(count, CAttCommand::EAttTestPlacement::Default);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(CAnalytics::LastAttStatus(), "");

    Services::Current().device.platform = DevicePlatform::Ios;
    // Another placement than the remote one asks nothing.
    CAttCommand(remoteConfig).Run(count, CAttCommand::EAttTestPlacement::BeforeFirstAd);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(CAnalytics::LastAttStatus(), "");
    CAttCommand(remoteConfig).Run(count, CAttCommand::EAttTestPlacement::Default);
    EXPECT_EQ(completed, 3);
    EXPECT_EQ(CAnalytics::LastAttStatus(), "NOT_DETERMINED");
    // An answer that is decided already asks nothing more, so nothing new is reported.
    Services::Current().store.trackingAuthorised = true;
    CAttCommand(remoteConfig).Run(count, CAttCommand::EAttTestPlacement::Default);
    EXPECT_EQ(completed, 4);
    EXPECT_EQ(CAnalytics::LastAttStatus(), "NOT_DETERMINED");
}

}  // namespace
}  // namespace Brinmoor
