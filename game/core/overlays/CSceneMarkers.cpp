/*
 * Moves grid-bound objects to their cell centres each update, and records a renderer's mesh before
 * baking.
 */
#include "game/core/overlays/CSceneMarkers.h"

#include "platform/motion/StateMachine.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentType.h"

#include <cmath>

namespace Brinmoor {

DEFINE_COMPONENT(CGridSticker)
DEFINE_COMPONENT(CDoNotStrip)
DEFINE_COMPONENT(CIosStatusBar)

Platform::Vec3 CGridSticker::Snap(Platform::Vec3 position, float height) {
    // `floor` rounds down below zero too, so x = -1.2 goes to -2 and then to -1.5, inside its own
    // cell.
    return {std::floor(position.x) + positionOffset.x, height, std::floor(position.z) + positionOffset.z};
}

void CGridSticker::OnUpdate() {
    Owner().SetPosition(Snap(Owner().Position(), height));
}

CMeshToBake::CMeshToBake(Platform::Node& sceneObject, Platform::MeshRenderer& meshFilter)
    : SceneObject(&sceneObject), MeshFilter(&meshFilter), OriginalMesh(meshFilter.mesh) {}

}  // namespace Brinmoor
