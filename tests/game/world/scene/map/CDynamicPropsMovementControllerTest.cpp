#include "game/world/scene/map/CDynamicPropsMovementController.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

TEST(CDynamicPropsMovementController, AClipGoesOnByTheTimeSinceTheWorldWasFirstShown) {
    struct SCase {
        int64_t elapsed;
        float length;
        int64_t seconds;
    };
    // Beyond one length the time is reduced to the clip; a whole number of lengths, a short clip or a time within
    // the first length stays as it is.
    for (const auto& [elapsed, length, seconds] : {SCase{25, 10, 5}, SCase{20, 10, 20}, SCase{7, 10, 7},
                                                   SCase{25, 10.9f, 5}, SCase{25, 0.5f, 25}, SCase{0, 10, 0}})
        EXPECT_EQ(CDynamicPropsMovementController::PlaybackSeconds(elapsed, length), seconds)
            << elapsed << " s of a " << length << " s clip";
}

}  // namespace
}  // namespace Brinmoor
