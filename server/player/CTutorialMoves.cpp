/*
 * Two templates do the work: MoveField changes a state only from an exact predecessor, and
 * AdvanceField raises it to the later of two. The overloads of Move and Advance just pick the
 * member that belongs to the enum, so the argument's type decides which tutorial changes. Both
 * write into the progress of the state passed in.
 */
#include "server/player/CTutorialMoves.h"

#include <algorithm>

namespace LocalServer::TutorialMoves {

namespace {

template <class TState>
bool MoveField(CTransportUserInfoDto& state, TState CTutorialStatesDto::* field, TState from, TState to) {
    // A repeated or early step finds another state here and changes nothing, so callers may try a
    // move without asking first where the player stands.
    if (!state.Progress || state.Progress->TutorialStates.*field != from)
        return false;
    state.Progress->TutorialStates.*field = to;
    return true;
}

template <class TState>
std::optional<TState> AdvanceField(CTransportUserInfoDto& state, TState CTutorialStatesDto::* field, TState reported) {
    // An undefined number is turned away before the comparison; a large one would otherwise be
    // stored and outrank each later report.
    if (!state.Progress || !Platform::IsDefined(reported))
        return std::nullopt;
    TState& stored = state.Progress->TutorialStates.*field;
    // Later means the greater enumerator: with 3 stored, a reported 2 leaves 3 and a reported 5
    // gives 5.
    stored = std::max(stored, reported);
    return stored;
}

}  // namespace

ETutorialState Main(const CTransportUserInfoDto& state) {
    return state.Progress ? state.Progress->TutorialStates.TutorialStateGlobal : ETutorialState::Done;
}

ETutorialStateVehicleUpgrade VehicleUpgrade(const CTransportUserInfoDto& state) {
    return state.Progress ? state.Progress->TutorialStates.TutorialStateStateVehicle
                          : ETutorialStateVehicleUpgrade::Done;
}

ETutorialStateCityBuilding CityBuilding(const CTransportUserInfoDto& state) {
    return state.Progress ? state.Progress->TutorialStates.TutorialStateCityBuilding : ETutorialStateCityBuilding::Done;
}

bool Move(CTransportUserInfoDto& state, ETutorialState from, ETutorialState to) {
    return MoveField(state, &CTutorialStatesDto::TutorialStateGlobal, from, to);
}

bool Move(CTransportUserInfoDto& state, ETutorialStateVehicleUpgrade from, ETutorialStateVehicleUpgrade to) {
    return MoveField(state, &CTutorialStatesDto::TutorialStateStateVehicle, from, to);
}

bool Move(CTransportUserInfoDto& state, ETutorialStateCityBuilding from, ETutorialStateCityBuilding to) {
    return MoveField(state, &CTutorialStatesDto::TutorialStateCityBuilding, from, to);
}

std::optional<ETutorialStateTransportPass> Advance(CTransportUserInfoDto& state, ETutorialStateTransportPass reported) {
    return AdvanceField(state, &CTutorialStatesDto::TutorialStateTransportPass, reported);
}

std::optional<ETutorialStateLeagues> Advance(CTransportUserInfoDto& state, ETutorialStateLeagues reported) {
    return AdvanceField(state, &CTutorialStatesDto::TutorialStateLeagues, reported);
}

}  // namespace LocalServer::TutorialMoves
