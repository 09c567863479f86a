/*
 * Clicks one advert button and checks what comes out at both ends: rewards and uses on the
 * player's side, time scale and sound on the game's side. The fixture wires player data, ads
 * manager, facade and button, and each fixture test installs a provider before it clicks. A click
 * travels from the button through the facade and manager to the provider, and the outcome comes
 * back into the counters and recorders that the tests read. Frames advance a manual clock, while
 * cooldowns and end times are measured in server time, which the tests move by writing EpochTime.
 */
#include "game/ui/ads/CAdButton.h"

#include "game/core/model/CPlayerDataAds.h"
#include "game/core/model/IPlayerDataPeers.h"
#include "game/services/model/CAdsManagerBQ.h"
#include "game/services/model/CIronSourceAdsBehaviour.h"
#include "game/ui/ads/CAdsManagerFacade.h"
#include "platform/base/DataFolder.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/game/CPlayerDataFixture.h"
#include "tests/support/scene/InlineAssets.h"

namespace Brinmoor {
namespace {

using namespace std::chrono_literals;
using ServerData::EAdType;
using testing::ElementsAre;
using testing::IsEmpty;

/// The root object's side of the ads manager: no consent prompt is due; tooltips and the sound are recorded.
struct CRecordingAdsPeers final : IAdsManagerPeers {
    // Completes inside the call, so an advert can start within OnClick and the tests may look for
    // it without running a frame.
    void RunBeforeFirstAd(Platform::Action onComplete) override { onComplete(); }
    void ShowLocalizedTooltip(std::string_view key) override { tooltips.emplace_back(key); }
    // Keeps just the latest state, so it is read after the advert's end, when it has to be false
    // again.
    void MuteAllAudio(bool state) override { muted = state; }

    std::vector<std::string> tooltips;
    bool muted = false;
};

struct CRecordingChallenges final : IChallengesProgress {
    void AddChallengeProgress(ServerData::EChallengeId challenge, int points) override {
        // Points for other challenges are dropped, so `watched` speaks for adverts alone.
        if (challenge == ServerData::EChallengeId::WatchAd)
            watched += points;
    }
    int watched = 0;
};

/// Ends each advert without ever saying that it closed, as a broken service may.
struct CSilentCloseProvider final : IAdProvider {
    // Show calls these handlers without checking them, so Init has to come first.
    void Init(SAdProviderCallbacks handlers, const std::optional<std::string>&) override { callbacks = handlers; }
    bool IsAdReady(EAdUnit) override { return true; }
    void Show(EAdUnit) override {
        // Both reports are made before Show returns, so the advert has begun and ended within the
        // click that asked for it.
        callbacks.onAdOpened();
        callbacks.onAdFinished({EAdPlayResult::Success, std::nullopt});
    }
    void OnApplicationPause(bool) override {}
    void Dispose() override {}
    SAdProviderCallbacks callbacks;
};

/// The whole advert path of the desktop: the test advert card's service, the game's provider over it, the game's
/// ads manager, the facade and one button on the lucky wheel's placement (six a day, one second apart).
class AdButton : public Testing::PlayerDataTest {
protected:
    // The order matters: the ads data gets its server time and the facade its manager before the
    // button is given both. No provider is set here, so a test calls UseTestAdverts or UseProvider
    // before its first click.
    AdButton() {
        Platform::Services::ResetToDesktop();
        adsData.Construct(hits.ServerTime());
        manager.Initialize();
        facade = &Platform::Node::Create("Facade").Add<CAdsManagerFacade>();
        facade->Construct(challenges, manager);
        facade->Initialize();
        // In the prefab a dot means the root node itself and the other names mean its children.
        // The tests find Duration and Free by these names, so renaming them here breaks those
        // lookups.
        button = &Platform::Instantiate(assets
                                            .AddPrefab("AdButton", R"({
            "RectTransform": {}, "Image": {}, "Button": {},
            "CAdButton": {"button": ".", "bgImage": ".", "adIconImage": "Icon", "duration": "Duration",
                          "freeText": "Free"},
            "children": {"Icon": {"RectTransform": {}, "Image": {}}, "Duration": {"RectTransform": {}, "Text": {}},
                         "Free": {"RectTransform": {}, "Text": {}}}})")
                                            .Require<CAdButton>());
        button->Init(adsData, EAdType::LuckyWheel, ERewardedVideoSource::LuckyWheel, *facade, EAdUnit::Rewarded,
                     Platform::Unowned([this] { ++paid; }), Platform::Unowned([this] { ++failed; }), true);
    }
    // The facade is disposed while the counters still exist, because the button's callbacks write
    // to them. Time scale and services are shared by the whole process, and some tests end with an
    // advert still up, so both are reset for the next test. One test has already disposed the
    // facade, so Dispose must bear a second call.
    ~AdButton() override {
        facade->Dispose();
        Platform::Time::SetScale(1);
        Platform::Services::ResetToDesktop();
    }

