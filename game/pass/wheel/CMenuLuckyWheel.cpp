/*
 * Runs the wheel menu from opening to closing: it fills eight slots from pools of items, lets the
 * dial turn them, and plays out each spin. A click leads through StartSpin to the dial, whose
 * reports in OnUpdate move the state on to Spinning and then to Claiming. There ClaimSequence pays
 * the win, and SwapSequence replaces the won item and returns to Waiting. ChangeState passes each
 * step to the button and the check boxes, while IsProcessing turns clicks away during a spin.
 * Construct must run before Init, which already uses the manager and the main menu.
 */
#include "game/pass/wheel/CMenuLuckyWheel.h"

#include "engine/core/CExtension.h"
#include "game/core/camera/CUiInputBlocker.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/scene/CBaseGame.h"
#include "game/pass/model/CPlayerDataLuckyWheel.h"
#include "game/pass/wheel/CMenuLuckyWheelParts.h"
#include "game/ui/ads/CAdsManagerFacade.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "platform/base/Log.h"
#include "platform/base/VisualRandom.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "serverdata/config/rewards/CConfigStaticLuckyWheel.h"

#include <cmath>
#include <memory>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;
using OrvelEngine::CExtension::SetEnableCanvas;

DEFINE_COMPONENT(CMenuLuckyWheel)

namespace {

void OpenLuckyWheel(CMenuManagerGlobal& menus, bool pointAtSpinButton) {
    menus.OpenMenu<CMenuLuckyWheel>(int(EGlobalMenuId::LuckyWheel), Unowned([pointAtSpinButton](CMenuLuckyWheel* menu) {
                                        if (menu && pointAtSpinButton)
                                            menu->PointAtSpinButton();
                                    }));
}

}  // namespace

REGISTER_MENU_OPENER(SOpenLuckyWheel, OpenLuckyWheel)

void CMenuLuckyWheel::Construct(CPlayerDataLuckyWheelManager& wheelManager, CMainMenu& hud,
                                CAdsManagerFacade& adsFacade, CPlayerDataProgressManager& progressManager,
                                CHintArrowController* hintArrows, CDayRefreshScreens* dayRefresh) {
    manager = &wheelManager;
    mainMenu = &hud;
    ads = &adsFacade;
    progress = &progressManager;
    hintArrowController = hintArrows;
    dayRefreshScreens = dayRefresh;
}

OrvelEngine::CMenuBase& CMenuLuckyWheel::Init(OrvelEngine::CMenuManagerBase& owner) {
    inputBlocker = &mainMenu->InputBlocker();
    components.clear();
    for (ILuckyWheelComponent* each : Owner().GetAllInChildren<ILuckyWheelComponent>(Search::IncludeInactive)) {
        each->Init(*this);
        components.push_back(each);
    }
    particles.clear();
    for (ParticleSystem* each : Owner().GetAllInChildren<ParticleSystem>(Search::IncludeInactive)) {
        // The items own theirs, and the boost's two play only for a boost.
        if (each->Owner().GetInParents<CMenuLuckyWheelRewardBase>() || each == lightningParticle.Get() ||
            each == lightningParticleLoop.Get())
            continue;
        particles.emplace_back(each);
        each->Owner().SetActive(false);
    }
    CButtonDebugger::OnClickAddListener(*cancelButton, {this, &CMenuLuckyWheel::OnCancelButtonClick});
    for (CMenuLuckyWheelRewardBase* found :
         Owner().GetAllInChildren<CMenuLuckyWheelRewardBase>(Search::IncludeInactive)) {
        const ELuckyWheelRewardType type = found->Type();
        // The first item found of a type serves as its template; further ones of that type are
        // passed over.
        if (templates.contains(type))
            continue;
        templates[type] = found;
        // Eight copies of a type are enough even if all slots hold that type, because a swap
        // returns the old item before it takes the new one.
        for (int i = 0; i < WheelSize; ++i) {
            CMenuLuckyWheelRewardBase& item = Instantiate(*found, found->Owner().Parent());
            item.Owner().SetActive(true);
            item.Init(*this);
            pool[type].emplace_back(&item);
        }
        found->Owner().SetActive(false);
    }
    manager->OnLuckyWheelGenerated.AddListener(this, &CMenuLuckyWheel::OnLuckyWheelGenerated);
    if (dayRefreshScreens)
        dayRefreshScreens->Attach(*this);
    return CMenuQuentaBase::Init(owner);
}

