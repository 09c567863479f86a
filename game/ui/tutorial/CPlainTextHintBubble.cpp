/*
 * Fills a bubble with text, places it through its base class and tells the caller when it is
 * hidden.
 */
#include "game/ui/tutorial/CPlainTextHintBubble.h"

#include "game/core/base/CObjectList.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Text.h"

namespace Brinmoor {

DEFINE_COMPONENT(CPlainTextHintBubble)

SCENE_OBJECT(Base, CPlainTextHintBubble);

void CPlainTextHintBubble::ShowHintBubble(Platform::Vec3 worldPosition, std::string_view text, bool showPinOnTop,
                                          float offset, Platform::Action hidden) {
    onHide = std::move(hidden);
    SetContent(text);
    ShowAt(worldPosition, offset, showPinOnTop);
}

void CPlainTextHintBubble::SetContent(std::string_view text) {
    content->SetText(std::string(text));
}

void CPlainTextHintBubble::Hide() {
    CHintBubbleBase::Hide();
    // The member is emptied before the call, so a callback that hides the bubble again is not run
    // twice, and one that shows it again keeps its new callback.
    if (Platform::Action hidden = std::exchange(onHide, nullptr))
        hidden();
}

}  // namespace Brinmoor
