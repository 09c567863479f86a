/// A fixture with the camera rig, the map camera's movement over an area, and a loading screen that the test shows
/// and hides, all wired by a container as the installers would; the pointer is fed as a window would feed it.
#pragma once

#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CInputController.h"
#include "game/core/camera/CMovement.h"
#include "game/core/camera/ICameraPeers.h"
#include "platform/input/Input.h"
#include "platform/scene/Container.h"
#include "platform/scene/Node.h"
#include "tests/support/scene/StageTest.h"

#include <utility>
#include <vector>

namespace Brinmoor {

class CFakeLoadingScreen : public ILoadingScreenState {
public:
    bool IsLoadingScreenShown() const override { return shown; }
    OrvelEngine::CEvent<>& LoadingStarted() override { return started; }
    OrvelEngine::CEvent<>& LoadingDoneBeforeAnimation() override { return doneBeforeAnimation; }
    OrvelEngine::CEvent<>& LoadingDone() override { return done; }

    bool shown = false;
    OrvelEngine::CEvent<> started, doneBeforeAnimation, done;
};

class CFakeScenes : public ISceneActivation {
public:
    OrvelEngine::CEvent<ESceneId>& SceneActivated() override { return activated; }
    OrvelEngine::CEvent<ESceneId> activated;
};

class CFakeTrafficCameras : public ITrafficCameras {
public:
    void RegisterMovement(EGameMode mode, CMovement& movement) override { registered.emplace_back(mode, &movement); }
    std::vector<std::pair<EGameMode, CMovement*>> registered;
};

class CameraRigTest : public Testing::StageTest {
protected:
    CameraRigTest();
    ~CameraRigTest() override;

    /// Enables the movement over the area, as the city's controller does.
    void EnableMovement();
    /// Where the pointer, at that place in pixels from the bottom left, points on the ground.
    Platform::Vec3 GroundAt(Platform::Vec2 pixels);
    void Press(Platform::Vec2 pixels);
    void MoveTo(Platform::Vec2 pixels);
    void Release();
    /// Presses, moves in steps over `frames` frames, and lets go.
    void Drag(Platform::Vec2 from, Platform::Vec2 to, int frames = 12);
    float CameraHeight() const { return holder.Position().y; }
    /// A panel of the UI over the left half of the screen.
    Platform::Node& AddPanel();

    Platform::Input& input = Platform::Input::Current();
    Platform::Node& rig = Platform::Node::Create("Rig");
    Platform::Node& secondary = Platform::Node::Create("Secondary", &rig);
    Platform::Node& holder = Platform::Node::Create("Holder", &secondary);
    Platform::Camera& camera = Platform::Node::Create("Camera", &holder).Add<Platform::Camera>();
    CInputController& inputController = rig.Add<CInputController>();
    CCameraController& controller = rig.Add<CCameraController>();
    Platform::Node& area = Platform::Node::Create("Movement");
    CMovement& movement = area.Add<CMovement>();
    CMovementContinentData& areaData = area.Add<CMovementContinentData>();
    CFakeLoadingScreen loadingScreen;
    CFakeScenes scenes;
    CFakeTrafficCameras traffic;
    Platform::Container container;
};

}  // namespace Brinmoor
