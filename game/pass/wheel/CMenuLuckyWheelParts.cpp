/*
 * Gives the menu its visible parts: the spin button with its faces and countdown, the row of check
 * boxes, the counting multiplier text and the items in the slots. The button and the row read the
 * day's spins from the menu when its state changes, so the menu must update its count first. An
 * item is set up once by Init and then goes round: InitData and InitRotation put it on the wheel,
 * and Release hides it and makes it ready for the next use. Highlight, scale and currency value
 * change either at once or by an animation.
 */
#include "game/pass/wheel/CMenuLuckyWheelParts.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "engine/core/CExtension.h"
#include "engine/core/tweens/CTweener.h"
#include "game/core/model/CServerHits.h"
#include "game/core/model/CServerTime.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/scene/CBaseGame.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "game/ui/widgets/CMultiImage.h"
#include "platform/motion/Tweens.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticLuckyWheel.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;
using OrvelEngine::CExtension::SetEnableCanvas;

DEFINE_COMPONENT(CMenuLuckyWheelSpinButton)
DEFINE_COMPONENT(CMenuLuckyWheelCheckBox)
DEFINE_COMPONENT(CMenuLuckyWheelCheckBoxManager)
DEFINE_COMPONENT(CMenuLuckyWheelText)
DEFINE_COMPONENT(CMenuLuckyWheelRewardBase)
DEFINE_COMPONENT(CMenuLuckyWheelRewardCurrency)
DEFINE_COMPONENT(CMenuLuckyWheelRewardBooster)

// --- the spin button

void CMenuLuckyWheelSpinButton::Init(CMenuLuckyWheel& owner) {
    menu = &owner;
    canvasGroups.clear();
    for (const CStateData& each : data)
        canvasGroups[each.State] = each.CanvasGroup;
    button = Owner().Get<Button>();
    if (button)
        CButtonDebugger::OnClickAddListener(*button, {&owner, &CMenuLuckyWheel::OnSpinButtonClick});
}

void CMenuLuckyWheelSpinButton::OnDestroy() {
    if (button && menu)
        CButtonDebugger::OnClickRemoveListener(*button, {menu, &CMenuLuckyWheel::OnSpinButtonClick});
}

RectTransform& CMenuLuckyWheelSpinButton::Rect() const {
    return RectTransform::Of(Owner());
}

void CMenuLuckyWheelSpinButton::ChangeState(ELuckyWheelState state) {
    switch (state) {
    case ELuckyWheelState::None:
    case ELuckyWheelState::Starting:
        if (tweener)
            tweener->Stop();
        return;
    case ELuckyWheelState::Waiting: {
        // With one free spin a day, 0 spins made shows Free, 1 shows Ad while the limit is higher,
        // and reaching the limit shows Depleted with a countdown.
        const bool depleted = menu->ExecutedSpins() >= menu->MaxDailySpins();
        if (depleted) {
            StartCountdown();
            ShowFace(EMenuLuckyWheelButtonState::Depleted);
        } else {
            ShowFace(menu->ExecutedSpins() < CConfigStaticLuckyWheel::FreeSpins ? EMenuLuckyWheelButtonState::Free
                                                                                : EMenuLuckyWheelButtonState::Ad);
        }
        if (tweener) {
            tweener->Stop();
            if (!depleted)
                tweener->Tween();
        }
        return;
    }
    // The face chosen in Waiting stays on through the spin.
    case ELuckyWheelState::Spinning:
    case ELuckyWheelState::Claiming: return;
    }
}

void CMenuLuckyWheelSpinButton::ShowFace(EMenuLuckyWheelButtonState state) {
    face = state;
    for (const auto& [each, group] : canvasGroups)
        SetEnableCanvas(*group, false);
    if (const auto found = canvasGroups.find(state); found != canvasGroups.end())
        SetEnableCanvas(*found->second, true);
}

void CMenuLuckyWheelSpinButton::StartCountdown() {
    // Two countdowns at once would write to the same text in turn.
    countdown.Stop();
    if (CBaseGame::IsNull())
        return;
    const CServerTime& time = CBaseGame::Instance()->ServerHits().ServerTime();
    int64_t refresh = time.DayRefreshTime;
    // A refresh already past is moved on by a day of 86400 seconds. At time 100000 with the
    // refresh at 90000 it becomes 176400, which leaves 76400 seconds.
    if (refresh < time.EpochTime)
        refresh += 86400;
    countdown = Start(Countdown(time.EpochTime, refresh));
}

