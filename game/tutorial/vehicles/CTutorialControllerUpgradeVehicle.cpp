/*
 * Decides when the vehicle-upgrade phase may begin, for two controllers that differ in their game
 * mode and input lock. Initialize subscribes to the end of loading, to seen-level changes and to
 * contract changes, and each of these events runs ProcessTutorialState. That reads the start
 * conditions afresh from the player data and hands over to the phase when they all hold. Since no
 * event's outcome is remembered, the conditions may come true in any order.
 */
#include "game/tutorial/vehicles/CTutorialControllerUpgradeVehicle.h"

#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/core/base/CObjectList.h"
#include "game/core/base/EGameMode.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/IGameScenes.h"
#include "game/tutorial/vehicles/CVehicleTutorialPhase.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CTutorialControllerUpgradeVehicleCity)
DEFINE_COMPONENT(CTutorialControllerUpgradeVehicleWorld)

SCENE_OBJECT(City, CTutorialControllerUpgradeVehicleCity);
SCENE_OBJECT(World, CTutorialControllerUpgradeVehicleWorld);

using ServerData::ETutorialStateVehicleUpgrade;

namespace {

/// The bridge whose end opens the upgrades to the player.
constexpr ServerData::EStoryContract bridgeContract = ServerData::EStoryContract::Region1_BuildBridgeRight;

}  // namespace

void CTutorialControllerUpgradeVehicleBase::Initialize() {
    CTutorialControllerBase::Initialize();
    CreatePhases(phaseOrder);
    // A finished tutorial listens to nothing.
    if (int(PlayerDataProgressManager().TutorialStateStateVehicleUpgrade()) > lastUnfinishedState)
        return;
    LoadingScreen().LoadingDone().AddListener(this, [this] { OnLoadingDone(); });
    PlayerDataProgressManager().OnSeenLevelChanged.AddListener(this, [this](int level) { OnSeenLevelChanged(level); });
    PlayerDataContractsManager().OnContractChanged.AddListener(this, [this] { OnContractChanged(); });
    listens = true;
}

void CTutorialControllerUpgradeVehicleBase::Dispose() {
    CTutorialControllerBase::Dispose();
    // Set only after all three subscriptions were made, so a controller whose tutorial was already
    // done at Initialize removes nothing here.
    if (listens) {
        PlayerDataProgressManager().OnSeenLevelChanged.RemoveListenersOf(*this);
        PlayerDataContractsManager().OnContractChanged.RemoveListenersOf(*this);
        // The loading screen is asked for only while the game object still exists; the two
        // player-data lists are left in either case.
        if (!CBaseGame::IsNull())
            LoadingScreen().LoadingDone().RemoveListenersOf(*this);
    }
    listens = false;
}

bool CTutorialControllerUpgradeVehicleBase::CanStart() const {
    // Only None passes, so once BindToStart has written Started, later events stop here. The level
    // is a lower bound: a player who is already at level 6 when the bridge is finished still
    // starts.
    return PlayerDataProgressManager().TutorialStateStateVehicleUpgrade() == ETutorialStateVehicleUpgrade::None &&
           PlayerDataProgressManager().Level() >= startLevel && GameModeManager().ActiveGameMode() == GetGameMode() &&
           PlayerDataContractsManager().IsStoryContractFinished(bridgeContract);
}

void CTutorialControllerUpgradeVehicleBase::ProcessTutorialState(bool) {
    if (!CanStart())
        return;
    if (CVehicleTutorialPhase* phase = TutorialPhase())
        phase->BindToStart();
}

CVehicleTutorialPhase* CTutorialControllerUpgradeVehicleBase::TutorialPhase() const {
    return Phase<CVehicleTutorialPhase>();
}

EGameMode CTutorialControllerUpgradeVehicleCity::GetGameMode() const {
    return EGameMode::City;
}

EGameMode CTutorialControllerUpgradeVehicleWorld::GetGameMode() const {
    return EGameMode::World;
}

}  // namespace Brinmoor
