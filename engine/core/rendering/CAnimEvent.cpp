/*
 * Registers the component and makes `anim_OnEvent` callable as an animation clip event.
 */
#include "engine/core/rendering/CAnimEvent.h"

#include "platform/motion/Animatable.h"
#include "platform/scene/ComponentType.h"

namespace OrvelEngine {

DEFINE_COMPONENT(CAnimEvent)
DEFINE_CLIP_EVENT(CAnimEvent, anim_OnEvent)

}  // namespace OrvelEngine
