/// The site of a story contract on the world map. A `CStoryContractController` stands where the contract is built in
/// its region scene and shows what the player's progress calls for: the fenced lot before the contract is under way,
/// the stage of the current task, which grows task by task with a short clip between them, the depots beside it while
/// the contract runs, and the finished work at the end. The stages come from templates that it loads ahead, the
/// current task and the next, and releases when the world is left.
#pragma once

#include "engine/base/CEvent.h"
#include "engine/base/CListening.h"
#include "engine/core/bundles/CAssetBundleBase.h"
#include "game/core/resources/CConfigAudioClip.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/StoryContracts.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Brinmoor {

class CAudioController;
class CBuildingManagerWorld;
class CCameraController;
class CGameModeControllerWorld;
class CPlayerDataContractDecorator;
class CPlayerDataContractsManager;
class CPlayerDataProgressManager;
class CStoryContractCameraIntro;
class CStoryContractController;
class CWorldContractsBatcher;
class CTrafficDepot;
class CTrafficManager;
struct CContractDataPrototype;

/// A stage's graphics: what of it joins the world's static batches.
class CStoryContractTierGraphics final : public Platform::Component {
public:
    std::vector<Platform::Node*> ObjectsToBake() const { return Nodes(objectsToBake); }
    std::vector<Platform::Node*> Shadows() const { return Nodes(shadows); }

    std::vector<Platform::Ref<Platform::Node>> objectsToBake;
    std::vector<Platform::Ref<Platform::Node>> shadows;

private:
    static std::vector<Platform::Node*> Nodes(const std::vector<Platform::Ref<Platform::Node>>& refs);

    COMPONENT(CStoryContractTierGraphics, Component, objectsToBake, shadows)
};

/// The receiver of a stage clip's events.
class CStoryContractAnimation final : public Platform::Component {
public:
    void SetController(CStoryContractController* site) { controller = site; }
    /// Adds to the camera's shaking.
    void anim_Shake(float intensity);
    /// The `EAudioSound` once.
    void anim_Sound(int sound);

private:
    COMPONENT(CStoryContractAnimation, Component)

    CStoryContractController* controller = nullptr;
};

/// A task's stage and its clip, as the scene names their templates.
struct CWorldContractLevelData {
    int taskId = 0;
    OrvelEngine::SBundleLink animation;
    OrvelEngine::SBundleLink levelAsset;
    EAudioSound animationSound = EAudioSound::ScaffoldIn;
    FIELDS(taskId, animation, levelAsset, animationSound)
};

struct CWorldContractLevelDataFinal {
    OrvelEngine::SBundleLink levelAsset;
    EAudioSound animationSound = EAudioSound::ScaffoldIn;
    FIELDS(levelAsset, animationSound)
};

/// One stage loaded ahead: its graphics, possibly shared with a lower task's, and its clip. Task -1 is the end.
class CPreloadedTask : public std::enable_shared_from_this<CPreloadedTask> {
public:
    CPreloadedTask(CStoryContractController& controller, OrvelEngine::SBundleLink taskAsset,
                   OrvelEngine::SBundleLink animationAsset, int task, EAudioSound startSound);

    /// In the background the copies come a frame later, unless `Enable`, `Disable` or `Dispose` dropped the load.
    void Preload(bool async);
    /// Loads at once what is still missing, and shows the stage.
    void Enable();
    void Disable();
    /// Destroys the copies, but not a stage that a higher task still shows.
    void Dispose();

    int Task() const { return task; }
    Platform::Node* PreloadedLevel() const { return preloadedLevel.Get(); }
    Platform::Node* PreloadedAnimation() const { return preloadedAnimation.Get(); }
    EAudioSound AnimationStartSound() const { return animationStartSound; }
    /// A load is pending, or the stage is shown.
    bool IsActive() const;

private:
    void Finish(bool doBake);

    CStoryContractController* storyContractController;
    OrvelEngine::SBundleLink taskAsset;
    OrvelEngine::SBundleLink animationAsset;
    int task;
    EAudioSound animationStartSound;
    Platform::Ref<Platform::Node> preloadedLevel;
    Platform::Ref<Platform::Node> preloadedAnimation;
    /// The finish of the load still wanted; dropping it cancels the load. A stage that a lower task's copy serves
    /// while its clip is not assigned keeps it, and so counts as active until it is shown or hidden.
    std::function<void()> onAssetPreloaded;
    /// Numbers the loads, so that a background result of an earlier one is dropped.
    int loads = 0;
};

/// Graphics of the site that are loaded ahead and shown now and then: the intro's, while the intro is unseen.
class CPreloadedGraphics : public std::enable_shared_from_this<CPreloadedGraphics> {
public:
    CPreloadedGraphics(CStoryContractController& controller, OrvelEngine::SBundleLink link);

    /// In the background the copy comes a frame later, unless a later load at once or `Hide` or `Destroy` came
    /// first; a background load already on its way is not started again.
    void TryPreload(bool async);
    /// Loads at once what is still missing, and shows it.
    void Show();
    void Hide();
    void Destroy();

