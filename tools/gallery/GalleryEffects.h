/// The gallery's switches for the engine's effects: each lends a toggle or a button of the scene to one effect, so
/// that a developer can see it work.
#pragma once

#include "engine/render/CCameraShakerBase.h"
#include "engine/render/CFloatingTextControllerBase.h"
#include "engine/render/CPostProcessController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

#include <string>

namespace Tools {

/// Starts the camera's controller without a stack of its own, and runs `stack` through it while the toggle is on.
class CGalleryPostProcessToggle : public Platform::Component {
public:
    Platform::Ref<Platform::Toggle> toggle;
    Platform::Ref<OrvelEngine::CPostProcessController> controller;
    std::shared_ptr<OrvelEngine::CPostProcessStack> stack;

private:
    void OnCreate() override;
    void Switch(bool on);

    COMPONENT(CGalleryPostProcessToggle, Platform::Component, toggle, controller, stack)
};

/// Shakes the camera once a click.
class CGalleryShakeButton : public Platform::Component {
public:
    Platform::Ref<Platform::Button> button;
    Platform::Ref<OrvelEngine::CCameraShakerBase> shaker;
    /// Seconds.
    float duration = 0.8f;
    float shakeSpeed = 30;
    float magnitude = 0.6f;

private:
    void OnCreate() override;
    void Shake();

    COMPONENT(CGalleryShakeButton, Platform::Component, button, shaker, duration, shakeSpeed, magnitude)
};

/// The gallery's one kind of floating text.
class CGalleryFloatingText : public OrvelEngine::CFloatingTextPartBase {
public:
    int Id() const override { return 0; }

private:
    COMPONENT(CGalleryFloatingText, OrvelEngine::CFloatingTextPartBase)
};

/// Starts the controller, and at each click raises the translation of `labelKey` over `target`.
class CGalleryFloatingTextButton : public Platform::Component {
public:
    Platform::Ref<Platform::Button> button;
    Platform::Ref<OrvelEngine::CFloatingTextControllerBase> controller;
    Platform::Ref<Platform::Node> target;
    std::string labelKey;

private:
    void OnCreate() override;
    void Raise();

    COMPONENT(CGalleryFloatingTextButton, Platform::Component, button, controller, target, labelKey)
};

}  // namespace Tools
