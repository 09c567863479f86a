/// The remote configuration's values that a device reports at its connect, where a price hangs on them: a device
/// that reports a cheaper one pays what any other does.
#include "serverdata/config/game/CConfigStaticDispatchers.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/protocol/messages/Account.h"
#include "serverdata/protocol/messages/Dispatch.h"
#include "tests/server/CConnectedPlayer.h"

#include <gtest/gtest.h>

namespace LocalServer {
namespace {

/// The hard currency that a dispatcher's speed-up with an hour left costs, after a connect that reports `reported`.
int HourSpeedUpAfterReporting(std::optional<std::string> reported) {
    CConnectionDataDto device{.DeviceId = "phone"};
    if (reported)
        device.RemoteConfig = CRemoteConfigDto{.Records = {{ERemoteConfigKey::DispatcherSpeedUpPrice, *reported}}};
    CConnectedPlayer player(device);
    const int64_t now = CServerData::UnixTimestamp();
    constexpr int gold = 1000;
    player.Edit([&](CTransportUserInfoDto& state) {
        state.Currencies = {{ECurrency::HardCurrency, gold}};
        CDispatcherItemDto& peter = state.Dispatchers->front();
        peter.Status = EDispatcherStatus::GoForMaterial;
        peter.Material = EMaterialId::Coal;
        peter.Vehicle = state.Vehicles->Vehicles.front().Id;
        peter.TransportedMaterialAmount = 1;
        peter.StartTime = now - 60;
        peter.CompletionTime = now + 3600;
    });
    CHitDispatcherSpeedupRequest request;
    request.SpeedupRecords = {{player.Stored()->Dispatchers->front().Id, now}};
    EXPECT_EQ(player.Send(request).Error, EErrorState::Ok);
    const auto stored = player.Stored();
    const auto& currencies = *stored->Currencies;
    const auto left = std::ranges::find(currencies, ECurrency::HardCurrency, &SCurrency::Id);
    return gold - (left != currencies.end() ? left->Value : 0);
}

TEST(ReportedRemoteValues, ASpeedUpCostsNoLessThanTheGamesOwnPrice) {
    constexpr int own = CConfigStaticDispatchers::DefaultSpeedUpHourPrice;
    const std::pair<std::optional<std::string>, int> cases[] = {
        {std::nullopt, own}, {"30", 30}, {"15", own}, {"1", own}, {"0", own}, {"-40", own}, {"cheap", own},
    };
    for (const auto& [reported, price] : cases)
        EXPECT_EQ(HourSpeedUpAfterReporting(reported), price) << reported.value_or("none");
}

}  // namespace
}  // namespace LocalServer
