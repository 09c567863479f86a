/*
 * Shows a contract's tag in the world: customer, progress, claim button, badge and, for story
 * contracts, two locks. A record passes through UpdateContractData, which reads the contract's
 * amounts, then applies the state, the badge, the animator and the claim in that order.
 * UpdateElement moves the slider towards the target set there and counts down the last trip. Fades
 * and bounces are kept in members, so that a newer one or the tag's release can stop them. Init
 * comes first: it creates the texts and stores the rest positions that the animations return to.
 */
#include "game/ui/nametags/CUiNameTagContract.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "engine/core/CExtension.h"
#include "engine/core/tweens/CTweener.h"
#include "engine/ui/CTranslation.h"
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CGameModeControllerWorld.h"
#include "game/core/ui/IJumpToWorld.h"
#include "game/ui/effects/CUiLockAnim.h"
#include "game/ui/nametags/CUiNameTagItems.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "platform/base/VisualRandom.h"
#include "platform/motion/Animator.h"
#include "platform/motion/Tweens.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/protocol/ITimeProvider.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::CExtension::SetEnableCanvas;
using ServerData::EContractType;

DEFINE_COMPONENT(CUiNameTagContract)
DEFINE_COMPONENT(CUiNameTagStoryContract)
DEFINE_COMPONENT(CUiNameTagStoryContractLock)

namespace {

std::string Translated(std::string_view key, std::span<const FormatArgument> arguments = {}) {
    const OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance();
    // Gives an empty string when there is no translation object or the key has no text.
    return translation ? translation->GetTextWithArguments(key, arguments).value_or(std::string()) : std::string();
}

void SetShown(CUiNameTagText* text, bool shown) {
    if (text)
        text->SetActive(shown);
}

/// A hop of the node from where it rests and back, `power` units at its height (downwards when negative).
Tween Hop(Node& node, Vec3 rest, float power, float seconds) {
    // The factor 4p(1-p) is 0 at both ends and 1 halfway. With a power of -5 the node is 3.75
    // units down at a quarter of the time, 5 at half, and back at rest at the end.
    return Tweens::Run(node, seconds, [&node, rest, power](float progress) {
        node.SetLocalPosition(rest + Vec3(0, power * 4 * progress * (1 - progress), 0));
    });
}

}  // namespace

// --- contract

void CUiNameTagContract::Init(CUiNameTagManagerBase& owner, int index) {
    CUiNameTagBaseText::Init(owner, index);
    contractItemBase->Init(owner);
    contractText = owner.CreateNameTagText(ENameTagTextType::Outline, *contractTextTransform);
    claimText = owner.CreateNameTagText(ENameTagTextType::Outline, *claimTextTransform);
    newText = owner.CreateNameTagText(ENameTagTextType::Standard, *newTextTransform);
    if (newText) {
        newText->SetTextColor(Color::white);
        newText->SetTextStyle(true);
    }
    // Under another manager these three stay null, and the code that uses them checks for it.
    if (const auto* world = dynamic_cast<const CUiNameTagManagerWorld*>(&owner)) {
        worldController = world->GameModeControllerWorld();
        contractsManager = world->ContractsManager();
        serverTime = world->ServerTime();
    }
    // The rest positions are matched to the parts by index, so the list is emptied first: a second
    // Init would otherwise append to the old entries. This has to happen before a bounce moves the
    // parts.
    animationPositions.clear();
    for (const Ref<Platform::RectTransform>& part : animationRectTransforms)
        animationPositions.push_back(part->Owner().LocalPosition());
    SetEnableCanvas(*newCanvasGroup, false);
    if (nameTagText)
        nameTagText->SetTextSize(30, 14);
    for (CUiNameTagText* text : {contractText, claimText})
        if (text)
            text->SetTextSize(25, 14);
    if (newText)
        newText->SetTextSize(30, 10);
    // Gives the claim and badge texts their first words; without a translation object they stay
    // unset.
    if (OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance())
        OnLanguageChanged(*translation);
    std::vector<CUiNameTagText*> texts;
    // A text may be missing, so only those that exist are handed on. The story tag later adds its
    // own to this list.
    for (CUiNameTagText* text : {nameTagText, contractText, claimText, newText})
        if (text)
            texts.push_back(text);
    SetNameTagTexts(std::move(texts));
}

