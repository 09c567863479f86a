/*
 * Shows the stage of a world site that fits the current task of its story contract, and swaps it
 * with a clip when the task moves on. The controller listens for contract, level and game mode
 * changes, and each one it acts on by refreshing goes through RefreshCurrentTask, which first
 * preloads and then starts UpdateTaskVisual. Task stages, intro graphics and depots sit in helper
 * objects held by shared pointers, whose loads run at once or one frame later through AfterFrame.
 * The helpers create their copies, register objects for the bake and hand traffic parts over
 * through the controller. Construct has to run before Init, and Dispose ends the listening and
 * stops later refreshes.
 */
#include "game/world/scene/sites/CStoryContractController.h"

#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CCameraShakeController.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/ui/CGameModeControllerWorld.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/traffic/scene/CTrafficDepot.h"
#include "game/traffic/scene/CTrafficManager.h"
#include "game/world/scene/map/CBuildingManagerWorld.h"
#include "game/world/scene/places/CWorldContractsBatcher.h"
#include "game/world/scene/sites/CStoryContractCameraIntro.h"
#include "platform/motion/Animatable.h"
#include "platform/motion/ClipPlayer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentType.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/world/CConfigStaticContinent.h"

#include <algorithm>
#include <utility>

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::SBundleLink;

DEFINE_COMPONENT(CStoryContractTierGraphics)
DEFINE_COMPONENT(CStoryContractAnimation)
DEFINE_COMPONENT(CStoryContractController)
DEFINE_CLIP_EVENT(CStoryContractAnimation, anim_Shake)
DEFINE_CLIP_EVENT(CStoryContractAnimation, anim_Sound)

