/*
 * Defines the component that runs queued actions on its update.
 */
#include "engine/core/CRunOnMainThread.h"

#include "platform/scene/ComponentType.h"

namespace OrvelEngine {

DEFINE_COMPONENT(CRunOnMainThread)

}  // namespace OrvelEngine