void CMenuLuckyWheel::OnDestroy() {
    // The listener goes before the menu does, or the manager would call a destroyed object. When
    // the game itself is already gone, the objects behind these pointers are left alone.
    if (manager && !CBaseGame::IsNull())
        manager->OnLuckyWheelGenerated.RemoveListenersOf(*this);
    if (dayRefreshScreens && !CBaseGame::IsNull())
        dayRefreshScreens->Detach(*this);
    if (inputBlocker && !CBaseGame::IsNull())
        inputBlocker->RemoveLock(inputLock);
    CMenuQuentaBase::OnDestroy();
}

int CMenuLuckyWheel::ExecutedSpins() const {
    // The manager's count plus the spin that runs but is not claimed yet: with two claimed and one
    // turning this gives 3, so the limit and the ticks count a spin from its start.
    return manager->ExecutedSpins() + spinCount;
}

int CMenuLuckyWheel::MaxDailySpins() const {
    return manager->MaxDailySpins();
}

ERegion CMenuLuckyWheel::HighestUnlockedRegion() const {
    return progress->HighestUnlockedRegion();
}

CMenuLuckyWheelRewardBase* CMenuLuckyWheel::ItemAt(int slot) const {
    // Throws for a slot outside 0 to 7.
    return activeItems.at(slot).Get();
}

// --- opening and closing

void CMenuLuckyWheel::MenuOpenStart() {
    CMenuQuentaBase::MenuOpenStart();
    mainMenu->HideButtonsAnim(true, nullptr, HideButtons);
    InitData();
    PlaySound(int(EAudioSound::WheelOpen));
}

void CMenuLuckyWheel::MenuOpenEnd() {
    CMenuQuentaBase::MenuOpenEnd();
    if (pointWhenOpened) {
        pointWhenOpened = false;
        PointAtSpinButton();
    }
}

void CMenuLuckyWheel::MenuCloseStart() {
    CMenuQuentaBase::MenuCloseStart();
    SetProcessingState(true);
    PlaySound(int(EAudioSound::WheelOpen));
}

void CMenuLuckyWheel::MenuCloseEnd() {
    mainMenu->HideButtonsAnim(false, nullptr, HideButtons);
    Release();
    CMenuQuentaBase::MenuCloseEnd();
}

void CMenuLuckyWheel::OnCancelButtonClick() {
    if (IsProcessing)
        return;
    // The flag alone stops a second click from queueing another close; the input lock follows in
    // MenuCloseStart.
    IsProcessing = true;
    QueuCloseThisMenu();
}

void CMenuLuckyWheel::PointAtSpinButton() {
    if (!hintArrowController)
        return;
    if (MenuState() != OrvelEngine::EMenuState::Opened) {
        pointWhenOpened = true;
        return;
    }
    hintArrowController->ShowAt(spinButton->Owner(), EArrowDirection::Down);
}

// --- the day's wheel

void CMenuLuckyWheel::ResetData() {
    dial.Reset();
    SetProcessingState(false);
    spinCount = 0;
    startSpin = ExecutedSpins();
    ApplyRotation();
}

void CMenuLuckyWheel::InitData() {
    ResetData();
    ChangeState(ELuckyWheelState::Waiting);
    const auto& wheel = manager->Wheel();
    // Without a wheel the menu idles empty and no spin can start. As the state is already Waiting,
    // OnLuckyWheelGenerated fills the slots once a wheel comes.
    if (!wheel)
        return;
    const CConfigLuckyWheelPreset::Slots& items = wheel->GetItems();
    for (int i = 0; i < WheelSize; ++i) {
        CMenuLuckyWheelRewardBase* item = TakeItem(items[i]->Type);
        if (!item)
            continue;
        item->InitData(*items[i]);
        // Slot 2 sits at 90 degrees. After the dial has turned 90 from its start, slot 2 is the
        // one under the pointer, and ApplyRotation's -90 brings its item to 0.
        item->InitRotation(static_cast<float>(i) * SegmentAngle);
        activeItems[i] = item;
    }
    SwapItems();
    if (CMenuLuckyWheelRewardBase* shown = ItemAt(dial.RewardIndex()))
        shown->SetRewardState(true, true);
    for (const Ref<ParticleSystem>& each : particles)
        each->Owner().SetActive(true);
}

