/// The gallery's switches for the engine's effects: each lends a toggle or a button of the scene to one effect, so
/// that a developer can see it work.
#pragma once

#include "engine/render/CCameraShakerBase.h"
#include "engine/render/CCrosshairControllerBase.h"
#include "engine/render/CFloatingTextControllerBase.h"
#include "engine/render/CPainHudBase.h"
#include "engine/render/CPlanarReflections.h"
#include "engine/render/CPostProcessColorGrade.h"
#include "engine/render/CPostProcessController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

#include <string>

namespace Tools {

/// Starts the camera's controller without a stack of its own, and switches `effects` of `stack` with the toggle.
/// Several toggles may share a stack: the camera runs through it while any of its effects is on.
class CGalleryPostProcessToggle : public Platform::Component {
public:
    Platform::Ref<Platform::Toggle> toggle;
    Platform::Ref<OrvelEngine::CPostProcessController> controller;
    std::shared_ptr<OrvelEngine::CPostProcessStack> stack;
    std::vector<std::shared_ptr<OrvelEngine::CPostProcessBase>> effects;

private:
    void OnCreate() override;
    void Switch(bool on);

    COMPONENT(CGalleryPostProcessToggle, Platform::Component, toggle, controller, stack, effects)
};

/// Gives the table grade a table made here, as the gallery's content holds no pictures: a cool dusk.
class CGalleryDuskTable : public Platform::Component {
public:
    /// With `size` steps a channel: colours lose some of their strength, and lights and shadows alike turn blue.
    static Platform::Pixels Dusk(int size);

    std::shared_ptr<OrvelEngine::CPostProcessColorGradeLUT> grade;

private:
    void OnCreate() override;

    COMPONENT(CGalleryDuskTable, Platform::Component, grade)
};

/// Draws the mirror image in the plane at the height of `point` before its camera renders, while the toggle is on.
class CGalleryReflectionsToggle : public Platform::Component {
public:
    Platform::Ref<Platform::Toggle> toggle;
    Platform::Ref<OrvelEngine::CPlanarReflections> reflections;
    Platform::Ref<Platform::Node> point;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Switch(bool on);

    COMPONENT(CGalleryReflectionsToggle, Platform::Component, toggle, reflections, point)
};

/// The pain overlay, pointing its arrows in the view of `camera`.
class CGalleryPainHud : public OrvelEngine::CPainHudBase {
public:
    Platform::Ref<Platform::Node> camera;

protected:
    Platform::Node* GetActiveCamera() override { return camera.Get(); }

private:
    COMPONENT(CGalleryPainHud, OrvelEngine::CPainHudBase, camera)
};

/// Hurts the player at each click, by `damage` from `source`: the screen flashes and an arrow points at the source.
class CGalleryHurtButton : public Platform::Component {
public:
    Platform::Ref<Platform::Button> button;
    Platform::Ref<OrvelEngine::CPainHudBase> hud;
    Platform::Ref<Platform::Node> source;
    float damage = 2;

private:
    void OnCreate() override;
    void Hurt();

    COMPONENT(CGalleryHurtButton, Platform::Component, button, hud, source, damage)
};

/// The gallery's one crosshair.
class CGalleryCrosshair : public OrvelEngine::CCrosshairBase {
public:
    static constexpr int type = 0;

    int GetCrosshairType() const override { return type; }

private:
    COMPONENT(CGalleryCrosshair, OrvelEngine::CCrosshairBase)
};

/// Shows the crosshair while the toggle is on, its parts sliding out to `spread` as it fades in.
class CGalleryAimToggle : public Platform::Component {
public:
    Platform::Ref<Platform::Toggle> toggle;
    Platform::Ref<OrvelEngine::CCrosshairControllerBase> controller;
    float spread = 6;

private:
    void OnCreate() override;
    void Switch(bool on);

    COMPONENT(CGalleryAimToggle, Platform::Component, toggle, controller, spread)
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