    Platform::Node* Instance() const { return instance.Get(); }
    bool IsLoading() const { return pending; }

private:
    void Finish(int orderId);

    CStoryContractController* controller;
    OrvelEngine::SBundleLink bundleLink;
    Platform::Ref<Platform::Node> instance;
    /// Numbers the loads: a result of any but the last is dropped.
    int preloadOrderId = 0;
    bool pending = false;
};

/// The depots beside a running site: a copy at rest, which joins the static batches, and a copy whose parts pop in
/// and out, so that the baked one never moves.
class CDepoGraphics : public std::enable_shared_from_this<CDepoGraphics> {
public:
    static constexpr float PopSeconds = 0.3f;
    static constexpr float SettleSeconds = 0.1f;
    static constexpr float Overshoot = 1.2f;

    CDepoGraphics(CStoryContractController& controller, OrvelEngine::SBundleLink link);

    /// Makes the copies that are missing: at once, or in the background, where none is made while neither exists.
    void TryCreateGraphics(bool async);
    void ShowInstant();
    /// Pops the parts in; the copy at rest takes over when the last has settled.
    void Show();
    void Hide();
    /// Releases the depots it handed to the traffic, and its copies.
    void Destroy();
    /// The site's scene is going: a copy still on its way is dropped.
    void OnSceneDestroyed();

    Platform::Node* StaticGraphics() const { return staticGraphics.Get(); }
    Platform::Node* AnimGraphicsWrapper() const { return animGraphicsWrapper.Get(); }
    bool IsVisible() const { return isVisible; }
    bool IsLoading() const { return onInstantiateStaticGraphics || onInstantiateAnimation; }

private:
    void TryKillTweens();
    /// Runs the copy's finish now, or in the next frame unless it has been dropped by then.
    void Instantiate(std::function<void()>& onInstantiate, bool async, void (CDepoGraphics::*finish)());
    void InstantiateStaticGraphics();
    void InstantiateAnimation();
    /// The copy into `copy`, inactive, its depots handed to the traffic; null when it exists already or cannot be made.
    Platform::Node* MakeCopy(Platform::Ref<Platform::Node>& copy);

    CStoryContractController* storyContractController;
    OrvelEngine::SBundleLink bundleLink;
    Platform::Ref<Platform::Node> staticGraphics;
    Platform::Ref<Platform::Node> animGraphicsWrapper;
    std::vector<Platform::Ref<Platform::Node>> objects;
    /// Of both copies: each copy's are handed to the traffic, which keeps the first at a place, and all of them leave
    /// it when the depots go.
    std::vector<Platform::Ref<CTrafficDepot>> trafficDepots;
    /// Set while that copy is on its way.
    std::function<void()> onInstantiateStaticGraphics;
    std::function<void()> onInstantiateAnimation;
    int runningTweens = 0;
    bool isVisible = false;
};

class CStoryContractController final : public Platform::Component {
public:
    static constexpr int TaskVisualsToPreload = 2;

    void Construct(CPlayerDataContractsManager& contracts, CPlayerDataProgressManager& progress,
                   CGameModeControllerWorld* controller, CCameraController* camera, CBuildingManagerWorld* buildings,
                   CWorldContractsBatcher* batcher, CAudioController* audio, CTrafficManager* traffic);
    void Init();
    void Dispose();

    /// A click on the contract's tag or card, through the jump controller.
    void OnContractClicked(bool isClickedFromContractMenu, bool gameModeChanged);
    /// The id of the player's contract of this site, or empty.
    std::string StoryContractId() const;
    ServerData::EStoryContract ContractId() const { return contractId; }
    ServerData::ERegion Region() const { return region; }
    bool IntoStarted() const;
    bool HasSeenIntro() const;
    /// Marks the intro seen here and, the first time, for the player.
    void SetSeenIntro();

    /// Raised as this site's intro starts.
    OrvelEngine::CEvent<> OnIntroStart;