void CMenuLuckyWheel::SwapItems() {
    // The day's spins so far, in order: the wheel as it stands after all their boosts and swaps.
    const CConfigLuckyWheelPreset& wheel = *manager->Wheel();
    for (int spin = 0; spin < ExecutedSpins(); ++spin) {
        const auto won = wheel.GetReward(spin);
        // The boost comes before the swap, as in ClaimSequence, so the reward that moves in is not
        // raised by the spin that brought it. A currency slot of 100 under a boost of 2 shows 200,
        // while the newcomer shows its own value until a later boost.
        if (won.reward.Type == ELuckyWheelRewardType::Boost)
            for (const Ref<CMenuLuckyWheelRewardBase>& item : activeItems)
                if (auto* money = item.As<CMenuLuckyWheelRewardCurrency>())
                    money->BoostReward(won.reward.Value, true);
        const auto swap = wheel.GetSwapItem(spin);
        const float rotation = activeItems[swap.slot] ? activeItems[swap.slot]->Rotation : swap.slot * SegmentAngle;
        if (activeItems[swap.slot])
            ReturnItem(*activeItems[swap.slot]);
        // Cleared, so that a failed TakeItem leaves the slot empty and not pointing at an item
        // that is back in the pool.
        activeItems[swap.slot] = nullptr;
        if (CMenuLuckyWheelRewardBase* item = TakeItem(swap.reward.Type)) {
            item->InitData(swap.reward);
            item->InitRotation(rotation);
            activeItems[swap.slot] = item;
        }
    }
}

void CMenuLuckyWheel::OnLuckyWheelGenerated() {
    if (state == ELuckyWheelState::None)
        return;
    Release();
    InitData();
}

void CMenuLuckyWheel::Release() {
    // Stopped first, since the routine holds pointers to items that go back to the pool below.
    claimRoutine.Stop();
    ChangeState(ELuckyWheelState::None);
    for (ILuckyWheelComponent* each : components)
        each->Release();
    for (Ref<CMenuLuckyWheelRewardBase>& item : activeItems) {
        if (item)
            ReturnItem(*item);
        item = nullptr;
    }
    for (const Ref<CanvasGroup>& group : processingCanvasGroups)
        SetEnableCanvas(*group, false);
    for (const Ref<ParticleSystem>& each : particles)
        each->Owner().SetActive(false);
    SetProcessingState(false);
}

CMenuLuckyWheelRewardBase* CMenuLuckyWheel::TakeItem(ELuckyWheelRewardType type) {
    const auto found = pool.find(type);
    // Null for a type without a template or with all its items in use; the callers then leave the
    // slot empty.
    if (found == pool.end() || found->second.empty())
        return nullptr;
    CMenuLuckyWheelRewardBase* item = found->second.front().Get();
    found->second.pop_front();
    return item;
}

void CMenuLuckyWheel::ReturnItem(CMenuLuckyWheelRewardBase& item) {
    // Reset before it is pooled, so that TakeItem hands out hidden, unlit items at full scale. The
    // caller must clear its slot.
    item.Release();
    pool[item.Type()].emplace_back(&item);
}

// --- states

void CMenuLuckyWheel::ChangeState(ELuckyWheelState next) {
    state = next;
    stateTime = 0;
    stateAction = false;
    for (ILuckyWheelComponent* each : components)
        each->ChangeState(next);
}

void CMenuLuckyWheel::SetProcessingState(bool processing) {
    IsProcessing = processing;
    for (const Ref<CanvasGroup>& group : processingCanvasGroups)
        SetEnableCanvas(*group, processing);
    if (!inputBlocker)
        return;
    if (processing)
        inputBlocker->AddLock(inputLock);
    else
        inputBlocker->RemoveLock(inputLock);
}

