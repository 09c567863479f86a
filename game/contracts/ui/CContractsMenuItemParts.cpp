/*
 * Runs the sub-panels of a contract card: the material block with its progress bar, the lock
 * overlay, the placeholder panel, the background extras and the weekend event graphics. The first
 * three keep a back pointer to the card, handed over in Init, and read the contract, managers and
 * server time through it, so Init has to come before their other calls. They hold no copy of the
 * contract and ask the card each time, which lets a pooled card be rebound without leaving a stale
 * one here. Control also flows the other way: the material block tells the card when the contract
 * is finished, and the lock overlay can ask the tab's list to pulse another contract.
 */
#include "game/contracts/ui/CContractsMenuItemParts.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "engine/core/CExtension.h"
#include "engine/ui/CTranslation.h"
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/contracts/ui/CContractsMenuItem.h"
#include "game/contracts/ui/CContractsMenuItemRewards.h"
#include "game/contracts/ui/CContractsMenuTabContentPoolHandler.h"
#include "game/contracts/ui/ContractsUiText.h"
#include "game/core/base/CValueFormatter.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/events/model/CPlayerDataWeekendMiniEvent.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/ui/effects/CPulseController.h"
#include "platform/base/Format.h"
#include "platform/motion/Tweens.h"
#include "platform/particles/UiParticles.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/protocol/ITimeProvider.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using ContractsUi::Audio;
using OrvelEngine::TextOrEmpty;
using OrvelEngine::CExtension::SetActiveObject;
using OrvelEngine::CExtension::SetEnableCanvas;
using ServerData::EContractType;

DEFINE_COMPONENT(CContractsMenuItemMaterial)
DEFINE_COMPONENT(CContractsMenuItemLocked)
DEFINE_COMPONENT(CContractsMenuItemUnavailable)
DEFINE_COMPONENT(CContractsMenuItemBackground)
DEFINE_COMPONENT(CContractsMenuItemWeekendEventVisuals)

namespace {

// The game singleton may be absent, in which case the click stays silent.
void PlayFailedClick() {
    if (!CBaseGame::IsNull())
        CBaseGame::Instance()->AudioController().PlayClipOnFailedButtonClick();
}

// Gives the static config row of a story contract and null for other types. Callers test the
// result and take null to mean that no story condition applies.
const ServerData::CConfigStaticStoryContractItem* StoryRow(const CPlayerDataContractDecorator& decorator) {
    if (decorator.Contract->Type != EContractType::Story)
        return nullptr;
    return ServerData::CConfigStatic::StoryContracts().GetStoryContract(decorator.Contract->ContractStoryContext.Story);
}

}  // namespace

// --- material

void CContractsMenuItemMaterial::Init(CContractsMenuItem& card) {
    parent = &card;
    if (button)  // this may run more than once; a button keeps a method once
        button->Clicked.Add(this, &CContractsMenuItemMaterial::OnMaterialClicked);
    SetParticlesPlaying(false);
}

// Stopping also clears the particles already in flight, so a recycled card doesn't show the burst
// of its previous contract.
void CContractsMenuItemMaterial::SetParticlesPlaying(bool state) {
    if (!particles)
        return;
    particles->SetEnabled(state);
    if (state)
        particles->Play();
    else
        particles->Stop(StopBehavior::StopEmittingAndClear);
}

// The click list belongs to the button, which would otherwise keep a method of a destroyed object.
void CContractsMenuItemMaterial::OnDestroy() {
    if (button)
        button->Clicked.RemoveAllOf(*this);
}

// Share of the contract already delivered, as a bar fill. With 200 at first and 50 to go it is 1 -
// 50/200 = 0.75. With 1 to go the share is 0.995 and is cut to 0.98, so that a full bar always
// means done. An initial amount of zero with something still to go gives 0 instead of a division
// by zero, and more to go than at first also clamps to 0.
float CContractsMenuItemMaterial::TargetFill(int remaining, int initial) {
    if (remaining <= 0)
        return 1;
    const float share = initial > 0 ? 1.0f - float(remaining) / float(initial) : 0.0f;
    return std::clamp(share, 0.0f, CContractsMenuItem::MAXProgressBarValueNotFinished);
}

// End point for a moving bar. It stays at 0.98 even when nothing is left, where TargetFill gives
// 1, because AnimateProgress makes the last jump to 1 itself, together with the finished mark and
// the particles.
float CContractsMenuItemMaterial::MoveTarget(int remaining, int initial) {
    return std::min(TargetFill(remaining, initial), CContractsMenuItem::MAXProgressBarValueNotFinished);
}

