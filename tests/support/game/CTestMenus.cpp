/*
 * Defines the component for a menu manager that adds nothing to its base.
 */
#include "tests/support/game/CTestMenus.h"

#include "platform/scene/ComponentType.h"

namespace Brinmoor::Testing {

DEFINE_COMPONENT(CTestMenus)

}  // namespace Brinmoor::Testing
