/// What the road edit tells the build-road menu (city menu 2), which the menu's feature answers from its own folder.
/// Each answers whether a menu took it; until the menu comes, nothing does.
#pragma once

#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuOpeners.h"
#include "platform/base/Enum.h"

namespace Brinmoor {

/// Where the road tutorial stands: off, the required road not laid yet, or laid and ready to accept.
ENUM(EBuilRoadTutorialState, None = 0, Building = 1, Done = 2);

/// The road tutorial's restrictions on the menu's buttons.
struct SBuildRoadMenuSetTutorial : SMenuOperation<CMenuManagerCity, bool(EBuilRoadTutorialState)> {};

}  // namespace Brinmoor
