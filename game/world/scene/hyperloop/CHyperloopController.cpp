/*
 * Runs the station from the locked model to the working one. Initialize shows the models that fit
 * the player's level, then either subscribes to the hyperloop's state and the game mode or waits
 * for OnSeenLevelUp, which swaps the models and subscribes then. From there on, state and mode
 * changes go through SpawnNameTag, which brings the tag in line with the present state, while the
 * animation controller listens to the same state to play departures. The models reach the batcher,
 * and the animations the camera and managers, through the station that was passed to their Init.
 */
#include "game/world/scene/hyperloop/CHyperloopController.h"

#include "game/city/scene/buildings/CCityBuildingBatcher.h"
#include "game/core/base/CObjectList.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CCameraShakeController.h"
#include "game/core/camera/ICameraPeers.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/ui/effects/CPulseController.h"
#include "game/ui/nametags/CUiNameTagBase.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "platform/motion/Animatable.h"
#include "platform/motion/Animator.h"
#include "platform/scene/ComponentType.h"
#include "serverdata/config/world/CConfigStaticHyperloop.h"

#include <algorithm>
#include <cmath>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CHyperloopStructure)
DEFINE_COMPONENT(CHyperloopAnimationController)
DEFINE_COMPONENT(CHyperloopController)
DEFINE_CLIP_EVENT(CHyperloopAnimationController, anim_OnHyperloopStarting)
DEFINE_CLIP_EVENT(CHyperloopAnimationController, anim_PlayArmSound)
DEFINE_CLIP_EVENT(CHyperloopAnimationController, anim_onHyperloopDeparture)

SCENE_OBJECT(City, CHyperloopController, IHyperloopNameTag);

namespace {

// Does nothing while there is no game object, so clip events may come here at any time.
void PlaySound(EAudioSound sound) {
    if (!CBaseGame::IsNull())
        CBaseGame::Instance()->AudioController().PlayClip(sound);
}

// A missing mode manager counts as not being in the city: no tag is shown and no departure is
// played then.
bool IsCity(const IGameModeState* modes) {
    return modes && modes->ActiveGameMode() == EGameMode::City;
}

}  // namespace

// One structure

void CHyperloopStructure::Init(CHyperloopController& owner, bool requiredPlayerLevelReached) {
    // The controller is set before SetActive, which gets the batcher through it.
    controller = &owner;
    buildingBatch = Owner().GetInChildren<CCityBuildingBatchBase>(Search::IncludeInactive);
    if (buildingBatch)
        buildingBatch->Init();
    // A working model shows when the level is reached, an old one when it is not: false == false
    // shows the old station to a player below the level.
    SetActive(isFunctional == requiredPlayerLevelReached);
}

void CHyperloopStructure::SetActive(bool state) {
    Owner().SetActive(state);
    CCityBuildingBatcher* const batcher = controller ? controller->BuildingBatcher() : nullptr;
    if (!buildingBatch) {
        shown = state;
        return;
    }
    if (!state) {
        // Only a model that was shown has joined the batcher, so the first call from Init with
        // false removes nothing. That is why the flag is updated at the very end.
        if (batcher && shown)
            batcher->RemoveBuilding(*buildingBatch);
        buildingBatch->SetState(false);
    } else {
        buildingBatch->SetState(true);
        if (batcher)
            batcher->AddBuilding(*buildingBatch, true);
    }
    shown = state;
}

// The train's animations

void CHyperloopAnimationController::Init(CHyperloopController& owner) {
    if (inited)
        return;
    inited = true;
    controller = &owner;
    CPlayerDataHyperloopManager& hyperloop = owner.HyperloopManager();
    // A train in the city goes through SetState, which also records the arrival as the current
    // state. For an absent train only the name of the clip is noted, and the state stays None, so
    // that the next departure is not held back.
    if (hyperloop.IsHyperloopInCity())
        SetState(EHyperloopAnimationState::Arrive);
    else
        lastPlayedHash = DepartureEmptyState;  // the train is away: the station shows it gone
    if (ILoadingScreenState* const loading = owner.LoadingScreen())
        loading->LoadingDoneBeforeAnimation().AddListener(this, &CHyperloopAnimationController::OnLoadingDone);
    hyperloop.OnStateChanged.AddListener(this, &CHyperloopAnimationController::UpdateAnimationState);
    // The city comes up behind the loading screen: show where the last animation ended at once.
    Play(lastPlayedHash, 0.99f);
}

