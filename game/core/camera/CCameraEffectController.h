/// Scripted camera moves behind a black fade, which the story contracts' intros play: the game camera is carried by
/// a node of the scene, shows a title, glides for a while, and fades to black before it returns to the rig.
#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Enum.h"
#include "platform/scene/Component.h"

#include <string>

namespace Brinmoor {

class CCameraController;
class IIntroScreen;

ENUM(ECameraEffect, None = 0, ZoomIn = 1, ZoomOut = 2, LeftLinear = 3, RightLinear = 4, Nothing = 5);

class CCameraEffectController : public Platform::Component {
public:
    static constexpr float BlackScreenDuration = 0.4f;

    void Construct(CCameraController& camera, IIntroScreen* intro) {
        cameraController = &camera;
        introScreen = intro;
    }
    /// Lends the game camera to `origin`, keeping its local pose, and moves it there at `speed` for `duration`
    /// seconds after the black layer has faded out.
    void PlayEffect(Platform::Node& origin, ECameraEffect effect, float duration, float speed,
                    const std::string& translationKey);
    /// Ends the effect, and gives the camera back to where it was, at its holder's pose.
    void Release();
    /// A forced fade takes 0.01 s.
    void UpdateBlackScreen(bool enabled, Platform::Action onComplete, bool force);
    /// The effect ends and the black layer goes at once, however far its fade has come: for a sequence that cannot
    /// wait for the fades any more.
    void ReleaseAtOnce();

    /// An effect runs, or the black layer is up.
    bool IsActive() const;
    bool IsProcessing() const;
    ECameraEffect CurrentEffect() const { return currentEffect; }

private:
    void OnUpdate() override;

    COMPONENT(CCameraEffectController, Component)

    CCameraController* cameraController = nullptr;
    IIntroScreen* introScreen = nullptr;
    Platform::Ref<Platform::Node> cameraParent;
    Platform::Ref<Platform::Node> activeTransform;
    ECameraEffect currentEffect = ECameraEffect::None;
    float duration = 0;
    float time = 0;
    float speed = 0;
};

}  // namespace Brinmoor