void CMenuLuckyWheel::OnUpdate() {
    if (state == ELuckyWheelState::None)
        return;
    const float delta = Time::Delta();
    stateTime += delta;
    raysRoot->SetLocalRotation(raysRoot->LocalRotation() * FromEuler({0, 0, RayRotationSpeed * delta}));
    // The dial rests while the win is claimed, so the slot index stays put for the routine; the
    // rays keep turning.
    if (state == ELuckyWheelState::Claiming)
        return;
    const int previous = dial.RewardIndex();
    const CLuckyWheelDial::SFrame frame = dial.Advance(delta, startCurve, endCurve);
    if (frame.slotsPassed != 0) {
        // One switch and at most one switch sound a frame, however many slots passed; the ones in
        // between do not light up.
        SwitchHighlight(previous);
        if (state == ELuckyWheelState::Waiting)
            PlaySound(int(EAudioSound::WheelSwitch));
    }
    ApplyRotation();
    if (frame.whoosh)
        PlaySound(int(EAudioSound::SpinWhoosh));
    if (frame.enteredSpinning)
        ChangeState(ELuckyWheelState::Spinning);
    // The dial leads and the menu's state follows. It reports the arrival in a single frame, so
    // one spin starts one claim.
    if (frame.arrived) {
        ChangeState(ELuckyWheelState::Claiming);
        claimRoutine = Start(ClaimSequence());
    }
}

void CMenuLuckyWheel::SwitchHighlight(int previous) {
    // Off comes before on: when a frame passes exactly eight slots, both are the same item, and it
    // must end lit.
    if (CMenuLuckyWheelRewardBase* old = ItemAt(previous))
        old->SetRewardState(false, false);
    if (CMenuLuckyWheelRewardBase* now = ItemAt(dial.RewardIndex()))
        now->SetRewardState(true, false);
}

void CMenuLuckyWheel::ApplyRotation() {
    wheelRotation = FromEuler({0, 0, -dial.EulerRotation()});
    for (const Ref<Node>& root : wheelRoots)
        root->SetLocalRotation(wheelRotation);
}

// --- a spin

void CMenuLuckyWheel::OnSpinButtonClick() {
    if (IsProcessing)
        return;
    if (ExecutedSpins() >= MaxDailySpins()) {
        CUiSimpleTooltip::ShowMain("LuckyWheel.Depleted");
        return;
    }
    if (!manager->Wheel())
        return;
    if (ExecutedSpins() < CConfigStaticLuckyWheel::FreeSpins) {
        StartSpin();
        return;
    }
    // Locked before the advert is asked for, so that another click cannot ask for a second one.
    // The second callback lifts the lock without a spin; the first goes on to StartSpin, which
    // keeps it.
    SetProcessingState(true);
    ads->TryPlayAd(EAdUnit::Rewarded,
                   {this,
                    [this] {
                        manager->ProcessAd();
                        StartSpin();
                    }},
                   {this, [this] { SetProcessingState(false); }}, ERewardedVideoSource::LuckyWheel);
}

void CMenuLuckyWheel::StartSpin() {
    SetProcessingState(true);
    // Counted first, so that ExecutedSpins() - 1 is this spin's place in the day's order: after
    // two claimed spins it is 3 - 1 = 2, the third entry.
    ++spinCount;
    PlaySound(int(EAudioSound::SpinButton));
    // The slot that this spin wins; the offset only shows, so it comes from the visual source.
    const int target = manager->Wheel()->GetSwapItem(ExecutedSpins() - 1).slot;
    // The pointer stops 6.75 to 20.25 degrees to either side of the middle of a 45-degree slot,
    // which is at 2.25 to 15.75 or at 29.25 to 42.75. That keeps it clear of the borders, where
    // the winner would be hard to tell.
    float offset = VisualRandom::Range(6.75f, 20.25f);
    if (VisualRandom::Value() < 0.5f)
        offset = -offset;
    dial.StartSpin(target, offset);
    ChangeState(ELuckyWheelState::Starting);
}

