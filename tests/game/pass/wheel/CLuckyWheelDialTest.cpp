/// A spin of the lucky wheel with the shipped speed curves, frame by frame at the frame lengths that phones and
/// software drawing give: however long the frames, the pointer stops inside the slot that the day's wheel
/// prescribes, and the spin ends in a bounded time.
#include "game/pass/wheel/CLuckyWheelDial.h"

#include "game/pass/wheel/CMenuLuckyWheel.h"
#include "platform/scene/Prefab.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticLuckyWheel.h"
#include "tests/support/content/ContentTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Brinmoor {
namespace {

using Platform::Curve;

class LuckyWheelDial : public ::Testing::ContentTest {
protected:
    const CMenuLuckyWheel& Menu() {
        return Load<Platform::Prefab>("LuckyWheelMenu")->Root().Require<CMenuLuckyWheel>();
    }

    struct SRun {
        int slot = -1;
        float segment = 0;
        int frames = 0;
        int whooshes = 0;
    };

    /// Idles a while, then spins to `target` with `offset`, `seconds` a frame.
    static SRun Spin(CLuckyWheelDial& dial, int target, float offset, float seconds, const Curve& start,
                     const Curve& end) {
        for (int i = 0; i < 37; ++i)
            (void)dial.Advance(seconds, start, end);
        dial.StartSpin(target, offset);
        SRun run;
        while (dial.Phase() != CLuckyWheelDial::EPhase::Arrived && run.frames < 100000) {
            run.whooshes += dial.Advance(seconds, start, end).whoosh ? 1 : 0;
            ++run.frames;
        }
        run.slot = dial.RewardIndex();
        run.segment = dial.SegmentRotation();
        return run;
    }
};

TEST_F(LuckyWheelDial, EverySpinOfADayStopsInsideItsSlotAtShortAndLongFrames) {
    const Curve& start = Menu().StartCurve();
    const Curve& end = Menu().EndCurve();
    const auto& config = ServerData::CConfigStatic::LuckyWheel();
    for (const float frame : {1 / 60.f, 0.040f, 0.100f}) {
        for (const int seed : {3, 17, 250}) {
            const ServerData::CConfigLuckyWheelPreset wheel = config.GenerateWheel({seed, 8, 0});
            CLuckyWheelDial dial;
            dial.Reset();
            for (int spin = 0; spin < 8; ++spin) {
                SCOPED_TRACE(fmt::format("frame {} s, seed {}, spin {}", frame, seed, spin));
                const int target = wheel.GetSwapItem(spin).slot;
                // Both ends of the offset's range, either side of the slot's middle.
                const float offset = (spin % 2 ? -1.f : 1.f) * (spin % 4 < 2 ? 6.75f : 20.2f);
                const SRun run = Spin(dial, target, offset, frame, start, end);
                EXPECT_EQ(run.slot, target);
                // Where the offset puts it, give or take the share of the way that is not travelled.
                EXPECT_NEAR(run.segment, 22.5f + offset, 0.3f);
                EXPECT_EQ(run.whooshes, 1);
                // About six seconds at any frame length.
                EXPECT_LT(static_cast<float>(run.frames) * frame, 9.f);
                dial.Idle();
            }
        }
    }
}

TEST_F(LuckyWheelDial, TheSlowDownStaysAboveAStandstillToTheSpinsEnd) {
    const Curve& end = Menu().EndCurve();
    for (float t = 0; t <= CLuckyWheelDial::ArrivedShare; t += 0.0001f)
        ASSERT_GT(end.Evaluate(t), 0) << "at " << t;
    EXPECT_NEAR(Menu().StartCurve().Evaluate(1), 1, 0.01f);
}

TEST_F(LuckyWheelDial, ALongFramePassesEverySlotOnItsWay) {
    CLuckyWheelDial dial;
    dial.Reset();
    // From 22 degrees into slot 0, 100 degrees on and back.
    EXPECT_EQ(dial.Turn(100), 2);
    EXPECT_EQ(dial.RewardIndex(), 2);
    EXPECT_NEAR(dial.SegmentRotation(), 32, 1e-4);
    EXPECT_EQ(dial.Turn(-160), -3);
    EXPECT_EQ(dial.RewardIndex(), 7);
    EXPECT_NEAR(dial.SegmentRotation(), 7, 1e-4);
    EXPECT_NEAR(dial.EulerRotation(), 300, 1e-4);
}

TEST_F(LuckyWheelDial, ASpinToTheSlotUnderThePointerStillMakesAFullTurn) {
    CLuckyWheelDial dial;
    dial.Reset();
    EXPECT_NEAR(dial.RequiredRotation(0, 0), 360 + 22.5f - CLuckyWheelDial::StartSegmentRotation, 1e-4);
    EXPECT_NEAR(dial.RequiredRotation(3, -10), 3 * 45 + 360 - 22 + 22.5f - 10, 1e-4);
    (void)dial.Turn(90);
    EXPECT_NEAR(dial.RequiredRotation(1, 0), 7 * 45 + 360 - 22 + 22.5f, 1e-4);
}

}  // namespace
}  // namespace Brinmoor