void CUiNameTagContract::OnLanguageChanged([[maybe_unused]] OrvelEngine::CTranslation& translation) {
    if (claimText)
        claimText->SetText(Translated("Generic.Collect"));
    if (newText)
        newText->SetText(Translated("Generic.New"));
}

void CUiNameTagContract::OnNameTagSpawned(const CNameTagDataBase& data) {
    CUiNameTagBaseText::OnNameTagSpawned(data);
    const auto* record = dynamic_cast<const CNameTagDataContract*>(&data);
    if (!record)
        return;
    contractId = record->ContractId;
    const CContractDecoratorPtr held = contractsManager ? contractsManager->GetContract(contractId, true) : nullptr;
    if (held) {
        const CContractItem& contract = *held->Contract;
        if (const CResources* resources = CResources::Instance())
            if (const auto customer = resources->Customers().GetConfig(contract.Customer)) {
                if (icon) {
                    icon->SetSprite(CResourceLinks::LoadSprite(customer->NameTagSprite()));
                    icon->SetNativeSize();
                }
                SetNameTagText(Translated(customer->ContractorName()));
            }
        contractItemBase->UpdateMaterial(contract.MaterialToTransport);
        // Both kinds of decoration are set at each spawn, on or off, because a reused tag may
        // still wear those of its previous contract.
        for (const Ref<CanvasGroup>& group : canvasGroupsVip)
            SetEnableCanvas(*group, contract.Type == EContractType::Vip);
        for (const Ref<CanvasGroup>& group : canvasGroupsLeague)
            SetEnableCanvas(*group, contract.Type == EContractType::League);
    }
    currentProgress = 0;
    slider->SetValueWithoutNotify(0);
    // The flag is set directly and the canvas switched off at once: SetClaimButtonState would fade
    // the button out, although a new tag should start without it.
    claimButtonState = false;
    SetEnableCanvas(*claimCanvasGroup, false);
    SetShown(claimText, false);
    UpdateContractData(*record);
    // A contract with all its material carried shows a full slider at once, while others fill up
    // from zero. With 12 of 30 the slider climbs to 0.4; with 30 of 30 it starts at 1.
    if (carriedMaterial == requiredMaterial) {
        currentProgress = targetProgress;
        slider->SetValueWithoutNotify(currentProgress);
    }
}

void CUiNameTagContract::UpdateData(const CNameTagDataBase& data) {
    CUiNameTagBaseText::UpdateData(data);
    if (const auto* record = dynamic_cast<const CNameTagDataContract*>(&data))
        UpdateContractData(*record);
}

void CUiNameTagContract::SetMaterialAmountText() {
    contractTextState = EContractTextState::MaterialAmount;
    SetContractText(fmt::format("{0}/{1}", carriedMaterial, requiredMaterial));
}

void CUiNameTagContract::UpdateContractData(const CNameTagDataContract& data) {
    nameTagData = data;
    contractId = data.ContractId;
    // Between two tasks of a story the contract may be gone for a moment: the tag keeps what it showed.
    const CContractDecoratorPtr held = contractsManager ? contractsManager->GetContract(contractId, true) : nullptr;
    if (held) {
        const CContractItem& contract = *held->Contract;
        requiredMaterial = contract.InitialMaterialAmount;
        // Carried is what no longer remains: 40 at first and 10 remaining gives 30, the text 30/40
        // and a target of 0.75. A contract that requires nothing counts as full, which also avoids
        // a division by zero.
        carriedMaterial = contract.InitialMaterialAmount - contract.RemainingMaterialAmount.LocalValue;
        targetProgress = requiredMaterial > 0 ? float(carriedMaterial) / float(requiredMaterial) : 1.0f;
        // All material sent but the contract not done means that trips are still under way, so the
        // tag counts down to the end of the longest one. In the other cases it shows the amounts.
        if (carriedMaterial != requiredMaterial || data.IsDone) {
            SetMaterialAmountText();
        } else {
            contractTextState = EContractTextState::RemainingTime;
            // A contract was found, so the manager is not null here. Without an active trip the
            // earlier completion time stays.
            if (const auto trip = contractsManager->GetLongestActiveDispatcherForContract(contractId))
                completionTime = trip->CompletionTime;
        }
    }
    // Comes before the badge and the animator, as both read the state that this call stores. The
    // call is virtual, so the story tag switches its locks here.
    if (data.State != contractState)
        OnContractStateChanged(data.State);
    // A locked contract gets no badge, even when it has not been seen yet.
    SetNewState(data.IsNew && contractState == ENameTagContractState::Unlocked);
    UpdateAnimator();
    OnContractDone(data.IsClaimActive);
}

