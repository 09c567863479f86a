/// The cover over the factory menu's factory area that fades in and out around a switch of factories, so that the
/// new factory appears while it is opaque. It never takes a tap.
#pragma once

#include "platform/base/Callback.h"
#include "platform/scene/Component.h"

namespace Platform {
class CanvasGroup;
}

namespace Brinmoor {

class CUiMenuFactoryAnimationController final : public Platform::Component {
public:
    /// Clear, and through to what lies beneath.
    void Init();
    /// In over `fadeDuration`, `onFadeOut`, and out again over as long.
    void Animate(Platform::Action onFadeOut, float fadeDuration);

private:
    Platform::Ref<Platform::CanvasGroup> factoryAreaCanvasGroup;
    COMPONENT(CUiMenuFactoryAnimationController, Platform::Component, factoryAreaCanvasGroup)
};

}  // namespace Brinmoor
