/*
 * Starts the city-building tutorial once the player's seen level reaches 12 and the matching game
 * mode is active. The shared base listens for the end of loading, seen-level changes and mode
 * changes, and leads them all to ProcessTutorialState, which checks state, level and mode before
 * it calls the virtual Bind. The city and map controllers supply their mode and hand Bind to their
 * own phase. A mode change unbinds first, then binds again only in the controller whose mode
 * became active.
 */
#include "game/tutorial/building/CTutorialControllerCityBuilding.h"

#include "game/core/base/CObjectList.h"
#include "game/core/base/EGameMode.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/IGameScenes.h"
#include "game/tutorial/building/CCityBuildingTutorialPhase.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CTutorialControllerCityBuildingCity)
DEFINE_COMPONENT(CTutorialControllerCityBuildingWorld)

SCENE_OBJECT(City, CTutorialControllerCityBuildingCity);
SCENE_OBJECT(World, CTutorialControllerCityBuildingWorld);

using ServerData::ETutorialStateCityBuilding;

void CTutorialControllerCityBuildingBase::Initialize() {
    CTutorialControllerBase::Initialize();
    // A finished tutorial listens to nothing.
    if (int(PlayerDataProgressManager().TutorialStateCityBuilding()) > lastUnfinishedState)
        return;
    // These listeners stay until Dispose, except the seen-level one, which OnGameModeChanged drops
    // and adds again. The flag set after them tells Dispose that there is something to remove.
    LoadingScreen().LoadingDone().AddListener(this, [this] { ProcessTutorialState(true); });
    ListenToSeenLevel();
    GameModeManager().OnGameModeChange.AddListener(this, [this](EGameMode mode) { OnGameModeChanged(mode); });
    listens = true;
}

void CTutorialControllerCityBuildingBase::ListenToSeenLevel() {
    PlayerDataProgressManager().OnSeenLevelChanged.AddListener(this, [this] { ProcessTutorialState(false); });
}

void CTutorialControllerCityBuildingBase::OnGameModeChanged(EGameMode gameMode) {
    // Runs before the mode check, so that leaving this controller's mode also reaches the phase.
    UnBind();
    // Initialize or an earlier mode change may already have added this listener; removing it first
    // keeps the one added below from doubling.
    PlayerDataProgressManager().OnSeenLevelChanged.RemoveListenersOf(*this);
    if (gameMode != GetGameMode())
        return;
    ListenToSeenLevel();
    ProcessTutorialState(false);
}

void CTutorialControllerCityBuildingBase::ProcessTutorialState(bool) {
    CPlayerDataProgressManager& progress = PlayerDataProgressManager();
    // At seen level 11 nothing happens and the state stays None; at 12, in the right mode, None
    // becomes Started and the phase is bound. A state already past None is kept. Later level
    // changes come through here again, so Bind can be called repeatedly.
    if (int(progress.TutorialStateCityBuilding()) > lastUnfinishedState || progress.LastSeenLevel() < startLevel ||
        GameModeManager().ActiveGameMode() != GetGameMode())
        return;
    if (progress.TutorialStateCityBuilding() == ETutorialStateCityBuilding::None)
        progress.SetTutorialStateCityBuilding(ETutorialStateCityBuilding::Started);
    Bind();
}

void CTutorialControllerCityBuildingBase::Dispose() {
    CTutorialControllerBase::Dispose();
    UnBind();
    if (listens) {
        PlayerDataProgressManager().OnSeenLevelChanged.RemoveListenersOf(*this);
        GameModeManager().OnGameModeChange.RemoveListenersOf(*this);
        // Only the loading screen depends on the base game still existing, so the other two
        // removals stand outside this check.
        if (!CBaseGame::IsNull())
            LoadingScreen().LoadingDone().RemoveListenersOf(*this);
    }
    listens = false;
}

void CTutorialControllerCityBuildingCity::Construct(CMenuManagerCity& menusCity, CRoadBuilder& roads,
                                                    CBuildingBuilder& buildings, CMovement* cameraMovement) {
    // The references are kept as plain pointers, and the getters dereference them unchecked, so
    // this must run before a phase uses them.
    menuManagerCity = &menusCity;
    roadBuilder = &roads;
    buildingBuilder = &buildings;
    SetMovement(cameraMovement);
}

void CTutorialControllerCityBuildingCity::Initialize() {
    CTutorialControllerCityBuildingBase::Initialize();
    // Reached for a finished tutorial too, since the base's early return leaves only its own
    // Initialize.
    CreatePhases(phaseOrder);
}

EGameMode CTutorialControllerCityBuildingCity::GetGameMode() const {
    return EGameMode::City;
}

CCityBuildingTutorialPhase* CTutorialControllerCityBuildingCity::TutorialPhase() const {
    return Phase<CCityBuildingTutorialPhase>();
}

void CTutorialControllerCityBuildingCity::Bind() {
    if (CCityBuildingTutorialPhase* phase = TutorialPhase())
        phase->BindToStart();
}

void CTutorialControllerCityBuildingCity::UnBind() {
    // The city's steps wait on its own menus, which go with it.
}

void CTutorialControllerCityBuildingWorld::Initialize() {
    // The phase is created before the base adds its listeners, so a Bind they trigger can find it.
    CreatePhases(phaseOrder);
    CTutorialControllerCityBuildingBase::Initialize();
}

EGameMode CTutorialControllerCityBuildingWorld::GetGameMode() const {
    return EGameMode::World;
}

CCityBuildingTutorialPhaseWorld* CTutorialControllerCityBuildingWorld::TutorialPhase() const {
    return Phase<CCityBuildingTutorialPhaseWorld>();
}

void CTutorialControllerCityBuildingWorld::Bind() {
    if (CCityBuildingTutorialPhaseWorld* phase = TutorialPhase())
        phase->BindToStart();
}

void CTutorialControllerCityBuildingWorld::UnBind() {
    // Mode changes and Dispose both lead here, even when the phase was never bound.
    if (CCityBuildingTutorialPhaseWorld* phase = TutorialPhase())
        phase->Unbind();
}

}  // namespace Brinmoor
