/// The main tooltip on nodes of its own, for a test that reads what a refusal said: without translations it shows
/// the key itself.
#pragma once

#include "game/core/overlays/CUiSimpleTooltip.h"

#include <string>

namespace Brinmoor::Testing {

class CRecordingTooltip final : public CUiSimpleTooltip {
public:
    /// Made on the current stage, and made the main tooltip.
    static CRecordingTooltip& Install();

    /// The text shown since the last call, or an empty one; the tooltip is then cleared.
    std::string Take();

private:
    COMPONENT(CRecordingTooltip, CUiSimpleTooltip)
};

}  // namespace Brinmoor::Testing
