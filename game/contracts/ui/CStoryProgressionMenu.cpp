/*
 * Shows the story goals as a horizontal list of cards and carries a claim from the button press to
 * the rebuilt list. The menu turns the current goal and its successors into pool data, and a card
 * fills itself from the config, the recorded progress and live city values. A claim locks the
 * menu's rebuilds, waits out any crate opening, shrinks the card and hands over to the menu's
 * slide, which releases the lock. While the lock is on, goal updates are dropped rather than
 * queued, so whatever ends a claim has to release it and rebuild.
 */
#include "game/contracts/ui/CStoryProgressionMenu.h"

#include "engine/core/CExtension.h"
#include "engine/core/tweens/CTweener.h"
#include "engine/ui/CMenuManagerBase.h"
#include "engine/ui/CMenuParts.h"
#include "engine/ui/CTranslation.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/contracts/model/CPlayerDataStoryProgression.h"
#include "game/contracts/ui/CContractsMenuItemRewards.h"
#include "game/contracts/ui/ContractsUiText.h"
#include "game/core/base/CValueFormatter.h"
#include "game/core/model/CGoToData.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/IGameScenes.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "platform/base/Log.h"
#include "platform/base/Unicode.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryProgression.h"
#include "serverdata/config/contracts/CStoryProgressionRequirement.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/rewards/CRewardDataBase.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

#include <fmt/format.h>

