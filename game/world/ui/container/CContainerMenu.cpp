/*
 * Runs a reward menu from the tap on a container to the claim. The opener first offers the
 * container to TrySetRewardForMenuToOpen; MenuOpenStart then reads the current reward and lays out
 * a box for each reward of its preset. The ad button leads to the reveal, in which the boxes fly
 * out, and cancel skips the reward instead. Claiming, skipping, a data reload and closing all
 * respect rewardSettled, so one opening sends at most one claim request. Borrowed things (the
 * character, the world's input lock, the sound loop) each have a flag or pointer that says whether
 * this menu still holds them.
 */
#include "game/world/ui/container/CContainerMenu.h"

#include "engine/base/CListExtensions.h"
#include "engine/core/audio/IAudioSourceHandler.h"
#include "engine/ui/CTranslation.h"
#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataRefreshUserManager.h"
#include "game/core/model/CRemoteConfigQuenta.h"
#include "game/core/model/CServerHits.h"
#include "game/core/model/IPlayerDataPeers.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CGameModeControllerWorld.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/services/model/CAnalytics.h"
#include "game/ui/ads/CAdButton.h"
#include "game/ui/effects/CGradualTextEffectQuenta.h"
#include "game/ui/tutorial/CAnimaRenderer.h"
#include "game/world/model/CPlayerDataWasteContainers.h"
#include "game/world/scene/waste/CWasteObjects.h"
#include "game/world/ui/container/CContainerMenuRewardTemplate.h"
#include "platform/base/Log.h"
#include "platform/base/VisualRandom.h"
#include "platform/motion/Tweens.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticWasteContainer.h"
#include "serverdata/protocol/messages/World.h"

#include <cmath>
#include <utility>

namespace Brinmoor {

using namespace Platform;
using ServerData::CConfigStatic;
using ServerData::CConfigStaticWasteContainer;
using ServerData::CConfigStaticWasteContainerReward;

DEFINE_COMPONENT(CContainerMenu)

namespace {

constexpr int menuId = int(EGlobalMenuId::ContainerReward);

using OrvelEngine::TextOrEmpty;

// Null where there is no game, and the sounds are then left out.
CAudioController* Audio() {
    return CBaseGame::IsNull() ? nullptr : &CBaseGame::Instance()->AudioController();
}

void PlaySound(EAudioSound sound) {
    if (CAudioController* audio = Audio())
        audio->PlayClip(sound);
}

/// The container's menu opens only for a container that the menu takes; the answer says whether it took it.
bool OpenContainerMenu(CMenuManagerGlobal& menus, CWasteContainerObject& container) {
    auto* const menu = menus.GetMenu<CContainerMenu>(menuId);
    if (!menu || !menu->TrySetRewardForMenuToOpen(container, container.SpawnPositionName()))
        return false;
    // ReleaseContainer ignores the callback while the menu is active, so a running menu cannot
    // lose its container this way.
    menus.OpenMenu<CContainerMenu>(menuId, nullptr, {menu, [menu] { menu->ReleaseContainer(); }}, true);
    return true;
}

}  // namespace

REGISTER_MENU_OPENER(SOpenContainerMenu, OpenContainerMenu)

void CContainerMenu::Construct(CPlayerDataWasteContainersManager& containersManager,
                               CPlayerDataProgressManager& progressManager,
                               CPlayerDataRefreshUserManager* refreshManager, IChallengesProgress* challengesProgress,
                               CPlayerDataAdsManager* adsManager, CAdsManagerFacade* adsManagerFacade,
                               CServerHits* serverHits, CModifiedDataHandler* modifiedDataHandler,
                               CGameModeManager* gameModes, const CRemoteConfigQuenta* config,
                               CAnimaRenderer* characterRenderer) {
    // The two managers passed by reference are used without a test. Each pointer may be null, and
    // the feature that needs it is then left out.
    containers = &containersManager;
    progress = &progressManager;
    refresh = refreshManager;
    challenges = challengesProgress;
    ads = adsManager;
    adsFacade = adsManagerFacade;
    hits = serverHits;
    modifiedData = modifiedDataHandler;
    modes = gameModes;
    remoteConfig = config;
    character = characterRenderer;
}

OrvelEngine::CMenuBase& CContainerMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    cancelButton->Clicked.Add(this, &CContainerMenu::SkipReward);
    if (ads && adsFacade)
        adButton->Init(*ads, ServerData::EAdType::ContainerReward, ERewardedVideoSource::ContainerReward, *adsFacade,
                       EAdUnit::Rewarded, {this, &CContainerMenu::StartRevealRewardPhase},
                       {this, &CContainerMenu::OnAdFailed}, false);
    // This position and the ad button's below are read once, before the layout code moves
    // anything, and later layouts start from them.
    firstBoxPosition = RectTransform::Of(rewardTemplate->Owner()).AnchoredPosition();
    rewards = std::make_unique<OrvelEngine::CSimplePool<CContainerMenuRewardTemplate>>(*rewardTemplate, boxCount);
    SetInformationLine();
    defaultAdButtonPosition = adButton->Rect().AnchoredPosition();
    const Vec2 cancelPosition = RectTransform::Of(cancelButton->Owner()).AnchoredPosition();
    // Shifts the ad button left by half its distance to the cancel button. With the ad button at x
    // 200 and cancel at x -200 the distance is 400, so the free button stands at x 0, midway
    // between them.
    freeAdButtonPosition = defaultAdButtonPosition - Vec2(glm::length(defaultAdButtonPosition - cancelPosition) / 2, 0);
    if (smokeParticles)
        smokeParticles->Owner().SetActive(false);
    return CMenuQuentaBase::Init(owner);
}