void CHyperloopAnimationController::SetState(EHyperloopAnimationState state) {
    // The order of the enum's values is the rule here: Arrive (1) is dropped during DepartureFull
    // (2), while the same state again passes and replays its clip.
    if (state < animationState)
        return;
    animationState = state;
    switch (state) {
    case EHyperloopAnimationState::Arrive:
        Play(ArriveState);
        PlaySound(EAudioSound::HYP_Back);
        break;
    case EHyperloopAnimationState::DepartureFull: Play(DepartureFullState); break;
    case EHyperloopAnimationState::DepartureEmpty: Play(DepartureEmptyState); break;
    case EHyperloopAnimationState::None: break;
    }
}

void CHyperloopAnimationController::Play(const std::string& state, float normalizedTime) {
    if (state.empty())
        return;
    // The name is kept even when the animator is missing or lacks the state, since OnLoadingDone
    // plays it again by this name.
    lastPlayedHash = state;
    if (anim && anim->HasState(state))
        anim->Play(state, 0, normalizedTime);
}

void CHyperloopAnimationController::UpdateAnimationState(EHyperloopState state) {
    if (state == EHyperloopState::Waiting) {
        // Only a departure announced as Claim plays the full train; Skip and None both play the
        // empty one. Outside the city nothing is played, and the noted clip lets OnLoadingDone
        // show the train gone.
        if (IsCity(controller->GameModeManager()))
            SetState(claimState == EClaimState::Claim ? EHyperloopAnimationState::DepartureFull
                                                      : EHyperloopAnimationState::DepartureEmpty);
        else
            lastPlayedHash = DepartureEmptyState;
        // The announcement counts for one departure; left standing, it would make the next one
        // look loaded too.
        claimState = EClaimState::None;
    }
    const bool departure = animationState == EHyperloopAnimationState::DepartureFull ||
                           animationState == EHyperloopAnimationState::DepartureEmpty;
    // The train is back, so the state starts over. Otherwise a DepartureFull (2) after a
    // DepartureEmpty (3) would be dropped by SetState.
    if ((state == EHyperloopState::CanBeLoaded || state == EHyperloopState::CanBeDispatched) && departure)
        animationState = EHyperloopAnimationState::None;
}

void CHyperloopAnimationController::OnLoadingDone() {
    if (IsCity(controller->GameModeManager()))
        Play(lastPlayedHash, 0.99f);
}

void CHyperloopAnimationController::anim_OnHyperloopStarting() {
    PlaySound(EAudioSound::HYP_Shot);
}

void CHyperloopAnimationController::anim_PlayArmSound() {
    PlaySound(EAudioSound::HYP_ARM);
}

void CHyperloopAnimationController::anim_onHyperloopDeparture() {
    // The clip may reach this event before Init has set the controller.
    if (!controller)
        return;
    const Vec3 camera = controller->CameraController().RootTransform().Position();
    const Vec3 station = controller->BuildingPosition();
    // Measured on the ground plane, so the camera's height does not weaken the shake.
    const float distance = std::hypot(camera.x - station.x, camera.z - station.z);
    if (distance > cameraShakeRadius)
        return;
    // Strongest at the station, and still felt at the edge of the radius.
    const float strength = std::clamp(1 - 0.7f * distance / std::max(cameraShakeRadius, 0.001f), 0.3f, 1.0f);
    if (CCameraShakeController* const shake = controller->CameraController().CameraShakeController())
        shake->Shake(strength);
}

