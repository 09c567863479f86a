/// The hyperloop's station in the city: the models before and after its unlock, its tag while the city is shown, the
/// train's arrival and departure, and the tap that opens the hyperloop's menu. The station unlocks by itself once
/// the player has seen the hyperloop's level, without a reload of the city.
#pragma once

#include "game/core/base/EGameMode.h"
#include "game/core/ui/ICollisionHandler.h"
#include "game/core/ui/IHyperloopNameTag.h"
#include "game/ui/nametags/CNameTagData.h"
#include "game/world/model/CPlayerDataHyperloop.h"
#include "platform/base/Enum.h"
#include "platform/scene/Container.h"
#include "platform/scene/Node.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform {
class Animator;
}

namespace Brinmoor {

class CCameraController;
class CCityBuildingBatchBase;
class CCityBuildingBatcher;
class CHyperloopController;
class CMenuManagerCity;
class CPlayerDataProgressManager;
class CPulseController;
class CUiNameTagBase;
class CUiNameTagManagerCity;
class IGameModeState;
class ILoadingScreenState;

ENUM(EHyperloopAnimationState, None = 0, Arrive = 1, DepartureFull = 2, DepartureEmpty = 3);
/// How the menu last sent the train away: not at all yet, loaded for its rewards, or empty.
ENUM(EClaimState, None = 0, Claim = 1, Skip = 2);

/// One model of the station, shown either before the unlock or after it, and batched with the city while shown.
class CHyperloopStructure : public Platform::Component {
public:
    void Init(CHyperloopController& owner, bool requiredPlayerLevelReached);
    void SetActive(bool state);
    void OnHyperloopUnlock() { SetActive(isFunctional); }
    bool IsFunctional() const { return isFunctional; }
    bool IsShown() const { return shown; }
    /// Its part of the city's batching; null for a model that has none.
    CCityBuildingBatchBase* BuildingBatch() const { return buildingBatch; }

    /// True for the working station's models, false for what stands there before.
    bool isFunctional = false;

private:
    COMPONENT(CHyperloopStructure, Platform::Component, isFunctional)

    CHyperloopController* controller = nullptr;
    CCityBuildingBatchBase* buildingBatch = nullptr;
    bool shown = false;
};

/// The train's arrival and departures, with their sounds and the departure's shake of the camera. Its state only
/// moves on (arrival, then a departure) until the train is back in the city.
class CHyperloopAnimationController : public Platform::Component {
public:
    static inline const std::string ArriveState = "HyperLoop_Arrive";
    static inline const std::string DepartureFullState = "HyperLoop__DepartureFull";
    static inline const std::string DepartureEmptyState = "HyperLoop__DepartureEmpty";

    void Init(CHyperloopController& owner);
    /// Ignored for a state below the current one.
    void SetState(EHyperloopAnimationState state);
    void SetAnimationState(EHyperloopAnimationState state) { animationState = state; }
    EHyperloopAnimationState AnimationState() const { return animationState; }
    const std::string& LastPlayed() const { return lastPlayedHash; }
    /// The menu says how it sends the train away, before it asks the manager.
    void SetClaimState(EClaimState state) { claimState = state; }

    void anim_OnHyperloopStarting();
    void anim_PlayArmSound();
    void anim_onHyperloopDeparture();

    Platform::Ref<Platform::Animator> anim;
    float cameraShakeRadius = 25;

private:
    void Play(const std::string& state, float normalizedTime = 0);
    void UpdateAnimationState(EHyperloopState state);
    void OnLoadingDone();
    void OnDestroy() override;

    COMPONENT(CHyperloopAnimationController, Platform::Component, anim, cameraShakeRadius)

    CHyperloopController* controller = nullptr;
    EHyperloopAnimationState animationState = EHyperloopAnimationState::None;
    EClaimState claimState = EClaimState::None;
    std::string lastPlayedHash;
    bool inited = false;
};

class CHyperloopController : public Platform::Component,
                             public Platform::IInitializable,
                             public Platform::IDisposable,
                             public ICollisionHandler,
                             public IHyperloopNameTag {
public:
    void Construct(CPlayerDataProgressManager& progress, CPlayerDataHyperloopManager& hyperloop,
                   CCameraController& camera, CMenuManagerCity* menus, IGameModeState* modes,
                   ILoadingScreenState* loadingScreen, CUiNameTagManagerCity* nameTags, CPulseController* pulse,
                   CCityBuildingBatcher* batcher);
    void Initialize() override;
    void Dispose() override;

    void OnPointerClick() override;
    void OnPointerHold() override {}
    /// False releases the tag, true shows it again where the state allows: build mode hides it while it runs.
    void UpdateNameTag(bool state) override;
    /// The tag's id while one is shown.
    std::optional<int> NameTagId() const { return nameTagId; }
    /// The tag's record as the state stands; its state is `None` for no icon.
    CNameTagDataHyperloop NameTagData() const;

    Platform::Vec3 BuildingPosition() const;
    Platform::Vec3 NameTagPosition() const;
    CHyperloopAnimationController* AnimationController() const { return animationController.Get(); }

    CPlayerDataProgressManager& ProgressManager() const { return *progressManager; }
    CPlayerDataHyperloopManager& HyperloopManager() const { return *hyperloopManager; }
    CCameraController& CameraController() const { return *cameraController; }
    CMenuManagerCity* MenuManagerCity() const { return menuManagerCity; }
    IGameModeState* GameModeManager() const { return gameModeManager; }
    ILoadingScreenState* LoadingScreen() const { return loadingScreen; }
    CCityBuildingBatcher* BuildingBatcher() const { return buildingBatcher; }

    std::vector<Platform::Ref<CHyperloopStructure>> hyperloopStructures;
    Platform::OptionalRef<CHyperloopAnimationController> animationController;
    Platform::OptionalRef<Platform::Node> nameTagTransform;
    Platform::OptionalRef<Platform::Node> buildingTransform;

private:
    void AddAvailableListeners();
    void RemoveAvailableListeners();
    void OnSeenLevelUp(int level);
    void OnStateChanged([[maybe_unused]] EHyperloopState state) { SpawnNameTag(); }
    void OnGameModeChanged([[maybe_unused]] EGameMode mode) { SpawnNameTag(); }
    void SpawnNameTag();
    void ReleaseNameTag();
    /// The tag that the id stands for, while the manager still holds it as this station's.
    CUiNameTagBase* HeldNameTag() const;
    void OnDestroy() override { Dispose(); }

    COMPONENT(CHyperloopController, Platform::Component, hyperloopStructures, animationController, nameTagTransform,
              buildingTransform)

    std::optional<int> nameTagId;
    bool listeningAvailable = false;
    bool listeningLevel = false;
    /// Build mode's request to keep the tag off.
    bool nameTagHidden = false;
    CPlayerDataProgressManager* progressManager = nullptr;
    CPlayerDataHyperloopManager* hyperloopManager = nullptr;
    CCameraController* cameraController = nullptr;
    CMenuManagerCity* menuManagerCity = nullptr;
    IGameModeState* gameModeManager = nullptr;
    ILoadingScreenState* loadingScreen = nullptr;
    CUiNameTagManagerCity* nameTagManager = nullptr;
    CPulseController* pulseController = nullptr;
    CCityBuildingBatcher* buildingBatcher = nullptr;
};

}  // namespace Brinmoor
