/*
 * Runs the waste tag as a state machine: taps, incoming records and the countdown coroutine all
 * move it through ChangeState. A spawn resets the tag to None, and the first record with a waste
 * object picks the opening state; later records change only the look. The countdown runs apart
 * from the panels, guarded by `waiting`, so the player can flip between Waiting and Info while it
 * goes on. Release stops the countdown and the bobs and drops the waste pointer, so the next spawn
 * starts afresh.
 */
#include "game/ui/nametags/CUiNameTagGarbage.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "engine/core/CExtension.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "game/ui/nametags/IWasteNameTags.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

#include <cmath>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CUiNameTagGarbageState)
DEFINE_COMPONENT(CUiNameTagGarbage)

void CUiNameTagGarbageState::Init() {
    canvasGroup->SetAlpha(0);
    OrvelEngine::CExtension::SetEnableCanvas(*canvasGroup, false);
}

// The canvas is switched only once the fade has ended, in both directions, so a panel on its way
// out stays enabled until its alpha reaches 0. The handle is emptied before a new fade and again
// on completion, so no finished tween is kept.
void CUiNameTagGarbageState::SetState(bool on) {
    std::exchange(fadeTween, {}).Kill();
    fadeTween = Tweens::FadeTo(*canvasGroup, on ? 1.f : 0.f, FadeSeconds)
                    .OnComplete({this, [this, on] {
                                     OrvelEngine::CExtension::SetEnableCanvas(*canvasGroup, on);
                                     fadeTween = {};
                                 }});
}

void CUiNameTagGarbage::Init(CUiNameTagManagerBase& owner, int index) {
    CUiNameTagBaseText::Init(owner, index);
    for (const CNameTagTypeData& type : typeData)
        if (type.CanvasGroup)
            canvasGroups[type.State] = type.CanvasGroup.Get();
    // Inactive children are searched too, or a panel that starts switched off would never get into
    // `states`. If two panels share a state, both are hidden here but only the last found is kept.
    for (CUiNameTagGarbageState* panel : Owner().GetAllInChildren<CUiNameTagGarbageState>(Search::IncludeInactive)) {
        panel->Init();
        states[panel->State()] = panel;
    }
    animationTweens.assign(animationTransforms.size(), Tween());
    // The resting places are read before any bob has moved the icons; each spawn puts the icons
    // back to them.
    animationOrigins.clear();
    for (const Ref<Platform::RectTransform>& icon : animationTransforms)
        animationOrigins.push_back(icon->Owner().LocalPosition());
    // Under any other owner the pointer stays null, and taps in Reward and Showcase then do
    // nothing.
    if (const auto* city = dynamic_cast<CUiNameTagManagerCity*>(&owner))
        wasteDumpNameTagManager = city->WasteDumpNameTagManager();
    else if (const auto* world = dynamic_cast<CUiNameTagManagerWorld*>(&owner))
        wasteDumpNameTagManager = world->WasteDumpNameTagManager();
}

void CUiNameTagGarbage::UpdateElement() {
    UpdatePosition();
    // The lift is added after UpdatePosition has placed the tag. It is in the tag's own units,
    // hence the scale: a lift of 40 at a y scale of 0.5 raises the tag by 20.
    if (waste && !waste->IsInCity())
        Owner().SetLocalPosition(Owner().LocalPosition() + Vec3(0, liftOnMap * Owner().LocalScale().y, 0));
    if (nameTagText)
        nameTagText->UpdateScreenPosition();
}

void CUiNameTagGarbage::OnNameTagSpawned(const CNameTagDataBase& data) {
    CUiNameTagBaseText::OnNameTagSpawned(data);
    ResetData();
    // The bobs of an earlier spawn must end before the icons are put back, or they would go on
    // moving them.
    KillBobs();
    for (size_t i = 0; i < animationTransforms.size(); ++i) {
        Node& icon = animationTransforms[i]->Owner();
        icon.SetLocalPosition(animationOrigins[i]);
        animationTweens[i] = Tweens::MoveLocal(icon, animationOrigins[i] + Vec3(0, BobHeight, 0), BobSeconds)
                                 .SetEase(Ease::InOutQuad)
                                 .SetLoops(forever, Loop::YoYo);
        // Each bob is made paused, and before the record is applied, because ChangeState only
        // resumes a tween that already exists.
        animationTweens[i].Pause();
    }
    if (const auto* record = dynamic_cast<const CNameTagDataGarbage*>(&data))
        UpdateNameTag(*record);
}

