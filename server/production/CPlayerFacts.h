/// What the trips, the factories and their purchases read of a player besides their own data: the level, the
/// tutorial's step, and whether a time that the client reports in seconds is near enough to the server's clock.
#pragma once

#include "server/player/CPlayerSession.h"

namespace LocalServer {

struct CPlayerFacts {
    static int Level(const CTransportUserInfoDto& state) { return state.Progress ? state.Progress->Level : 0; }
    static ETutorialState Tutorial(const CTransportUserInfoDto& state) {
        return state.Progress ? state.Progress->TutorialStates.TutorialStateGlobal : ETutorialState::Done;
    }
    static bool IsPlausible(const CPlayerSession& session, int64_t clientSeconds) {
        return session.IsPlausibleTime(clientSeconds);
    }
};

}  // namespace LocalServer
