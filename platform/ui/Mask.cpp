/*
 * Defines the component types for both ways of clipping the UI.
 */
#include "platform/ui/Mask.h"

#include "platform/scene/ComponentType.h"

namespace Platform {

DEFINE_COMPONENT(Mask)
DEFINE_COMPONENT(RectMask)

}  // namespace Platform
