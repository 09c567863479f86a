/// When a texture or a geometry was last sent to the GPU to be drawn: by the stage's real time and by the count of
/// drawn frames, for a window draws every frame and a run without one seldom does.
#pragma once

#include <cstdint>
#include <limits>

namespace Platform {

struct GpuUse {
    float seconds = -std::numeric_limits<float>::infinity();
    int64_t frame = -1;

    /// Whether this use came before `since` by both measures.
    bool Before(const GpuUse& since) const { return seconds < since.seconds && frame < since.frame; }
};

}  // namespace Platform