    void UseProvider(std::shared_ptr<IAdProvider> provider) { manager.InitializeAdProviders("player", {provider}); }
    void UseTestAdverts() { UseProvider(std::make_shared<CIronSourceAdsBehaviourBQ>("a", "b")); }

    /// One frame of the game, with the root object's step of the ads manager.
    void Frame(Platform::Duration length = 16'667us) {
        // The clock moves first, so that the steps below work with the new time. The advert
        // service runs before the manager, and the stage last, so an advert's end can pass through
        // them within one frame.
        clock.Advance(length);
        Platform::Services::Current().adverts->Update();
        manager.Update();
        stage.RunFrame();
    }
    void Seconds(float seconds) {
        // Runs whole frames, so 3.2 seconds come to about 192 frames of 16.667 ms; the sum is a
        // float, so do not count on an exact number of frames.
        for (float passed = 0; passed < seconds; passed += 1 / 60.0f)
            Frame();
    }
    // Gives the live record, not a copy: tests change it in place to set up a cooldown or use up
    // the adverts.
    CRemainingAds& Record() { return *adsData.Get(EAdType::LuckyWheel); }
    int64_t Now() { return hits.ServerTime().GetTime(); }
    // Asks the desktop's advert service, so it knows of the test adverts but not of those from
    // CSilentCloseProvider, which never touches that service.
    bool Showing() const { return Platform::Services::Current().adverts->Showing().has_value(); }
    bool CountdownShown() const { return button->Owner().Find("Duration")->IsActiveSelf(); }

