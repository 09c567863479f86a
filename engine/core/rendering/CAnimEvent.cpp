#include "engine/core/rendering/CAnimEvent.h"

#include "platform/scene/ComponentType.h"

namespace OrvelEngine {

DEFINE_COMPONENT(CAnimEvent)

}  // namespace OrvelEngine
