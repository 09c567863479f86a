/*
 * Supplies the component definition that the screenshot mode's tag needs.
 */
#include "game/ui/base/CScreenshotMode.h"

#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CScreenshotModeTag)

}  // namespace Brinmoor