// Without a contract this is 0, which looks the same as a finished one. Code that draws
// conclusions from 0 has to check for the contract first, as Bind and SetMissingState do.
int CContractsMenuItemMaterial::Remaining() const {
    const CContractDecoratorPtr& contract = parent->ContractData();
    return contract ? parent->ContractsManager().GetMaterialMissingForContract(contract->Id(), contract) : 0;
}

float CContractsMenuItemMaterial::Progress() const {
    return progressBar->FillAmount();
}

RectTransform* CContractsMenuItemMaterial::MaterialIcon() const {
    return &RectTransform::Of(materialImage->Owner());
}

// Paints the block for the card's current contract and does nothing on a placeholder. The number,
// the shortage state and the travel time are refreshed even while the bar is moving; the fill and
// the finished mark are not, and they follow here again once Cleanup has cleared
// progressAnimationStarted.
void CContractsMenuItemMaterial::Bind() {
    const CContractDecoratorPtr& contract = parent->ContractData();
    if (!contract)
        return;
    const CResources* const resources = CResources::Instance();
    if (const auto config =
            resources ? resources->Materials().GetConfig(contract->Contract->MaterialToTransport) : nullptr)
        materialImage->SetSprite(SpriteOf(config->MaterialImage(), EImageSize::L_or_Xl));
    SetRemainingMaterial(false);
    if (travelTime)
        travelTime->SetText(OrvelEngine::SOrvelTimeSpan(contract->Contract->TravelTime,
                                                        OrvelEngine::SOrvelTimeSpan::FormatWithNoTrailingZeros)
                                .GetTime());
    if (progressAnimationStarted)
        return;  // a moving bar keeps its own fill and finished mark
    const int remaining = Remaining();
    parent->SetFinished(remaining <= 0);
    progressBar->SetFillAmount(TargetFill(remaining, contract->Contract->InitialMaterialAmount));
}

// Rewrites the number, hides it at zero, and ends with SetMissingState, since a changed remainder
// can turn a shortage into enough stock or back.
void CContractsMenuItemMaterial::SetRemainingMaterial(bool animate) {
    const int remaining = Remaining();
    if (remainingMaterialCg)
        SetEnableCanvas(*remainingMaterialCg, remaining != 0);
    remainingMaterial->SetText(CValueFormatter::FormatInt(remaining));
    if (animate)
        Tweens::PunchScale(remainingMaterial->Owner(), {0.4f, 0.4f, 0}, 0.3f);
    SetMissingState();
}

// Decides whether the warehouse can cover all that is still to go, and caches the answer for
// OnMaterialClicked. With 300 to go and 120 in stock the material counts as missing; with nothing
// to go it never does.
void CContractsMenuItemMaterial::SetMissingState() {
    const CContractDecoratorPtr& contract = parent->ContractData();
    if (!contract)
        return;
    const int remaining = Remaining();
    isMissingMaterial =
        remaining >= 1 && !parent->MaterialsManager().HaveMaterial(contract->Contract->MaterialToTransport, remaining);
    // The tap needs an unlocked card as well as a shortage, while the plus icon and the background
    // colour below follow the shortage alone.
    const bool unlocked = parent->ItemData() && parent->ItemData()->IsUnlocked;
    if (button)
        button->SetInteractable(isMissingMaterial && unlocked);
    if (plusIcon)
        SetActiveObject(*plusIcon, isMissingMaterial);
    const CResources* const resources = CResources::Instance();
    if (materialBg && resources && resources->ConfigColors()) {
        CConfigColors& colors = *resources->ConfigColors();
        materialBg->SetColor(isMissingMaterial ? colors.ContractMaterialBgMissesMaterial().Color()
                                               : colors.ContractMaterialBgHaveMaterial().Color());
    }
}

void CContractsMenuItemMaterial::OnMaterialClicked() {
    const CContractDecoratorPtr& contract = parent->ContractData();
    if (!isMissingMaterial || !contract)
        return;
    // What is missing beyond the warehouse's stock.
    const ServerData::EMaterialId material = contract->Contract->MaterialToTransport;
    // With 300 to go and 120 in stock, the menu is asked for 180.
    const int stock = parent->MaterialsManager().GetMaterial(material).Amount.LocalValue;
    parent->MenuManagerGlobal().OpenNeedMoreResources(material, Remaining() - stock);
}