bool CContainerMenu::CanBeClosedByEscape() const {
    // From the press of the ad button escape is refused, until the ad fails or the menu closes.
    return CMenuQuentaBase::CanBeClosedByEscape() && !isGivingReward && !revealStarted;
}

bool CContainerMenu::IsAdFree() const {
    // Both the remote switch and the reward's own flag must be on.
    return canRewardBeFree && currentReward && currentReward->IsAdFree.LocalValue;
}

const std::vector<CContainerMenuRewardTemplate*>& CContainerMenu::Boxes() const {
    // A reference has to be returned even before Init has made the pool, so an empty list that
    // outlives the call stands in.
    static const std::vector<CContainerMenuRewardTemplate*> none;
    return rewards ? rewards->UsedItems() : none;
}

ServerData::ERegion CContainerMenu::RewardRegion() const {
    return progress->HighestUnlockedRegion();
}

const ServerData::CConfigStaticWasteContainerRewardConfig* CContainerMenu::Preset() const {
    // Callers must test for null, which is also the answer when no reward is current.
    return currentReward ? CConfigStatic::WasteContainer().GetReward(currentReward->ContainerRewardsId.LocalValue)
                         : nullptr;
}

bool CContainerMenu::TrySetRewardForMenuToOpen(CWasteContainerObject& container, std::string spawnPositionName) {
    // One container at a time: a second tap is refused until the first container is released or
    // the menu has closed.
    if (activeContainer)
        return false;
    // A container whose entry is gone (the day's list was replaced under it) would show another's reward.
    if (containers->ContainersLeft() <= 0) {
        Log::Warning("A container was tapped with none of the day's containers left");
        return false;
    }
    activeContainer = &container;
    activeSpawnPositionName = std::move(spawnPositionName);
    return true;
}

void CContainerMenu::ReleaseContainer() {
    if (IsActive())
        return;
    activeContainer = nullptr;
    activeSpawnPositionName.clear();
}

void CContainerMenu::SetInformationLine() {
    const std::optional<CRemoteConfigValue> value =
        remoteConfig ? remoteConfig->GetValue(ERemoteConfigKey::ContainerFreeReward) : std::nullopt;
    // A missing value counts as off, the same as zero.
    canRewardBeFree = value && value->IntValue != 0;
    if (rewardInformationHolder)
        rewardInformationHolder->SetActive(canRewardBeFree);
}

// --- opening

