/// One player stored in a server's database and the handlers of every feature, answering at a clock that the test
/// sets: for the events', the leagues' and the offers' rules, which hang on the calendar.
#pragma once

#include "platform/base/Json.h"
#include "server/CAccounts.h"
#include "server/CHitHandlers.h"
#include "server/CServer.h"
#include "server/core/CDayRefresh.h"
#include "server/player/Balances.h"
#include "server/player/CNewPlayer.h"
#include "server/player/CPlayerStates.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticCasualContract.h"
#include "tests/support/TemporaryFolder.h"

#include <functional>

namespace LocalServer::Testing {

class CStoredPlayer {
public:
    /// A new player made at `now`, changed by `setUp` before it is stored.
    explicit CStoredPlayer(int64_t now, const std::function<void(CTransportUserInfoDto&)>& setUp = {}) : now(now) {
        auto state = CNewPlayer::Make(player, 0, now);
        if (setUp)
            setUp(*state);
        CPlayerStates(database).Save(player.id, *state);
        CDayRefresh::Apply(database, player.id, *state, now);  // it is today's state
    }

    /// The answer to `request`, sent with a token of the server's clock, and at that clock unless it has a time.
    template <class Request>
    typename Request::Response Send(Request request) {
        if constexpr (requires { request.CommunicationToken; }) {  // a connect signs in by the device instead
            request.CommunicationToken = accounts.IssueCommunicationToken(player.id, now);
            if (request.ClientTime == 0)
                request.ClientTime = now;
        }
        CRequestContext context{database, accounts, options, now, player.id};
        return *handlers.Handle(context, *MakeHit(request))->template As<typename Request::Response>();
    }

    /// The error of the answer to `request`, sent at the client time `time`.
    template <class Request>
    EErrorState ErrorAt(Request request, int64_t time) {
        request.ClientTime = time;
        return Send(std::move(request)).Error;
    }

    std::shared_ptr<CTransportUserInfoDto> State() { return CPlayerStates(database).Find(player.id); }
    std::string Stored() { return Platform::ToJson(*State()); }
    void Edit(const std::function<void(CTransportUserInfoDto&)>& change) {
        const auto state = State();
        change(*state);
        CPlayerStates(database).Save(player.id, *state);
    }
    CRequestContext Context() { return {database, accounts, options, now, player.id}; }

    /// The server's clock, which the test may move.
    int64_t now;

private:
    ::Testing::TemporaryFolder folder;
    CDatabase database{folder / "server.db"};
    CAccounts accounts{database};
    SServerOptions options;

public:
    const SPlayer player = accounts.Create("phone", now);

private:
    const CHitHandlers handlers = CHitHandlers::WithAllFeatures();
};

/// Finishes the story contracts of `region` on whose sites the casual and league contracts stand once they are done.
inline void FinishSideContractSites(CTransportUserInfoDto& state, ERegion region) {
    for (const EStoryContract story :
         CConfigStatic::CasualContracts().ContractPositionUnlockRequirements.At(region).RequiredContracts)
        state.StoryContracts->CompletedContracts.push_back(story);
}

}  // namespace LocalServer::Testing