void CUiNameTagContract::SetContractText(std::string_view text) {
    if (contractText)
        contractText->SetText(text);
}

int64_t CUiNameTagContract::GetContractRemainingTime() const {
    return completionTime - (serverTime ? serverTime->GetTime() : 0);
}

bool CUiNameTagContract::IsShownFrom(float distance) const {
    // A tag with something to claim stays shown however far away the camera is.
    return distance <= SideContractsDistance || claimButtonState;
}

float CUiNameTagContract::TargetScale(float distance) {
    // Full size up to ShrinkDistance, then smaller in proportion: twice as far gives 0.5, unless
    // SmallestScale is larger. A distance of zero is caught before the division.
    return distance > 0 ? std::clamp(ShrinkDistance / distance, SmallestScale, 1.0f) : 1.0f;
}

void CUiNameTagContract::UpdateScale() {
    // In the manager's frame step the distance is the one that it measured for the tag's giving way.
    if (const std::optional<float> measured = MeasuredCameraDistance()) {
        EaseScale(TargetScale(*measured));
        return;
    }
    // Outside that step the distance is measured here; without an active camera the tag keeps its
    // scale.
    const Camera* const camera = Manager().CameraController().ActiveCamera();
    if (!camera)
        return;
    EaseScale(TargetScale(glm::distance(camera->Owner().Position(), WorldPosition())));
}

void CUiNameTagContract::UpdateElement() {
    UpdateScale();
    CUiNameTagBaseText::UpdateElement();
    for (CUiNameTagText* text : {contractText, claimText, newText})
        if (text)
            text->UpdateScreenPosition();
    // The slider moves at a steady speed, and min and max stop it on the target: from 0.48 with a
    // step of 0.05 and a target of 0.5 it lands on 0.5, not 0.53.
    const float step = Time::Delta() * SliderSpeed;
    if (currentProgress < targetProgress)
        currentProgress = std::min(targetProgress, currentProgress + step);
    else if (currentProgress > targetProgress)
        currentProgress = std::max(targetProgress, currentProgress - step);
    // Differences of up to 0.01 are not passed on, which spares the slider needless updates.
    if (std::abs(slider->Value() - currentProgress) > 0.01f)
        slider->SetValueWithoutNotify(currentProgress);
    if (contractTextState != EContractTextState::RemainingTime)
        return;
    remainingTime = GetContractRemainingTime();
    // With less than a second left the amounts return. This also changes the text state, so the
    // countdown rests until a record starts it again.
    if (remainingTime < 1) {
        SetMaterialAmountText();
    } else if (remainingTime != remainingTimeCached) {
        remainingTimeCached = remainingTime;
        SetContractText(
            OrvelEngine::SOrvelTimeSpan(remainingTime, OrvelEngine::SOrvelTimeSpan::DefaultFormat).GetTime());
    }
}

void CUiNameTagContract::Stop(Tween& tween) {
    // The member is emptied before the kill, so anything that the kill sets off already finds no
    // tween in it.
    std::exchange(tween, {}).Kill();
}

void CUiNameTagContract::SetClaimButtonState(bool state) {
    if (state == claimButtonState)
        return;
    claimButtonState = state;
    // Ends an opposite fade that may still be under way, since two fades would pull at the same
    // alpha. The badge's bounce ends with it.
    ReleaseAnimations();
    // The canvas is needed for fading out too; the callback at the end switches it to the final
    // state.
    SetEnableCanvas(*claimCanvasGroup, true);
    claimButtonTween =
        Tweens::FadeTo(*claimCanvasGroup, state ? 1.f : 0.f, FadeTime).OnComplete({this, [this, state] {
                                                                                       claimButtonTween = {};
                                                                                       SetEnableCanvas(
                                                                                           *claimCanvasGroup, state);
                                                                                   }});
    // A hidden tag skips the text's fade. Hide brings the text back later according to the flag
    // set above.
    if (IsHidden() || !claimText)
        return;
    claimText->SetActive(true);
    CanvasGroup& content = claimText->CanvasGroupContent();
    // Fading in starts from nothing, while fading out goes on from the present alpha, so that a
    // half-shown text does not jump.
    if (state)
        content.SetAlpha(0);
    claimTextTween = Tweens::FadeTo(content, state ? 1.f : 0.f, FadeTime).OnComplete({this, [this, state] {
                                                                                          claimTextTween = {};
                                                                                          SetShown(claimText, state);
                                                                                      }});
}

