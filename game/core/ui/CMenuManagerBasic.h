/// The manager of the start-up dialogs (`EBasicMenuId`), which exist before any mode: the message box of every error
/// and connection dialog, the new-version menu and the explanation before the tracking prompt. It lives with the root
/// object for the whole run and makes its menus with the engine's plain instantiator.
#pragma once

#include "engine/ui/CMenuManagerBase.h"
#include "game/core/ui/CMenuIds.h"

namespace Brinmoor {

class CMenuManagerBasic final : public OrvelEngine::CMenuManagerBase {
    COMPONENT(CMenuManagerBasic, OrvelEngine::CMenuManagerBase)
};

}  // namespace Brinmoor
