/// A button that shows a price, optionally in the warning colour while the player cannot afford it.
#pragma once

#include "platform/base/Callback.h"
#include "platform/scene/Node.h"

namespace Platform {
class Button;
}

namespace OrvelEngine {
class CUiResizableTextBg;
}

namespace Brinmoor {

class CUiPriceDisplay;

class CPriceButton : public Platform::Component {
public:
    /// Finds its button, the first price display below it and the background that fits the price's text.
    void Init();
    void SetPrice(int amount);
    /// Whether the price follows the player's amount of its currency.
    void EnableRefresh(bool state);
    void AddListener(Platform::Action action);
    void RemoveListener(const Platform::Action& action);

private:
    COMPONENT(CPriceButton, Platform::Component)

    Platform::Ref<CUiPriceDisplay> priceDisplay;
    Platform::Ref<Platform::Button> button;
    Platform::Ref<OrvelEngine::CUiResizableTextBg> resizer;
};

}  // namespace Brinmoor
