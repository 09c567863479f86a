#include "server/CServer.h"
#include "serverdata/protocol/messages/Account.h"
#include "serverdata/protocol/messages/Profile.h"
#include "tools/bench/Measure.h"
#include "tools/bench/ScratchFolder.h"

namespace Tools {
namespace {

using namespace ServerData;

/// One request of a player at level 350, as the server answers it from the wire's point on: the token is checked, the
/// whole stored player is read, changed and written back, and the transaction is committed.
void RequestOfALevel350Player(benchmark::State& state) {
    ScratchFolder folder;
    LocalServer::CServer server({.dataDir = folder.path, .develop = true});
    const std::shared_ptr<CAnyHit> answer = server.Answer(*MakeHit(
        CHitConnectRequest{.ConnectionData = {.DeviceId = "bench", .ManualPlayerPreset = std::string("level350")}}));
    const auto* connected = answer->As<CHitConnectResponse>();
    if (!connected || connected->Error != EErrorState::Ok) {
        state.SkipWithError("the level350 player did not connect");
        return;
    }
    const std::string token = connected->CommunicationToken;
    int value = 0;
    Measure(state, [&] {
        CHitSetCustomPlayerDataRequest request{.Id = ECustomPlayerData::ComingSoonSeenLevel,
                                               .Data = {.IntValue = ++value}};
        request.CommunicationToken = token;
        const auto answer = server.Answer(*MakeHit(std::move(request)));
        if (answer->As<CHitResponseBase>()->Error != EErrorState::Ok)
            state.SkipWithError("the request was refused");
        benchmark::DoNotOptimize(answer);
    });
}
BENCHMARK(RequestOfALevel350Player)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tools
