/// Opened where the player lacks currency for something: it names the currency and the amount missing, and offers the
/// way to the shop and, for soft currency, to pay the missing amount with hard currency at once.
#pragma once

#include "engine/ui/CUiWrappers.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "serverdata/config/ids/Currencies.h"

#include <vector>

namespace OrvelEngine {
class CUiResizableTextBg;
}

namespace Platform {
class Button;
class Image;
}  // namespace Platform

namespace Brinmoor {

class CPlayerDataCurrencyManager;
class CPlayerDataProgressManager;
class CUiPriceDisplay;
class CUiTextValueUnderWrapper;
class IGameModeState;
class IGoToActions;

class CCurrencyExchangeMenu final : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    /// `tooltip` may be null: a refusal is then only logged.
    void Construct(CPlayerDataCurrencyManager& currencyManager, IGameModeState& modes,
                   CPlayerDataProgressManager& progressManager, IGoToActions* goToActions = nullptr);

    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(EGlobalMenuId::CurrencyExchange); }

    /// Fills the menu for `currency`, of which `totalRequiredAmount` is needed; right after the menu has opened.
    void SetMenu(ServerData::ECurrency currency, int totalRequiredAmount);
    void GoToShop();
    void DoExchange();

    int MissingCurrencyAmount() const { return missingCurrencyAmount; }
    /// In hard currency; 0 where no exchange is offered.
    int ExchangePrice() const { return exchangePrice; }
    const CUiPriceDisplay& ExchangePriceDisplay() const { return *hcExchangeButtonVisuals; }

private:
    Platform::Ref<Platform::Image> currencyImage;
    /// "x" and the missing amount, under the currency's picture.
    Platform::Ref<CUiTextValueUnderWrapper> currencyValue;
    OrvelEngine::CUiText titleText;
    OrvelEngine::CUiText infoText;
    Platform::Ref<Platform::Button> goToShopButton;
    Platform::Ref<Platform::Button> hcExchangeButton;
    /// The price on the exchange button, in the warning colour while the player cannot pay it.
    Platform::Ref<CUiPriceDisplay> hcExchangeButtonVisuals;
    Platform::Ref<Platform::Node> hcExchangeButtonObject;
    Platform::Ref<Platform::Button> closeButton;
    COMPONENT(CCurrencyExchangeMenu, CMenuQuentaBase, currencyImage, currencyValue, titleText, infoText, goToShopButton,
              hcExchangeButton, hcExchangeButtonVisuals, hcExchangeButtonObject, closeButton)

    /// The backgrounds under the menu that grow with their texts, resized once the menu is filled.
    std::vector<Platform::Ref<OrvelEngine::CUiResizableTextBg>> resizers;
    CPlayerDataCurrencyManager* currencies = nullptr;
    IGameModeState* gameModes = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    IGoToActions* goTo = nullptr;
    ServerData::ECurrency currencyType = ServerData::ECurrency::None;
    int missingCurrencyAmount = 0;
    int exchangePrice = 0;
};

}  // namespace Brinmoor
