/// What covers the world at times only, beside the fixed panels that an arrow keeps off: the HUD's tray, whose icons
/// show while offers run. An arrow asks for the rectangles that show now each time it places itself.
#pragma once

#include <vector>

namespace Platform {
class RectTransform;
}

namespace Brinmoor {

class ISmartArrowCovers {
public:
    virtual ~ISmartArrowCovers() = default;
    /// Appends the rectangles that show now to `rects`, the arrow's own list, which it empties between calls.
    virtual void AddShownCovers(std::vector<const Platform::RectTransform*>& rects) const = 0;
};

}  // namespace Brinmoor
