/*
 * Keeps the wheel's angle, the slot under the pointer and the place within that slot in step, and
 * moves them through idling, spin-up, travel and arrival. Advance adds one frame's time, and its
 * movements go through Turn, which updates the angles and the slot index together. StartSpin just
 * stores the goal; the way to it is worked out when the spin-up ends. After arrival the dial
 * stands still until Idle, Reset or StartSpin is called.
 */
#include "game/pass/wheel/CLuckyWheelDial.h"

#include <algorithm>
#include <cmath>

namespace Brinmoor {

void CLuckyWheelDial::Reset() {
    currentRotation = 0;
    eulerRotation = 0;
    rewardIndex = 0;
    segmentRotation = StartSegmentRotation;
    Idle();
}

void CLuckyWheelDial::Idle() {
    phase = EPhase::Idle;
    phaseTime = 0;
    currentPassiveSpeed = 0;
}

void CLuckyWheelDial::StartSpin(int slot, float offset) {
    phase = EPhase::Starting;
    phaseTime = 0;
    whooshed = false;
    targetSlot = slot;
    targetOffset = offset;
}

CLuckyWheelDial::SFrame CLuckyWheelDial::Advance(float seconds, const Platform::Curve& startCurve,
                                                 const Platform::Curve& endCurve) {
    SFrame frame;
    phaseTime += seconds;
    switch (phase) {
    case EPhase::Idle:
        currentPassiveSpeed = std::min(currentPassiveSpeed + PassiveAcceleration * seconds, PassiveSpeed);
        frame.slotsPassed = Turn(currentPassiveSpeed * seconds);
        break;
    case EPhase::Starting: {
        const float t = std::clamp(phaseTime / StartDuration, 0.f, 1.f);
        frame.slotsPassed = Turn(startCurve.Evaluate(t) * WheelSpeed * seconds);
        if (!whooshed && t > 0.3f) {
            whooshed = true;
            frame.whoosh = true;
        }
        if (t >= 1) {
            // How far the spin-up turns depends on the frame lengths, so the way is measured only
            // now, from where the wheel really stands, with the travelled count back at 0.
            currentRotation = 0;
            requiredRotation = RequiredRotation(targetSlot, targetOffset);
            phase = EPhase::Spinning;
            phaseTime = 0;
            frame.enteredSpinning = true;
        }
        break;
    }
    case EPhase::Spinning: {
        const float t = currentRotation / requiredRotation;
        if (t > ArrivedShare) {
            phase = EPhase::Arrived;
            phaseTime = 0;
            frame.arrived = true;
            break;
        }
        // A long frame must not carry the wheel past its slot: the travel ends at the way's end at most.
        const float speed = std::max(endCurve.Evaluate(t) * WheelSpeed, SlowestSpin);
        frame.slotsPassed = Turn(std::min(speed * seconds, requiredRotation - currentRotation));
        break;
    }
    case EPhase::Arrived: break;
    }
    return frame;
}

int CLuckyWheelDial::Turn(float degrees) {
    currentRotation += degrees;
    eulerRotation += degrees;
    segmentRotation += degrees;
    int passed = 0;
    while (segmentRotation > SegmentAngle) {
        segmentRotation -= SegmentAngle;
        ++passed;
    }
    while (segmentRotation < 0) {
        segmentRotation += SegmentAngle;
        --passed;
    }
    // C++ keeps the sign of a remainder: one step back from slot 0 gives -1, and adding 8 before
    // the second remainder makes it 7.
    rewardIndex = ((rewardIndex + passed) % WheelSize + WheelSize) % WheelSize;
    eulerRotation = std::fmod(eulerRotation, 360.f);
    if (eulerRotation < 0)
        eulerRotation += 360;
    return passed;
}

float CLuckyWheelDial::RequiredRotation(int slot, float offset) const {
    int steps = slot - rewardIndex;
    if (slot < rewardIndex)
        steps += WheelSize;
    // From slot 1 at 22 degrees to slot 3 with offset 10: 10 + 22.5 + (2 * 45 + 360 - 22) = 460.5.
    // Over that way ten slots pass, and the pointer ends at 32.5 in slot 3.
    float required = offset + SegmentAngle / 2 + (steps * SegmentAngle + 360.f * WheelRounds - segmentRotation);
    if (required <= 0)
        required += (std::abs(std::floor(required / 360)) + 1) * 360;
    return required;
}

}  // namespace Brinmoor
