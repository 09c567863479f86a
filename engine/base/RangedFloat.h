/// A range of numbers for content to set, from which an effect draws its variety.
#pragma once

#include "engine/Namespace.h"
#include "platform/base/Fields.h"
#include "platform/base/VisualRandom.h"

namespace OrvelEngine {

struct RangedFloat {
    /// Another one each time.
    float Value() const { return VisualRandom::Range(minValue, maxValue); }
    bool Contains(float value) const { return minValue <= value && value <= maxValue; }

    float minValue = 0;
    float maxValue = 0;
    FIELDS(minValue, maxValue)
};

}  // namespace OrvelEngine
