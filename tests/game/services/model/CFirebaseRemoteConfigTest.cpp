/*
 * The tests run CFirebaseRemoteConfigBase against hand-written back ends that throw, fail or
 * answer on command. Each registers one key with the default "15", starts a fetch, lets the back
 * end answer and reads the value back: 15 means that the default still holds, 20 that fetched
 * values were activated. A manual clock moves the one-second wait without real time passing. The
 * back end is installed in the process-wide Platform::Services, so it has to be in place before
 * the fetch and removed again after the test.
 */
#include "game/services/model/CFirebaseRemoteConfigBase.h"
#include "platform/base/DataFolder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace Brinmoor {
namespace {

enum class EKey { Price };

/// A back end whose remote configuration cannot be fetched: it throws, or reports a failure.
struct BrokenBackEnd final : Platform::ProviderBackEnd {
    std::optional<std::string> ReadDatabase(const std::vector<std::string>&) const override { return std::nullopt; }
    void WriteDatabase(const std::vector<std::string>&, const Platform::Value&) override {}
    void SetRemoteDefaults(std::vector<std::pair<std::string, std::string>>) override {}
    void FetchRemoteConfig(Platform::Duration, std::function<void(FetchStatus)> done) override {
        // The throw comes before done is called, so the caller has to make the failure answer
        // itself. In the other mode done runs inside this call, before FetchRemoteConfig returns.
        if (throws)
            throw std::runtime_error("socket closed");
        done(FetchStatus::Failure);
    }
    bool ActivateRemoteConfig() override { return false; }
    std::vector<std::string> RemoteKeys() const override { return {}; }
    std::string RemoteValue(std::string_view) const override { return {}; }
    Platform::UtcTime RemoteFetchTime() const override { return {}; }
    std::string RemoteFailureReason() const override { return "throttled"; }
    std::optional<std::string> Country() const override { return std::nullopt; }

    bool throws = true;
};

TEST(RemoteConfigFetch, AServiceThatThrowsOrFailsEndsTheFetchAsAFailureAndSaysWhy) {
    ::Testing::TemporaryFolder folder;
    Platform::DataFolder dataFolder{folder.Path()};
    const auto backEnd = std::make_shared<BrokenBackEnd>();
    Platform::Services::Current().backEnd = backEnd;
    CFirebaseRemoteConfigBase<EKey> remote;
    // The default is given as text and read back through GetValue as the number 15.
    remote.AddKey({EKey::Price, "price", "15"});
    {
        ::Testing::LogCapture log;
        // Starting empty tells a callback that never ran from one that ran with some status.
        std::optional<EFetchStatus> status;
        // The lambda writes to a local by reference, which works because the answer arrives before
        // Fetch returns.
        remote.Fetch(Platform::Unowned([&status](EFetchStatus answer) { status = answer; }));
        EXPECT_EQ(status, EFetchStatus::Failure);
        EXPECT_EQ(remote.LastFetchStatusDone, EFetchStatus::Failure);
        ASSERT_EQ(log.Errors().size(), 1u);
        // The message joins the back end's RemoteFailureReason, "throttled", with the text of the
        // exception, "socket closed".
        EXPECT_THAT(log.Errors()[0], testing::StartsWith("Custom handled exception - throttled - socket closed | "));
    }
    // The first log capture ended with its block, so the next one covers this second fetch alone.
    backEnd->throws = false;
    ::Testing::LogCapture log;
    // Answered() tells that an answer came in time, not that it was a good one: here it is true
    // for a failure.
    EXPECT_TRUE(remote.TryFetch()->Answered());
    EXPECT_EQ(remote.GetValue(EKey::Price)->IntValue, 15) << "the default holds";
    EXPECT_THAT(log.Infos(), testing::Contains("Firebase remote config fail: throttled"));
    // There is no fixture to restore the shared services here; without this the broken back end
    // would stay installed for later tests in the same process.
    Platform::Services::ResetToDesktop();
}

/// A back end that answers a fetch only when told, with the price "20", and keeps the cache expiration it was asked
/// with.
struct SlowBackEnd final : Platform::ProviderBackEnd {
    std::optional<std::string> ReadDatabase(const std::vector<std::string>&) const override { return std::nullopt; }
    void WriteDatabase(const std::vector<std::string>&, const Platform::Value&) override {}
    void SetRemoteDefaults(std::vector<std::pair<std::string, std::string>>) override {}
    void FetchRemoteConfig(Platform::Duration cacheExpiration, std::function<void(FetchStatus)> done) override {
        expiration = cacheExpiration;
        pending = std::move(done);
    }
    // The exchange empties pending before the callback runs, so one fetch is answered once and a
    // callback that starts another fetch can store its own. A fetch must be pending: calling an
    // empty std::function throws std::bad_function_call.
    void Answer() { std::exchange(pending, nullptr)(FetchStatus::Success); }
    bool ActivateRemoteConfig() override { return true; }
    std::vector<std::string> RemoteKeys() const override { return {"price"}; }
    std::string RemoteValue(std::string_view) const override { return "20"; }
    Platform::UtcTime RemoteFetchTime() const override { return {}; }
    std::string RemoteFailureReason() const override { return {}; }
    std::optional<std::string> Country() const override { return std::nullopt; }

