/// An overlay for a developer that settles a store purchase by hand: its two buttons make the purchase succeed or fail.
/// It is hidden until someone hands it the two outcomes, and it forgets them as soon as it hides again.
///
///     debugMenu->Set({this, &CShopFlow::Delivered}, {this, &CShopFlow::Refused});
#pragma once

#include "platform/base/Callback.h"
#include "platform/scene/Node.h"

namespace Platform {
class Button;
}

namespace OrvelEngine {

class CPurchasingDebugMenu final : public Platform::Component {
public:
    void Init();
    /// Shows the overlay with the two outcomes; a later call replaces them.
    void Set(Platform::Action success, Platform::Action fail);
    /// Hiding drops both outcomes.
    void SetActive(bool state);

    void button_Success();
    void button_Fail();

private:
    void OnCreate() override;
    void OnDestroy() override;
    /// Hides first, so that an outcome that opens another purchase may show the overlay again.
    void Settle(Platform::Action outcome);

    Platform::Ref<Platform::Button> successButton;
    Platform::Ref<Platform::Button> failButton;
    COMPONENT(CPurchasingDebugMenu, Platform::Component, successButton, failButton)

    Platform::Action successBuyAction;
    Platform::Action failBuyAction;
};

}  // namespace OrvelEngine
