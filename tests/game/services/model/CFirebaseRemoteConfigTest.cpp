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
    FetchStatus FetchRemoteConfig() override {
        if (throws)
            throw std::runtime_error("socket closed");
        return FetchStatus::Failure;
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
    remote.AddKey({EKey::Price, "price", "15"});
    {
        ::Testing::LogCapture log;
        EXPECT_EQ(remote.Fetch(), EFetchStatus::Failure);
        EXPECT_EQ(remote.LastFetchStatusDone, EFetchStatus::Failure);
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_THAT(log.Errors()[0], testing::StartsWith("Custom handled exception - throttled - socket closed | "));
    }
    backEnd->throws = false;
    ::Testing::LogCapture log;
    remote.TryFetch();
    EXPECT_EQ(remote.GetValue(EKey::Price)->IntValue, 15) << "the default holds";
    EXPECT_THAT(log.Infos(), testing::Contains("Firebase remote config fail: throttled"));
    Platform::Services::ResetToDesktop();
}

}  // namespace
}  // namespace Brinmoor