namespace {

bool IsAssigned(const SBundleLink& link) {
    return link.Object.IsAssigned();
}

/// The name that a copy of the template carries: the file name, without its folders.
std::string AssetName(const SBundleLink& link) {
    // For "sites/harbor/Stage2" the last slash is at index 12, so the result starts at index 13
    // and is "Stage2"; a name without a slash comes back whole.
    const std::string& name = link.Object.FileName();
    const size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

/// Runs a pending finish, which is then no longer pending.
void RunPending(std::function<void()>& pending) {
    // The function is moved out of its slot before it runs, because the finishes clear that same
    // slot as their first step and would otherwise destroy the function they are running in.
    if (pending)
        std::exchange(pending, nullptr)();
}

void SetActive(Node* node, bool state) {
    if (node)
        node->SetActive(state);
}

}  // namespace

std::vector<Node*> CStoryContractTierGraphics::Nodes(const std::vector<Ref<Node>>& refs) {
    std::vector<Node*> nodes;
    nodes.reserve(refs.size());
    for (const Ref<Node>& node : refs)
        nodes.push_back(node.Get());
    return nodes;
}

// The clips' events.

void CStoryContractAnimation::anim_Shake(float intensity) {
    // The controller is set by whoever creates the copy; an event that fires without a controller,
    // camera or shaker is ignored.
    if (controller && controller->CameraController())
        if (CCameraShakeController* const shake = controller->CameraController()->CameraShakeController())
            shake->Shake(intensity);
}

void CStoryContractAnimation::anim_Sound(int sound) {
    if (controller && controller->AudioController())
        controller->AudioController()->PlayClip(EAudioSound(sound));
}

// A stage loaded ahead.

CPreloadedTask::CPreloadedTask(CStoryContractController& site, SBundleLink level, SBundleLink animation, int taskId,
                               EAudioSound startSound)
    : storyContractController(&site),
      taskAsset(std::move(level)),
      animationAsset(std::move(animation)),
      task(taskId),
      animationStartSound(startSound) {}

// Loads the stage and its clip, either within the call or a frame later. The task must already be
// held by a shared pointer, since the deferred step keeps just a weak one.
void CPreloadedTask::Preload(bool async) {
    // Each call gets its own number, so a deferred step from an earlier call finds a different
    // count and does nothing: after two calls the first step holds 1 while loads is 2.
    const int load = ++loads;
    onAssetPreloaded = [this] { Finish(true); };
    // A lower task's copy of the same stage serves this one too; then only the clip is left to load.
    if (Node* const shared = storyContractController->GetAssetPreloadedByLowerTask(AssetName(taskAsset), task)) {
        // From here on two tasks hold the same node, which is why Dispose has to look for another
        // user before it destroys the level.
        preloadedLevel = shared;
        if (!IsAssigned(animationAsset))
            return;
    }
    // A load at once belongs to the first showing, which the world's bake at its opening covers.
    if (!async) {
        Finish(false);
        return;
    }
    // The task may be gone by the next frame, and Enable, Disable or Dispose may have emptied the
    // slot meanwhile; in each case the step does nothing.
    storyContractController->AfterFrame([self = weak_from_this(), load] {
        if (const std::shared_ptr<CPreloadedTask> task = self.lock(); task && task->loads == load)
            RunPending(task->onAssetPreloaded);
    });
}

// Creates just what is missing, so it can follow a shared level or an earlier partial load without
// making a second copy.
void CPreloadedTask::Finish(bool doBake) {
    onAssetPreloaded = nullptr;
    if (!preloadedLevel) {
        preloadedLevel = storyContractController->InstantiateAsset(taskAsset);
        if (preloadedLevel) {
            // The stage stays hidden until Enable. The steps that follow therefore search it with
            // inactive nodes included.
            preloadedLevel->SetActive(false);
            storyContractController->OnStageLoaded(*preloadedLevel);
            storyContractController->AddStageToBake(*preloadedLevel, CStoryContractController::LevelWithoutBakeData);
        }
    }
    if (IsAssigned(animationAsset) && !preloadedAnimation) {
        preloadedAnimation = storyContractController->InstantiateAsset(animationAsset);
        if (preloadedAnimation) {
            // Without this link the clip's shake and sound events would be dropped.
            if (auto* const events =
                    preloadedAnimation->GetInChildren<CStoryContractAnimation>(Search::IncludeInactive))
                events->SetController(storyContractController);
            preloadedAnimation->SetActive(false);
        }
    }
    if (doBake)
        storyContractController->DoBake();
}

// Shows the stage even if its deferred load has not run: the pending step is cancelled and the
// load done here. When the level is shared with the task before, that one must be disabled first,
// or its Disable would hide the node again.
void CPreloadedTask::Enable() {
    onAssetPreloaded = nullptr;
    if (!preloadedLevel)
        Finish(true);
    SetActive(preloadedLevel.Get(), true);
}

// Also cancels a load still waiting for its frame; the level is then created by a later Enable.
void CPreloadedTask::Disable() {
    onAssetPreloaded = nullptr;
    SetActive(preloadedLevel.Get(), false);
}

void CPreloadedTask::Dispose() {
    onAssetPreloaded = nullptr;
    // A level that a higher task still uses is left to that task. If tasks 2 and 3 share a node,
    // disposing 2 keeps it, and disposing 3 destroys it as no higher user is left.
    if (preloadedLevel &&
        storyContractController->GetAssetPreloadedByHigherTask(preloadedLevel->name, task) != preloadedLevel.Get())
        preloadedLevel->Destroy();
    if (preloadedAnimation)
        preloadedAnimation->Destroy();
    preloadedLevel = nullptr;
    preloadedAnimation = nullptr;
}

// A load still pending counts as active too, so ShouldBePreloaded treats a final stage on its way
// like one already shown.
bool CPreloadedTask::IsActive() const {
    return onAssetPreloaded || (preloadedLevel && preloadedLevel->IsActiveSelf());
}

// Graphics shown now and then.

CPreloadedGraphics::CPreloadedGraphics(CStoryContractController& site, SBundleLink link)
    : controller(&site), bundleLink(std::move(link)) {}

// A deferred request is skipped while another is pending, but a load at once goes ahead regardless
// and overtakes it.
void CPreloadedGraphics::TryPreload(bool async) {
    if ((async && pending) || instance || !IsAssigned(bundleLink))
        return;
    // If a deferred load has id 1 and Show then asks at once with id 2, the copy is made under 2,
    // and the step that arrives with 1 returns without making another.
    const int orderId = ++preloadOrderId;
    pending = true;
    if (!async) {
        Finish(orderId);
        return;
    }
    controller->AfterFrame([self = weak_from_this(), orderId] {
        if (const std::shared_ptr<CPreloadedGraphics> graphics = self.lock())
            graphics->Finish(orderId);
    });
}

void CPreloadedGraphics::Finish(int orderId) {
    // A load at once that came later has won, or the load was dropped.
    if (orderId != preloadOrderId || !pending || instance)
        return;
    // Cleared before the copy is made, so that after a failed load a later call can try again.
    pending = false;
    instance = controller->InstantiateAsset(bundleLink);
    if (!instance)
        return;
    if (auto* const events = instance->GetInChildren<CStoryContractAnimation>(Search::IncludeInactive))
        events->SetController(controller);
    instance->SetActive(false);
}

// Loads at once if the preload has not finished; with a copy in place TryPreload returns straight
// away.
void CPreloadedGraphics::Show() {
    TryPreload(false);
    SetActive(instance.Get(), true);
}

// Clearing the flag makes a waiting step give up, so graphics hidden before they loaded are not
// created afterwards.
void CPreloadedGraphics::Hide() {
    pending = false;
    SetActive(instance.Get(), false);
}

void CPreloadedGraphics::Destroy() {
    pending = false;
    if (instance)
        instance->Destroy();
    instance = nullptr;
}

// The depots.

CDepoGraphics::CDepoGraphics(CStoryContractController& site, SBundleLink link)
    : storyContractController(&site), bundleLink(std::move(link)) {}

// The depots exist as two copies of one asset: a static one that goes to the bake and shows the
// resting state, and an animated one whose meshes are scaled when the depots appear or go.
void CDepoGraphics::TryCreateGraphics(bool async) {
    if ((staticGraphics && animGraphicsWrapper) || (async && !staticGraphics && !animGraphicsWrapper) ||
        !IsAssigned(bundleLink))
        return;
    if (!staticGraphics)
        Instantiate(onInstantiateStaticGraphics, async, &CDepoGraphics::InstantiateStaticGraphics);
    if (!animGraphicsWrapper)
        Instantiate(onInstantiateAnimation, async, &CDepoGraphics::InstantiateAnimation);
}

// The slot holds the finishing step and doubles as the pending mark. When a load at once empties
// it, the older deferred step finds nothing left to run.
void CDepoGraphics::Instantiate(std::function<void()>& onInstantiate, bool async, void (CDepoGraphics::*finish)()) {
    // A copy already on its way is not asked for twice; a copy wanted at once replaces it.
    if (async && onInstantiate)
        return;
    onInstantiate = [this, finish] { (this->*finish)(); };
    if (!async) {
        RunPending(onInstantiate);
        return;
    }
    // The deferred step carries this flag instead of a reference to the slot, because the slot may
    // no longer exist by then; it is picked again after the lock succeeds.
    const bool isStatic = &onInstantiate == &onInstantiateStaticGraphics;
    storyContractController->AfterFrame([self = weak_from_this(), isStatic] {
        if (const std::shared_ptr<CDepoGraphics> depots = self.lock())
            RunPending(isStatic ? depots->onInstantiateStaticGraphics : depots->onInstantiateAnimation);
    });
}

// Returns null both for a failed load and for a copy that is already there, so the callers run
// their follow-up work once for each new copy.
Node* CDepoGraphics::MakeCopy(Ref<Node>& copy) {
    if (copy)
        return nullptr;
    copy = storyContractController->InstantiateAsset(bundleLink);
    if (!copy)
        return nullptr;
    // Both copies carry the depots. The traffic keeps the first that comes to a place, and every one handed over is
    // taken back when the depots go, so that none of either copy stays behind in it.
    if (CTrafficManager* const traffic = storyContractController->TrafficManager())
        for (CTrafficDepot* depot : copy->GetAllInChildren<CTrafficDepot>(Search::IncludeInactive)) {
            traffic->InjectTrafficComponent(depot);
            trafficDepots.emplace_back(*depot);
        }
    copy->SetActive(false);
    return copy.Get();
}

// Only this copy is given to the bake, since the meshes of the other one change scale while they
// animate.
void CDepoGraphics::InstantiateStaticGraphics() {
    onInstantiateStaticGraphics = nullptr;
    if (Node* const copy = MakeCopy(staticGraphics))
        storyContractController->AddStageToBake(*copy, CStoryContractController::StandaloneWithoutBakeData);
}

void CDepoGraphics::InstantiateAnimation() {
    onInstantiateAnimation = nullptr;
    if (Node* const copy = MakeCopy(animGraphicsWrapper)) {
        // The list is rebuilt with the copy, so the tweens work on nodes of the current one.
        objects.clear();
        for (MeshRenderer* mesh : copy->GetAllInChildren<MeshRenderer>(Search::IncludeInactive))
            objects.emplace_back(mesh->Owner());
    }
}

// Drops both pending steps; a deferred call that still arrives finds its slot empty.
void CDepoGraphics::OnSceneDestroyed() {
    onInstantiateStaticGraphics = nullptr;
    onInstantiateAnimation = nullptr;
}

// Used for the initial state: the resting copy appears without the pop, and no bake is started
// here.
void CDepoGraphics::ShowInstant() {
    if (isVisible || !IsAssigned(bundleLink))
        return;
    isVisible = true;
    TryCreateGraphics(false);
    SetActive(staticGraphics.Get(), true);
}

void CDepoGraphics::TryKillTweens() {
    for (const Ref<Node>& object : objects)
        if (object)
            Tweens::Kill(*object);
    // Reset so that the next Show or Hide counts just the tweens it starts itself.
    runningTweens = 0;
}

// Grows each mesh from nothing past its full size and back to 1 on the animated copy, then swaps
// in the static copy and bakes.
void CDepoGraphics::Show() {
    if (isVisible || !IsAssigned(bundleLink))
        return;
    isVisible = true;
    TryCreateGraphics(false);
    // A Hide may still be running on the same nodes; its tweens must stop before new ones are
    // added and counted.
    TryKillTweens();
    SetActive(animGraphicsWrapper.Get(), true);
    SetActive(staticGraphics.Get(), false);
    // Each finished sequence lowers the count and the last one does the swap: with 3 meshes the
    // calls see 2, 1 and 0, and the first two return early.
    const Action settled(storyContractController, [this] {
        if (--runningTweens > 0)
            return;
        SetActive(animGraphicsWrapper.Get(), false);
        SetActive(staticGraphics.Get(), true);
        storyContractController->DoBake();
    });
    for (const Ref<Node>& object : objects) {
        if (!object)
            continue;
        object->SetLocalScale(Vec3(0));
        ++runningTweens;
        Sequence(*object)
            .Append(Tweens::Scale(*object, Vec3(Overshoot), PopSeconds))
            .Append(Tweens::Scale(*object, Vec3(1), SettleSeconds))
            .OnComplete(settled);
    }
    // With no mesh to animate, no sequence would ever complete, so the swap is made directly. The
    // count then ends at -1, which the next TryKillTweens puts back to 0.
    if (runningTweens == 0)
        settled();
}

// Mirrors Show: the static copy is swapped out first, then the meshes swell and shrink to 0, and
// the animated copy is switched off after the last one.
void CDepoGraphics::Hide() {
    if (!isVisible || !IsAssigned(bundleLink))
        return;
    isVisible = false;
    TryKillTweens();
    SetActive(staticGraphics.Get(), false);
    SetActive(animGraphicsWrapper.Get(), true);
    const Action gone(storyContractController, [this] {
        if (--runningTweens <= 0)
            SetActive(animGraphicsWrapper.Get(), false);
    });
    for (const Ref<Node>& object : objects) {
        if (!object)
            continue;
        ++runningTweens;
        Sequence(*object)
            .Append(Tweens::Scale(*object, Vec3(Overshoot), SettleSeconds))
            .Append(Tweens::Scale(*object, Vec3(0), PopSeconds))
            .OnComplete(gone);
    }
    if (runningTweens == 0)
        SetActive(animGraphicsWrapper.Get(), false);
}

void CDepoGraphics::Destroy() {
    if (!IsAssigned(bundleLink))
        return;
    TryKillTweens();
    objects.clear();
    // The depots are destroyed through their own list before the copies that carried them; those
    // already gone are skipped.
    for (const Ref<CTrafficDepot>& depot : trafficDepots)
        if (depot)
            depot->Destroy();
    trafficDepots.clear();
    for (const Ref<Node>& copy : {staticGraphics, animGraphicsWrapper})
        if (copy)
            copy->Destroy();
    staticGraphics = nullptr;
    animGraphicsWrapper = nullptr;
    OnSceneDestroyed();
}

// The site.

void CStoryContractController::Construct(CPlayerDataContractsManager& contracts, CPlayerDataProgressManager& progress,
                                         CGameModeControllerWorld* controller, CCameraController* camera,
                                         CBuildingManagerWorld* buildings, CWorldContractsBatcher* batcher,
                                         CAudioController* audio, CTrafficManager* traffic) {
    // The contracts and progress managers are required and used without a check. The other parts
    // may be null and are tested before use.
    contractsManager = &contracts;
    progressManager = &progress;
    gameModeController = controller;
    cameraController = camera;
    buildingManager = buildings;
    worldContractsBatcherManager = batcher;
    audioController = audio;
    trafficManager = traffic;
}

void CStoryContractController::Init() {
    // Position and continent together tell the batcher which site is meant, so both must be set
    // before anything below adds objects or bakes.
    position = Owner().Position();
    continent = ServerData::CConfigStaticContinent::GetContinent(region);
    cameraIntro = Owner().Get<CStoryContractCameraIntro>();
    if (cameraIntro)
        cameraIntro->Init(*this);
    // Keeps a second Init from subscribing these handlers twice.
    if (!listening.IsOn()) {
        listening.Add(contractsManager->OnContractChanged, this, &CStoryContractController::OnContractChanged);
        listening.Add(progressManager->OnSeenLevelChanged, this, [this](int) { RefreshCurrentTask(false); });
        if (gameModeController) {
            // Entering the game mode counts as an initial set: the current state appears directly,
            // with no clip for a task finished meanwhile.
            listening.Add(gameModeController->OnGameModeEnabledEarlyEvent, this, [this] { RefreshCurrentTask(true); });
            listening.Add(gameModeController->OnGameModeDisabledEvent, this, [this] { DestroyUnusedGraphics(); });
        }
    }
    // The final stage comes first: once it is active, ShouldBePreloaded is false and the calls
    // below load nothing more for a finished contract.
    TryActivateFinalLevelGraphics();
    TryCreateBaseGraphics();
    PreloadGraphics(true);
    RefreshCurrentTask(true);
    // When the blocking site starts its intro, the refresh here finds the final stage blocked and
    // switches it off.
    if (blockingContract)
        blockingContract->OnIntroStart.AddListener(this, [this] { RefreshCurrentTask(false); });
}

void CStoryContractController::Dispose() {
    listening.Stop();
    // The other site may be gone first, and its event with it.
    if (blockingContract)
        blockingContract->OnIntroStart.RemoveListenersOf(*this);
    if (depoGraphicsInstance)
        depoGraphicsInstance->OnSceneDestroyed();
    OnIntroStart.RemoveAllListeners();
    if (cameraIntro)
        cameraIntro->Dispose();
    // UpdateTaskVisual checks this after its wait, so a clip that outlasts the site does not go on
    // to show a stage.
    isDestroyed = true;
}

void CStoryContractController::OnDestroy() {
    Dispose();
}

int CStoryContractController::CurrentActiveTask() const {
    return contractsManager->GetCurrentActiveTask(contractId);
}

bool CStoryContractController::IsFinished() const {
    return contractsManager->IsStoryContractFinished(contractId);
}

std::string CStoryContractController::StoryContractId() const {
    const CContractDecoratorPtr held = contractsManager->GetStoryContract(contractId);
    return held ? held->Id() : std::string();
}

// Also true for a contract already under way or done, where no intro was played in this session.
// The site that this one blocks reads it through IsFinalBlocked.
bool CStoryContractController::IntoStarted() const {
    return _intoStarted || IsFinished() || contractCompleted || currentDisplayedTaskId > 0;
}

// Being past task 1, finished or without a camera intro counts as seen. Without a held contract
// the answer is no, as there is no flag to read.
bool CStoryContractController::HasSeenIntro() const {
    if (CurrentActiveTask() > 1 || !cameraIntro || IsFinished())
        return true;
    const CContractDecoratorPtr held = contractsManager->GetStoryContract(contractId);
    if (!held)
        return false;
    // A held contract whose task differs from the configured first one is past its intro even if
    // the flag was not set; without a row the flag alone decides.
    const auto* row = ServerData::CConfigStatic::StoryContracts().GetStoryContract(contractId);
    return (row && held->Contract->ContractStoryContext.Task != row->GetFirstTask()) ||
           held->Contract->SeenIntro.LocalValue;
}

void CStoryContractController::SetSeenIntro() {
    _intoStarted = true;
    // The flag is written only when the intro does not already count as seen, which spares a
    // repeated change of the player data.
    if (!HasSeenIntro())
        contractsManager->SetContractIntroAsSeen(StoryContractId(), EPlayerDataType::Local);
}

void CStoryContractController::OnContractChanged(const CContractDecoratorPtr& decorator,
                                                 const CContractDataPrototype& prototype) {
    // The decorator can be null, and then the prototype tells which story changed. A change to the
    // blocking contract matters too, because it decides whether the final stage may show.
    const ServerData::EStoryContract story =
        decorator ? decorator->Contract->ContractStoryContext.Story : prototype.ContractStoryContext.Story;
    if (story == contractId || (blockingContract && story == blockingContract->ContractId()))
        RefreshCurrentTask(false);
}

void CStoryContractController::RefreshCurrentTask(bool isInitialSet) {
    if (isDestroyed)
        return;
    // The shown task does not fall back: if 3 is on display and the contract now reports -1,
    // newTask stays 3, and the end is noticed through the completed flag instead.
    const int newTask = std::max(currentDisplayedTaskId, CurrentActiveTask());
    PreloadGraphics(isInitialSet);
    // The visual update needs an active owner for its routine; preloading above takes place either
    // way.
    if (Owner().IsActive())
        Start(UpdateTaskVisual(newTask, isInitialSet));
}

// Brings the visible stage in line with the contract. On an initial set it swaps directly;
// otherwise it waits for the finished task's clip before the next stage appears.
Routine CStoryContractController::UpdateTaskVisual(int newTask, bool isInitialSet) {
    // Refreshes that arrive during a clip are dropped here and made up for by the one at the end
    // of this routine.
    if (taskIncreaseAnim)
        co_return;
    if (finalTaskGraphicsInstance && IsFinalBlocked())
        finalTaskGraphicsInstance->Disable();
    if (!ShouldBePreloaded())
        co_return;
    const bool completed = IsFinished();
    UpdateDeposVisual(isInitialSet, newTask);
    if (currentDisplayedTaskId > 0 && baseGraphicsInstance)
        baseGraphicsInstance->SetActive(false);
    // Going from task 1 to 2 passes on the first test; finishing the last task leaves the number
    // unchanged and passes on the second. An unseen intro holds the swap back when an intro
    // animation is assigned, since that shows the site meanwhile.
    if ((currentDisplayedTaskId < newTask || contractCompleted != completed) &&
        (HasSeenIntro() || !IsAssigned(introAnimation))) {
        currentDisplayedTaskId = newTask;
        contractCompleted = completed;
        // Remembered now because the clip belongs to the task just finished, while
        // activeTaskVisual is about to move to the next one.
        CPreloadedTask* const finishedVisual = activeTaskVisual;
        HideCurrentTaskVisual();
        if (!isInitialSet) {
            // Besides blocking further refreshes, this keeps DestroyUnusedGraphics from freeing
            // the finished task while its clip is playing.
            taskIncreaseAnim = true;
            if (completed && cameraIntro)
                cameraIntro->PlayOutro(contractId, Action(this, [this] { OpenMaterialMenu(); }), false);
            co_await PlayTaskIncreaseAnimation(finishedVisual);
            if (isDestroyed)
                co_return;
        }
        if (completed)
            TryActivateFinalLevelGraphics();
        else
            ShowTask(newTask);
    }
    if (!isInitialSet)
        DoBake();
    if (taskIncreaseAnim) {
        // Must be cleared before the refresh, which would otherwise return at once. If 2 was just
        // shown and the contract has reached 3 meanwhile, the refresh finds 2 < 3 and plays the
        // next change; with nothing new it settles.
        taskIncreaseAnim = false;
        RefreshCurrentTask(false);  // catches up with what was done during the clip
    }
}

Routine CStoryContractController::PlayTaskIncreaseAnimation(CPreloadedTask* visual) {
    Node* const clipNode = visual ? visual->PreloadedAnimation() : nullptr;
    if (!clipNode)
        co_return;
    // Held as a reference that can be tested after the wait, since the node may be destroyed while
    // the clip plays.
    const Ref<Node> animation = *clipNode;
    animation->SetActive(true);
    if (!Owner().IsActive()) {
        animation->SetActive(false);
        co_return;
    }
    if (visual->AnimationStartSound() != EAudioSound(0) && audioController)
        audioController->PlayClip(visual->AnimationStartSound());
    ClipPlayer* const player = animation->GetInChildren<ClipPlayer>();
    if (player && !player->clips.empty())
        player->Play();
    // The wait also ends when there is no player or it disappears, so a missing clip cannot hold
    // up the next stage.
    co_await Until([player = Ref<ClipPlayer>(player)] { return !player || !player->IsPlaying(); });
    if (animation)
        animation->SetActive(false);
}

void CStoryContractController::ShowTask(int task) {
    // Without a held contract there is no task to show: the end's stage, task -1, is not one.
    activeTaskVisual = task >= 1 ? GetPreloadedTask(task) : nullptr;
    if (activeTaskVisual)
        activeTaskVisual->Enable();
}

void CStoryContractController::HideCurrentTaskVisual() {
    if (activeTaskVisual)
        activeTaskVisual->Disable();
}

// Depots show from the time the intro is seen and the story unlocked until the contract is
// finished or has no task. Before that they are left as they are.
void CStoryContractController::UpdateDeposVisual(bool isInitialSet, int actualTaskId) {
    if (!depoGraphicsInstance)
        return;
    const int task = std::max(CurrentActiveTask(), actualTaskId);
    if (task < 1 || IsFinished()) {
        depoGraphicsInstance->Hide();
        return;
    }
    const CContractDecoratorPtr held = contractsManager->GetStoryContract(contractId);
    if (!held || !HasSeenIntro() || !held->IsStoryUnlocked)
        return;
    if (isInitialSet)
        depoGraphicsInstance->ShowInstant();
    else
        depoGraphicsInstance->Show();
}

// The base graphics stand in until a task is active and the intro seen. They are created on first
// need and later just switched on or off.
void CStoryContractController::TryCreateBaseGraphics() {
    if (CurrentActiveTask() < 1 || !HasSeenIntro()) {
        if (!baseGraphicsInstance)
            baseGraphicsInstance = TryCreateStandaloneGraphics(baseAsset);
        SetActive(baseGraphicsInstance.Get(), true);
    } else {
        SetActive(baseGraphicsInstance.Get(), false);
    }
}

bool CStoryContractController::IsFinalBlocked() const {
    return blockingContract && blockingContract->IntoStarted();
}

void CStoryContractController::CreateFinalLevelGraphics(bool async) {
    // Task -1 lies below the ids in preloadedTasks, which start at 1. No listed task is therefore
    // lower, and the final stage can share a copy with the base graphics alone.
    finalTaskGraphicsInstance = std::make_shared<CPreloadedTask>(*this, finalLevelAsset.levelAsset, SBundleLink{}, -1,
                                                                 finalLevelAsset.animationSound);
    finalTaskGraphicsInstance->Preload(async);
}

void CStoryContractController::TryActivateFinalLevelGraphics() {
    if (!IsAssigned(finalLevelAsset.levelAsset) || !IsFinished())
        return;
    // Created at once because it is to be shown now; if a preloaded one is still waiting for its
    // frame, Enable finishes it.
    if (!finalTaskGraphicsInstance && !IsFinalBlocked())
        CreateFinalLevelGraphics(false);
    if (finalTaskGraphicsInstance)
        finalTaskGraphicsInstance->Enable();
}

bool CStoryContractController::ShouldBePreloaded() const {
    if (IsFinalBlocked())
        return false;
    // With the final stage in place there is nothing further to prepare.
    if (IsFinished() && finalTaskGraphicsInstance && finalTaskGraphicsInstance->IsActive())
        return false;
    const auto* row = ServerData::CConfigStatic::StoryContracts().GetStoryContract(contractId);
    // Loading starts one level ahead: at level 10 a story that opens at 11 passes, as 11 < 12,
    // while one that opens at 12 waits. A held contract passes whatever the level.
    return (row && row->OpenLevel < progressManager->Level() + 2) || contractsManager->GetStoryContract(contractId);
}

void CStoryContractController::PreloadGraphics(bool isInitialSet) {
    if (!ShouldBePreloaded())
        return;
    if (!IsFinished()) {
        if (!depoGraphicsInstance)
            depoGraphicsInstance = std::make_shared<CDepoGraphics>(*this, deposAsset);
        // On an initial set the depots are created within the call, so UpdateDeposVisual can show
        // them directly.
        depoGraphicsInstance->TryCreateGraphics(!isInitialSet);
    }
    if (!HasSeenIntro()) {
        if (!introAnimationInstance)
            introAnimationInstance = std::make_shared<CPreloadedGraphics>(*this, introAnimation);
        // Deferred even on an initial set; if the player clicks sooner, Show loads it on the spot.
        introAnimationInstance->TryPreload(true);
    }
    PreloadTasks(CurrentActiveTask(), isInitialSet);
}

// Loads the current task and those after it, up to TaskVisualsToPreload steps. Without a
// configured row nothing is loaded.
void CStoryContractController::PreloadTasks(int task, bool isInitialSet) {
    const auto* row = ServerData::CConfigStatic::StoryContracts().GetStoryContract(contractId);
    if (!row)
        return;
    // During the last task the final stage is prepared as well, so that it is ready when the
    // contract ends.
    if (task == row->GetLastTask()) {
        if (IsAssigned(finalLevelAsset.levelAsset) && !finalTaskGraphicsInstance && !IsFinalBlocked())
            CreateFinalLevelGraphics(!isInitialSet);
        if (IsFinished())
            return;
    }
    // A task already loaded or without level data still uses up a step. A next task below 1 ends
    // the walk.
    for (int step = 0; step < TaskVisualsToPreload && task >= 1; ++step, task = row->GetNextTask(task)) {
        if (GetPreloadedTask(task))
            continue;
        const CWorldContractLevelData* const data = GetTaskData(task);
        if (!data)
            continue;
        auto& preloaded = preloadedTasks.emplace_back(
            std::make_shared<CPreloadedTask>(*this, data->levelAsset, data->animation, task, data->animationSound));
        preloaded->Preload(!isInitialSet);
    }
}

const CWorldContractLevelData* CStoryContractController::GetTaskData(int task) const {
    const auto data = std::ranges::find(tasks, task, &CWorldContractLevelData::taskId);
    return data == tasks.end() ? nullptr : &*data;
}

// The pointer stays valid while the list grows, because the list holds shared pointers; it ends
// when DestroyUnusedGraphics erases the entry.
CPreloadedTask* CStoryContractController::GetPreloadedTask(int task) const {
    for (auto preloaded = preloadedTasks.rbegin(); preloaded != preloadedTasks.rend(); ++preloaded)
        if ((*preloaded)->Task() == task)
            return preloaded->get();
    return nullptr;
}

// Compares node names, which works because InstantiateAsset names each copy after its asset. The
// strict comparison leaves out the asking task, and only levels already loaded can match; the base
// graphics are the last resort.
Node* CStoryContractController::GetAssetPreloadedByLowerTask(const std::string& name, int maxTask) const {
    for (auto preloaded = preloadedTasks.rbegin(); preloaded != preloadedTasks.rend(); ++preloaded)
        if ((*preloaded)->Task() < maxTask && (*preloaded)->PreloadedLevel() &&
            (*preloaded)->PreloadedLevel()->name == name)
            return (*preloaded)->PreloadedLevel();
    return baseGraphicsInstance && baseGraphicsInstance->name == name ? baseGraphicsInstance.Get() : nullptr;
}

// The counterpart for disposal. It does not consider the base graphics, as the question is whether
// a later task still needs the node.
Node* CStoryContractController::GetAssetPreloadedByHigherTask(const std::string& name, int maxTask) const {
    for (auto preloaded = preloadedTasks.rbegin(); preloaded != preloadedTasks.rend(); ++preloaded)
        if ((*preloaded)->Task() > maxTask && (*preloaded)->PreloadedLevel() &&
            (*preloaded)->PreloadedLevel()->name == name)
            return (*preloaded)->PreloadedLevel();
    return nullptr;
}

// Runs when the world's game mode is left, so stages vanish while they are out of use rather than
// during play.
void CStoryContractController::DestroyUnusedGraphics() {
    if (taskIncreaseAnim)
        return;
    if (introAnimationInstance && HasSeenIntro()) {
        introAnimationInstance->Destroy();
        introAnimationInstance.reset();
    }
    if (finalTaskGraphicsInstance && IsFinalBlocked()) {
        finalTaskGraphicsInstance->Dispose();
        finalTaskGraphicsInstance.reset();
    }
    const int current = CurrentActiveTask();
    const bool finished = IsFinished();
    if (finished) {
        // Asking above 0 covers each listed task. If one of them shares the base node, the node is
        // left for that task's Dispose in the loop below.
        if (baseGraphicsInstance && !GetAssetPreloadedByHigherTask(baseGraphicsInstance->name, 0)) {
            baseGraphicsInstance->Destroy();
            baseGraphicsInstance = nullptr;
        }
        if (depoGraphicsInstance) {
            depoGraphicsInstance->Destroy();
            depoGraphicsInstance.reset();
        }
    }
    // Goes from the back so that an erase does not shift entries still to be visited. With task 3
    // active, tasks 1 and 2 are removed and 3 onward stay; once finished, the whole list goes.
    for (size_t index = preloadedTasks.size(); index-- > 0;) {
        CPreloadedTask& preloaded = *preloadedTasks[index];
        if (!finished && preloaded.Task() >= current)
            continue;
        // This raw pointer would dangle after the erase.
        if (activeTaskVisual == &preloaded)
            activeTaskVisual = nullptr;
        preloaded.Dispose();
        preloadedTasks.erase(preloadedTasks.begin() + std::ptrdiff_t(index));
    }
}

// Returns null for an unassigned link, and also, with an error in the log, when the prefab is not
// found; callers have to test the result.
Node* CStoryContractController::InstantiateAsset(const SBundleLink& link) {
    if (!IsAssigned(link))
        return nullptr;
    const std::shared_ptr<Prefab> prefab = Stage::Current().Find<AssetSource>()->Find<Prefab>(link.Object.FileName());
    if (!prefab) {
        Log::Error("Broken bundle on {0}", Owner().Path());
        return nullptr;
    }
    Node& copy = Instantiate(prefab->Root(), &Owner());
    // The searches for a shared level compare this name, so it must stay the same as AssetName
    // gives.
    copy.name = AssetName(link);
    // Puts the copy exactly on the site, whatever offset, turn or scale the prefab's root was
    // saved with.
    copy.SetLocalPosition(Vec3(0));
    copy.SetLocalRotation(noRotation);
    copy.SetLocalScale(Vec3(1));
    return &copy;
}

Node* CStoryContractController::TryCreateStandaloneGraphics(const SBundleLink& link) {
    Node* const copy = InstantiateAsset(link);
    if (copy)
        AddStageToBake(*copy, StandaloneWithoutBakeData);
    return copy;
}

// A stage without tier graphics is reported and left out of the bake, but it can still be shown.
void CStoryContractController::AddStageToBake(Node& stage, std::string_view withoutBakeData) {
    if (const CStoryContractTierGraphics* const tier = stage.Get<CStoryContractTierGraphics>())
        AddObjectsToBake(tier->ObjectsToBake(), tier->Shadows());
    else
        Log::Error(fmt::runtime(withoutBakeData), stage.Path());
}

void CStoryContractController::AddObjectsToBake(std::span<Node* const> objects, std::span<Node* const> shadows) {
    if (worldContractsBatcherManager)
        worldContractsBatcherManager->AddObjects(continent, objects, shadows, position);
}

void CStoryContractController::DoBake() {
    // Skips the work when nothing at this site has changed, so callers may ask for a bake freely.
    if (worldContractsBatcherManager && worldContractsBatcherManager->IsDirty(continent, position))
        worldContractsBatcherManager->Bake(continent, position);
}

void CStoryContractController::OnStageLoaded(Node& stage) {
    if (buildingManager)
        if (CBuildingMaterial* const material = stage.GetInChildren<CBuildingMaterial>(Search::IncludeInactive))
            buildingManager->RegisterBuildingMaterial(*material);
    // A preloaded task's depots and bridge parts reach the traffic, which has registered its worlds by now.
    if (trafficManager)
        stage.VisitTree(Search::IncludeInactive, [this](Node& node) {
            // Tested by interface, so a component of whatever type is handed over as long as it
            // implements the traffic's interface.
            for (const std::unique_ptr<Component>& component : node.Components())
                if (auto* const inject = dynamic_cast<ITrafficInject*>(component.get()))
                    trafficManager->InjectTrafficComponent(inject);
        });
}

// On an inactive site the step runs inside this call, as no routine is started. Callers must
// therefore set their pending marks before calling, as Preload, TryPreload and Instantiate do.
void CStoryContractController::AfterFrame(std::function<void()> step) {
    if (!Owner().IsActive()) {
        step();
        return;
    }
    Start(RunAfterFrame(std::move(step)));
}

Routine CStoryContractController::RunAfterFrame(std::function<void()> step) {
    // The step is held by value in the routine, so it outlives the call that passed it in.
    co_await NextFrame();
    step();
}

// Opens the menu straight away once the intro is seen or if there is none; otherwise it plays the
// intro and opens the menu when that completes.
void CStoryContractController::OnContractClicked(bool isClickedFromContractMenu, bool gameModeChanged) {
    if (HasSeenIntro() || !cameraIntro) {
        OpenContractMenu(isClickedFromContractMenu);
        return;
    }
    if (IsAssigned(introAnimation)) {
        SetActive(baseGraphicsInstance.Get(), false);
        if (!introAnimationInstance)
            introAnimationInstance = std::make_shared<CPreloadedGraphics>(*this, introAnimation);
        introAnimationInstance->Show();
    } else {
        // With no intro animation assigned, UpdateTaskVisual lets the task's stage appear before
        // the intro is seen, so the camera has something to show.
        RefreshCurrentTask(false);
    }
    // Set before the event fires, because the listening site reads it through IntoStarted to
    // decide whether its final stage is blocked.
    _intoStarted = true;
    OnIntroStart.Invoke();
    cameraIntro->PlayIntro(
        Action(this, [this, isClickedFromContractMenu] { OnIntroComplete(isClickedFromContractMenu); }),
        gameModeChanged);
}

void CStoryContractController::OnIntroComplete(bool isClickedFromContractMenu) {
    // Comes before the refresh, which would otherwise still hold the task's stage back as unseen.
    SetSeenIntro();
    RefreshCurrentTask(false);
    if (introAnimationInstance)
        introAnimationInstance->Hide();
    OpenContractMenu(isClickedFromContractMenu);
}

void CStoryContractController::OpenMaterialMenu() {
    if (!gameModeController)
        return;
    CMenuManagerWorld& menus = gameModeController->MenuManagerWorld();
    menus.KillAllMenus();
    if (menus.HasMaterialMenu())
        menus.OpenMaterialMenu();
}

void CStoryContractController::OpenContractMenu(bool isClickedFromContractMenu) {
    if (!gameModeController)
        return;
    CMenuManagerWorld& menus = gameModeController->MenuManagerWorld();
    // Gives the world's input back. It is called here when no menu may open, and otherwise handed
    // over with the menu request.
    const auto release = [this] {
        gameModeController->ClearCurrentWorldAction();
        gameModeController->RemoveWorldInputLock();
    };
    // Without the release on this path, the click's world action and input lock would remain
    // though no menu appears.
    if (menus.IsAnyMenuOpenBlocked()) {
        release();
        return;
    }
    menus.OpenDispatchForContractMenu(StoryContractId(), isClickedFromContractMenu, {this, release});
}

}  // namespace Brinmoor
