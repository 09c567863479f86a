#include "tools/gallery/GalleryEffects.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Tools {

DEFINE_COMPONENT(CGalleryPostProcessToggle)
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
    const bool used = std::ranges::any_of(stack->postProcesses, &OrvelEngine::CPostProcessBase::isEnabled);
    if (used != (controller->PostProcessStack() == stack))
        controller->SetPostProcessStack(used ? stack : nullptr);
}

void CGalleryReflectionsToggle::OnCreate() {
    reflections->Init();
    reflections->SetReflectionPoint(point);
    Platform::Camera& camera = *reflections->Owner().Get<Platform::Camera>();
    camera.BeforeRender.Add(this, [this, &camera] { reflections->ExecuteBeforeCameraRender(camera); });
    toggle->Changed.Add(this, &CGalleryReflectionsToggle::Switch);
    Switch(toggle->IsOn());
}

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

void CGalleryAimToggle::Switch(bool on) {
    controller->SetSpread(on ? spread : 0);
    if (!on) {
        controller->SetCrossharActive(false);
        return;
    }
    controller->EnableCrosshair(CGalleryCrosshair::type);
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
    std::optional<std::string> label = translations ? translations->Translate(labelKey) : std::nullopt;
    controller->AddText(0, label.value_or(labelKey), target->Position());
}

}  // namespace Tools
