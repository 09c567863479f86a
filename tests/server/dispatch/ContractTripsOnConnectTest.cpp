#include "server/player/CPlayerStates.h"
#include "tests/server/CStoredPlayer.h"

#include <gtest/gtest.h>

namespace LocalServer {
namespace {

constexpr int64_t now = 1'700'000'000;

/// A contract trip that ended while the game was closed is over in the snapshot of the next connect, and stays so,
/// and so is a trip to a contract that the player has collected since, though a clock set back since then says that
/// it is still under way; a trip to a held contract still under way and a material trip that waits to be collected
/// are left as they are.
TEST(ContractTripsOnConnect, AreSettledByTheConnectsClockOrByTheirContractsEnd) {
    Testing::CStoredPlayer player(now - 600, [](CTransportUserInfoDto& state) {
        ASSERT_FALSE(state.Contracts->Contracts.empty());
        const std::string held = state.Contracts->Contracts.front().Id;
        const auto trip = [](EDispatcher id, EDispatcherStatus status, int64_t end,
                             std::optional<std::string> contract) {
            return CDispatcherItemDto{.Id = id,
                                      .Status = status,
                                      .Vehicle = EVehicleId::PereMarquette1225,
                                      .TransportedMaterialAmount = 3,
                                      .ContractId = std::move(contract),
                                      .StartTime = now - 600,
                                      .CompletionTime = end};
        };
        state.Dispatchers = std::vector{trip(EDispatcher::Peter, EDispatcherStatus::GoForContract, now - 1, held),
                                        trip(EDispatcher::John, EDispatcherStatus::GoForContract, now + 60, held),
                                        trip(EDispatcher::Luna, EDispatcherStatus::GoForMaterial, now - 1, {}),
                                        trip(EDispatcher::Lucy, EDispatcherStatus::GoForContract, now + 60, "gone")};
    });
    player.now = now;
    CRequestContext context = player.Context();
    const auto answered = PlayerStateOnConnect(context, player.player, {.DeviceId = "phone"});
    ASSERT_NE(answered, nullptr);
    for (const auto& state : {answered, player.State()}) {
        const auto& dispatchers = *state->Dispatchers;
        ASSERT_EQ(dispatchers.size(), 4u);
        EXPECT_EQ(dispatchers[0].Status, EDispatcherStatus::Free);
        EXPECT_EQ(dispatchers[0].ContractId, std::nullopt);
        EXPECT_EQ(dispatchers[1].Status, EDispatcherStatus::GoForContract);
        EXPECT_EQ(dispatchers[2].Status, EDispatcherStatus::GoForMaterial);
        EXPECT_EQ(dispatchers[3].Status, EDispatcherStatus::Free);
        EXPECT_EQ(dispatchers[3].ContractId, std::nullopt);
    }
}

}  // namespace
}  // namespace LocalServer
