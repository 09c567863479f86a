/// The whole player data and the core's managers, wired as the installer wires them, on the snapshot of a local game.
/// A feature's test adds its own managers on top, binds their delta sections with `Wire`, and plays through the same
/// client.
#pragma once

#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataCustomFlags.h"
#include "game/core/model/CPlayerDataMessages.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataToRequestManager.h"
#include "game/core/root/CPlayerData.h"
#include "game/core/root/CPlayerDataProperties.h"
#include "tests/support/game/CLocalGame.h"
#include "tests/support/game/CPlayerDataFixture.h"

namespace Brinmoor::Testing {

struct CLocalCore {
    /// The managers of the snapshot that `game` connected with last, sending through its client.
    explicit CLocalCore(CLocalGame& game);

    /// Once the feature's managers exist.
    void Wire(SModifiedDataSections sections) { modifiedData.Construct(currencies, toRequest, sections); }

    /// Whether the client's local copies agree with the server's, as the server client checks when it is idle.
    bool IsConsistent() const { return CPlayerDataProperties::ValidateObject(playerData, false, true); }

    CServerHits& hits;
    CRecordingPeers peers;
    CFakeRewardScreens screens;
    CPlayerData playerData;
    CPlayerDataProgressManager progress{playerData.Progress()};
    CPlayerDataCurrencyManager currencies{playerData.Currencies()};
    CPlayerDataProfileManager profile{playerData.Profile()};
    CPlayerDataCustomFlagsManager customFlags{playerData.CustomData()};
    CPlayerDataMessagesManager messages{playerData.Messages()};
    CPlayerDataToRequestManager toRequest;
    CModifiedDataHandler modifiedData;
};

}  // namespace Brinmoor::Testing
