/// A plain menu manager for a test that opens one menu of the game from an inline template, with none of the game's
/// managers behind it.
#pragma once

#include "engine/ui/CMenuManagerBase.h"

namespace Brinmoor::Testing {

class CTestMenus final : public OrvelEngine::CMenuManagerBase {
    COMPONENT(CTestMenus, OrvelEngine::CMenuManagerBase)
};

}  // namespace Brinmoor::Testing
