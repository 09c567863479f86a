/*
 * Defines the component CMenuManagerBasic, which adds no behaviour to its engine base.
 */
#include "game/core/ui/CMenuManagerBasic.h"

#include "platform/scene/ComponentType.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CMenuManagerBasic)

}  // namespace Brinmoor
