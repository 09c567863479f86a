/// The full-screen confirmation of a hard-currency speed-up: a text, a price that follows the remaining time, and a
/// confirm button. It closes by itself once the speed-up is no longer possible.
#pragma once

#include "engine/ui/CUiWrappers.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "platform/base/Callback.h"

#include <functional>
#include <string_view>

namespace Platform {
class Button;
}  // namespace Platform

namespace Brinmoor {

class CConfirmHardCurrencyMenu final : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    using PriceFunction = std::function<int32_t()>;
    using AvailableFunction = std::function<bool()>;

    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(EGlobalMenuId::ConfirmHardCurrency); }

    /// An empty key shows the default text.
    void SetLocalized(Platform::Action onConfirm, PriceFunction getPrice, AvailableFunction isSpeedupAvailable,
                      std::string_view localizationKey);
    void SetPlainText(Platform::Action onConfirm, PriceFunction getPrice, AvailableFunction isSpeedupAvailable,
                      std::string_view text);
    /// Pays once: a second tap before the menu has closed finds no callback.
    void Confirm();

protected:
    void OnUpdate() override;
    void MenuCloseEnd() override;
    void OnDestroy() override;

private:
    void RefreshPrice();
    void Forget();

    OrvelEngine::CUiText textContent;
    OrvelEngine::CUiText price;
    Platform::Ref<Platform::Button> closeButton;
    Platform::Ref<Platform::Button> confirmButton;
    COMPONENT(CConfirmHardCurrencyMenu, CMenuQuentaBase, textContent, price, closeButton, confirmButton)

    Platform::Action onConfirm;
    PriceFunction getPrice;
    AvailableFunction isSpeedupAvailable;
};

}  // namespace Brinmoor