void CContainerMenu::MenuOpenStart() {
    // The same menu object serves every opening, so the flags of the last one must be cleared
    // before anything below reads them.
    rewardSettled = false;
    revealStarted = false;
    rewardIsChosen = false;
    isGivingReward = false;
    currentReward = containers->ContainersLeft() > 0 ? &containers->GetCurrentReward() : nullptr;
    // Read again before the title and the buttons, since IsAdFree depends on the switch that this
    // sets.
    SetInformationLine();
    SetTitle(IsAdFree() ? "ContainerReward.Title2" : "ContainerReward.Title", false);
    if (character) {
        // Marks the shared character as this menu's until MenuCloseStart. Delayed callbacks test
        // the flag before they touch it.
        holdsCharacter = true;
        character->SetAnimaModel(EAnimaModelId::Homeless);
        character->SetActive(true);
        character->SetTalking(false);
    }
    if (homelessImage) {
        homelessImage->SetTexture(character ? character->RenderTexture() : nullptr);
        homelessImage->SetEnabled(homelessImage->GetTexture() != nullptr);
    }
    SetRewardsAndButtons();
    if (canRewardBeFree && rewardInformationText) {
        // Rounded down, so a chance of 0.255 would be shown as 25.
        const int chance = static_cast<int>(std::floor(CConfigStaticWasteContainer::ChanceToGetAdFreeReward * 100));
        const std::array<FormatArgument, 1> arguments{FormatArgument(chance)};
        rewardInformationText->SetText(TextOrEmpty("ContainerReward.Information", arguments));
    }
    // A loop left over from an earlier opening is stopped before its pointer is replaced, or
    // nothing could stop it any more.
    if (OrvelEngine::IAudioSourceHandler* const loop = std::exchange(fliesLoop, nullptr))
        loop->StopPlaying();
    if (CAudioController* audio = Audio()) {
        fliesLoop = &audio->PlayClip(EAudioSound::Garbage_Loop, true);
        fliesLoop->FadeIn(0.5f);
    }
    // The lock covers the opening only. MenuOpenEnd gives it back, and MenuCloseStart does so when
    // the opening never got to its end.
    if (modes && modes->ActiveGameMode() == EGameMode::World)
        AddWorldInputLock();
    CAnalytics::YellowContainerClick();
    // The test keeps a repeated opening from listening twice; MenuCloseEnd ends it.
    if (refresh && !listening.IsOn())
        listening.Add(refresh->OnNewDataLoadStart, this, &CContainerMenu::HandleDailyReset);
    CMenuQuentaBase::MenuOpenStart();
}

void CContainerMenu::MenuOpenEnd() {
    CMenuQuentaBase::MenuOpenEnd();
    // The title was set without typing at the start, so the typing begins only when the menu is
    // fully open.
    TypeTitle();
    RemoveWorldInputLock();
    if (challenges)
        challenges->AddChallengeProgress(ServerData::EChallengeId::OpenWasteContainer, 1);
    if (hits && modifiedData)
        hits->Hit(ServerData::CHitContainerMenuOpenRequest{}, false).SyncCallback(this, *modifiedData).Go();
}

void CContainerMenu::SetTitle(std::string_view key, bool type) {
    if (!gradualTitleText)
        return;
    const std::string text = TextOrEmpty(key, {});
    gradualTitleText->SetText(text, false);
    if (Text* const label = gradualTitleText->GetText(); label && titleRect) {
        // Sized to the whole text, which then types itself in.
        label->SetText(text);
        const Vec2 preferred = label->PreferredSize();
        // If the limit were 600, a text 700 by 40 would get the fixed wide width and a height of
        // 40 plus the wide margin, while one of 300 by 40 would get its own size plus the padding
        // on both axes.
        titleRect->SetSizeDelta(preferred.x > titleWideWidth ? Vec2(titleWideSize.x, preferred.y + titleWideSize.y)
                                                             : preferred + Vec2(titlePadding));
        gradualTitleText->SetText(text, false);
    }
    if (type)
        TypeTitle();
}

