#include "tools/gallery/GalleryEffects.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Text.h"

namespace Tools {

DEFINE_COMPONENT(CGalleryPostProcessToggle)
DEFINE_COMPONENT(CGalleryShakeButton)
DEFINE_COMPONENT(CGalleryFloatingText)
DEFINE_COMPONENT(CGalleryFloatingTextButton)

void CGalleryPostProcessToggle::OnCreate() {
    controller->Init();
    toggle->Changed.Add(this, &CGalleryPostProcessToggle::Switch);
    Switch(toggle->IsOn());
}

void CGalleryPostProcessToggle::Switch(bool on) {
    controller->SetPostProcessStack(on ? stack : nullptr);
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