    ::Testing::TemporaryFolder folder;
    // Built from the path of `folder`, so it must stay declared after it; likewise `manager` must
    // follow `adsPeers`.
    Platform::DataFolder dataFolder{folder.Path()};
    Platform::ManualClock clock;
    Platform::Stage stage;
    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    CRecordingAdsPeers adsPeers;
    CRecordingChallenges challenges;
    CAdsManagerBQ manager{adsPeers};
    CPlayerDataAdsManager adsData{playerData.Ads()};
    CAdsManagerFacade* facade = nullptr;
    CAdButton* button = nullptr;
    int paid = 0;
    int failed = 0;
};

// The second click falls while the first advert runs and must leave no trace: one payment, no
// failure and one use spent, not two.
TEST_F(AdButton, ATestAdvertWatchedToItsEndPaysOnceAndGivesTimeAndSoundBack) {
    UseTestAdverts();
    const int usesBefore = Record().RemainingUses.LocalValue;
    button->OnClick();
    EXPECT_TRUE(Showing());
    button->OnClick();  // a second tap while the advert runs
    Seconds(3.2f);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(Record().RemainingUses.LocalValue, usesBefore - 1);
    // A paid advert also starts the cooldown, which is why a later test moves server time on
    // before it clicks again.
    EXPECT_GT(Record().NextUseTime.LocalValue, 0);
    EXPECT_EQ(challenges.watched, 1);
    EXPECT_EQ(Platform::Time::Scale(), 1);
    EXPECT_FALSE(adsPeers.muted);
    EXPECT_THAT(adsPeers.tooltips, IsEmpty());
    EXPECT_FALSE(button->ActionInProgress());
}

// An early close takes the failure path: the failure callback and a tooltip, but no use spent and
// no challenge progress. The last click plays without any shift of server time, so no cooldown
// stands in its way.
TEST_F(AdButton, ATestAdvertClosedEarlyPaysNothingAndGivesTimeAndSoundBack) {
    UseTestAdverts();
    const int usesBefore = Record().RemainingUses.LocalValue;
    button->OnClick();
    Seconds(1);
    Platform::Services::Current().adverts->CloseEarly();
    Seconds(0.5f);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Record().RemainingUses.LocalValue, usesBefore);
    EXPECT_EQ(challenges.watched, 0);
    EXPECT_THAT(adsPeers.tooltips, ElementsAre("Ads.Closed"));
    EXPECT_EQ(Platform::Time::Scale(), 1);
    EXPECT_FALSE(adsPeers.muted);
    button->OnClick();  // the button is free again
    EXPECT_TRUE(Showing());
}

/// A restart disposes the facade while the advert is still up: its end calls nothing of the run that asked for it,
/// whose player data is gone, and still gives time and sound back.
TEST_F(AdButton, AnAdvertThatOutlastsTheRunThatAskedForItCallsNothingBackAndStillGivesTimeBack) {
    UseTestAdverts();
    button->OnClick();
    Seconds(1);
    EXPECT_FLOAT_EQ(facade->LastAdFinishTime(), Platform::Time::RealNow())
        << "an advert under way reads as just finished, though no overlay is drawn";
    facade->Dispose();
    Seconds(2.5f);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(Platform::Time::Scale(), 1);
    EXPECT_FALSE(adsPeers.muted);
    // Once the advert is over the value stops following the clock and falls behind it. It is read
    // after Dispose, so the facade has to stay readable then.
    EXPECT_LT(facade->LastAdFinishTime(), Platform::Time::RealNow());
}

// The advert is already over when OnClick returns, so the single frame is all that the manager
// gets to restore time and sound without a close report.
TEST_F(AdButton, AnAdvertThatEndsWithoutClosingStillGivesTimeAndSoundBack) {
    UseProvider(std::make_shared<CSilentCloseProvider>());
    button->OnClick();
    Frame();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Platform::Time::Scale(), 1);
    EXPECT_FALSE(adsPeers.muted);
}

TEST_F(AdButton, TheCooldownShowsAndGreysTheButtonUntilItPasses) {
    UseTestAdverts();
    Record().NextUseTime.UpdateValue(Now() + 2, EPlayerDataType::Local);
    Frame();
    EXPECT_TRUE(button->IsGrey());
    EXPECT_TRUE(CountdownShown());
    button->OnClick();  // not usable: nothing is played
    EXPECT_FALSE(Showing());
    // A click during the cooldown is not silently dropped: it calls the failure callback once.
    EXPECT_EQ(failed, 1);
    // With a start at 100, the cooldown ends at 102 and the time is now 103, so the next frame
    // must free the button.
    hits.ServerTime().EpochTime = Now() + 3;
    Frame();
    EXPECT_FALSE(button->IsGrey());
    EXPECT_FALSE(CountdownShown());

    Record().RemainingUses.UpdateValue(0, EPlayerDataType::Local);  // none left, and no cooldown to show
    Frame();
    EXPECT_TRUE(button->IsGrey());
    EXPECT_FALSE(CountdownShown());
}

