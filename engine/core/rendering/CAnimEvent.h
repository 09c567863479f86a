/// Hands an animation's numbered events on to whoever the scene wired to it.
#pragma once

#include "engine/base/CEvent.h"
#include "platform/scene/Component.h"

namespace OrvelEngine {

class CAnimEvent : public Component {
public:
    /// Called by the animation.
    void anim_OnEvent(int id) {
        CurretnEventId = id;
        actionEvent.Invoke(this);
    }

    int CurretnEventId = 0;
    CEvent<CAnimEvent*> actionEvent;

private:
    COMPONENT(CAnimEvent, Component)
};

}  // namespace OrvelEngine