Routine CMenuLuckyWheel::ClaimSequence() {
    const int slot = dial.RewardIndex();
    CMenuLuckyWheelRewardBase* won = ItemAt(slot);
    const CConfigLuckyWheelPreset& wheel = *manager->Wheel();
    // Read before the claim, while spinCount still counts this spin; afterwards the index would
    // come from the manager's count alone.
    const auto swap = wheel.GetSwapItem(ExecutedSpins() - 1);
    if (!won) {
        Log::Error("The lucky wheel stopped on an empty slot {}", slot);
    } else {
        won->PlayAnimation(nullptr);
        PlaySound(int(won->Type() == ELuckyWheelRewardType::Boost ? EAudioSound::SpinElectricPrice
                                                                  : EAudioSound::SpinBasicPrice));
    }
    co_await WaitSeconds(0.3f);
    // The claim is made even when the slot is empty, then with an empty particle source. With two
    // spins claimed earlier it covers 1 spin from number 2 on; afterwards startSpin is 3 and no
    // spin is open.
    manager->ClaimReward(startSpin, spinCount, won ? CParticleSource(&won->RewardSource()) : CParticleSource());
    startSpin += spinCount;
    spinCount = 0;
    if (won && won->Type() == ELuckyWheelRewardType::Boost) {
        if (lightningParticle)
            lightningParticle->Play();
        if (lightningParticleLoop)
            lightningParticleLoop->Play();
        co_await WaitSeconds(DurationBetweenBoosts);
        const int boost = won->Value;
        for (int i = 0; i < WheelSize; ++i) {
            // The boost runs backwards from the won slot: from slot 2 it visits 2, 1, 0, 7, 6, 5,
            // 4, 3. At i = 5 the remainder is -3, and adding 8 makes it 5.
            CMenuLuckyWheelRewardBase* item = ItemAt(((slot - i) % WheelSize + WheelSize) % WheelSize);
            if (!item)
                continue;
            item->PlayBoostParticle();
            if (auto* money = dynamic_cast<CMenuLuckyWheelRewardCurrency*>(item)) {
                // 0.2 seconds on each side of the change make 0.4, the same pace as for the other
                // items.
                co_await WaitSeconds(0.2f);
                money->BoostReward(boost, false);
                co_await WaitSeconds(0.2f);
            } else {
                co_await WaitSeconds(DurationBetweenBoosts);
            }
        }
        if (lightningParticleLoop)
            lightningParticleLoop->Stop();
    } else {
        co_await WaitSeconds(0.7f);
    }
    co_await SwapSequence(swap.slot, &swap.reward);
}

Routine CMenuLuckyWheel::SwapSequence(int slot, const CConfigLuckyWheelReward* swapReward) {
    CMenuLuckyWheelRewardBase* old = ItemAt(slot);
    float rotation = slot * SegmentAngle;
    if (old) {
        rotation = old->Rotation;
        old->SetRewardState(false, false);
        // Shared between the tween's callback and the wait, so the flag stays valid for a callback
        // that comes after this routine was stopped.
        const auto shrunk = std::make_shared<bool>(false);
        old->ScaleAnimation(0, {this, [shrunk] { *shrunk = true; }});
        co_await Until([shrunk] { return *shrunk; });
        ReturnItem(*old);
    }
    activeItems[slot] = nullptr;
    if (CMenuLuckyWheelRewardBase* item = TakeItem(swapReward->Type)) {
        item->InitData(*swapReward);
        item->InitRotation(rotation);
        item->Scale(0);
        activeItems[slot] = item;
        const auto grown = std::make_shared<bool>(false);
        item->ScaleAnimation(1, {this, [grown] { *grown = true; }});
        co_await Until([grown] { return *grown; });
    }
    if (CMenuLuckyWheelRewardBase* shown = ItemAt(dial.RewardIndex()))
        shown->SetRewardState(true, false);
    // Lifting the lock comes last, so that the next click finds the dial idling and the button
    // already showing its new face.
    dial.Idle();
    ChangeState(ELuckyWheelState::Waiting);
    SetProcessingState(false);
}

void CMenuLuckyWheel::PlaySound(int sound) const {
    if (!CBaseGame::IsNull())
        CBaseGame::Instance()->AudioController().PlayClip(static_cast<EAudioSound>(sound));
}

}  // namespace Brinmoor
