/// The player data of a local game's connection with the core managers wired to one another, for a feature's test
/// against the real server. The feature adds its own managers and then binds their delta sections with `Wire`.
#pragma once

#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/root/CPlayerData.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataToRequestManager.h"
#include "tests/support/game/CLocalGame.h"
#include "tests/support/game/CPlayerDataFixture.h"

namespace Brinmoor::Testing {

struct CLocalCoreManagers {
    explicit CLocalCoreManagers(CLocalGame& game);

    /// Once the feature's managers exist.
    void Wire(SModifiedDataSections sections) { modifiedData.Construct(currencies, toRequest, sections); }

    CServerHits& hits;
    CRecordingPeers peers;
    CFakeRewardScreens screens;
    CPlayerData playerData;
    CPlayerDataProgressManager progress{playerData.Progress()};
    CPlayerDataCurrencyManager currencies{playerData.Currencies()};
    CPlayerDataProfileManager profile{playerData.Profile()};
    CPlayerDataToRequestManager toRequest;
    CModifiedDataHandler modifiedData;
};

}  // namespace Brinmoor::Testing
