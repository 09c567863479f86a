/*
 * Takes the player to a world building or a contract on the map: it checks the locks, reloads the
 * world for an inactive region, moves the camera and asks for the dispatch menu. Requests from
 * clicks, menus and mode changes meet in OnGoToWorldBuilding or OnContractClickedInternal. Both
 * rely on OnStoryContractNotUnlocked, which has already reacted on screen when it answers true. A
 * request may hold the world input lock, the current world action and a lock on the main menu's
 * buttons, and its ways out have to give these back. After a reload, ShowSpecificWorldMenu picks
 * the request up again from the mode's data.
 */
#include "game/world/scene/map/CJumpToWorldController.h"

#include "engine/ui/CMenuBase.h"
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/core/base/CObjectList.h"
#include "game/core/camera/CCameraEffectController.h"
#include "game/core/camera/CMovement.h"
#include "game/core/model/CGoToData.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/ui/CGameModeControllerWorld.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/core/ui/IGameScenes.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/ui/effects/CPulseController.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/world/scene/map/CBuildingManagerWorld.h"
#include "game/world/scene/map/CRegionController.h"
#include "game/world/scene/map/CStoryContractsManager.h"
#include "game/world/scene/places/CContractPosition.h"
#include "game/world/scene/places/CWorldContractNameTagManager.h"
#include "platform/scene/ComponentType.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/world/CConfigStaticWorldBuildings.h"

#include <algorithm>
#include <array>