void CContainerMenu::TypeTitle() {
    if (character && holdsCharacter)
        character->SetTalking(true);
    // A stop still pending from an earlier title would silence the character in the middle of this
    // one.
    talkStop.Kill();
    // With nothing to type no end of typing would be reported, so the talking is stopped at once.
    if (!gradualTitleText || !gradualTitleText->Owner().IsActive()) {
        StopTalking();
        return;
    }
    gradualTitleText->DoPlayAnim([this] {
        talkStop.Kill();
        // A title that finishes typing after the menu has closed has no one left to stop.
        if (!holdsCharacter)
            return;
        talkStop =
            Sequence(*this).AppendInterval(stopTalkingAfterTyping).AppendCallback({this, &CContainerMenu::StopTalking});
    });
}

void CContainerMenu::StopTalking() {
    // Not once the menu has let go of the character, which another menu may be showing by then.
    if (character && holdsCharacter)
        character->SetTalking(false);
}

void CContainerMenu::SetButtonsShown(bool shown) {
    // A fade still running would go on to overwrite the alpha set below.
    buttonsFade.Kill();
    if (buttonsGroup) {
        buttonsGroup->SetAlpha(shown ? 1.f : 0.f);
        buttonsGroup->SetInteractable(shown);
        buttonsGroup->SetBlocksRaycasts(shown);
    }
    // The buttons are switched themselves as well as through the group, because the group is
    // optional and OnAdButtonPressed turns each of them off.
    adButton->SetInteractable(shown);
    cancelButton->SetInteractable(shown);
}

void CContainerMenu::SetRewardsAndButtons() {
    const auto* const preset = Preset();
    const bool free = IsAdFree();
    adButton->SetNextAdFree(free);
    adButton->ShowFreeText(free);
    adButton->Rect().SetAnchoredPosition(free ? freeAdButtonPosition : defaultAdButtonPosition);
    cancelButton->Owner().SetActive(!free);
    if (!preset) {
        // The menu still opens, with its buttons but without boxes, and the code that goes through
        // the boxes finds an empty list.
        Log::Error("The container's preset is missing");
    } else {
        int index = 0;
        for (const CConfigStaticWasteContainerReward& reward : preset->Rewards) {
            CContainerMenuRewardTemplate& box = *rewards->Get().item;
            // Boxes stand in one line: with the first at x -300 and an offset of 150 they come at
            // -300, -150 and 0.
            box.SetInitialState(*this, index, reward,
                                firstBoxPosition + Vec2(offsetAnchoredPosForAdjacentRewards * float(index), 0));
            ++index;
        }
    }
    SetButtonsShown(true);
    // The handler starts the fade at the press, and the delay before the click itself is as long
    // as that fade.
    adButton->SetActionWithDelayBeforeClick({this, &CContainerMenu::OnAdButtonPressed}, buttonsFadeSeconds);
    StartAttention();
}

void CContainerMenu::StartAttention() {
    // Ends the earlier loop first, so that two never scale the button together.
    StopAttention();
    attention = Sequence(adButton->Owner())
                    .AppendInterval(attentionPause)
                    .Append(Tweens::PunchScale(adButton->Owner(), Vec3(0.08f), 0.6f, Punch{.vibrato = 2}));
    attention.SetLoops(forever);
}

void CContainerMenu::StopAttention() {
    std::exchange(attention, Sequence()).Kill();
    // A punch cut off midway would leave the button at an odd size.
    adButton->Owner().SetLocalScale(Vec3(1));
}

void CContainerMenu::OnAdButtonPressed() {
    // Set at the press and not at the reveal, so neither cancel nor escape can end the menu while
    // the advert is on its way.
    isGivingReward = true;
    StopAttention();
    for (CContainerMenuRewardTemplate* box : Boxes())
        box->FadeUnpackedReward(0);
    adButton->SetInteractable(false);
    cancelButton->SetInteractable(false);
    if (!buttonsGroup)
        return;
    // Input goes off at once, and only the alpha takes time to fade.
    buttonsGroup->SetInteractable(false);
    buttonsGroup->SetBlocksRaycasts(false);
    buttonsFade.Kill();
    buttonsFade = Sequence(*this).Append(
        Tweens::Of(*buttonsGroup, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0.f, buttonsFadeSeconds));
}