// Stock changes of other materials are ignored; the bar stays as it is, because stock in the
// warehouse is not yet delivered.
void CContractsMenuItemMaterial::OnWarehouseChanged(ServerData::EMaterialId id) {
    const CContractDecoratorPtr& contract = parent->ContractData();
    if (contract && id == contract->Contract->MaterialToTransport)
        SetMissingState();
}

// Called when the remainder has changed and the bar should travel to it instead of jumping. The
// number is updated at once, ahead of the bar.
void CContractsMenuItemMaterial::DoAnimateMaterialProgress() {
    const CContractDecoratorPtr& contract = parent->ContractData();
    if (!contract)
        return;
    // An earlier run must end first, or two routines would write the same fill in turns.
    progressAnimation.Stop();
    SetRemainingMaterial(true);
    // From here until Cleanup, Bind leaves the fill and the finished mark to the animation.
    progressAnimationStarted = true;
    const float target = MoveTarget(Remaining(), contract->Contract->InitialMaterialAmount);
    // Starting from the fill on screen lets a move that was cut short continue from where it
    // stood.
    const float start = progressBar->FillAmount();
    if (Owner().IsActive())
        progressAnimation = Start(AnimateProgress(start, target));
}

// Moves the bar at a constant speed of one whole bar per second, so going from 0.2 to 0.7 takes
// half a second. If the target is not above the start, the loop is skipped and the final fill is
// set directly.
Routine CContractsMenuItemMaterial::AnimateProgress(float from, float to) {
    float advance = 0;
    while (advance < to - from) {
        co_await NextFrame();
        advance += Time::Delta();
        // The cap keeps a long frame from carrying the bar past its target.
        progressBar->SetFillAmount(from + std::min(advance, to - from));
    }
    // The remainder is read again on arrival, as it may have changed during the move. At zero the
    // bar goes from at most 0.98 to 1, and the card and the particles switch to finished in the
    // same step.
    if (Remaining() > 0) {
        progressBar->SetFillAmount(to);
        co_return;
    }
    progressBar->SetFillAmount(1);
    parent->SetFinished(true);
    SetParticlesPlaying(true);
}

// Swaps the travel time for the finished icon; the two are never both visible.
void CContractsMenuItemMaterial::SetFinished(bool isProgressBarDone) {
    if (durationCg)
        durationCg->SetAlpha(isProgressBarDone ? 0.0f : 1.0f);
    if (finishedIconCg)
        finishedIconCg->SetAlpha(isProgressBarDone ? 1.0f : 0.0f);
}

// The guard makes repeated calls harmless: while the subscription is on, no second one is added.
void CContractsMenuItemMaterial::SubscribeToMaterialChange() {
    if (!listening.IsOn())
        listening.Add(
            parent->MaterialsManager().OnMaterialChanged, this,
            [this](const CPlayerDataMaterialsManager::CMaterialChangeData& change) { OnWarehouseChanged(change.Id); });
}

void CContractsMenuItemMaterial::UnsubscribeFromMaterialChange() {
    listening.Stop();
}

// Readies the block for another contract. The routine has to stop, or it would go on writing the
// fill that the next Bind sets; clearing the flag is what lets Bind set it. The warehouse
// subscription is not touched and has its own stop.
void CContractsMenuItemMaterial::Cleanup() {
    progressAnimation.Stop();
    progressAnimationStarted = false;
    SetParticlesPlaying(false);
}

// --- lock

void CContractsMenuItemLocked::Init(CContractsMenuItem& card) {
    parentItem = &card;
    if (buttonAction)
        buttonAction->Clicked.Add(this, &CContractsMenuItemLocked::OnClicked);
    SetActive(false);
}

int64_t CContractsMenuItemLocked::UnlockTime() const {
    const CContractDecoratorPtr& contract = parentItem->ContractData();
    return contract ? contract->Contract->UnlockTime : 0;
}

int64_t CContractsMenuItemLocked::Now() const {
    return parentItem->ServerTime().GetTime();
}

// True while the story contract that this one depends on is unfinished. Contracts of other types,
// and story contracts that depend on none, give false.
bool CContractsMenuItemLocked::IsLockedBehindStory() const {
    const CContractDecoratorPtr& contract = parentItem->ContractData();
    const auto* row = contract ? StoryRow(*contract) : nullptr;
    return row && row->DependsOnContract != ServerData::EStoryContract::None &&
           !parentItem->ContractsManager().IsStoryContractFinished(row->DependsOnContract);
}

