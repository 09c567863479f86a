/// Where the lucky wheel stands under its pointer, and how a spin travels to the slot that the day's wheel prescribes.
/// It holds no scene object, so a spin can be run frame by frame without a window, at any frame length.
#pragma once

#include "platform/base/Curve.h"

namespace Brinmoor {

class CLuckyWheelDial {
public:
    static constexpr int WheelSize = 8;
    static constexpr float SegmentAngle = 45;
    /// Extra full turns of a spin.
    static constexpr int WheelRounds = 1;
    /// Idling, in degrees a second, and how fast it is reached.
    static constexpr float PassiveSpeed = 20;
    static constexpr float PassiveAcceleration = 10;
    /// Degrees a second at the speed curves' value 1.
    static constexpr float WheelSpeed = 1600;
    static constexpr float StartDuration = 1;
    /// The spin ends once this share of its way is travelled.
    static constexpr float ArrivedShare = 0.9999f;
    /// The least a spin's travel turns, in degrees a second, so that a speed curve that reaches 0 too early still ends.
    static constexpr float SlowestSpin = 2;
    /// Where the pointer stands in the first slot when the menu opens.
    static constexpr float StartSegmentRotation = 22;

    enum class EPhase { Idle, Starting, Spinning, Arrived };

    /// What one frame did: how many slots passed under the pointer (less than 0 backwards), whether the spin-up has
    /// passed the point of its whoosh, and whether the spin has just reached its slot.
    struct SFrame {
        int slotsPassed = 0;
        bool whoosh = false;
        bool enteredSpinning = false;
        bool arrived = false;
    };

    /// Back to the first slot, idling from a standstill.
    void Reset();
    /// The spin-up begins; once it is over, the spin travels to the middle of `targetSlot`, moved by `offset` degrees.
    void StartSpin(int targetSlot, float offset);
    /// Idles again from a standstill, where the wheel stands.
    void Idle();
    SFrame Advance(float seconds, const Platform::Curve& startCurve, const Platform::Curve& endCurve);

    /// Turns by `degrees`, passing as many slots as the way covers: a long frame passes several.
    int Turn(float degrees);
    /// The way from here to `targetSlot`, with at least one full turn.
    float RequiredRotation(int targetSlot, float offset) const;

    EPhase Phase() const { return phase; }
    int RewardIndex() const { return rewardIndex; }
    /// The wheel's angle, from 0 to 360.
    float EulerRotation() const { return eulerRotation; }
    /// Where the pointer stands in its slot, from 0 to 45.
    float SegmentRotation() const { return segmentRotation; }
    float CurrentRotation() const { return currentRotation; }

private:
    EPhase phase = EPhase::Idle;
    float phaseTime = 0;
    bool whooshed = false;
    int targetSlot = 0;
    float targetOffset = 0;
    float currentRotation = 0;
    float eulerRotation = 0;
    float segmentRotation = StartSegmentRotation;
    float requiredRotation = 0;
    float currentPassiveSpeed = 0;
    int rewardIndex = 0;
};

}  // namespace Brinmoor
