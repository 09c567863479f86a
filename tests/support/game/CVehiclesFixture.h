/// A new player's fleet under the real vehicles manager, wired as the installer wires it, with a city and a
/// warehouse that the test fills. The server answers as `PlayerDataTest`'s does unless the test sets `answer`.
#pragma once

#include "game/core/model/CPlayerDataProfile.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "tests/support/game/CFakeVehiclePeers.h"
#include "tests/support/game/CPlayerDataFixture.h"

namespace Brinmoor::Testing {

class VehiclesTest : public PlayerDataTest {
protected:
    VehiclesTest() {
        vehicles.Construct({.hits = hits,
                            .currencies = currencies,
                            .progress = progress,
                            .profile = profile,
                            .modifiedDataHandler = modifiedData,
                            .materials = &city,
                            .city = &city,
                            .challenges = &peers,
                            .storyProgression = &peers});
        vehicles.Initialize();
        vehicles.InitVehicleStatesAfterDispatchersInitialization();
    }

    CFakeVehiclePeers city;
    CPlayerDataProfileManager profile{playerData.Profile()};
    CPlayerDataVehiclesManager vehicles{playerData.Vehicles()};
};

}  // namespace Brinmoor::Testing