Routine CMenuLuckyWheelSpinButton::Countdown(int64_t now, int64_t refresh) {
    // A count of its own from the moment it starts: the server's clock is not read again.
    while (now < refresh) {
        // The text is set before each wait, so the last one shown is for 1 second; at 0 the loop
        // ends and the text stays.
        luckyWheelRefreshText->SetText(OrvelEngine::SOrvelTimeSpan(refresh - now).GetTime());
        ++now;
        co_await WaitRealSeconds(1);
    }
}

void CMenuLuckyWheelSpinButton::Release() {
    countdown.Stop();
}

// --- the day's spins

void CMenuLuckyWheelCheckBox::SetTicked(bool state) {
    ticked = state;
    SetEnableCanvas(*activeCanvasGroup, state);
}

void CMenuLuckyWheelCheckBoxManager::Init(CMenuLuckyWheel& owner) {
    menu = &owner;
    boxes.clear();
    for (int i = 0; i < owner.MaxDailySpins(); ++i) {
        CMenuLuckyWheelCheckBox& box = Instantiate(*checkBoxTemplate, &Owner());
        box.Owner().name = fmt::format("CheckBox_{:02}", i + 1);
        box.Owner().SetActive(true);
        box.SetTicked(false);
        boxes.emplace_back(&box);
    }
    checkBoxTemplate->Owner().SetActive(false);
    // Laid out once; the boxes then keep their places.
    Layout::ForceRebuild(RectTransform::Of(Owner()));
    layout->SetEnabled(false);
}

void CMenuLuckyWheelCheckBoxManager::ChangeState(ELuckyWheelState state) {
    if (state != ELuckyWheelState::Waiting && state != ELuckyWheelState::Starting)
        return;
    // Starting already counts the spin that has just begun, so its box is ticked as the wheel sets
    // off. The bound keeps a count above the number of boxes from reaching past the end.
    const int ticked = std::min<int>(menu->ExecutedSpins(), static_cast<int>(boxes.size()));
    for (int i = 0; i < ticked; ++i)
        boxes[i]->SetTicked(true);
}

void CMenuLuckyWheelCheckBoxManager::Release() {
    for (const Ref<CMenuLuckyWheelCheckBox>& box : boxes)
        box->SetTicked(false);
}

// --- the multiplier

void CMenuLuckyWheelText::Show(int value) {
    shown = value;
    label->SetText(fmt::format("x{}", value));
}

void CMenuLuckyWheelText::SetValue(int value) {
    // A running count would overwrite the new number in the next frame.
    animation.Stop();
    currentValue = value;
    targetValue = value;
    Show(value);
}

void CMenuLuckyWheelText::SetTargetValue(int value) {
    // A count still running is dropped where it stands, and the new one starts from the number
    // shown then.
    animation.Stop();
    targetValue = value;
    animation = Start(Animate());
}

Routine CMenuLuckyWheelText::Animate() {
    const int start = currentValue;
    const int delta = targetValue - start;
    for (float t = 0; t < 1; t += Time::Delta()) {
        // From 100 to 300 a curve value of 0.5 gives 100 + 200 * 0.5 = 200, rounded to a whole
        // number. The loop takes about a second.
        currentValue = start + static_cast<int>(std::lround(animationCurve.Evaluate(t) * static_cast<float>(delta)));
        Show(currentValue);
        co_await NextFrame{};
    }
    // The last step rarely falls on the curve's end, so the exact target is set here.
    currentValue = targetValue;
    Show(targetValue);
}

// --- the slot items

void CMenuLuckyWheelRewardBase::Init(CMenuLuckyWheel& owner) {
    menu = &owner;
    canvasGroup = Owner().GetOrAdd<CanvasGroup>();
    particles.clear();
    for (ParticleSystem* each : Owner().GetAllInChildren<ParticleSystem>(Search::IncludeInactive))
        particles.emplace_back(each);
    activeTweens.assign(activeCanvasGroups.size(), Tween());
    SetRewardState(false, true);
    SetState(false);
}

void CMenuLuckyWheelRewardBase::SetState(bool enabled) {
    SetEnableCanvas(*canvasGroup, enabled);
    // lightningParticle is left out, so that an item put on the wheel does not spark;
    // PlayBoostParticle switches it on.
    for (const Ref<ParticleSystem>& each : particles)
        if (each.Get() != lightningParticle.Get())
            each->Owner().SetActive(enabled);
}

