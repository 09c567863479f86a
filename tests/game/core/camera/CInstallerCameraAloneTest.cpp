/*
 * Installs a map scene's own camera rig into two kinds of container. Under a container that
 * already binds a camera controller, the installer switches its own rig off and leaves the
 * inherited binding in force. In an empty container it binds the scene's controller instead, and
 * the movement is enabled once the container has injected and initialized its members.
 */
#include "game/core/camera/CInstallerCameraAlone.h"

#include "tests/game/core/camera/CameraRigTest.h"

namespace Brinmoor {
namespace {

using namespace Platform;

/// A map scene's own rig, movement and installer, as the city brings them.
class CInstallerCameraAloneTest : public CameraRigTest {
protected:
    CInstallerCameraAloneTest() {
        installer.rig = sceneRig;
        installer.inputController = sceneRig.Add<CInputController>();
        installer.cameraController = sceneRig.Add<CCameraController>();
        installer.movement = sceneArea.Add<CMovement>();
        installer.continentData = sceneArea.Add<CMovementContinentData>();
    }

    Node& sceneRig = Node::Create("SceneRig");
    Node& sceneArea = Node::Create("SceneArea");
    CInstallerCameraAlone& installer = Node::Create("Alone").Add<CInstallerCameraAlone>();
};

TEST_F(CInstallerCameraAloneTest, UnderTheBaseSceneItsOwnRigGoesAndNothingIsBound) {
    Container scene(&container);  // the base scene's container binds the rig already
    installer.InstallBindings(scene);
    EXPECT_FALSE(sceneRig.IsActiveSelf());
    // The lookup passes through to the parent container. A binding made by the installer would be
    // nearer and would be found instead.
    EXPECT_EQ(scene.Find<CCameraController>(), &controller);
}

TEST_F(CInstallerCameraAloneTest, AloneItBindsItsOwnRigAndEnablesTheMovement) {
    Container scene;
    installer.InstallBindings(scene);
    EXPECT_TRUE(sceneRig.IsActiveSelf());
    EXPECT_EQ(scene.Find<CCameraController>(), installer.cameraController.Get());
    // The camera and its nodes are borrowed from the base fixture. They are set before
    // InjectMembers and Initialize, so that the controller has them when it starts.
    installer.cameraController->gameCamera = camera;
    installer.cameraController->rootTransform = sceneRig;
    installer.cameraController->rootSecondary = secondary;
    installer.cameraController->holderTransform = holder;
    scene.InjectMembers();
    scene.Initialize();
    EXPECT_TRUE(installer.movement->IsMovementEnabled());
    scene.Dispose();
}

}  // namespace
}  // namespace Brinmoor
