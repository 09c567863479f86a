/// Keeps the one UI event system of the whole run, and scales its drag threshold to the screen: 40 pixels on a screen
/// 2100 wide, so that a press on a button does not turn into a drag on a finger's tremble.
#pragma once

#include "platform/scene/Component.h"

namespace Platform {
class EventSystem;
}

namespace Brinmoor {

class CEventSystem : public Platform::Component {
public:
    static Platform::EventSystem& Current();
    /// The threshold for a screen of that width, in whole pixels.
    static float DragThresholdFor(int screenWidth);
    void SetEventSystemDragThreshold();

private:
    void OnCreate() override;
    void OnStart() override { SetEventSystemDragThreshold(); }

    COMPONENT(CEventSystem, Component)
};

}  // namespace Brinmoor