void CHyperloopAnimationController::OnDestroy() {
    // Without Init no listener was added, and there may be no controller to ask.
    if (!inited || !controller)
        return;
    controller->HyperloopManager().OnStateChanged.RemoveListenersOf(*this);
    if (ILoadingScreenState* const loading = controller->LoadingScreen(); loading && !CBaseGame::IsNull())
        loading->LoadingDoneBeforeAnimation().RemoveListenersOf(*this);
}

// The station

void CHyperloopController::Construct(CPlayerDataProgressManager& progress, CPlayerDataHyperloopManager& hyperloop,
                                     CCameraController& camera, CMenuManagerCity* menus, IGameModeState* modes,
                                     ILoadingScreenState* loading, CUiNameTagManagerCity* nameTags,
                                     CPulseController* pulse, CCityBuildingBatcher* batcher) {
    // The three references are required; each of the pointers may be null and is checked where it
    // is used. The station must have been given all of this before Initialize.
    progressManager = &progress;
    hyperloopManager = &hyperloop;
    cameraController = &camera;
    menuManagerCity = menus;
    gameModeManager = modes;
    loadingScreen = loading;
    nameTagManager = nameTags;
    pulseController = pulse;
    buildingBatcher = batcher;
}

void CHyperloopController::Initialize() {
    const bool available = hyperloopManager->IsAvailable();
    for (const Ref<CHyperloopStructure>& structure : hyperloopStructures)
        if (structure)
            structure->Init(*this, available);
    if (available) {
        AddAvailableListeners();
    } else {
        progressManager->OnSeenLevelChanged.AddListener(this, &CHyperloopController::OnSeenLevelUp);
        listeningLevel = true;
    }
}

void CHyperloopController::AddAvailableListeners() {
    if (listeningAvailable)
        return;
    // The flag is set before SpawnNameTag, which does nothing while it is false.
    listeningAvailable = true;
    if (gameModeManager)
        gameModeManager->GameModeChanged().AddListener(this, &CHyperloopController::OnGameModeChanged);
    hyperloopManager->OnStateChanged.AddListener(this, &CHyperloopController::OnStateChanged);
    // The animations start only here, so a station still locked plays none.
    if (animationController)
        animationController->Init(*this);
    SpawnNameTag();
}

void CHyperloopController::RemoveAvailableListeners() {
    if (!listeningAvailable)
        return;
    listeningAvailable = false;
    if (gameModeManager)
        gameModeManager->GameModeChanged().RemoveListenersOf(*this);
    hyperloopManager->OnStateChanged.RemoveListenersOf(*this);
}

// May run more than once, as OnDestroy calls it too: the flags make a repeated call do nothing.
void CHyperloopController::Dispose() {
    RemoveAvailableListeners();
    if (listeningLevel && progressManager)
        progressManager->OnSeenLevelChanged.RemoveListenersOf(*this);
    listeningLevel = false;
}

void CHyperloopController::OnSeenLevelUp([[maybe_unused]] int level) {
    // Levels below the needed one leave the listener in place for the next.
    if (!hyperloopManager->IsAvailable())
        return;
    progressManager->OnSeenLevelChanged.RemoveListenersOf(*this);
    listeningLevel = false;
    hyperloopManager->OnHyperloopUnlock();
    // The old station goes before the new one joins the batch, so that no chunk holds both.
    for (const Ref<CHyperloopStructure>& structure : hyperloopStructures)
        if (structure && !structure->IsFunctional())
            structure->OnHyperloopUnlock();
    for (const Ref<CHyperloopStructure>& structure : hyperloopStructures)
        if (structure && structure->IsFunctional())
            structure->OnHyperloopUnlock();
    // Comes last, so that the tag and the animations start from the state that the unlock left.
    AddAvailableListeners();
}

