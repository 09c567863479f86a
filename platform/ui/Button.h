/// What a player taps to act. `Clicked` follows a press and a release over it without a drag between, while it is
/// interactable.
#pragma once

#include "platform/base/Signal.h"
#include "platform/ui/Selectable.h"

namespace Platform {

class Button : public Selectable, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEvent& event) override;

    Signal<> Clicked;

private:
    COMPONENT(Button, Selectable)
};

}  // namespace Platform
