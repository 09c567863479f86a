/*
 * Gives the engine's two settings singletons their asset definitions.
 */
#include "engine/core/CConfigOrvel.h"
#include "engine/core/CConfigVersion.h"
#include "platform/scene/AssetType.h"

namespace OrvelEngine {

DEFINE_ASSET(CConfigOrvel)
DEFINE_ASSET(CConfigVersion)

}  // namespace OrvelEngine
