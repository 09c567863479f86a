/// The tags of the contracts on the world map. A contract's tag shows its customer, the material to deliver with a
/// progress bar, the amount sent so far or the countdown to the last arrival while everything is on its way, a badge
/// that bounces until the contract is seen, and a Collect button once the reward waits. A story contract's tag can
/// also be locked, behind a player level or behind the story, and then shows a padlock. A tap sends the player to the
/// contract.
#pragma once

#include "game/ui/nametags/CUiNameTagBase.h"
#include "platform/motion/Tween.h"

#include <cstdint>
#include <string>
#include <vector>

namespace OrvelEngine {
class CTweener;
}

namespace ServerData {
class ITimeProvider;
}

namespace Platform {
class Animator;
class Slider;
}  // namespace Platform

namespace Brinmoor {

class CGameModeControllerWorld;
class CPlayerDataContractsManager;
class CUiLockAnim;
class CUiNameTagItemBase;

ENUM(EContractTextState, None = 0, MaterialAmount = 1, RemainingTime = 2);

class CUiNameTagContract : public CUiNameTagBaseText {
public:
    static constexpr float FadeTime = 0.3f;
    static constexpr float AnimationTransitionDuration = 0.2f;
    /// Progress units a second.
    static constexpr float SliderSpeed = 1;
    /// The states of a story tag's icon animator.
    static inline const std::string LockedState = "Locked";
    static inline const std::string UnlockedState = "Unlocked";

    /// From high over the map a tag shrinks, from this distance to the camera on, down to `SmallestScale`.
    static constexpr float ShrinkDistance = 400;
    static constexpr float SmallestScale = 0.75f;
    /// Beyond this distance only the story's tags and those whose reward waits stay: the casual, VIP and league ones
    /// give way.
    static constexpr float SideContractsDistance = 900;

    ENameTagType Type() const override { return ENameTagType::Contract; }
    ENameTagTextType TextType() const override { return ENameTagTextType::Outline; }
    bool IsShownFrom(float distance) const override;
    /// The scale that the tag eases to with the camera at `distance`.
    static float TargetScale(float distance);

    void Init(CUiNameTagManagerBase& owner, int index) override;
    void OnNameTagSpawned(const CNameTagDataBase& data) override;
    void UpdateData(const CNameTagDataBase& data) override;
    void UpdateElement() override;
    void SetActive(bool active) override;
    void OnVisibilityChanged(bool visible) override;
    void Hide(bool state, bool force) override;
    void OnNameTagReleased() override;
    void OnButtonClick() override;
    void OnLanguageChanged(OrvelEngine::CTranslation& translation) override;

    /// With the hint arrow of a tutorial.
    void Pulse();
    void SetContractText(std::string_view text);
    /// Seconds until the last vehicle on the way arrives.
    int64_t GetContractRemainingTime() const;

    Platform::RectTransform& TutorialRectTransform() const { return *tutorialRectTransform; }
    EContractTextState ContractTextState() const { return contractTextState; }
    const std::string& ContractId() const { return contractId; }
    bool IsBadgeBouncing() const { return newAnimationSequence.IsActive(); }
    const CUiNameTagText* ContractText() const { return contractText; }
    const CUiNameTagText* ClaimText() const { return claimText; }
    const CUiNameTagText* NewText() const { return newText; }

    Platform::Ref<Platform::RectTransform> newTextTransform;
    Platform::Ref<Platform::RectTransform> contractTextTransform;
    Platform::Ref<Platform::RectTransform> claimTextTransform;
    Platform::Ref<CUiNameTagItemBase> contractItemBase;
    Platform::Ref<Platform::Slider> slider;
    Platform::Ref<Platform::CanvasGroup> progressCanvasGroup;
    Platform::Ref<Platform::CanvasGroup> claimCanvasGroup;
    Platform::Ref<Platform::CanvasGroup> newCanvasGroup;
    std::vector<Platform::Ref<Platform::RectTransform>> animationRectTransforms;
    std::vector<Platform::Ref<Platform::CanvasGroup>> canvasGroupsVip;
    std::vector<Platform::Ref<Platform::CanvasGroup>> canvasGroupsLeague;
    Platform::Ref<Platform::RectTransform> tutorialRectTransform;
    Platform::OptionalRef<OrvelEngine::CTweener> pulseTween;

protected:
    virtual void OnContractDone(bool claimActive) { SetClaimButtonState(claimActive); }
    virtual void OnContractStateChanged(ENameTagContractState state);
    virtual void UpdateAnimator() {}

