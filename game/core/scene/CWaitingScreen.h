/// The overlay with a spinning propeller that blocks input while the server client waits for a request that locks
/// the screen, or has too many queued.
#pragma once

#include "game/core/model/IServerClientScreens.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"

namespace Platform {
class CanvasGroup;
class RectTransform;
}  // namespace Platform

namespace Brinmoor {

class CWaitingScreen final : public Platform::Component, public IWaitingScreen {
public:
    static constexpr float fadeSeconds = 0.2f;
    static constexpr float spinSeconds = 0.7f;

    void Init();
    void Show() override;
    void Hide() override;
    void HideInstant();
    bool Active() const { return active; }

private:
    void FadeIn();
    void FadeOut();
    void SetSpinning(bool spinning);

    Platform::Ref<Platform::RectTransform> propeller;
    COMPONENT(CWaitingScreen, Platform::Component, propeller)

    Platform::Ref<Platform::CanvasGroup> group;
    bool active = false;
    Platform::Tween spin;
    Platform::Tween fade;
};

}  // namespace Brinmoor