namespace Brinmoor {

using namespace Platform;
using ServerData::CConfigStatic;
using ServerData::EContractPosition;
using ServerData::EMaterialId;
using ServerData::ERegion;
using ServerData::EStoryContract;
using ServerData::EWorldBuildingId;

DEFINE_COMPONENT(CJumpToWorldController)

SCENE_OBJECT(World, CJumpToWorldController);

// The parameters taken as pointers may be null, and their uses below test for it; those taken as
// references are used without a test. Only addresses are kept, so the objects must outlive this
// component's use of them.
void CJumpToWorldController::Construct(IGoToActions* goTo, CStoryContractsManager& storyContracts,
                                       CWorldContractNameTagManager* contractNameTags,
                                       CCameraEffectController& cameraEffects, CPulseController* pulse, CMainMenu* hud,
                                       CMenuManagerGlobal& menusGlobal, CRegionManager& regions,
                                       CGameModeManager& modes, CPlayerDataContractsManager& contracts,
                                       CPlayerDataProgressManager& progress, CPlayerDataMaterialsManager& materials,
                                       ILoadingScreen& loading, CAudioController* audio,
                                       CBuildingManagerWorld& buildings, CContractsPositionsManager& positions) {
    goToController = goTo;
    storyContractsManager = &storyContracts;
    contractNameTagManager = contractNameTags;
    cameraEffectController = &cameraEffects;
    pulseController = pulse;
    mainMenu = hud;
    menuManagerGlobal = &menusGlobal;
    regionManager = &regions;
    gameModeManager = &modes;
    contractsManager = &contracts;
    progressManager = &progress;
    materialsManager = &materials;
    loadingScreen = &loading;
    audioController = audio;
    buildingManager = &buildings;
    contractsPositionsManager = &positions;
}

// Arriving in the world.

namespace {

/// A menu of the map's own, not the materials, is open or on its way.
bool MapShowsAMenuOfItsOwn(const CMenuManagerWorld& menus) {
    // Queued menus count too, so the materials do not slip in ahead of one that is about to open.
    for (const EWorldMenuId id : {EWorldMenuId::DispatchForMaterial, EWorldMenuId::DispatchForContract,
                                  EWorldMenuId::NewRegion, EWorldMenuId::NewMaterial})
        if (menus.IsMenuActiveOrInQueue(int(id)))
            return true;
    return false;
}

}  // namespace

// The work waits until loading is done, and the lambda shares ownership of the data so that it
// lives until then. A go-to in the data wins over a contract or material in it; without a go-to or
// a controller for it, ShowSpecificWorldMenu decides.
void CJumpToWorldController::HandleGoTo(const std::shared_ptr<CGameModeDataBase>& data) {
    loadingScreen->AddActionToOneTimeExecuteOnLoadingDone(Action(this, [this, data] {
        if (data && data->GoToData() && goToController) {
            goToController->DoAction(data->GoToData());
            OpenMaterialMenuIfNothingIsShown(BackFromAVisit());
            return;
        }
        ShowSpecificWorldMenu(data.get());
    }));
}

void CJumpToWorldController::ShowSpecificWorldMenu(const CGameModeDataBase* data) {
    const auto* world = dynamic_cast<const CGameModeDataWorld*>(data);
    // Null data, or data of another mode, fails the cast and ends up here as well, so a plain
    // arrival in the world leads to the material menu.
    if (!world || world->ShouldOpenMaterialMenu()) {
        OpenMaterialMenuIfNothingIsShown(BackFromAVisit());
        return;
    }
    // The contract is looked at before the material, so data that carries both opens the contract.
    // The last argument tells that the mode has just changed, which makes the camera jump to the
    // place instead of travelling there.
    if (!world->ContractId().empty()) {
        OnContractClickedInternal(world->ContractId(), true, true);
        return;
    }
    if (world->Material() == EMaterialId::None)
        return;
    if (const auto* building = CConfigStatic::WorldBuildings().GetBuildingByMaterial(world->Material()))
        OnWorldBuildingClick(building->Id);
}

// With underOthers set, only the menus listed in MapShowsAMenuOfItsOwn keep the materials back;
// without it, any open menu does. A running camera effect keeps them back in both cases.
void CJumpToWorldController::OpenMaterialMenuIfNothingIsShown(bool underOthers) {
    CMenuManagerWorld& menus = gameModeControllerWorld->MenuManagerWorld();
    // A region revealed as the map comes up shows its pop-up first, which closes by itself: the materials come once it
    // has gone, or the map would be left without its way into the city.
    if (NewRegionIsShown()) {
        Start(OpenMaterialMenuAfterNewRegion());
        return;
    }
    const bool shown = underOthers ? MapShowsAMenuOfItsOwn(menus) : menus.IsAnyMenuOpened();
    if (!shown && !cameraEffectController->IsActive())
        OpenMaterialMenu();
}

// These are the modes from which a return to the map opens the materials even if some other menu
// is open.
bool CJumpToWorldController::BackFromAVisit() const {
    const EGameMode last = gameModeManager->LastGameMode();
    return last == EGameMode::CrateOpening || last == EGameMode::VehicleLive || last == EGameMode::BuildingLive;
}

bool CJumpToWorldController::NewRegionIsShown() const {
    CMenuManagerWorld& menus = gameModeControllerWorld->MenuManagerWorld();
    constexpr int id = int(EWorldMenuId::NewRegion);
    // The menu's own state is asked as well, because a pop-up that is no longer active or queued
    // may still not be fully closed. A menu that does not exist yet gives null and counts as not
    // shown.
    const auto* const menu = menus.GetExistingMenu<OrvelEngine::CMenuBase>(id);
    return menus.IsMenuActiveOrInQueue(id) || (menu && menu->MenuState() != OrvelEngine::EMenuState::Closed);
}

Routine CJumpToWorldController::OpenMaterialMenuAfterNewRegion() {
    co_await Until([this] { return !NewRegionIsShown(); });
    // The whole check runs again instead of opening the menu directly, since another menu or a
    // camera effect may have started during the wait. If a further region pop-up has come up, this
    // starts a new wait.
    OpenMaterialMenuIfNothingIsShown();
}

void CJumpToWorldController::OpenMaterialMenu() {
    CMenuManagerWorld& menus = gameModeControllerWorld->MenuManagerWorld();
    if (menus.HasMaterialMenu())
        menus.OpenMaterialMenu();
}

// World buildings.

void CJumpToWorldController::OnWorldBuildingClick(EWorldBuildingId building) {
    const auto* config = CConfigStatic::WorldBuildings().GetBuilding(building);
    // A building without a config row goes on with region None. The request carries neither
    // material nor contract, as the building's id alone is enough while its region is active.
    OnGoToWorldBuilding(building, config ? config->Region : ERegion::None, EMaterialId::None, {},
                        EContractPosition::None, false, nullptr);
}

void CJumpToWorldController::OnMaterialMenuItemButtonClicked(EMaterialId material) {
    const auto* building = CConfigStatic::WorldBuildings().GetBuildingByMaterial(material);
    const auto* config = CConfigStatic::Materials().GetMaterial(material);
    if (!building || !config)
        return;
    // Here the region comes from the material's config, whereas OnWorldBuildingClick takes it from
    // the building's.
    OnGoToWorldBuilding(building->Id, config->Region, material, {}, EContractPosition::None, false, nullptr);
}

void CJumpToWorldController::MoveToBuilding(EMaterialId material) {
    const auto* config = CConfigStatic::Materials().GetMaterial(material);
    const ERegion region = config ? config->Region : ERegion::None;
    CMenuManagerWorld& menus = gameModeControllerWorld->MenuManagerWorld();
    if (menus.IsAnyFullscreenMenuOpened()) {
        // The action is set only when the player leaves one dispatch menu for another building. It
        // must be cleared however the move ends: the refusals and the reload in
        // OnGoToWorldBuilding do so, and so does the callback given to the opened menu.
        if (menus.IsMenuActive(int(EWorldMenuId::DispatchForMaterial)) ||
            menus.IsMenuActive(int(EWorldMenuId::DispatchForContract)))
            gameModeControllerWorld->SetCurrentWorldAction(ECurrentWorldAction::MovingToDifferentWorldBuilding);
        // Buttons and input are locked early only if the building can be reached without a reload.
        // For an inactive region the world is loaded anew, and no locks are taken for the way
        // there.
        if (regionManager->IsRegionActive(region)) {
            if (mainMenu)
                mainMenu->ButtonsLayout().AddButtonsLock(moveToBuildingLock);
            gameModeControllerWorld->AddWorldInputLock(true);
        }
    }
    // Counted before CloseAllMenus, which changes what is open. With one active menu or none the
    // routine goes on without a wait; with two or more it first waits MoveToBuildingMenusWait
    // seconds.
    const bool waitForMenus = menuManagerGlobal->GetActiveMenus().size() > 1;
    menuManagerGlobal->CloseAllMenus();
    Start(MoveToBuildingAfterMenus(material, waitForMenus));
}

Routine CJumpToWorldController::MoveToBuildingAfterMenus(EMaterialId material, bool waitForMenus) {
    if (waitForMenus)
        co_await WaitSeconds(MoveToBuildingMenusWait);
    const auto* building = CConfigStatic::WorldBuildings().GetBuildingByMaterial(material);
    const auto* config = CConfigStatic::Materials().GetMaterial(material);
    // Nothing can be opened without both rows, so all that MoveToBuilding may have set is undone
    // here: the action, the input lock and the buttons lock.
    if (!building || !config) {
        gameModeControllerWorld->ClearCurrentWorldAction();
        ReleaseInput();
        ShowAllMainMenuButtons(&moveToBuildingLock);
        co_return;
    }
    // For a locked building the world's menus are left as they are, since the request is about to
    // be refused.
    if (!materialsManager->IsWorldBuildingLocked(building->Id))
        gameModeControllerWorld->MenuManagerWorld().CloseAllMenus();
    // The delay lets the camera set off before the menu opens. The lock is handed on by pointer so
    // that whichever step ends the request can remove it.
    OnGoToWorldBuilding(building->Id, config->Region, material, {}, EContractPosition::None, true, &moveToBuildingLock);
}

// Null means that the request took no buttons lock; the buttons are still brought back.
void CJumpToWorldController::ShowAllMainMenuButtons(const CInputLock* buttonsLock) {
    if (!mainMenu)
        return;
    if (buttonsLock)
        mainMenu->ButtonsLayout().RemoveButtonsLock(*buttonsLock);
    mainMenu->HideButtonsAnim(false, nullptr, EMainMenuButtons::All);
}

void CJumpToWorldController::OnGoToWorldBuilding(EWorldBuildingId id, ERegion region, EMaterialId material,
                                                 const std::string& contractId, EContractPosition position,
                                                 bool delayedMoveToBuilding, const CInputLock* buttonsLock) {
    // A refusal leaves nothing pending: the action that a move to another building set ends, and the lock that it
    // took goes, at once when menus are blocked, or as the lock check's reaction has it.
    if (gameModeControllerWorld->MenuManagerWorld().IsAnyMenuOpenBlocked()) {
        gameModeControllerWorld->ClearCurrentWorldAction();
        ReleaseInput();
        ShowAllMainMenuButtons(buttonsLock);
        return;
    }
    // This comes before the region check, so a locked building does not load its region for its
    // own sake. The reaction may still load it to show the contract that stands in the way.
    if (OnWorldBuildingNotUnlocked(id, region)) {
        gameModeControllerWorld->ClearCurrentWorldAction();
        ShowAllMainMenuButtons(buttonsLock);
        return;
    }
    // The tutorial's gate applies to this one building and comes after the general lock check, so
    // a locked mine shows the lock's tooltip and not this one.
    if (id == EWorldBuildingId::CoalMine && !progressManager->CanOpenCoalMineMenuInTutorial()) {
        CUiSimpleTooltip::ShowMain("Tutorial.Tooltip.CompleteTutorialFirst");
        gameModeControllerWorld->ClearCurrentWorldAction();
        ReleaseInput();
        ShowAllMainMenuButtons(buttonsLock);
        return;
    }
    // The target travels in the data of the new world mode. With a material set,
    // ShowSpecificWorldMenu finds the building again through GetBuildingByMaterial and comes back
    // to this method, this time with the region active. The locks are dropped first because the
    // request ends here.
    if (!regionManager->IsRegionActive(region)) {
        gameModeControllerWorld->ClearCurrentWorldAction();
        ReleaseInput();
        if (buttonsLock && mainMenu)
            mainMenu->ButtonsLayout().RemoveButtonsLock(*buttonsLock);
        auto data = std::make_shared<CGameModeDataWorld>();
        if (material != EMaterialId::None)
            data->SetMaterial(material);
        else
            data->SetContract(contractId, position);
        gameModeManager->LoadGameMode(EGameMode::World, std::move(data));
        return;
    }
    gameModeControllerWorld->AddWorldInputLock(true);
    CMovement& movement = gameModeControllerWorld->CameraMovement();
    movement.CacheZoom(false);
    movement.UpdateZoomInBoundingBox(0);
    // A building that is not found only leaves the camera where it is; the menu is opened all the
    // same.
    if (const CBuildingControllerWorld* building = buildingManager->GetBuilding(region, id))
        movement.MoveToWorldPosition(building->GetPosition());
    if (delayedMoveToBuilding)
        Start(OpenBuildingMenuLater(id, buttonsLock));
    else
        OpenBuildingMenu(id, buttonsLock);
}

Routine CJumpToWorldController::OpenBuildingMenuLater(EWorldBuildingId id, const CInputLock* buttonsLock) {
    co_await WaitSeconds(DelayedMenuOpen);
    OpenBuildingMenu(id, buttonsLock);
}

void CJumpToWorldController::OpenBuildingMenu(EWorldBuildingId id, const CInputLock* buttonsLock) {
    CMenuManagerWorld& menus = gameModeControllerWorld->MenuManagerWorld();
    // A refused opening, as while menus are blocked, must not keep the map's input either.
    const bool blocked = menus.IsAnyMenuOpenBlocked();
    // The callback keeps the pointer to the buttons lock, not a copy, so the lock has to live
    // until the callback has run. It undoes the same three things as the blocked case below.
    menus.OpenDispatchForMaterialMenu(id, {this, [this, buttonsLock] {
                                               gameModeControllerWorld->ClearCurrentWorldAction();
                                               ReleaseInput();
                                               if (buttonsLock && mainMenu)
                                                   mainMenu->ButtonsLayout().RemoveButtonsLock(*buttonsLock);
                                           }});
    if (!blocked)
        return;
    gameModeControllerWorld->ClearCurrentWorldAction();
    ReleaseInput();
    if (buttonsLock && mainMenu)
        mainMenu->ButtonsLayout().RemoveButtonsLock(*buttonsLock);
}

// Contracts.

void CJumpToWorldController::OnContractClicked(const std::string& contractId) {
    // These guards are only for a click on the map itself, which must not start a second request
    // while a dispatch, another menu in progress or a camera effect is running. Requests from a
    // menu or a mode change skip them.
    const CMenuManagerWorld& menus = gameModeControllerWorld->MenuManagerWorld();
    if (contractId.empty() || menus.IsMenuActive(int(EWorldMenuId::DispatchForContract)) ||
        menus.CurrentProcessingMenu || cameraEffectController->IsActive())
        return;
    OnContractClickedInternal(contractId, false, false);
}

void CJumpToWorldController::OnContractMenuItemButtonClicked(const std::string& contractId) {
    OnContractClickedInternal(contractId, true, false);
}

void CJumpToWorldController::OnContractClickedInternal(const std::string& id, bool fromMenu, bool modeChanged) {
    // An unknown id ends here, before the input lock is taken, so there is nothing to release.
    const Contract contract = contractsManager->GetContract(id);
    if (!contract)
        return;
    // The request goes out only while the local value is still unset, so a contract already marked
    // as seen is not sent again.
    if (!contract->Contract->SeenContract.LocalValue)
        contractsManager->RequestSetContractAsSeen(id);
    // Taken before the lock check because each refusal there releases it: LevelPulse and
    // OtherRegionReload at once, LockedTooltip after a delay. A new refusal in
    // OnStoryContractNotUnlocked must do the same, or the map stays without input.
    gameModeControllerWorld->AddWorldInputLock(true);
    if (OnContractNotUnlocked(*contract, contract->Contract->Region))
        return;
    const CContractPosition* const place =
        contractsPositionsManager->FindPosition(contract->Contract->ContractPosition);
    if (place) {
        const Vec3 point = place->NameTagTransform().Position();
        // The height sets both the shift along z and the zoom. A name tag at y 50 gives a share of
        // 0.5 and a shift of 5; one at 150 is clamped to 1 and shifted by 10; one at or below 0 is
        // not shifted.
        const float share = std::clamp(point.y / 100, 0.0f, 1.0f);
        const Vec3 target{point.x, point.y, point.z + 10 * share};
        CMovement& movement = gameModeControllerWorld->CameraMovement();
        // After a mode change the camera is placed at once, as there is no earlier view of this
        // map to travel from.
        if (modeChanged)
            movement.SetCameraWorldPosition(target);
        else
            movement.MoveToWorldPosition(target);
        movement.CacheZoom(false);
        movement.UpdateZoomInBoundingBox(share);
    }
    // A story contract's site plays its intro first and opens the menu itself; one whose site is not on the map is
    // sent for like any other contract.
    if (contract->Contract->Type == ServerData::EContractType::Story &&
        storyContractsManager->OnContractClick(id, fromMenu, modeChanged))
        return;
    CMenuManagerWorld& menus = gameModeControllerWorld->MenuManagerWorld();
    const bool blocked = menus.IsAnyMenuOpenBlocked();
    menus.OpenDispatchForContractMenu(id, fromMenu, {this, [this] {
                                                         gameModeControllerWorld->ClearCurrentWorldAction();
                                                         ReleaseInput();
                                                     }});
    if (blocked) {
        gameModeControllerWorld->ClearCurrentWorldAction();
        ReleaseInput();
    }
}

// The checks.

bool CJumpToWorldController::OnWorldBuildingNotUnlocked(EWorldBuildingId id, ERegion region) {
    // A building is locked only through the story contract that has it as its final reward. One
    // that no story contract awards passes without a check.
    const auto* row = CConfigStatic::StoryContracts().GetStoryContractWithFinalRewardAsWorldBuilding(id);
    return row && OnStoryContractNotUnlocked(*row, true, region);
}

bool CJumpToWorldController::OnContractNotUnlocked(const CPlayerDataContractDecorator& contract, ERegion region) {
    // Only story contracts have opening conditions here; the other types pass at once.
    if (contract.Contract->Type != ServerData::EContractType::Story)
        return false;
    const auto* row = CConfigStatic::StoryContracts().GetStoryContract(contract.Contract->ContractStoryContext.Story);
    return row && OnStoryContractNotUnlocked(*row, false, region);
}

// Refusal for a level that is too low. Unlike LockedTooltip it releases the input immediately.
void CJumpToWorldController::LevelPulse(const StoryRow& row) {
    CUiSimpleTooltip::ShowMain("Generic.NeedLevel", std::array{FormatArgument(row.OpenLevel)});
    if (audioController)
        audioController->PlayClipOnFailedButtonClick();
    if (pulseController)
        pulseController->Pulse(EPulseTarget::Level);
    gameModeControllerWorld->ClearCurrentWorldAction();
    ReleaseInput();
    OpenMaterialMenu();
}

// Refusal for a missing or unfinished story contract. The input stays locked for
// LockedInputRelease seconds more, which also covers the camera's move when ContractPulse was
// called just before.
void CJumpToWorldController::LockedTooltip() {
    CUiSimpleTooltip::ShowMain("StoryContract.Locked");
    if (audioController)
        audioController->PlayClipOnFailedButtonClick();
    OpenMaterialMenu();
    // The action ends at once, so that the release that follows is not held back.
    gameModeControllerWorld->ClearCurrentWorldAction();
    Start(ReleaseInputLater());
}

Routine CJumpToWorldController::ReleaseInputLater() {
    co_await WaitSeconds(LockedInputRelease);
    // Cleared a second time, since a new action may have been set during the wait and would hold
    // the release back.
    gameModeControllerWorld->ClearCurrentWorldAction();
    ReleaseInput();
}

void CJumpToWorldController::ReleaseInput() {
    gameModeControllerWorld->RemoveWorldInputLock();
}

// A contract without a place on the map leaves the camera still, but its name tag is asked to
// pulse all the same.
void CJumpToWorldController::ContractPulse(const CPlayerDataContractDecorator& contract) {
    if (const CContractPosition* place = contractsPositionsManager->FindPosition(contract.Contract->ContractPosition))
        gameModeControllerWorld->CameraMovement().MoveToWorldPosition(place->NameTagTransform().Position());
    if (contractNameTagManager)
        contractNameTagManager->PulseContractNameTag(contract.Id());
}

// False means that the region is already active, so the caller goes on to show the contract on
// this map. True means that the world is being reloaded with the contract as its target, and the
// caller must stop there.
bool CJumpToWorldController::OtherRegionReload(const CPlayerDataContractDecorator& contract, EContractPosition position,
                                               bool isWorldBuilding, ERegion region) {
    if (regionManager->IsRegionActive(region))
        return false;
    gameModeControllerWorld->ClearCurrentWorldAction();
    ReleaseInput();
    // Without a given position, the one from the contract's own story row is used. If there is no
    // such row, None is passed on.
    if (position == EContractPosition::None)
        if (const auto* row =
                CConfigStatic::StoryContracts().GetStoryContract(contract.Contract->ContractStoryContext.Story))
            position = row->Position;
    // Remembers that the player asked for a building and not for the contract. When the contract
    // is then handled with the flag set, OnStoryContractNotUnlocked can pulse it and show the
    // tooltip instead of letting its dispatch menu open.
    if (isWorldBuilding)
        goToWorldBuildingFromAnotherRegionOrCity = true;
    auto data = std::make_shared<CGameModeDataWorld>();
    data->SetRegion(region).SetContract(contract.Id(), position);
    gameModeManager->LoadGameMode(EGameMode::World, std::move(data));
    return true;
}

// True means refused, with the reaction already shown and the input released or about to be; false
// lets the request go on and touches nothing. The order of the checks decides which reason the
// player sees, so moving one changes the message.
bool CJumpToWorldController::OnStoryContractNotUnlocked(const StoryRow& row, bool isWorldBuilding, ERegion region) {
    const Contract held = contractsManager->GetStoryContract(row.StoryContract);
    // The opening level itself is enough: with OpenLevel 12, level 11 is too low and level 12 is
    // not.
    const bool levelTooLow = progressManager->Level() < row.OpenLevel;
    if (row.DependsOnContract != EStoryContract::None) {
        if (!contractsManager->IsStoryContractFinished(row.DependsOnContract)) {
            // The player is led to the contract that has to be finished first. If there is none to
            // show, only the tooltip is left.
            const Contract blocking = contractsManager->GetDependentContract(row.StoryContract);
            if (!blocking) {
                LockedTooltip();
                return true;
            }
            if (OtherRegionReload(*blocking, EContractPosition::None, isWorldBuilding, region))
                return true;
            ContractPulse(*blocking);
            LockedTooltip();
            return true;
        }
        // The building's own contract is open but not done, so the click on the building leads to
        // it. This comes before the level check; a click on the contract itself skips it and is
        // judged by level alone.
        if (held && isWorldBuilding) {
            if (OtherRegionReload(*held, row.Position, isWorldBuilding, region))
                return true;
            ContractPulse(*held);
            LockedTooltip();
            return true;
        }
        if (levelTooLow) {
            LevelPulse(row);
            return true;
        }
        return false;
    }
    // Without a dependency the level comes first. A player at level 10 facing OpenLevel 12 sees
    // the level tooltip even if the contract is not held either.
    if (levelTooLow) {
        LevelPulse(row);
        return true;
    }
    // Asked before the test for a held contract, so that a finished contract which is no longer
    // held does not count as locked.
    if (contractsManager->IsStoryContractFinished(row.StoryContract))
        return false;
    if (!held) {
        LockedTooltip();
        return true;
    }
    // The contract is held and the level is high enough, so a direct click on the contract may
    // open it. A click on its reward building, or the return from a reload that such a click
    // caused, is led to the contract instead.
    if (!isWorldBuilding && !goToWorldBuildingFromAnotherRegionOrCity)
        return false;
    if (OtherRegionReload(*held, EContractPosition::None, isWorldBuilding, region))
        return true;
    ContractPulse(*held);
    LockedTooltip();
    // The flag has served its purpose once the contract has been pointed out, so the next click on
    // it opens the contract as usual.
    goToWorldBuildingFromAnotherRegionOrCity = false;
    return true;
}

}  // namespace Brinmoor