namespace Brinmoor {

using namespace Platform;
using ContractsUi::Audio;
using OrvelEngine::TextOrEmpty;
using OrvelEngine::CExtension::SetActiveObject;
using OrvelEngine::CExtension::SetEnableCanvas;
using ServerData::EStoryProgressionRequirement;
using ServerData::EStoryProgressionTaskId;
using Requirement = ServerData::EStoryProgressionRequirement;

DEFINE_COMPONENT(CStoryProgressionMenuPool)
DEFINE_COMPONENT(CStoryProgressionMenuItemLock)
DEFINE_COMPONENT(CStoryProgressionRewardVisual)
DEFINE_COMPONENT(CStoryProgressionLastTask)
DEFINE_COMPONENT(CStoryProgressionMenuItem)
DEFINE_COMPONENT(CStoryProgressionMenu)

namespace {

// Pause between the end of the wait for a crate opening and the shrinking of the claimed card. A
// claim without crates skips it.
constexpr float claimWaitSeconds = 0.8f;
// The list's moves while a claim animates.
constexpr float claimShiftSeconds = 0.25f;
// Used when the claimed goal was the only one listed: the list is set down by this many local
// units and rises back over claimRiseSeconds.
constexpr float claimDropHeight = 850;
constexpr float claimRiseSeconds = 0.4f;
// Cards made in Init, ahead of the first opening. SetItems does not limit its list to this number.
constexpr int preloadedCards = 10;

// Keeps a value in one piece inside a longer sentence: a factory name of two words is not split
// over two lines.
std::string NoBreak(std::string_view text) {
    return fmt::format("<nobr>{}</nobr>", text);
}

const ServerData::CConfigStaticStoryProgression& Goals() {
    return ServerData::CConfigStatic::StoryProgression();
}

// The pulse is requested before OpenMenu because MenuOpenEnd is what consumes it; the false
// argument means "when the opening is done", as there may be no cards to pulse yet.
void OpenStoryProgression(CMenuManagerGlobal& menus, bool pulseFirstItem) {
    if (pulseFirstItem)
        if (CStoryProgressionMenu* menu = menus.GetMenu<CStoryProgressionMenu>(int(EGlobalMenuId::StoryProgression)))
            menu->PulseFirstItem(false);
    menus.OpenMenu(int(EGlobalMenuId::StoryProgression), nullptr, nullptr, true);
}

}  // namespace

REGISTER_MENU_OPENER(SOpenStoryProgression, OpenStoryProgression)

// --- lock

void CStoryProgressionMenuItemLock::Set(bool state) {
    locked = state;
    if (padlock)
        SetActiveObject(*padlock, state);
    // A fade left over from AnimateUnlock would go on lowering the alpha of an overlay that has
    // just been set for another goal, so it is killed before the new state is applied.
    Tweens::Kill(*canvasGroup);
    SetEnableCanvas(*canvasGroup, state);
}

// Runs for one second in all: 0.7 s covers the 0.4 s punch and a short rest, then 0.3 s of fading.
// The locked flag drops only after the fade. ClaimSlide awaits this routine, so its length also
// delays the rebuild that follows.
Routine CStoryProgressionMenuItemLock::AnimateUnlock() {
    if (padlock)
        Tweens::PunchScale(*padlock, {0.3f, 0.3f, 0}, 0.4f);
    co_await WaitSeconds(0.7f);
    Tweens::FadeTo(*canvasGroup, 0, 0.3f);
    co_await WaitSeconds(0.3f);
    locked = false;
    SetEnableCanvas(*canvasGroup, false);
}

// --- reward

void CStoryProgressionRewardVisual::Init() {
    // The amount may stand without a resizable background, so the pointer can stay null and is
    // checked at each use. Set relies on this lookup, which is why Init has to run first.
    currencyAmountBg = currencyAmount->Owner().GetInParents<OrvelEngine::CUiResizableTextBg>();
    if (currencyAmountBg)
        currencyAmountBg->Init();
}

// Shows either the crate or the currency half and switches the other off, as a reused card may
// have shown the other kind. Only the first currency of a constant reward is drawn: one paying 100
// of one currency and 5 of another reads "x100". A reward of another type, or a constant one with
// an empty list, throws. The region matters to the currency amount alone.
void CStoryProgressionRewardVisual::Set(ServerData::ERewardId rewardId, ServerData::ERegion region) {
    const auto& table = ServerData::CConfigStatic::Rewards();
    const CResources* const resources = CResources::Instance();
    if (table.Get<ServerData::CRewardGeneratedScrew>(rewardId) ||
        table.Get<ServerData::CRewardGeneratedVehicle>(rewardId)) {
        SetActiveObject(*crateCG, true);
        SetActiveObject(*currencyCG, false);
        // The crate's own picture; the region it is drawn for is chosen on its wheel when the goal is claimed.
        if (const auto crate = resources ? resources->Crates().GetConfig(rewardId) : nullptr)
            crateIcon->SetSprite(crate->CrateIcon());
        return;
    }
    const auto* constant = table.Get<ServerData::CRewardConstant>(rewardId);
    if (!constant || constant->reward.empty())
        throw std::logic_error("Reward type not implemented");
    SetActiveObject(*crateCG, false);
    SetActiveObject(*currencyCG, true);
    const ServerData::SCurrencyReward& first = constant->reward.front();
    if (const auto config = resources ? resources->Currencies().GetConfig(first.currency) : nullptr)
        currencyIcon->SetSprite(SpriteOf(config->Images(), EImageSize::S_or_M));
    // Paid as the player's highest region scales it; a range shows its least.
    currencyAmount->SetText(fmt::format("x{}", CValueFormatter::FormatInt(first.GetCurrency(region, false).min)));
    if (currencyAmountBg)
        currencyAmountBg->Resize();
}

// --- the next region

void CStoryProgressionLastTask::Refresh(const CPlayerDataProgressManager& progress) {
    // Everything here follows from the highest unlocked region and the player's level. The card
    // hides itself when there is no further region, so callers can refresh it without checking
    // first.
    const ServerData::ERegion highest = progress.HighestUnlockedRegion();
    // From the eighth region on there is no next region to show.
    if (int(highest) >= int(ServerData::ERegion::Region8)) {
        SetActiveObject(Owner(), false);
        return;
    }
    const ServerData::ERegion next = ServerData::CConfigStatic::Regions().GetNextRegion(highest);
    if (next == ServerData::ERegion::None) {
        SetActiveObject(Owner(), false);
        return;
    }
    // An earlier refresh may have hidden the card, so it is switched on explicitly.
    SetActiveObject(Owner(), true);
    const int required = ServerData::CConfigStatic::Regions().GetRegion(next).RequiredPlayerLevel;
    const CResources* const resources = CResources::Instance();
    if (const auto config = resources ? resources->Regions().GetConfig(next) : nullptr; config && newRegionImage)
        newRegionImage->SetSprite(config->StoryProgressionImage());
    const FormatArgument level[] = {required};
    if (onLevelText)
        onLevelText->SetText(Unicode::ToUpper(TextOrEmpty("StoryProgressionMenu.NewRegion.OnLevel", level)));
    // Level 12 of a required 20 fills the bar to 0.6, and a level above 20 stays at 1. A required
    // level of 0 counts as reached, which also avoids the division by zero.
    if (slider)
        slider->SetValueWithoutNotify(required > 0 ? std::clamp(float(progress.Level()) / float(required), 0.0f, 1.0f)
                                                   : 1.0f);
    // The text shows the plain level, without the bar's clamp: level 23 of 20 reads "23/20" beside
    // a full bar.
    if (sliderText)
        sliderText->SetText(fmt::format("{}/{}", progress.Level(), required));
    // The number in the title comes from GetRegionIndex, while the key of the name is built from
    // the enum's own value. The two are separate numberings and must not be swapped.
    if (title)
        title->SetText(fmt::format("{} {} - {}", TextOrEmpty("Generic.Region", {}),
                                   ServerData::CConfigStatic::Regions().GetRegionIndex(next),
                                   TextOrEmpty(fmt::format("Region.{}.Name", int(next)), {})));
}

// --- a goal's card

void CStoryProgressionMenuItem::Construct(CPlayerDataStoryProgressionManager& storyProgressionManager,
                                          IGoToActions& goToController, CMenuManagerGlobal& globalMenuManager,
                                          CGameModeManager& gameModeManager,
                                          CPlayerDataProgressManager& progressManager,
                                          CPlayerDataDispatchersManager& dispatchersManager,
                                          CPlayerDataContractsManager& contractsManager,
                                          CPlayerDataCityManager& cityManager,
                                          CPlayerDataMaterialsManager& materialsManager) {
    // Only addresses are kept, so the managers have to outlive the card. Init, OnCollect and Set
    // use them without a check and must therefore come after this call.
    storyProgression = &storyProgressionManager;
    goTo = &goToController;
    menus = &globalMenuManager;
    modes = &gameModeManager;
    progress = &progressManager;
    dispatchers = &dispatchersManager;
    contracts = &contractsManager;
    city = &cityManager;
    materials = &materialsManager;
}

void CStoryProgressionMenuItem::Init() {
    // Looked up once and kept. It can be null, so each use checks it, and a card without a menu
    // still claims its goal but has no list to lock or slide.
    parentMenu = menus->GetExistingMenu<CStoryProgressionMenu>(int(EGlobalMenuId::StoryProgression));
    claimButton->Clicked.Add(this, &CStoryProgressionMenuItem::OnClaim);
    goToButton->Clicked.Add(this, &CStoryProgressionMenuItem::OnGoto);
    if (Button* card = Owner().Get<Button>())
        card->Clicked.Add(this, &CStoryProgressionMenuItem::OnCardClicked);
    rewardVisual->Init();
    // Puts a new card into the same idle state as a returned one: invisible, without its lock
    // overlay, and listening to nothing until OnCollect.
    OnRecycle();
}

void CStoryProgressionMenuItem::OnDestroy() {
    // The flag and the listener are set and cleared together, so the flag tells whether there is
    // anything to remove. The second check covers a card destroyed before Construct.
    if (waitingClaimAnimation && storyProgression)
        storyProgression->TasksUpdated.RemoveListener(this, &CStoryProgressionMenuItem::OnTasksUpdatedWhileWaiting);
}

RectTransform& CStoryProgressionMenuItem::GetTransform() {
    return RectTransform::Of(Owner());
}

void CStoryProgressionMenuItem::OnCollect() {
    if (CanvasGroup* group = Owner().Get<CanvasGroup>())
        SetEnableCanvas(*group, true);
    Owner().SetActive(true);
    // A card collected twice without a recycle in between must not subscribe a second time.
    if (!listening.IsOn())
        listening.Add(modes->OnGameModeChange, this, &CStoryProgressionMenuItem::OnGameModeChanged);
}

// Only the canvas group is switched off; the object itself stays active, which lets the delayed
// pulse stop still run on it.
void CStoryProgressionMenuItem::OnRecycle() {
    if (CanvasGroup* group = Owner().Get<CanvasGroup>())
        SetEnableCanvas(*group, false);
    // A card that leaves an open menu's list keeps its pulse for one more frame, as a rebuild may take it back.
    SetPulseTween(false, !(parentMenu && parentMenu->IsActive()));
    lockOverlay->Set(false);
    listening.Stop();
    // Without this a reused card could go on with the shrinking that belonged to the goal it
    // showed before.
    claimRoutine.Stop();
    if (std::exchange(waitingClaimAnimation, false))
        storyProgression->TasksUpdated.RemoveListener(this, &CStoryProgressionMenuItem::OnTasksUpdatedWhileWaiting);
    if (background)
        background->Owner().SetLocalScale({1, 1, 1});
}

// Reach goals compare a live value with a target, the others show the recorded count, or 0 while
// the goal is not active. Take a population target of 5000 that was recorded as reached: if the
// city falls to 4800, the result is still 5000 and the goal stays claimable. Without that record
// the live 4800 is returned, even for a goal that is not active yet.
int CStoryProgressionMenuItem::ShownProgress(const ServerData::CStoryProgressionRequirement& need, bool active,
                                             int recordedProgress, int targetProgress, int currentValue) {
    if (need.Requirement == Requirement::ReachPopulation || need.Requirement == Requirement::ReachWarehouseCapacity) {
        const int target = need.Requirement == Requirement::ReachPopulation
                               ? need.As<ServerData::CStoryProgressionRequirementReachPopulation>()->TargetValue
                               : need.As<ServerData::CStoryProgressionRequirementReachWarehouseCapacity>()->TargetValue;
        // Reaching the target is recorded; the record holds even when the value falls again.
        if (active && recordedProgress >= targetProgress)
            return target;
        return currentValue;
    }
    return active ? recordedProgress : 0;
}

// Brings together three numbers: the target from the config, the recorded progress and, for reach
// goals, the live value. ShownProgress picks the one to display, and completion, buttons and pulse
// all follow from that result. The same card is filled again on rebuilds, so whatever depends on
// the goal is set here in both directions, on and off.
void CStoryProgressionMenuItem::Set(const CProgressionItemData& data) {
    if (background)
        background->Owner().SetLocalScale({1, 1, 1});
    id = data.Id;
    const auto* goal = Goals().GetTask(id);
    if (!goal)
        return;
    requirement = goal->Requirement;
    rewards = goal->Rewards;

    std::string parameter;
    // The count is the target unless a case below replaces it. Both reach goals do so, since their
    // target is an amount such as 5000 inhabitants and not a number of repetitions.
    requirementValue = requirement->Count;
    int current = 0;
    const bool active = storyProgression->IsTaskActive(id);
    // GetTask is asked only for an active goal. For one further down the list the progress is 0
    // and the target comes from the config.
    const int recorded = active ? storyProgression->GetTask(id).Progress.LocalValue : 0;
    const int target = active ? storyProgression->GetTask(id).TargetProgress() : requirement->Count;
    switch (requirement->Requirement) {
    case Requirement::ReachPopulation:
        requirementValue = requirement->As<ServerData::CStoryProgressionRequirementReachPopulation>()->TargetValue;
        parameter = NoBreak(CValueFormatter::FormatInt(requirementValue));
        current = city->Population();
        break;
    case Requirement::ReachWarehouseCapacity:
        requirementValue =
            requirement->As<ServerData::CStoryProgressionRequirementReachWarehouseCapacity>()->TargetValue;
        parameter = NoBreak(CValueFormatter::FormatInt(requirementValue));
        // Capacity gained through bonuses is left out, so it does not move this goal's bar.
        current = materials->WarehouseMaxCapacityWithoutBonuses();
        break;
    case Requirement::UpgradeVehicleBuilding:
        parameter = NoBreak(CValueFormatter::FormatInt(
            requirement->As<ServerData::CStoryProgressionRequirementUpgradeBuildingType>()->TargetLevel));
        break;
    case Requirement::MakeMaterialInFactory:
        parameter = NoBreak(TextOrEmpty(
            fmt::format(
                "Factory.{}.Name",
                int(requirement->As<ServerData::CStoryProgressionRequirementMakeMaterialInFactory>()->FactoryId)),
            {}));
        break;
    case Requirement::CompleteCasualContractInSpecificRegion:
        // The player reads the region's index, as in the title of the next region's card, and not
        // the enum's value.
        parameter = NoBreak(std::to_string(ServerData::CConfigStatic::Regions().GetRegionIndex(
            requirement->As<ServerData::CStoryProgressionRequirementCasualContractInRegion>()->Region)));
        break;
    default: break;
    }
    progressValue = ShownProgress(*requirement, active, recorded, target, current);

    const FormatArgument arguments[] = {parameter};
    title->SetText(TextOrEmpty(fmt::format("StoryProgressionMenu.Task.{}.Title", int(id)), arguments));
    if (content)
        content->SetText(TextOrEmpty(fmt::format("StoryProgressionMenu.Task.{}.Content", int(id)), arguments));
    // Progress beyond the target is cut for display: 7 of 5 reads "5/5". The completion test
    // further down uses the uncut value. std::clamp needs its upper bound to be no lower than its
    // lower one, so the target must not be negative.
    const int shown = std::clamp(progressValue, 0, requirementValue);
    sliderText->SetText(
        fmt::format("{}/{}", CValueFormatter::FormatInt(shown), CValueFormatter::FormatInt(requirementValue)));
    slider->SetValueWithoutNotify(
        requirementValue > 0 ? std::clamp(float(progressValue) / float(requirementValue), 0.0f, 1.0f) : 1.0f);
    // One picture stands for the whole reward list. The claim itself looks at all the rewards, so
    // crates can open even when the card shows a currency.
    if (!rewards.empty())
        rewardVisual->Set(rewards.front(), progress->HighestUnlockedRegion());

    // Only the current goal is unlocked, and as the front card it has no arrow leading into it. A
    // later goal may already be complete while it is locked, which is the case OnCardClicked
    // answers.
    const bool first = storyProgression->GetCurrentActiveTask() == id;
    if (arrowIn)
        SetEnableCanvas(*arrowIn, !first);
    lockOverlay->Set(!first);

    complete = progressValue >= requirementValue;
    SetActiveObject(goToButton->Owner(), !complete);
    SetActiveObject(claimButton->Owner(), complete);
    // For a complete goal this also cancels a stop left pending by OnRecycle, so the button pulses
    // on through a rebuild without a jump. For an incomplete one the pulse ends at once, as the
    // button has just been hidden.
    SetPulseTween(complete, true);
}

// Starting cancels a pending stop and leaves a running tween alone, since restarting it would make
// the button jump. Stopping happens at once or one frame later. When OnRecycle and Set follow each
// other within a frame, the late stop is cancelled before it acts.
void CStoryProgressionMenuItem::SetPulseTween(bool state, bool immediately) {
    if (state) {
        pendingPulseStop.Stop();
        if (claimButtonTween && !claimButtonTween->IsTweening())
            claimButtonTween->Tween();
        return;
    }
    if (!IsClaimPulsing())
        return;
    // An inactive card is stopped directly instead of depending on a routine to do it in the next
    // frame.
    if (immediately || !Owner().IsActive()) {
        pendingPulseStop.Stop();
        claimButtonTween->Stop();
        claimButton->Owner().SetLocalScale({1, 1, 1});
    } else if (!pendingPulseStop.IsRunning()) {
        pendingPulseStop = Start(StopPulseLater());
    }
}

bool CStoryProgressionMenuItem::IsClaimPulsing() const {
    return claimButtonTween && claimButtonTween->IsTweening();
}

// The scale is reset after the tween, which may have been stopped halfway through a beat and left
// the button enlarged.
Routine CStoryProgressionMenuItem::StopPulseLater() {
    co_await NextFrame();
    if (claimButtonTween)
        claimButtonTween->Stop();
    claimButton->Owner().SetLocalScale({1, 1, 1});
}

// Explains why a finished goal cannot be claimed yet. A click on an unlocked card, or on a locked
// one that is still incomplete, shows nothing.
void CStoryProgressionMenuItem::OnCardClicked() {
    if (lockOverlay->IsLocked() && complete)
        CUiSimpleTooltip::ShowMain("StoryProgressionMenu.ClaimPrevious");
}

// Plays two punches of 0.4 s, the second started by the first one's completion. The old tween is
// killed and the scale reset beforehand, because a punch swings around the scale it starts from:
// begun at 1.05, it would settle at 1.05.
void CStoryProgressionMenuItem::Pulse() {
    if (!background)
        return;
    Tweens::Kill(background->Owner());
    background->Owner().SetLocalScale({1, 1, 1});
    Tweens::PunchScale(background->Owner(), {0.1f, 0.1f, 0}, 0.4f, {.vibrato = 0, .elasticity = 1})
        .OnComplete({this, [this] {
                         if (background)
                             Tweens::PunchScale(background->Owner(), {0.1f, 0.1f, 0}, 0.4f,
                                                {.vibrato = 0, .elasticity = 1});
                     }});
}

// Refuses a second press while a claim is waiting or animating. The menu is locked before
// ClaimTask, not after it, because claiming can raise TasksUpdated, and the rebuild that follows
// would take this card out of the list before it has shrunk.
void CStoryProgressionMenuItem::OnClaim() {
    if (!complete || lockOverlay->IsLocked() || waitingClaimAnimation || claimRoutine.IsRunning())
        return;
    if (parentMenu)
        parentMenu->LockRefresh(true);
    if (!storyProgression->ClaimTask(id, CParticleSource(&RectTransform::Of(rewardVisual->Owner())))) {
        // A refused claim has to give the lock back, or the list would ignore later updates.
        // Releasing it also rebuilds an open list.
        if (parentMenu)
            parentMenu->LockRefresh(false);
        return;
    }
    if (!CBaseGame::IsNull())
        CBaseGame::Instance()->AudioController().PlayClip(EAudioSound::TakeStory);
    const auto& table = ServerData::CConfigStatic::Rewards();
    // One crate anywhere among the rewards is enough to make the card wait, not just the first
    // reward that the card pictures.
    const bool opensCrates = std::ranges::any_of(rewards, [&table](ServerData::ERewardId reward) {
        return table.Get<ServerData::CRewardGeneratedVehicle>(reward) ||
               table.Get<ServerData::CRewardGeneratedScrew>(reward);
    });
    if (opensCrates) {
        // The crates open in a mode of their own; the list waits until the game is back. Crates that opened without
        // leaving the game's mode end the wait once the goals have moved on, which may have happened already.
        waitingClaimAnimation = true;
        storyProgression->TasksUpdated.AddListener(this, &CStoryProgressionMenuItem::OnTasksUpdatedWhileWaiting);
        OnTasksUpdatedWhileWaiting();
        return;
    }
    claimRoutine = Start(ClaimAnimation());
}

// One of two ways out of the wait, the other being OnTasksUpdatedWhileWaiting. EndClaimWait clears
// the flag both of them test, so whichever comes first wins and the second does nothing.
void CStoryProgressionMenuItem::OnGameModeChanged(EGameMode mode) {
    // The crate opening may hand back to the world as well as to the city.
    if (waitingClaimAnimation && (mode == EGameMode::City || mode == EGameMode::World))
        EndClaimWait();
}

// During the crate opening the goals may move on already, but the list is out of sight then, so
// that case is left to OnGameModeChanged. While this goal is still the current one there is no
// next goal to slide to.
void CStoryProgressionMenuItem::OnTasksUpdatedWhileWaiting() {
    if (waitingClaimAnimation && modes->ActiveGameMode() != EGameMode::CrateOpening &&
        storyProgression->GetCurrentActiveTask() != id)
        EndClaimWait();
}

void CStoryProgressionMenuItem::EndClaimWait() {
    waitingClaimAnimation = false;
    storyProgression->TasksUpdated.RemoveListener(this, &CStoryProgressionMenuItem::OnTasksUpdatedWhileWaiting);
    // On this path the menu's lock stays on deliberately: the animation ends in the menu's slide,
    // which releases it. An inactive card has nothing to show and falls through to the release
    // below.
    if (storyProgression->GetCurrentActiveTask() != id && Owner().IsActive()) {
        claimRoutine = Start(ClaimAnimationLater(claimWaitSeconds));
        return;
    }
    // Nothing to animate: the list takes its rebuilds again.
    if (parentMenu)
        parentMenu->LockRefresh(false);
}

// The pause runs under the same claimRoutine handle as the animation, so OnClaim sees a running
// claim during the pause as well.
Routine CStoryProgressionMenuItem::ClaimAnimationLater(float seconds) {
    co_await WaitSeconds(seconds);
    co_await ClaimAnimation();
}

// Shrinks the front card and then passes control to the menu, which moves the remaining cards. The
// lock taken in OnClaim is still on at that point.
Routine CStoryProgressionMenuItem::ClaimAnimation() {
    if (background) {
        Tweens::Complete(background->Owner());  // a pulse still running
        background->Owner().SetLocalScale({1, 1, 1});
    }
    // The arrow into the next goal goes with the card it came from.
    if (parentMenu && parentMenu->Items().size() >= 2)
        if (CStoryProgressionMenuItem* second = parentMenu->GetItemOnIndex(1); second && second->ArrowIn())
            Tweens::FadeTo(*second->ArrowIn(), 0, 0.4f);
    // The scale stays at zero until Set or OnRecycle puts it back to 1, so the card does not
    // reappear during the slide.
    if (background)
        Tweens::Scale(background->Owner(), {0, 0, 1}, 0.25f);
    // Waits for the shrinking only. The arrow's fade takes 0.4 s and runs on for about 0.15 s into
    // the list's slide.
    co_await WaitSeconds(0.25f);
    if (parentMenu)
        parentMenu->AnimateClaim();
}

// Translates the goal's requirement into the place where the player can work on it. Null means
// there is nowhere to go; a requirement type without a case throws when the button is pressed, so
// a new type needs an entry here.
std::shared_ptr<const IGoToData> CStoryProgressionMenuItem::GoToRequest() const {
    using ServerData::EContractType;
    using Flag = CGoToBuilding::EBuildingFlag;
    if (!requirement)
        return nullptr;
    // The request is filled by the given function before it is returned, since the caller gets it
    // as a pointer to const and cannot change it afterwards.
    const auto building = [](auto set) {
        auto request = std::make_shared<CGoToBuilding>();
        set(*request);
        return request;
    };
    const auto shop = [](EShopMenuTab tab, CGoToShop::ESpecialFlag flag) {
        auto request = std::make_shared<CGoToShop>();
        request->SetGoToSpecial(tab, flag);
        return request;
    };
    switch (requirement->Requirement) {
    case Requirement::ClearWasteDumps: return std::make_shared<CGoToWasteObject>(true);
    case Requirement::UpgradeAnyVehicle:
    case Requirement::UpgradeVehicleToMaxLevel:
        return std::make_shared<CGoToVehicle>(CGoToVehicle::ESpecialFlag::UpgradeAnyVehicle);
    case Requirement::EvolveVehicle:
        return std::make_shared<CGoToVehicle>(CGoToVehicle::ESpecialFlag::EvolveAnyVehicle);
    case Requirement::CompleteDailyChallenge: return std::make_shared<CGoToChallenges>(ServerData::EChallengeId::None);
    case Requirement::CompleteCasualContract: return std::make_shared<CGoToContracts>(EContractType::Casual);
    case Requirement::CompleteVipContract: return std::make_shared<CGoToContracts>(EContractType::Vip);
    case Requirement::CompleteStoryContract: return std::make_shared<CGoToContracts>(EContractType::Story);
    case Requirement::CompleteConcreteStoryContract: {
        auto request = std::make_shared<CGoToContracts>(EContractType::Story);
        const auto story = requirement->As<ServerData::CStoryProgressionRequirementConcreteContract>()->ContractId;
        const CContractDecoratorPtr held = contracts->GetStoryContract(story);
        request->SetPulseSpecific(held ? held->Id() : std::string());
        // If the player does not hold this contract there is nothing to point at: the request
        // keeps its story type but names no contract.
        if (!held)
            request->ContractId.reset();
        return request;
    }
    case Requirement::DiscardContract: {
        auto request = std::make_shared<CGoToContracts>();
        request->SetPulseDiscard();
        return request;
    }
    case Requirement::CompleteCasualContractInSpecificRegion: {
        auto request = std::make_shared<CGoToContracts>(EContractType::Casual);
        request->SetRegion(requirement->As<ServerData::CStoryProgressionRequirementCasualContractInRegion>()->Region);
        return request;
    }
    case Requirement::BuyBaseEconomyBuilding:
        return building([](CGoToBuilding& request) {
            request.SetGoToBuildingsMenu(EBuildingsMenuTab::Economy, ServerData::ECityBuildingId::None,
                                         Flag::BasicBuilding);
        });
    case Requirement::UpgradeAnyEconomyOrSupportBuilding:
        return building([](CGoToBuilding& request) { request.SetGoToSpecial(Flag::EconomyOrSupportWithUpgrade); });
    case Requirement::UpgradeVehicleBuilding:
        return building([](CGoToBuilding& request) { request.SetGoToSpecial(Flag::TransportBuilding); });
    case Requirement::UpgradeFactory:
        return building([](CGoToBuilding& request) { request.SetGoToSpecial(Flag::FactoryWithLowestLevel); });
    case Requirement::DispatchHyperloop:
        return building([](CGoToBuilding& request) { request.SetGoToSpecial(Flag::Hyperloop); });
    case Requirement::MakeMaterialInFactory:
        // Always the mail factory, whichever factory the goal names.
        return building([](CGoToBuilding& request) {
            request.SetGoToFactoryHighlightAnythingCompletedOrCanBeMade(ServerData::EFactoryBuildingId::MailFactory);
        });
    case Requirement::MergeEvolutionItem:
        return building([](CGoToBuilding& request) { request.SetGoToWorkshop(ServerData::EMaterialId::None); });
    case Requirement::BuildConstructionOffice:
        return building([](CGoToBuilding& request) {
            request.SetGoToBuildingsMenu(EBuildingsMenuTab::Basic, ServerData::ECityBuildingId::BuildingOffice,
                                         Flag::None);
        });
    case Requirement::OpenVehicleBox:
        return shop(EShopMenuTab::Vehicles, CGoToShop::ESpecialFlag::ShowBasicVehicleBoxes);
    case Requirement::OpenSpecialItemBox: return shop(EShopMenuTab::Vehicles, CGoToShop::ESpecialFlag::SpecialItemBox);
    case Requirement::OpenCrateFromPreviousRegion:
        return shop(EShopMenuTab::Vehicles, CGoToShop::ESpecialFlag::BoxFromPreviousRegion);
    case Requirement::BuyDispatcher: {
        auto request = std::make_shared<CGoToShop>();
        // Asked at the moment of the press, so the request names the dispatcher next for sale now
        // and not the one from when the card was filled.
        request->SetGoToDispatchers({dispatchers->NextDispatcherForSale(ServerData::EDispatcherType::Permanent)});
        return request;
    }
    case Requirement::RemoveMaterial: {
        auto request = std::make_shared<CGoToWarehouse>();
        request->SetPulseDestroyButtons();
        return request;
    }
    case Requirement::ReachWarehouseCapacity: {
        auto request = std::make_shared<CGoToWarehouse>();
        request->SetShowUpgradeMenu(false);
        return request;
    }
    case Requirement::ReachPopulation:
        return std::make_shared<CGoToCityHall>(CGoToCityHall::ESpecialFlag::ReachPopulation);
    case Requirement::GainSilverCoins:
        return std::make_shared<CGoToCityHall>(CGoToCityHall::ESpecialFlag::CollectCoins);
    case Requirement::BuyFreeLand: return std::make_shared<CGoToBuyFreeLand>();
    case Requirement::BuyItemFromLeagueShop: return std::make_shared<CGoToLeague>();
    // OnGoto answers this goal with a tooltip before it gets here. The case keeps a direct call
    // from running into the throw below.
    case Requirement::OpenRegion: return nullptr;
    default:
        throw std::logic_error(
            fmt::format("Go to requirement \"{}\" not implemented", EnumName(requirement->Requirement)));
    }
}

// Opening a region depends on the player's level and has no place to go to, so the needed level is
// shown instead, or 0 when there is no next region.
void CStoryProgressionMenuItem::OnGoto() {
    if (!requirement)
        return;
    if (requirement->Requirement == Requirement::OpenRegion) {
        const ServerData::ERegion next =
            ServerData::CConfigStatic::Regions().GetNextRegion(progress->HighestUnlockedRegion());
        const FormatArgument level[] = {next == ServerData::ERegion::None
                                            ? 0
                                            : ServerData::CConfigStatic::Regions().GetRegion(next).RequiredPlayerLevel};
        CUiSimpleTooltip::ShowMain("Generic.NeedLevel", level);
        return;
    }
    if (std::shared_ptr<const IGoToData> request = GoToRequest())
        goTo->DoAction(std::move(request));
}

// --- the menu

void CStoryProgressionMenu::Construct(CPlayerDataStoryProgressionManager& storyProgressionManager,
                                      CPlayerDataProgressManager& progressManager, Container& diContainer,
                                      ISceneLoader* sceneLoader) {
    // The scene loader is the one dependency that may be null, and its uses are guarded. The
    // others come by reference and are used unchecked.
    storyProgression = &storyProgressionManager;
    progress = &progressManager;
    container = &diContainer;
    scenes = sceneLoader;
}

OrvelEngine::CMenuBase& CStoryProgressionMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    closeButton->Clicked.Add(this, [this] { QueuCloseThisMenu(); });
    OrvelEngine::CMenuBase& result = CMenuQuentaBase::Init(owner);
    // A goal keeps the card that showed it, so that a rebuild does not shuffle the cards under the player's finger.
    pool->SetPreferenceFunction([](const CProgressionItemData& data, const CStoryProgressionMenuPool::CPoolItem& item) {
        const auto* card = dynamic_cast<const CStoryProgressionMenuItem*>(item.PooledObject);
        return card && card->Id() == data.Id;
    });
    // The first Init runs on an empty list, so that the cards can be preloaded before any goal is
    // known. SetItems calls Init again with the real goals and switches the pool on.
    poolData.clear();
    pool->Init(*container, poolData);
    pool->PreloadInstances(preloadedCards);
    pool->SetActive(false);
    if (scenes)
        scenes->OnLoadingStart().AddListener(this, &CStoryProgressionMenu::OnLoadingStart);
    return result;
}

