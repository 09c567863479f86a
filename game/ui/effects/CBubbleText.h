/// The text of a speech bubble of the HUD, and the bubble's width that follows it.
#pragma once

#include <string>

namespace Platform {
class RectTransform;
}

namespace Brinmoor {

class CTextWave;

/// Writes the bubble's text and makes `background` as wide as the text needs on one line plus `margin`, the room of
/// the bubble's rounded ends, so that a longer translation still sits inside it. A waving text writes its letters at
/// once, so the width is right straight away, whether the bubble is up or not.
void SetBubbleText(CTextWave& text, Platform::RectTransform& background, std::string value, float margin);

}  // namespace Brinmoor