void CUiNameTagGarbage::UpdateData(const CNameTagDataBase& data) {
    CUiNameTagBaseText::UpdateData(data);
    if (const auto* record = dynamic_cast<const CNameTagDataGarbage*>(&data))
        UpdateNameTag(*record);
}

void CUiNameTagGarbage::UpdateNameTag(const CNameTagDataGarbage& record) {
    waste = record.DumpObject;
    if (!waste)
        return;
    UpdateNameTagType(waste->IsContainer() ? ENameTagGarbageType::Container : ENameTagGarbageType::Junkyard);
    // Only a tag without a state takes one from the record. Otherwise each update would throw the
    // player back from Info or Reward to the opening panel.
    if (state != ENameTagGarbageState::None)
        return;
    if (!waste->IsContainer() && waste->IsSearchActive())
        ChangeState(ENameTagGarbageState::Waiting);
    else
        ChangeState(ENameTagGarbageState::Showcase);
}

// A type with no group in `typeData` leaves every look hidden.
void CUiNameTagGarbage::UpdateNameTagType(ENameTagGarbageType type) {
    wasteType = type;
    for (const auto& [kind, group] : canvasGroups) {
        group->SetAlpha(kind == type ? 1.f : 0.f);
        OrvelEngine::CExtension::SetEnableCanvas(*group, kind == type);
    }
}

void CUiNameTagGarbage::ChangeState(ENameTagGarbageState next) {
    if (next == state)
        return;
    if (const auto old = states.find(state); old != states.end())
        old->second->SetState(false);
    if (const auto shown = states.find(next); shown != states.end())
        shown->second->SetState(true);
    // Stored before the switch, because StartWaiting can end its countdown at once and call
    // ChangeState again. That inner call must find Waiting as the old state in order to fade its
    // panel out.
    state = next;
    PauseBobs();
    switch (next) {
    case ENameTagGarbageState::Waiting:
        SetMainTextShown(false);
        // Coming back from Info finds the countdown still running, so the search is not started
        // twice.
        if (!waiting)
            StartWaiting();
        break;
    case ENameTagGarbageState::Info: SetMainTextShown(true); break;
    case ENameTagGarbageState::Reward:
        if (waste)
            waste->StopParticles();
        SetMainTextShown(false);
        PlayBob(RewardIcon);
        break;
    case ENameTagGarbageState::Showcase: PlayBob(ShowcaseIcon); break;
    case ENameTagGarbageState::None: break;
    }
}

void CUiNameTagGarbage::StartWaiting() {
    if (!waste)
        return;
    waste->TryClickOnWasteDump();
    // The flag is raised before the coroutine starts, since a countdown with no time left clears
    // it within Start; raised afterwards, it would stay set with nothing running.
    waiting = true;
    // A search that is already over ends the countdown within this call.
    waitingRoutine = Start(Wait(static_cast<int>(waste->RequiredTime())));
}

