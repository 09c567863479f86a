/// The tutorials' states as the server follows them. The client never sends the main state: each request that is a
/// step of the tutorial moves it on here, forward only and each move from the state just before, so that the state
/// that the connect returns is the step at which the player stands. A rule that reads the state reads it before the
/// request's own move.
///
///     if (TutorialMoves::Move(session.State(), ETutorialState::None, ETutorialState::FirstDispatcherOnTheWay)) ...
#pragma once

#include "server/Namespace.h"
#include "serverdata/protocol/dto/UserInfo.h"

#include <optional>

namespace LocalServer::TutorialMoves {

/// `Done` for a state without progress.
ETutorialState Main(const CTransportUserInfoDto& state);
ETutorialStateVehicleUpgrade VehicleUpgrade(const CTransportUserInfoDto& state);
ETutorialStateCityBuilding CityBuilding(const CTransportUserInfoDto& state);

/// To `to` when the state stands at `from`; true when it moved.
bool Move(CTransportUserInfoDto& state, ETutorialState from, ETutorialState to);
bool Move(CTransportUserInfoDto& state, ETutorialStateVehicleUpgrade from, ETutorialStateVehicleUpgrade to);
bool Move(CTransportUserInfoDto& state, ETutorialStateCityBuilding from, ETutorialStateCityBuilding to);

/// The tutorials whose state the client reports only move on too: the stored state becomes the later of its own and
/// `reported`, and is returned, so that a device that reports an older one takes the stored one back. None for a
/// state without progress or a reported value of no name.
std::optional<ETutorialStateTransportPass> Advance(CTransportUserInfoDto& state, ETutorialStateTransportPass reported);
std::optional<ETutorialStateLeagues> Advance(CTransportUserInfoDto& state, ETutorialStateLeagues reported);

}  // namespace LocalServer::TutorialMoves