    void UpdateContractData(const CNameTagDataContract& data);
    void SetClaimButtonState(bool state);
    void SetNewState(bool unseen);
    void ReleaseAnimations();
    void SetMaterialAmountText();
    /// Eases the tag and its texts toward the scale for the camera's distance.
    void UpdateScale();
    /// The record says new and the contract is open.
    bool ShowsNew() const { return nameTagData.IsNew && contractState == ENameTagContractState::Unlocked; }

    COMPONENT(CUiNameTagContract, CUiNameTagBaseText, newTextTransform, contractTextTransform, claimTextTransform,
              contractItemBase, slider, progressCanvasGroup, claimCanvasGroup, newCanvasGroup, animationRectTransforms,
              canvasGroupsVip, canvasGroupsLeague, tutorialRectTransform, pulseTween)

protected:
    ENameTagContractState contractState = ENameTagContractState::None;
    std::string contractId;
    CUiNameTagText* contractText = nullptr;
    CUiNameTagText* claimText = nullptr;
    CUiNameTagText* newText = nullptr;
    CPlayerDataContractsManager* contractsManager = nullptr;
    CNameTagDataContract nameTagData;

private:
    void StartBounce();
    /// Ends the badge's bounce with its parts back where they rest.
    void StopBounce();
    static void Stop(Platform::Tween& tween);

    EContractTextState contractTextState = EContractTextState::None;
    CGameModeControllerWorld* worldController = nullptr;
    const ServerData::ITimeProvider* serverTime = nullptr;
    std::vector<Platform::Vec3> animationPositions;
    Platform::Sequence newAnimationSequence;
    Platform::Tween newFadeTween;
    Platform::Tween claimButtonTween;
    Platform::Tween claimTextTween;
    int32_t carriedMaterial = 0;
    int32_t requiredMaterial = 0;
    float targetProgress = 0;
    float currentProgress = 0;
    int64_t completionTime = 0;
    int64_t remainingTime = 0;
    int64_t remainingTimeCached = -1;
    bool claimButtonState = false;
};

/// A padlock of the story contract's tag, which opens a second after its lock is lifted.
class CUiNameTagStoryContractLock : public Platform::Component {
public:
    static constexpr float UnlockDelay = 1;

    void Init();
    void SetState(bool state, bool animate);
    void OnVisibilityChanged(bool visible);
    bool State() const { return state; }

    Platform::Ref<CUiLockAnim> lockAnimation;

private:
    Platform::Routine Unlock();

    COMPONENT(CUiNameTagStoryContractLock, Platform::Component, lockAnimation)

    Platform::CanvasGroup* canvasGroup = nullptr;
    Platform::RoutineHandle unlockRoutine;
    bool state = false;
};

class CUiNameTagStoryContract final : public CUiNameTagContract {
public:
    static constexpr Platform::Vec3 MovementOffset{0, -30, 0};
    static constexpr float MovementOffsetDuration = 0.5f;

    ENameTagType Type() const override { return ENameTagType::StoryContract; }
    /// The story leads on, so its tags stay however high the camera is.
    bool IsShownFrom([[maybe_unused]] float distance) const override { return true; }

    void Init(CUiNameTagManagerBase& owner, int index) override;
    void OnNameTagSpawned(const CNameTagDataBase& data) override;
    void SetActive(bool active) override;
    void UpdateElement() override;
    void OnVisibilityChanged(bool visible) override;
    void Hide(bool state, bool force) override;
    void OnNameTagReleased() override;

    const CUiNameTagText* RequiredLevelText() const { return requiredLevelText; }
    const CUiNameTagStoryContractLock& StoryLock() const { return *storyLock; }
    const CUiNameTagStoryContractLock& LevelLock() const { return *levelLock; }
    Platform::Vec3 IconLockedPosition() const { return iconLockedPosition; }

    Platform::Ref<Platform::RectTransform> requiredLevelTextTransform;
    Platform::Ref<CUiNameTagStoryContractLock> storyLock;
    Platform::Ref<CUiNameTagStoryContractLock> levelLock;
    Platform::OptionalRef<Platform::Animator> animator;
    Platform::Ref<Platform::RectTransform> iconTransform;

protected:
    void OnContractStateChanged(ENameTagContractState state) override;
    void UpdateAnimator() override;

private:
    void SetProgressCanvasState(bool state);
    void MoveIcon(Platform::Vec3 to);

    COMPONENT(CUiNameTagStoryContract, CUiNameTagContract, requiredLevelTextTransform, storyLock, levelLock, animator,
              iconTransform)

    CUiNameTagText* requiredLevelText = nullptr;
    Platform::Tween movementTween;
    Platform::Vec3 iconOriginPosition{};
    Platform::Vec3 iconLockedPosition{};
};

}  // namespace Brinmoor