    // What the stages and their loads ask of their site.
    /// What is logged for a stage without its bake data: a stage that stands alone (the lot, the end's copy of it,
    /// the depots) and a task's stage.
    static constexpr std::string_view StandaloneWithoutBakeData = "Object {0} nema bake data";
    static constexpr std::string_view LevelWithoutBakeData = "Objekt {0} nema data na bake";
    /// A copy of the template under the site, at its place; null, logged, when there is none. Clips and the depots'
    /// moving copy are only copied.
    Platform::Node* InstantiateAsset(const OrvelEngine::SBundleLink& link);
    /// A copy of a stage that is shown at rest, whose bake data goes to the site's square of the batches.
    Platform::Node* TryCreateStandaloneGraphics(const OrvelEngine::SBundleLink& link);
    /// Hands what the stage says of itself to the batches; logs `withoutBakeData` for a stage that says nothing.
    void AddStageToBake(Platform::Node& stage, std::string_view withoutBakeData);
    void AddObjectsToBake(std::span<Platform::Node* const> objects, std::span<Platform::Node* const> shadows);
    Platform::Node* GetAssetPreloadedByLowerTask(const std::string& name, int maxTask) const;
    Platform::Node* GetAssetPreloadedByHigherTask(const std::string& name, int maxTask) const;
    CPreloadedTask* GetPreloadedTask(int task) const;
    /// The scene's entry of a task, or null.
    const CWorldContractLevelData* GetTaskData(int task) const;
    /// Hands a loaded stage's showcase object to the world buildings.
    void OnStageLoaded(Platform::Node& stage);
    /// Bakes the site's square of the map when something in it changed.
    void DoBake();
    /// Runs `step` in the next frame, unless the site is gone by then.
    void AfterFrame(std::function<void()> step);
    CCameraController* CameraController() const { return cameraController; }
    CAudioController* AudioController() const { return audioController; }
    /// Null when the site is shown without the traffic.
    CTrafficManager* TrafficManager() const { return trafficManager; }

    // What the site shows now.
    Platform::Node* BaseGraphics() const { return baseGraphicsInstance.Get(); }
    CPreloadedTask* ActiveTaskVisual() const { return activeTaskVisual; }
    CPreloadedTask* FinalTaskGraphics() const { return finalTaskGraphicsInstance.get(); }
    CDepoGraphics* Depots() const { return depoGraphicsInstance.get(); }
    const CPreloadedGraphics* IntroGraphics() const { return introAnimationInstance.get(); }
    int CurrentDisplayedTaskId() const { return currentDisplayedTaskId; }
    const std::vector<std::shared_ptr<CPreloadedTask>>& PreloadedTasks() const { return preloadedTasks; }

private:
    void RefreshCurrentTask(bool isInitialSet);
    Platform::Routine UpdateTaskVisual(int newTask, bool isInitialSet);
    Platform::Routine PlayTaskIncreaseAnimation(CPreloadedTask* visual);
    Platform::Routine RunAfterFrame(std::function<void()> step);
    void UpdateDeposVisual(bool isInitialSet, int actualTaskId);
    void TryCreateBaseGraphics();
    void TryActivateFinalLevelGraphics();
    bool IsFinalBlocked() const;
    bool ShouldBePreloaded() const;
    void PreloadGraphics(bool isInitialSet);
    void PreloadTasks(int task, bool isInitialSet);
    void CreateFinalLevelGraphics(bool async);
    void ShowTask(int task);
    void HideCurrentTaskVisual();
    void DestroyUnusedGraphics();
    void OpenContractMenu(bool isClickedFromContractMenu);
    void OpenMaterialMenu();
    void OnIntroComplete(bool isClickedFromContractMenu);
    void OnContractChanged(const std::shared_ptr<CPlayerDataContractDecorator>& decorator,
                           const CContractDataPrototype& prototype);
    int CurrentActiveTask() const;
    bool IsFinished() const;
    void OnDestroy() override;

    ServerData::ERegion region{};
    Platform::OptionalRef<CStoryContractController> blockingContract;
    OrvelEngine::SBundleLink baseAsset;
    OrvelEngine::SBundleLink deposAsset;
    OrvelEngine::SBundleLink introAnimation;
    CWorldContractLevelDataFinal finalLevelAsset;
    std::vector<CWorldContractLevelData> tasks;
    ServerData::EStoryContract contractId{};
    COMPONENT(CStoryContractController, Component, region, blockingContract, baseAsset, deposAsset, introAnimation,
              finalLevelAsset, tasks, contractId)

    CPlayerDataContractsManager* contractsManager = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CGameModeControllerWorld* gameModeController = nullptr;
    CCameraController* cameraController = nullptr;
    CBuildingManagerWorld* buildingManager = nullptr;
    CWorldContractsBatcher* worldContractsBatcherManager = nullptr;
    CAudioController* audioController = nullptr;
    CTrafficManager* trafficManager = nullptr;
    /// Where the site stands, which names its square of the batches.
    Platform::Vec3 position{};
    ServerData::EContinent continent{};
    std::vector<std::shared_ptr<CPreloadedTask>> preloadedTasks;
    Platform::Ref<Platform::Node> baseGraphicsInstance;
    /// The intro's graphics, while it is unseen.
    std::shared_ptr<CPreloadedGraphics> introAnimationInstance;
    Platform::OptionalRef<CStoryContractCameraIntro> cameraIntro;
    std::shared_ptr<CDepoGraphics> depoGraphicsInstance;
    std::shared_ptr<CPreloadedTask> finalTaskGraphicsInstance;
    CPreloadedTask* activeTaskVisual = nullptr;
    bool taskIncreaseAnim = false;
    int currentDisplayedTaskId = -10;
    bool contractCompleted = false;
    /// The intro has been started here.
    bool _intoStarted = false;
    /// On from `Init` to `Dispose`.
    OrvelEngine::CListening listening;
    bool isDestroyed = false;
};

}  // namespace Brinmoor