void CStoryProgressionMenu::OnLoadingStart(EGameMode mode) {
    // A claimed goal's crate opens in a mode of its own. The menu stays open, so that its claimed card can wait for the
    // game's return and then shrink away; only a menu that was showing comes back. Its veil goes and comes with it:
    // left under the crate opening's menus, it would take their touches.
    const auto* const menus = dynamic_cast<const CMenuManagerQuenta*>(Manager());
    CMenuUnderlay* const veil = menus ? menus->Underlay() : nullptr;
    CMenuUnderlay::HideWhileModeRuns(*this, veil, mode == EGameMode::CrateOpening, Owner().IsActiveSelf() && IsActive(),
                                     hiddenForCrate);
}

void CStoryProgressionMenu::OnDestroy() {
    // Unsubscribes so that the loader does not call a menu that is gone.
    if (scenes)
        scenes->OnLoadingStart().RemoveListenersOf(*this);
    CMenuQuentaBase::OnDestroy();
}

// While the menu is hidden for a crate the player cannot see it, and closing it would end the
// claim that is waiting for the game's return.
bool CStoryProgressionMenu::CanBeClosedByEscape() const {
    return !hiddenForCrate && CMenuQuentaBase::CanBeClosedByEscape();
}

// Lists the chain from the current goal up to the last one before a region that is still closed.
// With region 3 as the highest and the next goals in regions 3, 3 and 4, two cards appear. A call
// made under the lock is lost, so the code that releases the lock must call this again. The menu's
// own data is rebuilt from scratch, while the pool's preference keeps cards with their goals.
void CStoryProgressionMenu::SetItems() {
    if (refreshLocked)
        return;
    poolData.clear();
    const ServerData::ERegion highest = progress->HighestUnlockedRegion();
    // Between two goals none may be current for a moment: the list is then empty.
    for (const auto* goal = Goals().GetTask(storyProgression->GetCurrentActiveTask()); goal;) {
        CProgressionItemData data;
        data.Id = goal->TaskId;
        poolData.push_back(data);
        const auto* next = Goals().GetNextTask(goal->TaskId);
        if (!next || int(Goals().GetTaskRegion(next->TaskId)) > int(highest))
            break;
        goal = next;
    }
    pool->Init(*container, poolData);
    pool->SetActive(true);
    lastTask->Refresh(*progress);
}