void CContainerMenu::OnAdFailed() {
    // A failure reported after the boxes have started to come out must not lay the menu out again.
    if (!IsActive() || revealStarted)
        return;
    // The boxes go back to the pool first, because SetRewardsAndButtons takes a new set from it.
    rewards->ReturnAllRunningInstances();
    SetRewardsAndButtons();
    isGivingReward = false;
}

// --- the boxes

Vec2 CContainerMenu::ContainerPositionIn(const RectTransform& space) const {
    // The fourth component of 1 makes the matrix apply its translation too. For an unrotated,
    // unscaled box at (5, 2) and a container at (8, 1) the result is (3, -1).
    const Vec3 local = glm::inverse(space.Owner().WorldMatrix()) * Vec4(containerRect->Owner().Position(), 1);
    return Vec2(local);
}

void CContainerMenu::StartRevealRewardPhase() {
    // The advert's answer can come when the menu has closed or the reward is settled, and a second
    // answer must not start the boxes again.
    if (!IsActive() || revealStarted || rewardSettled)
        return;
    // From here on the reward counts as earned, and MenuCloseStart claims it if nothing else has.
    revealStarted = true;
    isGivingReward = true;
    SetTitle("ContainerReward.Title2", true);
    if (smokeParticles) {
        smokeParticles->Owner().SetActive(true);
        smokeParticles->Play();
        // An earlier timer would hide the new smoke too soon.
        smokeStop.Kill();
        smokeStop =
            Sequence(*this).AppendInterval(smokeSeconds).AppendCallback({this, [this] {
                                                                             if (smokeParticles)
                                                                                 smokeParticles->Owner().SetActive(
                                                                                     false);
                                                                         }});
    }
    // Each box leaps out at its own moment: the moments 0, 0.3, 0.6 ... dealt out at random.
    std::vector<float> delays;
    for (size_t i = 0; i < Boxes().size(); ++i)
        delays.push_back(boxDelayStep * float(i));
    for (CContainerMenuRewardTemplate* box : Boxes()) {
        // There are as many delays as boxes and each is erased once taken, so the list is never
        // empty here and no two boxes share one. After 0.3 is drawn from 0, 0.3 and 0.6, the next
        // box draws from 0 and 0.6.
        const auto taken = delays.begin() + VisualRandom::Range(0, static_cast<int>(delays.size()));
        const float delay = *taken;
        delays.erase(taken);
        const auto& boxSpace = RectTransform::Of(box->Owner());
        box->DoAnimateBoxRetrievalFromContainer(delay, ContainerPositionIn(boxSpace));
    }
    PlaySound(EAudioSound::Garbage_AfterAd);
}

void CContainerMenu::OnRewardChosen(CContainerMenuRewardTemplate& chosen) {
    rewardIsChosen = true;
    for (CContainerMenuRewardTemplate* box : Boxes())
        if (box != &chosen)
            box->OnDifferentRewardChosen();
    PlaySound(EAudioSound::Garbage_Open);
}

// The outcome does not depend on the box: whichever is chosen receives the reward that
// FinalRewardId already names. If the preset has no such reward, the box keeps what it has.
void CContainerMenu::SetWiningReward(CContainerMenuRewardTemplate& chosen) {
    const auto* const preset = Preset();
    const CConfigStaticWasteContainerReward* reward =
        preset ? preset->GetReward(currentReward->FinalRewardId.LocalValue) : nullptr;
    if (reward)
        chosen.SetReward(*reward);
}

void CContainerMenu::RevealOtherRewards() {
    const auto* const preset = Preset();
    if (!preset)
        return;
    std::vector<const CConfigStaticWasteContainerReward*> others =
        preset->GetAllOtherRewards(currentReward->FinalRewardId.LocalValue);
    // Shuffled so that the places of the lost rewards tell nothing about the preset's order.
    OrvelEngine::CListExtensions::Shuffle(others);
    size_t next = 0;
    for (CContainerMenuRewardTemplate* box : Boxes()) {
        // The chosen box takes nothing from the list. With three rewards in the preset, the two
        // lost ones go to the two other boxes.
        if (box->IsChosen())
            continue;
        // Boxes beyond the number of lost rewards are left as they are.
        if (next >= others.size())
            break;
        box->RevealAsNonWinning(*others[next++]);
    }
}

