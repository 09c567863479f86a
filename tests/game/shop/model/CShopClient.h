/// The core managers and the advert allowance of the local game's player, wired as the installer wires them: what the
/// shop's models take when a test plays them against the real local server.
#pragma once

#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataAds.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/model/CPlayerDataToRequestManager.h"
#include "game/core/root/CPlayerData.h"
#include "tests/support/game/CLocalGame.h"
#include "tests/support/game/CPlayerDataFixture.h"

namespace Brinmoor::Testing {

/// On one connect of the local game, which must be connected.
struct CShopClient {
    explicit CShopClient(CLocalGame& game) : hits(game.Hits()), playerData(game.Snapshot()) {
        SCoreManagers{hits, peers, screens, progress, currencies, queuedRewards, toRequest, modifiedData}.Construct();
        modifiedData.Construct(currencies, toRequest, {.ads = &ads});
        ads.Construct(hits.ServerTime());
    }

    CServerHits& hits;
    CRecordingPeers peers;
    CFakeRewardScreens screens;
    CPlayerData playerData;
    CPlayerDataProgressManager progress{playerData.Progress()};
    CPlayerDataCurrencyManager currencies{playerData.Currencies()};
    CPlayerDataQueuedRewardsManager queuedRewards{playerData.QueuedRewards()};
    CPlayerDataToRequestManager toRequest;
    CModifiedDataHandler modifiedData;
    CPlayerDataAdsManager ads{playerData.Ads()};
};

}  // namespace Brinmoor::Testing
