#include "game/core/scene/installers/CObjectListInstaller.h"

#include "game/core/ui/CGameModeManager.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace Brinmoor {

using namespace Platform;

void CObjectListInstaller::InstallBindings(Container& container) {
    // The game mode manager is the base scene's; without it the scene is shown alone.
    if (gameOnly && !container.Find<CGameModeManager>()) {
        gameOnly->Destroy();
        return;
    }
    BindAll(container);
}

void CObjectListInstaller::BindAll(Container& container) {
    Scene* const scene = Owner().GetScene();
    CObjectList list(container, List(), scene ? &scene->Top() : nullptr);
    GetObjectsToBind(list);
    list.Finish();
    executionOrder = list.Places();
}

}  // namespace Brinmoor