// Counts on a clock that ends at WaitDuration, so a longer search starts below zero. With 3
// seconds left, `elapsed` starts at 2 and the ring at 0.4; with 8 left it starts at -3, and the
// fill passes 0 three seconds later. With 0 or less the loop is skipped and the reward comes at
// once.
Routine CUiNameTagGarbage::Wait(int seconds) {
    int left = seconds;
    float elapsed = WaitDuration - float(left);
    SetNameTagText(OrvelEngine::SOrvelTimeSpan(left).GetTime());
    while (elapsed < WaitDuration) {
        progressImage->SetFillAmount(elapsed / WaitDuration);
        // The label drops as soon as less than `left` remains: 2.98 seconds left turns 3 into 2,
        // and the last second reads "0s". It falls by at most one per frame, so after a long frame
        // it catches up over the next ones.
        if (WaitDuration - elapsed < float(left)) {
            --left;
            SetNameTagText(left > 0 ? OrvelEngine::SOrvelTimeSpan(left).GetTime() : std::string("0s"));
        }
        co_await NextFrame();
        elapsed += Time::Delta();
    }
    progressImage->SetFillAmount(1);
    waiting = false;
    waitingRoutine = {};
    ChangeState(ENameTagGarbageState::Reward);
}

float CUiNameTagGarbage::Progress() const {
    return progressImage->FillAmount();
}

// Stopping the routine matters as much as the visible reset: a countdown left running would push
// the reused tag into Reward.
void CUiNameTagGarbage::ResetData() {
    ChangeState(ENameTagGarbageState::None);
    progressImage->SetFillAmount(0);
    SetMainTextShown(false);
    std::exchange(waitingRoutine, {}).Stop();
    waiting = false;
}

void CUiNameTagGarbage::SetMainTextShown(bool shown) {
    if (nameTagText)
        nameTagText->SetActive(shown && !IsHidden());
}

void CUiNameTagGarbage::OnButtonClick() {
    switch (state) {
    case ENameTagGarbageState::Waiting: ChangeState(ENameTagGarbageState::Info); break;
    // Only the panel changes here; the countdown started earlier keeps its time.
    case ENameTagGarbageState::Info: ChangeState(ENameTagGarbageState::Waiting); break;
    case ENameTagGarbageState::Reward:
        if (wasteDumpNameTagManager && waste)
            wasteDumpNameTagManager->ClaimReward(*waste, RectTransform());
        break;
    case ENameTagGarbageState::Showcase:
        if (!wasteDumpNameTagManager || !waste)
            break;
        if (waste->IsContainer()) {
            wasteDumpNameTagManager->ClaimReward(*waste, RectTransform());
        } else {
            // The manager hears of the first tap before ChangeState starts the search through
            // StartWaiting.
            wasteDumpNameTagManager->OnFirstNameTagClick(*waste);
            ChangeState(ENameTagGarbageState::Waiting);
        }
        break;
    case ENameTagGarbageState::None: break;
    }
}

void CUiNameTagGarbage::Hide(bool hidden, bool force) {
    // The base goes first, because SetMainTextShown asks IsHidden() before it shows the text.
    CUiNameTagBaseText::Hide(hidden, force);
    // Only the info panel shows the countdown's text; with no state yet the base's rule stands.
    if (!hidden && state != ENameTagGarbageState::None)
        SetMainTextShown(state == ENameTagGarbageState::Info);
}

void CUiNameTagGarbage::OnVisibilityChanged(bool visible) {
    if (!visible) {
        PauseBobs();
        return;
    }
    // Only the bob of the current state goes on, from where it was paused; the other icon stays
    // still.
    if (state == ENameTagGarbageState::Reward)
        PlayBob(RewardIcon);
    else if (state == ENameTagGarbageState::Showcase)
        PlayBob(ShowcaseIcon);
}

void CUiNameTagGarbage::OnNameTagReleased() {
    CUiNameTagBaseText::OnNameTagReleased();
    ResetData();
    KillBobs();
    // The tag does not own the waste object, so it must not hold on to it between spawns.
    waste = nullptr;
}

void CUiNameTagGarbage::PlayBob(size_t icon) {
    if (icon < animationTweens.size())
        animationTweens[icon].Resume();
}

void CUiNameTagGarbage::PauseBobs() {
    for (const Tween& tween : animationTweens)
        tween.Pause();
}

// The vector keeps its size, so the next spawn can fill the same slots by index.
void CUiNameTagGarbage::KillBobs() {
    for (Tween& tween : animationTweens)
        std::exchange(tween, {}).Kill();
}

}  // namespace Brinmoor
