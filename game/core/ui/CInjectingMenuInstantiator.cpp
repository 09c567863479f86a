#include "game/core/ui/CInjectingMenuInstantiator.h"

#include "platform/scene/ComponentType.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CTemplateInjector)

void CTemplateInjector::InjectChilds(Container& container) const {
    for (const Ref<Component>& component : objectsToInject)
        if (component)
            container.Inject(*component);
}

OrvelEngine::CMenuBase& CInjectingMenuInstantiator::Instantiate(const OrvelEngine::CMenuBase& original, Node* parent) {
    // Every component of the copy is injected before any is created, so that a menu's parts have their
    // collaborators in their first hook as well.
    return Platform::Instantiate(original, parent, &container);
}

}  // namespace Brinmoor