// Releasing the lock on an open menu rebuilds at once, to catch up with updates dropped in the
// meantime. A closed menu is filled by its next opening.
void CStoryProgressionMenu::LockRefresh(bool state) {
    refreshLocked = state;
    if (!state && IsActive())
        SetItems();
}

void CStoryProgressionMenu::OnTasksUpdated() {
    SetItems();
}

void CStoryProgressionMenu::MenuOpenStart() {
    SetItems();
    // The menu may start opening again without a completed close, and must not subscribe twice.
    if (!listening.IsOn())
        listening.Add(storyProgression->TasksUpdated, this, &CStoryProgressionMenu::OnTasksUpdated);
    // Brings the current goal, the leftmost card, back into view; the vertical position is kept.
    if (ScrollView* view = pool->ScrollRect())
        Tweens::ScrollTo(*view, {0, view->NormalizedPosition().y}, 0.3f);
    CMenuQuentaBase::MenuOpenStart();
}

void CStoryProgressionMenu::MenuOpenEnd() {
    CMenuQuentaBase::MenuOpenEnd();
    // Reading the flag also clears it, so one request gives one pulse and the next ordinary
    // opening has none.
    if (std::exchange(pulseFirstItem, false))
        if (CStoryProgressionMenuItem* first = GetItemOnIndex(0))
            first->Pulse();
}