void CHyperloopController::OnPointerClick() {
    if (hyperloopManager->IsAvailable()) {
        if (menuManagerCity && !menuManagerCity->IsMenuActive(int(ECityMenuId::Hyperloop)))
            menuManagerCity->Open<SOpenHyperloopMenu>();
        // An available station ends here even if the menu is open already; what follows is for the
        // locked one, which points at the level and names the one needed.
        return;
    }
    if (pulseController)
        pulseController->Pulse(EPulseTarget::Level);
    PlaySound(EAudioSound::ButtonDecline);
    const FormatArgument arguments[] = {ServerData::CConfigStaticHyperloop::MinHyperloopLevel};
    CUiSimpleTooltip::ShowMain("Generic.UnlockAt", arguments);
}

CNameTagDataHyperloop CHyperloopController::NameTagData() const {
    CNameTagDataHyperloop data;
    const EHyperloopState state = hyperloopManager->CurrentState();
    // The tag counts down to the end of the train's stay while it is in the city, and to its
    // return while it is away.
    data.SetExpirationTime(hyperloopManager->IsHyperloopInCity() ? hyperloopManager->ExpirationTime()
                                                                 : hyperloopManager->NextAvailableTime());
    switch (state) {
    case EHyperloopState::Waiting: data.SetState(ENameTagHyperLoopState::Waiting); break;
    case EHyperloopState::CanBeLoaded: data.SetState(ENameTagHyperLoopState::Package); break;
    case EHyperloopState::CanBeDispatched: data.SetState(ENameTagHyperLoopState::Claim); break;
    default: data.SetState(ENameTagHyperLoopState::None); break;
    }
    data.SetWorldPosition(NameTagPosition());
    return data;
}

void CHyperloopController::SpawnNameTag() {
    // Before the start and after the end nothing is shown: build mode also ends as the city's scene goes.
    if (!nameTagManager || !listeningAvailable)
        return;
    // Each change comes through here and the conditions are checked afresh, so callers need not
    // know whether a tag is up: it is released, updated in place or spawned.
    if (nameTagHidden || !IsCity(gameModeManager) || !hyperloopManager->IsAvailable()) {
        ReleaseNameTag();
        return;
    }
    const CNameTagDataHyperloop data = NameTagData();
    if (HeldNameTag()) {
        nameTagManager->UpdateNameTag(*nameTagId, data);
        return;
    }
    const int id = nameTagManager->SpawnNameTag(ENameTagType::Hyperloop, data);
    // The id is kept only if the manager really holds a tag for it; otherwise the next change
    // tries again.
    if (nameTagManager->GetNameTag(id))
        nameTagId = id;
}

CUiNameTagBase* CHyperloopController::HeldNameTag() const {
    // The mode's end gives every tag back, and the id may then have gone to another owner.
    CUiNameTagBase* const tag = nameTagId && nameTagManager ? nameTagManager->GetNameTag(*nameTagId) : nullptr;
    // An id that now stands for a tag of another type counts as lost, so SpawnNameTag makes a new
    // one and ReleaseNameTag leaves the other alone.
    return tag && tag->Type() == ENameTagType::Hyperloop ? tag : nullptr;
}

void CHyperloopController::ReleaseNameTag() {
    if (HeldNameTag())
        nameTagManager->ReleaseNameTag(*nameTagId);
    // Forgotten even when the tag was no longer held, so that a stale id is not looked up again.
    nameTagId.reset();
}

void CHyperloopController::UpdateNameTag(bool state) {
    // The wish is remembered, so a state change during build mode does not bring the tag back.
    nameTagHidden = !state;
    SpawnNameTag();
}

Vec3 CHyperloopController::BuildingPosition() const {
    return buildingTransform ? buildingTransform->Position() : Owner().Position();
}

Vec3 CHyperloopController::NameTagPosition() const {
    // Without a node of its own the tag floats 8 units above the station's origin.
    return nameTagTransform ? nameTagTransform->Position() : Owner().Position() + Vec3(0, 8, 0);
}

}  // namespace Brinmoor