void CUiNameTagContract::SetNewState(bool unseen) {
    SetShown(newText, unseen && !IsHidden());
    Stop(newFadeTween);
    if (!unseen) {
        // A badge that is almost invisible is switched off without a fade.
        if (newCanvasGroup->Alpha() < 0.1f) {
            SetEnableCanvas(*newCanvasGroup, false);
            return;
        }
        // Only the bounce ends with the badge: a Collect fade under way runs on to its own end.
        newFadeTween =
            Tweens::FadeTo(*newCanvasGroup, 0, AnimationTransitionDuration).OnComplete({this, [this] {
                                                                                            newFadeTween = {};
                                                                                            SetEnableCanvas(
                                                                                                *newCanvasGroup, false);
                                                                                            StopBounce();
                                                                                        }});
        return;
    }
    // Nobody sees a fade on a hidden tag, so the badge is ready and bouncing at once.
    if (IsHidden()) {
        SetEnableCanvas(*newCanvasGroup, true);
        StartBounce();
        return;
    }
    newFadeTween =
        Tweens::FadeTo(*newCanvasGroup, 1, AnimationTransitionDuration).OnComplete({this, [this] {
                                                                                        newFadeTween = {};
                                                                                        SetEnableCanvas(*newCanvasGroup,
                                                                                                        true);
                                                                                        StartBounce();
                                                                                    }});
}

void CUiNameTagContract::StartBounce() {
    // Each record that is still new ends its fade here again; a bounce under way keeps its rhythm.
    if (newAnimationSequence.IsActive())
        return;
    Sequence bounce(*this);
    bounce.AppendInterval(1.5f);
    // Each part dips 5 units and then hops up, a little later and lower than the part before it.
    // Part 0 dips at 1.5 s for 0.4 s and hops 10 units at 1.9 s; part 1 dips at 1.6 s for 0.5 s
    // and hops 8 units at 2.1 s.
    for (size_t i = 0; i < animationRectTransforms.size() && i < animationPositions.size(); ++i) {
        Node& part = animationRectTransforms[i]->Owner();
        const float at = 1.5f + 0.1f * float(i);
        const float down = 0.4f + 0.1f * float(i);
        bounce.Insert(at, Hop(part, animationPositions[i], -5, down));
        bounce.Insert(at + down, Hop(part, animationPositions[i], 10 - 2 * float(i), 0.25f));
    }
    bounce.SetLoops(forever);
    // The random delay keeps tags that appear together from bouncing in step.
    bounce.SetDelay(VisualRandom::Range(0.f, 0.5f));
    newAnimationSequence = bounce;
}

void CUiNameTagContract::ReleaseAnimations() {
    // The badge's own fade is not stopped here, so a change of the claim button does not cut it
    // off.
    Stop(claimButtonTween);
    Stop(claimTextTween);
    StopBounce();
}

void CUiNameTagContract::StopBounce() {
    if (newAnimationSequence.IsActive())
        std::exchange(newAnimationSequence, {}).Complete();
    newAnimationSequence = {};
    // Puts the parts back at their stored places, whatever position the sequence left them in.
    for (size_t i = 0; i < animationRectTransforms.size() && i < animationPositions.size(); ++i)
        animationRectTransforms[i]->Owner().SetLocalPosition(animationPositions[i]);
}

void CUiNameTagContract::OnNameTagReleased() {
    CUiNameTagBaseText::OnNameTagReleased();
    // Stopped separately, because ReleaseAnimations leaves this fade running, and its callback
    // would still change the badge of a released tag.
    Stop(newFadeTween);
    ReleaseAnimations();
}

void CUiNameTagContract::OnContractStateChanged(ENameTagContractState state) {
    contractState = state;
    if (!IsHidden() && ShowsNew())
        SetShown(newText, true);
}

