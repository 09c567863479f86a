/*
 * Connects toggles and buttons of the gallery's scene to the engine's effects. Each OnCreate that
 * has a control subscribes to it, and the toggles then call their Switch once by hand, so that the
 * effect agrees with the toggle before anybody touches it. The references must be set before
 * OnCreate runs, since they are used there without a check.
 */
#include "tools/gallery/GalleryEffects.h"

#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Tools {

DEFINE_COMPONENT(CGalleryPostProcessToggle)
DEFINE_COMPONENT(CGalleryDuskTable)
DEFINE_COMPONENT(CGalleryReflectionsToggle)
DEFINE_COMPONENT(CGalleryPainHud)
DEFINE_COMPONENT(CGalleryHurtButton)
DEFINE_COMPONENT(CGalleryCrosshair)
DEFINE_COMPONENT(CGalleryAimToggle)
DEFINE_COMPONENT(CGalleryShakeButton)
DEFINE_COMPONENT(CGalleryFloatingText)
DEFINE_COMPONENT(CGalleryFloatingTextButton)

void CGalleryPostProcessToggle::OnCreate() {
    if (!controller->GetCamera())  // another toggle of the same camera has started it
        controller->Init();
    toggle->Changed.Add(this, &CGalleryPostProcessToggle::Switch);
    Switch(toggle->IsOn());
}

void CGalleryPostProcessToggle::Switch(bool on) {
    for (const std::shared_ptr<OrvelEngine::CPostProcessBase>& effect : effects)
        effect->isEnabled = on;
    // Looks at the whole stack and not just at this toggle's effects, since another toggle may
    // still need it. The controller is told only when the answer changes, so a second effect
    // switched on leaves the stack in place.
    const bool used = std::ranges::any_of(stack->postProcesses, &OrvelEngine::CPostProcessBase::isEnabled);
    if (used != (controller->PostProcessStack() == stack))
        controller->SetPostProcessStack(used ? stack : nullptr);
}

Platform::Pixels CGalleryDuskTable::Dusk(int size) {
    using Simple = OrvelEngine::CPostProcessColorGradeSimple;
    // The product works from right to left: saturation first, then scale, then offset. A blue of 1
    // after the saturation ends at 1.08, which is why the result is clamped below.
    const Platform::Mat4 dusk =
        Simple::Offset(0.01f, 0.03f, 0.08f) * Simple::Scale(0.78f, 0.88f, 1) * Simple::Saturation(0.6f);
    Platform::Pixels table = OrvelEngine::CPostProcessColorGradeLUT::IdentityTable(size);
    for (int y = 0; y < table.size.y; ++y)
        for (int x = 0; x < table.size.x; ++x) {
            // In the identity table each entry holds the colour it stands for, so grading the
            // entry gives the answer for that colour.
            const Platform::Vec4 graded = dusk * table.At({x, y}).ToVector();
            table.Set({x, y}, Platform::Color::FromVector(glm::clamp(graded, 0.f, 1.f)));
        }
    return table;
}

void CGalleryDuskTable::OnCreate() {
    grade->lutTexture = std::make_shared<Platform::Texture>(Dusk(16));
}

void CGalleryReflectionsToggle::OnCreate() {
    reflections->Init();
    reflections->SetReflectionPoint(point);
    // The camera must sit on the same node as the reflections, as the pointer is followed
    // unchecked.
    Platform::Camera& camera = *reflections->Owner().Get<Platform::Camera>();
    camera.BeforeRender.Add(this, [this, &camera] { reflections->ExecuteBeforeCameraRender(camera); });
    toggle->Changed.Add(this, &CGalleryReflectionsToggle::Switch);
    Switch(toggle->IsOn());
}

// The reflections may be gone before this component, hence the check.
void CGalleryReflectionsToggle::OnDestroy() {
    // The keyword is global, and would outlive the scene.
    if (reflections)
        reflections->SetActivePlanarReflection(false);
}

void CGalleryReflectionsToggle::Switch(bool on) {
    reflections->SetActivePlanarReflection(on);
}

void CGalleryHurtButton::OnCreate() {
    button->Clicked.Add(this, &CGalleryHurtButton::Hurt);
}

void CGalleryHurtButton::Hurt() {
    hud->HudDamageApply(source.Get(), damage, true);
}

void CGalleryAimToggle::OnCreate() {
    toggle->Changed.Add(this, &CGalleryAimToggle::Switch);
    Switch(toggle->IsOn());
}

// Switching off returns early, so the crosshair is chosen and coloured only when it is switched
// on.
void CGalleryAimToggle::Switch(bool on) {
    controller->SetSpread(on ? spread : 0);
    if (!on) {
        controller->SetCrossharActive(false);
        return;
    }
    controller->EnableCrosshair(CGalleryCrosshair::type);
    // Must follow EnableCrosshair, as the colour is read from the crosshair that is active now.
    controller->SetColor(controller->CurrentActive()->DefaultColor());
    controller->EnableSpecialGraphics(true);
}

void CGalleryShakeButton::OnCreate() {
    button->Clicked.Add(this, &CGalleryShakeButton::Shake);
}

void CGalleryShakeButton::Shake() {
    shaker->Shake(duration, shakeSpeed, magnitude);
}

void CGalleryFloatingTextButton::OnCreate() {
    controller->Init();
    button->Clicked.Add(this, &CGalleryFloatingTextButton::Raise);
}

void CGalleryFloatingTextButton::Raise() {
    const auto* const translations = Platform::Stage::Current().Find<Platform::TextTranslations>();
    // Without translations, or without an entry for the key, the key itself is shown.
    std::optional<std::string> label = translations ? translations->Translate(labelKey) : std::nullopt;
    // The 0 is the Id of CGalleryFloatingText.
    controller->AddText(0, label.value_or(labelKey), target->Position());
}

}  // namespace Tools
