/*
 * Registers the settings asset and the tag component with the platform.
 */
#include "game/core/overlays/CScreenshotMode.h"

#include "platform/scene/AssetType.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_ASSET(CConfigScreenshotMode)
DEFINE_COMPONENT(CScreenshotModeTag)

}  // namespace Brinmoor
