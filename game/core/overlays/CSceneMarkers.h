/// Small pieces that scenes carry: an object kept on the centre of its grid cell, a mesh remembered before it is baked
/// into a batch, and marks that only tell the build to keep something.
#pragma once

#include "platform/scene/Node.h"

#include <memory>

namespace Platform {
class Mesh;
class MeshRenderer;
class StateMachine;
}  // namespace Platform

namespace Brinmoor {

/// Keeps its object at `height`, over the centre of the unit cell of the ground that it stands in.
class CGridSticker : public Platform::Component {
public:
    static constexpr Platform::Vec3 positionOffset{0.5f, 0, 0.5f};

    /// Where an object at `position` is put.
    static Platform::Vec3 Snap(Platform::Vec3 position, float height);

private:
    void OnUpdate() override;

    float height = 0;
    COMPONENT(CGridSticker, Platform::Component, height)
};

/// A mesh that a batch will bake, with the mesh that it had before.
struct CMeshToBake {
    CMeshToBake(Platform::Node& sceneObject, Platform::MeshRenderer& meshFilter);

    Platform::Node* SceneObject;
    Platform::MeshRenderer* MeshFilter;
    std::shared_ptr<Platform::Mesh> OriginalMesh;
};

/// Keeps an animation set in the build that nothing else names.
class CDoNotStrip : public Platform::Component {
    std::shared_ptr<Platform::StateMachine> avatar;
    COMPONENT(CDoNotStrip, Platform::Component, avatar)
};

/// Marks where a phone's own status bar lies over the HUD; the desktop has none.
class CIosStatusBar : public Platform::Component {
    COMPONENT(CIosStatusBar, Platform::Component)
};

}  // namespace Brinmoor