void CUiNameTagContract::SetActive(bool active) {
    CUiNameTagBaseText::SetActive(active);
    SetShown(contractText, active);
    SetShown(claimText, active && claimButtonState);
    contractItemBase->SetActive(active);
    slider->SetEnabled(active);
}

void CUiNameTagContract::OnVisibilityChanged(bool visible) {
    slider->SetEnabled(visible);
}

void CUiNameTagContract::Hide(bool state, bool force) {
    CUiNameTagBaseText::Hide(state, force);
    if (state) {
        for (CUiNameTagText* text : {contractText, claimText, newText})
            SetShown(text, false);
        return;
    }
    // On return each text is shown by its own condition, so that a locked contract does not get
    // its amounts back and an unclaimable one no claim text.
    SetShown(contractText, contractState == ENameTagContractState::Unlocked);
    SetShown(claimText, claimButtonState);
    SetShown(newText, ShowsNew());
}

void CUiNameTagContract::Pulse() {
    if (pulseTween)
        pulseTween->Tween();
}

void CUiNameTagContract::OnButtonClick() {
    if (!CBaseGame::IsNull())
        CBaseGame::Instance()->AudioController().PlayClip(EAudioSound::TabOpen);
    // The contract's id is passed on and the world decides what to open; without a world
    // controller the tap is just heard.
    if (worldController && worldController->JumpToWorld())
        worldController->JumpToWorld()->OnContractClicked(contractId);
}

// --- story contract's lock

void CUiNameTagStoryContractLock::Init() {
    canvasGroup = &Owner().GetOrAdd<CanvasGroup>();
    lockAnimation->Init();
    SetState(false, false);
}

void CUiNameTagStoryContractLock::SetState(bool newState, bool animate) {
    // An unlock still waiting for its delay must not play over the new state.
    unlockRoutine.Stop();
    // The animation plays only when the lock was closed and its node is active; otherwise the new
    // state shows at once. This branch does not look at newState, so animate may be true only when
    // opening.
    if (state && animate && Owner().IsActive()) {
        unlockRoutine = Start(Unlock());
    } else {
        SetEnableCanvas(*canvasGroup, newState);
        lockAnimation->Owner().SetActive(newState);
    }
    state = newState;
}

Routine CUiNameTagStoryContractLock::Unlock() {
    co_await WaitSeconds(UnlockDelay);
    // The canvas goes off after the animation, so the lock stays visible through the delay and its
    // opening. The stored state is already false by then.
    lockAnimation->PlayUnlockAnim({this, [this] { SetEnableCanvas(*canvasGroup, false); }});
}

void CUiNameTagStoryContractLock::OnVisibilityChanged(bool visible) {
    lockAnimation->Owner().SetActive(visible);
}

// --- story contract

void CUiNameTagStoryContract::Init(CUiNameTagManagerBase& owner, int index) {
    CUiNameTagContract::Init(owner, index);
    storyLock->Init();
    levelLock->Init();
    requiredLevelText = owner.CreateNameTagText(ENameTagTextType::Outline, *requiredLevelTextTransform);
    if (requiredLevelText)
        requiredLevelText->SetTextSize(27, 23);
    iconOriginPosition = iconTransform->Owner().LocalPosition();
    // The locked place is measured from the icon itself, or from the moving node when there is no
    // icon.
    iconLockedPosition = (icon ? icon->Owner().LocalPosition() : iconOriginPosition) + MovementOffset;
    std::vector<CUiNameTagText*> texts = NameTagTexts();
    if (requiredLevelText)
        texts.push_back(requiredLevelText);
    // Extends the list built by the base Init, so that the level text is treated like the others.
    SetNameTagTexts(std::move(texts));
}

void CUiNameTagStoryContract::OnNameTagSpawned(const CNameTagDataBase& data) {
    if (const auto* record = dynamic_cast<const CNameTagDataContract*>(&data))
        contractId = record->ContractId;
    SetShown(requiredLevelText, false);
    // So that the record's state always applies.
    contractState = ENameTagContractState::None;
    CUiNameTagContract::OnNameTagSpawned(data);
}

void CUiNameTagStoryContract::SetProgressCanvasState(bool state) {
    SetEnableCanvas(*progressCanvasGroup, state);
    SetShown(contractText, state && !IsHidden());
}

