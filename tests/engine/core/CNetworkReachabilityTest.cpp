/*
 * Checks whether the network is held to be up, and which store page belongs to a platform. The
 * reachability component runs on the stage's frames and probes a page on a loopback server, and
 * its status changes are collected in a list that the tests compare. Stage time and the real time
 * of a transfer run apart, so the probing tests have to bring them together.
 */
#include "engine/core/CNetworkReachability.h"

#include "engine/core/CPlatform.h"
#include "platform/scene/Time.h"
#include "tests/support/net/LoopbackHttpServer.h"
#include "tests/support/scene/StageTest.h"

#include <thread>

namespace OrvelEngine {
namespace {

using testing::ElementsAre;

class CNetworkReachabilityTest : public Testing::StageTest {
protected:
    CNetworkReachabilityTest() {
        // Only changes are recorded, so an empty list means that the status is still the one it
        // started with.
        reachability.OnStatusChanged.AddListener(Unowned([this](bool state) { changes.push_back(state); }));
    }

    /// Runs frames. When the page answers, a probe that starts is given the real time that its transfer takes, however
    /// busy the machine, before the clock moves on; a stalled page gets none, so that the probe's time limit is tried.
    void RunProbing(float seconds, bool pageAnswers = true) {
        // Sixty frames make a second: 25 seconds are 1500 frames, and 10.5 are 630.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            RunFrames();
            // The limit is in real time, so a probe that doesn't end can't hang the test.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (pageAnswers && reachability.IsProbing() && std::chrono::steady_clock::now() < giveUp) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                stage.RunFrame();
            }
        }
    }

    Testing::LoopbackHttpServer server;
    CNetworkReachability& reachability = Make<CNetworkReachability>();
    std::vector<bool> changes;
    ENetworkReachability platform = ENetworkReachability::ReachableViaLocalAreaNetwork;
};

TEST_F(CNetworkReachabilityTest, ConfirmedOnlineNeverChanges) {
    reachability.NetworkAuthorityUrl = server.Serve("/", {.body = "ok"});
    // Stops between the second probe and the one that would be due at 30 s.
    RunProbing(25);
    EXPECT_TRUE(reachability.Status());
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(server.RequestCount(), 2);  // after 10 s, then after 20 s
}

TEST_F(CNetworkReachabilityTest, NoNetworkDropsAtOnceAndAProbeDecidesOnReturn) {
    // The lambda reads the member on each call, so the test can change the network between frames.
    reachability.platformReachability = [this] { return platform; };
    reachability.NetworkAuthorityUrl = server.Serve("/", {.body = "ok"});
    platform = ENetworkReachability::NotReachable;
    // Five frames are far short of the 10 s before a first probe, so the drop comes from the
    // platform's answer alone.
    RunFrames(5);
    EXPECT_THAT(changes, ElementsAre(false));
    platform = ENetworkReachability::ReachableViaCarrierDataNetwork;
    // Three seconds are short of that wait too, so the return of the network has to start a probe
    // of its own.
    RunProbing(3);
    EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST_F(CNetworkReachabilityTest, AFailedProbeIsOffline) {
    reachability.NetworkAuthorityUrl = server.AddressOf("/missing");
    RunProbing(11);
    EXPECT_THAT(changes, ElementsAre(false));
}

TEST_F(CNetworkReachabilityTest, AProbeThatRunsOutOfTimeIsOffline) {
    reachability.NetworkAuthorityUrl = server.Serve("/stalled", {.body = "okay", .stallAfter = 1});
    // Half a second into the probe nothing is decided yet. Running the whole time limit after that
    // ends half a second beyond it.
    RunProbing(10.5f, false);
    EXPECT_TRUE(changes.empty());
    RunProbing(CNetworkReachability::probeTimeoutSeconds, false);
    EXPECT_THAT(changes, ElementsAre(false));
}

class CPlatformTest : public Testing::StageTest {};

TEST_F(CPlatformTest, TheStorePageFollowsThePlatform) {
    EXPECT_TRUE(CPlatform::Current().IsAndroidDevice());
    EXPECT_EQ(COrvelEngine::GetStoreURL("com.brinmoor.game", "42", ""),
              "https://play.google.com/store/apps/details?id=com.brinmoor.game");
    // The platform is replaced in place. Built with true, it counts as standalone or editor and
    // not as a mobile device, but the store page still follows iOS.
    stage.Get<CPlatform>() = CPlatform::For(EPlatform::IOs, true);
    EXPECT_FALSE(CPlatform::Current().IsMobileDevice());
    EXPECT_TRUE(CPlatform::Current().IsStandaloneOrEditor());
    EXPECT_EQ(COrvelEngine::GetStoreURL("com.brinmoor.game", "42", ""), "https://apps.apple.com/app/42");
    stage.Get<CPlatform>() = CPlatform::For(EPlatform::Standalone);
    EXPECT_EQ(COrvelEngine::GetStoreURL("com.brinmoor.game", "42", ""), "https://store.steampowered.com/app/");
    stage.Get<CPlatform>() = CPlatform::For(EPlatform::None);
    // No store belongs to this platform, and the answer is an empty optional rather than an empty
    // address.
    EXPECT_EQ(COrvelEngine::GetStoreURL("com.brinmoor.game", "42", ""), std::nullopt);
}

}  // namespace
}  // namespace OrvelEngine