bool CContractsMenuItemLocked::IsShown() const {
    return canvasGroup->IsEnabled() && canvasGroup->Alpha() > 0;
}

// Chooses between three reasons for the lock, in this order: a running unlock time, an unfinished
// earlier story contract, a level not reached. The overlay goes away only when the story is
// unlocked and no time is running, so an unlocked contract with an unlock time of 1600 is still
// covered at 1000.
void CContractsMenuItemLocked::Repaint(bool isStoryUnlocked) {
    const bool timer = Now() < UnlockTime();
    // The component is enabled just for the countdown, as OnUpdate has nothing to do for the other
    // two reasons.
    SetEnabled(timer);
    const bool visible = !(isStoryUnlocked && !timer);
    SetActive(visible);
    if (!visible)
        return;
    if (lockedIcon)
        SetActiveObject(*lockedIcon, !timer);
    if (durationCanvas)
        SetActiveObject(*durationCanvas, timer);
    const CContractDecoratorPtr& contract = parentItem->ContractData();
    const auto* row = contract ? StoryRow(*contract) : nullptr;
    if (timer) {
        infoText->SetText(TextOrEmpty("ContractsMenu.Item.Locked.MaxReached", {}));
    } else if (IsLockedBehindStory()) {
        infoText->SetText(TextOrEmpty("StoryContract.Locked", {}));
    } else {
        // A card without a story row has no opening level, so 0 stands in.
        const FormatArgument level[] = {row ? row->OpenLevel : 0};
        infoText->SetText(TextOrEmpty("Generic.UnlockAt", level));
    }
    const ETextPosition position = timer ? ETextPosition::DailyCap : ETextPosition::Default;
    // The text sits elsewhere when the countdown shares the panel. If the list has no entry for
    // the position, the text keeps its present place and size.
    for (const STextData& data : textPositions)
        if (data.Position == position) {
            RectTransform& rect = RectTransform::Of(infoText->Owner());
            rect.SetAnchoredPosition(data.AnchoredPosition);
            rect.SetSizeDelta(data.SizeDelta);
        }
}

// Hiding also stops the countdown. Showing doesn't start it; Repaint decides that beforehand.
void CContractsMenuItemLocked::SetActive(bool state) {
    SetEnableCanvas(*canvasGroup, state);
    if (!state)
        SetEnabled(false);
}

// Redraws the time left and, once less than 1 remains, switches itself off and hides the overlay.
// It hides the canvas without a Repaint, so the rest of the card is not refreshed from here.
void CContractsMenuItemLocked::OnUpdate() {
    const int64_t left = UnlockTime() - Now();
    if (durationText)
        durationText->SetText(OrvelEngine::SOrvelTimeSpan(left).GetTime());
    if (left < 1) {
        SetEnabled(false);
        SetEnableCanvas(*canvasGroup, false);
    }
}

// Explains the lock to the player, with the most helpful answer first: the contract to finish,
// then the level to reach, then the general message. The order matches Repaint's for the story and
// level cases.
void CContractsMenuItemLocked::OnClicked() {
    PlayFailedClick();
    const CContractDecoratorPtr& contract = parentItem->ContractData();
    if (!contract)
        return;
    const auto* row = StoryRow(*contract);
    if (row && !contract->IsStoryUnlocked) {
        // Pointing at the blocking contract needs both that contract and the tab's list. A card
        // without a list, or a contract that can't be found, gets the tooltip instead.
        if (IsLockedBehindStory()) {
            const CContractDecoratorPtr earlier =
                parentItem->ContractsManager().GetDependentContract(row->StoryContract);
            CContractsMenuTabContentPoolHandler* const list =
                parentItem->ItemData() ? parentItem->ItemData()->PoolHandler : nullptr;
            if (earlier && list)
                list->PulseContract(earlier->Id(), true);
            else
                CUiSimpleTooltip::ShowMain("StoryContract.Locked");
            return;
        }
        if (parentItem->ProgressManager().Level() < row->OpenLevel) {
            const FormatArgument level[] = {row->OpenLevel};
            CUiSimpleTooltip::ShowMain("Generic.NeedLevel", level);
            // The controller may be null, as on a header without the contracts menu; the tooltip
            // alone then has to do.
            if (CPulseController* pulse = parentItem->PulseController())
                pulse->Pulse(EPulseTarget::Level);
            return;
        }
    }
    // Reached by contracts without a story row, and by story contracts that neither of the checks
    // above stopped.
    CUiSimpleTooltip::ShowMain("ContractsMenu.Item.Locked.MaxReached");
}