void CUiNameTagStoryContract::MoveIcon(Vec3 to) {
    // Finishes an earlier move first, so the icon starts from a defined place and two moves never
    // pull at it together.
    if (movementTween.IsActive())
        std::exchange(movementTween, {}).Complete();
    // Axis 1 is the vertical one: only the height of the target is used.
    movementTween = Tweens::MoveLocalAxis(iconTransform->Owner(), 1, to.y, MovementOffsetDuration);
}

void CUiNameTagStoryContract::OnContractStateChanged(ENameTagContractState state) {
    // Kept because the base call at the end overwrites the state, while the unlocking below needs
    // to know which lock was closed.
    const ENameTagContractState previous = contractState;
    switch (state) {
    case ENameTagContractState::LockedStory:
        storyLock->SetState(true, false);
        levelLock->SetState(false, false);
        SetProgressCanvasState(false);
        MoveIcon(iconLockedPosition);
        break;
    case ENameTagContractState::LockedLevel: {
        // Stays 0 when the contract or its row in the story table cannot be found, and the text
        // then names level 0.
        int openLevel = 0;
        if (const CContractDecoratorPtr held =
                contractsManager ? contractsManager->GetContract(contractId, true) : nullptr)
            if (const auto* row = ServerData::CConfigStatic::StoryContracts().GetStoryContract(
                    held->Contract->ContractStoryContext.Story))
                openLevel = row->OpenLevel;
        if (requiredLevelText) {
            const FormatArgument arguments[] = {openLevel};
            requiredLevelText->SetText(Translated("NameTag.Level", arguments));
            requiredLevelText->SetActive(!IsHidden());
        }
        levelLock->SetState(true, false);
        storyLock->SetState(false, false);
        SetProgressCanvasState(false);
        break;
    }
    case ENameTagContractState::Unlocked:
        // Only the lock that was closed plays its opening. A tag spawned for a contract that is
        // already open comes from None, so both locks vanish without animation.
        levelLock->SetState(false, previous == ENameTagContractState::LockedLevel);
        storyLock->SetState(false, previous == ENameTagContractState::LockedStory);
        SetShown(requiredLevelText, false);
        SetProgressCanvasState(true);
        MoveIcon(iconOriginPosition);
        break;
    default: break;
    }
    CUiNameTagContract::OnContractStateChanged(state);
}

void CUiNameTagStoryContract::UpdateAnimator() {
    // A disabled animator holds the state it is given, so a tag off screen still shows the right one when it is back.
    if (!animator)
        return;
    if (contractState == ENameTagContractState::Unlocked)
        animator->Play(UnlockedState);
    else if (contractState == ENameTagContractState::LockedLevel || contractState == ENameTagContractState::LockedStory)
        animator->Play(LockedState);
}

void CUiNameTagStoryContract::SetActive(bool active) {
    CUiNameTagContract::SetActive(active);
    // The level text belongs to the level lock alone, so an active tag in another state keeps it
    // hidden.
    SetShown(requiredLevelText, active && contractState == ENameTagContractState::LockedLevel);
    if (animator)
        animator->SetEnabled(active);
}

void CUiNameTagStoryContract::UpdateElement() {
    CUiNameTagContract::UpdateElement();
    // The base update moves its own texts and does not know this one, which would otherwise stay
    // behind on the screen.
    if (requiredLevelText)
        requiredLevelText->UpdateScreenPosition();
}

void CUiNameTagStoryContract::OnVisibilityChanged(bool visible) {
    CUiNameTagContract::OnVisibilityChanged(visible);
    if (animator)
        animator->SetEnabled(visible);
}

void CUiNameTagStoryContract::Hide(bool state, bool force) {
    CUiNameTagContract::Hide(state, force);
    if (!state && contractState != ENameTagContractState::Unlocked)
        SetShown(contractText, false);
    SetShown(requiredLevelText, !state && contractState == ENameTagContractState::LockedLevel);
}

void CUiNameTagStoryContract::OnNameTagReleased() {
    // The move is ended before the icon is put back, or it would go on pulling the icon away. The
    // next contract then starts from the original place.
    if (movementTween.IsActive())
        std::exchange(movementTween, {}).Complete();
    iconTransform->Owner().SetLocalPosition(iconOriginPosition);
    SetShown(requiredLevelText, false);
    CUiNameTagContract::OnNameTagReleased();
}

}  // namespace Brinmoor
