#include "game/core/scene/installers/CObjectListInstaller.h"

namespace Brinmoor {

using namespace Platform;

void CObjectListInstaller::InstallBindings(Container& container) {
    BindAll(container);
}

void CObjectListInstaller::BindAll(Container& container) {
    CObjectList list(container);
    GetObjectsToBind(list);
    CObjectList interfacesOnly(container);
    GetObjectsToBindInterfacesTo(interfacesOnly);
}

}  // namespace Brinmoor