// Also cleans up after a claim cut off by closing: the slide and its tween stop, the list returns
// to its place, the lock is released and scrolling works again. Leaving one of these out would
// carry a shifted, frozen or unscrollable list into the next opening.
void CStoryProgressionMenu::MenuCloseEnd() {
    pool->SetActive(false);
    listening.Stop();
    slide.Stop();
    shiftTween.Kill();
    shiftTween = {};
    // Empty until the first claim slide has run; before that no slide has moved the list, so there
    // is nothing to put back.
    if (listRestPosition)
        pool->Owner().SetLocalPosition(*listRestPosition);
    refreshLocked = false;
    if (IsActive())
        SetItems();
    RestoreScrolling();
    CMenuQuentaBase::MenuCloseEnd();
}

// A deferred request is kept for MenuOpenEnd. An immediate one needs the front card to be in the
// pool already and does nothing if it is not.
void CStoryProgressionMenu::PulseFirstItem(bool immediately) {
    if (!immediately) {
        pulseFirstItem = true;
        return;
    }
    if (CStoryProgressionMenuItem* first = GetItemOnIndex(0))
        first->Pulse();
}

// The index counts goals in poolData, not slots in the pool: cards are reused, so goal 1 may sit
// in slot 4. Slots marked Available are skipped, as their index is left from earlier use. Null is
// returned for an index out of range and for a goal that has no card at the moment, so callers
// have to check.
CStoryProgressionMenuItem* CStoryProgressionMenu::GetItemOnIndex(int index) const {
    if (index < 0 || index >= int(poolData.size()) || !pool->GetPoolList())
        return nullptr;
    for (const auto& item : *pool->GetPoolList())
        if (!item->Available && item->ActualIndex == index)
            return dynamic_cast<CStoryProgressionMenuItem*>(item->PooledObject);
    return nullptr;
}