void CMenuLuckyWheelRewardBase::SetRewardState(bool active, bool forced) {
    highlighted = active;
    for (size_t i = 0; i < activeCanvasGroups.size(); ++i) {
        // An older fade is dropped first, or it would work against the new one and its end could
        // set the wrong state.
        activeTweens[i].Kill();
        CanvasGroup& layer = *activeCanvasGroups[i];
        if (forced) {
            SetEnableCanvas(layer, active);
            continue;
        }
        activeTweens[i] =
            Tweens::FadeTo(layer, active ? 1.f : 0.f, ScaleDuration)
                .OnComplete({this, [this, i, active] { SetEnableCanvas(*activeCanvasGroups[i], active); }});
    }
}

void CMenuLuckyWheelRewardBase::InitData(const CConfigLuckyWheelReward& reward) {
    Value = reward.Value;
    SetState(true);
}

void CMenuLuckyWheelRewardBase::InitRotation(float angle) {
    Rotation = angle;
    Owner().SetLocalEuler({0, 0, angle});
}

void CMenuLuckyWheelRewardBase::Scale(float value) {
    scaleTween.Kill();
    scaleTransform->SetLocalScale(Vec3(value, value, 1));
}

void CMenuLuckyWheelRewardBase::ScaleAnimation(float value, Action onComplete) {
    scaleTween.Kill();
    Node& node = *scaleTransform;
    scaleTween = Tweens::Of(node, &Node::LocalScale, &Node::SetLocalScale, Vec3(value, value, 1), ScaleDuration)
                     .OnComplete(std::move(onComplete));
}

void CMenuLuckyWheelRewardBase::PlayAnimation(Action onComplete) {
    // Without a tween the callback runs at once, so a caller that waits for it goes on.
    if (claimTween)
        claimTween->Tween(std::move(onComplete));
    else if (onComplete)
        onComplete();
}

void CMenuLuckyWheelRewardBase::PlayBoostParticle() {
    if (lightningParticle) {
        lightningParticle->Owner().SetActive(true);
        lightningParticle->Play();
    }
    if (!CBaseGame::IsNull())
        CBaseGame::Instance()->AudioController().PlayClip(EAudioSound::SpinShocks);
}

RectTransform& CMenuLuckyWheelRewardBase::RewardSource() const {
    return *rewardSource;
}

void CMenuLuckyWheelRewardBase::Release() {
    SetRewardState(false, true);
    SetState(false);
    // SwapSequence shrinks a won item to 0, so full size is restored before the item is used
    // again. This also ends a scale tween that still runs.
    Scale(1);
}

void CMenuLuckyWheelRewardCurrency::InitData(const CConfigLuckyWheelReward& reward) {
    CMenuLuckyWheelRewardBase::InitData(reward);
    const auto* money = dynamic_cast<const CConfigLuckyWheelRewardCurrency*>(&reward);
    // The base has stored the plain value, which stays for a reward of another kind. A currency
    // reward replaces it below with the amount for the highest unlocked region.
    if (!money)
        return;
    currency = money->Currency;
    Value = CConfigStatic::Regions()
                .GetModifiedCurrency({money->Currency, money->Value}, menu->HighestUnlockedRegion(), false)
                .Value;
    icon->SetImage(static_cast<int>(money->Currency) - 1);
    icon->SetNativeSize();
    label->SetValue(Value);
}

void CMenuLuckyWheelRewardCurrency::BoostReward(int boost, bool immediate) {
    // Boosts multiply onto each other: 100 with a boost of 2 and then of 3 gives 600. Value is
    // final at once while the text catches up, so a further boost does not start from a
    // half-counted number.
    Value *= boost;
    if (immediate)
        label->SetValue(Value);
    else
        label->SetTargetValue(Value);
}

void CMenuLuckyWheelRewardCurrency::Release() {
    CMenuLuckyWheelRewardBase::Release();
}

void CMenuLuckyWheelRewardBooster::InitData(const CConfigLuckyWheelReward& reward) {
    // The base must set Value before the image is chosen from it: 2 takes image 0, and other
    // values take image 1.
    CMenuLuckyWheelRewardBase::InitData(reward);
    icon->SetImage(Value == 2 ? 0 : 1);
}

}  // namespace Brinmoor
