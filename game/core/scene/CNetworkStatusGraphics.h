/// The sign that the device has no working network: it fades in and pulses while the reachability of its own object
/// says so, and fades away when the network is back.
#pragma once

#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"

namespace Platform {
class Canvas;
class CanvasGroup;
}  // namespace Platform

namespace OrvelEngine {
class CNetworkReachability;
class CTweener;
}  // namespace OrvelEngine

namespace Brinmoor {

class CNetworkStatusGraphics final : public Platform::Component {
public:
    static constexpr float fadeSeconds = 0.15f;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnStatusChanged(bool reachable);
    void SwitchOn();
    void SwitchOff();

    Platform::Ref<OrvelEngine::CTweener> tweener;
    COMPONENT(CNetworkStatusGraphics, Platform::Component, tweener)

    Platform::Ref<Platform::Canvas> canvas;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    Platform::Ref<OrvelEngine::CNetworkReachability> reachability;
    Platform::Tween fade;
};

}  // namespace Brinmoor
