/// The workshop tag's progress fill: a merge just started shows a sliver, one about to end leaves a sliver of the
/// gap, and a finished one is full.
#include "game/ui/nametags/CUiNameTagWorkshop.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

TEST(WorkshopTagFill, KeepsASliverAtEitherEndAndIsFullOnceTheMergeEnds) {
    struct Case {
        int64_t now;
        float fill;
    };
    // A merge from 1000 to 2000.
    for (const Case& c : {Case{1000, 0.025f}, Case{1010, 0.025f}, Case{1500, 0.5f}, Case{1990, 0.975f},
                          Case{2000, 1.0f}, Case{2500, 1.0f}})
        EXPECT_FLOAT_EQ(CUiNameTagWorkshop::Fill(1000, 2000, c.now), c.fill) << c.now;
    EXPECT_FLOAT_EQ(CUiNameTagWorkshop::Fill(1000, 1000, 900), 1.0f) << "a merge of no length is done";
}

}  // namespace
}  // namespace Brinmoor
