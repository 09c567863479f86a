#include "app/local/LocalServer.h"
#include "game/core/model/CServerHits.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CGameLaunch.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/dispatch/model/IDispatchPeers.h"
#include "game/traffic/scene/CTrafficManager.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleManager.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "platform/assets/Assets.h"
#include "platform/base/Clock.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Enum.h"
#include "platform/base/Log.h"
#include "platform/input/Screen.h"
#include "platform/render/GlContext.h"
#include "platform/scene/BackgroundWork.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/ui/EventSystem.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/world/CConfigStaticWorldBuildings.h"
#include "tools/bench/Measure.h"
#include "tools/bench/PlayedGame.h"
#include "tools/bench/ScratchFolder.h"

#include <mutex>
#include <string>

namespace Tools {
namespace {

using namespace Platform;
using namespace ServerData;

/// Sends every free dispatcher out for a material of the shown continent, each with one of the player's vehicles of
/// that continent whose transport the material's building takes, through the vehicles as the dispatch menu's cards
/// send them: a type that has as many vehicles out as its transport building lets go sends no more. Returns how many
/// the client let go.
int SendEveryDispatcher(Brinmoor::CTrafficManager& traffic, Brinmoor::CPlayerDataVehiclesManager& vehicles) {
    const ERegion first = traffic.ActiveWorld == Brinmoor::ETrafficWorld::Continent2   ? ERegion::Region4
                          : traffic.ActiveWorld == Brinmoor::ETrafficWorld::Continent3 ? ERegion::Region7
                                                                                       : ERegion::Region1;
    const auto onContinent = [first](ERegion region) {
        return int(region) >= int(first) && int(region) <= int(first) + 2;
    };
    int sent = 0;
    for (const ETransportType transport :
         {ETransportType::Road, ETransportType::Rail, ETransportType::Sea, ETransportType::Air})
        for (const EVehicleId vehicle : traffic.GetTrafficVehicles(transport)) {
            // The traffic's list holds every vehicle of the open regions and all of the player's, of any type; only
            // the player's free ones of this type can go.
            const Brinmoor::IDispatchVehicles& owned = traffic.Dispatchers().Vehicles();
            if (CConfigStatic::Vehicles().GetTransportType(vehicle) != transport || !owned.IsVehicleFree(vehicle) ||
                owned.IsVehicleBroken(vehicle) || !onContinent(owned.VehicleRegion(vehicle)))
                continue;
            Brinmoor::EDispatcherErrorState result = Brinmoor::EDispatcherErrorState::None;
            for (const EMaterialId material : EnumValues<EMaterialId>()) {
                const CConfigStaticWorldBuildingItem* building =
                    CConfigStatic::WorldBuildings().GetBuildingByMaterial(material);
                if (!building || (int(building->AcceptedTransport) & int(transport)) == 0 ||
                    !onContinent(building->Region))
                    continue;
                result = vehicles.SendVehicleForMaterial(vehicle, material);
                if (result == Brinmoor::EDispatcherErrorState::EverythingOk ||
                    result == Brinmoor::EDispatcherErrorState::MaxVehiclesInActionReached)
                    break;
                if (result == Brinmoor::EDispatcherErrorState::NotEnoughDispatchers)
                    return sent;
            }
            if (result == Brinmoor::EDispatcherErrorState::EverythingOk)
                ++sent;
            else if (result == Brinmoor::EDispatcherErrorState::MaxVehiclesInActionReached)
                break;
        }
    return sent;
}

/// Frames of the game on the world map with as many of a level-350 player's dispatchers out as the transport
/// buildings let go: every vehicle type's vehicles, ambient and on trips, their effects and signals, and all else
/// that a frame runs, as the player's device would. The game runs ten seconds first so that the trips are under way.
/// The game starts once: the run has a fixed number of frames, ten seconds of play, in which no trip ends.
void TrafficFrameWithEveryDispatcherOut(benchmark::State& state) {
    PlayedGame game("level350");
    Brinmoor::CTrafficManager* traffic = game.Find<Brinmoor::CTrafficManager>();
    if (!Brinmoor::IsGameReady() || !traffic || !traffic->IsActive) {
        state.SkipWithError("the game did not open on a world with traffic");
        return;
    }
    Brinmoor::CPlayerDataVehiclesManager& vehicles =
        traffic->Owner().GetScene()->Services().Resolve<Brinmoor::CPlayerDataVehiclesManager>();
    SendEveryDispatcher(*traffic, vehicles);
    game.Settle();
    const size_t trips = traffic->Dispatchers().GetBusyDispatchers().size();
    game.RunSeconds(10);
    // A refused request leaves the client with trips that the server does not have.
    if (const std::string error = game.FirstError(); !error.empty()) {
        state.SkipWithError(fmt::format("the game logged an error: {}", error).c_str());
        return;
    }
    size_t active = 0;
    for (const Brinmoor::CTrafficVehicleManager* manager : traffic->VehicleManagers())
        active += manager->GetActiveVehicles().size();
    Measure(state, [&] { game.RunFrame(); });
    state.counters["trips"] = double(trips);
    state.counters["vehicles"] = double(active);
}
BENCHMARK(TrafficFrameWithEveryDispatcherOut)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tools
