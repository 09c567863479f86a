/// The overlay over the camera's scripted moves: a black layer that fades to and from black, and a title that is
/// revealed letter by letter. The title shows whatever the black layer does.
#pragma once

#include "game/core/camera/ICameraPeers.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"
#include "platform/scene/Container.h"

namespace Platform {
class CanvasGroup;
}

namespace OrvelEngine {
class CGradualTextEffect;
}

namespace Brinmoor {

class CUiIntroScreen final : public Platform::Component, public IIntroScreen, public Platform::IInitializable {
public:
    void Initialize() override;
    void UpdateTitle(const std::string& translationKey, std::span<const Platform::FormatArgument> args = {}) override;
    void UpdateBlackScreen(bool enabled, float duration, Platform::Action onComplete) override;
    void ClearAtOnce() override;
    bool IsProcessing() const override { return processing; }
    bool IsActive() const override { return active; }

private:
    static void SetFully(Platform::CanvasGroup& group, bool on);

    Platform::Ref<Platform::CanvasGroup> titleGroup;
    Platform::Ref<Platform::CanvasGroup> blackGroup;
    Platform::Ref<OrvelEngine::CGradualTextEffect> title;
    COMPONENT(CUiIntroScreen, Platform::Component, titleGroup, blackGroup, title)

    bool processing = false;
    bool active = false;
    Platform::Tween fade;
};

}  // namespace Brinmoor
