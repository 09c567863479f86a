#include "server/player/CPlayerStates.h"
#include "tests/server/CStoredPlayer.h"

#include <gtest/gtest.h>

namespace LocalServer {
namespace {

constexpr int64_t now = 1'700'000'000;

/// A contract trip that ended while the game was closed is over in the snapshot of the next connect, and stays so;
/// a trip still under way and a material trip that waits to be collected are left as they are.
TEST(ContractTripsOnConnect, AreSettledByTheConnectsClock) {
    Testing::CStoredPlayer player(now - 600, [](CTransportUserInfoDto& state) {
        const auto trip = [](EDispatcher id, EDispatcherStatus status, int64_t end) {
            return CDispatcherItemDto{.Id = id,
                                      .Status = status,
                                      .Vehicle = EVehicleId::PereMarquette1225,
                                      .TransportedMaterialAmount = 3,
                                      .ContractId = status == EDispatcherStatus::GoForContract
                                                        ? std::optional<std::string>("contract")
                                                        : std::nullopt,
                                      .StartTime = now - 600,
                                      .CompletionTime = end};
        };
        state.Dispatchers = std::vector{trip(EDispatcher::Peter, EDispatcherStatus::GoForContract, now - 1),
                                        trip(EDispatcher::John, EDispatcherStatus::GoForContract, now + 60),
                                        trip(EDispatcher::Luna, EDispatcherStatus::GoForMaterial, now - 1)};
    });
    player.now = now;
    CRequestContext context = player.Context();
    const auto answered = PlayerStateOnConnect(context, player.player, {.DeviceId = "phone"});
    ASSERT_NE(answered, nullptr);
    for (const auto& state : {answered, player.State()}) {
        const auto& dispatchers = *state->Dispatchers;
        ASSERT_EQ(dispatchers.size(), 3u);
        EXPECT_EQ(dispatchers[0].Status, EDispatcherStatus::Free);
        EXPECT_EQ(dispatchers[0].ContractId, std::nullopt);
        EXPECT_EQ(dispatchers[1].Status, EDispatcherStatus::GoForContract);
        EXPECT_EQ(dispatchers[2].Status, EDispatcherStatus::GoForMaterial);
    }
}

}  // namespace
}  // namespace LocalServer
