#include "game/core/camera/CEventSystem.h"

#include "platform/input/Screen.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/EventSystem.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CEventSystem)

EventSystem& CEventSystem::Current() {
    // The stage keeps one for as long as it runs.
    return EventSystem::Current();
}

float CEventSystem::DragThresholdFor(int screenWidth) {
    return static_cast<float>(Truncate(static_cast<double>(screenWidth) * 40 / 2100));
}

void CEventSystem::OnCreate() {
    // Inside the root object it lives as long as that does already.
    if (!Owner().Parent())
        Owner().KeepAcrossLoads();
}

void CEventSystem::SetEventSystemDragThreshold() {
    Current().dragThreshold = DragThresholdFor(Screen::Current().Width());
}

}  // namespace Brinmoor