// If the menu was closed meanwhile there is nothing to animate. Releasing the lock is enough then,
// because MenuOpenStart rebuilds the list.
void CStoryProgressionMenu::AnimateClaim() {
    if (!IsActive()) {
        refreshLocked = false;
        return;
    }
    slide.Stop();
    slide = Start(ClaimSlide());
}

// Runs with the refresh lock on, so poolData still describes the list as it was before the claim:
// index 0 is the claimed goal and index 1 the next one. Both branches end by releasing the lock,
// rebuilding and restoring the scrolling.
Routine CStoryProgressionMenu::ClaimSlide() {
    ScrollView* const view = pool->ScrollRect();
    // Dragging would compete with the tween, and elastic bounds could pull the content back when
    // the slide takes it past its edge.
    if (view) {
        view->horizontal = false;
        view->movementType = MovementType::Unrestricted;
    }
    Node& list = pool->Owner();
    // Taken once and kept, so that a slide starting while the list is still displaced does not
    // adopt the wrong place as its rest.
    if (!listRestPosition)
        listRestPosition = list.LocalPosition();
    const Vec3 rest = *listRestPosition;

    if (poolData.size() == 1) {
        // The only goal: the list drops away, comes back with the next goal and rises into place.
        list.SetLocalPosition(rest - Vec3{0, claimDropHeight, 0});
        // The lock opens for this single rebuild, which brings in the next goal while the list is
        // down, and closes again so that no update swaps cards during the rise. The rebuild after
        // the rise picks up what was missed.
        refreshLocked = false;
        SetItems();
        refreshLocked = true;
        Tweens::MoveLocal(list, rest, claimRiseSeconds);
        PulseFirstItem(true);
        co_await WaitSeconds(claimRiseSeconds);
        // Sets the exact place, in case the wait ends before the tween's last step.
        list.SetLocalPosition(rest);
        refreshLocked = false;
        SetItems();
        RestoreScrolling();
        co_return;
    }

    // Two or more: the list slides one card to the left, and the next goal's padlock opens.
    if (view && view->content && pool->GridGroup()) {
        const GridLayout& grid = *pool->GridGroup();
        RectTransform& content = *view->content;
        // One cell plus one gap: with cells 300 wide and a spacing of 20, the content moves 320 to
        // the left and the second card ends where the first one was.
        const Vec2 target = content.AnchoredPosition() - Vec2{grid.cellSize.x + grid.spacing.x, 0};
        // The pool is refreshed on each step, because here a tween moves the content and not the
        // player's drag. The handle is kept so that MenuCloseEnd can kill the move.
        shiftTween =
            Tweens::MoveAnchored(content, target, claimShiftSeconds).OnUpdate({this, [this] { pool->ForceRefresh(); }});
        co_await WaitSeconds(claimShiftSeconds);
        shiftTween = {};
    }
    // Awaited, so that the rebuild does not remove the padlock before its animation is over.
    if (poolData.size() >= 2)
        if (CStoryProgressionMenuItem* second = GetItemOnIndex(1))
            co_await second->Lock().AnimateUnlock();
    RestoreScrolling();
    refreshLocked = false;
    if (IsActive())
        SetItems();
    // After the rebuild the next goal has become index 0, so the one-card offset has to go in the
    // same step. Otherwise the list would stand one card too far to the left.
    if (view)
        view->SetNormalizedPosition({0, view->NormalizedPosition().y});
}

// Undoes what ClaimSlide changes on the scroll view. It writes fixed values instead of saved ones,
// so calling it without a slide or twice in a row has the same result.
void CStoryProgressionMenu::RestoreScrolling() {
    if (ScrollView* const view = pool->ScrollRect()) {
        view->horizontal = true;
        view->movementType = MovementType::Elastic;
    }
}

}  // namespace Brinmoor