    std::function<void(FetchStatus)> pending;
    Platform::Duration expiration{};
};

// Installs a fresh SlowBackEnd for each test and restores the desktop services afterwards. The
// clock is not passed to anything; tests advance it to move the time that the wait sees.
class RemoteConfigWait : public testing::Test {
protected:
    void SetUp() override { Platform::Services::Current().backEnd = backEnd; }
    void TearDown() override { Platform::Services::ResetToDesktop(); }

    ::Testing::TemporaryFolder folder;
    Platform::DataFolder dataFolder{folder.Path()};
    Platform::ManualClock clock;
    std::shared_ptr<SlowBackEnd> backEnd = std::make_shared<SlowBackEnd>();
};

TEST_F(RemoteConfigWait, AnAnswerWithinASecondIsActivatedWithTheTwelveHourCache) {
    CFirebaseRemoteConfigBase<EKey> remote;
    remote.AddKey({EKey::Price, "price", "15"});
    const std::shared_ptr<CRemoteConfigFetchWait> wait = remote.TryFetch();
    EXPECT_EQ(backEnd->expiration, std::chrono::hours(12));
    // 999 ms is still inside the wait and the next test finds it over at 1000 ms, so the two
    // together fix the limit at exactly one second.
    clock.Advance(std::chrono::milliseconds(999));
    EXPECT_FALSE(wait->IsDone());
    backEnd->Answer();
    EXPECT_TRUE(wait->Answered());
    // The test never calls ActivateFetchedData: an answer in time leads to activation by itself,
    // which is how 15 became 20.
    EXPECT_EQ(remote.GetValue(EKey::Price)->IntValue, 20);
}

/// A fetch slower than the wait still counts as done and raises its event, but the load has gone on with the values
/// it had, and they stay until a later activation.
TEST_F(RemoteConfigWait, ALateAnswerIsRecordedButNotActivated) {
    CFirebaseRemoteConfigBase<EKey> remote;
    remote.AddKey({EKey::Price, "price", "15"});
    int completed = 0;
    // The counter shows that the event is raised exactly once, even though the wait was over
    // before the answer came.
    remote.OnFetchComplete.AddListener(Platform::Unowned([&completed] { ++completed; }));
    const std::shared_ptr<CRemoteConfigFetchWait> wait = remote.TryFetch();
    clock.Advance(std::chrono::milliseconds(1000));
    EXPECT_TRUE(wait->IsDone());
    backEnd->Answer();
    EXPECT_FALSE(wait->Answered());
    EXPECT_EQ(remote.LastFetchStatusDone, EFetchStatus::Success);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(remote.GetValue(EKey::Price)->IntValue, 15);
    remote.ActivateFetchedData();
    EXPECT_EQ(remote.GetValue(EKey::Price)->IntValue, 20);
}

TEST_F(RemoteConfigWait, AnAnswerAfterTheConfigurationIsGoneReachesNothing) {
    auto remote = std::make_unique<CFirebaseRemoteConfigBase<EKey>>();
    remote->AddKey({EKey::Price, "price", "15"});
    const std::shared_ptr<CRemoteConfigFetchWait> wait = remote->TryFetch();
    // The configuration is destroyed while the back end still holds its callback. Answering must
    // then touch nothing of the dead object, and the wait can still be read because the test holds
    // its own shared pointer to it.
    remote.reset();
    backEnd->Answer();
    EXPECT_FALSE(wait->Answered());
}

}  // namespace
}  // namespace Brinmoor
