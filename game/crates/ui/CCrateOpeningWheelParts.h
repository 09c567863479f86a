/// The wheel menu's helpers: the second tap that confirms a paid claim (`CCrateOpeningConfirm`), the claim button's
/// label for each way of claiming (`CCrateOpeningClaimCanvas`), and the player's balance of the price's currency
/// (`CCrateOpeningCurrencyDisplay`).
#pragma once

#include "game/core/camera/CInputController.h"
#include "game/ui/hud/CCurrencyDisplay.h"
#include "platform/base/Callback.h"
#include "platform/base/Enum.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "serverdata/config/ids/Rewards.h"

#include <map>
#include <vector>

namespace Brinmoor {

class CMainMenu;
class CMenuManagerGlobal;
class CMenuWheelBase;

ENUM(ECrateOpeningClaimType, None = 0, Currency = 1, Free = 2, Ad = 3);

/// The drop chances and the pity count of the crate that a wheel menu shows; its part of the menu implements it.
class ICrateOpeningRarityDisplay {
public:
    virtual ~ICrateOpeningRarityDisplay() = default;
    virtual void Init(CMenuWheelBase& menu) = 0;
    virtual void SetRewardRarities(ServerData::ERewardId crate) = 0;
};

/// The second tap of a paid claim: the button shows over the claim, a tap on it goes on, and a touch that ends
/// anywhere else takes the claim back.
class CCrateOpeningConfirm final : public Platform::Component {
public:
    static constexpr float fadeSeconds = 0.3f;

    void Init(CMenuWheelBase& owner);
    void RequestConfirm(Platform::Action onSuccess, Platform::Action onCancel);
    void SetState(bool state);
    void Release();
    bool IsActive() const { return static_cast<bool>(successAction); }

    void OnButtonClick();
    void OnPointerDown(EInputKeyState keyState);

private:
    void OnDestroy() override;

    Platform::Ref<Platform::Button> button;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    COMPONENT(CCrateOpeningConfirm, Platform::Component, button, canvasGroup)

    CMenuWheelBase* menu = nullptr;
    Platform::Tween stateTween;
    Platform::Action successAction;
    Platform::Action cancelAction;
};

/// The label of the claim button for each way of claiming; only the one of the current way shows.
class CCrateOpeningClaimCanvas final : public Platform::Component {
public:
    static constexpr int DataSize = 3;

    struct SCanvasData {
        ECrateOpeningClaimType Type = ECrateOpeningClaimType::None;
        Platform::Ref<Platform::CanvasGroup> CanvasGroup;
        FIELDS(Type, CanvasGroup)
    };

    void Init();
    void SetType(ECrateOpeningClaimType type);
    void Release();

private:
    std::vector<SCanvasData> canvasData;
    COMPONENT(CCrateOpeningClaimCanvas, Platform::Component, canvasData)

    std::map<ECrateOpeningClaimType, Platform::CanvasGroup*> canvases;
};

/// The player's balance of the currency that the crate is priced in: it follows one currency at a time, and only
/// while the menu is open. It shows no shop button and sends nothing flying: gains are written at once, spends
/// count down.
class CCrateOpeningCurrencyDisplay final : public CCurrencyDisplay {
public:
    void Init(CMenuManagerGlobal* globalMenus, CMainMenu* mainMenu, CPlayerDataCurrencyManager& currencyManager);
    /// Follows `currency` from now on, and no longer the one before; `None` follows none.
    void UpdateCurrencyType(ServerData::ECurrency currency);
    void Release();

private:
    using CCurrencyDisplay::Init;
    void OnDestroy() override;

    COMPONENT(CCrateOpeningCurrencyDisplay, CCurrencyDisplay)

    CMenuManagerGlobal* menuManagerGlobal = nullptr;
    CMainMenu* menu = nullptr;
    CPlayerDataCurrencyManager* crateCurrencies = nullptr;
    ServerData::ECurrency crateOpeningCurrency = ServerData::ECurrency::None;
};

}  // namespace Brinmoor
