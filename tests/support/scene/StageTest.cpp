/*
 * Steps the clock before each frame, so that the frame sees the new time.
 */
#include "tests/support/scene/StageTest.h"

namespace Testing {

void StageTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        clock.Advance(Platform::Duration(16'667));
        stage.RunFrame();
    }
}

// Rounds to whole frames: 0.5 seconds gives 30.
void StageTest::RunSeconds(float seconds) {
    RunFrames(static_cast<int>(std::lround(seconds * 60)));
}

}  // namespace Testing
