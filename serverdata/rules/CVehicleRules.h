/// What client and server both compute about vehicles and the workshop, so that a prediction and the server's answer
/// agree to the last second.
#pragma once

#include <cstdint>

namespace ServerData {

struct CVehicleRules {
    /// The seconds of a merge of items of tier `stars` in a workshop of that level, truncated toward zero. Throws for
    /// a level that the workshop does not have.
    static int64_t MergingDuration(int stars, int workshopLevel);
};

}  // namespace ServerData