TEST_F(AdButton, ClicksCloseToTheOwnersEndTimeAreRefused) {
    UseTestAdverts();
    struct SCase {
        int64_t secondsToEnd;
        bool refused;
    };
    // The limit is 60 seconds and belongs to the refused side: 45 and 60 seconds before the end
    // are refused, 61 is not.
    for (const SCase& c : {SCase{45, true}, SCase{60, true}, SCase{61, false}}) {
        button->SetCompletionTimeToBlockClickBeforeTimeEnds(Now() + c.secondsToEnd);
        Frame();
        EXPECT_EQ(button->IsDeactivated(), c.refused) << c.secondsToEnd;
        EXPECT_EQ(button->IsGrey(), c.refused) << c.secondsToEnd;
    }
    button->SetCompletionTimeToBlockClickBeforeTimeEnds(Now() + 30);
    Frame();
    button->OnClick();
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(button->ActionInProgress());
    // The end is now one second in the past. A negative remainder is also below 60, yet it must
    // not block the button.
    hits.ServerTime().EpochTime = Now() + 31;
    Frame();
    EXPECT_FALSE(button->IsDeactivated());
}

// The free use pays within the click and is spent by it, so the label goes at once, without a
// frame, and the next click needs an advert.
TEST_F(AdButton, AFreeNextUsePaysWithoutAnAdvertOrAUse) {
    UseTestAdverts();
    const int usesBefore = Record().RemainingUses.LocalValue;
    button->SetNextAdFree(true);
    EXPECT_TRUE(button->Owner().Find("Free")->IsActiveSelf());
    button->OnClick();
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(Record().RemainingUses.LocalValue, usesBefore);
    EXPECT_FALSE(button->Owner().Find("Free")->IsActiveSelf());
    button->OnClick();  // the next one plays an advert again
    EXPECT_TRUE(Showing());
}

TEST_F(AdButton, ADelayedActionRunsAtOnceAndTheAdvertFollowsOnce) {
    UseTestAdverts();
    int actions = 0;
    // The action holds a reference to the local `actions`, so it must not run after this test has
    // returned.
    button->SetActionWithDelayBeforeClick(Platform::Unowned([&] { ++actions; }), 0.5f);
    button->OnClick();
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(Showing());
    // The checks at about 0.4 and 0.6 seconds enclose the delay of 0.5, so the advert may start
    // neither with the click nor much after the delay.
    Seconds(0.4f);
    EXPECT_FALSE(Showing());
    Seconds(0.2f);
    EXPECT_TRUE(Showing());
    Seconds(3.2f);
    hits.ServerTime().EpochTime = Now() + 2;  // past the placement's one second between adverts
    button->OnClick();                        // no delayed action any more
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(Showing());
}

// A refusal by the gate must also leave no action in progress, or the button would stay busy with
// an advert that never started.
TEST_F(AdButton, AGateThatSaysNoPlaysNothing) {
    UseTestAdverts();
    button->SetOnClickCallback([] { return false; });
    button->OnClick();
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(button->ActionInProgress());
}

// The function is static, so no fixture is needed. The names on the two sides are not always the
// same: the vehicle repair type maps to a source with City in its name, so a match by name would
// not do.
TEST(AdsManagerFacade, OnlyTheSpecialItemsLabelTheirAdverts) {
    EXPECT_EQ(CAdsManagerFacade::GetRewardedVideoSourceFromAdType(EAdType::BuySpecialItemVehicleRepair),
              ERewardedVideoSource::BuySpecialItemCityVehicleRepair);
    EXPECT_EQ(CAdsManagerFacade::GetRewardedVideoSourceFromAdType(EAdType::BuySpecialItemCityExpansions),
              ERewardedVideoSource::BuySpecialItemCityExpansions);
    EXPECT_EQ(CAdsManagerFacade::GetRewardedVideoSourceFromAdType(EAdType::CityHallClaim), ERewardedVideoSource::None);
}

}  // namespace
}  // namespace Brinmoor
