/*
 * Turns a pointer click into `Clicked`, testing interactability when the click arrives, not at the
 * press.
 */
#include "platform/ui/Button.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Graphic.h"

namespace Platform {

DEFINE_COMPONENT(Button)

void Button::OnPointerClick(PointerEvent&) {
    if (IsInteractable())
        Clicked.Raise();
}

}  // namespace Platform
