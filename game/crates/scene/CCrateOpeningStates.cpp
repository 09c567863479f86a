/*
 * Runs a crate wheel's states, in which Start clears a state's flags and Update compares stateTime
 * or the wheel's rotation with thresholds and then asks the wheel for the next state. A spin goes
 * from WaitingForServer to Spinning, and from there to Transition and Showcase, or on a vehicle
 * shard crate to Shard or ShardFinal first. The states share no data directly: they read the
 * reward from the manager, and the rotation, crate data and last state from the wheel. Several
 * choices depend on LastState, so a new path between states must be checked against Transition and
 * Reset.
 */
#include "game/crates/scene/CCrateOpeningStates.h"

#include "engine/core/audio/IAudioSourceHandler.h"
#include "game/crates/scene/CCrateOpeningManager.h"
#include "game/crates/scene/CCrateOpeningWheelBase.h"
#include "game/crates/scene/ICrateOpeningItemHolder.h"
#include "game/crates/scene/ICrateOpeningScreens.h"
#include "game/crates/scene/ICrateOpeningWheelParts.h"
#include "serverdata/config/ids/Rewards.h"

#include <algorithm>

namespace Brinmoor {

using namespace ServerData;

namespace {

// The reward id is cast without a check, so the result makes sense only on a Vehicle wheel.
// Callers test the wheel's type first or belong to states that Spinning enters just for that type.
EVehicleId RewardVehicle(const CCrateOpeningManager& manager) {
    return EVehicleId(manager.GetRewardId());
}

}  // namespace

CCrateOpeningState::CCrateOpeningState(CCrateOpeningWheelBase& pWheel) : manager(pWheel.Manager()), wheel(pWheel) {}

void CCrateOpeningStatePlayerMovement::Start() {
    CCrateOpeningState::Start();
    ICrateOpeningMenus* const menus = manager.Menus();
    if (!menus)
        return;
    switch (wheel.Type()) {
    case ECrateOpeningType::Vehicle: menus->OpenWheelVehicle(wheel.CrateOpeningData()); break;
    case ECrateOpeningType::Screw: menus->OpenWheelScrew(wheel.CrateOpeningData()); break;
    case ECrateOpeningType::SpecialItem: menus->OpenWheelSpecialItem(wheel.CrateOpeningData()); break;
    default: break;
    }
}

void CCrateOpeningStateWaitingForServer::Start() {
    CCrateOpeningState::Start();
    manager.PlaySound(EAudioSound::ChestBigSpin);
}

void CCrateOpeningStateWaitingForServer::Update(float deltaTime) {
    CCrateOpeningState::Update(deltaTime);
    const float t = std::clamp(stateTime, 0.0f, AnimationCurveDuration);
    // The curve value is multiplied by t as well, so the speed starts at zero: with a curve value
    // of 1 at t = 0.5, it is half of CurveSpeed. Once t is clamped at AnimationCurveDuration the
    // speed stays constant, which keeps the wheel turning while the reward is awaited.
    wheel.UpdateRotation(manager.CurveStartAnimation().Evaluate(t) * t * manager.CurveSpeed());
    // Both conditions must hold: an early reward still waits for the run-up to finish.
    if (stateTime > AnimationCurveDuration && manager.IsRewardReady())
        wheel.ChangeState(ECrateOpeningState::Spinning);
}

void CCrateOpeningStateSpinning::Start() {
    CCrateOpeningState::Start();
    crateExplosion = false;
    speedUpAvailable = true;
}

void CCrateOpeningStateSpinning::Update(float deltaTime) {
    CCrateOpeningState::Update(deltaTime);
    const float required = wheel.RequiredRotation();
    // The fraction is taken before this frame's step, so the thresholds below react to the
    // rotation that the previous frame reached. A required rotation of zero counts as a finished
    // spin and avoids the division.
    const float p = required > 0 ? wheel.CurrentRotation() / required : 1.0f;

    // The last step is cut at the stop, so that no frame, however long or fast, carries the reward past its place.
    float speed = std::max(manager.CurveEndAnimation().Evaluate(p), MinimumSpeedFactor) * manager.CurveSpeed();
    const float remaining = required - wheel.CurrentRotation();
    // With 3 left, a speed of 50 and a deltaTime of 0.1, the step of 5 is too long, so the speed
    // becomes 30 and the step exactly 3. Testing deltaTime first keeps a zero-length frame from
    // dividing by zero.
    if (deltaTime > 0 && speed * deltaTime > remaining)
        speed = std::max(remaining, 0.0f) / deltaTime;
    if (speed > 0)
        wheel.UpdateRotation(speed);

    // The stored handle is also the guard against playing twice: if PlaySound returns null, the
    // next frame tries again.
    if (!chestTension && wheel.RequiredRotation() - wheel.CurrentRotation() < TensionRotation)
        chestTension = manager.PlaySound(EAudioSound::ChestTension);
    if (p > ExplosionThreshold && !crateExplosion) {
        crateExplosion = true;
        if (ICrateOpeningAnimatorManager* const animator = wheel.AnimatorManager())
            animator->ExplodeCrate();
        const bool advancedScrews =
            wheel.CrateOpeningData() && wheel.CrateOpeningData()->RewardId == ERewardId::AdvancedScrewBox;
        chestCracking = manager.PlaySound(advancedScrews ? EAudioSound::ChestIronCreak : EAudioSound::ChestCracking);
    }
    if (p > SpeedUpThreshold && speedUpAvailable) {
        if (ICrateOpeningMenus* const menus = manager.Menus())
            menus->SetSpeedUpState(false);
        speedUpAvailable = false;
    }
    if (p > EndThreshold)
        Leave();
}

void CCrateOpeningStateSpinning::Leave() {
    manager.PlaySound(EAudioSound::ChestExplosion);
    ECrateOpeningState next = ECrateOpeningState::Transition;
    if (wheel.Type() == ECrateOpeningType::Vehicle && manager.IsShardCrate()) {
        // An owned vehicle holds no shards: it is presented (and compensated), not cracked.
        const EVehicleId vehicle = RewardVehicle(manager);
        // Owned vehicles get -1, which falls outside both ranges and keeps Transition. Counts 0 to
        // 2 lead to Shard, 3 to ShardFinal, and a count of 4 would also stay with Transition.
        const int shards = manager.OwnsVehicle(vehicle) ? -1 : manager.VehicleShards(vehicle);
        if (shards >= 0 && shards <= 2)
            next = ECrateOpeningState::Shard;
        else if (shards == 3)
            next = ECrateOpeningState::ShardFinal;
    }
    wheel.ChangeState(next);
}

void CCrateOpeningStateSpinning::Release() {
    // Each handle is cleared as it is faded, so a second Release does nothing and the next spin
    // can start its tension sound again.
    for (OrvelEngine::IAudioSourceHandler** sound : {&chestCracking, &chestTension})
        if (*sound)
            std::exchange(*sound, nullptr)->FadeOut(SoundFadeDuration);
}

void CCrateOpeningStateTransition::Start() {
    CCrateOpeningState::Start();
    isProcessing = false;
    wheel.UpdateItemHolders([](ICrateOpeningItemHolder& holder) { holder.Animate(); });
    const ECrateOpeningState last = wheel.LastState();
    // After Spinning or ShardFinal the showcase waits for Update, once TransitionDuration has
    // passed. From any other state it is tried at once, and if refused, Update tries again later.
    if (wheel.Type() == ECrateOpeningType::Vehicle && last != ECrateOpeningState::Spinning &&
        last != ECrateOpeningState::ShardFinal)
        TryVehicleShowcase();
}

void CCrateOpeningStateTransition::Update(float deltaTime) {
    CCrateOpeningState::Update(deltaTime);
    if (stateTime <= TransitionDuration || isProcessing)
        return;
    if (wheel.Type() != ECrateOpeningType::Vehicle || !TryVehicleShowcase())
        wheel.ChangeState(ECrateOpeningState::Showcase);
}

// Returns false when the showcase does not apply, and the caller then goes to Showcase itself. On
// true, isProcessing holds Update back and the callback alone makes that change.
bool CCrateOpeningStateTransition::TryVehicleShowcase() {
    const std::shared_ptr<CGameModeDataCrateOpening>& data = wheel.CrateOpeningData();
    ICrateOpeningVehicleShowcase* const showcase = manager.VehicleShowcase();
    const EVehicleId vehicle = RewardVehicle(manager);
    if (!showcase || !data || data->VehicleProduct != EProductId::None || data->ShowcaseOnly ||
        manager.OwnsVehicle(vehicle))
        return false;
    isProcessing = true;
    showcase->InitData(vehicle, {&wheel, [this] {
                                     if (ICrateOpeningMovement* const movement = wheel.Movement())
                                         movement->AddShowcaseRotation();
                                     wheel.ChangeState(ECrateOpeningState::Showcase);
                                 }});
    return true;
}

void CCrateOpeningStateShowcase::Start() {
    CCrateOpeningState::Start();
    const std::shared_ptr<CGameModeDataCrateOpening>& data = wheel.CrateOpeningData();
    if (wheel.Type() != ECrateOpeningType::Vehicle) {
        wheel.OpenRewardShowcase(manager.GetRewardId());
        return;
    }
    ICrateOpeningMenus* const menus = manager.Menus();
    if (!menus || !data)
        return;
    const EVehicleId vehicle = RewardVehicle(manager);
    // A queued reward's compensation takes precedence over the crate data's own.
    const std::vector<SCurrency>& compensation =
        manager.QueuedReward ? manager.QueuedReward->CurrencyCompensation : data->CurrencyCompensation;
    // An owned vehicle turns into its compensation on the podium, which then opens the compensation's showcase.
    if (manager.OwnsVehicle(vehicle) && !compensation.empty() && !data->ShowcaseOnly)
        return;
    menus->OpenShowcaseVehicle(data, vehicle, data->Region);
}

// Missing data counts as over. Otherwise ShouldEnd ends the visit only when neither the manager
// nor the data has a reward queued.
bool CCrateOpeningStateReset::IsVisitOver() const {
    const std::shared_ptr<CGameModeDataCrateOpening>& data = wheel.CrateOpeningData();
    return !data || (data->ShouldEnd && !manager.QueuedReward && !data->PlayerDataQueuedDynamicReward);
}

void CCrateOpeningStateReset::Start() {
    CCrateOpeningState::Start();
    // Holders are left alone after Shard, because Spinning enters it directly and neither state
    // animates them.
    if (!IsVisitOver() && wheel.LastState() != ECrateOpeningState::Shard)
        wheel.UpdateItemHolders([](ICrateOpeningItemHolder& holder) { holder.ResetAnimation(); });
}

void CCrateOpeningStateReset::Update(float deltaTime) {
    CCrateOpeningState::Update(deltaTime);
    if (stateTime > StateDuration || wheel.LastState() == ECrateOpeningState::Shard)
        Leave();
}

void CCrateOpeningStateReset::Leave() {
    if (!IsVisitOver()) {
        wheel.ChangeState(ECrateOpeningState::PlayerMovement);
    } else if (wheel.LastState() != ECrateOpeningState::Shard) {
        wheel.ChangeState(ECrateOpeningState::None);
        manager.OnCancelButtonClick();
    } else {
        // After a shard the wheel stays as a look-only view, which its back button leaves.
        if (wheel.CrateOpeningData())
            wheel.CrateOpeningData()->SetShowcaseOnly(true);
        wheel.ChangeState(ECrateOpeningState::PlayerMovement);
    }
}

void CCrateOpeningStateSwitch::Start() {
    CCrateOpeningState::Start();
    isSwitched = false;
    isHolderReset = false;
    if (ICrateOpeningMenus* const menus = manager.Menus())
        menus->SetVehicleWheelProcessing(true);
    wheel.UpdateItemHolders([](ICrateOpeningItemHolder& holder) { holder.Animate(); });
}

void CCrateOpeningStateSwitch::Update(float deltaTime) {
    CCrateOpeningState::Update(deltaTime);
    // The three time checks are independent, so one long frame can pass several of them and still
    // run their steps in this order.
    if (stateTime > HolderResetTime && !isHolderReset) {
        isHolderReset = true;
        wheel.UpdateItemHolders([](ICrateOpeningItemHolder& holder) { holder.ResetAnimation(); });
    }
    if (stateTime > SwitchTime && !isSwitched) {
        isSwitched = true;
        manager.OnGameModeEnabled(wheel.CrateOpeningData());
        if (ICrateOpeningPodium* const podium = wheel.Podium())
            if (const CCrateOpeningItemBase* const middle = wheel.MiddleItem())
                podium->SetPodiumVehicle(EVehicleId(middle->Id), nullptr);
    }
    if (stateTime > SwitchDuration) {
        wheel.ChangeState(ECrateOpeningState::PlayerMovement);
        if (ICrateOpeningMenus* const menus = manager.Menus())
            menus->SetVehicleWheelProcessing(false);
    }
}

void CCrateOpeningStateShard::Start() {
    CCrateOpeningState::Start();
    isProcessingGlass = false;
    isProcessingClaim = false;
}

void CCrateOpeningStateShard::Update(float deltaTime) {
    CCrateOpeningState::Update(deltaTime);
    if (stateTime > GlassTime && !isProcessingGlass) {
        isProcessingGlass = true;
        if (ICrateOpeningMenus* const menus = manager.Menus())
            menus->PlayVehicleWheelGlass(manager.GetVehicleGlassState(RewardVehicle(manager)), 0);
    }
    if (stateTime > TransitionDuration && !isProcessingClaim) {
        // Set before the claim, so that a failure reported during the call itself is not
        // overwritten. While it stays set, no second claim is sent.
        isProcessingClaim = true;
        // A claim that fails is tried again on the next frame.
        manager.OnClaimButtonClick(nullptr, {&wheel, [this] { isProcessingClaim = false; }});
    }
}

void CCrateOpeningStateShardFinal::Start() {
    CCrateOpeningState::Start();
    isProcessingGlass = false;
}

void CCrateOpeningStateShardFinal::Update(float deltaTime) {
    CCrateOpeningState::Update(deltaTime);
    if (stateTime > GlassTime && !isProcessingGlass) {
        isProcessingGlass = true;
        if (ICrateOpeningMenus* const menus = manager.Menus())
            menus->PlayVehicleWheelGlass(manager.GetVehicleGlassState(RewardVehicle(manager)), 0);
    }
    // Transition finds ShardFinal as the last state and therefore waits out its own duration
    // before the vehicle showcase.
    if (stateTime > TransitionDuration)
        wheel.ChangeState(ECrateOpeningState::Transition);
}

}  // namespace Brinmoor