// --- the claim

void CContainerMenu::ClaimReward(Tracked* particleSource) {
    if (rewardSettled)
        return;
    // Set before the request and the close, since closing and the end of a reveal can both lead
    // back here.
    rewardSettled = true;
    containers->RequestClaimReward(false, particleSource ? CParticleSource(*particleSource) : CParticleSource(),
                                   activeSpawnPositionName);
    // A claim can also arrive when the menu is no longer active, and then there is nothing to
    // close.
    if (IsActive())
        QueuCloseThisMenu();
}

void CContainerMenu::SkipReward() {
    // Refused once the ad button has been pressed, even if the cancel button's click still gets
    // through.
    if (rewardSettled || isGivingReward || !IsActive())
        return;
    rewardSettled = true;
    containers->RequestClaimReward(true);
    QueuCloseThisMenu();
}

void CContainerMenu::HandleDailyReset() {
    if (rewardSettled)
        return;
    // Claimed, never discarded, before the day's list replaces the container's entry.
    const auto& boxes = Boxes();
    // The first box's icon serves as the source of the particles; without boxes the claim goes out
    // with an empty source.
    ClaimReward(boxes.empty() ? nullptr : boxes.front()->RewardIcon());
}

// --- the world's input

void CContainerMenu::AddWorldInputLock() {
    auto* const world = modes ? modes->TryGetGameModeController<CGameModeControllerWorld>(EGameMode::World) : nullptr;
    // The flag pairs each lock with one release, however often either method is called.
    if (!world || holdsWorldLock)
        return;
    world->AddWorldInputLock(true);
    holdsWorldLock = true;
}

void CContainerMenu::RemoveWorldInputLock() {
    if (!holdsWorldLock)
        return;
    // Cleared before the controller is looked up, so the menu does not go on believing that it
    // holds a lock when the controller is gone.
    holdsWorldLock = false;
    if (auto* const world =
            modes ? modes->TryGetGameModeController<CGameModeControllerWorld>(EGameMode::World) : nullptr)
        world->RemoveWorldInputLock();
}

// --- closing

void CContainerMenu::MenuCloseStart() {
    talkStop.Kill();
    // Hides the character only if this menu still holds it, and lets go in the same step.
    if (character && std::exchange(holdsCharacter, false)) {
        character->SetTalking(false);
        character->SetActive(false);
    }
    if (homelessImage) {
        homelessImage->SetTexture(nullptr);
        homelessImage->SetEnabled(false);
    }
    // The pointer is cleared at once and the callback keeps the loop itself, so a new opening
    // during the fade can start its own loop.
    if (OrvelEngine::IAudioSourceHandler* const loop = std::exchange(fliesLoop, nullptr))
        loop->FadeOut(0.5f, 0, Unowned([loop] { loop->StopPlaying(); }));
    // Boxes that are out were paid for with the advert: a close that comes another way claims them.
    if (revealStarted && !rewardSettled)
        HandleDailyReset();
    StopAttention();
    isGivingReward = false;
    RemoveWorldInputLock();
    CMenuQuentaBase::MenuCloseStart();
}

void CContainerMenu::MenuCloseEnd() {
    // Returning a box completes its animations, and a reveal's end claims: the claim is settled by now.
    rewards->ReturnAllRunningInstances();
    // The timer that would have hidden the smoke is cancelled, so the smoke is hidden directly.
    smokeStop.Kill();
    if (smokeParticles)
        smokeParticles->Owner().SetActive(false);
    // From here TrySetRewardForMenuToOpen accepts a container again.
    activeContainer = nullptr;
    activeSpawnPositionName.clear();
    currentReward = nullptr;
    // Kept on until now, so a data reload during the closing is still heard; with the reward
    // settled it does nothing.
    listening.Stop();
    CMenuQuentaBase::MenuCloseEnd();
}

}  // namespace Brinmoor
