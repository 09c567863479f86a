/// How far the player is in each tutorial. A later step has a larger number, so states are compared with `<`.
#pragma once

#include "platform/base/Enum.h"
#include "serverdata/Namespace.h"

namespace ServerData {

// clang-format off
/// `None` is not 0: initialise a field with `ETutorialState::None`, never with `{}`.
ENUM(ETutorialState,
    None = 50, FirstDispatcherOnTheWay = 51, FirstContractClaimed = 52, DispatcherIsGoingForMaterial = 53,
    MaterialClaimed = 54, MaterialSentToContract = 55, SecondContractClaimed = 56, LevelClaimed = 57,
    TrainClaimed = 58, MaterialToIronOrePassed = 59, GoToCity = 60, MaterialInProduction = 61, Done = 1000000);

ENUM(ETutorialStateVehicleUpgrade, None = 0, Started = 1, Done = 1000000);

ENUM(ETutorialStateTransportPass, None = 0, Started = 1, Done = 1000000);

ENUM(ETutorialStateCityBuilding, None = 0, Started = 1, RoadBuilded = 2, Done = 1000000);

ENUM(ETutorialStateLeagues, None = 0, Started = 1, Done = 1000000);
// clang-format on

}  // namespace ServerData
