#include "app/local/LocalServer.h"
#include "game/core/model/CServerHits.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CGameLaunch.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/dispatch/model/IDispatchPeers.h"
#include "game/traffic/scene/CTrafficManager.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleManager.h"
#include "platform/assets/Assets.h"
#include "platform/base/Clock.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Enum.h"
#include "platform/input/Screen.h"
#include "platform/render/GlContext.h"
#include "platform/scene/BackgroundWork.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/ui/EventSystem.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticWorldBuildings.h"
#include "tools/bench/Measure.h"
#include "tools/bench/ScratchFolder.h"

namespace Tools {
namespace {

using namespace Platform;
using namespace ServerData;

/// The whole game of a player at level 350 against this machine's server, with no window, in frames of virtual time
/// as the driver plays it, on the world map where it opens.
class PlayedGame {
public:
    PlayedGame() {
        data = std::make_unique<DataFolder>(folder.path);
        stage = std::make_unique<Stage>();
        stage->Get<BackgroundWork>().awaited = true;
        gl = std::make_unique<GlContext>();
        Screen::Current().SetSize({1280, 720});
        Assets::Install();
        EventSystem::Current();
        server = std::make_unique<LocalServer::CServerThread>(folder.path, true);
        Brinmoor::LaunchGame({.serverIp = "127.0.0.1", .serverPort = server->Port(), .preset = "level350"});
        for (int frame = 0; !Brinmoor::IsGameReady() && frame < 60 * 120; ++frame)
            RunFrame();
    }
    ~PlayedGame() {
        if (stage)
            stage->Quit();
        stage.reset();
        server.reset();
        gl.reset();
    }
    PlayedGame(const PlayedGame&) = delete;
    PlayedGame& operator=(const PlayedGame&) = delete;

    void RunFrame() {
        Brinmoor::AwaitServerExchange();
        clock.Advance(Duration(16'667));
        stage->RunFrame();
    }
    void RunSeconds(int seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame)
            RunFrame();
    }
    /// Until the requests made so far have their answers.
    void Settle() {
        Brinmoor::CServerHits& hits = Brinmoor::CBaseGame::Instance()->ServerHits();
        for (int frame = 0; (hits.HitsInQueue() > 0 || hits.ProcessingHits() > 0) && frame < 60 * 30; ++frame)
            RunFrame();
    }
    Brinmoor::CTrafficManager* Traffic() const {
        const std::vector<Brinmoor::CTrafficManager*> found =
            stage->Get<Scenes>().FindAll<Brinmoor::CTrafficManager>(Search::IncludeInactive);
        return found.empty() ? nullptr : found.front();
    }

private:
    ScratchFolder folder;
    ManualClock clock{UtcTime(std::chrono::seconds(1'748'822'400))};
    std::unique_ptr<DataFolder> data;
    std::unique_ptr<Stage> stage;
    std::unique_ptr<GlContext> gl;
    std::unique_ptr<LocalServer::CServerThread> server;
};

/// Sends every free dispatcher out for a material of the shown continent, each with one of the player's vehicles of
/// that continent whose transport the material's building takes. Returns how many the client let go.
int SendEveryDispatcher(Brinmoor::CTrafficManager& traffic) {
    const ERegion first = traffic.ActiveWorld == Brinmoor::ETrafficWorld::Continent2   ? ERegion::Region4
                          : traffic.ActiveWorld == Brinmoor::ETrafficWorld::Continent3 ? ERegion::Region7
                                                                                       : ERegion::Region1;
    int sent = 0;
    for (const ETransportType transport :
         {ETransportType::Road, ETransportType::Rail, ETransportType::Sea, ETransportType::Air})
        for (const EVehicleId vehicle : traffic.GetTrafficVehicles(transport)) {
            // The traffic's list holds every vehicle of the open regions; only the player's free ones can go.
            const Brinmoor::IDispatchVehicles& owned = traffic.Dispatchers().Vehicles();
            const ERegion region = owned.VehicleRegion(vehicle);
            if (!owned.IsVehicleFree(vehicle) || owned.IsVehicleBroken(vehicle) || int(region) < int(first) ||
                int(region) > int(first) + 2)
                continue;
            for (const EMaterialId material : EnumValues<EMaterialId>()) {
                const CConfigStaticWorldBuildingItem* building =
                    CConfigStatic::WorldBuildings().GetBuildingByMaterial(material);
                if (!building || (int(building->AcceptedTransport) & int(transport)) == 0 ||
                    int(building->Region) < int(first) || int(building->Region) > int(first) + 2)
                    continue;
                const Brinmoor::EDispatcherErrorState result =
                    traffic.Dispatchers().DispatchVehicleForMaterial(vehicle, material);
                if (result == Brinmoor::EDispatcherErrorState::EverythingOk) {
                    ++sent;
                    break;
                }
                if (result == Brinmoor::EDispatcherErrorState::NotEnoughDispatchers)
                    return sent;
            }
        }
    return sent;
}

/// One frame's traffic on the world map with every dispatcher of a level-350 player out: every vehicle type's
/// vehicles, ambient and on trips, their effects, and the signals. The game runs ten seconds first so that the trips
/// are under way; between runs of the step nothing else moves, so each run repeats the same frame's work.
void TrafficFrameWithEveryDispatcherOut(benchmark::State& state) {
    PlayedGame game;
    Brinmoor::CTrafficManager* traffic = game.Traffic();
    if (!Brinmoor::IsGameReady() || !traffic || !traffic->IsActive) {
        state.SkipWithError("the game did not open on a world with traffic");
        return;
    }
    SendEveryDispatcher(*traffic);
    game.Settle();
    // What the server took: a refused trip frees its dispatcher again.
    const size_t trips = traffic->Dispatchers().GetBusyDispatchers().size();
    game.RunSeconds(10);
    size_t active = 0;
    for (const Brinmoor::CTrafficVehicleManager* manager : traffic->VehicleManagers())
        active += manager->GetActiveVehicles().size();
    Measure(state, [&] {
        traffic->UpdateTraffic();
        traffic->Signals().UpdateFrame();
    });
    state.counters["trips"] = double(trips);
    state.counters["vehicles"] = double(active);
}
BENCHMARK(TrafficFrameWithEveryDispatcherOut)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tools