// --- placeholder

void CContractsMenuItemUnavailable::Init(CContractsMenuItem& card) {
    contractItem = &card;
    SetActive(false);
}

bool CContractsMenuItemUnavailable::IsShown() const {
    return holder->IsActiveSelf();
}

// Looks the text up once and keeps it; SetActive calls this itself if the text is still empty.
void CContractsMenuItemUnavailable::OnItemBecomesVisible() {
    localizedTextWaitingForServer = TextOrEmpty("ContractsMenu.Item.NotAvailable.WaitForNew", {});
}

// Asking for the panel is not enough to get it: the card's entry must also be waiting for
// activation. The entry therefore has to be set on the card before this is called, and a call with
// true on a card that holds a contract hides the panel.
void CContractsMenuItemUnavailable::SetActive(bool state) {
    if (!state) {
        loadingText.Stop();
        SetActiveObject(*holder, false);
        return;
    }
    const bool waiting = contractItem->ItemData() && contractItem->ItemData()->IsWaitingForActivation;
    // The panel belongs to placeholders only; the offers to activate a contract early are not shown on them.
    if (buttonsWrapper)
        SetActiveObject(*buttonsWrapper, false);
    if (!waiting) {
        loadingText.Stop();
        SetActiveObject(*holder, false);
        return;
    }
    SetActiveObject(*holder, true);
    if (localizedTextWaitingForServer.empty())
        OnItemBecomesVisible();
    descriptionText->SetText(localizedTextWaitingForServer);
    // Repeated calls leave a running routine alone, so the dots don't start over on every refresh.
    // An inactive panel starts none.
    if (!loadingText.IsRunning() && Owner().IsActive())
        loadingText = Start(LoadingText());
}

// Has no end of its own and runs until loadingText is stopped, which SetActive does whenever it
// hides the panel. The waits inside the loop hand control back to the game.
Routine CContractsMenuItemUnavailable::LoadingText() {
    const std::string loading = TextOrEmpty("Generic.Loading", {});
    while (true) {
        if (buttonsTitleText)
            buttonsTitleText->SetText(loading);
        // The dots type themselves in over the three seconds.
        for (int dots = 1; dots <= 3; ++dots) {
            co_await WaitSeconds(1);
            if (buttonsTitleText)
                buttonsTitleText->SetText(loading + std::string(size_t(dots), '.'));
        }
    }
}

// --- background

void CContractsMenuItemBackground::SetBgImage(ServerData::EStoryContract storyContractId) {
    if (!finalRewardVisual)
        return;
    const auto* reward = storyContractId == ServerData::EStoryContract::None
                             ? nullptr
                             : ServerData::CConfigStatic::StoryContracts().GetFinalReward(storyContractId);
    SetActiveObject(finalRewardVisual->Owner(), reward && !reward->IsWorldBuildingUnlockedButNotShownAsFinalReward);
}

// Passing false leaves the colours as they are. Either image may be missing, hence the check on
// each.
void CContractsMenuItemBackground::SetColor(bool toDefault) {
    if (!toDefault)
        return;
    for (Image* image : {topLineVisual.Get(), bgVisual.Get()})
        if (image)
            image->SetColor(Color::white);
}

// --- weekend event

void CContractsMenuItemWeekendEventVisuals::Init(const CPlayerDataWeekendMiniEventManager* manager) {
    weekendMiniEventManager = manager;
    Repaint();
}

// Shows the graphics of each event whose boost is active and hides the others; without a manager
// all are hidden. The state is read at the time of the call and nothing here listens for changes,
// so a card already on screen needs another call when an event starts or ends.
void CContractsMenuItemWeekendEventVisuals::Repaint() {
    for (const SGraphics& entry : weekendGraphics) {
        const bool running = weekendMiniEventManager && weekendMiniEventManager->IsEventWithBoostActive(entry.Id);
        for (const Ref<Node>& graphic : entry.Graphics)
            if (graphic)
                SetActiveObject(*graphic, running);
    }
}

void CContractsMenuItemWeekendEventVisuals::SetCanvasActiveNextToDiscardButton(bool state) {
    if (discardButtonVisualsCanvasGroup)
        SetEnableCanvas(*discardButtonVisualsCanvasGroup, state);
}

}  // namespace Brinmoor
