/*
 * Lets the base scroll view handle the touch first, then tells the listeners, who find it already
 * prepared.
 */
#include "game/ui/overlays/CScrollRectWithNotify.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"

namespace Brinmoor {

DEFINE_COMPONENT(CScrollRectWithNotify)

void CScrollRectWithNotify::OnInitializeDrag(Platform::PointerEvent& event) {
    ScrollView::OnInitializeDrag(event);
    OnInitializeDragEvent.Invoke();
}

}  // namespace Brinmoor
