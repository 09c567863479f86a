/*
 * Puts one road marker on its cell and switches its renderers on and off together; Init must run
 * first, since SetState works on the list it gathers.
 */
#include "game/city/scene/roads/CRoadBuilderFlag.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CRoadBuilderFlag)

void CRoadBuilderFlag::Init() {
    renderers.clear();
    // Inactive children are searched too, so a part that is off now still follows later SetState
    // calls.
    for (MeshRenderer* renderer : Owner().GetAllInChildren<MeshRenderer>(Search::IncludeInactive))
        renderers.emplace_back(renderer);
    SetState(false);
}

void CRoadBuilderFlag::SetState(bool state) {
    shown = state;
    for (const Ref<MeshRenderer>& renderer : renderers)
        if (renderer)
            renderer->SetEnabled(state);
    if (!state)
        Owner().SetLocalRotation(noRotation);
}

void CRoadBuilderFlag::SetPosition(Int3 pCell) {
    cell = pCell;
    Owner().SetPosition(Vec3{static_cast<float>(pCell.x), 0, static_cast<float>(pCell.z)} + offset);
}

void CRoadBuilderFlag::SetRotation(Quat rotation) {
    Owner().SetLocalRotation(rotation);
}

}  // namespace Brinmoor
