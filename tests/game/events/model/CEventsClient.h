/// The core's managers and those of the pass, the challenges, the live event and the league, built on the snapshot
/// of the local game's last connect and wired to one another as the installer wires them.
#pragma once

#include "game/core/model/CPlayerDataCustomFlags.h"
#include "game/core/root/CPlayerDataProperties.h"
#include "game/events/model/CPlayerDataChallenges.h"
#include "game/events/model/CPlayerDataLeague.h"
#include "game/events/model/CPlayerDataLiveEvents.h"
#include "game/pass/model/CPlayerDataTransportPass.h"
#include "tests/support/game/CLocalGame.h"
#include "tests/support/game/CPlayerDataFixture.h"

namespace Brinmoor::Testing {

struct CEventsClient {
    /// The league's manager starts only `withLeague`: it reports the first league through a custom flag, which this
    /// server does not store yet.
    explicit CEventsClient(CLocalGame& game, bool withLeague = false) : game(game) {
        CServerHits& hits = game.Hits();
        progress.Construct(hits, currencies, modifiedData, nullptr, &challenges, nullptr, nullptr);
        currencies.Construct(hits, modifiedData, progress, &peers, &challenges);
        customFlags.Construct(hits);
        auto queue = QueueCollaborators(hits, currencies, modifiedData, progress, screens);
        queue.challenges = &challenges;
        queue.storyProgression = &peers;
        queuedRewards.Construct(queue);
        toRequest.Construct(hits, peers, nullptr);
        modifiedData.Construct(currencies, toRequest,
                               {.challenges = &challenges, .league = &league, .liveEvents = &events});
        pass.Construct(hits, &challenges, currencies, progress, nullptr, queuedRewards, modifiedData, nullptr);
        challenges.Construct(hits, pass, progress, modifiedData, &peers, nullptr, currencies, refreshUser, &events);
        const std::string& uid = game.Snapshot()->Profile->PublicUid;
        events.Construct(hits, currencies, progress, queuedRewards, nullptr, uid, nullptr, nullptr, &modifiedData);
        league.Construct(hits, uid, modifiedData, progress, currencies, customFlags, nullptr, screens, nullptr);
        queuedRewards.Initialize();
        pass.Initialize();
        challenges.Initialize();
        events.Initialize();
        if (withLeague)
            league.Initialize();
    }
    ~CEventsClient() {
        league.Dispose();
        events.Dispose();
        challenges.Dispose();
        pass.Dispose();
    }

    int Local(ServerData::ECurrency currency) const {
        return currencies.GetCurrencyAmount(currency, EPlayerDataType::Local);
    }
    /// Once every request is answered, the silent consistency walk.
    bool Consistent() { return game.Settle() && CPlayerDataProperties::ValidateObject(playerData, false, true); }

    CLocalGame& game;
    CRecordingPeers peers;
    CFakeRewardScreens screens;
    CPlayerData playerData{game.Snapshot()};
    CPlayerDataProgressManager progress{playerData.Progress()};
    CPlayerDataCurrencyManager currencies{playerData.Currencies()};
    CPlayerDataCustomFlagsManager customFlags{playerData.CustomData()};
    CPlayerDataQueuedRewardsManager queuedRewards{playerData.QueuedRewards()};
    CPlayerDataToRequestManager toRequest;
    CModifiedDataHandler modifiedData;
    CPlayerDataRefreshUserManager refreshUser;
    CPlayerDataTransportPassManager pass{playerData.TransportPass()};
    CPlayerDataChallengesManager challenges{playerData.Challenges()};
    CPlayerDataLiveEventsManager events{playerData.LiveEvents()};
    CPlayerDataLeagueManager league{playerData.League()};
};

/// The amount of a currency in a snapshot; 0 for one it lacks.
inline int Balance(const ServerData::CTransportUserInfoDto& state, ServerData::ECurrency currency) {
    for (const ServerData::SCurrency& amount : *state.Currencies)
        if (amount.Id == currency)
            return amount.Value;
    return 0;
}

}  // namespace Brinmoor::Testing
