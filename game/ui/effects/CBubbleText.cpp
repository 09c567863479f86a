#include "game/ui/effects/CBubbleText.h"

#include "game/ui/effects/CTextWave.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Brinmoor {

void SetBubbleText(CTextWave& text, Platform::RectTransform& background, std::string value, float margin) {
    text.SetText(std::move(value));
    background.SetSize(0, text.TargetText()->PreferredSize().x + margin);
}

}  // namespace Brinmoor
